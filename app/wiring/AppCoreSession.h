#pragma once

// The client's core session: the core library's session, made once by the
// start routine with the registry's sign-out and exit actions, through which
// the session leaves the way the user would.

#include "commscore/session/CoreSession.h"

#include <QPointer>

class QAction;

class AppCoreSession : public CoreSession
{
    Q_OBJECT

public:
    AppCoreSession(QAction *signOutAction, QAction *exitAction, QObject *parent = nullptr);
    ~AppCoreSession() override;

    QAction *signOutAction() const;
    QAction *exitAction() const;

private:
    QPointer<QAction> m_signOutAction;
    QPointer<QAction> m_exitAction;
};
