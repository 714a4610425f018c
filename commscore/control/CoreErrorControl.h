#pragma once

// The control API's share for errors (tests and the demo): provider errors
// of the core sessions and the sources of the banner strip.
// CoreControl offers it with the rest; GUI thread.

#include <QDateTime>

class CoreErrorControl
{
public:
    // Makes every started core session report a provider error
    // (CoreSession::errorOccurred with code and detail, see CommsCore's
    // ErrorCode and ErrorDetail). The source is the signed-in account, or the
    // login object while nobody is signed in or when fromLoginObject is set.
    // Returns how many sessions reported it.
    static int raiseSessionError(int code, int detail, bool fromLoginObject = false);

    // Every started core session reports that the error condition has gone
    // (CoreSession::errorCleared). Returns how many sessions reported it.
    static int clearSessionError();

    // The banner strip's sources of every signed-in account: its error
    // status (CoreErrorStatus) and the parts the status holds, the
    // credentials state (CoreErrorSource), the login object, the update
    // service and the core session's item sources. Each returns how many
    // accounts took it. setAccountErrorState sets the status's state value
    // (12: settled) and announces a change; setAccountSetupComplete also
    // asks the credentials state to check the settings again.
    enum class BannerConnection { MessagingLink, Telephony, CallSettings };
    static int setBannerConnection(BannerConnection which, bool active, bool watched, int state, bool error);
    static int setMessagingClientReady(bool ready);
    static int setAccountErrorState(int state);
    static int setBannerSuppressed(bool suppressed);
    static int setCredentialsRefused(bool refused, bool fresh);
    static int reportCredentialsState(bool retrying);
    static int clearCredentialsState();
    static int setAccountSetupComplete(bool complete);
    static int setUndeliveredMessages(bool on, int count);
    static int raiseProviderNotice();
    static int setFeatureSupported(int feature, int level, bool on);
    static int setPasswordDaysLeft(int days);

    // An invalid date and time gives the reminder's clock back to the system.
    static int setPasswordClock(const QDateTime &now);
    static int recheckPasswordExpiry();
    static int clearPasswordReminder(bool cleared);
    static int withdrawPasswordReminder();
    static int setCallForwarding(bool on);
    static int checkDevice(int device);
    static int clearDeviceCheck();
    static int setNetworkQualityPoor(bool poor);
    static int setSignInAgainDue(bool due);
    static int reportUpgradeResult(bool ok);
    static int reportUpgradeReady();
    static int reportUpgradeDone();
    static int setItemSourceReady(int source, bool ready);

    // Process-wide: a media device has a problem (CoreDeviceMonitor), the
    // core supports this computer; no problem and supported after reset.
    static void setDeviceProblem(bool on);
    static void setPlatformSupported(bool on);
};
