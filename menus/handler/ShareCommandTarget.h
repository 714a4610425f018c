#pragma once

// The share that a session window's share commands act on: the session's
// share of the moment. Shares come and go while the menus stay, so the
// commands ask for the share when they run, and changed() tells them when
// what they may do may have changed: the session's state, its share, or
// that share's state, pause, choices and permissions.
//
// The session may go first: share() then answers null.

#include <QObject>
#include <QPointer>

class CommunicationSession;
class ShareBase;

class ShareCommandTarget : public QObject
{
    Q_OBJECT

public:
    ShareCommandTarget(CommunicationSession *session, QObject *parent);
    ~ShareCommandTarget() override;

    CommunicationSession *session() const;
    ShareBase *share() const;

signals:
    void changed();

private:
    void followShare();

    QPointer<CommunicationSession> m_session;
    QPointer<ShareBase> m_share;
};
