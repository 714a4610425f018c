#pragma once

// A share of a meeting the user hosts: someone presents to everyone, the
// host decides whether participants may share, and the host may resume a
// share that its presenter paused.

#include "commscore/session/ShareBase.h"

class MeetingShare : public ShareBase
{
    Q_OBJECT
    Q_PROPERTY(bool participantsMayShare READ participantsMayShare NOTIFY participantsMayShareChanged)

public:
    explicit MeetingShare(QObject *parent = nullptr);
    ~MeetingShare() override;

    bool participantsMayShare() const { return m_participantsMayShare; }
    Q_INVOKABLE void allowParticipantShare(bool allow);
    // The host resumes the share for everyone, whoever paused it.
    Q_INVOKABLE void resumeForEveryone();

signals:
    void participantsMayShareChanged(bool allowed);

private:
    bool m_participantsMayShare = false;
};
