/*
 * Builds the signed-in account as one QObject that owns the parts the rest of the client asks it
 * for, and passes on their state. Parts that every account needs are made in the constructor;
 * others are made by the first call of their getter and kept, so a getter can create objects
 * although it is const. Rarely used sources sit in two bundles, one for the selection and one for
 * the main window, and many getters only read a field of those. Setters store the new value before
 * they emit, and those for presence, online state and the meeting service stay silent when nothing
 * changed. Session-level objects, such as the credential store, come from the parent, which has to
 * be a CoreSession for them to be found.
 */
#include "commscore/account/CoreAccount.h"
#include "commscore/session/meetings/CoreMeetingTransfer.h"
#include "commscore/account/CoreKnownAddresses.h"
#include "commscore/session/CoreLinkedObjects.h"

#include "commscore/actions/CoreCallFeature.h"
#include "commscore/actions/CoreEntryGate.h"

#include "commscore/account/sources/CoreErrorStatus.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/sources/CoreAccountSources.h"
#include "commscore/account/sources/CorePropertySource.h"
#include "commscore/account/sources/CoreRelaySource.h"
#include "commscore/account/sources/CoreTimestampSource.h"
#include "commscore/presence/CoreLocationPublisher.h"
#include "commscore/account/CoreAccountSelectionParts.h"
#include "commscore/account/CoreAddinParent.h"
#include "commscore/account/CoreActivationPart.h"
#include "commscore/account/CoreLineState.h"
#include "commscore/account/CoreLinkHandlingPart.h"
#include "commscore/account/CoreModeService.h"
#include "commscore/account/CorePendingCommandTarget.h"
#include "commscore/account/CoreQuestionReceiver.h"
#include "commscore/account/CoreStatePart.h"
#include "commscore/account/signin/CoreCredentialStore.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/chat/CoreFilePolicy.h"
#include "commscore/chat/CoreConversationOpener.h"
#include "commscore/CommsCore.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/session/meetings/CoreAlternateRoom.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/session/meetings/CoreRoomService.h"
#include "commscore/session/meetings/CoreRoomState.h"
#include "commscore/services/CoreCallRequestService.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreNotifier.h"
#include "commscore/CoreProcessState.h"
#include "commscore/directory/CoreDirectoryState.h"
#include "commscore/media/CoreAppearance.h"
#include "commscore/media/CoreAudioDevice.h"
#include "commscore/media/CoreImages.h"
#include "commscore/media/CorePreviewSource.h"
#include "commscore/actions/CoreViewSource.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/CorePresence.h"
#include "commscore/presence/CorePresenceAccount.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/presence/CorePresenceStatus.h"
#include "commscore/presence/CoreStatusSource.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/services/callservices/CoreServiceSettings.h"
#include "commscore/services/CoreChoiceService.h"
#include "commscore/services/CoreDialService.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/actions/CoreContentControl.h"
#include "commscore/services/CoreServiceRef.h"
#include "commscore/services/CoreUpdateService.h"
#include "commscore/contacts/CoreOwnPicture.h"
#include "commscore/services/web/CoreWebPortalSource.h"
#include "commscore/session/calls/CoreAlertingListModel.h"
#include "commscore/session/calls/CoreCallView.h"
#include "commscore/session/CoreAttentionState.h"
#include "commscore/chat/CoreChatMemberList.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/CoreSessionEvents.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/session/meetings/CoreRoomDataFetcher.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreLiveSwitch.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/timeline/CoreCallLogService.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/LogPrivacy.h"
// Requests to the user.
#include "commscore/account/CoreReadiness.h"
#include "commscore/account/CoreUserRequests.h"
#include "commscore/contacts/CorePickFilter.h"
#include "commscore/media/CoreAlertPlayer.h"
// The call services.
#include "commscore/services/callservices/AgentStateService.h"
#include "commscore/services/callservices/CallControlService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/PresenceRuleStore.h"
#include "commscore/services/callservices/VoiceMailService.h"
#include "commscore/services/CoreDefaultCallApp.h"
#include "commscore/services/CoreHotKey.h"
#include "commscore/session/calls/CoreCallList.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "commscore/settings/UserSettingKey.h"

#include <QMetaEnum>
#include <QTimer>

