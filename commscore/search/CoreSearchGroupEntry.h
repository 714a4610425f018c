#pragma once

// The header row of one group in a result-groups model: the group's title,
// whether it searches and how many rows its results have now. Its one row
// has the item type GroupsModel::Header; a group whose results have no rows
// shows no header either (the entry has no row then). Made and owned by
// CoreSearchResultGroups.
//
// When the results are a row limiter, the count is that of all rows, shown
// or not, and the header offers to show them all (expandable, "More") or
// only the first ones again (expanded, "Less"); the row carries the entry
// itself (groupEntry) for that.

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class CoreRowLimiter;

class CoreSearchGroupEntry : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)
    Q_PROPERTY(int resultCount READ resultCount NOTIFY resultCountChanged)
    Q_PROPERTY(bool expandable READ isExpandable NOTIFY expansionChanged)
    Q_PROPERTY(bool expanded READ isExpanded NOTIFY expansionChanged)

public:
    enum Role {
        TitleRole = 400,
        SearchingRole = 401,
        ResultCountRole = 402,
        EntryRole = 403,
        ExpandableRole = 404,
        ExpandedRole = 405
    };

    // results: the group's rows, which the header counts.
    CoreSearchGroupEntry(QAbstractItemModel *results, bool sorted, QObject *parent);
    ~CoreSearchGroupEntry() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QAbstractItemModel *results() const { return m_results.data(); }
    bool isSorted() const { return m_sorted; }
    QString title() const { return m_title; }
    bool isSearching() const { return m_searching; }
    int resultCount() const;
    // Whether the header row shows: the results have rows.
    bool showsHeader() const { return m_headerShown; }
    // Whether the results hold more rows than they show collapsed, and
    // whether they show them all.
    bool isExpandable() const;
    bool isExpanded() const;
    // Shows all rows, or the first ones again; nothing unless expandable.
    Q_INVOKABLE void setExpanded(bool expanded);
    // How often the group said it replaces its results.
    int replacedCount() const { return m_replacedCount; }

public slots:
    void setTitle(const QString &title);
    void setSearching(bool searching);
    void setResultsReplaced(bool replaced);

signals:
    void titleChanged();
    void searchingChanged();
    void resultCountChanged();
    void expansionChanged();

private:
    void headerChanged(const QVector<int> &roles);
    void countMayHaveChanged();
    void expansionMayHaveChanged();
    CoreRowLimiter *limiter() const;

    QPointer<QAbstractItemModel> m_results;
    const bool m_sorted;
    QString m_title;
    bool m_searching = false;
    int m_lastCount = 0;
    bool m_headerShown = false;
    bool m_lastExpandable = false;
    bool m_lastExpanded = false;
    int m_replacedCount = 0;
};
