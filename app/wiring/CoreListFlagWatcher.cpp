/*
 * Turns the contact list's model signals into flag changes for a subclass to act on. Inserted and
 * changed rows pass through scanRows(), which compares each flag with the value kept for its
 * contact id; rows about to go are offered as a change to false. The subclass decides in
 * acceptChange() and acts in handleChange(), so the constructor only connects and does not read
 * the rows already there.
 */
#include "app/wiring/CoreListFlagWatcher.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/CoreContactList.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

CoreListFlagWatcher::CoreListFlagWatcher(CoreAccount *account, int flagRole, QObject *parent)
    : QObject(parent)
    , m_flagRole(flagRole)
    , m_context(account ? account->contextHandle() : nullptr)
{
    CoreContactList *list = CoreContactList::forContext(m_context.object());
    m_listModel = list;
    if (!list) {
        LOG(3) << "No account context: the contact list is not watched";
        return;
    }
    CHECKED_CONNECT(list, &QAbstractItemModel::rowsInserted, this, &CoreListFlagWatcher::onRowsInserted);
    CHECKED_CONNECT(list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    &CoreListFlagWatcher::onRowsAboutToBeRemoved);
    CHECKED_CONNECT(list, &QAbstractItemModel::dataChanged, this, &CoreListFlagWatcher::onDataChanged);
}

CoreListFlagWatcher::~CoreListFlagWatcher() = default;

CoreHandle CoreListFlagWatcher::contactHandle(int id) const
{
    const CoreContactList *list = qobject_cast<const CoreContactList *>(m_listModel.data());
    return list ? list->contact(id) : CoreHandle();
}

void CoreListFlagWatcher::scanRows(int first, int last)
{
    if (!m_listModel)
        return;
    bool actedOn = false;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_listModel->index(row, 0);
        const QVariant value = index.data(m_flagRole);
        if (!value.isValid())
            continue;
        const bool newValue = value.toBool();
        const int id = index.data(ItemIdRole).toInt();
        // An unknown id starts as false, so a new row with its flag on counts as a change and one
        // with it off does not.
        auto stored = m_lastValues.find(id);
        if (stored == m_lastValues.end())
            stored = m_lastValues.insert(id, false);
        if (stored.value() == newValue)
            continue;
        // Stored whether or not the change is acted on. If rows 2 to 4 all turn on, only row 2 is
        // handled, but all three are recorded, and repeating the notification brings no change.
        stored.value() = newValue;
        // Only the first accepted change of one notification is acted on.
        if (!actedOn && acceptChange(newValue)) {
            actedOn = true;
            handleChange(contactHandle(id));
        }
    }
}

void CoreListFlagWatcher::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (!parent.isValid())
        scanRows(first, last);
}

void CoreListFlagWatcher::onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || !m_listModel)
        return;
    // The rows still exist at this signal, so their ids can be read. Unlike scanRows(), this
    // offers each row, whatever its last value.
    for (int row = first; row <= last; ++row) {
        const int id = m_listModel->index(row, 0).data(ItemIdRole).toInt();
        m_lastValues.remove(id);
        if (acceptChange(false))
            handleChange(contactHandle(id));
    }
}

void CoreListFlagWatcher::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (topLeft.isValid() && bottomRight.isValid() && !topLeft.parent().isValid())
        scanRows(topLeft.row(), bottomRight.row());
}
