/*
 * Keeps two lists of entries sorted by a rising order number: m_all with the listed contacts, and
 * m_shown with those the filter lets through, which are the model's rows. Contacts enter through
 * list(), which numbers them and sees that their changes and deletion are reported; those reports
 * end in onContactChanged() and unlist(). m_order leads from the hash of a contact's pointer to
 * its number, and a binary search leads from the number to its place in either list. Both lists
 * must therefore stay sorted, and rows may come or go only between the matching begin and end
 * calls.
 */
#include "commscore/contacts/CoreContactsModel.h"

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/presence/PresenceState.h"

#include <algorithm>
#include <utility>

CoreContactsModel::CoreContactsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

CoreContactsModel::~CoreContactsModel() = default;

int CoreContactsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown.size();
}

QVariant CoreContactsModel::data(const QModelIndex &index, int role) const
{
    // checkIndex turns away an invalid index, one of another model and a row past the end, so at()
    // below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Contact *contact = contactOf(m_shown.at(index.row()));
    if (!contact)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case DisplayNameRole:
        return contact->displayName();
    case ItemTypeRole:
        return ContactItemType;
    case ModelItemRole:
    case ContactRole:
        // The variant holds a plain QObject pointer, so a reader must take it out as that type and
        // cast it afterwards.
        return QVariant::fromValue(const_cast<QObject *>(static_cast<const QObject *>(contact)));
    case ContactIdRole:
        return contact->value(Contact::IdentifierValue);
    case AddressRole:
        return contact->address();
    case PresenceStateRole:
        return contact->presenceState();
    case SortNameRole:
        return contact->sortName();
    case PhoneNumbersRole: {
        QStringList numbers;
        for (const auto &number : contact->phoneNumbers())
            numbers.append(number.second);
        return numbers;
    }
    default:
        return QVariant();
    }
}

bool CoreContactsModel::rowObject(int row, int role, QObject **object, int *itemType) const
{
    if (row < 0 || row >= m_shown.size() || (role != ModelItemRole && role != ContactRole))
        return false;
    // As data() answers: every shown row is a selectable contact row, and a
    // row whose contact is going has no item type.
    *object = contactOf(m_shown.at(row));
    *itemType = *object ? ContactItemType : 0;
    return true;
}

// False means the row or role is not answered here, and *text is left alone. A row whose contact
// is going is still answered: true, with an empty text.
bool CoreContactsModel::rowText(int row, int role, QString *text) const
{
    if (row < 0 || row >= m_shown.size() || (role != Qt::DisplayRole && role != DisplayNameRole))
        return false;
    const Contact *contact = contactOf(m_shown.at(row));
    *text = contact ? contact->displayName() : QString();
    return true;
}

bool CoreContactsModel::rowNumber(int row, int role, int *number) const
{
    if (row < 0 || row >= m_shown.size() || role != PresenceStateRole)
        return false;
    const Contact *contact = contactOf(m_shown.at(row));
    *number = contact ? contact->presenceState() : 0;
    return true;
}

bool CoreContactsModel::rowTexts(int first, int count, int role, QString *texts) const
{
    // The range is tested by subtraction because first + count could overflow. With 10 rows, first
    // 8 and count 2 pass (8 > 8 is false), while count 3 fails (8 > 7). A count of 0 succeeds and
    // writes nothing; otherwise the caller's array must have room for count texts.
    if (first < 0 || count < 0 || first > m_shown.size() - count || (role != Qt::DisplayRole && role != DisplayNameRole))
        return false;
    for (int i = 0; i < count; ++i) {
        const Contact *contact = contactOf(m_shown.at(first + i));
        texts[i] = contact ? contact->displayName() : QString();
    }
    return true;
}

bool CoreContactsModel::rowNumbers(int first, int count, int role, int *numbers) const
{
    if (first < 0 || count < 0 || first > m_shown.size() - count || role != PresenceStateRole)
        return false;
    for (int i = 0; i < count; ++i) {
        const Contact *contact = contactOf(m_shown.at(first + i));
        numbers[i] = contact ? contact->presenceState() : 0;
    }
    return true;
}

bool CoreContactsModel::rowObjectsTrackable(int role) const
{
    return role == ModelItemRole || role == ContactRole;
}

QHash<int, QByteArray> CoreContactsModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"},
            {ItemTypeRole, "itemType"},
            {ModelItemRole, "modelItem"},
            {ContactRole, "contact"},
            {ContactIdRole, "contactId"},
            {DisplayNameRole, "displayName"},
            {AddressRole, "address"},
            {PresenceStateRole, "presenceState"},
            {SortNameRole, "sortName"},
            {PhoneNumbersRole, "phoneNumbers"}};
}

