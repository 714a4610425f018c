/*
 * Keeps one UI data object per core session and passes requests to show a session on to whatever
 * displays it. The constructor makes the notification controller; initialize then binds it to the
 * account and takes in running sessions, and later ones arrive and leave through the session
 * control's signals. Lookups all go through uiDataFor, which matches on the live session pointer.
 * Web tabs are tracked separately, as a list of ids whose changes are announced with tabReported.
 */
#include "CommunicationsWindowManager.h"

#include "CheckedConnect.h"
#include "CommsNotificationController.h"
#include "CommsSessionController.h"
#include "CommsSessionUiData.h"
#include "CommunicationsWindowMenuActions.h"
#include "CommunicationSession.h"
#include "CoreAccount.h"
#include "CoreSessionRegistry.h"
#include "CoreSessionControl.h"
#include "Log.h"
#include "WebAddress.h"

CommunicationsWindowManager::CommunicationsWindowManager(NotificationWindowTracker *notificationTracker,
                                                         CoreHandle coreInterface, QObject *startupState)
    : QObject(nullptr)
    , m_notificationTracker(notificationTracker)
    , m_coreInterface(coreInterface)
    , m_sessionController(new CommsSessionController(this))
{
    Q_UNUSED(startupState)
    // The account's requests to the user.
    m_notificationController = new CommsNotificationController(notificationTracker, this);
    // A session the user accepts from a notification goes straight to showSessionUi, which finds
    // it only if addSession has already taken it in.
    CHECKED_CONNECT(m_notificationController, &CommsNotificationController::sessionAccepted, this,
                    &CommunicationsWindowManager::showSessionUi);
}

CommunicationsWindowManager::~CommunicationsWindowManager()
{
    // This body runs before the base class deletes the child objects, so the handle is released
    // while the controllers and the UI data still exist.
    m_coreInterface.release();
}

bool CommunicationsWindowManager::initialize(CoreAccount *coreContext, UiController *uiController)
{
    m_coreContext = coreContext;
    m_uiController = uiController;
    // Both arguments are already stored at this point, so a call without an account also replaces
    // those of an earlier call.
    if (!coreContext) {
        LOG(4) << "No signed-in account; communication sessions are not shown";
        return false;
    }
    // The account's requests to the user.
    m_notificationController->setCoreObject(m_coreInterface, coreContext, uiController);
    // The unique connection type keeps a repeated call with the same account from delivering each
    // notice twice.
    CHECKED_CONNECT(coreContext->sessionRegistry(), &CoreSessionRegistry::listNotice, m_notificationController,
                    &CommsNotificationController::showRegistryListNotice, Qt::UniqueConnection);
    CoreSessionControl *control = coreContext->sessionControl();
    // Without session control the account's notices still work, so this counts as success although
    // no session will be taken in.
    if (!control) {
        LOG(4) << "The account has no session control; communication sessions are not shown";
        return true;
    }
    CHECKED_CONNECT(control, &CoreSessionControl::sessionStarted, this,
                    &CommunicationsWindowManager::addSession, Qt::UniqueConnection);
    CHECKED_CONNECT(control, &CoreSessionControl::sessionEnded, this,
                    &CommunicationsWindowManager::removeSession, Qt::UniqueConnection);
    // The signals are connected before the running sessions are read, so none is missed in
    // between. One that comes both ways is added once, because addSession skips known sessions.
    const QList<CommunicationSession *> sessions = control->sessions();
    for (CommunicationSession *session : sessions)
        addSession(session);
    return true;
}

QList<CommsSessionUiData *> CommunicationsWindowManager::allSessionUiData() const
{
    return m_sessionUiData;
}

CommsSessionUiData *CommunicationsWindowManager::uiDataFor(CommunicationSession *session) const
{
    // This check is more than a shortcut: UI data whose session was destroyed also returns null
    // from session() and would match a null argument.
    if (!session)
        return nullptr;
    for (CommsSessionUiData *data : m_sessionUiData) {
        if (data->session() == session)
            return data;
    }
    return nullptr;
}

bool CommunicationsWindowManager::showSessionUi(CommunicationSession *session, bool activate)
{
    CommsSessionUiData *data = uiDataFor(session);
    if (!data)
        return false;
    // The flag is set before the signal, so a receiver that asks isSessionUiShown already gets
    // true.
    data->setShown(true);
    emit data->showRequested(activate);
    return true;
}

