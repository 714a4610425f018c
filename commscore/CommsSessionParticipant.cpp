/*
 * Passes a participant's parent to QObject and holds no further logic.
 */
#include "CommsSessionParticipant.h"

CommsSessionParticipant::CommsSessionParticipant(QObject *parent)
    : QObject(parent)
{
}

CommsSessionParticipant::~CommsSessionParticipant() = default;
