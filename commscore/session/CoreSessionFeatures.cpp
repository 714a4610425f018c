/*
 * Counts each reported change of features before announcing it, so that a slot on changed() reads
 * the new count.
 */
#include "commscore/session/CoreSessionFeatures.h"

#include "platform/Log.h"

CoreSessionFeatures::CoreSessionFeatures(QObject *parent)
    : QObject(parent)
{
}

CoreSessionFeatures::~CoreSessionFeatures() = default;

void CoreSessionFeatures::reportChange()
{
    ++m_changeCount;
    LOG_CAT(2, "core") << "The features of a session changed";
    emit changed();
}