// The parts of the initializer list receive this while the account is still half built, so their
// constructors must not use account members that are initialised later. The values read from
// CoreProcessState are copied here; a change to them afterwards does not reach an existing
// account.
CoreAccount::CoreAccount(const QString &userName, const QString &displayName,
                         const QHash<int, QVariant> &configurationValues,
                         const QHash<int, QVariant> &contextValues, QObject *parent)
    : QObject(parent)
    , m_userName(userName)
    , m_displayName(displayName)
    , m_configuration(new CoreConfiguration(configurationValues, this))
    , m_context(new AccountContext(userName, contextValues, this))
    , m_notifier(new CoreNotifier(this))
    , m_updateService(new CoreUpdateService(this))
    , m_presenceState(PresenceState::Available)
    , m_headless(CoreProcessState::instance()->headlessAccounts)
    , m_accountKind(CoreProcessState::instance()->accountKind)
    , m_skipsSignOutConfirmation(CoreProcessState::instance()->signOutWithoutConfirmation)
    , m_appearance(new CoreAppearance(this))
    , m_callControl(new CoreCallControl(this))
    , m_sessionControl(CoreProcessState::instance()->accountsWithoutSessionControl
                           ? nullptr
                           : new CoreSessionControl(this))
    , m_activationPart(new CoreActivationPart(this))
    , m_relaySource(new CoreRelaySource(this))
    , m_webPortalSource(new CoreWebPortalSource(userName, this))
    , m_linkHandlingPart(new CoreLinkHandlingPart(this))
    , m_ownPresence(new CoreOwnPresence(this))
    , m_presenceSource(new CorePresenceSource(this))
    , m_previewSource(new CorePreviewSource(this))
    , m_viewSource(new CoreViewSource(this))
    , m_imageSource(new CoreImageSource(this))
    , m_liveSwitch(new CoreLiveSwitch(this))
    , m_errorStatus(new CoreErrorStatus(this))
    , m_presenceRequests(new CorePresenceRequestModel(this))
    , m_audioDevice(CoreProcessState::instance()->accountsWithoutAudioDevice
                        ? nullptr
                        : new CoreAudioDevice(this))
    , m_coreService(new CoreService(this))
    , m_serviceSettings(new CoreServiceSettings(this))
    , m_sessionRegistry(new CoreSessionRegistry(this))
    , m_choiceService(new CoreChoiceService(this))
    , m_firstQuestionReceiver(new CoreQuestionReceiver(GlobalSettingKey(82),
                                                       nullptr, this))
    , m_secondQuestionReceiver(new CoreQuestionReceiver(UserSettingKey(67),
                                                        this, this))
{
    // Made in the body rather than in the list, so the configuration, the context and the other
    // listed members are in place by now.
    m_meetingTransfer = new CoreMeetingTransfer(this);
    m_attentionState = new CoreAttentionState(this);
    m_knownAddresses = new CoreKnownAddresses(this);
    m_linkedObjects = new CoreLinkedObjects(this);
    m_chatMemberList = new CoreChatMemberList(this);
    // Item 0 is the user's own. It cannot meet a directory contact's item, because those use the
    // contact key and keys start at 1. addRoom looks up this same item to attach the own room.
    CoreItem *ownItem = m_coreService->addItem(0, displayName, userName);
    // The user's own contact names the user as the provider does.
    Contact *own = m_context->ownContact();
    own->setValue(Contact::IdentifierValue, userName);
    own->setValue(Contact::AddressValue, userName);
    own->setValue(ContactProperties::DisplayName, displayName);
    // The own item takes its presence from this source instead of from a directory contact.
    ownItem->setPresenceSource(m_ownPresence);
    // The user's own picture: the provider has no photos, so the core draws
    // the initials.
    m_presenceSource->addPresence(userName, displayName);
    // The picture the user chose, stored by an earlier sign-in.
    CoreOwnPicture::forAccount(this);
    // One state part per service, appended in index order: servicePart and serviceIndexOf both
    // rely on a part's position in the list being its service index.
    for (int index = 0; index < ServiceCount; ++index) {
        auto *part = new CoreStatePart(this);
        // The type equals the index except for signalling, which has a type value of its own. So
        // the part at index 0 has type 0, while the signalling part must be found by its index and
        // not by its type.
        part->setServiceType(index == SignallingService ? SignallingServiceType : index);
        // Repeats the part's signal as the account's own, with the type in front. The type is read
        // when the signal arrives, and the sender argument is dropped because the captured part
        // already tells which one it is.
        CHECKED_CONNECT(part, &CoreStatePart::stateChanged, this, [this, part](QObject *, int state) {
            emit serviceStateChanged(part->serviceType(), part, state);
        });
        m_serviceParts.append(part);
    }
    // The status object is a child of the account, not of the presence account it is given to.
    m_presenceAccount = new CorePresenceAccount(userName, this);
    m_presenceAccount->setStatus(new CorePresenceStatus(this));
    m_timelineData = new CoreTimelineData(this);
    m_chats = new CoreChats(this);
    m_filePolicy = new CoreFilePolicy(m_configuration, this);
    m_conversationOpener = new CoreConversationOpener(this);
    m_serviceBridge = new CoreServiceBridge(this);
    m_contentControl = new CoreContentControl(this);
    m_timestampSource = new CoreTimestampSource(this);
    m_callView = new CoreCallView(this);
    m_callLogService = new CoreCallLogService(this);
    m_propertySource = new CorePropertySource(this);
    m_dialService = new CoreDialService(this);
    // simultaneousRingService and remoteLocationService use the manager without a null test, so it
    // has to be made here and not on demand.
    m_callServiceManager = new CallServiceManager(this);
    m_roomService = new CoreRoomService(this);
    m_roomState = new CoreRoomState(this);
    m_callRequestService = new CoreCallRequestService(this);
    // Both signals of the room service leave through the account, so listeners need not know the
    // service. The service must exist before these connections are made.
    CHECKED_CONNECT(m_roomService, &CoreRoomService::startingChanged, this, &CoreAccount::roomStartingChanged);
    CHECKED_CONNECT(m_roomService, &CoreRoomService::inUseChanged, this, &CoreAccount::roomInUseChanged);
    // The two call features announce the entries that wait for the user;
    // only the first has a gate for their second way.
    auto *firstFeature = new CoreCallFeature;
    firstFeature->setGate(new CoreEntryGate);
    CoreCallFeature::setForAccount(this, firstFeature, new CoreCallFeature);
    // The service lists every contact the context learns of.
    connect(m_context, &AccountContext::contactsAdded, m_coreService->contactList(),
            &CoreContactsModel::addContacts);
    // A contact's key is its item's id.
    connect(m_coreService, &CoreService::itemGroupRequested, this, [this](int itemId, int groupId, bool join) {
        // The request carries an item id, which serves directly as the contact key. An id without
        // a directory contact, such as 0 for the user's own item, ends in the log and changes no
        // group.
        Contact *contact = m_context->contactByKey(itemId);
        if (!contact) {
            LOG_CAT(3, "core") << "No contact of item" << itemId << "for a group change";
            return;
        }
        if (join)
            contact->joinGroup(groupId);
        else
            contact->leaveGroup(groupId);
    });

    // The device may be deleted by the core; the account then answers null.
    if (m_audioDevice)
        connect(m_audioDevice, &QObject::destroyed, this, [this] { m_audioDevice = nullptr; });
}

