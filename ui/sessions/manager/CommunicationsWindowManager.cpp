#include "ui/sessions/manager/CommunicationsWindowManager.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/WebAddress.h"
#include "ui/sessions/manager/CommsSessionController.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/notifications/CommsNotificationController.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

CommunicationsWindowManager::CommunicationsWindowManager(NotificationWindowTracker *notificationTracker,
                                                         CoreHandle coreInterface, QObject *startupState)
    : QObject(nullptr)
    , m_notificationTracker(notificationTracker)
    , m_coreInterface(coreInterface)
    , m_sessionController(new CommsSessionController(this))
{
    Q_UNUSED(startupState)
    m_tabsModel = new TabbedCommunicationsModel(this);
    // The account's requests to the user.
    m_notificationController = new CommsNotificationController(notificationTracker, this);
    CHECKED_CONNECT(m_notificationController, &CommsNotificationController::sessionAccepted, this,
                    &CommunicationsWindowManager::showSessionUi);
}

CommunicationsWindowManager::~CommunicationsWindowManager()
{
    // The windows' pages bind to the UI data: the windows go first.
    while (!m_detachedWindows.isEmpty())
        delete m_detachedWindows.takeLast().data();
    m_coreInterface.release();
}

bool CommunicationsWindowManager::initialize(CoreAccount *coreContext, CommsWindowHost *uiController)
{
    m_coreContext = coreContext;
    m_uiController = uiController;
    if (!coreContext) {
        LOG(4) << "No signed-in account; communication sessions are not shown";
        return false;
    }
    // The account's requests to the user.
    m_notificationController->setCoreObject(m_coreInterface, coreContext, uiController);
    CHECKED_CONNECT(coreContext->sessionRegistry(), &CoreSessionRegistry::listNotice, m_notificationController,
                    &CommsNotificationController::showRegistryListNotice, Qt::UniqueConnection);
    CoreSessionControl *control = coreContext->sessionControl();
    if (!control) {
        LOG(4) << "The account has no session control; communication sessions are not shown";
        return true;
    }
    CHECKED_CONNECT(control, &CoreSessionControl::sessionStarted, this,
                    &CommunicationsWindowManager::addSession, Qt::UniqueConnection);
    CHECKED_CONNECT(control, &CoreSessionControl::sessionEnded, this,
                    &CommunicationsWindowManager::removeSession, Qt::UniqueConnection);
    CHECKED_CONNECT(control, &CoreSessionControl::sessionWindowRequested, this,
                    &CommunicationsWindowManager::onSessionWindowRequested, Qt::UniqueConnection);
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
    data->setShown(true);
    emit data->showRequested(activate);
    return true;
}

bool CommunicationsWindowManager::anyWindowAlwaysOnTop() const
{
    for (const QPointer<CommunicationsWindow> &window : m_detachedWindows) {
        if (window && window->isAlwaysOnTop())
            return true;
    }
    return false;
}

QList<CommunicationsWindow *> CommunicationsWindowManager::detachedWindows() const
{
    QList<CommunicationsWindow *> windows;
    for (const QPointer<CommunicationsWindow> &window : m_detachedWindows) {
        if (window)
            windows.append(window.data());
    }
    return windows;
}

CommunicationsWindow *CommunicationsWindowManager::detachedWindowFor(CommunicationSession *session) const
{
    if (!session)
        return nullptr;
    for (const QPointer<CommunicationsWindow> &window : m_detachedWindows) {
        if (window && window->coreSession() == session)
            return window.data();
    }
    return nullptr;
}

CommunicationsWindow *CommunicationsWindowManager::openDetachedWindow(CommsSessionUiData *uiData,
                                                                      CreationUiData *creationData, bool activate)
{
    if (!uiData && !creationData) {
        LOG(4) << "A communications window needs a session or a creation tab";
        return nullptr;
    }
    CommunicationsWindow *window = uiData ? detachedWindowFor(uiData->session()) : nullptr;
    if (!window) {
        CommsWindowHost *controller = m_uiController;
        window = new CommunicationsWindow(m_coreContext.data(), uiData, uiData ? nullptr : creationData, controller,
                                          controller && controller->isAnyCommunicationsWindowOnTop(),
                                          controller ? controller->commsSessionUiHelper() : nullptr, m_tabsModel);
        CHECKED_CONNECT(window, &QObject::destroyed, this, &CommunicationsWindowManager::onDetachedWindowDestroyed);
        m_detachedWindows.append(window);
        if (!window->loadPage())
            LOG(4) << "The communications window's page did not load";
        if (uiData) {
            uiData->setShown(true);
            CHECKED_CONNECT(uiData, &CommsSessionUiData::showRequested, window, &QmlWindow::showAndActivate);
        }
    }
    window->showAndActivate(activate);
    return window;
}

void CommunicationsWindowManager::onSessionWindowRequested(CommunicationSession *session, bool activate,
                                                           int reason)
{
    CommsSessionUiData *data = uiDataFor(session);
    if (!data) {
        LOG(4) << "A window was asked for a session without UI data";
        return;
    }
    // Calls come up in a window of their own; the other sessions wait for
    // the main window's tabs.
    if (!session->call()) {
        LOG(1) << "Session" << session->sessionId() << "has no call; no window opens for it (reason" << reason
               << ")";
        return;
    }
    openDetachedWindow(data, nullptr, activate);
}

void CommunicationsWindowManager::onDetachedWindowDestroyed(QObject *window)
{
    // Every guard of the going window reads null by now.
    Q_UNUSED(window)
    m_detachedWindows.removeAll(QPointer<CommunicationsWindow>());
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
    m_webTabIds.append(id);
    // Web addresses may carry credentials: only the host is logged.
    LOG(2) << "Web tab" << id << "for" << url.host();
    emit tabReported(id, title, true);
}

void CommunicationsWindowManager::updateWebTab(const QString &id, const QUrl &url,
                                               const QString &title)
{
    if (!m_webTabIds.contains(id)) {
        LOG(3) << "No web tab" << id << "to update";
        return;
    }
    LOG(1) << "Web tab" << id << "now shows" << url.host();
    emit tabReported(id, title, true);
}

void CommunicationsWindowManager::closeTab(const QString &id)
{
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
    if (!session || uiDataFor(session))
        return;
    auto *data = new CommsSessionUiData(session, this);
    m_sessionUiData.append(data);
    if (m_uiController)
        data->setTitleSource(m_uiController->commsSessionUiHelper());
    // The share windows of the session name it through the UI helper.
    data->setCommsSessionUiHelper(m_uiController ? m_uiController->commsSessionUiHelper() : nullptr);
}

void CommunicationsWindowManager::removeSession(CommunicationSession *session)
{
    CommsSessionUiData *data = uiDataFor(session);
    if (!data)
        return;
    // The window's page binds to the UI data: the window goes first.
    delete detachedWindowFor(session);
    m_sessionUiData.removeOne(data);
    delete data;
}
