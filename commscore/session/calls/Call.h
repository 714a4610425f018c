#pragma once

// One call of a communication session, as the core library hands it to the
// client: its state, whether the own microphone is muted and whether the
// call is being recorded. Pages read it through the session object.
//
// The session control makes a call with its session (CoreSessionControl::
// startCall) and drives its state as the provider answers, holds or ends it;
// until then a call reports the initial values below.

#include "commscore/RefCounter.h"

#include <QObject>
#include <QStringList>

class CallRemoteParty;

class Call : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool muted READ isMuted NOTIFY mutedChanged)
    Q_PROPERTY(RecordingState recordingState READ recordingState NOTIFY recordingStateChanged)

public:
    // The call's progress. The client relies on these numbers: 1 and 3 bring
    // a session window forward, 7 to 9 are the held states, 10 ends a call.
    enum State {
        Idle = 0,
        Ringing = 1,
        Dialing = 2,
        Active = 3,
        Proceeding = 4,
        RemoteRinging = 5,
        Answering = 6,
        OnHold = 7,
        RemoteHold = 8,
        BothHold = 9,
        Ended = 10
    };
    Q_ENUM(State)

    // Whether and how the call is recorded; Unavailable when the provider
    // offers no recording for it.
    enum RecordingState {
        RecordingUnavailable = -1,
        NotRecording = 0,
        Recording = 1,
        RecordingPaused = 2
    };
    Q_ENUM(RecordingState)

    // Why a call the user placed ended before anyone talked: the far end
    // was busy, declined it or let it ring until the provider gave up.
    enum EndReason {
        NoEndReason = 0,
        FarEndBusy = 1,
        FarEndDeclined = 2,
        FarEndNoAnswer = 3
    };
    Q_ENUM(EndReason)

    explicit Call(QObject *parent = nullptr);
    ~Call() override;

    State state() const { return m_state; }
    // The call's identifier, which the provider's call-id requests name;
    // 0 until the session control gives one.
    int callId() const { return m_callId; }
    // Control API.
    void setCallId(int id) { m_callId = id; }
    bool isMuted() const { return m_muted; }
    RecordingState recordingState() const { return m_recordingState; }
    // Control API: recordingStateChanged follows a change.
    void setRecordingState(RecordingState recordingState);
    // Control API: moves the call on; stateChanged follows a change.
    void setState(State state);
    // The kind of call: 1 audio (the default), 2 and 5 the two kinds of
    // video call; other numbers are audio kinds of the provider.
    int callType() const { return m_callType; }
    void setCallType(int type) { m_callType = type; }
    static bool isVideoType(int type) { return type == 2 || type == 5; }
    // Whether the user's own video is stopped in the call (the camera is
    // off); false at the start. Control API: the setter, which
    // ownVideoStoppedChanged follows on a change.
    bool isOwnVideoStopped() const { return m_ownVideoStopped; }
    void setOwnVideoStopped(bool stopped);

    // The two steps that make the call a pickup of a monitored line's call,
    // in this order: the line whose call is taken, then the party the call
    // goes to. The stand-in keeps both for the control API.
    void setPickupLine(const QString &target);
    // A later party than the first (the call was passed on) is reported
    // by remotePartyChanged.
    void setRemoteParty(const QString &target);
    QString pickupLine() const { return m_pickupLine; }
    QString remoteParty() const { return m_remoteParty; }
    // Whether setPickupLine came before setRemoteParty.
    bool isPickupPrepared() const { return m_pickupPrepared; }

    // --- What the user does to the call (the call menus) ----------------
    // A call that ended can no longer be acted on.
    bool isFinished() const { return m_state == Ended; }
    // Set by the core before the call ends; NoEndReason for any other end.
    EndReason endReason() const { return m_endReason; }
    void setEndReason(EndReason reason) { m_endReason = reason; }
    // Mutes or unmutes the own microphone (unmute's reason: 0 the user);
    // mutedChanged follows a change.
    void mute();
    void unmute(int reason = 0);
    // Holds a connected call or resumes the user's hold; nothing in another
    // state. A call the far end holds stays held by the far end.
    void toggleHold();
    // The user hangs up (reason 0); the session ends the call on the next
    // event-loop turn (hangUpRequested). Nothing once the call is finished.
    void hangUp(int reason = 0);
    int hangUpCount() const { return m_hangUpCount; }
    // Control API: the far end holds (true) or resumes (false) the call.
    bool setRemoteHold(bool held);
    // The dial pad's tones (0-9, * and #, up to 32 at a time) go to the far
    // end of a connected call; false, and nothing sent, otherwise. The far
    // end of the simulated provider keeps what it heard.
    bool sendTones(const QString &tones);
    // Control API: the tones the far end heard, in order.
    QString heardTones() const { return m_heardTones; }
    // Whether the call came in (rang here) rather than went out. Control
    // API: the setter.
    bool isIncoming() const { return m_incoming; }
    void setIncoming(bool incoming) { m_incoming = incoming; }
    // The address of the call's far end (a number or an address; empty
    // when unknown), and the call's second text: the name the provider
    // gives the far end. Control API: the setter.
    QString remoteAddress() const { return m_remoteAddress; }
    void setRemoteAddress(const QString &address) { m_remoteAddress = address; }
    QString secondText() const;
    // The other party as the provider describes it (never null; owned).
    CallRemoteParty *remotePartyInfo() const { return m_remotePartyInfo; }
    // Who calls, as the provider reports it: the caller's identity (a number
    // or an address; empty when unknown), other numbers of the caller,
    // whether the caller withholds its identity, and the alert-info text
    // that asks for a distinctive ring (empty: the usual ring). Control API:
    // the setters.
    QString identity() const { return m_identity; }
    void setIdentity(const QString &identity) { m_identity = identity; }
    QStringList alternativeNumbers() const { return m_alternativeNumbers; }
    void setAlternativeNumbers(const QStringList &numbers) { m_alternativeNumbers = numbers; }
    bool isIdentityWithheld() const { return m_identityWithheld; }
    void setIdentityWithheld(bool on) { m_identityWithheld = on; }
    // Whether the identity is a phone number rather than an address.
    bool hasNumberIdentity() const;
    QString alertInfo() const { return m_alertInfo; }
    void setAlertInfo(const QString &alertInfo) { m_alertInfo = alertInfo; }
    // The name the client found for the caller; displayTextChanged follows
    // a change.
    QString displayText() const { return m_displayText; }
    void setDisplayText(const QString &text);
    // Set by the core after a reset of the call's signalling: the client
    // clears what it derived (the display text and the alert info) and
    // brings the session forward. Control API: the setter.
    bool hasResetCondition() const { return m_resetCondition; }
    void setResetCondition(bool on) { m_resetCondition = on; }
    void clearDerivedValues();
    // --- Transfer and conference --------------------------------------
    // An executive's call that the user handles as assistant (its transfer
    // goes to the executive's assistants), and a call that takes no other
    // call into a conference. Control API: the setters;
    // executiveCallChanged follows a change of the first.
    bool isExecutiveCall() const { return m_executiveCall; }
    void setExecutiveCall(bool on);
    // Whether the user takes an executive's call as the second party (the
    // call reached the executive's line and the user answers for them);
    // false unless the control API sets it.
    bool isExecutiveSecondParty() const { return m_executiveSecondParty; }
    void setExecutiveSecondParty(bool on) { m_executiveSecondParty = on; }
    bool isSingleCall() const { return m_singleCall; }
    void setSingleCall(bool on) { m_singleCall = on; }
    // The call's executive-transfer operation: asks its session
    // (executiveTransferRequested) to pass the call to the assistant that
    // the sending entry names; nothing for a finished call.
    Q_INVOKABLE void executiveTransfer();
    // A call still being placed goes to a meeting instead of its party: it
    // ends here. Counted for the control API.
    Q_INVOKABLE void redirectToMeeting();
    int meetingRedirects() const { return m_meetingRedirects; }
    // --- end of transfer and conference -------------------------------

    // Counted handles (CountedRef) to the call, such as the call debug
    // window's. The core keeps the first reference; the session still ends
    // the call, so holders watch its destroyed signal.
    RefCounter &refCounter() { return m_refCounter; }

