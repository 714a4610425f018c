#pragma once

// The participants of one conference, as the core lists them: one row per
// participant (its object, its item type 3, its role for the role filter,
// its name, mute state and whether it is the user's own entry), the own
// participant, participants by id, and the conference control that acts on
// them. The session that holds the conference owns it and feeds it as
// parties join and leave.

#include "commscore/model/CoreListRoles.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>

class CommsSessionParticipant;
class CoreConferenceControl;
class CoreParticipantController;

class CoreParticipantsSource : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        ItemTypeRole = CoreListRoles::ItemTypeRole,
        ContactRole = CoreListRoles::ContactRole,
        ParticipantRole = 335, // the row's CommsSessionParticipant
        RoleRole = Qt::UserRole + 40, // CoreParticipantRoleFilter::RoleRole
        NameRole = Qt::UserRole + 41,
        MutedRole = Qt::UserRole + 42,
        OwnRole = Qt::UserRole + 43,
        IdRole = Qt::UserRole + 44,
    };
    // The item type of a participant row.
    static constexpr int ParticipantItem = 3;

    explicit CoreParticipantsSource(const QString &conferenceId = QString(), QObject *parent = nullptr);
    ~CoreParticipantsSource() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString conferenceId() const { return m_conferenceId; }
    QList<CommsSessionParticipant *> participants() const { return m_participants; }
    CommsSessionParticipant *ownParticipant() const;
    // Null for an id no participant has (any more).
    CommsSessionParticipant *participant(const QString &id) const;
    QList<CommsSessionParticipant *> participantsOf(const QStringList &ids) const;
    // The conference control; null until the conference has one.
    CoreConferenceControl *controlObject() const;
    void setControlObject(CoreConferenceControl *control);
    // The participant controller, which acts on one participant at a time
    // where the conference has no control object (never null; owned).
    CoreParticipantController *participantController() const { return m_participantController; }
    // The core's participant-list setting: non-zero lists the user's own
    // entry in the participant pane (1 by default). Control API: the setter.
    static int listSetting();
    static void setListSetting(int value);

    // Control API: the conference's parties come and go, and change.
    CommsSessionParticipant *addParticipant(const QString &name, const QString &address, int role, bool own,
                                            QObject *contact = nullptr);
    bool removeParticipant(const QString &id);
    // Control API: the core reports its choice of how the user takes part
    // in the meeting (any int; the client decides which ones it names).
    void makeChoice(int choice) { emit choiceMade(choice); }

signals:
    void choiceMade(int choice);
    // The list or a participant changed (the participant lists re-evaluate),
    // and the readers of the conference's chat changed.
    void listChanged();
    void readersChanged();
    void controlObjectChanged(CoreConferenceControl *control);

private:
    void onParticipantChanged();

    QString m_conferenceId;
    QList<CommsSessionParticipant *> m_participants;
    // The same participants by their ids.
    QHash<QString, CommsSessionParticipant *> m_byId;
    QPointer<CoreConferenceControl> m_control;
    CoreParticipantController *m_participantController;
    int m_nextId = 1;
};
