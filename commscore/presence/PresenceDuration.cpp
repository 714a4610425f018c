/*
 * Defines only construction, which hands the parent to QObject, and destruction.
 */
#include "commscore/presence/PresenceDuration.h"

PresenceDuration::PresenceDuration(QObject *parent)
    : QObject(parent)
{
}

PresenceDuration::~PresenceDuration() = default;
