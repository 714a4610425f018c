#pragma once

// One participant of a communication session, as the participant lists of
// the session pages show it: who it is (a contact when the account knows
// one, else a name and address), its role in the conference, whether its
// audio is muted and what the organiser may do to it. The session's
// CoreParticipantsSource owns it.

#include <QObject>
#include <QPointer>
#include <QString>

class CommsSessionParticipant : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *contact READ contact CONSTANT)
    Q_PROPERTY(QString participantId READ participantId CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(int role READ role NOTIFY changed)
    Q_PROPERTY(bool muted READ isMuted NOTIFY changed)
    Q_PROPERTY(bool own READ isOwn CONSTANT)
    Q_PROPERTY(int presenceState READ presenceState NOTIFY changed)

public:
    // The roles of a conference, lowest first; the actions provider of a
    // session acts on presenters and the organiser.
    enum Role { Attendee = 3, Presenter = 4, Organiser = 5 };
    // Bits of audioState().
    enum AudioBit { AudioMuted = 2 };
    // Bits of managementFlags(): what the organiser may do to the participant.
    enum ManagementBit { CanDismiss = 1, CanMute = 2 };
    // How the participant takes part: in person (its role gives its
    // level), waiting in the conference's lobby, or as a dial-in line
    // without an identity of its own.
    enum Kind { InPerson, InLobby, DialIn };

    explicit CommsSessionParticipant(QObject *parent = nullptr);
    CommsSessionParticipant(const QString &id, const QString &name, const QString &address, int role,
                            bool own, const QString &conferenceId, QObject *parent = nullptr);
    ~CommsSessionParticipant() override;

    // The contact the participant is (not owned); null when unknown or gone.
    QObject *contact() const { return m_contact.data(); }
    QString participantId() const { return m_id; }
    // The contact's name when there is a contact, else the name the
    // conference gave.
    QString name() const;
    QString address() const { return m_address; }
    int role() const { return m_role; }
    // The level the organiser's tests compare: 2 in the lobby, 4 a dial-in
    // line, else 5 attendee, 6 presenter, 7 organiser.
    int level() const;
    int kind() const { return m_kind; }
    int audioState() const { return m_muted ? AudioMuted : 0; }
    bool isMuted() const { return m_muted; }
    bool isOwn() const { return m_own; }
    QString conferenceId() const { return m_conferenceId; }
    // Others can be dismissed and muted; the own entry acts through the
    // own-participant menu.
    int managementFlags() const { return m_own ? 0 : (CanDismiss | CanMute); }
    int presenceState() const;
    // The own participant's test: the conference lets the user mute only
    // their own audio (outside its special modes). Control API: the setter.
    bool mutesOnlyItself() const { return m_mutesOnlyItself; }
    void setMutesOnlyItself(bool on);
    // Set when a dismissal has been asked for: the participant is not
    // dismissed twice.
    bool isDismissing() const { return m_dismissing; }
    void setDismissing(bool on) { m_dismissing = on; }

    // Control API.
    void setContact(QObject *contact);
    void setRole(int role);
    void setMuted(bool muted);
    void setKind(int kind);

signals:
    void changed();

private:
    QPointer<QObject> m_contact;
    QString m_id;
    QString m_name;
    QString m_address;
    QString m_conferenceId;
    int m_role = Attendee;
    int m_kind = InPerson;
    bool m_mutesOnlyItself = false;
    bool m_muted = false;
    bool m_own = false;
    bool m_dismissing = false;
};
