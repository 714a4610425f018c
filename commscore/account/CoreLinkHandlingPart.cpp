/*
 * The answer is read from the process-wide state at each call, so every account gets the same one.
 */
#include "commscore/account/CoreLinkHandlingPart.h"

#include "commscore/CoreProcessState.h"

CoreLinkHandlingPart::CoreLinkHandlingPart(QObject *parent)
    : QObject(parent)
{
}

bool CoreLinkHandlingPart::isSecondLinkEnabled() const
{
    return CoreProcessState::instance()->secondLinkEnabled;
}
