#include "commscore/control/CoreControl.h"

#include "commscore/services/CoreService.h"

#include "commscore/CoreItemRef.h"

#include "commscore/CoreItem.h"

#include "commscore/presence/CoreBusyLampSource.h"

#include "commscore/services/CoreNavigation.h"

#include "commscore/actions/CoreActionsProvider.h"

#include "commscore/session/CommunicationSession.h"
#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/media/CoreAudioDevice.h"
#include "commscore/settings/CoreLiveSwitch.h"
#include "commscore/CoreNetwork.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/CoreNotices.h"
#include "commscore/session/CoreRoom.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/media/CoreColorSource.h"
#include "commscore/media/CoreColorState.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/CoreProcessState.h"
#include "commscore/services/CoreServices.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/CoreSessionListModel.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "commscore/account/signin/MeetingAccount.h"
#include "commscore/session/LiveMeetingSession.h"
#include "commscore/session/SubSession.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"

#include "commscore/contacts/CoreContactsChangeSource.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "commscore/account/CoreRefreshSuspendSource.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/timeline/CoreTimelineChangeSource.h"
#include "commscore/account/CoreConnectionState.h"
#include "commscore/media/CoreDeviceCheckSource.h"
#include "commscore/account/CoreErrorSource.h"
#include "commscore/account/CoreErrorStatus.h"
#include "commscore/account/signin/CorePasswordExpiry.h"
#include "commscore/services/CoreUpdateService.h"
#include "commscore/account/signin/LoginHandler.h"
// Requests to the user.
#include "commscore/session/CoreFormRecord.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/account/CoreUserRequests.h"

#include <QMetaEnum>
#include <QPair>
#include <QPointer>
#include <QUuid>

namespace {

CoreProcessState *state()
{
    return CoreProcessState::instance();
}

// Runs ask on every started session; a receiver may end a session while it
// is told.
template <typename Ask>
int askSessions(Ask ask)
{
    const QList<QPointer<CoreSession>> sessions = state()->sessions;
    int asked = 0;
    for (const QPointer<CoreSession> &session : sessions) {
        if (session && ask(session.data()))
            ++asked;
    }
    return asked;
}

// The session control of the signed-in account of the first started core
// session that has one.
CoreSessionControl *signedInSessionControl()
{
    return CoreSessionControl::signedIn();
}

} // namespace

bool CoreControl::loadProviderFile(const QString &path)
{
    return state()->loadProvider(path);
}

void CoreControl::setApplicationMode(int mode)
{
    state()->applicationModeOverride = mode;
}

void CoreControl::setConfigurationValue(int id, const QVariant &value)
{
    if (id < 0 || id > CoreConfiguration::MaximumId) {
        LOG_CAT(4, "core") << "Control: configuration id" << id << "is out of range";
        return;
    }
    CoreProcessState *s = state();
    QList<QPair<QPointer<CoreConfiguration>, QVariant>> before;
    for (CoreConfiguration *configuration : qAsConst(s->configurations))
        before.append({configuration, configuration->value(id)});

    if (value.isValid())
        s->configurationOverrides.insert(id, value);
    else
        s->configurationOverrides.remove(id);

    // A receiver of changed() may delete another configuration.
    for (const auto &entry : qAsConst(before)) {
        if (entry.first)
            entry.first->overrideChanged(id, entry.second);
    }
}

void CoreControl::failNextSignIn(const QString &reason)
{
    state()->forcedSignInFailure = reason;
}

void CoreControl::setGlobalMode(bool on)
{
    state()->globalMode = on;
}

void CoreControl::setStepInterval(int ms)
{
    state()->stepIntervalOverride = qMax(0, ms);
}

int CoreControl::stepInterval()
{
    return state()->stepInterval();
}

void CoreControl::setCoreItemCount(int count)
{
    state()->services()->setItemCount(count);
}

