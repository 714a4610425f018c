#pragma once

// The header row of one group in a result-groups model: the group's title,
// whether it searches and how many rows its results have now. Its one row
// has the item type GroupsModel::Header. Made and owned by
// CoreSearchResultGroups.

#include <QAbstractListModel>
#include <QPointer>

class CoreSearchGroupEntry : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)
    Q_PROPERTY(int resultCount READ resultCount NOTIFY resultCountChanged)

public:
    enum Role { TitleRole = 400, SearchingRole = 401, ResultCountRole = 402 };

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

private:
    void headerChanged(int role);
    void countMayHaveChanged();

    QPointer<QAbstractItemModel> m_results;
    const bool m_sorted;
    QString m_title;
    bool m_searching = false;
    int m_lastCount = 0;
    int m_replacedCount = 0;
};