void CoreContactsModel::setFilterFlags(int flags)
{
    if (flags == m_filterFlags)
        return;
    m_filterFlags = flags;
    applyFilter();
}

Contact *CoreContactsModel::contactAt(int row) const
{
    return row >= 0 && row < m_shown.size() ? contactOf(m_shown.at(row)) : nullptr;
}

// The caller must have checked that the contact is not null and not listed yet: a second call
// would file it twice. Only m_all and m_order change here; giving the contact a row is left to the
// caller.
CoreContactsModel::Entry CoreContactsModel::list(Contact *contact)
{
    const Contact *key = contact;
    const Entry entry{key, m_nextOrder++};
    m_order.insert(CoreHashIndex<quint32>::addressHash(key), entry.order);
    m_all.append(entry);
    // A contact of an account's directory reports through the directory's
    // context, which the list follows once. A directory's contacts come
    // together: the context followed last is told without a cast.
    QObject *parent = contact->parent();
    // Both parent and owner must be the context; a contact for which only one of them holds gets
    // connections of its own below.
    if (parent && parent == m_lastContext && contact->owner() == static_cast<ContactOwner *>(m_lastContext))
        return entry;
    auto *context = qobject_cast<AccountContext *>(parent);
    if (context && contact->owner() == context) {
        m_lastContext = context;
        if (!m_contexts.contains(context)) {
            m_contexts.append(context);
            connect(context, &AccountContext::contactChanged, this, &CoreContactsModel::onContactChanged);
            // The destroyed flag stays false here, so data() still reaches the contact while its
            // row is being removed.
            connect(context, &AccountContext::contactDeleted, this, [this](const Contact *key) { unlist(key); });
            connect(context, &QObject::destroyed, this, [this, context] { dropContext(context); });
        }
        return entry;
    }
    // Any other contact is bound into each connection: sender() walks every
    // connection made to this model, one per contact.
    connect(contact, &Contact::stateChanged, this, [this, contact] { onContactChanged(contact); });
    connect(contact, &Contact::valueChanged, this, [this, contact] { onContactChanged(contact); });
    // destroyed() is emitted from QObject's destructor, when the Contact part is already gone.
    // Passing true makes contactOf() answer null for this row, so that no Contact method is called
    // on it during the removal.
    connect(contact, &QObject::destroyed, this, [this, key] { unlist(key, true); });
    return entry;
}

void CoreContactsModel::addContact(Contact *contact)
{
    if (!contact || isListed(contact))
        return;
    // The contact is listed even when the filter hides it, so that a later presence change can
    // still bring its row in.
    const Entry entry = list(contact);
    // The newest contact is last in the list, so its row is the last one.
    if (isShown(contact)) {
        beginInsertRows(QModelIndex(), m_shown.size(), m_shown.size());
        m_shown.append(entry);
        endInsertRows();
        emit countChanged();
    }
}

void CoreContactsModel::addContacts(const QVector<Contact *> &contacts)
{
    const int listedBefore = m_all.size();
    m_all.reserve(listedBefore + contacts.size());
    m_order.reserve(m_order.size() + contacts.size());
    int shown = 0;
    for (Contact *contact : contacts) {
        // Contacts listed earlier in this loop count too, so one that appears twice in the
        // argument is taken once.
        if (!contact || isListed(contact))
            continue;
        list(contact);
        if (isShown(contact))
            ++shown;
    }
    if (shown == 0)
        return;
    // Newer than every listed contact: their rows follow the last one.
    beginInsertRows(QModelIndex(), m_shown.size(), m_shown.size() + shown - 1);
    if (m_shown.isEmpty() && m_gaps == 0 && shown == m_all.size()) {
        // Every listed contact is shown (a first fill without a filter):
        // the two lists share one copy until either changes.
        m_shown = m_all;
    } else {
        // The contacts just listed that are shown; nothing changed them
        // since they were told apart above.
        m_shown.reserve(m_shown.size() + shown);
        for (int i = listedBefore; i < m_all.size(); ++i) {
            if (isShown(contactOf(m_all.at(i))))
                m_shown.append(m_all.at(i));
        }
    }
    endInsertRows();
    emit countChanged();
}

void CoreContactsModel::removeContact(Contact *contact)
{
    if (!contact)
        return;
    // This cuts only the connections made to the contact itself. One that reports through its
    // context may still be announced later; onContactChanged() and unlist() then fail to find it
    // and return.
    disconnect(contact, nullptr, this, nullptr);
    unlist(contact);
}

