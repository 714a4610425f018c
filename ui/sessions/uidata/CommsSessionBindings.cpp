// What ties a session's UI data to its neighbours: the window that shows
// the session, the session's menu bar and contact card, the session's
// requests to its page, the account's services, the own contact and the
// language, and the attention a new share asks for.

#include "commscore/CommsCore.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreAttentionState.h"
#include "commscore/session/ShareBase.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/definitions/MenuDefinitionFilter.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/handler/MenuNodeController.h"
#include "menus/model/MenuBarWindowType.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/text/LanguageChangeNotifier.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/sessions/uidata/CommsUIDefs.h"
#include "ui/sessions/uidata/ContactCardData.h"
#include "ui/sessions/uidata/ContactCardModes.h"

#include <QEvent>
#include <QWindow>

namespace {

// The most of a provider's notice detail that a notice box shows.
constexpr int maximumNoticeDetailLength = 1000;
// Client configuration: the hub follows the state of the user's own room.
constexpr int hubFollowsRoomConfiguration = 499;
// The own room's state in which the hub can be used.
constexpr int roomStateUsable = 1;

} // namespace

// --- construction steps --------------------------------------------------------

void CommsSessionUiData::bindSessionRequests()
{
    CommunicationSession *session = m_session.data();
    if (!session) {
        LOG(4) << "No session whose requests the page follows";
        return;
    }
    CHECKED_CONNECT(session, &CommunicationSession::contactCardRequested, this,
                    &CommsSessionUiData::setContactCardMode);
    CHECKED_CONNECT(session, &CommunicationSession::contactCardAttachRequested, this,
                    &CommsSessionUiData::attachContactCard);
    CHECKED_CONNECT(session, &CommunicationSession::hubVisibilityRequested, this,
                    &CommsSessionUiData::setHubVisible);
}

void CommsSessionUiData::bindAccount()
{
    CoreAccount *account = m_coreContext.data();
    if (!account) {
        LOG(4) << "No account: the services, the own contact and the alert hold are not followed";
    } else {
        CHECKED_CONNECT(account, &CoreAccount::serviceStateChanged, this, &CommsSessionUiData::coreServiceChanged);
        m_contextWatchObject = account->attentionState();
        const CoreConfiguration *configuration = account->configuration();
        if (configuration && configuration->boolValue(hubFollowsRoomConfiguration)) {
            const AccountContext *directory = account->contextHandle();
            if (Contact *own = directory ? directory->ownContact() : nullptr)
                CHECKED_CONNECT(own, &Contact::valueChanged, this, &CommsSessionUiData::hubStateChanged);
            else
                LOG(4) << "No own contact whose room the hub follows";
        }
    }
    // The state texts and a title with words of its own follow the language.
    LanguageChangeNotifier::addObject(this);
}

bool CommsSessionUiData::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        LOG(1) << "The session's texts follow the language";
        emit sessionStateChanged();
        emit myroomMeetingMethodChanged();
        updateTitle();
    }
    return TabData::event(event);
}

// --- the host window -------------------------------------------------------------

void CommsSessionUiData::setHostWindow(QWindow *window, bool connectClose)
{
    TabData::setHostWindow(window, connectClose);
    if (!window) {
        LOG(4) << "The session's page has no host window to follow";
    } else {
        for (const QMetaObject::Connection &connection : qAsConst(m_hostConnections))
            disconnect(connection);
        m_hostConnections.clear();
        const auto keep = [this](const QMetaObject::Connection &connection, const char *what) {
            if (connection)
                m_hostConnections.append(connection);
            else
                LOG(4) << "The host window does not take" << what;
        };
        if (auto *qmlWindow = qobject_cast<QmlWindow *>(window)) {
            keep(connect(this, &CommsSessionUiData::closeContextMenu, qmlWindow, &QmlWindow::closeContextMenu),
                 "the context menu's closing");
            keep(connect(this, &CommsSessionUiData::openContextMenu, qmlWindow, &QmlWindow::openContextMenu),
                 "context menus");
            keep(connect(this, &CommsSessionUiData::hostWindowRequest, qmlWindow, &QmlWindow::showAndActivate),
                 "the requests to come forward");
        } else {
            LOG(4) << "The host window is no QML window: no context menus and no requests to come forward";
        }
        keep(connect(this, &CommsSessionUiData::hideWindowRequested, window, &QWindow::hide), "the hide request");
        keep(connect(window, &QWindow::visibleChanged, this, &CommsSessionUiData::setUiShown), "its visibility");
    }
    // A menu bar built later takes the host window then.
    if (m_menuBarHandler)
        m_menuBarHandler->setTabSource(window);
}

