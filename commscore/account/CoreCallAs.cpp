/*
 * Tracks the contact or item that calls go out as, and relays changes of the executives list as
 * ready. Both objects are held by guarded pointers, since neither is owned here.
 */
#include "commscore/account/CoreCallAs.h"

#include "commscore/account/sources/CoreExecutivesSource.h"
#include "commscore/contacts/Contact.h"
#include "commscore/CoreItem.h"
#include "platform/Log.h"

CoreCallAs::CoreCallAs(CoreExecutivesSource *executives, QObject *parent)
    : QObject(parent)
    , m_executives(executives)
{
    if (executives)
        connect(executives, &CoreExecutivesSource::executivesChanged, this, &CoreCallAs::ready);
}

CoreCallAs::~CoreCallAs() = default;

void CoreCallAs::select(QObject *contactOrItem)
{
    // Null fails both casts too, so it is refused and the current identity stays.
    if (!qobject_cast<Contact *>(contactOrItem) && !qobject_cast<CoreItem *>(contactOrItem)) {
        LOG_CAT(3, "core") << "Calls can go out only as a contact or an item";
        return;
    }
    if (contactOrItem == m_current)
        return;
    m_current = contactOrItem;
    emit currentChanged();
}

bool CoreCallAs::isAvailable() const
{
    // The source may have been absent from the start or destroyed since.
    return m_executives && !m_executives->executives().isEmpty();
}
