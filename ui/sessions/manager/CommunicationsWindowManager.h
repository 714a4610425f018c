#pragma once

#include "commscore/CoreHandle.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class CommsNotificationController;
class CommsSessionController;
class CommsSessionUiData;
class CommunicationsWindow;
class CreationUiData;
class TabbedCommunicationsModel;
class CommunicationsWindowMenuActions;
class CommunicationSession;
class CoreAccount;
class NotificationWindowTracker;
class CommsWindowHost;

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

    // Called once per sign-in. Keeps both arguments and follows the
    // account's sessions; false, with nothing connected, when there is no
    // account.
    bool initialize(CoreAccount *coreContext, CommsWindowHost *uiController);

    // The UI data of every communication session, in the order the sessions
    // started.
    QList<CommsSessionUiData *> allSessionUiData() const;
    CommsSessionUiData *uiDataFor(CommunicationSession *session) const;

    // Shows the session's user interface; true when the session is one of
    // the manager's (its UI data then emits showRequested with the flag).
    bool showSessionUi(CommunicationSession *session, bool activate);
    bool isSessionUiShown(CommunicationSession *session) const;
    // True when the session is shown as a tab and was asked to come forward;
    // sessions are not shown as tabs yet, so false.
    bool activateTabbedSession(CommunicationSession *session);

    bool mainWindowFlag() const { return m_mainWindowFlag; }
    // Whether any of the manager's detached windows is kept always on top.
    bool anyWindowAlwaysOnTop() const;
    // The web tabs the add-ins and the main window opened and not closed,
    // by id.
    QStringList webTabIds() const;

    // The call-menu actions of a communication session's UI data; null for
    // anything that is no session of the manager.
    CommunicationsWindowMenuActions *menuActionsForSession(QObject *session) const;
    // The handler of the session events of the main window's lists (owned).
    CommsSessionController *sessionController() const { return m_sessionController; }
    // The controller of the account's requests to the user and of what pops
    // up outside the session windows (owned).
    CommsNotificationController *notificationController() const { return m_notificationController; }

    // A creation request of the main window: the mode (CreationUiModes), the
    // core objects it starts with and a text.
    struct CreationRequest
    {
        int mode = -1;
        QList<QPointer<QObject>> objects;
        QString text;
    };
    // The creation requests not yet taken by a creation tab, oldest first.
    QList<CreationRequest> pendingCreationRequests() const { return m_creationRequests; }

public slots:
    // Requests of the add-ins.
    void openWebTabWithTitle(QObject *requester, const QUrl &url, const QString &title);
    void updateWebTab(const QString &id, const QUrl &url, const QString &title);
    void closeTab(const QString &id);
    void applyCoreViewMode();
    // Opens a creation tab of the mode (CreationUiModes); creation tabs are
    // not shown yet, so the request is kept and logged.
    void openCreationTab(int mode, const QList<QObject *> &objects, const QString &text);
    // Opens a web tab for an http or https address (others are refused and
    // logged); the tab's id is kept like the add-ins' tabs.
    void openWebTab(const QString &url);
    // Follows a boolean state of the main window.
    void setMainWindowFlag(bool on);

signals:
    void listFiltersChanged();
    void openPreferences(int pageType, int sectionType = -1, int itemTextId = -1);
    // A tab opened (true) or closed (false): its id, its title.
    void tabReported(const QString &id, const QString &title, bool open);

public:
    // The communications windows of sessions and creation tabs: the tabs
    // model they consult, the windows open now (oldest first), a session's
    // window (null when it has none). A call's session gets its window when
    // the core asks for one; the window goes when the session ends.
    TabbedCommunicationsModel *tabbedCommunicationsModel() const { return m_tabsModel; }
    QList<CommunicationsWindow *> detachedWindows() const;
    CommunicationsWindow *detachedWindowFor(CommunicationSession *session) const;
    // Opens (or, for a session that has one, reuses) the window of a
    // session's UI data or of a creation tab and shows it; null when
    // neither is given.
    Q_INVOKABLE CommunicationsWindow *openDetachedWindow(CommsSessionUiData *uiData, CreationUiData *creationData,
                                                         bool activate);

private:
    void onSessionWindowRequested(CommunicationSession *session, bool activate, int reason);
    void onDetachedWindowDestroyed(QObject *window);

    TabbedCommunicationsModel *m_tabsModel = nullptr;
    QList<QPointer<CommunicationsWindow>> m_detachedWindows;

private:
    void addSession(CommunicationSession *session);
    void removeSession(CommunicationSession *session);

    CommsWindowHost *m_uiController = nullptr;
    NotificationWindowTracker *m_notificationTracker = nullptr;
    QPointer<CoreAccount> m_coreContext;
    CoreHandle m_coreInterface;
    QList<CommsSessionUiData *> m_sessionUiData;
    QList<QString> m_webTabIds;
    QList<CreationRequest> m_creationRequests;
    CommsSessionController *m_sessionController = nullptr;
    // The account's requests to the user.
    CommsNotificationController *m_notificationController = nullptr;
    int m_nextWebTab = 1;
    bool m_mainWindowFlag = false;
};
