#include "commscore/session/CommsSessionParticipant.h"

CommsSessionParticipant::CommsSessionParticipant(QObject *parent)
    : QObject(parent)
{
}

CommsSessionParticipant::~CommsSessionParticipant() = default;
