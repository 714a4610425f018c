#pragma once

// One participant of a live meeting as the meeting's debug data lists it:
// the core's participant id, the display name, whether the participant owns
// the meeting and whether the meeting muted the participant. The live-meeting
// session owns its participants and changes them through its commands.

#include <QObject>
#include <QString>

class LiveMeetingParticipant : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString participantId READ participantId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool isOwner READ isOwner CONSTANT)
    Q_PROPERTY(bool isMuted READ isMuted NOTIFY isMutedChanged)

public:
    LiveMeetingParticipant(const QString &participantId, const QString &name, bool isOwner,
                           QObject *parent = nullptr);
    ~LiveMeetingParticipant() override;

    QString participantId() const { return m_participantId; }
    QString name() const { return m_name; }
    bool isOwner() const { return m_owner; }
    bool isMuted() const { return m_muted; }
    // Core side; nothing when unchanged.
    void setMuted(bool muted);

signals:
    void isMutedChanged();

private:
    QString m_participantId;
    QString m_name;
    bool m_owner = false;
    bool m_muted = false;
};
