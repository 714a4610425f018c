#pragma once

#include "CoreHandle.h"

#include <QList>
#include <QObject>

class CommsSessionUiData;
class CoreAccount;
class NotificationWindowTracker;
class UiController;

// Turns the communication sessions of the core library into user interface.
// The application creates it once the core library has handed over the
// signed-in account and keeps it for the rest of the run.
class CommunicationsWindowManager : public QObject
{
    Q_OBJECT

public:
    // coreInterface is the account's context handle; startupState is the
    // application's start-up state object.
    CommunicationsWindowManager(NotificationWindowTracker *notificationTracker, CoreHandle coreInterface,
                                QObject *startupState);
    ~CommunicationsWindowManager() override;

    // Called once per sign-in. Keeps both arguments; false, with nothing
    // connected, when there is no account.
    bool initialize(CoreAccount *coreContext, UiController *uiController);

    // The UI data of every communication session, in the manager's order.
    QList<CommsSessionUiData *> allSessionUiData() const;

signals:
    void listFiltersChanged();
    void openPreferences(int pageType, int sectionType = -1, int itemTextId = -1);

private:
    UiController *m_uiController = nullptr;
    NotificationWindowTracker *m_notificationTracker = nullptr;
    CoreAccount *m_coreContext = nullptr;
    CoreHandle m_coreInterface;
};
