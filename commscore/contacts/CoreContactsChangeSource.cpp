/*
 * Passes each announced change number on, as it comes, to the listeners of contactsChanged.
 */
#include "commscore/contacts/CoreContactsChangeSource.h"

CoreContactsChangeSource::CoreContactsChangeSource(QObject *parent)
    : QObject(parent)
{
}

CoreContactsChangeSource::~CoreContactsChangeSource() = default;

void CoreContactsChangeSource::announce(int change)
{
    emit contactsChanged(change);
}
