#include "CommunicationSession.h"

CommunicationSession::CommunicationSession(QObject *parent)
    : QObject(parent)
{
}

CommunicationSession::~CommunicationSession() = default;
