#pragma once

// The control API's share for the signed-in account's communication
// sessions (tests and the demo): sessions, calls, alerts, live meetings and
// the account's session list.
// CoreControl offers it with the rest; GUI thread.

#include <QList>
#include <QString>

class CoreAccount;
class SubSession;

class CoreCommunicationControl
{
public:
    // Ends the meeting of every session in the meeting-guest mode with a
    // close code; returns how many ended.
    static int endMeeting(int closeCode);

    // Meeting-guest mode: a meeting that ends without a reason keeps the
    // client open (CoreNotifier::keepsClientOpen); off after reset.
    static void setMeetingKeepsClientOpen(bool on);

    // Whether joining asks the guest for a name first; on after reset.
    static void setMeetingAsksGuestName(bool on);

    // Every running meeting reports its connection (with the account state
    // it now has); returns how many reported.
    static int setMeetingConnection(bool connected, int accountState);

    // Moves a sub-session to a state (a SubSession::State); it reports the
    // change with its stateChanged signal. False for a null sub-session or a
    // value outside the states.
    static bool setSubSessionState(SubSession *session, int state);

    // The account's session list (CoreSessionListModel::forAccount): a
    // session starts (answers its number, or 0 without an account), changes
    // its state text, or ends (false for an unknown number).
    static int addListedSession(CoreAccount *account, const QString &kind,
                                const QString &remoteParty, const QString &state);
    static bool setListedSessionState(CoreAccount *account, int id, const QString &state);
    static bool removeListedSession(CoreAccount *account, int id);

    // Communication sessions of the signed-in account (the first started
    // core session's): one starts in a CommunicationSession::State and
    // answers its id (0 without a signed-in account with a session control),
    // changes its state, ends, or asks to be brought to the user's attention.
    static int startCommunicationSession(int state);
    static bool setCommunicationSessionState(int sessionId, int state);
    static bool endCommunicationSession(int sessionId);
    static bool requestSessionActivation(int sessionId);
    // The provider asks to show or hide a running session's chat beside
    // its call; false for an id that runs no session.
    static bool requestSessionChat(int sessionId, bool visible);

    // A call of the signed-in account with a party (a contact's identifier
    // or address, or a number): a ringing session whose call rings
    // (incoming) or dials out; answers its id (0 without a signed-in account
    // with a session control). endCall ends the call's session (false for
    // an unknown id); communicationSessionIds lists the running sessions,
    // oldest first, calls started by the client's call actions included.
    // video: a video call, whose session shows the stand-in's moving test
    // pattern until frames are delivered.
    static int startCall(const QString &remoteParty, bool incoming, bool video = false);
    static bool endCall(int sessionId);
    static QList<int> communicationSessionIds();

    // The signed-in account asks the client to show a session.
    static bool requestSessionShow(int sessionId, bool activate);

    // The provider sends a web pop for a call: the call session's web-pop
    // source gets the calling party's data (CoreWebPopSource), and the
    // session's web page opens with it. False for an id that runs no call.
    static bool sendWebPop(int sessionId, const QString &data);

    // An alert: an incoming call with a party starts to ring and the
    // account's call control asks the client to bring its window forward
    // (CoreCallControl::requestAlert); answers the session's id (0 without a
    // signed-in account with a session control). stopAlert ends the ringing
    // session (the caller gave up); false for an id that does not alert.
    static int startAlert(const QString &remoteParty);
    static bool stopAlert(int sessionId);

    // A live meeting of the signed-in account: a connected session with its
    // live-meeting object (CommunicationSession::liveMeetingSession), its
    // technical details (a fresh random token each time) and four
    // participants, the user among them as the owner (asOwner) or as a
    // plain participant. Answers the session's id (0 without a signed-in
    // account with a session control).
    static int startLiveMeeting(bool asOwner);

    // The connection of every signed-in account to the meeting service
    // goes up or down; returns how many accounts took it.
    static int setMeetingServiceConnected(bool connected);
};