// Null when the process state asked for accounts without an audio device, or once the device was
// deleted, so callers must test the answer each time. The cast holds because only a
// CoreAudioDevice is ever stored in the member by the code here.
CoreAudioDevice *CoreAccount::audioDevice() const
{
    return static_cast<CoreAudioDevice *>(m_audioDevice);
}

// Only the presence request model can be reached by id; any other id answers null.
QAbstractItemModel *CoreAccount::listModel(int modelId) const
{
    return modelId == CorePresenceRequestModel::ModelId ? m_presenceRequests : nullptr;
}

// This body runs before the QObject base deletes the account's children, so the service, its list
// and the context can still be used here.
CoreAccount::~CoreAccount()
{
    // The context's contacts go before the service's list: emptied first,
    // the list does not follow them one deletion at a time.
    if (CoreContactsModel *contacts = m_coreService->contactList())
        contacts->clear();
}

// Returns whether the state is a valid one, not whether it changed: setting the current state
// again answers true without a signal, while a number outside the enum answers false and leaves
// everything as it was.
bool CoreAccount::setPresenceState(int state)
{
    // valueToKey gives null for a number that no enumerator of PresenceState::State has, which
    // makes the enum itself the list of accepted values.
    if (!QMetaEnum::fromType<PresenceState::State>().valueToKey(state)) {
        LOG_CAT(4, "core") << "Presence state" << state << "is not a presence state";
        return false;
    }
    if (state == m_presenceState)
        return true;
    // Stored before the signals, so that a slot which reads the account's state already gets the
    // new one.
    m_presenceState = state;
    emit presenceStateChanged();
    // The own contact is told as well, for views that follow the contact and not the account.
    emit m_context->ownContact()->stateChanged();
    return true;
}

