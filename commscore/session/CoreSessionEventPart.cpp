/*
 * Only construction lives here; the header's raise methods emit the signals directly.
 */
#include "commscore/session/CoreSessionEventPart.h"

CoreSessionEventPart::CoreSessionEventPart(QObject *parent)
    : QObject(parent)
{
}

CoreSessionEventPart::~CoreSessionEventPart() = default;
