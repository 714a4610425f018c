/*
 * Drives the error and banner state of the simulated core from outside. Session errors are put to
 * the started sessions directly, while most other functions hand a small lambda to
 * changeErrorStatus or askAccounts, which run it for every signed-in account before the call
 * returns. The lambda's answer decides whether that account counts, so the returned number is how
 * many were reached, and 0 means that nobody was signed in or nobody took the change. The last two
 * functions set process-wide values and need no session at all.
 */
#include "commscore/control/CoreErrorControl.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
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

#include <QPointer>

using namespace CoreControlTargets;

namespace {

// Applies change to the error status of every signed-in account. The inner lambda answers true
// whatever change did, so the result is the number of signed-in accounts and says nothing about
// whether a value really differed. With two accounts signed in and one session still without an
// account, the result is 2.
template<typename Change>
int changeErrorStatus(Change change)
{
    // Capturing change by reference is enough, because askAccounts calls the lambda before it
    // returns and does not keep it.
    return askAccounts([&change](CoreAccount *account) {
        change(account->errorStatus());
        return true;
    });
}

} // namespace

// Works on sessions rather than accounts, so a session where nobody is signed in is asked too. A
// session counts only when its reportError answers true: three sessions of which one answers false
// give 2.
int CoreErrorControl::raiseSessionError(int code, int detail, bool fromLoginObject)
{
    // A receiver may end a session while it is told.
    const QList<QPointer<CoreSession>> sessions = state()->sessions;
    int reported = 0;
    // The loop runs over a copy of the list, so a session that leaves the process state's list
    // meanwhile does not disturb it. A QPointer turns null once its session is destroyed, hence
    // the test right before the call.
    for (const QPointer<CoreSession> &session : sessions) {
        if (session && session->reportError(code, detail, fromLoginObject))
            ++reported;
    }
    return reported;
}

int CoreErrorControl::clearSessionError()
{
    // Copied for the same reason as in raiseSessionError: clearing an error notifies receivers,
    // and one of them may end a session that is still ahead in the loop.
    const QList<QPointer<CoreSession>> sessions = state()->sessions;
    int reported = 0;
    for (const QPointer<CoreSession> &session : sessions) {
        if (session && session->clearError())
            ++reported;
    }
    return reported;
}

int CoreErrorControl::setBannerConnection(BannerConnection which, bool active, bool watched, int state, bool error)
{
    // The lambda copies its values, and the parameter named state hides the helper state() inside
    // this function.
    return changeErrorStatus([=](CoreErrorStatus *status) {
        // The two named cases are tested in turn and anything else falls to the call settings
        // connection, so a new BannerConnection value needs its own branch here or it would change
        // that one.
        CoreConnectionState *connection = which == BannerConnection::MessagingLink ? status->messagingLink()
            : which == BannerConnection::Telephony                                  ? status->telephonyConnection()
                                                                                    : status->callSettingsConnection();
        connection->setValues(active, watched, state, error);
    });
}

int CoreErrorControl::setMessagingClientReady(bool ready)
{
    return changeErrorStatus([ready](CoreErrorStatus *status) { status->messagingClient()->setValue(ready); });
}

int CoreErrorControl::setAccountErrorState(int state)
{
    return changeErrorStatus([state](CoreErrorStatus *status) { status->setState(state); });
}

int CoreErrorControl::setBannerSuppressed(bool suppressed)
{
    return changeErrorStatus([suppressed](CoreErrorStatus *status) { status->setSuppressed(suppressed); });
}

int CoreErrorControl::setCredentialsRefused(bool refused, bool fresh)
{
    return changeErrorStatus([=](CoreErrorStatus *status) { status->setCredentialsRefused(refused, fresh); });
}

int CoreErrorControl::reportCredentialsState(bool retrying)
{
    // This goes to the account's error source, not to its error status, so it is separate from
    // setCredentialsRefused and cannot use changeErrorStatus.
    return askAccounts([retrying](CoreAccount *account) {
        account->errorSource()->reportCredentialsState(retrying);
        return true;
    });
}

int CoreErrorControl::clearCredentialsState()
{
    return askAccounts([](CoreAccount *account) {
        account->errorSource()->clearCredentials();
        return true;
    });
}

int CoreErrorControl::setAccountSetupComplete(bool complete)
{
    return askAccounts([complete](CoreAccount *account) {
        // The flag is stored before the error source is asked to check again. In the opposite
        // order the check would run while the old flag still stood.
        account->errorStatus()->setSetupComplete(complete);
        account->errorSource()->refreshSetup();
        return true;
    });
}

