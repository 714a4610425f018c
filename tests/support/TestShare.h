#pragma once

// A session's share for the share windows' tests: the core's share with the
// state it is made in, recording each start (true) and stop (false) asked
// for instead of acting on it. The test keeps it; attach makes it the
// session's share without handing it over, and a share that goes detaches
// itself from its session.

#include "commscore/session/CommunicationSession.h"
#include "commscore/session/ShareBase.h"

#include <QList>
#include <QPointer>

class TestShare : public ShareBase
{
public:
    explicit TestShare(int state = 0, QObject *parent = nullptr)
        : ShareBase(parent)
    {
        setState(state);
    }

    ~TestShare() override
    {
        if (m_session && m_session->share() == this)
            m_session->setShare(nullptr);
    }

    // Every start (true) and stop (false) asked for, in order.
    QList<bool> startRequests;

    void start(bool on) override { startRequests.append(on); }
    using ShareBase::start;

    // Makes share the session's share (null detaches the current one).
    static void attach(QObject *session, TestShare *share)
    {
        auto *communication = qobject_cast<CommunicationSession *>(session);
        if (!communication)
            return;
        if (!share) {
            communication->setShare(nullptr);
            return;
        }
        share->m_session = communication;
        communication->setShare(share);
        // The test owns the share, not the session.
        share->setParent(nullptr);
    }

private:
    QPointer<CommunicationSession> m_session;
};
