/*
 * Joins the result groups of several search pages into one flat, single-column list. The base
 * class does the row mapping, while m_groups and m_pageKinds run in parallel and tell which page a
 * row belongs to. Since pages number their roles separately, data translates a role the row's page
 * does not know by way of its name and remembers the answer in m_pageRoles.
 */
#include "models/search/SearchAllResults.h"

#include "commscore/search/CoreSearchResultGroups.h"
#include "platform/CheckedConnect.h"

SearchAllResults::SearchAllResults(QObject *parent)
    : QConcatenateTablesProxyModel(parent)
{
}

SearchAllResults::~SearchAllResults() = default;

void SearchAllResults::addGroups(CoreSearchResultGroups *groups, int pageKind)
{
    if (!groups)
        return;
    // Both lists are filled before the source model is added, because that step can announce rows,
    // and a view may then ask for their page kind at once.
    m_groups.append(groups);
    m_pageKinds.append(pageKind);
    addSourceModel(groups);
    // Another page may later stand at a gone page's address.
    CHECKED_CONNECT(groups, &QObject::destroyed, this, [this] { m_pageRoles.clear(); });
    CHECKED_CONNECT(groups, &CoreSearchResultGroups::resultCountChanged, this,
                    &SearchAllResults::resultCountChanged);
    CHECKED_CONNECT(groups, &CoreSearchResultGroups::searchingChanged, this, &SearchAllResults::searchingChanged);
    emit resultCountChanged();
    emit searchingChanged();
}

int SearchAllResults::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QModelIndex SearchAllResults::index(int row, int column, const QModelIndex &parent) const
{
    // Matches the single column that columnCount reports, whatever number of columns the pages
    // have.
    if (parent.isValid() || row < 0 || row >= rowCount() || column != 0)
        return QModelIndex();
    return createIndex(row, column);
}

QVariant SearchAllResults::data(const QModelIndex &index, int role) const
{
    if (role != PageKindRole) {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return QVariant();
        const QModelIndex source = mapToSource(index);
        const QAbstractItemModel *page = source.model();
        if (!page)
            return QVariant();
        // Qt's own roles mean the same on every page and need no translation.
        if (role < Qt::UserRole)
            return source.data(role);
        const auto known = m_pageRoles.constFind(qMakePair(page, role));
        if (known != m_pageRoles.cend())
            return source.data(known.value());
        const QHash<int, QByteArray> pageNames = page->roleNames();
        if (pageNames.contains(role))
            return source.data(role);
        // A number the row's page does not know: the page's own number for
        // the name, when another page gave the name this one.
        const QByteArray name = roleNames().value(role);
        // Say "address" is 300 on one page and 400 on another. A row of the first page asked for
        // 400 finds the name in the joined names, then 300 in its own page's names, and answers
        // with that. The -1 stands for a name this page does not have.
        const int pageRole = name.isEmpty() ? -1 : pageNames.key(name, -1);
        if (pageRole < 0)
            return QVariant();
        m_pageRoles.insert(qMakePair(page, role), pageRole);
        return source.data(pageRole);
    }
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    // The groups are listed in the order they were added.
    int first = 0;
    for (int i = 0; i < m_groups.size(); ++i) {
        // Walks the pages, adding up their rows. With pages of 3 and 2 rows, row 3 is not below 3,
        // so first becomes 3, and 3 is below 5: the second page's kind is returned. A page that is
        // gone counts as no rows but keeps its place, so the two lists stay aligned.
        const int rows = m_groups.at(i) ? m_groups.at(i)->rowCount() : 0;
        if (index.row() < first + rows)
            return m_pageKinds.at(i);
        first += rows;
    }
    return QVariant();
}

QHash<int, QByteArray> SearchAllResults::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const QPointer<CoreSearchResultGroups> &groups : m_groups) {
        if (!groups)
            continue;
        const QHash<int, QByteArray> own = groups->roleNames();
        // Where two pages give one number different names, the page added later wins in the joined
        // names.
        for (auto name = own.cbegin(); name != own.cend(); ++name)
            names.insert(name.key(), name.value());
    }
    names.insert(PageKindRole, QByteArrayLiteral("resultPageKind"));
    return names;
}

int SearchAllResults::resultCount() const
{
    int count = 0;
    for (const QPointer<CoreSearchResultGroups> &groups : m_groups)
        count += groups ? groups->resultCount() : 0;
    return count;
}

bool SearchAllResults::isSearching() const
{
    for (const QPointer<CoreSearchResultGroups> &groups : m_groups) {
        if (groups && groups->isSearching())
            return true;
    }
    return false;
}
