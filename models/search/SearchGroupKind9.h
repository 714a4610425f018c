#pragma once

// The group of messages found in spaces (group kind 9): its rows are the
// message results, it needs three characters to search, and it is called
// after the product variant.

#include "models/search/SearchGroup.h"

class SearchGroupItemsModel;

class SearchGroupKind9 : public SearchGroup
{
    Q_OBJECT

public:
    SearchGroupKind9(CoreAccount *context, CoreSearchSource *source, CoreConfiguration *configuration,
                     CoreSearchResultGroups *groupsModel, QObject *parent = nullptr);
    ~SearchGroupKind9() override;

    int kind() const override;
    QString name() const override;
    void clearResults() override;
    void setResults(const CoreSearchResultList &results) override;
    void afterStop() override;
    QAbstractItemModel *defaultModel() const override;
    SearchGroupItemsModel *itemsModel() const { return m_items; }

private:
    SearchGroupItemsModel *m_items;
};