// Takes effect once; later calls return at the flag. A busy-lamp source has to be made by
// ensureBusyLampSource before this call to be announced by it.
void CoreAccount::prepare()
{
    if (m_prepared)
        return;
    m_prepared = true;
    // The user name itself stays out of the log; only what kind of text it is and its length are
    // written.
    LOG_CAT(1, "core") << "Account prepared for" << LogPrivacy::kindAndLength("a user name", m_userName);
    // The account settles once the client has wired it; its status says so
    // on the next turn, after the client's windows are up.
    QTimer::singleShot(0, m_errorStatus, [status = QPointer<CoreErrorStatus>(m_errorStatus)] {
        if (status)
            status->setState(CoreErrorStatus::SettledState);
    });
    // With its monitored lines the busy-lamp field asks for its window once
    // the client is wired.
    if (m_busyLampSource)
        m_busyLampSource->announce();
}

CorePresenceAccount *CoreAccount::presenceAccount() const
{
    return m_presenceAccount;
}

// The one way to create the source: pickupText and prepare only use it when it exists. The first
// call also hands its lines to the service as the model of the monitored lines, which must happen
// once per source.
CoreBusyLampSource *CoreAccount::ensureBusyLampSource()
{
    if (!m_busyLampSource) {
        m_busyLampSource = new CoreBusyLampSource(this);
        m_coreService->setItemModel(CoreService::MonitoredLinesKind, m_busyLampSource->lines());
    }
    return m_busyLampSource;
}

// Asking for the text does not create the source; an account without monitored lines answers an
// empty string.
QString CoreAccount::pickupText() const
{
    return m_busyLampSource ? m_busyLampSource->pickupText() : QString();
}

// Closing is final: the flag is never reset here, so closing() is emitted at most once. The flag
// is set first, which keeps a slot that calls back into this method from emitting again.
void CoreAccount::markClosing()
{
    if (m_closing)
        return;
    m_closing = true;
    emit closing();
}

void CoreAccount::enableOption497()
{
    m_option497 = true;
}

void CoreAccount::onSessionEnding()
{
    m_sessionEndingSeen = true;
    LOG_CAT(2, "core") << "The desktop session ends: the account signs off";
}

void CoreAccount::onNotice(const QString &text)
{
    m_notices.append(text);
}

// Remembers that a start-up state was reported at all, whether ready or not; the value itself only
// goes to the log.
void CoreAccount::onStartupStateChanged(bool ready)
{
    m_startupStateSeen = true;
    LOG_CAT(1, "core") << "Account: start-up state" << ready;
}

// Only the type of the value is logged, which keeps its content out of the log.
void CoreAccount::onAddinSignal(const QVariant &value)
{
    LOG_CAT(1, "core") << "Account: add-in signal of type" << value.typeName();
}

// The command parts are children of the account; asking for one makes it.
QObject *CoreAccount::addinParent() const
{
    // The constness is cast away because making the part needs the account as a changeable object.
    // The same holds for the other forAccount getters below.
    return CoreAddinParent::forAccount(const_cast<CoreAccount *>(this));
}

QObject *CoreAccount::locationPublisherSource() const
{
    return CoreLocationPublisher::forAccount(const_cast<CoreAccount *>(this));
}

CoreStatusSource *CoreAccount::statusSource() const
{
    return CoreStatusSource::forAccount(const_cast<CoreAccount *>(this));
}

CorePendingCommandTarget *CoreAccount::pendingCommandTarget() const
{
    return CorePendingCommandTarget::forAccount(const_cast<CoreAccount *>(this));
}

CoreLineState *CoreAccount::firstStatePart() const
{
    return CoreLineState::forAccount(const_cast<CoreAccount *>(this));
}

CoreDirectoryState *CoreAccount::secondStatePart() const
{
    return CoreDirectoryState::forAccount(const_cast<CoreAccount *>(this));
}