int CoreControl::raiseSessionError(int code, int detail, bool fromLoginObject)
{
    // A receiver may end a session while it is told.
    const QList<QPointer<CoreSession>> sessions = state()->sessions;
    int reported = 0;
    for (const QPointer<CoreSession> &session : sessions) {
        if (session && session->reportError(code, detail, fromLoginObject))
            ++reported;
    }
    return reported;
}

int CoreControl::clearSessionError()
{
    const QList<QPointer<CoreSession>> sessions = state()->sessions;
    int reported = 0;
    for (const QPointer<CoreSession> &session : sessions) {
        if (session && session->clearError())
            ++reported;
    }
    return reported;
}

int CoreControl::endMeeting(int closeCode)
{
    const QList<QPointer<CoreSession>> sessions = state()->sessions;
    int ended = 0;
    for (const QPointer<CoreSession> &session : sessions) {
        if (session && session->endMeeting(closeCode))
            ++ended;
    }
    return ended;
}

void CoreControl::setMeetingKeepsClientOpen(bool on)
{
    state()->meetingKeepsClientOpen = on;
}

void CoreControl::setMeetingAsksGuestName(bool on)
{
    state()->meetingAsksGuestName = on;
}

int CoreControl::setMeetingConnection(bool connected, int accountState)
{
    int reported = 0;
    for (const QPointer<CoreSession> &session : state()->sessions) {
        auto *meeting = session ? qobject_cast<MeetingAccount *>(session->account()) : nullptr;
        if (!meeting)
            continue;
        meeting->m_state = accountState;
        emit meeting->connectionStateChanged(connected);
        ++reported;
    }
    return reported;
}

void CoreControl::setSecondLinkEnabled(bool on)
{
    state()->secondLinkEnabled = on;
}

int CoreControl::requestPortalOffer()
{
    return askSessions([](CoreSession *session) {
        CoreAccount *account = session->account();
        if (!account)
            return false;
        emit account->portalOfferRequested();
        return true;
    });
}

void CoreControl::setAccountsHeadless(bool on)
{
    state()->headlessAccounts = on;
}

int CoreControl::setOwnPresence(int presence)
{
    return askSessions([presence](CoreSession *session) {
        CoreAccount *account = session->account();
        return account && account->setPresenceState(presence);
    });
}

int CoreControl::askPolicyQuestion()
{
    return askSessions([](CoreSession *session) { return session->askPolicyQuestion(); });
}

int CoreControl::requestPasswordChange(int code, bool flag)
{
    return askSessions(
        [code, flag](CoreSession *session) { return session->requestPasswordChange(code, flag); });
}

int CoreControl::requireReauthentication()
{
    return askSessions([](CoreSession *session) { return session->requireReauthentication(); });
}

void CoreControl::setColorSyncEnabled(bool on)
{
    CoreColorState::instance().colorSyncEnabled = on;
}

void CoreControl::setColorCustomizationEnabled(bool on)
{
    CoreColorState::instance().colorCustomizationEnabled = on;
}

void CoreControl::setLegacyColorSwitch(bool on)
{
    CoreColorState::instance().legacyColors = on;
}

bool CoreControl::publishBranding(const QVariantMap &colors, const QString &logoPath)
{
    CoreColorState::instance().offeredLogoPath = logoPath;
    CoreColorSource *source = CoreColorSource::instance();
    if (!source) {
        LOG_CAT(3, "core") << "Control: no colour source for the branding";
        return false;
    }
    source->publishBranding(colors);
    return true;
}

int CoreControl::colorSyncRefreshCount()
{
    return CoreColorState::instance().refreshCount;
}

int CoreControl::configurationRefreshCount()
{
    return state()->configurationRefreshCount;
}

void CoreControl::discardSettingsCache()
{
    state()->discardSettingsFiles();
}

int CoreControl::settingsFileWriteCount(const QString &path)
{
    return state()->settingsFileWriteCount(path);
}

void CoreControl::setAccountKind(int kind)
{
    state()->accountKind = kind;
}

