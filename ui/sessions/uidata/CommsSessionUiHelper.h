#pragma once

// The session helper that the UI controller makes once per sign-in and
// every communications window, card and drag-and-drop handler shares: a
// session in words (its title, the text of a call state, joined names), the
// call menu of a session for the pages (its actions, sub-menus and icons),
// and which UI data or window belongs to a session. It works for the
// signed-in account, with the communications window manager while there is
// one. Pages reach it as rootWindow.commsSessionUiHelper, as the context
// property commsSessionUiHelper of a communications window and as the
// commsSessionUiHelper property of a session's UI data.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class Call;
class ChatConversation;
class Contact;
class CommsSessionUiData;
class CommunicationSession;
class CommunicationsWindowManager;
class CommunicationsWindowMenuActions;
class CoreAccount;
class QAction;
class QQuickItem;

class CommsSessionUiHelper : public QObject
{
    Q_OBJECT

public:
    // `manager` is null in the alternate client; `accountObject` is the
    // account object of the core's UI-controller base.
    CommsSessionUiHelper(CoreAccount *coreContext, CommunicationsWindowManager *manager,
                         QObject *accountObject, QObject *parent = nullptr);
    ~CommsSessionUiHelper() override;

    // Each null once it is gone.
    CoreAccount *coreContext() const;
    CommunicationsWindowManager *communicationsWindowManager() const;
    QObject *accountObject() const { return m_accountObject.data(); }
    // Whether a new group session opens on its room information (the
    // account's kept choice; yes when nothing is kept or without account).
    bool roomInfoShown() const;

    // --- Words for the pages ---------------------------------------------
    // The title of a core session (sessionTitle); empty for anything else.
    Q_INVOKABLE QString getFormCommunicationTitle(QObject *session) const;
    // What a call state (Call::State) is called on the session's state line.
    Q_INVOKABLE QString getCallStateText(int callState) const;
    // The name of the contact of a chat id or address; empty when the
    // directory knows none.
    Q_INVOKABLE QString getDisplayNameFromJid(const QString &jid) const;
    // The name of the contact of a contact id; empty when none.
    Q_INVOKABLE QString getContactNameFromUid(const QString &uid) const;
    // The core's text for the contact's extension, or the id itself.
    Q_INVOKABLE QString getContactTextFromJid(const QString &jid) const;
    // The names of the contacts of the ids, sorted and joined; from four on
    // three names and how many more. Unknown ids and the user's own are
    // left out; empty when none is left.
    Q_INVOKABLE QString formParticipantList(const QStringList &ids) const;

    // The title of a session in words: the other party's name for a
    // one-to-one session (the number or address called when no contact
    // belongs to it), the joined names of the parties for a conference or
    // group, the meeting's name for a meeting; a fixed text when nothing
    // else names it. Plain text, as the names came. Empty for a null
    // session or without an account.
    QString sessionTitle(CommunicationSession *session) const;
    // The identity hook for a call whose caller has a name in the directory:
    // the call shows that name, and its session's tab and window take it at
    // once. Nothing for an empty name or no call.
    void applyCallerIdentity(const QString &name, Call *call);
    // The initials a page shows for the session: OutsideText::initials of
    // the name that heads its title (for several parties the first of the
    // sorted names, for a meeting its name); empty when that name has no
    // word that starts with a letter (a number), where the page shows the
    // picture of a call instead.
    QString titleInitials(CommunicationSession *session) const;
    Q_INVOKABLE QString getTitleInitials(QObject *session) const;
    // The initials of a title without a session (OutsideText::initials).
    Q_INVOKABLE QString initialsOf(const QString &name) const;
    // The first words of the first two sessions' titles and how many more
    // sessions there are; empty for fewer than two.
    QString namesSummary(const QList<CommunicationSession *> &sessions) const;

    // --- The call menu of a session ----------------------------------------
    // The action of an id (CommunicationsWindowMenuActions); null, logged,
    // without actions. Record (10) is null while the record sub-menu (9)
    // holds it.
    Q_INVOKABLE QObject *callMenuAction(CommunicationsWindowMenuActions *actions, int id) const;
    // The entries of a sub-menu: for transfer (4) and conference (6) the
    // session's other sessions followed by Someone Else (5 or 7), for the
    // record sub-menu (9) its start and stop; an empty list otherwise.
    // Entries of an earlier call for the same sub-menu are disposed of.
    QList<QObject *> callSubMenu(CommunicationsWindowMenuActions *actions, CommunicationSession *session,
                                 int id) const;
    // The same for the actions' own session.
    Q_INVOKABLE QList<QObject *> callSubMenu(CommunicationsWindowMenuActions *actions, int id) const;
    // The image source of an action's icon: the recording icons of start
    // (10) by the call's recording state and of stop (11); empty for others.
    QString callActionIcon(CommunicationsWindowMenuActions *actions, CommunicationSession *session,
                           QAction *action) const;
    // By id: an icon the action names itself, else the one above.
    Q_INVOKABLE QString callActionIcon(CommunicationsWindowMenuActions *actions, int id) const;

    // --- Sessions, windows and media -----------------------------------
    // Whether a communications window of its own shows the session.
    Q_INVOKABLE bool isSessionInWin(QObject *session) const;
    // The session's UI data; null once the manager is gone.
    Q_INVOKABLE QObject *getSessionUiData(QObject *session) const;
    CommsSessionUiData *sessionUiData(CommunicationSession *session) const;
    // Media: attaches the renderer of a page's Video item to the session's
    // own (local) or remote video. False, logged, without a Video item or a
    // session, and when skip is set. Pages call it again after the item
    // made a new renderer.
    Q_INVOKABLE bool setVideoRenderer(bool local, QQuickItem *videoItem, QObject *session, bool skip = false);
    // The session's call renders into no item any more: the own (local)
    // video first, then the remote one.
    void detachVideoRenderers(CommunicationSession *session);

private:
    // Sorted, at most three and a count of the others, joined.
    QString joinNames(QStringList names) const;
    QString contactName(const QString &key) const;
    QString conferenceTitle(const CommunicationSession *session) const;
    // The parts of sessionTitle: a one-to-one session's party, the
    // decoration of an executive's call, a live meeting and a group or
    // space by the kind of its chat.
    QString partyName(const CommunicationSession *session) const;
    QString executiveTitle(const QString &title, const Call *call) const;
    QString liveMeetingTitle(const CommunicationSession *session) const;
    QString groupTitle(const CommunicationSession *session) const;
    // A participant's name: its list name, else its second list name, else
    // its display name.
    static QString participantName(const Contact *contact);
    // The joined names of the chat's members (those it leaves out of its
    // names, and those without a contact, are skipped).
    QString chatParticipantNames(const ChatConversation *chat) const;
    // The parties' names of a conference or group, unsorted.
    QStringList conferenceNames(const CommunicationSession *session) const;

    QPointer<CoreAccount> m_coreContext;
    QPointer<CommunicationsWindowManager> m_manager;
    QPointer<QObject> m_accountObject;
};
