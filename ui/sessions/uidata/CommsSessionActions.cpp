// The helpers a session's UI data builds while it is made: the core's
// actions providers of the session, of its call menu and of an
// attended-transfer target, the contact card of the session's party, the
// call-menu actions and the window's menus.

#include "ui/sessions/uidata/CommsSessionUiData.h"

#include "commscore/CommsCore.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactService.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantRoleFilter.h"
#include "commscore/session/CoreSessionContext.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/definitions/MenuDefinitionFilter.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/handler/MenuNodeController.h"
#include "menus/model/MenuBarWindowType.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/uidata/CommsUIDefs.h"
#include "ui/sessions/participants/ParticipantActions.h"
#include "ui/sessions/uidata/ContactCardData.h"
#include "ui/sessions/uidata/ContactCardModes.h"

#include <QTimer>
#include <QWindow>

namespace {

// Client configuration: the call-settings menu is offered.
constexpr int callSettingsMenuConfiguration = 426;
// The flag of the call menu's list of action kinds.
constexpr int callMenuKindsFlag = 1;

} // namespace

QList<int> CommsSessionUiData::sessionActionKinds()
{
    // What the session page's start buttons and the call menu ask for.
    return {CoreAction::Call,        CoreAction::OcpCall,        CoreAction::VideoCall,   CoreAction::Chat,
            CoreAction::ChatConfera, CoreAction::Filetransfer,   CoreAction::JoinRoom,    CoreAction::InviteToMyRoom,
            CoreAction::ShareScreen, CoreAction::SendEmail,      CoreAction::CallPark,    CoreAction::WebPop};
}

QList<int> CommsSessionUiData::callMenuActionKinds()
{
    return {CoreAction::JoinRoom,       CoreAction::InviteToMyRoom, CoreAction::Filetransfer,
            CoreAction::ContactDetails, CoreAction::EditContact,    CoreAction::AddContact,
            CoreAction::Chat,           CoreAction::Call};
}

QList<int> CommsSessionUiData::participantRoles()
{
    return {4, 5};
}

void CommsSessionUiData::createSessionActionsProvider()
{
    CommunicationSession *session = m_session.data();
    QAbstractItemModel *participants = session ? session->participantsSource() : nullptr;
    const int sourceId = participants ? session->participantSourceId() : 0;
    if (m_uiController) {
        m_actionsProvider = m_uiController->createActionsProviderOfKind(this, 0, sourceId);
    } else {
        // Made here, the provider lacks only the controller's handling of
        // the actions the core hands back.
        LOG(4) << "No UI controller: the session's actions are the core's alone";
        m_actionsProvider = new CoreActionsProvider(this, false, QVariant());
        m_actionsProvider->setSourceId(sourceId);
    }
    // The participants come with the session's participant source: at the
    // start, or when a call becomes a conference.
    if (session)
        CHECKED_CONNECT(session, &CommunicationSession::participantsSourceChanged, this,
                        &CommsSessionUiData::bindParticipantRoleFilter);
    bindParticipantRoleFilter();
    m_actionsProvider->setActionKinds(sessionActionKinds(), 0);
    m_actionsProvider->setSubject(session);
}

void CommsSessionUiData::createCallMenuActionsProvider()
{
    if (m_uiController) {
        m_callMenuActionsProvider = m_uiController->createActionsProviderOfKind(this, 1, 0);
    } else {
        LOG(4) << "No UI controller: the call menu's actions are the core's alone";
        m_callMenuActionsProvider = new CoreActionsProvider(this, true, QVariant());
    }
    m_callMenuActionsProvider->setActionKinds(callMenuActionKinds(), callMenuKindsFlag);
}

void CommsSessionUiData::createAttendedCallActions()
{
    m_attendedCallActionsProvider = m_uiController ? m_uiController->createActionsProviderOfKind(this, 0, 0)
                                                   : new CoreActionsProvider(this, false, QVariant());
    CoreService *service = m_coreContext ? m_coreContext->coreService() : nullptr;
    CoreContactService *contacts = service ? service->contacts() : nullptr;
    if (contacts) {
        m_attendedCallContact = contacts->newContact(CoreContactService::NewContactId);
        m_attendedCallContact->setCardFlag(true);
    } else {
        LOG(4) << "No contact service: the attended-transfer target has no contact";
    }
    m_attendedCallActionsProvider->setSubject(m_attendedCallContact.data());
}

void CommsSessionUiData::setAttendedCallNumber(const QString &number)
{
    Contact *target = m_attendedCallContact.data();
    if (!target) {
        LOG(4) << "No attended-transfer target to take a number";
        return;
    }
    target->setValue(Contact::AddressValue, number);
    target->setValue(ContactProperties::WorkPhone, number);
    LOG(2) << "The attended-transfer target takes a number of" << number.size() << "characters";
}

Contact *CommsSessionUiData::attendedCallContact() const
{
    return m_attendedCallContact.data();
}

void CommsSessionUiData::bindParticipantRoleFilter()
{
    CommunicationSession *session = m_session.data();
    QAbstractItemModel *participants = session ? session->participantsSource() : nullptr;
    if (!participants || !m_actionsProvider)
        return;
    m_actionsProvider->setSourceId(session->participantSourceId());
    if (auto *filter = qobject_cast<CoreParticipantRoleFilter *>(m_participantRoleFilter.data())) {
        // A changed source, or changed roles in the same one.
        if (filter->sourceModel() != participants)
            filter->setSourceModel(participants);
        filter->update();
        return;
    }
    auto *filter = new CoreParticipantRoleFilter(participants, participantRoles(), m_actionsProvider);
    m_participantRoleFilter = filter;
    m_actionsProvider->setRoleFilter(filter);
}