void CoreControl::setSignOutWithoutConfirmation(bool on)
{
    state()->signOutWithoutConfirmation = on;
}

void CoreControl::setAccountsWithoutSessionControl(bool on)
{
    state()->accountsWithoutSessionControl = on;
}

void CoreControl::setLeaveDetailedLoggingRefused(bool on)
{
    state()->leaveDetailedLoggingRefused = on;
}

void CoreControl::setAddinAttachRefused(bool on)
{
    state()->addinAttachRefused = on;
}

int CoreControl::startCommunicationSession(int sessionState)
{
    CoreSessionControl *control = signedInSessionControl();
    return control ? control->startSession(sessionState) : 0;
}

bool CoreControl::setCommunicationSessionState(int sessionId, int sessionState)
{
    CoreSessionControl *control = signedInSessionControl();
    return control && control->setSessionState(sessionId, sessionState);
}

bool CoreControl::endCommunicationSession(int sessionId)
{
    CoreSessionControl *control = signedInSessionControl();
    return control && control->endSession(sessionId);
}

int CoreControl::startCall(const QString &remoteParty, bool incoming, bool video)
{
    CoreSessionControl *control = signedInSessionControl();
    if (!control)
        return 0;
    auto *account = qobject_cast<CoreAccount *>(control->parent());
    const QString party = OutsideText::address(remoteParty);
    Contact *contact = account ? account->contextHandle()->findContact(party) : nullptr;
    return control->startCall(contact, party, incoming, video);
}

bool CoreControl::endCall(int sessionId)
{
    return endCommunicationSession(sessionId);
}

int CoreControl::startLiveMeeting(bool asOwner)
{
    CoreSessionControl *control = signedInSessionControl();
    if (!control)
        return 0;
    static int meetingNumber = 4100;
    const int number = ++meetingNumber;
    return control->startSession(CommunicationSession::Connected, [asOwner, number](CommunicationSession *started) {
        // The session does not own its meeting: the meeting goes with it.
        auto *meeting = new LiveMeetingSession(started);
        const QString conference = QStringLiteral("conf-%1").arg(number);
        LiveMeetingSession::DebugDetails details;
        details.mssUrl = QStringLiteral("https://meet.lumeris.test/mss/%1").arg(conference);
        details.sipRequestUri = QStringLiteral("sip:%1@meet.lumeris.test").arg(conference);
        details.sipOutboundProxy = QStringLiteral("sips:edge.lumeris.test:5061;transport=tls");
        details.participantId = QUuid::createUuid().toString(QUuid::Id128).left(12);
        details.authToken = QUuid::createUuid().toString(QUuid::Id128) + QUuid::createUuid().toString(QUuid::Id128);
        details.sessionName = conference;
        details.numbersUrl = QStringLiteral("https://meet.lumeris.test/dial-in/%1").arg(conference);
        details.pstnNumbers = QStringList{QStringLiteral("+1 555 0100 %1").arg(number),
                                          QStringLiteral("+44 20 7946 0%1").arg(number % 1000)};
        meeting->setDebugDetails(details);
        meeting->setName(QStringLiteral("Weekly planning"));
        meeting->addParticipant(details.participantId, QStringLiteral("Jordan Avery"), asOwner, true);
        meeting->addParticipant(QStringLiteral("p-2"), QStringLiteral("Morgan Lee"), !asOwner, false);
        meeting->addParticipant(QStringLiteral("p-3"), QStringLiteral("Sam Patel"), false, false);
        meeting->addParticipant(QStringLiteral("p-4"), QStringLiteral("Riley Chen"), false, false);
        meeting->setState(LiveMeetingSession::Joined);
        started->setRemoteParty(meeting->name());
        started->setConference(true);
        started->setOwner(asOwner);
        started->setLiveMeetingSession(meeting);
    });
}

