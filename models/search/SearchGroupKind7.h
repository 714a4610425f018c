#pragma once

// The directory's entries that a search finds (group kind 7). An entry whose
// name only repeats its first and last name takes its name from them.

#include "models/search/SearchGroup.h"

class SearchGroupKind7 : public SearchGroup
{
    Q_OBJECT

public:
    SearchGroupKind7(CoreAccount *context, CoreSearchSource *source, CoreConfiguration *configuration,
                     CoreSearchResultGroups *groupsModel, QObject *parent = nullptr);
    ~SearchGroupKind7() override;

    int kind() const override;
    QString name() const override;
};
