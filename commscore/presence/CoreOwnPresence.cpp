/*
 * Applies a chosen presence state to the account and remembers what was published last. Only
 * publish() reaches the account; the advanced values and the location are just stored here for
 * others to read, and publish() does not look at them.
 */
#include "commscore/presence/CoreOwnPresence.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/presence/PresenceState.h"
#include "platform/Log.h"

#include <QMetaMethod>

CoreOwnPresence::CoreOwnPresence(CoreAccount *account)
    : QObject(account)
    , m_account(account)
{
    AdvancedPresenceRecord::metaTypeId();
}

CoreOwnPresence::~CoreOwnPresence() = default;

bool CoreOwnPresence::publish(int state, int options, int durationSeconds)
{
    // The automatic state lets the core decide, and do not disturb for no
    // time ends it; either way the core finds the user available.
    const bool endsChoice = state == PresenceState::AutomaticAvailable
        || (state == PresenceState::DoNotDisturb && durationSeconds == 0);
    // Example: do not disturb with 0 seconds is shown as available, while with 3600 or -1 seconds
    // it stays do not disturb.
    const int shown = endsChoice ? int(PresenceState::Available) : state;
    if (!m_account || !m_account->setPresenceState(shown)) {
        LOG_CAT(4, "core") << "Presence state" << state << "cannot be published";
        return false;
    }
    // Reached only after the account took the state, so a refused one leaves the last values and
    // the count untouched. The state is stored as requested: after AutomaticAvailable the account
    // shows Available, but lastPublishedState returns AutomaticAvailable.
    m_lastState = state;
    m_lastOptions = options;
    m_lastDuration = durationSeconds;
    ++m_publishCount;
    LOG_CAT(1, "core") << "Published presence state" << state << "for" << durationSeconds << "s";
    return true;
}

void CoreOwnPresence::setEndTime(const QDateTime &until)
{
    m_endTime = until;
}

void CoreOwnPresence::setTransferNumber(const QString &number)
{
    // Setting the same number again emits nothing, so listeners hear of real changes only.
    if (number == m_transferNumber)
        return;
    m_transferNumber = number;
    emit transferNumberChanged(number);
}

void CoreOwnPresence::setRingReminder(bool on)
{
    m_ringReminder = on;
}

void CoreOwnPresence::setAlertMeFirst(bool on)
{
    m_alertMeFirst = on;
}

void CoreOwnPresence::setNumberOfRings(int rings)
{
    m_numberOfRings = rings;
}

void CoreOwnPresence::publishLocation(const AdvancedPresenceRecord &location)
{
    m_location = location;
    ++m_locationPublishCount;
    LOG_CAT(1, "core") << "Location published";
}

void CoreOwnPresence::requestLocationChange()
{
    ++m_locationChangeRequests;
    // The request is already counted at this point, whether or not an editor listens. Without a
    // listener the signal would vanish unnoticed, hence the log entry.
    if (!isSignalConnected(QMetaMethod::fromSignal(&CoreOwnPresence::locationEditorRequested))) {
        LOG_CAT(4, "core") << "A location change was asked for, but no location editor listens";
        return;
    }
    LOG_CAT(1, "core") << "Asking the client for its location editor";
    emit locationEditorRequested();
}