int CoreControl::startAlert(const QString &remoteParty)
{
    const int sessionId = startCall(remoteParty, true);
    CoreSessionControl *control = signedInSessionControl();
    auto *account = control ? qobject_cast<CoreAccount *>(control->parent()) : nullptr;
    if (sessionId && account)
        account->callControl()->requestAlert(sessionId);
    return sessionId;
}

bool CoreControl::stopAlert(int sessionId)
{
    CoreSessionControl *control = signedInSessionControl();
    if (!control || !CoreCommunicationsManager::isAlerting(control->session(sessionId)))
        return false;
    return control->endSession(sessionId);
}

QList<int> CoreControl::communicationSessionIds()
{
    QList<int> ids;
    if (CoreSessionControl *control = signedInSessionControl()) {
        for (CommunicationSession *session : control->sessions())
            ids.append(session->sessionId());
    }
    return ids;
}

bool CoreControl::requestSessionActivation(int sessionId)
{
    CoreSessionControl *control = signedInSessionControl();
    return control && control->requestActivation(sessionId);
}

bool CoreControl::requestSessionShow(int sessionId, bool activate)
{
    CoreSessionControl *control = signedInSessionControl();
    CommunicationSession *session = control ? control->session(sessionId) : nullptr;
    if (!session)
        return false;
    auto *account = qobject_cast<CoreAccount *>(control->parent());
    if (!account)
        return false;
    emit account->sessionShowRequested(session, activate);
    return true;
}

void CoreControl::raiseCoreNotice(const QString &text)
{
    state()->notices()->raise(text);
}

void CoreControl::reset()
{
    CoreNavigation::reset();
    CoreRoom::setGuestLobbyEnabled(false);
    CoreProcessState *s = state();
    s->accountKind = 0;
    s->signOutWithoutConfirmation = false;
    s->accountsWithoutSessionControl = false;
    s->secondLinkEnabled = false;
    s->meetingKeepsClientOpen = false;
    s->meetingAsksGuestName = true;
    s->addinAttachRefused = false;
    s->leaveDetailedLoggingRefused = false;
    s->signInDetailsManaged = false;
    s->deviceProblem = false;
    s->platformSupported = true;
    s->applicationModeOverride.reset();
    const QList<int> overridden = s->configurationOverrides.keys();
    for (int id : overridden)
        setConfigurationValue(id, QVariant());
    s->forcedSignInFailure.clear();
    s->commands.clear();
    s->commandRewrites.clear();
    CoreColorState::instance().reset();
    s->globalMode = false;
    s->managedUpdateInstall = false;
    s->headlessAccounts = false;
    s->accountsWithoutAudioDevice = false;
    CoreActionsProvider::setChoiceFlag(false);
    CoreActionsProvider::clearExecutions();
    s->presenceRequestDropping = CorePresenceRequestModel::DropAtOnce;
    s->messagingPresenceVariant = false;
    s->stepIntervalOverride.reset();
    s->network()->setNetworkAvailable(true);
    s->accessCode.clear();
    s->services()->setItemCount(0);
    s->discardSettingsFiles();
    s->loadProvider(QString());
}

bool CoreControl::setSubSessionState(SubSession *session, int state)
{
    if (!session)
        return false;
    return session->setStateValue(state);
}

int CoreControl::addListedSession(CoreAccount *account, const QString &kind,
                                  const QString &remoteParty, const QString &state)
{
    CoreSessionListModel *model = CoreSessionListModel::forAccount(account);
    return model ? model->addSession(kind, remoteParty, state) : 0;
}

bool CoreControl::setListedSessionState(CoreAccount *account, int id, const QString &state)
{
    CoreSessionListModel *model = CoreSessionListModel::forAccount(account);
    return model && model->setSessionState(id, state);
}

bool CoreControl::removeListedSession(CoreAccount *account, int id)
{
    CoreSessionListModel *model = CoreSessionListModel::forAccount(account);
    return model && model->removeSession(id);
}

namespace {

// Asks every signed-in account.
template<typename Ask>
int askAccounts(Ask ask)
{
    return askSessions([&ask](CoreSession *session) {
        CoreAccount *account = session->account();
        return account && ask(account);
    });
}

} // namespace

