/*
 * Joins the header rows and result rows of a search page into one list by adding, for each group,
 * its entry and then its results as source models. m_made keeps the entries addGroup made and
 * m_shown those now listed, so a removed group can come back. The totals are worked out anew from
 * m_shown when rows or an entry's searching state change, and are signalled only when they differ.
 */
#include "commscore/search/CoreSearchResultGroups.h"

#include "commscore/search/CoreSearchGroupEntry.h"
#include "platform/Log.h"

CoreSearchResultGroups::CoreSearchResultGroups(QObject *parent)
    : QConcatenateTablesProxyModel(parent)
{
    addSourceModel(&m_column);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &CoreSearchResultGroups::updateCount);
    connect(this, &QAbstractItemModel::modelReset, this, &CoreSearchResultGroups::updateCount);
}

CoreSearchResultGroups::~CoreSearchResultGroups() = default;

CoreSearchGroupEntry *CoreSearchResultGroups::addGroup(QAbstractItemModel *results, bool sorted)
{
    if (!results) {
        LOG(4) << "A result group without results is not added";
        return nullptr;
    }
    auto *entry = new CoreSearchGroupEntry(results, sorted, this);
    // The connection outlasts removeGroup, but updateSearching walks only m_shown, so a group
    // taken out no longer counts.
    connect(entry, &CoreSearchGroupEntry::searchingChanged, this, &CoreSearchResultGroups::updateSearching);
    m_made.append(entry);
    addModels(entry);
    return entry;
}

void CoreSearchResultGroups::insertGroup(CoreSearchGroupEntry *entry, bool sorted)
{
    Q_UNUSED(sorted)
    if (!entry || contains(entry) || !m_made.contains(entry))
        return;
    addModels(entry);
}

void CoreSearchResultGroups::removeGroup(CoreSearchGroupEntry *entry)
{
    if (!contains(entry))
        return;
    m_shown.removeOne(entry);
    if (entry->results())
        removeSourceModel(entry->results());
    removeSourceModel(entry);
    updateSearching();
}

bool CoreSearchResultGroups::contains(const CoreSearchGroupEntry *entry) const
{
    return entry && m_shown.contains(const_cast<CoreSearchGroupEntry *>(entry));
}

QHash<int, QByteArray> CoreSearchResultGroups::roleNames() const
{
    return m_roleNames;
}

void CoreSearchResultGroups::addModels(CoreSearchGroupEntry *entry)
{
    QAbstractItemModel *results = entry->results();
    if (!results) {
        LOG(4) << "A result group whose results are gone is not shown";
        return;
    }
    // Where both models name the same role number, the results' name wins, as it is inserted last.
    // Names stay after removeGroup.
    for (const QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(entry), results}) {
        const QHash<int, QByteArray> names = model->roleNames();
        for (auto name = names.cbegin(); name != names.cend(); ++name)
            m_roleNames.insert(name.key(), name.value());
    }
    // Listed before its models are added, so that the updateCount run by their rowsInserted
    // already takes the header off: one header and five result rows count as 6 - 1 = 5.
    m_shown.append(entry);
    addSourceModel(entry);
    addSourceModel(results);
    updateSearching();
}

int CoreSearchResultGroups::resultCount() const
{
    return m_resultCount;
}

bool CoreSearchResultGroups::isSearching() const
{
    return m_searching;
}

void CoreSearchResultGroups::updateCount()
{
    int headers = 0;
    for (const CoreSearchGroupEntry *entry : qAsConst(m_shown))
        headers += entry->rowCount();
    const int count = rowCount() - headers;
    if (count == m_resultCount)
        return;
    m_resultCount = count;
    emit resultCountChanged();
}

void CoreSearchResultGroups::updateSearching()
{
    bool searching = false;
    for (const CoreSearchGroupEntry *entry : qAsConst(m_shown))
        searching = searching || entry->isSearching();
    if (searching == m_searching)
        return;
    m_searching = searching;
    emit searchingChanged();
}
