#pragma once

// The meeting that a guest of the alternate (meeting-guest) client takes
// part in, as the core library reports it: how far joining has come
// (state), why it cannot go on yet (errorCode, e.g.
// LiveMeetingSession.NotStarted in QML), the meeting's name and the name
// under which the guest takes part.
//
// Client side: reads the properties, follows stateChanged and hands the
// guest's name over with setGuestName while the session waits for it.
// Core side: drives the session with setState, setErrorCode, setName and
// setOwnParticipantName.
//
// The guest's name is personal data: it is never logged.

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QStringList>

class LiveMeetingParticipant;
class LiveMeetingParticipantModel;

class LiveMeetingSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(ErrorCode errorCode READ errorCode NOTIFY errorCodeChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString ownParticipantName READ ownParticipantName NOTIFY ownParticipantNameChanged)
    Q_PROPERTY(QString guestName READ guestName NOTIFY guestNameChanged)
    // The technical data of the meeting for the debug window. authToken is
    // a secret: pages show it masked and the core never logs it.
    Q_PROPERTY(QString mssUrl READ mssUrl NOTIFY debugDetailsChanged)
    Q_PROPERTY(QString sipRequestUri READ sipRequestUri NOTIFY debugDetailsChanged)
    Q_PROPERTY(QString sipOutboundProxy READ sipOutboundProxy NOTIFY debugDetailsChanged)
    Q_PROPERTY(QString participantId READ participantId NOTIFY debugDetailsChanged)
    Q_PROPERTY(QString authToken READ authToken NOTIFY debugDetailsChanged)
    Q_PROPERTY(QString sessionName READ sessionName NOTIFY debugDetailsChanged)
    Q_PROPERTY(QString numbersUrl READ numbersUrl NOTIFY debugDetailsChanged)
    Q_PROPERTY(QStringList pstnNumbers READ pstnNumbers NOTIFY debugDetailsChanged)
    Q_PROPERTY(QAbstractItemModel *participants READ participantsModel CONSTANT)
    Q_PROPERTY(QObject *ownParticipant READ ownParticipantObject NOTIFY ownParticipantChanged)

public:
    enum State {
        Idle = 0,
        Connecting = 1,
        // The core needs the guest's name before it can join (setGuestName).
        WaitingForGuestName = 2,
        Joined = 3,
        Ended = 4
    };
    Q_ENUM(State)

    enum ErrorCode {
        NoError = 0,
        // Joining failed for a reason the core does not name.
        Failed = 1,
        // The meeting exists but its owner has not started it yet; the guest
        // is taken in once it starts.
        NotStarted = 2
    };
    Q_ENUM(ErrorCode)

    explicit LiveMeetingSession(QObject *parent = nullptr);
    ~LiveMeetingSession() override;

    State state() const { return m_state; }
    ErrorCode errorCode() const { return m_errorCode; }
    // The meeting's name; empty when the core has none.
    QString name() const { return m_name; }
    // The name of the guest's own participant; empty until the core named it.
    QString ownParticipantName() const { return m_ownParticipantName; }
    // The last name the guest handed over; empty until then.
    QString guestName() const { return m_guestName; }

    // --- The core side ---------------------------------------------------
    // Each setter does nothing when the value is unchanged. A state or error
    // code outside its enumeration is logged and ignored.
    void setState(State state);
    void setState(int state);
    void setErrorCode(ErrorCode code);
    void setErrorCode(int code);
    void setName(const QString &name);
    // The meeting's id, and the lines of its invitation (its name, link and
    // dial-in numbers) as the core words them.
    QString meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &id) { m_meetingId = id; }
    QStringList invitationLines() const;
    void setOwnParticipantName(const QString &name);

    // --- Debug data and owner commands -----------------------------------
    struct DebugDetails
    {
        QString mssUrl;
        QString sipRequestUri;
        QString sipOutboundProxy;
        QString participantId;
        QString authToken;
        QString sessionName;
        QString numbersUrl;
        QStringList pstnNumbers;
    };
    QString mssUrl() const { return m_details.mssUrl; }
    QString sipRequestUri() const { return m_details.sipRequestUri; }
    QString sipOutboundProxy() const { return m_details.sipOutboundProxy; }
    QString participantId() const { return m_details.participantId; }
    QString authToken() const { return m_details.authToken; }
    QString sessionName() const { return m_details.sessionName; }
    QString numbersUrl() const { return m_details.numbersUrl; }
    QStringList pstnNumbers() const { return m_details.pstnNumbers; }
    LiveMeetingParticipantModel *participants() const { return m_participants; }
    QAbstractItemModel *participantsModel() const;
    // The user's own participant; null until the core added it.
    LiveMeetingParticipant *ownParticipant() const { return m_ownParticipant; }
    QObject *ownParticipantObject() const;
    // Core side: the details, and a participant that joins (owned by the
    // session; own: the user's own one).
    void setDebugDetails(const DebugDetails &details);
    LiveMeetingParticipant *addParticipant(const QString &participantId, const QString &name,
                                           bool isOwner, bool own);

    // The owner's commands. Each is refused with liveMeetingError (response
    // 403) unless the own participant owns the meeting, and with 404 for a
    // participant that is not (or no longer) in the meeting. muteAll and
    // closeConference leave the own participant alone; closing the
    // conference dismisses everyone else and ends the session.
    Q_INVOKABLE void muteAll(bool mute);
    Q_INVOKABLE void closeConference();
    Q_INVOKABLE void muteParticipant(QObject *participant, bool mute);
    Q_INVOKABLE void dismissParticipant(QObject *participant);

public slots:
    // The client hands the guest's name over. It is stored in every state;
    // while the session waits for it (WaitingForGuestName) a name that is not
    // blank also becomes the own participant's name and joining goes on:
    // Connecting at once, Joined on the next event-loop turn (so that no
    // listener of the join tears the caller down while it is still on the
    // stack), unless the state changed in between or the meeting has not
    // started yet (errorCode NotStarted).
    void setGuestName(const QString &name);

signals:
    void stateChanged(LiveMeetingSession *session);
    void errorCodeChanged();
    void nameChanged();
    void ownParticipantNameChanged();
    void guestNameChanged();
    void debugDetailsChanged();
    void ownParticipantChanged();
    // A command of the owner failed: its name and the response code.
    void liveMeetingError(const QString &command, int responseCode);

private:
    void completeJoining();
    bool ownerMayRun(const char *command);
    LiveMeetingParticipant *listedParticipant(QObject *participant, const char *command);

    State m_state = Idle;
    ErrorCode m_errorCode = NoError;
    QString m_name;
    QString m_meetingId;
    QString m_ownParticipantName;
    QString m_guestName;

    DebugDetails m_details;
    LiveMeetingParticipantModel *m_participants = nullptr;
    LiveMeetingParticipant *m_ownParticipant = nullptr;
};
