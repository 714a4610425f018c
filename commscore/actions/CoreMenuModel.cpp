/*
 * Builds the list of rows for one context object and serves it as a flat item model. The static
 * makers choose the rows: forSelection narrows a selection to one object and passes it to
 * forContact or forPartyOf, and both take their call rows from appendCallRows. Every row enters
 * through insertRow and leaves through removeRowAt, which keep m_rows, row ownership and the
 * model's change signals in step. The context object and the selection are held weakly, so either
 * can become null while the model lives on.
 */
#include "commscore/actions/CoreMenuModel.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreCallModes.h"
#include "commscore/actions/CoreMenuRow.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/account/AccountContext.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/Log.h"

CoreMenuModel::CoreMenuModel(QObject *contextObject, QObject *parent)
    : QAbstractListModel(parent)
    , m_contextObject(contextObject)
{
}

CoreMenuModel::~CoreMenuModel() = default;

// Adds up to three rows in the fixed order Call, OcpCall, VideoCall, leaving out those
// CoreCallModes refuses for the account. All of them share the same targets and availability.
void CoreMenuModel::appendCallRows(QObject *object, const CoreAccount *account, const QList<CoreMenuTarget> &numbers,
                                   bool available)
{
    for (const int type : {int(CoreAction::Call), int(CoreAction::OcpCall), int(CoreAction::VideoCall)}) {
        if (!CoreCallModes::offers(account, type))
            continue;
        auto *row = new CoreMenuRow(type, object, this);
        row->setTargets(numbers);
        row->setAvailable(available);
        appendRow(row);
    }
}

CoreMenuModel *CoreMenuModel::forContact(QObject *object, const CoreAccount *account, QObject *parent)
{
    // The cast gives null both for a null object and for one that is no Contact, so callers must
    // be ready for a null model in either case.
    auto *contact = qobject_cast<Contact *>(object);
    if (!contact) {
        LOG_CAT(3, "core") << "No contact to make a menu for";
        return nullptr;
    }
    auto *model = new CoreMenuModel(contact, parent);
    QList<CoreMenuTarget> numbers;
    const QList<QPair<int, QString>> phoneNumbers = contact->phoneNumbers();
    for (const auto &number : phoneNumbers)
        numbers.append(CoreMenuTarget(number.first, number.second));
    // Chat and copying need the address, while a call can use a number instead. A contact with one
    // number and no address gets its call rows available but Chat and CopyAddress unavailable.
    const bool hasAddress = !contact->address().isEmpty();
    // A call needs somewhere to go.
    model->appendCallRows(contact, account, numbers, hasAddress || !numbers.isEmpty());
    auto *chat = new CoreMenuRow(CoreAction::Chat, contact, model);
    chat->setAvailable(hasAddress);
    model->appendRow(chat);
    const QString email = contact->value(ContactProperties::Email).toString();
    // Without an email the row is left out altogether, unlike Chat, which stays in the menu as
    // unavailable.
    if (!email.isEmpty()) {
        auto *mail = new CoreMenuRow(CoreAction::SendEmail, contact, model);
        mail->setTargets({CoreMenuTarget(ContactProperties::Email, email)});
        model->appendRow(mail);
    }
    model->appendRow(new CoreMenuRow(CoreAction::ContactDetails, contact, model));
    auto *copy = new CoreMenuRow(CoreAction::CopyAddress, contact, model);
    copy->setAvailable(hasAddress);
    model->appendRow(copy);
    return model;
}

CoreMenuModel *CoreMenuModel::forGroup(CoreGroupEntry *group, QObject *parent)
{
    if (!group) {
        LOG_CAT(3, "core") << "No contact group to make a menu for";
        return nullptr;
    }
    auto *model = new CoreMenuModel(group, parent);
    // This group gets a model with no rows rather than null, so null still means that there was no
    // group.
    if (group->id() == CoreGroupEntry::AllContactsGroupId)
        return model;
    auto *message = new CoreMenuRow(CoreAction::Chat, group, model);
    CoreGroupList *list = group->list();
    // Read once, while the menu is built; a later change goes through the row's setAvailable.
    message->setAvailable(list && list->hasMembers(group->id()));
    model->appendRow(message);
    return model;
}