void CoreContactsModel::clear()
{
    for (const Entry &entry : qAsConst(m_all)) {
        if (Contact *contact = contactOf(entry))
            disconnect(contact, nullptr, this, nullptr);
    }
    for (AccountContext *context : qAsConst(m_contexts))
        disconnect(context, nullptr, this, nullptr);
    // The contexts are forgotten together with their connections; otherwise list() would take a
    // context for connected and contacts added later would report nothing.
    m_contexts.clear();
    m_lastContext = nullptr;
    const bool hadRows = !m_shown.isEmpty();
    if (hadRows)
        beginRemoveRows(QModelIndex(), 0, m_shown.size() - 1);
    m_shown.clear();
    m_all.clear();
    m_gaps = 0;
    m_order.clear();
    // Numbering may start again at 0 because no entry with an older number is left in either list.
    m_nextOrder = 0;
    if (hadRows) {
        endRemoveRows();
        emit countChanged();
    }
}

// Takes the contact out of the index, then its row, then its place in m_all. The key is only
// compared and hashed here, never dereferenced, so it may point to a contact that is already being
// destroyed. A second report for the same contact finds nothing and returns.
void CoreContactsModel::unlist(const Contact *key, bool destroyed)
{
    quint32 order = 0;
    if (!findOrder(key, &order))
        return;
    // The index entry goes first, so a change the contact reports while its row is being removed
    // is ignored.
    m_order.remove(CoreHashIndex<quint32>::addressHash(key), order);
    const int row = shownRow(order);
    if (row >= 0) {
        // Views react to the row signals at once, and that may remove another contact from within
        // this call. The outer values are kept and put back so that each removal ends with the
        // state it found.
        const Contact *outer = std::exchange(m_leaving, key);
        const bool outerDestroyed = std::exchange(m_leavingDestroyed, destroyed);
        beginRemoveRows(QModelIndex(), row, row);
        m_shown.remove(row);
        endRemoveRows();
        m_leaving = outer;
        m_leavingDestroyed = outerDestroyed;
    }
    // The contact's place becomes a gap; the gaps go in one pass once they
    // are as many as the listed contacts, so each removal costs little.
    const auto place = std::lower_bound(m_all.begin(), m_all.end(), order,
                                        [](const Entry &entry, quint32 wanted) { return entry.order < wanted; });
    Q_ASSERT(place != m_all.end() && place->key == key);
    *place = Entry{nullptr, order};
    // m_order no longer counts this contact. With 5 listed, the first removal leaves 1 gap against
    // 4 contacts, the second 2 against 3, and the third 3 against 2, which clears the gaps and
    // numbers the two left 0 and 1.
    if (++m_gaps > m_order.size()) {
        m_all.erase(std::remove_if(m_all.begin(), m_all.end(), [](const Entry &entry) { return !entry.key; }),
                    m_all.end());
        m_gaps = 0;
        renumber();
    }
    // Emitted last, when both lists and the index agree again, since a listener may call back into
    // the model.
    if (row >= 0)
        emit countChanged();
}

// Runs on the context's destroyed signal, when its child contacts are still alive and can be asked
// for their parent. The context itself is used only as a pointer to compare, and it leaves
// m_contexts first so that clear() does not touch it.
void CoreContactsModel::dropContext(const AccountContext *context)
{
    // The context's contacts are deleted after it: they go now, in one
    // removal when they are all the list holds.
    m_contexts.removeAll(const_cast<AccountContext *>(context));
    if (m_lastContext == context)
        m_lastContext = nullptr;
    // The keys are gathered first because unlist() can erase gaps from m_all, which would upset a
    // loop running over it.
    QVector<const Contact *> leaving;
    for (const Entry &entry : qAsConst(m_all)) {
        const Contact *contact = contactOf(entry);
        if (contact && contact->parent() == context)
            leaving.append(entry.key);
    }
    if (leaving.size() == m_order.size()) {
        clear();
        return;
    }
    for (const Contact *key : qAsConst(leaving))
        unlist(key);
}

void CoreContactsModel::renumber()
{
    // The shown rows are an ordered subset of the full list: one walk
    // through both gives each its new number.
    m_order.clear();
    m_order.reserve(m_all.size());
    int shown = 0;
    for (int place = 0; place < m_all.size(); ++place) {
        Entry &entry = m_all[place];
        // The old numbers must be compared before entry.order is overwritten, or the shown rows
        // would no longer match. If m_all holds 1, 4 and 6 and only 4 is shown, they become 0, 1
        // and 2, and the shown one becomes 1.
        if (shown < m_shown.size() && m_shown.at(shown).order == entry.order)
            m_shown[shown++].order = quint32(place);
        entry.order = quint32(place);
        m_order.insert(CoreHashIndex<quint32>::addressHash(entry.key), entry.order);
    }
    m_nextOrder = quint32(m_all.size());
    // Every listed contact shown again: the two lists share one copy.
    if (m_shown.size() == m_all.size())
        m_shown = m_all;
}

