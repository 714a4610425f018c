#pragma once

// What a session's organiser does to the participants of its conference,
// and the two popup menus that offer it: the menu of the user's own entry
// (lock or unlock the conference, the own room's options and settings,
// mute or unmute everyone, dismiss everyone, copy the attendees, the own
// share) and the menu of a selection of participants (dismiss, mute, make
// presenter or revoke, a conversation with the selection, the contact's
// own actions, open the contact card, call, chat, copy the address).
// Requests go to the conference control, or one participant at a time to
// the participant controller where there is none, and answer later; the
// entries of a menu carry the ids of the participants they act on, so a
// participant that has left is not acted on.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "commscore/session/CoreConferenceControl.h"
#include "commscore/session/CoreParticipantsSource.h"

class ActionRegistry;
class CommsSessionParticipant;
class CommsWindowHost;
class CommunicationSession;
class CoreAccount;
class CoreParticipantController;
class QAction;
class QMenu;

class ParticipantActions : public QObject
{
    Q_OBJECT

public:
    // What a contact entry asks the owner for (the action-kind property).
    enum ActionKind { OpenContactCard = 1, CallParticipant = 2, ChatWithParticipant = 3 };

    // The names of the entries' dynamic properties.
    static const char participantIdsProperty[];
    static const char allParticipantsProperty[];
    static const char conferenceIdProperty[];
    static const char actionKindProperty[];
    static const char copyTextProperty[];
    static const char relatedObjectProperty[];

    ParticipantActions(CoreAccount *coreContext, QObject *sessionServices, QObject *owner, QObject *parent);
    ~ParticipantActions() override;

    CoreParticipantsSource *participantSource() const { return m_participantSource.data(); }
    void setParticipantSource(CoreParticipantsSource *source);
    CoreConferenceControl *conferenceControl() const { return m_conferenceControl.data(); }
    // What copies a live meeting's details (the UI controller; not owned,
    // may go first).
    void setWindowHost(CommsWindowHost *host);

    // Fills the menu of the user's own entry in the session. The
    // confirmed entries are built only with withConfirmations.
    void buildOwnParticipantMenu(QMenu *menu, CommunicationSession *session, bool withConfirmations);
    // A new menu (no parent; the caller owns it) for the participants, or
    // null without a session.
    QMenu *buildParticipantsMenu(CommunicationSession *session, const QList<CommsSessionParticipant *> &participants);

    void setParticipantsMuted(const QList<CommsSessionParticipant *> &participants, bool mute);
    // relatedObject: the session's group chat, which the dismissed leave
    // too (null: none).
    void dismissParticipants(const QList<CommsSessionParticipant *> &participants, const QString &conferenceId,
                             QObject *relatedObject = nullptr);
    // What acts on one participant at a time where the conference has no
    // control object; null without a participant source.
    CoreParticipantController *participantControl() const;
    // The participants of the ids the entry carries that are still there.
    QList<CommsSessionParticipant *> participantsOfAction(const QObject *action) const;
    static void tagActionParticipants(QObject *action, const QList<CommsSessionParticipant *> &participants);

    // The texts of the entries (tests find entries by them).
    static QString muteText();
    static QString unmuteText();

