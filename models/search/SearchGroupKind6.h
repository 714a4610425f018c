#pragma once

// The contacts of a contact source that a search finds (group kind 6);
// every failed search is logged with its kind of error.

#include "models/search/SearchGroup.h"

class SearchGroupKind6 : public SearchGroup
{
    Q_OBJECT

public:
    SearchGroupKind6(CoreAccount *context, CoreSearchSource *source, CoreConfiguration *configuration,
                     CoreSearchResultGroups *groupsModel, QObject *parent = nullptr);
    ~SearchGroupKind6() override;

    int kind() const override;
    QString name() const override;

public slots:
    void onFailed(int errorType, const QString &message) override;
};
