#pragma once

// The result-groups model of a search page: one flat list of groups, each a
// header row (a CoreSearchGroupEntry: title, searching, count) followed by
// the rows of the group's results, in the order the groups were added. Row
// changes of a group's results reach the list as they happen. The role
// names are those of all groups together. resultCount counts the rows of
// the groups shown (headers left out); searching tells whether any of them
// searches.

#include <QConcatenateTablesProxyModel>
#include <QStringListModel>
#include <QVector>

class CoreSearchGroupEntry;

class CoreSearchResultGroups : public QConcatenateTablesProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int resultCount READ resultCount NOTIFY resultCountChanged)
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)

public:
    explicit CoreSearchResultGroups(QObject *parent = nullptr);
    ~CoreSearchResultGroups() override;

    // Adds a group for results at the end; the entry is the model's child.
    CoreSearchGroupEntry *addGroup(QAbstractItemModel *results, bool sorted);
    // Puts a removed entry back at the end; nothing for an entry the model
    // holds or did not make.
    void insertGroup(CoreSearchGroupEntry *entry, bool sorted);
    // Takes a group out; its entry stays the model's for insertGroup.
    void removeGroup(CoreSearchGroupEntry *entry);
    bool contains(const CoreSearchGroupEntry *entry) const;
    QVector<CoreSearchGroupEntry *> groups() const { return m_shown; }

    QHash<int, QByteArray> roleNames() const override;

    int resultCount() const;
    bool isSearching() const;

signals:
    void resultCountChanged();
    void searchingChanged();

private:
    void updateCount();
    void updateSearching();

    void addModels(CoreSearchGroupEntry *entry);

    // A list of no rows and one column, listed first: the model keeps one
    // column while no group shows, so that a list that joins it with
    // others (and has the fewest columns of them) keeps passing on the
    // changes of its rows' data.
    QStringListModel m_column;
    QVector<CoreSearchGroupEntry *> m_made;
    QVector<CoreSearchGroupEntry *> m_shown;
    QHash<int, QByteArray> m_roleNames;
    int m_resultCount = 0;
    bool m_searching = false;
};