signals:
    void stateChanged(int state);
    void mutedChanged(bool muted);
    void recordingStateChanged(int recordingState);
    void remotePartyChanged(const QString &previousParty, const QString &newParty);
    void hangUpRequested(int reason);
    void displayTextChanged();
    void executiveTransferRequested(const QString &address);
    void executiveCallChanged(bool executive);
    // Tones reached the far end; count is how many.
    void tonesSent(int count);
    void ownVideoStoppedChanged(bool stopped);

private:
    State m_state = Idle;
    EndReason m_endReason = NoEndReason;
    int m_callId = 0;
    bool m_muted = false;
    RecordingState m_recordingState = RecordingUnavailable;
    int m_callType = 1;
    bool m_ownVideoStopped = false;
    bool m_incoming = false;
    QString m_remoteAddress;
    int m_meetingRedirects = 0;

    QString m_pickupLine;
    QString m_remoteParty;
    bool m_pickupPrepared = false;
    QString m_identity;
    QStringList m_alternativeNumbers;
    bool m_identityWithheld = false;
    QString m_alertInfo;
    QString m_displayText;
    bool m_resetCondition = false;

    int m_hangUpCount = 0;
    QString m_heardTones;
    CallRemoteParty *m_remotePartyInfo = nullptr;
    bool m_executiveCall = false;
    bool m_executiveSecondParty = false;
    bool m_singleCall = false;

    RefCounter m_refCounter{1, false, "Call"};
};