QAbstractItemModel *CommsSessionUiData::participantRoleFilter() const
{
    return m_participantRoleFilter.data();
}

QObject *CommsSessionUiData::actionsProviderObject() const
{
    return m_actionsProvider;
}

QObject *CommsSessionUiData::attendedCallActionsProviderObject() const
{
    return m_attendedCallActionsProvider;
}

void CommsSessionUiData::createContactCardData()
{
    CoreAccount *account = m_coreContext.data();
    CommunicationSession *session = m_session.data();
    // A party the core knows only by its number or address stands for
    // itself until it is a contact.
    // A group's card shows no party until a participant's is attached.
    const bool group = session && session->isGroup();
    QObject *party = session && !group ? session->contact() : nullptr;
    if (!party && session && !group && !session->remoteParty().trimmed().isEmpty()) {
        const QString remote = session->remoteParty().trimmed();
        party = new Contact(QString(), remote, remote, this);
    }
    m_contactCardData = new ContactCardData(account, account ? account->coreServiceRef() : CoreServiceRef(),
                                            party,
                                            account ? account->configuration() : nullptr, m_uiController.data(),
                                            account ? account->searchSource() : nullptr, this);
    CHECKED_CONNECT(m_contactCardData, &ContactCardData::contactChanged, this,
                    &CommsSessionUiData::contactCardNameChanged);
    CHECKED_CONNECT(m_contactCardData, &ContactCardData::close, this, &CommsSessionUiData::onContactCardClosed);
    // The card's contact details show in the main window's contacts view.
    // The meeting-guest client has no main window at all.
    QWindow *main = WindowServices::mainWindow();
    if (!main) {
        LOG(2) << "No main window: the contact card's details do not show in a contacts view";
    } else if (main->metaObject()->indexOfSlot("showContactsView()") < 0
               || !connect(m_contactCardData, SIGNAL(showContacts()), main, SLOT(showContactsView()))) {
        LOG(4) << "The main window does not show the contact card's details in its contacts view";
    }
}

void CommsSessionUiData::onContactCardClosed()
{
    CommunicationSession *session = m_session.data();
    if (session && session->isGroup()) {
        if (m_contactCardData)
            m_contactCardData->setMode(ContactCardModes::None);
    } else {
        setInfoPaneView(CommsUIDefs::None, true);
    }
    if (!session || session->contentFlags() != 0)
        return;
    // A card opened for a plain session is all the session is: closing it
    // ends the session (deferred: the card's signal is still on the stack).
    LOG(2) << "Session" << session->sessionId() << "ends with its contact card";
    disconnect(session, nullptr, this, nullptr);
    QTimer::singleShot(0, session, &CommunicationSession::close);
}

void CommsSessionUiData::createMenus()
{
    m_menuActions = new CommunicationsWindowMenuActions(this);
    // Binding follows the own video's showing (the call actions' update).
    m_menuActions->bindOwner(this);

    CoreAccount *account = m_coreContext.data();
    CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    const bool global = CommsCore::isGlobalMode();
    // A meeting window chooses its audio device in its own menu; a call
    // window shares the main window's.
    if (global && configuration && configuration->boolValue(callSettingsMenuConfiguration))
        m_menuNodeController = MenuNodeController::MenuNodeControllerForSession(mediaAudioHelperObject(), this);
    // The menu's Close closes the session's UI as the window's close button
    // does (queued: the menu that asks may go with it).
    CHECKED_CONNECT(this, &TabData::closeTab, this, [this] { closeUi(); }, Qt::QueuedConnection);
}

MenuBarHandler *CommsSessionUiData::menuBarHandler()
{
    if (!m_menuBarHandler)
        createMenuBar();
    return m_menuBarHandler;
}

void CommsSessionUiData::createMenuBar()
{
    CoreAccount *account = m_coreContext.data();
    CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    const bool global = CommsCore::isGlobalMode();
    // The window that shows the session publishes this menu bar; a running
    // share changes which share commands it offers.
    const int windowType =
        global ? MenuBarWindowType::EGlobalCommunicationsWindow : MenuBarWindowType::ECommunicationsWindow;
    MenuDefinitions definitions(windowType, MenuDefinitions::DefaultMenuSet);
    const CommunicationSession *session = m_session.data();
    const bool sharing = session && (session->contentFlags() & CommunicationSession::ShareContent);
    MenuDefinitionFilter(configuration, &definitions, sharing).filterAll();
    MenuBarHandler *menus = MenuBarHandler::MenuBarHandlerForSession(definitions, account,
                                                                     WindowServices::actionRegistry(),
                                                                     m_textFieldActions, this);
    // The session lists of its menus reach the windows through the UI
    // controller.
    menus->setOwnerObject(m_uiController.data());
    // The session's call entries run the commands of its core context.
    menus->setSession(m_session.data(), CoreSessionContext::of(m_session.data()), m_participantActions);
    if (global)
        menus->initialise();
    else
        menus->initialiseUnder(nullptr);
    // The window commands act on the window that shows the session now.
    if (QWindow *host = hostWindow())
        menus->setTabSource(host);
    // Handed out only whole, with its tree.
    m_menuBarHandler = menus;
    emit menuBarBuilt();
}