namespace {

int addTimelineEntry(CoreTimelineRecord record, int kind)
{
    record.kind = kind;
    return askAccounts([&record](CoreAccount *account) {
        return account->timelineData()->addEntry(record, account->contextHandle()) != nullptr;
    });
}

} // namespace

void CoreControl::setSignInDetailsManaged(bool on)
{
    state()->signInDetailsManaged = on;
}

int CoreControl::addCallHistoryEntry(const CoreTimelineRecord &record)
{
    return addTimelineEntry(record, TimelineEntry::Call);
}

int CoreControl::addVoiceMail(const CoreTimelineRecord &record)
{
    return addTimelineEntry(record, TimelineEntry::VoiceMail);
}

int CoreControl::setVoiceMailReachable(bool reachable)
{
    return askAccounts([reachable](CoreAccount *account) {
        account->timelineData()->setVoiceMailReachable(reachable);
        return true;
    });
}

int CoreControl::setContactPresence(const QString &contact, int presence)
{
    if (!QMetaEnum::fromType<PresenceState::State>().valueToKey(presence)) {
        LOG_CAT(4, "core") << "Presence state" << presence << "is not a presence state";
        return 0;
    }
    return askAccounts([&contact, presence](CoreAccount *account) {
        Contact *found = account->contextHandle()->findContact(contact);
        if (!found)
            return false;
        found->setPresenceState(presence);
        return true;
    });
}

int CoreControl::addPresenceRequest(const QString &id, const QString &address,
                                    const QString &displayName)
{
    return askAccounts([&](CoreAccount *account) {
        auto *model = qobject_cast<CorePresenceRequestModel *>(
            account->listModel(CorePresenceRequestModel::ModelId));
        return model && model->addRequest(id, OutsideText::address(address), OutsideText::name(displayName));
    });
}

int CoreControl::clearPresenceRequests()
{
    return askAccounts([](CoreAccount *account) {
        auto *model = qobject_cast<CorePresenceRequestModel *>(
            account->listModel(CorePresenceRequestModel::ModelId));
        if (model)
            model->clear();
        return model != nullptr;
    });
}

void CoreControl::setPresenceRequestDropping(int dropping)
{
    state()->presenceRequestDropping = dropping;
}

int CoreControl::reportLocation(const AdvancedPresenceRecord &location)
{
    return askAccounts([&location](CoreAccount *account) {
        emit account->ownPresence()->locationChanged(location);
        return true;
    });
}

int CoreControl::reportAdvancedPresence(const AdvancedPresenceRecord &presence)
{
    return askAccounts([&presence](CoreAccount *account) {
        emit account->ownPresence()->advancedPresenceChanged(presence);
        return true;
    });
}

int CoreControl::setAdvancedPresenceAvailable(bool on)
{
    return askAccounts([on](CoreAccount *account) {
        account->presenceSource()->setAdvancedPresenceAvailable(on);
        return true;
    });
}

int CoreControl::setAdvancedPresenceSupported(bool on)
{
    return askAccounts([on](CoreAccount *account) {
        account->presenceSource()->setSupportsAdvancedPresence(on);
        return true;
    });
}

int CoreControl::setLocationExpected(bool on)
{
    return askAccounts([on](CoreAccount *account) {
        account->presenceSource()->setLocationExpected(on);
        return true;
    });
}

int CoreControl::resetConnection(int reason, bool reconnected)
{
    return askAccounts([reason, reconnected](CoreAccount *account) {
        emit account->connectionReset(reason, reconnected);
        return true;
    });
}

int CoreControl::reportAccountState(int accountState, int value)
{
    return askAccounts([accountState, value](CoreAccount *account) {
        account->m_state = accountState;
        emit account->stateReported(0, account, value);
        return true;
    });
}

void CoreControl::setNetworkAvailable(bool available)
{
    state()->network()->setNetworkAvailable(available);
}

