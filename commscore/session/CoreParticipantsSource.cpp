#include "commscore/session/CoreParticipantsSource.h"

CoreParticipantsSource::CoreParticipantsSource(QObject *parent)
    : QObject(parent)
{
}

CoreParticipantsSource::~CoreParticipantsSource() = default;
