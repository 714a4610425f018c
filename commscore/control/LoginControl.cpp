/*
 * Drives the login objects of the started core sessions: three functions emit one of their
 * signals, and setSignInModes calls a setter instead. All go through forEachLoginObject, which
 * picks the sessions that have a login object and counts them.
 */
#include "commscore/control/LoginControl.h"

#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CoreProcessState.h"
#include "commscore/session/CoreSession.h"
#include "platform/Log.h"

#include <functional>

namespace {

// Returns how many login objects the action ran on, whether or not anything is connected to their
// signals; 0 means that no session had one.
int forEachLoginObject(const std::function<void(LoginHandler *)> &action)
{
    int reached = 0;
    // A copy: a receiver may start or end sessions.
    const QList<QPointer<CoreSession>> sessions = CoreProcessState::instance()->sessions;
    for (const QPointer<CoreSession> &session : sessions) {
        // The check is made anew for each session, since an earlier action may have deleted this
        // one, which leaves its QPointer null.
        if (!session || !session->loginHandler())
            continue;
        action(session->loginHandler());
        ++reached;
    }
    return reached;
}

} // namespace

int LoginControl::sendLoginNotice(int value)
{
    LOG_CAT(2, "core") << "Control: login notice" << value;
    return forEachLoginObject([value](LoginHandler *login) { emit login->loginNotice(value); });
}

int LoginControl::requestRaise()
{
    LOG_CAT(2, "core") << "Control: raise the login window";
    return forEachLoginObject([](LoginHandler *login) { emit login->raiseRequested(); });
}

int LoginControl::requestShow(bool noActivate)
{
    LOG_CAT(2, "core") << "Control: show the login window; without activation:" << noActivate;
    return forEachLoginObject([noActivate](LoginHandler *login) { emit login->showRequested(noActivate); });
}

int LoginControl::setSignInModes(bool saveLogin, bool firstMode, bool secondMode)
{
    return forEachLoginObject([saveLogin, firstMode, secondMode](LoginHandler *login) {
        login->setSignInModes(saveLogin, firstMode, secondMode);
    });
}