void CommsSessionUiData::disconnectHostWindow()
{
    TabData::disconnectHostWindow();
    for (const QMetaObject::Connection &connection : qAsConst(m_hostConnections))
        disconnect(connection);
    m_hostConnections.clear();
}

bool CommsSessionUiData::initialiseMenuActions()
{
    LOG_SCOPE();
    m_menuActions->connectCallSignals();
    return true;
}

QObject *CommsSessionUiData::menuBarHandlerObject()
{
    return menuBarHandler();
}

QObject *CommsSessionUiData::menuNodeControllerObject() const
{
    return m_menuNodeController;
}

// --- the contact card ------------------------------------------------------------

QObject *CommsSessionUiData::contactCardDataObject() const
{
    return m_contactCardData;
}

QString CommsSessionUiData::contactCardName() const
{
    return m_contactCardData ? m_contactCardData->displayName() : QString();
}

int CommsSessionUiData::contactCardUiState() const
{
    return m_contactCardData ? m_contactCardData->mode() : 0;
}

void CommsSessionUiData::setContactCardUiState(int state)
{
    if (m_contactCardData)
        m_contactCardData->setMode(state);
}

void CommsSessionUiData::setContactCardMode(int mode)
{
    if (!m_contactCardData) {
        LOG(4) << "No contact card for mode" << mode;
        return;
    }
    CommunicationSession *session = m_session.data();
    const bool group = session && session->isGroup();
    // A party that is no contact yet is shown to be added.
    if (mode == ContactCardModes::ViewMode && !group && m_contactCardData->isNewContact())
        mode = ContactCardModes::AddMode;
    m_contactCardData->setMode(mode);
    if (mode != ContactCardModes::None && !group) {
        if (session && session->contentFlags() != 0)
            setInfoPaneView(CommsUIDefs::VCard, true);
        emit showAndActivateWindow(false);
    }
    if (mode == ContactCardModes::AddMode && !group) {
        // A party the directory does not know yet is a contact to be made.
        const Contact *contact = session ? session->contact() : nullptr;
        const AccountContext *directory = m_coreContext ? m_coreContext->contextHandle() : nullptr;
        const QString key = contact ? contact->value(Contact::IdentifierValue).toString() : QString();
        if (!directory || key.isEmpty() || !directory->findContact(key))
            setTitle(tr("New contact"));
    }
    if (m_infoPaneView == CommsUIDefs::VCard && mode == ContactCardModes::None)
        setInfoPaneView(CommsUIDefs::RoomInfo, true);
}

void CommsSessionUiData::attachContactCard(QObject *contact, bool open)
{
    if (!m_contactCardData) {
        LOG(4) << "No contact card to show a contact in";
        return;
    }
    int mode = m_contactCardData->mode();
    if (open && mode == ContactCardModes::None)
        mode = ContactCardModes::ViewMode;
    m_contactCardData->attach(contact, mode);
    const CommunicationSession *session = m_session.data();
    if (open && session && session->contentFlags() != 0) {
        setInfoPaneView(CommsUIDefs::VCard, true);
        emit showAndActivateWindow(false);
    }
}

// --- the hub -----------------------------------------------------------------------

