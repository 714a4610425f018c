#pragma once

// What the core does to the participants of a session that has no
// conference control (a meeting rather than a conference of calls): mute
// or unmute one participant, or drop one. Each request answers later
// through answered(); the provider may refuse one, and a request about a
// participant that has left meanwhile is refused.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CoreParticipantsSource;

class CoreParticipantController : public QObject
{
    Q_OBJECT

public:
    enum Operation { Mute, Drop };
    Q_ENUM(Operation)

    explicit CoreParticipantController(CoreParticipantsSource *source, QObject *parent = nullptr);
    ~CoreParticipantController() override;

    void mute(const QString &participantId, bool mute);
    void drop(const QString &participantId);

    // Control API: the provider refuses the next request of an operation.
    void refuseNext(Operation operation) { m_refused.append(operation); }
    int requestCount() const { return m_requests; }

signals:
    void answered(CoreParticipantController::Operation operation, bool accepted);

private:
    void answerLater(Operation operation, const std::function<bool()> &apply);

    QPointer<CoreParticipantsSource> m_source;
    QList<Operation> m_refused;
    int m_requests = 0;
};