CoreServiceRef CoreAccount::coreServiceRef() const
{
    return CoreServiceRef(m_coreService);
}

// value() answers null for an index outside the list, so the -1 that serviceIndexOf gives for an
// unknown name can be passed in directly.
CoreStatePart *CoreAccount::servicePart(int index) const
{
    return m_serviceParts.value(index);
}

// The comparison is exact, including case: "telephony" gives 2, "Telephony" gives -1.
int CoreAccount::serviceIndexOf(const QString &name)
{
    // The order must follow the service indexes. The array has ServiceCount slots, so a service
    // added without a name here would leave a null pointer in its slot.
    static const char *const names[ServiceCount] = {"directory", "messaging", "telephony", "signalling"};
    for (int index = 0; index < ServiceCount; ++index) {
        if (name == QLatin1String(names[index]))
            return index;
    }
    return -1;
}

void CoreAccount::answerQuestion(bool yes, bool checked)
{
    Q_UNUSED(checked)
    CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::ContextScope, this);
    // The answer is kept under key 68 in the account's context scope. A failed write is only
    // logged; the caller does not hear of it.
    if (!store.write(store.makeKey(68), yes))
        LOG_CAT(4, "core") << "The account's answer to the start-up question could not be stored";
}

// The first signal carries the opposite of the second: going online emits blockedChanged(-1,
// false) and then onlineChanged(true). Both come after the new state is stored.
void CoreAccount::setOnline(bool online)
{
    if (online == m_online)
        return;
    m_online = online;
    emit blockedChanged(-1, !online);
    emit onlineChanged(online);
}

void CoreAccount::dropConfiguration()
{
    delete m_configuration;
    m_configuration = nullptr;
}

// Makes the bundle on the first call and keeps it, so the four getters below answer from the same
// objects every time. The member has to be mutable, as it is filled from a const method.
CoreAccountSelectionParts *CoreAccount::selectionParts() const
{
    if (!m_selectionParts)
        m_selectionParts = new CoreAccountSelectionParts(const_cast<CoreAccount *>(this));
    return m_selectionParts;
}

CoreCallAs *CoreAccount::callAs() const
{
    return selectionParts()->callAs;
}

CoreMessagingError *CoreAccount::messagingError() const
{
    return selectionParts()->messagingError;
}

CoreContactsChangeSource *CoreAccount::contactsChangeSource() const
{
    return selectionParts()->contactsChangeSource;
}

CoreSearchConsumer *CoreAccount::searchConsumer() const
{
    return selectionParts()->searchConsumer;
}

// The first room ever added is the own room; null while there is none.
CoreRoom *CoreAccount::myRoom() const
{
    return m_rooms.value(0, nullptr);
}

// Indexes 0, 1 and 2 all answer the same own room; anything else, negative numbers included,
// answers null.
CoreRoom *CoreAccount::roomObject(int index) const
{
    return index >= 0 && index < 3 ? myRoom() : nullptr;
}

// The account is the room's parent and keeps it in the order added. Only the first room gets the
// wiring of the own room; later ones are just kept and returned.
CoreRoom *CoreAccount::addRoom(const QString &name, const QString &address, const QString &dialInNumber,
                               const QString &accessCode)
{
    auto *room = new CoreRoom(name, address, dialInNumber, accessCode, this);
    m_rooms.append(room);
    // Tested after the append, so a size of 1 means that this room is the first. Rooms are not
    // rewired later, so the order of the calls decides which one is the own room.
    if (m_rooms.size() == 1) {
        // Item 0 is the one the constructor made for the user.
        if (CoreItem *own = m_coreService->item(0).item())
            own->setRoomObject(room);
        // Starting the own room opens its meeting.
        CHECKED_CONNECT(room, &CoreRoom::started, m_roomService, &CoreRoomService::open);
    }
    return room;
}

// Both are needed: a room that was added, and a room state that currently offers it.
bool CoreAccount::hasOpenableRoom() const
{
    return myRoom() && m_roomState->isOffered();
}

