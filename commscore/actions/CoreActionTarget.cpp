/*
 * Sets up an action target with its kind and owner.
 */
#include "commscore/actions/CoreActionTarget.h"

CoreActionTarget::CoreActionTarget(int kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
}

CoreActionTarget::~CoreActionTarget() = default;
