#pragma once

// The contacts of the account that a search finds (group kind 1). The
// shortest text it searches comes from the client configuration.

#include "models/search/SearchGroup.h"

class SearchGroupKind1 : public SearchGroup
{
    Q_OBJECT

public:
    SearchGroupKind1(CoreAccount *context, CoreSearchSource *source, CoreConfiguration *configuration,
                     CoreSearchResultGroups *groupsModel, bool initialLoad, QObject *parent = nullptr);
    ~SearchGroupKind1() override;

    // The client-configuration id of the shortest text searched.
    static constexpr int MinimumLengthId = 230;

    int kind() const override;
    QString name() const override;
};
