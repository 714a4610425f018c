#pragma once

// The control API's share for the signed-in accounts (tests and the demo):
// how accounts signed in from now on behave, the provider's questions to the
// account, its connection, and the main window's sources it feeds.
// CoreControl offers it with the rest; GUI thread.

#include <QList>
#include <QString>

class CoreAccount;

class CoreAccountControl
{
public:
    // Makes the next sign-in that reaches the credential check fail with this
    // reason (an empty reason withdraws the request).
    static void failNextSignIn(const QString &reason);

    // Accounts signed in from now on report headless operation
    // (CoreAccount::isHeadless); the accounts that exist keep their answer.
    static void setAccountsHeadless(bool on);

    // The provider's questions and notices to every started core session:
    // the usage policy (CoreSession::policyQuestionRequested), a password
    // change (passwordChangeRequested(code, flag)) and a new sign-in
    // (reauthenticationRequired). Each returns how many sessions were asked.
    static int askPolicyQuestion();
    static int requestPasswordChange(int code, bool flag);
    static int requireReauthentication();

    // Accounts signed in from now on: their kind (CoreAccount::accountKind),
    // whether they let the user sign out without a confirmation
    // (CoreAccount::skipsSignOutConfirmation) and whether they come without
    // a session control (CoreAccount::sessionControl null).
    static void setAccountKind(int kind);
    static void setSignOutWithoutConfirmation(bool on);
    static void setAccountsWithoutSessionControl(bool on);

    // The core's add-in side refuses (on) or accepts accounts
    // (CoreAddinHostBase::attachAccount).
    static void setAddinAttachRefused(bool on);
    static void setLoginTokensRefused(bool on);

    // Whether the accounts' link-handling parts let the client handle the
    // second link text (CoreLinkHandlingPart::isSecondLinkEnabled).
    static void setSecondLinkEnabled(bool on);

    // Every signed-in account asks the client to offer its web portal
    // (CoreAccount::portalOfferRequested). Returns how many accounts asked.
    static int requestPortalOffer();

    // Every signed-in account's connection is reset, or reports its state;
    // returns how many accounts reported.
    static int resetConnection(int reason, bool reconnected);
    static int reportAccountState(int state, int value);

    // The provider switch of every signed-in account (CoreLiveSwitch).
    static int setLiveSwitch(bool on);

    // Whether the provider accepts a password change with the right current
    // password (CoreAccount::changePassword); refused after reset.
    static void setPasswordChangesAccepted(bool on);

    // The mode service of every signed-in account (CoreModeService): the
    // modes it offers, whether it is available, and the mode it reports as
    // current. Each returns how many accounts took it.
    static int setOfferedModes(const QList<int> &modes);
    static int setModeAvailable(bool available);
    static int reportMode(int kind);

    // Whether the provider's configuration service hands out the sign-in
    // details (CoreConfiguration::managesSignInDetails); off after reset.
    static void setSignInDetailsManaged(bool on);

    // Audio devices: accounts signed in from now on come without one (on),
    // and the core deletes the devices of the signed-in accounts (returns
    // how many went).
    static void setAccountsWithoutAudioDevice(bool on);
    static int removeAudioDevices();

    // The main window's sources of every signed-in account: the messaging
    // connection's state (a CoreMessagingConnection::State; other values are
    // refused) or its error, refresh suspension, a change of the history on
    // the provider, and whether the search offers the directory. Each
    // returns how many accounts took it.
    static int setMessagingState(int state);
    static int setMessagingError(bool error);
    static int setRefreshSuspended(bool suspended);
    static int announceTimelineChange();
    static int setDirectorySearchAvailable(bool available);

    // The provider reports a change of the contact data to every signed-in
    // account (CoreContactsChangeSource::contactsChanged with the change);
    // returns how many accounts reported.
    static int announceContactsChange(int change);

    // The own room and the service link of every signed-in account: adds a
    // meeting room (the first becomes the user's own room), sets the number
    // the service last dialled, and whether rooms keep guests in a lobby
    // (the core's feature test, for every account). Each returns how many
    // accounts took it.
    static int addRoom(const QString &name, const QString &address, const QString &dialInNumber,
                       const QString &accessCode);
    static int setServiceLastDialedNumber(const QString &number);
    static void setRoomGuestLobbyEnabled(bool on);

    // The communications manager of every signed-in account asks for the
    // main window in front, or for an empty search field; each returns how
    // many accounts asked.
    static int requestMainWindowActivation();
    static int requestSearchReset();
};
