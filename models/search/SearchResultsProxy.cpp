#include "models/search/SearchResultsProxy.h"

SearchResultsProxy::SearchResultsProxy(QAbstractItemModel *source, int addressRole, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_addressRole(addressRole)
{
    setDynamicSortFilter(true);
    setSourceModel(source);
}

SearchResultsProxy::~SearchResultsProxy() = default;

int SearchResultsProxy::rowCount(const QModelIndex &parent) const
{
    // An empty text finds nothing, and asking the base class would map
    // every source row to learn it.
    return m_searchText.isEmpty() ? 0 : QSortFilterProxyModel::rowCount(parent);
}

void SearchResultsProxy::setSearchText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_searchText)
        return;
    // The results of one key interleave with the rows it drops: filtering
    // again would announce every run of rows on its own, each costing
    // time in proportion to the list. Built again, the results cost one
    // pass over the rows and one announcement. That announcement is a
    // reset, not a layout change: the rows' number changes, and lists that
    // join this one with others only follow a number announced as such.
    beginResetModel();
    m_searchText = trimmed;
    m_searchDigits = phoneDigits(trimmed);
    endResetModel();
}

QString SearchResultsProxy::digitsOf(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c.isDigit())
            digits.append(QChar(u'0' + c.digitValue()));
    }
    return digits;
}

QString SearchResultsProxy::phoneDigits(const QString &text)
{
    static const QString separators = QStringLiteral("+ -./()\u00a0");
    bool anyDigit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            anyDigit = true;
        else if (!separators.contains(c))
            return QString();
    }
    return anyDigit ? digitsOf(text) : QString();
}

bool SearchResultsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_searchText.isEmpty())
        return false;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    if (row.data(Qt::DisplayRole).toString().contains(m_searchText, Qt::CaseInsensitive))
        return true;
    if (m_addressRole == 0)
        return false;
    const QString address = row.data(m_addressRole).toString();
    if (address.contains(m_searchText, Qt::CaseInsensitive))
        return true;
    return !m_searchDigits.isEmpty() && digitsOf(address).contains(m_searchDigits);
}