bool CommsSessionUiData::hubEnabled() const
{
    const CoreAccount *account = m_coreContext.data();
    const CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    if (!configuration || !configuration->boolValue(hubFollowsRoomConfiguration))
        return true;
    const AccountContext *directory = account->contextHandle();
    const Contact *own = directory ? directory->ownContact() : nullptr;
    if (!own) {
        LOG(4) << "No own contact: the hub stays usable";
        return true;
    }
    return own->value(ContactProperties::RoomState).toInt() == roomStateUsable;
}

// --- the session's requests ----------------------------------------------------------

void CommsSessionUiData::refreshTitleFromHelper()
{
    LOG(1) << "Session" << (m_session ? m_session->sessionId() : -1) << "takes its title from the helper";
    CommsSessionUiHelper *helper = m_uiController ? m_uiController->commsSessionUiHelper() : nullptr;
    if (!helper)
        helper = m_titleSource.data();
    if (!helper) {
        LOG(4) << "No session helper: the session's title stays";
        return;
    }
    setTitle(helper->sessionTitle(m_session.data()));
}

void CommsSessionUiData::showSessionNotice(int kind, const QString &detail)
{
    if (!noticeKindHasText(kind)) {
        // The provider's other notices carry no text of ours: a box would
        // be empty and the session would end behind it for nothing.
        LOG(3) << "Session notice of kind" << kind << "has no text: ignored";
        return;
    }
    CommunicationSession *session = m_session.data();
    QString title;
    QString text;
    switch (kind) {
    case 1: {
        // The provider's detail is outside text: plain, one bounded piece.
        const QString reason = OutsideText::capped(OutsideText::text(detail), maximumNoticeDetailLength);
        if (session && session->endedByOwner()) {
            title = tr("Meeting ended");
            text = tr("The organizer ended the meeting. %1").arg(reason);
        } else {
            title = tr("Session ended");
            text = tr("The session was ended. %1").arg(reason);
        }
        break;
    }
    case 4:
        title = tr("Removed from the meeting");
        text = tr("You were removed from the meeting.");
        break;
    case 15: {
        const Contact *contact = session ? session->contact() : nullptr;
        const QString subject = contact ? OutsideText::name(contact->displayName()) : QString();
        title = tr("Conversation ended");
        text = subject.isEmpty() ? tr("The other party ended the conversation.")
                                 : tr("%1 ended the conversation.").arg(subject);
        break;
    }
    default:
        break;
    }
    LOG(2) << "Session notice of kind" << kind << "with a detail of" << detail.size() << "characters";
    if (!showNoticeBox(title, text)) {
        // The box of an earlier notice is still open: it tells the newest.
        if (MessageBoxDialog *box = m_noticeBox.data()) {
            box->setTitleText(title);
            box->setText(text);
        }
    }
    runNoticeBox(kind);
}

void CommsSessionUiData::showErrorByCode(int code, int kind)
{
    if (m_session && m_session->isRestricted())
        return;
    QString text;
    switch (kind) {
    case 0:
        text = trCountText2(code);
        break;
    case 1:
        text = trErrorCodeText(code);
        break;
    case 2:
        text = trCountText(code);
        break;
    default:
        break;
    }
    if (text.isEmpty())
        return;
    LOG(2) << "The session shows error" << code << "of kind" << kind;
    setErrorText(text);
}

void CommsSessionUiData::onCoreErrorCode(int code)
{
    LOG(2) << "The core reports error" << code << "of the session";
    // An error code is told as one, with the code the core gave: a count
    // text would read the code as a number of people.
    showErrorByCode(code, 1);
}

void CommsSessionUiData::showTimeLimitError(uint seconds)
{
    const auto *share = qobject_cast<const ShareBase *>(sender());
    if (!share || !share->hasTimeLimit())
        return;
    setErrorText(tr("The share stopped at its time limit of %n minute(s).", nullptr, int(seconds / 60)));
}

void CommsSessionUiData::showFixedError()
{
    setErrorText(tr("The share failed and cannot be started again."));
}

