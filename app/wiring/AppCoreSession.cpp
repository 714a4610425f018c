/*
 * Holds two actions it does not own and gives them out on request.
 */
#include "app/wiring/AppCoreSession.h"

#include <QAction>

AppCoreSession::AppCoreSession(QAction *signOutAction, QAction *exitAction, QObject *parent)
    : CoreSession(parent)
    , m_signOutAction(signOutAction)
    , m_exitAction(exitAction)
{
}

AppCoreSession::~AppCoreSession() = default;

QAction *AppCoreSession::signOutAction() const
{
    // Null once the action is destroyed, because QPointer clears itself, so check before use.
    return m_signOutAction;
}

QAction *AppCoreSession::exitAction() const
{
    return m_exitAction;
}
