#pragma once

// What the organiser of a conference asks the core to do to it: lock or
// unlock it, mute and unmute participants, dismiss them, and grant or
// revoke the presenter role. Every request answers later through
// answered(); the provider may refuse one, and then nothing changes. A
// request about a participant that has left meanwhile is refused.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class CommsSessionParticipant;
class CoreParticipantsSource;

class CoreConferenceControl : public QObject
{
    Q_OBJECT

public:
    enum Operation { Lock, Unlock, SetAudio, Remove, GrantRole, RevokeRole };
    Q_ENUM(Operation)

    explicit CoreConferenceControl(CoreParticipantsSource *source, QObject *parent = nullptr);
    ~CoreConferenceControl() override;

    bool isLocked() const { return m_locked; }
    // The lock request (true locks).
    void setLocked(bool locked);
    // Audio on (true) unmutes, off mutes.
    void setAudio(const QList<CommsSessionParticipant *> &participants, bool on);
    void remove(const QList<CommsSessionParticipant *> &participants);
    void grantRole(const QString &conferenceId, const QString &address);
    void revokeRole(const QString &conferenceId, const QString &address);

    // Control API: the provider refuses the next request of an operation.
    void refuseNext(Operation operation) { m_refused.append(operation); }
    int requestCount() const { return m_requests; }

signals:
    void answered(CoreConferenceControl::Operation operation, bool accepted);
    void lockedChanged(bool locked);

private:
    // Runs apply after the provider answered, unless it refuses.
    void answerLater(Operation operation, const std::function<bool()> &apply);
    bool setRoleOfAddress(const QString &conferenceId, const QString &address, int role);

    QPointer<CoreParticipantsSource> m_source;
    QList<Operation> m_refused;
    bool m_locked = false;
    int m_requests = 0;
};
