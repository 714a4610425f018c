/*
 * Puts the core's questions to the user on demand, walking the sessions that the process state
 * lists and counting those that asked or got an answer. Sessions that are gone or lack the needed
 * object are skipped, so a result of 0 means nobody was reached or nobody answered. State a
 * receiver may query is set before the signal goes out.
 */
#include "commscore/control/CorePromptControl.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginFollowUp.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CoreProcessState.h"
#include "commscore/CorePromptSource.h"
#include "commscore/session/CoreSession.h"

#include <QAuthenticator>
#include <QList>
#include <QNetworkProxy>
#include <QPointer>

namespace {

// Returned by value, so a receiver that changes the process state's list does not disturb a
// caller's loop.
QList<QPointer<CoreSession>> startedSessions()
{
    return CoreProcessState::instance()->sessions;
}

} // namespace

int CorePromptControl::askProxyCredentials(const QString &host, quint16 port, bool fromLoginObject)
{
    int answered = 0;
    for (const QPointer<CoreSession> &session : startedSessions()) {
        if (!session)
            continue;
        if (fromLoginObject) {
            LoginHandler *login = session->loginHandler();
            if (!login)
                continue;
            const QNetworkProxy proxy(QNetworkProxy::HttpProxy, host, port);
            QAuthenticator authenticator;
            // The authenticator lives on this stack and is read right after the emit, so a
            // receiver has to fill it in during the call; a queued one would come too late.
            emit login->proxyAuthenticationRequired(proxy, &authenticator);
            if (!authenticator.user().isEmpty())
                ++answered;
        } else if (CorePromptSource *source = session->promptSource()) {
            if (source->requestProxyCredentials(host, port))
                ++answered;
        }
    }
    return answered;
}

int CorePromptControl::askLoginQuestion(bool flag, bool pending)
{
    int asked = 0;
    for (const QPointer<CoreSession> &session : startedSessions()) {
        LoginHandler *login = session ? session->loginHandler() : nullptr;
        if (!login)
            continue;
        // Set before the signal, so that a receiver asking about the pending question already gets
        // the right answer.
        login->m_questionPending = pending;
        emit login->questionRequested(flag);
        ++asked;
    }
    return asked;
}

int CorePromptControl::requestAccountPrompt(bool waitForUser)
{
    int asked = 0;
    for (const QPointer<CoreSession> &session : startedSessions()) {
        CoreAccount *account = session ? session->account() : nullptr;
        if (!account)
            continue;
        if (LoginHandler *login = session->loginHandler()) {
            // An existing follow-up is used again. An account without a login object is still
            // asked and counted.
            if (!login->m_followUp)
                login->m_followUp = new LoginFollowUp(login);
            login->m_followUp->setPending(waitForUser);
        }
        emit account->promptRequested();
        ++asked;
    }
    return asked;
}