// Stands in only while there is no own room, and only when the configuration turns it on. These
// conditions are tested on each call, so once a room is added the answer is null again, even if
// the object was made before; the object itself stays with the account.
CoreAlternateRoom *CoreAccount::alternateRoom() const
{
    // Client configuration 499: the provider runs the user's room in its
    // messaging service.
    if (myRoom() || !m_configuration || !m_configuration->boolValue(499))
        return nullptr;
    if (!m_alternateRoom)
        m_alternateRoom = new CoreAlternateRoom(const_cast<CoreAccount *>(this));
    return m_alternateRoom;
}

void CoreAccount::openRoom()
{
    // open() can refuse; the caller of openRoom gets no answer, so the log is the only trace.
    if (!m_roomService->open())
        LOG_CAT(2, "core") << "The own room does not open now";
}

bool CoreAccount::isImEnabled() const
{
    // The pointer is tested because dropConfiguration sets it to null; without a configuration the
    // answer is false.
    return m_configuration && m_configuration->boolValue(384);
}

QString CoreAccount::dataFolderPath() const
{
    return CommsCore::dataDirectory();
}

void CoreAccount::onRoomDetailsCopied(int kind)
{
    ++m_roomDetailsCopies;
    LOG_CAT(1, "core") << "Room details of kind" << kind << "were copied";
}

// Making this bundle gives life to all its sources at once, so even a plain question such as
// isAlerting or timelineFilter creates them on its first call.
CoreAccountSources *CoreAccount::mainWindowSources() const
{
    if (!m_mainWindowSources)
        m_mainWindowSources = new CoreAccountSources(const_cast<CoreAccount *>(this));
    return m_mainWindowSources;
}

CoreCommunicationsManager *CoreAccount::communicationsManager() const
{
    return mainWindowSources()->communicationsManager;
}

CoreTimelineChangeSource *CoreAccount::timelineChangeSource() const
{
    return mainWindowSources()->timelineChangeSource;
}

CoreMessagingConnection *CoreAccount::messagingConnection() const
{
    return mainWindowSources()->messagingConnection;
}

CoreSmileyListModel *CoreAccount::smileyModel() const
{
    return mainWindowSources()->smileyModel;
}

CoreRefreshSuspendSource *CoreAccount::refreshSuspendSource() const
{
    return mainWindowSources()->refreshSuspendSource;
}

// The context also serves as the user's settings. Handed out as a plain QObject, it can still be
// read by key, because its value() is invokable through the meta-object.
QObject *CoreAccount::userSettings() const
{
    return m_context;
}

// One flag for the whole process and not per account; until it is set, changePassword refuses even
// a correct request.
bool CoreAccount::s_passwordChangesAccepted = false;

CoreCredentialStore *CoreAccount::credentialStore() const
{
    // Null when the account was made with another parent than a CoreSession, or with none; callers
    // have to expect that.
    auto *session = qobject_cast<CoreSession *>(parent());
    return session ? session->credentialStore() : nullptr;
}

CoreHotKey *CoreAccount::hotKey() const
{
    if (!m_hotKey)
        m_hotKey = new CoreHotKey(const_cast<CoreAccount *>(this));
    return m_hotKey;
}

CoreDefaultCallApp *CoreAccount::defaultCallApp() const
{
    if (!m_defaultCallApp)
        m_defaultCallApp = new CoreDefaultCallApp(const_cast<CoreAccount *>(this));
    return m_defaultCallApp;
}

SimultaneousRingService *CoreAccount::simultaneousRingService() const
{
    return m_callServiceManager->simultaneousRingService();
}

RemoteLocationService *CoreAccount::remoteLocationService() const
{
    return m_callServiceManager->remoteLocationService();
}

VoiceMailService *CoreAccount::voiceMailService() const
{
    if (!m_voiceMailService)
        m_voiceMailService = new VoiceMailService(const_cast<CoreAccount *>(this));
    return m_voiceMailService;
}

CallControlService *CoreAccount::callControlService() const
{
    if (!m_callControlService)
        m_callControlService = new CallControlService(const_cast<CoreAccount *>(this));
    return m_callControlService;
}

CoreAlertPlayer *CoreAccount::alertPlayer() const
{
    if (!m_alertPlayer)
        m_alertPlayer = new CoreAlertPlayer(const_cast<CoreAccount *>(this));
    return m_alertPlayer;
}

// The list is built on the communications manager, so the first call also makes the main window's
// sources if they do not exist yet.
CoreCallList *CoreAccount::callList() const
{
    if (!m_callList)
        m_callList = new CoreCallList(communicationsManager(), const_cast<CoreAccount *>(this));
    return m_callList;
}

