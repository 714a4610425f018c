/*
 * Keeps guarded pointers to search pages sorted by page kind and serves them to views as a flat
 * list, with lookups by row and by kind. A page deleted elsewhere turns its entry null, but the
 * row still counts until clear(), so data() and the lookups by kind test an entry before reading
 * it.
 */
#include "models/search/SearchPagesModel.h"

#include "models/search/SearchPage.h"
#include "platform/Log.h"

SearchPagesModel::SearchPagesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

SearchPagesModel::~SearchPagesModel() = default;

int SearchPagesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_pages.size();
}

QVariant SearchPagesModel::data(const QModelIndex &index, int role) const
{
    // Also refuses an index of another model or one past the last row, so at() below stays in
    // range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        LOG(4) << "No search page at row" << index.row();
        return QVariant();
    }
    SearchPage *page = m_pages.at(index.row()).data();
    if (!page) {
        LOG(4) << "The search page at row" << index.row() << "is gone";
        return QVariant();
    }
    switch (role) {
    case PageRole:
        return QVariant::fromValue<QObject *>(page);
    case ImageBaseRole: {
        const QString base = imageBase(page->pageKind());
        if (base.isEmpty()) {
            LOG(4) << "No image for search page kind" << page->pageKind();
            return QVariant();
        }
        return base;
    }
    default:
        LOG(4) << "No role" << role << "in the search pages";
        return QVariant();
    }
}

QHash<int, QByteArray> SearchPagesModel::roleNames() const
{
    return {{PageRole, QByteArrayLiteral("page")}, {ImageBaseRole, QByteArrayLiteral("imageBase")}};
}

void SearchPagesModel::addPage(SearchPage *page)
{
    if (!page)
        return;
    int row = 0;
    // Passing equal kinds keeps pages of one kind in the order added: with kinds -1, 0 and 2
    // listed, kind 1 stops at row 2, before the 2. A null entry ends the walk too, as it has no
    // kind to compare.
    while (row < m_pages.size() && m_pages.at(row) && m_pages.at(row)->pageKind() <= page->pageKind())
        ++row;
    beginInsertRows(QModelIndex(), row, row);
    m_pages.insert(row, page);
    endInsertRows();
}

void SearchPagesModel::clear()
{
    if (m_pages.isEmpty())
        return;
    // Only the entries go; the pages themselves are not deleted here.
    beginResetModel();
    m_pages.clear();
    endResetModel();
}

SearchPage *SearchPagesModel::pageAt(int row) const
{
    if (row < 0 || row >= m_pages.size()) {
        LOG(4) << "No search page at row" << row;
        return nullptr;
    }
    // Null without a log when the row exists but its page has been deleted.
    return m_pages.at(row).data();
}

SearchPage *SearchPagesModel::pageOfKind(int pageKind) const
{
    for (const QPointer<SearchPage> &page : m_pages) {
        if (page && page->pageKind() == pageKind)
            return page.data();
    }
    return nullptr;
}

// A row is not a kind: with All (-1) and Messages (0) listed, Messages is at row 1.
int SearchPagesModel::indexOfKind(int pageKind, int fallback) const
{
    for (int row = 0; row < m_pages.size(); ++row) {
        if (m_pages.at(row) && m_pages.at(row)->pageKind() == pageKind)
            return row;
    }
    return fallback;
}

QString SearchPagesModel::imageBase(int pageKind)
{
    switch (pageKind) {
    case All:
        return QStringLiteral("search/all");
    case Messages:
        return QStringLiteral("search/messages");
    case Spaces:
        return QStringLiteral("search/spaces");
    case Contacts:
        return QStringLiteral("search/people");
    case History:
        return QStringLiteral("search/history");
    case Files:
        return QStringLiteral("search/files");
    default:
        // data() takes the empty string as a kind without an image and logs it.
        return QString();
    }
}