// Contacts may share a hash, so each candidate number is looked up in m_all and counts only if the
// entry there holds this very pointer. When nothing matches, *order is left unchanged.
bool CoreContactsModel::findOrder(const Contact *contact, quint32 *order) const
{
    bool found = false;
    m_order.find(CoreHashIndex<quint32>::addressHash(contact), [this, contact, order, &found](quint32 candidate) {
        const auto place = std::lower_bound(m_all.cbegin(), m_all.cend(), candidate,
                                            [](const Entry &entry, quint32 wanted) { return entry.order < wanted; });
        if (place == m_all.cend() || place->order != candidate || place->key != contact)
            return false;
        *order = candidate;
        found = true;
        return true;
    });
    return found;
}

bool CoreContactsModel::isListed(const Contact *contact) const
{
    quint32 order = 0;
    return findOrder(contact, &order);
}

// With shown numbers 2, 5 and 9, number 5 gives row 1. Number 7 gives -1 and sets *insertAt to 2,
// the place before 9.
int CoreContactsModel::shownRow(quint32 order, int *insertAt) const
{
    const auto place = std::lower_bound(m_shown.cbegin(), m_shown.cend(), order,
                                        [](const Entry &entry, quint32 wanted) { return entry.order < wanted; });
    const int row = int(place - m_shown.cbegin());
    if (insertAt)
        *insertAt = row;
    return place != m_shown.cend() && place->order == order ? row : -1;
}

bool CoreContactsModel::isShown(const Contact *contact) const
{
    if (!contact)
        return false;
    // Only this one bit of the flags matters; other bits hide nothing.
    if ((m_filterFlags & HideOfflineFlag) && contact->presenceState() == PresenceState::Offline)
        return false;
    return true;
}

void CoreContactsModel::applyFilter()
{
    // First drop the rows that must go, from the bottom up, a run of
    // neighbouring rows at a time; then insert the missing ones at the place
    // the full list gives them, again a run at a time. The shown rows stay
    // an ordered subset of the full list throughout.
    bool changed = false;
    for (int last = m_shown.size() - 1; last >= 0; --last) {
        if (isShown(contactOf(m_shown.at(last))))
            continue;
        int first = last;
        while (first > 0 && !isShown(contactOf(m_shown.at(first - 1))))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        m_shown.remove(first, last - first + 1);
        endRemoveRows();
        changed = true;
        // The row above the run is shown or does not exist, so the loop's own decrement can step
        // over it.
        last = first;
    }
    int row = 0;
    QVector<Entry> pending;
    // Inserts the waiting run at row and moves row past it. Empty entries are put in first to make
    // room in one step, then overwritten before endInsertRows() lets views read them.
    const auto insertPending = [this, &row, &pending, &changed] {
        if (pending.isEmpty())
            return;
        beginInsertRows(QModelIndex(), row, row + pending.size() - 1);
        m_shown.insert(row, pending.size(), Entry());
        std::copy(pending.cbegin(), pending.cend(), m_shown.begin() + row);
        endInsertRows();
        row += pending.size();
        pending.clear();
        changed = true;
    };
    for (const Entry &entry : qAsConst(m_all)) {
        if (!entry.key || !isShown(contactOf(entry)))
            continue;
        // Here row is the next old row not passed yet. With A, B, C and D listed and only B shown,
        // A waits until B is met and goes in at row 0; row then moves to 2, and C and D go in
        // together as rows 2 and 3.
        if (row < m_shown.size() && m_shown.at(row).order == entry.order) {
            insertPending();
            ++row;
        } else {
            pending.append(entry);
        }
    }
    insertPending();
    if (changed)
        emit countChanged();
}

// Compares whether the contact has a row with whether the filter wants one, and updates, removes
// or inserts that row. A contact that is hidden and stays hidden causes no signal.
void CoreContactsModel::onContactChanged(Contact *contact)
{
    quint32 order = 0;
    if (!findOrder(contact, &order))
        return;
    int insertAt = -1;
    const int row = shownRow(order, &insertAt);
    const bool shown = isShown(contact);
    if (row >= 0 && shown) {
        emit dataChanged(index(row), index(row));
    } else if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_shown.remove(row);
        endRemoveRows();
        emit countChanged();
    } else if (shown && insertAt >= 0) {
        beginInsertRows(QModelIndex(), insertAt, insertAt);
        m_shown.insert(insertAt, Entry{contact, order});
        endInsertRows();
        emit countChanged();
    }
}