PresenceRuleStore *CoreAccount::presenceRuleStore() const
{
    if (!m_presenceRuleStore)
        m_presenceRuleStore = new PresenceRuleStore(const_cast<CoreAccount *>(this));
    return m_presenceRuleStore;
}

AgentStateService *CoreAccount::agentStateService() const
{
    if (!m_agentStateService)
        m_agentStateService = new AgentStateService(const_cast<CoreAccount *>(this));
    return m_agentStateService;
}

// Two separate objects that differ in the flag they are made with: true here, false in
// secondSessionEvents. Connecting to one does not deliver the signals of the other.
CoreSessionEvents *CoreAccount::sessionEvents() const
{
    if (!m_sessionEvents)
        m_sessionEvents = new CoreSessionEvents(true, const_cast<CoreAccount *>(this));
    return m_sessionEvents;
}

CoreSessionEvents *CoreAccount::secondSessionEvents() const
{
    if (!m_secondSessionEvents)
        m_secondSessionEvents = new CoreSessionEvents(false, const_cast<CoreAccount *>(this));
    return m_secondSessionEvents;
}

CoreModeService *CoreAccount::modeService() const
{
    if (!m_modeService)
        m_modeService = new CoreModeService(const_cast<CoreAccount *>(this));
    return m_modeService;
}

// The outcome comes only through passwordChangeResult, never as a return value. The checks run in
// a fixed order and the first that fails decides.
void CoreAccount::changePassword(const QString &currentPassword, const QString &newPassword)
{
    // 0 is left for success. An empty new password together with a wrong current one answers 2,
    // since the credentials are not looked at until the new password has passed.
    enum { EmptyPassword = 2, WrongPassword = 3, NotOffered = 4 };
    bool success = false;
    QString message;
    int code = 0;
    if (newPassword.isEmpty()) {
        message = CoreSession::tr("The new password must not be empty.");
        code = EmptyPassword;
    } else if (!CoreProcessState::instance()->provider().checkCredentials(m_userName, currentPassword, nullptr)) {
        message = CoreSession::tr("The current password is incorrect.");
        code = WrongPassword;
    } else if (!s_passwordChangesAccepted) {
        // The simulated provider keeps its passwords in its file, which the
        // core never rewrites: unless the control API lets it accept changes
        // (for the process only), a change is refused rather than reported
        // done.
        message = CoreSession::tr("Your provider does not let this client change the password.");
        code = NotOffered;
    } else {
        success = true;
    }
    LOG_CAT(2, "core") << "Account password change answered; code" << code;
    // Sent on a later turn of the event loop, so the caller has returned before the answer
    // arrives. The values are captured by copy because the locals are gone by then, and with the
    // account as context nothing is sent once it is deleted.
    QTimer::singleShot(0, this, [this, success, message, code] { emit passwordChangeResult(success, message, code); });
}

void CoreAccount::requestContactDetails(Contact *contact)
{
    if (!contact) {
        LOG_CAT(3, "core") << "No contact to show the details of";
        return;
    }
    // The log names the contact by its key, not by its name or address.
    LOG_CAT(1, "core") << "The client is asked to show the details of contact" << contact->contactKey();
    emit contactDetailsRequested(contact);
}

LoginHandler *CoreAccount::loginObject() const
{
    // Follows the same rule as credentialStore: no CoreSession as parent, no login handler.
    auto *session = qobject_cast<CoreSession *>(parent());
    return session ? session->loginHandler() : nullptr;
}

CoreErrorSource *CoreAccount::errorSource() const
{
    return mainWindowSources()->errorSource;
}

CoreExecutivesSource *CoreAccount::executivesSource() const
{
    return mainWindowSources()->executivesSource;
}

CoreItemUpdateSource *CoreAccount::itemUpdateSource() const
{
    return mainWindowSources()->itemUpdateSource;
}

CoreSearchSource *CoreAccount::searchSource() const
{
    return mainWindowSources()->searchSource;
}

bool CoreAccount::callHistoryViewActive() const
{
    return mainWindowSources()->callHistoryViewActive;
}

int CoreAccount::timelineFilter() const
{
    return mainWindowSources()->timelineFilter;
}