void CoreControl::setCommandRewrite(const QString &from, const QString &to)
{
    state()->commandRewrites.insert(from, to);
}

void CoreControl::setAccessCode(const QString &code)
{
    state()->accessCode = code;
}

void CoreControl::setMessagingPresenceVariant(bool on)
{
    state()->messagingPresenceVariant = on;
}

int CoreControl::setLiveSwitch(bool on)
{
    return askAccounts([on](CoreAccount *account) {
        account->liveSwitch()->setValue(on);
        return true;
    });
}

void CoreControl::setAccountsWithoutAudioDevice(bool on)
{
    state()->accountsWithoutAudioDevice = on;
}

int CoreControl::removeAudioDevices()
{
    return askAccounts([](CoreAccount *account) {
        CoreAudioDevice *device = account->audioDevice();
        delete device;
        return device != nullptr;
    });
}

int CoreControl::setMessagingState(int state)
{
    return askSessions([state](CoreSession *session) {
        CoreAccount *account = session->account();
        return account && account->messagingConnection()->setState(state);
    });
}

int CoreControl::setMessagingError(bool error)
{
    return askSessions([error](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->messagingConnection()->setError(error);
        return account != nullptr;
    });
}

int CoreControl::announceContactsChange(int change)
{
    return askSessions([change](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->contactsChangeSource()->announce(change);
        return account != nullptr;
    });
}

int CoreControl::addBlfLine(const QString &contactId, const QString &pickupTarget)
{
    return askSessions([&](CoreSession *session) {
        CoreAccount *account = session->account();
        Contact *contact = account ? account->contextHandle()->findContact(contactId) : nullptr;
        if (!contact)
            return false;
        const CoreItemRef item =
            account->coreService()->itemByAttribute(CoreItem::ContactIdField,
                                                    contact->value(Contact::IdentifierValue));
        contact->setValue(Contact::PickupTargetValue, pickupTarget);
        account->ensureBusyLampSource()->addLine(contact, item.item());
        return true;
    });
}

int CoreControl::removeBlfLine(int contactKey)
{
    return askSessions([contactKey](CoreSession *session) {
        CoreAccount *account = session->account();
        CoreBusyLampSource *lines = account ? account->busyLampSource() : nullptr;
        Contact *contact = lines ? lines->line(contactKey) : nullptr;
        if (!contact)
            return false;
        lines->removeLine(contact);
        return true;
    });
}

int CoreControl::ringBlfLine(int contactKey, const QString &text)
{
    return askSessions([contactKey, &text](CoreSession *session) {
        CoreAccount *account = session->account();
        CoreBusyLampSource *lines = account ? account->busyLampSource() : nullptr;
        return lines && lines->ring(lines->line(contactKey), text);
    });
}

int CoreControl::stopBlfLine(int contactKey)
{
    return askSessions([contactKey](CoreSession *session) {
        CoreAccount *account = session->account();
        CoreBusyLampSource *lines = account ? account->busyLampSource() : nullptr;
        return lines && lines->stop(lines->line(contactKey));
    });
}

// --- requests to the user ------------------------------------------------------

namespace {

// Runs the request on the user-request object of every signed-in account.
template<class Request>
int askUserRequests(Request request)
{
    return askAccounts([&request](CoreAccount *account) {
        request(account->userRequests());
        return true;
    });
}

} // namespace

int CoreControl::requestContactPick(const QString &key, const CoreFormRecord &form, int itemKind)
{
    return askUserRequests([&](CoreUserRequests *requests) { requests->requestContactPick(key, form, itemKind); });
}

int CoreControl::sendContactPickData(const QString &key, const QStringList &contactIds)
{
    return askUserRequests([&](CoreUserRequests *requests) { requests->sendPickData(key, contactIds); });
}

int CoreControl::requestSmallList(const QString &text, const QString &data)
{
    return askUserRequests([&](CoreUserRequests *requests) { requests->requestSmallList(text, data); });
}

