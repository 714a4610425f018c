#pragma once

// The contacts group of the main window's search manager (group kind 2): it
// searches texts of any length and loads once without a text. When a search
// finds more than LargeListCount people, the contacts it makes follow no
// presence, unless the client configuration sets a lower limit for that.

#include "models/search/SearchGroupKind1.h"

class SearchGroupKind2 : public SearchGroupKind1
{
    Q_OBJECT

public:
    // The client-configuration id of the large-list threshold: above 100 or
    // 0, long answers follow no presence; 1 to 100 leaves them alone.
    static constexpr int LargeListThresholdId = 188;
    static constexpr int LargeListCount = 100;

    SearchGroupKind2(CoreAccount *context, CoreSearchSource *source, CoreConfiguration *configuration,
                     CoreSearchResultGroups *groupsModel, QObject *parent = nullptr);
    ~SearchGroupKind2() override;

    int kind() const override;
    void startInitialLoad() override;
    // While the group shows its load without a text, a change of the core's
    // state or of the account's contacts loads that list again.
    void coreStateChanged() override;
    void coreServiceChanged() override;
    Contact *addResult(const CoreDirectoryResult *result) override;
    // How many people the last answer found in all.
    int resultCount() const { return m_resultCount; }

public slots:
    void onResults(const CoreSearchResultList &results) override;
    void onFinished(const CoreSearchResultList &results) override;

private:
    void takeResultCount();
    void reloadShownLoad();

    int m_resultCount = 0;
    int m_largeListThreshold = 0;
};
