#pragma once

// Further contacts a search finds (group kind 10); the page makes the
// account's contacts group its duplicate source, so that a person found by
// both shows once.

#include "models/search/SearchGroup.h"

class SearchGroupKind10 : public SearchGroup
{
    Q_OBJECT

public:
    SearchGroupKind10(CoreAccount *context, CoreSearchSource *source, CoreConfiguration *configuration,
                     CoreSearchResultGroups *groupsModel, QObject *parent = nullptr);
    ~SearchGroupKind10() override;

    int kind() const override;
    QString name() const override;
};