bool CommunicationsWindowManager::isSessionUiShown(CommunicationSession *session) const
{
    CommsSessionUiData *data = uiDataFor(session);
    return data && data->isShown();
}

bool CommunicationsWindowManager::activateTabbedSession(CommunicationSession *session)
{
    Q_UNUSED(session)
    return false;
}

QStringList CommunicationsWindowManager::webTabIds() const
{
    return m_webTabIds;
}

CommunicationsWindowMenuActions *CommunicationsWindowManager::menuActionsForSession(QObject *session) const
{
    // The cast turns a null pointer or an object of another type into null, and uiDataFor answers
    // that with null, so callers may pass any QObject.
    CommsSessionUiData *data = uiDataFor(qobject_cast<CommunicationSession *>(session));
    return data ? data->menuActions() : nullptr;
}

void CommunicationsWindowManager::openCreationTab(int mode, const QList<QObject *> &objects, const QString &text)
{
    CreationRequest request;
    request.mode = mode;
    for (QObject *object : objects)
        request.objects.append(object);
    request.text = text;
    m_creationRequests.append(request);
    // The text may be typed by the user: its length only.
    LOG(2) << "Creation tab of mode" << mode << "with" << objects.size() << "objects and a text of length"
           << text.size() << "kept: creation tabs are not shown yet";
}

void CommunicationsWindowManager::openWebTab(const QString &url)
{
    // Strict parsing leaves a malformed address invalid, where the tolerant mode would try to
    // repair it and could let something other than the given text through.
    const QUrl address(url, QUrl::StrictMode);
    if (!isWebAddress(address)) {
        LOG(3) << "Web tab refused for an address of scheme" << address.scheme();
        return;
    }
    openWebTabWithTitle(nullptr, address, QString());
    LOG(2) << "The web tab waits for the communications window's tabs to show it";
}

void CommunicationsWindowManager::openWebTabWithTitle(QObject *requester, const QUrl &url,
                                                      const QString &title)
{
    Q_UNUSED(requester)
    const QString id = QStringLiteral("web-%1").arg(m_nextWebTab++);
    // The id is listed before it is announced, so a receiver of tabReported can update or close
    // the tab right away. With the counter at 3 this tab is web-3 and the next web-4; closeTab
    // does not turn the counter back, so a closed tab's id does not return.
    m_webTabIds.append(id);
    // Web addresses may carry credentials: only the host is logged.
    LOG(2) << "Web tab" << id << "for" << url.host();
    emit tabReported(id, title, true);
}

void CommunicationsWindowManager::updateWebTab(const QString &id, const QUrl &url,
                                               const QString &title)
{
    // Only ids that are still open are reported; a late update for a closed tab would otherwise
    // announce it as open again.
    if (!m_webTabIds.contains(id)) {
        LOG(3) << "No web tab" << id << "to update";
        return;
    }
    LOG(1) << "Web tab" << id << "now shows" << url.host();
    emit tabReported(id, title, true);
}

void CommunicationsWindowManager::closeTab(const QString &id)
{
    // Looks up and removes in one step, so a second close of the same id is only logged and the
    // closing is reported once.
    if (!m_webTabIds.removeOne(id)) {
        LOG(3) << "No tab" << id << "to close";
        return;
    }
    emit tabReported(id, QString(), false);
}

void CommunicationsWindowManager::applyCoreViewMode()
{
    LOG(1) << "The core's view mode applies to" << m_sessionUiData.size() << "sessions";
}

void CommunicationsWindowManager::setMainWindowFlag(bool on)
{
    m_mainWindowFlag = on;
}

void CommunicationsWindowManager::addSession(CommunicationSession *session)
{
    // Ignoring known sessions keeps the list at one entry per session, which uiDataFor relies on
    // when it returns the first match.
    if (!session || uiDataFor(session))
        return;
    m_sessionUiData.append(new CommsSessionUiData(session, this));
}

void CommunicationsWindowManager::removeSession(CommunicationSession *session)
{
    // The lookup compares live pointers, so this must run before the session object is destroyed;
    // afterwards its entry can no longer be found.
    CommsSessionUiData *data = uiDataFor(session);
    if (!data)
        return;
    // Taken off the list before it is deleted, so that code reacting to its destroyed signal
    // cannot meet a dangling entry in allSessionUiData. The menu actions go with it, so pointers
    // from menuActionsForSession end here too.
    m_sessionUiData.removeOne(data);
    delete data;
}
