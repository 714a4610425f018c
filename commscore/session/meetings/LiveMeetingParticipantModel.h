#pragma once

// The participants of a live meeting, one row each, in the order they
// joined. Roles: participant (the LiveMeetingParticipant object),
// participantId, name, isOwner, isMuted. The model does not own the
// participants; the session that fills it does.

#include <QAbstractListModel>
#include <QList>

class LiveMeetingParticipant;

class LiveMeetingParticipantModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Roles {
        ParticipantRole = Qt::UserRole + 1,
        ParticipantIdRole,
        NameRole,
        IsOwnerRole,
        IsMutedRole
    };
    Q_ENUM(Roles)

    explicit LiveMeetingParticipantModel(QObject *parent = nullptr);
    ~LiveMeetingParticipantModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<LiveMeetingParticipant *> participants() const { return m_participants; }
    bool contains(const QObject *participant) const;
    void append(LiveMeetingParticipant *participant);
    // False when the participant is not listed.
    bool remove(LiveMeetingParticipant *participant);

signals:
    void countChanged();

private:
    void onMutedChanged();

    QList<LiveMeetingParticipant *> m_participants;
};
