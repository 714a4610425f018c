/*
 * Out-of-line constructor and destructor of a plain, signal-free state holder.
 */
#include "commscore/contacts/CoreContactLink.h"

CoreContactLink::CoreContactLink(QObject *parent)
    : QObject(parent)
{
}

CoreContactLink::~CoreContactLink() = default;
