#pragma once

// One group of results of a search manager over a core query of the
// account's search source: whether the query runs (searchingChanged reports
// each change) and the query itself, which the core asks about its
// capabilities.

#include <QObject>
#include <QPointer>

class CoreSearchQuery;

class SearchGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)

public:
    // The group owns the query from here on.
    explicit SearchGroup(CoreSearchQuery *query, QObject *parent = nullptr);
    ~SearchGroup() override;

    CoreSearchQuery *coreQuery() const;
    bool isSearching() const;

signals:
    void searchingChanged(bool searching);

private:
    QPointer<CoreSearchQuery> m_query;
};
