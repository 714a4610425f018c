#pragma once

// The results of one search page: the rows of a source list whose display
// text or address contains the searched text, ignoring letter case. An
// empty text finds nothing.

#include <QSortFilterProxyModel>

class SearchResultsProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // addressRole: the source's role of a row's address; 0 when it has none.
    SearchResultsProxy(QAbstractItemModel *source, int addressRole, QObject *parent = nullptr);
    ~SearchResultsProxy() override;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    const int m_addressRole;
    QString m_searchText;
};