int CoreControl::requestResult(const QString &subject, int code)
{
    return askUserRequests([&](CoreUserRequests *requests) { requests->requestResult(subject, code); });
}

int CoreControl::raiseRequestNotice(bool second)
{
    return askUserRequests([second](CoreUserRequests *requests) { requests->raiseNotice(second); });
}

int CoreControl::raiseSessionListNotice(const QStringList &texts)
{
    return askAccounts([&texts](CoreAccount *account) {
        account->sessionRegistry()->raiseListNotice(texts);
        return true;
    });
}

int CoreControl::addRoom(const QString &name, const QString &address, const QString &dialInNumber,
                         const QString &accessCode)
{
    return askSessions([&](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->addRoom(OutsideText::name(name), OutsideText::address(address),
                             OutsideText::address(dialInNumber), OutsideText::address(accessCode));
        return account != nullptr;
    });
}

int CoreControl::setServiceLastDialedNumber(const QString &number)
{
    return askSessions([&number](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->serviceBridge()->setLastDialedNumber(number);
        return account != nullptr;
    });
}

void CoreControl::setRoomGuestLobbyEnabled(bool on)
{
    CoreRoom::setGuestLobbyEnabled(on);
}

int CoreControl::requestMainWindowActivation()
{
    return askSessions([](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            emit account->communicationsManager()->activationRequested();
        return account != nullptr;
    });
}

int CoreControl::requestSearchReset()
{
    return askSessions([](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            emit account->communicationsManager()->searchResetRequested();
        return account != nullptr;
    });
}

int CoreControl::setRefreshSuspended(bool suspended)
{
    return askSessions([suspended](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->refreshSuspendSource()->setSuspended(suspended);
        return account != nullptr;
    });
}

int CoreControl::announceTimelineChange()
{
    return askSessions([](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->timelineChangeSource()->announceChange();
        return account != nullptr;
    });
}

int CoreControl::setDirectorySearchAvailable(bool available)
{
    return askSessions([available](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->searchSource()->setDirectoryAvailable(available);
        return account != nullptr;
    });
}

// --- the banner strip's sources ----------------------------------------------

namespace {

template<typename Change>
int changeErrorStatus(Change change)
{
    return askAccounts([&change](CoreAccount *account) {
        change(account->errorStatus());
        return true;
    });
}

} // namespace

int CoreControl::setBannerConnection(BannerConnection which, bool active, bool watched, int state, bool error)
{
    return changeErrorStatus([=](CoreErrorStatus *status) {
        CoreConnectionState *connection = which == BannerConnection::MessagingLink ? status->messagingLink()
            : which == BannerConnection::Telephony                                  ? status->telephonyConnection()
                                                                                    : status->callSettingsConnection();
        connection->setValues(active, watched, state, error);
    });
}

int CoreControl::setMessagingClientReady(bool ready)
{
    return changeErrorStatus([ready](CoreErrorStatus *status) { status->messagingClient()->setValue(ready); });
}

int CoreControl::setAccountErrorState(int state)
{
    return changeErrorStatus([state](CoreErrorStatus *status) { status->setState(state); });
}

int CoreControl::setBannerSuppressed(bool suppressed)
{
    return changeErrorStatus([suppressed](CoreErrorStatus *status) { status->setSuppressed(suppressed); });
}

int CoreControl::setCredentialsRefused(bool refused, bool fresh)
{
    return changeErrorStatus([=](CoreErrorStatus *status) { status->setCredentialsRefused(refused, fresh); });
}

int CoreControl::reportCredentialsState(bool retrying)
{
    return askAccounts([retrying](CoreAccount *account) {
        account->errorSource()->reportCredentialsState(retrying);
        return true;
    });
}

int CoreControl::clearCredentialsState()
{
    return askAccounts([](CoreAccount *account) {
        account->errorSource()->clearCredentials();
        return true;
    });
}