    Q_INVOKABLE bool copyAttendees();
    // The details of the live meeting the user is in on the clipboard;
    // false when nothing was copied.
    Q_INVOKABLE bool copyMeetingDetails();
    Q_INVOKABLE void toggleParticipantMute(const QVariant &participant);
    // Whether a menu-bar command of the session (a CommunicationSession) is
    // offered now, by the rules of the two popup menus: without a
    // participant the commands of the own entry's menu (lock, unlock, mute
    // all, unmute all, dismiss all, copy attendees), with one the entries
    // of that participant's menu (mute, unmute, dismiss, make presenter,
    // revoke presenter). Any other command: false.
    Q_INVOKABLE bool offersCommand(QObject *session, QObject *participant, int commandId) const;
    // The text a menu-bar command takes in this session, where it says more
    // than its fixed text: Dismiss and Dismiss All name what the dismissed
    // leave, as the participant menu's entries do. Empty for every other
    // command, and where the session offers no such entry.
    Q_INVOKABLE QString commandText(QObject *session, int commandId) const;
    // Gives a menu-bar entry of a participant's row what its slot reads, as
    // the participant menu's entries carry it: the participant's id, the
    // conference and the group chat the dismissed leave too.
    Q_INVOKABLE void tagParticipantEntry(QObject *entry, QObject *session, QObject *participant) const;

signals:
    void participantActionRequested(CommsSessionParticipant *participant, int kind);
    void firstConfirmed();
    void secondConfirmed();
    // The user's own audio was in a mute request: the owner has the call
    // follow, as the conference does not act on the user's own entry.
    void ownParticipantAffected();

public slots:
    void setConferenceControl(CoreConferenceControl *control);
    void setControlObject(CoreConferenceControl *control) { setConferenceControl(control); }
    void applyToSelection(const QString &conferenceIds, QObject *relatedObject = nullptr);
    void requestParticipantAction();
    void lockConference();
    void unlockConference();
    void muteAll();
    void unmuteAll();
    void muteSelection();
    void unmuteSelection();
    void onSenderToggled();
    void grantRoleFromSender();
    void revokeRoleFromSender();
    void toggleForSelection();
    void refreshMuteText();
    void copyTextFromSender();
    void startWithSelection();
    // Asks before the session's first or second confirmed operation; the
    // answer reaches only the session of the menu that asked.
    void confirmFirst();
    void confirmSecond();

private:
    bool configurationOn(int id) const;
    void addLockEntry(QMenu *menu, CommunicationSession *session);
    // Whether participant entries are offered at all outside the core's
    // own conferences and rooms.
    bool participantEntriesOffered(bool coreWide, bool room) const;
    void addMutePair(QMenu *menu, const QList<CommsSessionParticipant *> &participants, bool all, bool room);
    void addMuteToggleEntry(QMenu *menu, CommsSessionParticipant *participant, CommunicationSession *session);
    void addDismissEntry(QMenu *menu, CommunicationSession *session, bool all);
    void addRoleEntry(QMenu *menu, CommsSessionParticipant *participant, CommunicationSession *session);
    void addContactEntries(QMenu *menu, CommsSessionParticipant *participant);
    void addConfirmedActions(QMenu *menu, CommunicationSession *session);
    void addExclusiveChoices(ActionRegistry *registry, QMenu *menu);
    void addSettingsEntry(ActionRegistry *registry, QMenu *menu);
    void addShareEntry(QMenu *menu, CommunicationSession *session);
    void addStartEntry(QMenu *menu, const QList<CommsSessionParticipant *> &participants);
    void addCoreMenuEntry(QMenu *menu, CommsSessionParticipant *participant, bool flag);
    void ask(bool first, CommunicationSession *session);
    void applyRole(const QObject *entry, bool grant);
    // What the menus offer, shared by the popup menus and the menu bar.
    // The dismiss entry: its text (empty: not offered) and whether it can
    // run.
    QString dismissText(CommunicationSession *session, bool all, bool *enabled) const;
    bool muteToggleOffered(const CommsSessionParticipant *participant, const CommunicationSession *session) const;
    // The role entry: grant (true) or revoke; false when none is offered.
    bool roleOffered(const CommsSessionParticipant *participant, bool *grant) const;
    bool mutePairOffered(const QList<CommsSessionParticipant *> &participants, bool room) const;
    bool muteAllOffered(const QList<CommsSessionParticipant *> &participants, bool room) const;
    // The entries of one participant's menu: which of dismiss, the mute
    // toggle and the role entry it holds.
    struct SingleEntries {
        bool dismiss = false;
        bool muteToggle = false;
        bool role = false;
    };
    SingleEntries singleEntries(CommunicationSession *session, const CommsSessionParticipant *participant) const;
    // Greys out the entries whose participants have all left.
    void refreshEntries(QMenu *menu);
    QAction *addEntry(QMenu *menu, const QString &text, void (ParticipantActions::*slot)());

    QPointer<CoreAccount> m_coreContext;
    QPointer<QObject> m_owner;
    QPointer<CoreParticipantsSource> m_participantSource;
    QPointer<CoreConferenceControl> m_conferenceControl;
    QPointer<QObject> m_sessionServices;
    QPointer<CommsWindowHost> m_windowHost;
};