int CoreAccount::searchRunCount() const
{
    return mainWindowSources()->searchRunCount;
}

void CoreAccount::setCallHistoryViewActive(bool active)
{
    // This flag, the timeline filter and the search count are plain fields of the shared sources.
    // Changing them here emits nothing, so readers have to ask again.
    mainWindowSources()->callHistoryViewActive = active;
}

void CoreAccount::setTimelineFilter(int filter)
{
    mainWindowSources()->timelineFilter = filter;
}

void CoreAccount::onSearchRun()
{
    ++mainWindowSources()->searchRunCount;
}

bool CoreAccount::isAlerting() const
{
    return communicationsManager()->hasAlertingCommunication();
}

CoreAlertingListModel *CoreAccount::alertingList() const
{
    if (!m_alertingList)
        m_alertingList = new CoreAlertingListModel(communicationsManager(), const_cast<CoreAccount *>(this));
    return m_alertingList;
}

// The result is taken from the own room at the moment the fetcher is made. A room added after the
// first call is not passed on, so the room has to be there before anyone asks for the fetcher.
CoreRoomDataFetcher *CoreAccount::roomDataFetcher() const
{
    if (!m_roomDataFetcher) {
        m_roomDataFetcher = new CoreRoomDataFetcher(const_cast<CoreAccount *>(this));
        // The provider answers with the own room's link.
        if (CoreRoom *room = myRoom())
            m_roomDataFetcher->setResult(room->address());
    }
    return m_roomDataFetcher;
}

// The numbers always come first, even when empty; the stored texts follow, one per line, without
// the empty ones. With "A" as numbers and the texts "" and "B" the result is "A", a line break and
// "B".
QString CoreAccount::conferenceNumberText(const QString &numbers) const
{
    QStringList parts{numbers};
    for (const QString &text : m_conferenceTexts) {
        if (!text.isEmpty())
            parts.append(text);
    }
    return parts.join(QLatin1Char('\n'));
}

// Replaces both texts together. An empty one may be stored, as conferenceNumberText leaves it out.
void CoreAccount::setConferenceTexts(const QString &first, const QString &second)
{
    m_conferenceTexts = QStringList{first, second};
}

void CoreAccount::runPersonalLinkOperation(const QString &link)
{
    ++m_personalLinkOperations;
    // Only the length of the personal link is written to the log, not the link.
    LOG_CAT(1, "core") << "Personal-link operation with a link of" << link.size() << "characters";
}

void CoreAccount::setMeetingServiceConnected(bool connected)
{
    if (m_meetingServiceConnected == connected)
        return;
    m_meetingServiceConnected = connected;
    emit meetingServiceConnectionChanged(connected);
}

// --- requests to the user ------------------------------------------------------

CoreUserRequests *CoreAccount::userRequests() const
{
    if (!m_userRequests)
        m_userRequests = new CoreUserRequests(const_cast<CoreAccount *>(this));
    return m_userRequests;
}

CorePickFilter *CoreAccount::pickFilter() const
{
    if (!m_pickFilter)
        m_pickFilter = new CorePickFilter(const_cast<CoreAccount *>(this));
    return m_pickFilter;
}

CoreReadiness *CoreAccount::readiness() const
{
    if (!m_readiness)
        m_readiness = new CoreReadiness(const_cast<CoreAccount *>(this));
    return m_readiness;
}

void CoreAccount::setMeetingWindowShown(bool shown)
{
    LOG_CAT(1, "core") << "The meeting window is" << (shown ? "shown" : "gone");
    // Counts each report that the window is gone, so two such reports in a row count as two
    // closures.
    if (!shown)
        ++m_meetingWindowClosures;
}

// Answers the first meeting with this id, or null when no session has one.
LiveMeetingSession *CoreAccount::liveMeetingById(const QString &id) const
{
    // An empty id would otherwise match a meeting that has no id yet. The session control is null
    // in accounts made without one, so it must be tested before its sessions are read.
    if (id.isEmpty() || !m_sessionControl)
        return nullptr;
    for (const CommunicationSession *session : m_sessionControl->sessions()) {
        // A null entry and a session without a live meeting are both passed over.
        LiveMeetingSession *meeting = session ? session->liveMeetingSession() : nullptr;
        if (meeting && meeting->meetingId() == id)
            return meeting;
    }
    return nullptr;
}
