#pragma once

// The results of the "All" page of the main window's search: the result
// groups of the other pages one after the other (each page's headers and
// rows as that page lists them), with their counts and searching joined.
// Each row tells the kind of the page it comes from (PageKindRole,
// "resultPageKind"), so that a view draws a history entry as one.
// Pages may give one role name different numbers (a contact's "address" and
// a call's): a view asks by the name, so a row answers a number of that
// name with its own page's number for it.

#include <QConcatenateTablesProxyModel>
#include <QHash>
#include <QPair>
#include <QList>
#include <QPointer>

class CoreSearchResultGroups;

class SearchAllResults : public QConcatenateTablesProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int resultCount READ resultCount NOTIFY resultCountChanged)
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)

public:
    // Clear of the roles of the groups' rows.
    enum Role { PageKindRole = Qt::UserRole + 901 };

    explicit SearchAllResults(QObject *parent = nullptr);
    ~SearchAllResults() override;

    // Lists a page's groups (of a SearchPagesModel::PageKind) after those
    // added before.
    void addGroups(CoreSearchResultGroups *groups, int pageKind);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // One column, also while a page shows no group: an empty page's model
    // has none, which would otherwise leave the whole list without one.
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;
    int resultCount() const;
    bool isSearching() const;

signals:
    void resultCountChanged();
    void searchingChanged();

private:
    QList<QPointer<CoreSearchResultGroups>> m_groups;
    QList<int> m_pageKinds;
    // A page's own number for a role number another page gave its name,
    // once found: the names are joined anew only for a pair not asked yet.
    mutable QHash<QPair<const QAbstractItemModel *, int>, int> m_pageRoles;
};
