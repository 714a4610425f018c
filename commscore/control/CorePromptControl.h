#pragma once

// The control API's share for the core's questions to the user (tests and
// the demo): a proxy that wants credentials, a yes-or-no question of the
// login object and an account notice after which the core may go on. Each
// returns how many started core sessions asked.

#include <QString>

class CorePromptControl
{
public:
    // An HTTP proxy at host:port asks for credentials, through the login
    // object (fromLoginObject) or through the session's prompt source. The
    // request is delivered directly: the call returns once the client has
    // answered. Counts the requests that got a user name back.
    static int askProxyCredentials(const QString &host, quint16 port, bool fromLoginObject);
    // The login object asks its yes-or-no question (flag picks which);
    // `pending` tells whether it waits for an answer
    // (LoginHandler::hasPendingQuestion).
    static int askLoginQuestion(bool flag, bool pending);
    // The signed-in account asks the client to show its notice
    // (CoreAccount::promptRequested); with waitForUser the login object
    // offers its follow-up object until the client continues it.
    static int requestAccountPrompt(bool waitForUser);
};
