#pragma once

// What the control API's domains act on: the core process state, every
// started core session, every signed-in account and the signed-in account's
// session control. For the control API's sources only.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessState.h"
#include "commscore/session/CoreSession.h"

#include <QList>
#include <QPointer>

namespace CoreControlTargets {

inline CoreProcessState *state()
{
    return CoreProcessState::instance();
}

// Runs ask on every started session; a receiver may end a session while it
// is told.
template <typename Ask>
int askSessions(Ask ask)
{
    const QList<QPointer<CoreSession>> sessions = state()->sessions;
    int asked = 0;
    for (const QPointer<CoreSession> &session : sessions) {
        if (session && ask(session.data()))
            ++asked;
    }
    return asked;
}

// Asks every signed-in account.
template <typename Ask>
int askAccounts(Ask ask)
{
    return askSessions([&ask](CoreSession *session) {
        CoreAccount *account = session->account();
        return account && ask(account);
    });
}

// The session control of the signed-in account of the first started core
// session that has one.
inline CoreSessionControl *signedInSessionControl()
{
    return CoreSessionControl::signedIn();
}

} // namespace CoreControlTargets