void CommsSessionUiData::clearAlertOfMainWindow()
{
    QWindow *main = WindowServices::mainWindow();
    if (!main)
        return;
    if (main->metaObject()->indexOfMethod("clearAlertState()") < 0
        || !QMetaObject::invokeMethod(main, "clearAlertState")) {
        LOG(4) << "The main window's alert state could not be cleared";
    }
}

// --- shares and the held alerts -----------------------------------------------------

void CommsSessionUiData::bindShare()
{
    // The share's panel, its errors, its time limit, its sharer and the
    // chat's lines about it follow the share through bindShareSignals.
    if (type() == NotShown)
        return;
    if (mainWindowOnScreenState() != 0) {
        watchContext();
        return;
    }
    if (!isActiveTab())
        setUncheckedIncomingShare(true);
    emit hostWindowRequest(false);
}

void CommsSessionUiData::requestAttention(int flags)
{
    // The user is in the session already (elsewhere, for example): nothing
    // to ask for.
    if (!m_session || m_session->hasAttention(3))
        return;
    const bool shown = type() != NotShown;
    if (mainWindowOnScreenState() == 0) {
        // No main window to hold alerts back: the session's own window
        // alerts and comes forward at once.
        emit alertRequested(true);
        emit hostWindowRequest(false);
        if (shown)
            emit attentionRequested(flags);
        return;
    }
    // A session the user has no tab or window of has nothing to show.
    if (!shown)
        return;
    // While the account holds alerts back, the window waits for the hold
    // to end (or for the user to come to it).
    watchContext();
    emit attentionRequested(flags);
}

void CommsSessionUiData::resetVideoRenderers()
{
    CommsSessionUiHelper *helper = m_commsSessionUiHelper.data();
    if (!helper || !m_session)
        return;
    helper->detachVideoRenderers(m_session.data());
}

void CommsSessionUiData::watchContext()
{
    CoreAttentionState *watch = m_contextWatchObject.data();
    if (!watch) {
        LOG(4) << "No alert hold to watch";
        return;
    }
    if (!watch->holdsAlerts())
        return;
    // Once, however often attention is asked for.
    disconnect(watch, &CoreAttentionState::changed, this, &CommsSessionUiData::onAttentionWatchChanged);
    static bool watchRefusedLogged = false;
    if (!connect(watch, &CoreAttentionState::changed, this, &CommsSessionUiData::onAttentionWatchChanged)
        && !watchRefusedLogged) {
        watchRefusedLogged = true;
        LOG(4) << "The alert hold's end could not be watched";
    }
    QWindow *host = hostWindow();
    if (host)
        disconnect(host, &QWindow::activeChanged, this, &CommsSessionUiData::onAttentionHostWindowChanged);
    static bool hostRefusedLogged = false;
    if ((!host || !connect(host, &QWindow::activeChanged, this, &CommsSessionUiData::onAttentionHostWindowChanged))
        && !hostRefusedLogged) {
        hostRefusedLogged = true;
        LOG(4) << "The host window's activation could not be watched";
    }
}

void CommsSessionUiData::onAttentionWatchChanged()
{
    CoreAttentionState *watch = m_contextWatchObject.data();
    if (!watch)
        return;
    disconnect(watch, &CoreAttentionState::changed, this, &CommsSessionUiData::onAttentionWatchChanged);
    // The hold ended: what waited for the user's eyes comes forward now.
    if (!watch->holdsAlerts())
        emit hostWindowRequest(false);
}

void CommsSessionUiData::onAttentionHostWindowChanged()
{
    // The user went to the window: the end of the hold has nothing left to
    // bring forward.
    if (CoreAttentionState *watch = m_contextWatchObject.data())
        disconnect(watch, &CoreAttentionState::changed, this, &CommsSessionUiData::onAttentionWatchChanged);
    QWindow *host = hostWindow();
    if (host && host->isActive())
        disconnect(host, &QWindow::activeChanged, this, &CommsSessionUiData::onAttentionHostWindowChanged);
}
