#pragma once

// The groups of spaces (11), messages (12) and files (13) found in chat
// history: their rows are the message results of their kind, named from a
// fixed table. A stopped group (a text too short, a search switched off)
// shows no rows, so that no answer to an older text stays in view.

#include "models/search/SearchGroup.h"

class SearchGroupItemsModel;

class SearchGroupKinds11to13 : public SearchGroup
{
    Q_OBJECT

public:
    // The shared minimum search length of kinds 10 to 13.
    static constexpr int SharedMinimumSearchLength = 2;

    SearchGroupKinds11to13(int kind, CoreAccount *context, CoreSearchSource *source,
                           CoreConfiguration *configuration, CoreSearchResultGroups *groupsModel,
                           QObject *parent = nullptr);
    ~SearchGroupKinds11to13() override;

    int kind() const override { return m_kind; }
    QString name() const override;
    void clearResults() override;
    void setResults(const CoreSearchResultList &results) override;
    void afterStop() override;
    QAbstractItemModel *defaultModel() const override;
    SearchGroupItemsModel *itemsModel() const { return m_items; }

    // The name of kind 11, 12 or 13; empty (and logged) for another.
    static QString nameOfKind(int kind);

private:
    const int m_kind;
    SearchGroupItemsModel *m_items;
};
