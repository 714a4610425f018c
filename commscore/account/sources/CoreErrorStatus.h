#pragma once

// The account's error and notice status as the banner strip of the main
// window reads it: the account's service state (12: signed in and settled,
// so the banner may be brought in line), whether banners are suppressed for
// now, whether the stored credentials were accepted, and a pending notice of
// the provider with its action. Owned by the account; the control API
// drives it.
//
// It also holds the account's other sources of banner lines, each owned by
// the status and never null: the three connections (the messaging client
// and its link, the telephony connection, the call-settings connection), the
// password expiry, the call-forwarding switch, the device checks and the
// object behind the handle of the network quality.

#include "commscore/CoreHandle.h"

#include <QObject>
#include <QSet>

class CoreConnectionState;
class CoreDeviceCheckSource;
class CoreLiveSwitch;
class CorePasswordExpiry;

class CoreErrorStatus : public QObject
{
    Q_OBJECT

public:
    static constexpr int SettledState = 12;

    explicit CoreErrorStatus(QObject *parent = nullptr);
    ~CoreErrorStatus() override;

    int state() const { return m_state; }
    // False when the provider refused the stored credentials; freshRefusal
    // then tells whether the refusal came from a sign-in just now.
    bool credentialsAccepted(bool *freshRefusal) const;
    bool noticePending() const { return m_noticePending; }
    int noticeActionCount() const { return m_noticeActions; }
    // False while the account lacks details the user must enter in the
    // settings (a voice-mail number).
    bool isSetupComplete() const { return m_setupComplete; }
    // Messages the provider could not deliver: whether to report them and
    // how many (0: an unknown number; negative: nothing to say).
    bool hasUndeliveredMessages() const { return m_undelivered; }
    int undeliveredCount() const { return m_undeliveredCount; }
    // Whether the provider announced a feature at a level for this account.
    bool supportsFeature(int feature, int level) const;
    // Whether the core supports this computer (process-wide).
    static bool isPlatformSupported();

    CoreLiveSwitch *messagingClient() const { return m_messagingClient; }
    CoreConnectionState *messagingLink() const { return m_messagingLink; }
    CoreConnectionState *telephonyConnection() const { return m_telephony; }
    CoreConnectionState *callSettingsConnection() const { return m_callSettings; }
    CorePasswordExpiry *passwordExpiry() const { return m_password; }
    CoreLiveSwitch *callForwarding() const { return m_callForwarding; }
    CoreDeviceCheckSource *deviceCheckSource() const { return m_deviceChecks; }
    // A handle to the network-quality flag; release it after use.
    CoreHandle networkQualityHandle() const;

    // Control API; each announces itself as the core would.
    void setState(int state);
    void setCredentialsRefused(bool refused, bool fresh);
    void setSuppressed(bool suppressed);
    void raiseNotice();
    // Announced by the credentials state's refresh, not by the status.
    void setSetupComplete(bool complete);
    void setUndeliveredMessages(bool on, int count);
    void setFeatureSupported(int feature, int level, bool on);
    static void setPlatformSupported(bool on);
    // The status changed without a change of its own (another source did).
    void announceChange() { emit statusChanged(); }

public slots:
    // The user asked for the notice's action.
    void onNoticeAction();

signals:
    void statusChanged();
    void suppressionChanged(int reason, bool suppressed);
    void noticeRaised();
    void undeliveredMessagesChanged(bool on);

private:
    int m_state = 0;
    bool m_credentialsRefused = false;
    bool m_freshRefusal = false;
    bool m_noticePending = false;
    int m_noticeActions = 0;
    bool m_setupComplete = true;
    bool m_undelivered = false;
    int m_undeliveredCount = 0;
    QSet<QPair<int, int>> m_features;
    CoreLiveSwitch *m_messagingClient;
    CoreConnectionState *m_messagingLink;
    CoreConnectionState *m_telephony;
    CoreConnectionState *m_callSettings;
    CorePasswordExpiry *m_password;
    CoreLiveSwitch *m_callForwarding;
    CoreDeviceCheckSource *m_deviceChecks;
    CoreLiveSwitch *m_networkQuality;
};
