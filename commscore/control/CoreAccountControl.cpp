/*
 * Steers accounts in two ways. Some setters leave a value in the shared state() or in a class-wide
 * setting and return nothing. The other methods pass a callable to askSessions or askAccounts,
 * which run it on the sessions or accounts that exist at that moment; its bool says whether that
 * one counts in the returned number. A session may have no account, so the callables for sessions
 * that need one test for null first and return false, while those for accounts use the pointer
 * directly.
 */
#include "commscore/control/CoreAccountControl.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreModeService.h"
#include "commscore/account/CoreUserRequests.h"
#include "commscore/account/signin/CorePasswordExpiry.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/account/signin/MeetingAccount.h"
#include "commscore/account/sources/CoreConnectionState.h"
#include "commscore/account/sources/CoreErrorSource.h"
#include "commscore/account/sources/CoreErrorStatus.h"
#include "commscore/account/sources/CoreRefreshSuspendSource.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsChangeSource.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/control/CoreControlTargets.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreItem.h"
#include "commscore/CoreItemRef.h"
#include "commscore/CoreNetwork.h"
#include "commscore/CoreNotices.h"
#include "commscore/CoreProcessState.h"
#include "commscore/media/CoreAudioDevice.h"
#include "commscore/media/CoreColorSource.h"
#include "commscore/media/CoreColorState.h"
#include "commscore/media/CoreDeviceCheckSource.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/services/CoreServices.h"
#include "commscore/services/CoreUpdateService.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/CoreFormRecord.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/CoreSessionListModel.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/session/SubSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreLiveSwitch.h"
#include "commscore/timeline/CoreTimelineChangeSource.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"

using namespace CoreControlTargets;

void CoreAccountControl::failNextSignIn(const QString &reason)
{
    // Only stores the reason, so it has to be set before the sign-in it is meant for reaches its
    // check.
    state()->forcedSignInFailure = reason;
}

void CoreAccountControl::setSecondLinkEnabled(bool on)
{
    state()->secondLinkEnabled = on;
}

int CoreAccountControl::requestPortalOffer()
{
    return askSessions([](CoreSession *session) {
        CoreAccount *account = session->account();
        if (!account)
            return false;
        // Slots connected directly run inside this emit, so they are done before the count is
        // returned.
        emit account->portalOfferRequested();
        return true;
    });
}

void CoreAccountControl::setAccountsHeadless(bool on)
{
    state()->headlessAccounts = on;
}

int CoreAccountControl::askPolicyQuestion()
{
    // The session's own answer decides whether it counts, as in requestPasswordChange and
    // requireReauthentication; a session that returns false is left out of the number.
    return askSessions([](CoreSession *session) { return session->askPolicyQuestion(); });
}

int CoreAccountControl::requestPasswordChange(int code, bool flag)
{
    return askSessions(
        [code, flag](CoreSession *session) { return session->requestPasswordChange(code, flag); });
}

int CoreAccountControl::requireReauthentication()
{
    return askSessions([](CoreSession *session) { return session->requireReauthentication(); });
}

void CoreAccountControl::setAccountKind(int kind)
{
    state()->accountKind = kind;
}

void CoreAccountControl::setSignOutWithoutConfirmation(bool on)
{
    state()->signOutWithoutConfirmation = on;
}

void CoreAccountControl::setAccountsWithoutSessionControl(bool on)
{
    state()->accountsWithoutSessionControl = on;
}

void CoreAccountControl::setAddinAttachRefused(bool on)
{
    state()->addinAttachRefused = on;
}

void CoreAccountControl::setLoginTokensRefused(bool on)
{
    state()->loginTokensRefused = on;
}

void CoreAccountControl::setSignInDetailsManaged(bool on)
{
    state()->signInDetailsManaged = on;
}

int CoreAccountControl::resetConnection(int reason, bool reconnected)
{
    return askAccounts([reason, reconnected](CoreAccount *account) {
        // Only the signal goes out; unlike reportAccountState, this writes nothing to the account.
        emit account->connectionReset(reason, reconnected);
        return true;
    });
}

int CoreAccountControl::reportAccountState(int accountState, int value)
{
    return askAccounts([accountState, value](CoreAccount *account) {
        // The state is written before the signal, so a slot that asks the account meets the new
        // value. The number is taken as given, without a range check.
        account->m_state = accountState;
        emit account->stateReported(0, account, value);
        return true;
    });
}

int CoreAccountControl::setLiveSwitch(bool on)
{
    return askAccounts([on](CoreAccount *account) {
        // An account counts even when its switch already had this value.
        account->liveSwitch()->setValue(on);
        return true;
    });
}

void CoreAccountControl::setPasswordChangesAccepted(bool on)
{
    // One value for the whole class, not one per account, so no pass over the accounts is needed
    // and it can be set before anyone signs in.
    CoreAccount::s_passwordChangesAccepted = on;
}