int CoreControl::setAccountSetupComplete(bool complete)
{
    return askAccounts([complete](CoreAccount *account) {
        account->errorStatus()->setSetupComplete(complete);
        account->errorSource()->refreshSetup();
        return true;
    });
}

int CoreControl::setUndeliveredMessages(bool on, int count)
{
    return changeErrorStatus([=](CoreErrorStatus *status) { status->setUndeliveredMessages(on, count); });
}

int CoreControl::raiseProviderNotice()
{
    return changeErrorStatus([](CoreErrorStatus *status) { status->raiseNotice(); });
}

int CoreControl::setFeatureSupported(int feature, int level, bool on)
{
    return changeErrorStatus([=](CoreErrorStatus *status) { status->setFeatureSupported(feature, level, on); });
}

int CoreControl::setPasswordDaysLeft(int days)
{
    return changeErrorStatus([days](CoreErrorStatus *status) { status->passwordExpiry()->setDaysLeft(days); });
}

int CoreControl::setPasswordClock(const QDateTime &now)
{
    return changeErrorStatus([&now](CoreErrorStatus *status) { status->passwordExpiry()->setCurrentDateTime(now); });
}

int CoreControl::recheckPasswordExpiry()
{
    return changeErrorStatus([](CoreErrorStatus *status) { status->passwordExpiry()->requestRecheck(); });
}

int CoreControl::clearPasswordReminder(bool cleared)
{
    return changeErrorStatus([cleared](CoreErrorStatus *status) { status->passwordExpiry()->clearReminder(cleared); });
}

int CoreControl::withdrawPasswordReminder()
{
    return changeErrorStatus([](CoreErrorStatus *status) { status->passwordExpiry()->withdrawReminder(); });
}

int CoreControl::setCallForwarding(bool on)
{
    return changeErrorStatus([on](CoreErrorStatus *status) { status->callForwarding()->setValue(on); });
}

int CoreControl::checkDevice(int device)
{
    return changeErrorStatus([device](CoreErrorStatus *status) { status->deviceCheckSource()->check(device); });
}

int CoreControl::clearDeviceCheck()
{
    return changeErrorStatus([](CoreErrorStatus *status) { status->deviceCheckSource()->clear(); });
}

int CoreControl::setNetworkQualityPoor(bool poor)
{
    return changeErrorStatus([poor](CoreErrorStatus *status) {
        CoreHandle handle = status->networkQualityHandle();
        if (auto *flag = handle.as<CoreLiveSwitch>())
            flag->setValue(poor);
    });
}

int CoreControl::setSignInAgainDue(bool due)
{
    return askAccounts([due](CoreAccount *account) {
        LoginHandler *login = account->loginObject();
        if (login)
            login->setSignInAgainDue(due);
        return login != nullptr;
    });
}

int CoreControl::reportUpgradeResult(bool ok)
{
    return askAccounts([ok](CoreAccount *account) {
        account->updateService()->reportUpgradeResult(ok);
        return true;
    });
}

int CoreControl::reportUpgradeReady()
{
    return askAccounts([](CoreAccount *account) {
        account->updateService()->reportUpgradeReady();
        return true;
    });
}

int CoreControl::reportUpgradeDone()
{
    return askAccounts([](CoreAccount *account) {
        account->updateService()->reportUpgradeDone();
        return true;
    });
}

int CoreControl::setItemSourceReady(int source, bool ready)
{
    return askSessions([=](CoreSession *session) {
        if (!session->account())
            return false;
        session->setItemSourceReady(source, ready);
        return true;
    });
}

void CoreControl::setDeviceProblem(bool on)
{
    CoreDeviceMonitor::setProblem(on);
}

void CoreControl::setPlatformSupported(bool on)
{
    CoreErrorStatus::setPlatformSupported(on);
}

int CoreControl::setMeetingServiceConnected(bool connected)
{
    return askAccounts([connected](CoreAccount *account) {
        account->setMeetingServiceConnected(connected);
        return true;
    });
}
