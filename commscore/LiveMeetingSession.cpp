#include "LiveMeetingSession.h"

LiveMeetingSession::LiveMeetingSession(QObject *parent)
    : QObject(parent)
{
}

LiveMeetingSession::~LiveMeetingSession() = default;
