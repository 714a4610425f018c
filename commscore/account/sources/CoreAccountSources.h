#pragma once

// The account's sources that the main window follows (history changes, the
// messaging connection, refresh suspension, errors, executives, item
// updates, search) with its communications manager, and what the main
// window told the account. Made by the account on first use and owned by
// it; CoreAccount's getters hand these out.

#include <QObject>

class CoreAccount;
class CoreCommunicationsManager;
class CoreErrorSource;
class CoreExecutivesSource;
class CoreItemUpdateSource;
class CoreMessagingConnection;
class CoreRefreshSuspendSource;
class CoreSearchSource;
class CoreSmileyListModel;
class CoreTimelineChangeSource;

class CoreAccountSources : public QObject
{
    Q_OBJECT

public:
    explicit CoreAccountSources(CoreAccount *account);
    ~CoreAccountSources() override;

    CoreCommunicationsManager *communicationsManager;
    CoreTimelineChangeSource *timelineChangeSource;
    CoreMessagingConnection *messagingConnection;
    CoreRefreshSuspendSource *refreshSuspendSource;
    CoreErrorSource *errorSource;
    CoreExecutivesSource *executivesSource;
    CoreItemUpdateSource *itemUpdateSource;
    CoreSearchSource *searchSource;
    CoreSmileyListModel *smileyModel;

    // What the main window told the account.
    bool callHistoryViewActive = false;
    int timelineFilter = -1;
    int searchRunCount = 0;
};
