#pragma once

// The control API of the core's login objects, for tests and the demo: it
// makes the login object of every started core session send the requests and
// notices that the simulated provider never sends by itself. Each function
// answers how many login objects it reached. GUI thread only.

class LoginControl
{
public:
    LoginControl() = delete;

    // LoginHandler::loginNotice with the value.
    static int sendLoginNotice(int value);
    // LoginHandler::raiseRequested.
    static int requestRaise();
    // LoginHandler::showRequested with noActivate.
    static int requestShow(bool noActivate);
    // LoginHandler::setSignInModes.
    static int setSignInModes(bool saveLogin, bool firstMode, bool secondMode);
};
