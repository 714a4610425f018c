/*
 * Shows directory entries as a flat list of contacts. queryRef creates the query object and, if
 * the capability is a search query, ties the two together so that text typed there reaches the
 * directory query. That query looks up the entries and calls back into setResults, which rebuilds
 * all rows inside a model reset.
 */
#include "commscore/directory/CoreDirectorySearchGroup.h"

#include "commscore/contacts/Contact.h"
#include "commscore/directory/CoreDirectoryQuery.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/settings/CoreConfiguration.h"

CoreDirectorySearchGroup::CoreDirectorySearchGroup(CoreConfiguration *configuration, QObject *parent)
    : QAbstractListModel(parent)
    , m_configuration(configuration)
{
}

CoreDirectorySearchGroup::~CoreDirectorySearchGroup() = default;

int CoreDirectorySearchGroup::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has to give 0.
    return parent.isValid() ? 0 : m_results.size();
}

QVariant CoreDirectorySearchGroup::data(const QModelIndex &index, int role) const
{
    // Rejects rows outside the current results before they are used as an index into m_results.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    Contact *contact = m_results.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case DisplayNameRole:
        return contact->displayName();
    case ItemTypeRole:
        return DirectoryItemType;
    case ModelItemRole:
    case ContactRole:
        // Stored as a plain QObject pointer, so readers must ask the variant for that type and
        // cast it themselves.
        return QVariant::fromValue(static_cast<QObject *>(contact));
    case ContactIdRole:
        return contact->value(Contact::IdentifierValue);
    case AddressRole:
        return contact->address();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreDirectorySearchGroup::roleNames() const
{
    return {{Qt::DisplayRole, "display"},      {ItemTypeRole, "itemType"},
            {ModelItemRole, "modelItem"},      {ContactRole, "contact"},
            {ContactIdRole, "contactId"},      {DisplayNameRole, "displayName"},
            {AddressRole, "address"}};
}

CoreHandle CoreDirectorySearchGroup::queryRef(const QVariant &capability, int flags)
{
    // Leaves an earlier capability and query object untouched.
    if (capability.isNull())
        return CoreHandle();
    m_capability = capability;
    m_flags = flags;
    // Later calls reuse the same object, so references handed out before stay valid and keep their
    // text.
    if (!m_query)
        m_query = new CoreDirectoryQuery(this);
    // The directory capability of a search names the search's query: the
    // group then searches the directory for what the user types there.
    if (auto *search = qobject_cast<CoreSearchQuery *>(capability.value<QObject *>())) {
        // UniqueConnection keeps a repeated call with the same search from connecting twice, which
        // would deliver each text change twice.
        connect(search, &CoreSearchQuery::searchTextChanged, m_query, &CoreDirectoryQuery::setSearchText,
                Qt::UniqueConnection);
        // The signal tells only of later changes, so the current text is taken over here. If it
        // differs from the query's text, the search runs and the rows are filled before queryRef
        // returns.
        m_query->setSearchText(search->searchText());
    }
    return CoreHandle(m_query);
}

void CoreDirectorySearchGroup::setResults(const QList<CoreDirectoryRecord> &records)
{
    // Going from empty to empty would reset the views and report a count change for nothing.
    if (m_results.isEmpty() && records.isEmpty())
        return;
    beginResetModel();
    // A page may still read the old rows until the reset reaches it.
    for (Contact *old : qAsConst(m_results))
        old->deleteLater();
    m_results.clear();
    for (const CoreDirectoryRecord &record : records) {
        // The group is the parent, so contacts still listed when the group is destroyed go with
        // it.
        auto *contact = new Contact(this);
        contact->setValue(Contact::IdentifierValue, record.id);
        contact->setValue(Contact::AddressValue,
                          QString::fromUtf8(QByteArray::fromBase64(record.encodedAddress.toLatin1())));
        contact->setValue(ContactProperties::DisplayName, record.displayName);
        m_results.append(contact);
    }
    endResetModel();
    // Comes after the reset has ended, so receivers read the new count; it is emitted even if the
    // number of rows stayed the same.
    emit countChanged();
}