int CoreErrorControl::setUndeliveredMessages(bool on, int count)
{
    return changeErrorStatus([=](CoreErrorStatus *status) { status->setUndeliveredMessages(on, count); });
}

int CoreErrorControl::raiseProviderNotice()
{
    return changeErrorStatus([](CoreErrorStatus *status) { status->raiseNotice(); });
}

int CoreErrorControl::setFeatureSupported(int feature, int level, bool on)
{
    return changeErrorStatus([=](CoreErrorStatus *status) { status->setFeatureSupported(feature, level, on); });
}

int CoreErrorControl::setPasswordDaysLeft(int days)
{
    // The password functions all act on the expiry object that the error status holds, so a clock
    // set through setPasswordClock and the days set here belong to the same account's reminder.
    return changeErrorStatus([days](CoreErrorStatus *status) { status->passwordExpiry()->setDaysLeft(days); });
}

int CoreErrorControl::setPasswordClock(const QDateTime &now)
{
    // The date is captured by reference, which holds because every account is handled before this
    // function returns.
    return changeErrorStatus([&now](CoreErrorStatus *status) { status->passwordExpiry()->setCurrentDateTime(now); });
}

int CoreErrorControl::recheckPasswordExpiry()
{
    return changeErrorStatus([](CoreErrorStatus *status) { status->passwordExpiry()->requestRecheck(); });
}

int CoreErrorControl::clearPasswordReminder(bool cleared)
{
    return changeErrorStatus([cleared](CoreErrorStatus *status) { status->passwordExpiry()->clearReminder(cleared); });
}

int CoreErrorControl::withdrawPasswordReminder()
{
    return changeErrorStatus([](CoreErrorStatus *status) { status->passwordExpiry()->withdrawReminder(); });
}

int CoreErrorControl::setCallForwarding(bool on)
{
    return changeErrorStatus([on](CoreErrorStatus *status) { status->callForwarding()->setValue(on); });
}

int CoreErrorControl::checkDevice(int device)
{
    return changeErrorStatus([device](CoreErrorStatus *status) { status->deviceCheckSource()->check(device); });
}

int CoreErrorControl::clearDeviceCheck()
{
    return changeErrorStatus([](CoreErrorStatus *status) { status->deviceCheckSource()->clear(); });
}

int CoreErrorControl::setNetworkQualityPoor(bool poor)
{
    return changeErrorStatus([poor](CoreErrorStatus *status) {
        // The status gives out a handle, not the switch itself. The handle stays in a local while
        // the switch taken from it is used, and the switch is set only if the handle really yields
        // a CoreLiveSwitch.
        CoreHandle handle = status->networkQualityHandle();
        if (auto *flag = handle.as<CoreLiveSwitch>())
            flag->setValue(poor);
    });
}

int CoreErrorControl::setSignInAgainDue(bool due)
{
    return askAccounts([due](CoreAccount *account) {
        // An account may have no login object. Such an account is passed over and not counted, so
        // the result can be lower than the number of signed-in accounts.
        LoginHandler *login = account->loginObject();
        if (login)
            login->setSignInAgainDue(due);
        return login != nullptr;
    });
}

int CoreErrorControl::reportUpgradeResult(bool ok)
{
    return askAccounts([ok](CoreAccount *account) {
        // The upgrade reports go through the account's update service, which is reached from the
        // account and not from its error status.
        account->updateService()->reportUpgradeResult(ok);
        return true;
    });
}

int CoreErrorControl::reportUpgradeReady()
{
    return askAccounts([](CoreAccount *account) {
        account->updateService()->reportUpgradeReady();
        return true;
    });
}

int CoreErrorControl::reportUpgradeDone()
{
    return askAccounts([](CoreAccount *account) {
        account->updateService()->reportUpgradeDone();
        return true;
    });
}

int CoreErrorControl::setItemSourceReady(int source, bool ready)
{
    // Readiness of an item source is kept by the session, so this asks sessions instead of
    // accounts. A session without an account is left unchanged and uncounted, which keeps the
    // result a number of accounts as for the other functions.
    return askSessions([=](CoreSession *session) {
        if (!session->account())
            return false;
        session->setItemSourceReady(source, ready);
        return true;
    });
}

void CoreErrorControl::setDeviceProblem(bool on)
{
    // A static call that visits no session, so it takes effect even when nobody is signed in and
    // there is no count to return.
    CoreDeviceMonitor::setProblem(on);
}

void CoreErrorControl::setPlatformSupported(bool on)
{
    CoreErrorStatus::setPlatformSupported(on);
}
