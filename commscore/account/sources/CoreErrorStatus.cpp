/*
 * Keeps the flags and counters behind the banners and owns the objects for the other banner
 * sources. Most setters store first and emit afterwards, without comparing old and new values, so
 * a receiver that reads back sees the new state and a repeated value is announced again. Feature
 * support and setup completeness are stored silently. Platform support lives in the process state,
 * not in this object.
 */
#include "commscore/account/sources/CoreErrorStatus.h"

#include "commscore/account/signin/CorePasswordExpiry.h"
#include "commscore/account/sources/CoreConnectionState.h"
#include "commscore/CoreProcessState.h"
#include "commscore/media/CoreDeviceCheckSource.h"
#include "commscore/settings/CoreLiveSwitch.h"

CoreErrorStatus::CoreErrorStatus(QObject *parent)
    : QObject(parent)
    , m_messagingClient(new CoreLiveSwitch(this))
    , m_messagingLink(new CoreConnectionState(this))
    , m_telephony(new CoreConnectionState(this))
    , m_callSettings(new CoreConnectionState(this))
    , m_password(new CorePasswordExpiry(this))
    , m_callForwarding(new CoreLiveSwitch(this))
    , m_deviceChecks(new CoreDeviceCheckSource(this))
    , m_networkQuality(new CoreLiveSwitch(this))
{
    // The messaging client is ready once the account is signed in.
    m_messagingClient->setValue(true);
}

CoreErrorStatus::~CoreErrorStatus() = default;

// freshRefusal may be null. It reports true only while a refusal stands: after
// setCredentialsRefused(false, true) it is set to false and the method returns true.
bool CoreErrorStatus::credentialsAccepted(bool *freshRefusal) const
{
    if (freshRefusal)
        *freshRefusal = m_credentialsRefused && m_freshRefusal;
    return !m_credentialsRefused;
}

// Matches the exact pair: support for feature 3 at level 2 says nothing about level 1.
bool CoreErrorStatus::supportsFeature(int feature, int level) const
{
    return m_features.contains(qMakePair(feature, level));
}

CoreHandle CoreErrorStatus::networkQualityHandle() const
{
    return CoreHandle(m_networkQuality);
}

bool CoreErrorStatus::isPlatformSupported()
{
    // Reads through existing(), which may give null; the platform then counts as supported.
    const CoreProcessState *state = CoreProcessState::existing();
    return !state || state->platformSupported;
}

void CoreErrorStatus::setState(int state)
{
    m_state = state;
    emit statusChanged();
}

void CoreErrorStatus::setCredentialsRefused(bool refused, bool fresh)
{
    m_credentialsRefused = refused;
    m_freshRefusal = fresh;
    emit statusChanged();
}

void CoreErrorStatus::setSuppressed(bool suppressed)
{
    // Suppression is passed on but not stored, so a receiver connected later cannot ask for it
    // here.
    emit suppressionChanged(0, suppressed);
}

void CoreErrorStatus::raiseNotice()
{
    m_noticePending = true;
    emit noticeRaised();
}

void CoreErrorStatus::setSetupComplete(bool complete)
{
    m_setupComplete = complete;
}

void CoreErrorStatus::setUndeliveredMessages(bool on, int count)
{
    m_undelivered = on;
    m_undeliveredCount = count;
    // The signal carries only the flag; receivers take the number from undeliveredCount(), which
    // is already up to date.
    emit undeliveredMessagesChanged(on);
}

void CoreErrorStatus::setFeatureSupported(int feature, int level, bool on)
{
    if (on)
        m_features.insert(qMakePair(feature, level));
    else
        m_features.remove(qMakePair(feature, level));
}

void CoreErrorStatus::setPlatformSupported(bool on)
{
    CoreProcessState::instance()->platformSupported = on;
}

void CoreErrorStatus::onNoticeAction()
{
    // Counts every call, whether or not a notice was pending.
    ++m_noticeActions;
    m_noticePending = false;
}