CoreMenuModel *CoreMenuModel::forSelection(CoreSelectionTrackerBase *selection, const CoreAccount *account,
                                           QObject *parent)
{
    if (!selection)
        return nullptr;
    const QList<QObject *> objects = selection->objects();
    // Stays null for an empty selection as well as for several objects. Both casts below then
    // fail, and the empty model further down is used.
    QObject *only = objects.size() == 1 ? objects.first() : nullptr;
    CoreMenuModel *model = nullptr;
    if (qobject_cast<Contact *>(only)) {
        model = forContact(only, account, parent);
    } else if (auto *entry = qobject_cast<TimelineEntry *>(only)) {
        // The contact is looked up only when there is an account context and the entry carries a
        // contact id. If any step yields nothing, the menu is made for the entry's own address.
        AccountContext *context = account ? account->contextHandle() : nullptr;
        Contact *contact =
            context && !entry->contactId().isEmpty() ? context->findContactById(entry->contactId()) : nullptr;
        // Deleting an entry is the client's own command, which asks first.
        model = contact ? forContact(contact, account, parent) : forPartyOf(entry, account, parent);
    }
    // Reached when no single contact or entry was selected. An empty model is still returned so
    // that selectionSource can name the selection.
    if (!model)
        model = new CoreMenuModel(nullptr, parent);
    model->m_selection = selection;
    return model;
}

CoreMenuModel *CoreMenuModel::forPartyOf(TimelineEntry *entry, const CoreAccount *account, QObject *parent)
{
    // The context object is the entry itself, so ContactRole yields a null object for these rows.
    auto *model = new CoreMenuModel(entry, parent);
    const bool hasAddress = !entry->address().trimmed().isEmpty();
    // An entry has no list of numbers, so the call rows carry no targets and run on the entry
    // itself.
    model->appendCallRows(entry, account, {}, hasAddress);
    auto *copy = new CoreMenuRow(CoreAction::CopyAddress, entry, model);
    copy->setAvailable(hasAddress);
    model->appendRow(copy);
    return model;
}

CoreSelectionTrackerBase *CoreMenuModel::selectionSource() const
{
    // The selection is stored as a plain QObject pointer and cast back here; the result is null
    // once the selection is deleted.
    return qobject_cast<CoreSelectionTrackerBase *>(m_selection.data());
}

CoreMenuRow *CoreMenuModel::rowAt(int row) const
{
    // value() returns null for a position out of range, where at() would assert.
    return m_rows.value(row);
}

CoreMenuRow *CoreMenuModel::rowForCoreId(int actionType) const
{
    // The first match wins if several rows share an action type.
    for (CoreMenuRow *row : m_rows) {
        if (row->actionType() == actionType)
            return row;
    }
    return nullptr;
}

int CoreMenuModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children in a flat list.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant CoreMenuModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign and out-of-range indexes, which the unchecked at() below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    CoreMenuRow *row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return CoreAction::menuText(row->actionType());
    case CoreListRoles::ItemTypeRole:
        return row->actionType();
    case CoreListRoles::ContactRole:
        return QVariant::fromValue<QObject *>(qobject_cast<Contact *>(m_contextObject.data()));
    case RowRole:
        return QVariant::fromValue<QObject *>(row);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreMenuModel::roleNames() const
{
    return {{Qt::DisplayRole, QByteArrayLiteral("display")},
            {CoreListRoles::ItemTypeRole, QByteArrayLiteral("itemType")},
            {CoreListRoles::ContactRole, QByteArrayLiteral("contact")},
            {RowRole, QByteArrayLiteral("row")}};
}

void CoreMenuModel::insertRow(CoreMenuRow *row, int position)
{
    if (!row) {
        LOG_CAT(4, "core") << "No menu row to insert";
        return;
    }
    // Clamped before the insertion is announced, so that the announced place and the real one
    // agree. With three rows, -1 becomes 0 and 9 becomes 3.
    position = qBound(0, position, m_rows.size());
    // From here on the model deletes the row, whoever its parent was before.
    row->setParent(this);
    beginInsertRows(QModelIndex(), position, position);
    m_rows.insert(position, row);
    endInsertRows();
}

void CoreMenuModel::removeRowAt(int position)
{
    if (position < 0 || position >= m_rows.size()) {
        LOG_CAT(3, "core") << "No menu row" << position << "to remove";
        return;
    }
    // The list may change only between the begin and end calls, or attached views and persistent
    // indexes lose track of the rows.
    beginRemoveRows(QModelIndex(), position, position);
    CoreMenuRow *row = m_rows.takeAt(position);
    endRemoveRows();
    // Its actions stop running it at once; the object goes later.
    row->releaseActions();
    // Without a parent the row no longer goes with the model; its deletion is left to the event
    // loop alone.
    row->setParent(nullptr);
    row->deleteLater();
}