int CoreAccountControl::setOfferedModes(const QList<int> &modes)
{
    // Capturing the list by reference is enough: the calls are over when the count comes back,
    // while the caller's list still exists.
    return askAccounts([&modes](CoreAccount *account) {
        account->modeService()->setModes(modes);
        return true;
    });
}

int CoreAccountControl::setModeAvailable(bool available)
{
    return askAccounts([available](CoreAccount *account) {
        account->modeService()->setAvailable(available);
        return true;
    });
}

int CoreAccountControl::reportMode(int kind)
{
    return askAccounts([kind](CoreAccount *account) {
        // The kind is passed on as it is; it is not compared here with the modes given to
        // setOfferedModes.
        account->modeService()->reportMode(kind);
        return true;
    });
}

void CoreAccountControl::setAccountsWithoutAudioDevice(bool on)
{
    // Concerns later sign-ins only. removeAudioDevices deals with the accounts that exist, so both
    // calls are needed when no account is to have a device.
    state()->accountsWithoutAudioDevice = on;
}

int CoreAccountControl::removeAudioDevices()
{
    return askAccounts([](CoreAccount *account) {
        CoreAudioDevice *device = account->audioDevice();
        // Deleting null does nothing, so no test is needed first. An account without a device
        // returns false and is not counted.
        delete device;
        return device != nullptr;
    });
}

// Inside this method the name state means the parameter and hides the function state() that the
// setters above use.
int CoreAccountControl::setMessagingState(int state)
{
    return askSessions([state](CoreSession *session) {
        CoreAccount *account = session->account();
        // The null test must stand first, since && then skips the call. The connection's own
        // answer is the result: if it refuses the value for each of two accounts, the method
        // returns 0.
        return account && account->messagingConnection()->setState(state);
    });
}

int CoreAccountControl::setMessagingError(bool error)
{
    return askSessions([error](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->messagingConnection()->setError(error);
        // Each session with an account counts, whatever the error flag was before;
        // setMessagingState instead counts only accepted values.
        return account != nullptr;
    });
}

int CoreAccountControl::announceContactsChange(int change)
{
    return askSessions([change](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->contactsChangeSource()->announce(change);
        return account != nullptr;
    });
}

int CoreAccountControl::addRoom(const QString &name, const QString &address, const QString &dialInNumber,
                         const QString &accessCode)
{
    // The texts pass through OutsideText before an account gets them: the name as a name, and the
    // address, dial-in number and access code all as addresses. Each account gets its own addRoom
    // call, and two calls with the same texts are not merged here.
    return askSessions([&](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->addRoom(OutsideText::name(name), OutsideText::address(address),
                             OutsideText::address(dialInNumber), OutsideText::address(accessCode));
        return account != nullptr;
    });
}

int CoreAccountControl::setServiceLastDialedNumber(const QString &number)
{
    return askSessions([&number](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->serviceBridge()->setLastDialedNumber(number);
        return account != nullptr;
    });
}

void CoreAccountControl::setRoomGuestLobbyEnabled(bool on)
{
    // Goes to CoreRoom itself and not to an account, so there is no number to return and it works
    // with nobody signed in.
    CoreRoom::setGuestLobbyEnabled(on);
}

int CoreAccountControl::requestMainWindowActivation()
{
    return askSessions([](CoreSession *session) {
        CoreAccount *account = session->account();
        // The signal is emitted on the manager's behalf and nothing is stored, so an account that
        // signs in later does not learn of the request.
        if (account)
            emit account->communicationsManager()->activationRequested();
        return account != nullptr;
    });
}

int CoreAccountControl::requestSearchReset()
{
    return askSessions([](CoreSession *session) {
        CoreAccount *account = session->account();
        // An account counts as soon as the signal is emitted, whether or not a slot is connected
        // to it.
        if (account)
            emit account->communicationsManager()->searchResetRequested();
        return account != nullptr;
    });
}

int CoreAccountControl::setRefreshSuspended(bool suspended)
{
    // Nothing here ends a suspension after a time; the caller has to call again with false.
    return askSessions([suspended](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->refreshSuspendSource()->setSuspended(suspended);
        return account != nullptr;
    });
}

int CoreAccountControl::announceTimelineChange()
{
    // The announcement carries no detail of what changed, so a listener learns only that something
    // did.
    return askSessions([](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->timelineChangeSource()->announceChange();
        return account != nullptr;
    });
}

int CoreAccountControl::setDirectorySearchAvailable(bool available)
{
    // Reaches only the accounts present at the call. Nothing goes into state(), so for an account
    // that signs in later the call has to be repeated.
    return askSessions([available](CoreSession *session) {
        CoreAccount *account = session->account();
        if (account)
            account->searchSource()->setDirectoryAvailable(available);
        return account != nullptr;
    });
}
