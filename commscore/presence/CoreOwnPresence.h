#pragma once

// The signed-in user's own presence as the core publishes it: the chosen
// state (with its options and how long it lasts), the values of an advanced
// presence (end time, transfer number, ring reminder, alert-me-first and the
// number of rings) and the user's location. Owned by the account
// (CoreAccount::ownPresence).
//
// Publishing a state makes it the account's presence (CoreAccount::
// presenceState); the automatic state hands the choice back to the core,
// which then reports the user as available. The provider's location and
// advanced-presence reports arrive through locationChanged and
// advancedPresenceChanged (CoreControl::reportLocation and
// reportAdvancedPresence).

#include "commscore/presence/AdvancedPresenceRecord.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class CoreAccount;

class CoreOwnPresence : public QObject
{
    Q_OBJECT

public:
    explicit CoreOwnPresence(CoreAccount *account);
    ~CoreOwnPresence() override;

    // Publishes a presence state; durationSeconds -1 means until changed.
    // False, logged, for a value that is not a presence state.
    bool publish(int state, int options, int durationSeconds);

    // Values of the next advanced presence.
    void setEndTime(const QDateTime &until);
    void setTransferNumber(const QString &number);
    void setRingReminder(bool on);
    void setAlertMeFirst(bool on);
    void setNumberOfRings(int rings);

    QDateTime endTime() const { return m_endTime; }
    QString currentTransferNumber() const { return m_transferNumber; }
    bool ringReminder() const { return m_ringReminder; }
    bool alertMeFirst() const { return m_alertMeFirst; }
    int numberOfRings() const { return m_numberOfRings; }

    // Hands a location to the provider; it becomes the current location.
    void publishLocation(const AdvancedPresenceRecord &location);
    AdvancedPresenceRecord currentLocation() const { return m_location; }

    // What was published last, for the control side: the state, its options
    // and duration, and how many states and locations were published.
    int lastPublishedState() const { return m_lastState; }
    int lastPublishedOptions() const { return m_lastOptions; }
    int lastPublishedDuration() const { return m_lastDuration; }
    int publishCount() const { return m_publishCount; }
    int locationPublishCount() const { return m_locationPublishCount; }
    // How often the user asked to change the location (control side).
    int locationChangeRequestCount() const { return m_locationChangeRequests; }

public slots:
    // The user asks to change the location shared with the presence (the
    // own contact's menu): the core asks the client for its location editor
    // (locationEditorRequested), where the user sets what publishLocation
    // then hands over.
    void requestLocationChange();

signals:
    // The transfer number of the user's presence changed.
    void transferNumberChanged(const QString &number);
    // The provider reports the user's location or advanced presence.
    void locationChanged(const AdvancedPresenceRecord &location);
    void advancedPresenceChanged(const AdvancedPresenceRecord &presence);
    // The core wants the client's location editor shown.
    void locationEditorRequested();

private:
    CoreAccount *m_account;
    QDateTime m_endTime;
    QString m_transferNumber;
    bool m_ringReminder = false;
    bool m_alertMeFirst = false;
    int m_numberOfRings = 0;
    AdvancedPresenceRecord m_location;
    int m_lastState = 0;
    int m_lastOptions = 0;
    int m_lastDuration = 0;
    int m_publishCount = 0;
    int m_locationPublishCount = 0;
    int m_locationChangeRequests = 0;
};
