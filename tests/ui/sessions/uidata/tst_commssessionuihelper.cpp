// The session helper: titles of sessions with their parties, of the
// application's own sessions, of groups and spaces by the kind of their
// chat, of executives' calls and of the account's special addresses,
// call-state texts, joined names, the record sub-menu lookups, and the
// helper as the pages reach it from QML.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/sources/CoreExecutivesSource.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CallRemoteParty.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "platform/MemoryLogAppender.h"
#include "platform/OutsideText.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/SignedInCore.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Actions = CommunicationsWindowMenuActions;

// The tests share one helper and the contacts made in initTestCase, so changing a name there
// changes expected titles in many rows. Sessions, chats and calls are built per test and detached
// again before they go. Anything set on the account is put back by the test that set it.
class TestCommsSessionUiHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void titles_data();
    void titles();
    void conferenceTitleFollowsItsParticipants();
    void groupChatTitles();
    void titlesByKind_data();
    void titlesByKind();
    void executiveTitles_data();
    void executiveTitles();
    void specialAddressTitles();
    void largeGroupNamesOnce();
    void initials_data();
    void initials();
    void callStateTexts_data();
    void callStateTexts();
    void participantList();
    void callerIdentityHook();
    void recordSubMenu();
    void reachedFromQml();

private:
    // Declared before the helper and the collector, so it is destroyed after them; the helper is
    // built on its account.
    SignedInCore m_core{QStringLiteral("helper@lumeris.test"), QStringLiteral("Ada Berg")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<CommsSessionUiHelper> m_helper;
};

void TestCommsSessionUiHelper::initTestCase()
{
    QVERIFY(m_core.start());
    QVERIFY(setUpPageEngine(m_core.owner()));
    // The collector listens from here to the end of the run and is never cleared, so the check in
    // reachedFromQml also covers warnings from earlier tests.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    // The last argument, the account object, stays null on purpose: specialAddressTitles uses this
    // helper to show what happens without it.
    m_helper = std::make_unique<CommsSessionUiHelper>(m_core.account(), nullptr, nullptr);
    AccountContext *directory = m_core.account()->contextHandle();
    directory->addContact(QStringLiteral("c-h-1"), QStringLiteral("dana@lumeris.test"), QStringLiteral("Dana"));
    Contact *carl =
        directory->addContact(QStringLiteral("c-h-2"), QStringLiteral("carl@lumeris.test"), QStringLiteral("Carl"));
    // Differs from the identifier c-h-2, so a lookup by user id cannot succeed by matching the
    // identifier.
    carl->setValue(ContactProperties::UserId, QStringLiteral("u-carl"));
    Contact *eve = directory->addContact(QStringLiteral("c-h-3"), QStringLiteral("eve@lumeris.test"),
                                         QStringLiteral("Eve Lindqvist"));
    // Eve's list name differs from her full name, which lets the rows tell which of the two a
    // title uses.
    eve->setValue(Contact::ListNameValue, QStringLiteral("Eve L."));
}

void TestCommsSessionUiHelper::cleanupTestCase()
{
    // The helper goes while the account it was given still exists.
    m_helper.reset();
    m_warnings.reset();
}

// A title sorts the names and shows at most three; the rest become a number. Eve, Dana, Carl and
// Fay sort to Carl, Dana, Eve, Fay, so three are named and 4 - 3 = 1 more is counted. With bob
// among five, the lower-case name sorts last and falls into the count.
void TestCommsSessionUiHelper::titles_data()
{
    // The party of the session, then the parties merged into its call.
    QTest::addColumn<QStringList>("parties");
    QTest::addColumn<QString>("title");

    QTest::newRow("1: the party") << QStringList{QStringLiteral("Dana")} << QStringLiteral("Dana");
    QTest::newRow("2") << QStringList{QStringLiteral("Dana"), QStringLiteral("Carl")} << QStringLiteral("Carl, Dana");
    QTest::newRow("3: all three") << QStringList{QStringLiteral("Eve"), QStringLiteral("Dana"), QStringLiteral("Carl")}
                                  << QStringLiteral("Carl, Dana, Eve");
    QTest::newRow("4: three and a count")
        << QStringList{QStringLiteral("Eve"), QStringLiteral("Dana"), QStringLiteral("Carl"), QStringLiteral("Fay")}
        << QStringLiteral("Carl, Dana, Eve and 1 more");
    // Sorted as the names are written: capitals first.
    QTest::newRow("5: case-sensitive order")
        << QStringList{QStringLiteral("Eve"), QStringLiteral("bob"), QStringLiteral("Dana"), QStringLiteral("Carl"),
                       QStringLiteral("Abe")}
        << QStringLiteral("Abe, Carl, Dana and 2 more");
    // Contacts of the directory are named by their names.
    QTest::newRow("contacts by name") << QStringList{QStringLiteral("c-h-1"), QStringLiteral("carl@lumeris.test")}
                                      << QStringLiteral("Carl, Dana");
    // A name with markup is a name: it comes back as it was written.
    QTest::newRow("markup stays plain") << QStringList{QStringLiteral("<b>Ann</b> &amp;")}
                                        << QStringLiteral("<b>Ann</b> &amp;");
    // The markup name comes first because "<" has a lower character code than "C"; the tags take
    // part in sorting like any other text.
    QTest::newRow("conference with markup")
        << QStringList{QStringLiteral("<i>Zed</i>"), QStringLiteral("Carl")} << QStringLiteral("<i>Zed</i>, Carl");
}

void TestCommsSessionUiHelper::titles()
{
    QFETCH(QStringList, parties);
    QFETCH(QString, title);

    CommunicationSession session(41, CommunicationSession::Connected);
    // The first entry is the session's own party; the loop starts at 1 so that it is not joined a
    // second time.
    session.setRemoteParty(parties.first());
    for (int i = 1; i < parties.size(); ++i)
        session.joinConferenceParty(parties.at(i));
    QCOMPARE(m_helper->sessionTitle(&session), title);
    // The pages call this second name from QML, and it has to give the same title as sessionTitle.
    QCOMPARE(m_helper->getFormCommunicationTitle(&session), title);
}

// Starts with three parties and removes two, checking that the title is worked out from those
// still present rather than kept from when they joined.
void TestCommsSessionUiHelper::conferenceTitleFollowsItsParticipants()
{
    CommunicationSession session(46, CommunicationSession::Connected);
    session.setRemoteParty(QStringLiteral("Eve"));
    session.joinConferenceParty(QStringLiteral("Dana"));
    session.joinConferenceParty(QStringLiteral("Carl"));
    QCOMPARE(m_helper->sessionTitle(&session), QStringLiteral("Carl, Dana, Eve"));

    // A party that leaves is no longer named, and the session says so.
    QSignalSpy titleSources(&session, &CommunicationSession::titleSourceChanged);
    CoreParticipantsSource *participants = session.participantsSource();
    // Finds a participant by name and removes it by id. It returns right after the removal, so the
    // loop never goes on over a list that has just changed. False means nobody had that name,
    // which fails the caller's QVERIFY.
    const auto leave = [participants](const QString &name) {
        for (const CommsSessionParticipant *participant : participants->participants()) {
            if (participant->name() == name)
                return participants->removeParticipant(participant->participantId());
        }
        return false;
    };
    QVERIFY(leave(QStringLiteral("Dana")));
    // One leaving party gives exactly one signal; the spy was set up after the joins, so those are
    // not counted.
    QCOMPARE(titleSources.count(), 1);
    QCOMPARE(m_helper->sessionTitle(&session), QStringLiteral("Carl, Eve"));
    // The party the call began with, too.
    QVERIFY(leave(QStringLiteral("Eve")));
    // With one participant left the title is that name alone, although the session's remote party
    // was set to Eve.
    QCOMPARE(m_helper->sessionTitle(&session), QStringLiteral("Carl"));
}

void TestCommsSessionUiHelper::groupChatTitles()
{
    // A group chat is named by its members, not by the session's party.
    CommunicationSession session(44, CommunicationSession::Connected);
    // Zed must not turn up in either title below: once the session is a group, its party is
    // ignored.
    session.setRemoteParty(QStringLiteral("Zed"));
    session.setGroup(true);
    // No chat is set yet, so there are no members to name and the general text is used.
    QCOMPARE(m_helper->sessionTitle(&session), QStringLiteral("Group conversation"));
    // One member is given by identifier and one by address, and both are found. The third matches
    // no contact and is left out of the title.
    ChatConversation chat(QStringLiteral("g-1"), ChatConversation::Group,
                          {QStringLiteral("c-h-2"), QStringLiteral("dana@lumeris.test"), QStringLiteral("unknown")});
    session.setChat(&chat);
    QCOMPARE(m_helper->sessionTitle(&session), QStringLiteral("Carl, Dana"));
    // The chat is declared after the session and so destroyed before it; detaching it keeps the
    // session from holding a dead pointer.
    session.setChat(nullptr);
}

// Row names beginning with a number give the chat's kind. The session's kind is looked at first,
// then whether a chat is present, then the chat's kind. Many rows fill in values that must be
// ignored, so a title taken from the wrong source shows up.
void TestCommsSessionUiHelper::titlesByKind_data()
{
    // The session's kind and contact, whether it is a group, its chat (kind
    // -1: none) with its name, members and the members left out of names,
    // whether the chat is a space or locked; the title.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("contact");
    QTest::addColumn<bool>("group");
    QTest::addColumn<int>("chatKind");
    QTest::addColumn<QString>("chatName");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("space");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("title");
    const QString app = QCoreApplication::applicationName();
    const QStringList both{QStringLiteral("c-h-1"), QStringLiteral("c-h-2")};
    const QStringList none;
    // A session of kind 3 is titled by its contact's list name. Dana has none, so the next row
    // falls back to the application's name rather than to "Dana".
    QTest::newRow("own kind, list name") << 3 << "c-h-3" << false << -1 << "" << none << none << false << false
                                         << "Eve L.";
    QTest::newRow("own kind, no list name") << 3 << "c-h-1" << false << -1 << "" << none << none << false << false
                                            << app;
    // The group flag and the chat with two members change nothing for this session kind.
    QTest::newRow("own kind, no contact") << 3 << "" << true << 4 << "" << both << none << false << false << app;
    // The contact wins over the members here: Dana alone is named although the chat lists Carl as
    // well.
    QTest::newRow("2: its party") << 0 << "c-h-1" << true << 2 << "" << both << none << false << false
                                  << "Chat with Dana";
    // Without a contact this kind does not fall back to its members, unlike kind 3 below.
    QTest::newRow("2: no party") << 0 << "" << true << 2 << "" << both << none << false << false << "Group chat";
    QTest::newRow("3: its people") << 0 << "" << true << 3 << "" << both << none << false << false
                                   << "Chat with Carl, Dana";
    // The list name "Eve L." replaces "Eve Lindqvist", while Dana, who has no list name, keeps her
    // ordinary name.
    QTest::newRow("3: list names first") << 0 << "" << true << 3 << ""
                                         << QStringList{QStringLiteral("c-h-3"), QStringLiteral("c-h-1")} << none
                                         << false << false << "Chat with Dana, Eve L.";
    // Carl is a member but also listed as hidden, so he is dropped before the names are joined.
    QTest::newRow("3: hidden member") << 0 << "" << true << 3 << "" << both << QStringList{QStringLiteral("c-h-2")}
                                      << false << false << "Chat with Dana";
    // A member the directory does not know gives no name, and with no names left the general text
    // is used.
    QTest::newRow("3: nobody known") << 0 << "" << true << 3 << "" << QStringList{QStringLiteral("nobody")} << none
                                     << false << false << "Group chat";
    QTest::newRow("4: its people") << 0 << "" << true << 4 << "" << both << none << false << false
                                   << "Group: Carl, Dana";
    QTest::newRow("4: nobody") << 0 << "" << true << 4 << "" << none << none << false << false
                               << "Group conversation";
    // This kind yields neither the chat's name, its members nor the contact, just the general
    // group text.
    QTest::newRow("5: no title") << 0 << "c-h-1" << true << 5 << "Design" << both << none << false << false
                                 << "Group conversation";
    QTest::newRow("named group") << 0 << "" << true << 1 << "Design" << both << none << false << false << "Design";
    // Without a name of its own, a kind 1 chat is titled by its members, with no text in front of
    // them.
    QTest::newRow("unnamed group") << 0 << "" << true << 1 << "" << both << none << false << false << "Carl, Dana";
    // The session is no group and has Dana as contact, yet the space's name is the title.
    QTest::newRow("space") << 0 << "c-h-1" << false << 1 << "Launch" << both << none << true << false << "Launch";
    QTest::newRow("locked") << 0 << "" << true << 1 << "Design" << both << none << false << true
                            << "Design (locked)";
    // The locked note is added to whatever title comes out, the general text included.
    QTest::newRow("locked, no title") << 0 << "" << true << 5 << "" << both << none << false << true
                                      << "Group conversation (locked)";
    // A group without a chat does not fall back to its contact, so Dana is not named.
    QTest::newRow("group without chat") << 0 << "c-h-1" << true << -1 << "" << none << none << false << false
                                        << "Group conversation";
}

void TestCommsSessionUiHelper::titlesByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, contact);
    QFETCH(bool, group);
    QFETCH(int, chatKind);
    QFETCH(QString, chatName);
    QFETCH(QStringList, members);
    QFETCH(QStringList, hidden);
    QFETCH(bool, space);
    QFETCH(bool, locked);
    QFETCH(QString, title);

    // Built anew for each row, so no kind, contact or chat carries over from the row before.
    CommunicationSession session(46, CommunicationSession::Connected);
    session.setKind(kind);
    session.setContact(m_core.account()->contextHandle()->findContact(contact));
    session.setGroup(group);
    // The kind given here is a placeholder; setKind replaces it with the row's. For -1 the chat is
    // made but never attached.
    ChatConversation chat(QStringLiteral("g-2"), ChatConversation::Group, members);
    if (chatKind >= 0) {
        chat.setKind(static_cast<ChatConversation::Kind>(chatKind));
        chat.setNames(chatName, QString());
        chat.setHiddenMembers(hidden);
        chat.setSpace(space);
        chat.setLocked(locked);
        session.setChat(&chat);
    }
    // Created just before the title is asked for, so that messages from the setup above are not
    // taken for the title's.
    MemoryLogAppender log;
    QCOMPARE(m_helper->sessionTitle(&session), title);
    // A chat kind without a title of its own is a fault the log tells.
    bool logged = false;
    for (const LogEntry &entry : log.entries())
        logged = logged || (entry.level == 4 && entry.message.contains(QStringLiteral("no title")));
    // Checked both ways: the chat kind without a title has to log, and no other row may.
    QCOMPARE(logged, chatKind == ChatConversation::UntitledChat);
    session.setChat(nullptr);
}

// In a call that is not the second party's, the session's contact is named, followed by the
// current executive if there is one. In a second party's call the party's own text is used, and
// the service's two texts decide what follows: with both, the address stands in angle brackets and
// the role in round ones; with the display text alone, the address moves into the round brackets.
void TestCommsSessionUiHelper::executiveTitles_data()
{
    // Whether the user takes the call as the executive's second party, the
    // party's two texts, the executive the user answers for now, and the
    // service's two texts for the kind of the party's contact (Carl).
    QTest::addColumn<bool>("secondParty");
    QTest::addColumn<QString>("partyText");
    QTest::addColumn<QString>("partyAddress");
    QTest::addColumn<QString>("executive");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("title");
    const QString carl = QStringLiteral("carl@lumeris.test");
    QTest::newRow("for the executive") << false << "Carl C." << carl << "Hana Berg" << "" << ""
                                       << "Dana (for Hana Berg)";
    // The role and display texts are set but not used, because the user is not the second party
    // here.
    QTest::newRow("no executive now") << false << "Carl C." << carl << "" << "executive" << "address" << "Dana";
    // Hana Berg is the current executive and still not named: for a second party the note holds
    // the role text and the contact's name, Carl.
    QTest::newRow("executive's party with address")
        << true << "Carl C." << carl << "Hana Berg" << "executive" << "address"
        << "Carl C. <carl@lumeris.test> (executive: Carl)";
    QTest::newRow("executive's party") << true << "Carl C." << carl << "" << "executive" << ""
                                       << "Carl C. (executive: Carl)";
    QTest::newRow("address only") << true << "Carl C." << carl << "" << "" << "address"
                                  << "Carl C. (carl@lumeris.test)";
    QTest::newRow("nothing to add") << true << "Carl C." << carl << "" << "" << "" << "Carl C.";
    // An empty party text is replaced by the address.
    QTest::newRow("party by its address") << true << "" << carl << "" << "" << "" << carl;
    // The service's texts are found through the kind of the party's contact. This address has no
    // contact, so neither text is added although both are set.
    QTest::newRow("party nobody knows") << true << "Carl C." << "nobody@nowhere.test" << "" << "executive"
                                        << "address" << "Carl C.";
}

void TestCommsSessionUiHelper::executiveTitles()
{
    QFETCH(bool, secondParty);
    QFETCH(QString, partyText);
    QFETCH(QString, partyAddress);
    QFETCH(QString, executive);
    QFETCH(QString, role);
    QFETCH(QString, display);
    QFETCH(QString, title);

    CoreExecutivesSource *service = m_core.account()->executivesSource();
    QVERIFY(service);
    service->setCurrentExecutive(executive);
    const Contact *carl = m_core.account()->contextHandle()->findContact(QStringLiteral("c-h-2"));
    // The texts are stored per contact kind, not per contact, so they would apply to others of
    // Carl's kind as well until they are emptied again below.
    service->setKindTexts(carl->contactKind(), role, display);
    CommunicationSession session(47, CommunicationSession::Connected);
    // The session's contact is Dana while the party's address is Carl's, so each title shows which
    // of the two it was taken from.
    session.setContact(m_core.account()->contextHandle()->findContact(QStringLiteral("c-h-1")));
    auto *call = new Call(&session);
    call->setExecutiveCall(true);
    call->setExecutiveSecondParty(secondParty);
    call->remotePartyInfo()->setDisplayText(partyText);
    call->remotePartyInfo()->setAddressText(partyAddress);
    session.setCall(call);
    QCOMPARE(m_helper->sessionTitle(&session), title);
    // The same call that is no executive's keeps its party's name.
    call->setExecutiveCall(false);
    QCOMPARE(m_helper->sessionTitle(&session), QStringLiteral("Dana"));
    // The call is detached before it is deleted, so the session never points at a deleted object.
    session.setCall(nullptr);
    delete call;
    // The service belongs to the account and outlives the row; left as they are, these values
    // would reach later titles.
    service->setCurrentExecutive(QString());
    service->setKindTexts(carl->contactKind(), QString(), QString());
}

void TestCommsSessionUiHelper::specialAddressTitles()
{
    CoreAccount *account = m_core.account();
    account->setSpecialAddresses(QStringLiteral("*55"), QStringLiteral("*86"));
    // A helper of its own, given the account as last argument, because the shared one was made
    // without it.
    CommsSessionUiHelper helper(account, nullptr, account);
    CommunicationSession session(48, CommunicationSession::Connected);
    session.setRemoteParty(QStringLiteral("*55"));
    QCOMPARE(helper.sessionTitle(&session), QStringLiteral("Call"));
    session.setRemoteParty(QStringLiteral("*86"));
    QCOMPARE(helper.sessionTitle(&session), QStringLiteral("Voice Mail"));
    session.setRemoteParty(QStringLiteral("*87"));
    // Close to both special addresses but equal to neither, so it is shown as it is.
    QCOMPARE(helper.sessionTitle(&session), QStringLiteral("*87"));
    // Without the account object the address stays.
    session.setRemoteParty(QStringLiteral("*55"));
    QCOMPARE(m_helper->sessionTitle(&session), QStringLiteral("*55"));
    // Emptied again because the account is shared with the tests that follow.
    account->setSpecialAddresses(QString(), QString());
}

void TestCommsSessionUiHelper::largeGroupNamesOnce()
{
    // A group of many members, each listed twice: each name counts once,
    // and the title's names come out sorted and counted.
    AccountContext *directory = m_core.account()->contextHandle();
    QStringList members;
    // Gives 400 entries for 200 people. Counted once each, three are named and 200 - 3 = 197
    // remain; counting entries would give 397.
    for (int i = 0; i < 200; ++i) {
        const QString id = QStringLiteral("c-big-%1").arg(i);
        // Padded to four digits so that text order equals number order. Unpadded, "Member 10"
        // would sort before "Member 2" and the expected title would be wrong.
        const QString name = QStringLiteral("Member %1").arg(i, 4, 10, QLatin1Char('0'));
        directory->addContact(id, id + QStringLiteral("@lumeris.test"), name);
        members << id << id;
    }
    CommunicationSession session(49, CommunicationSession::Connected);
    session.setGroup(true);
    ChatConversation chat(QStringLiteral("g-big"), ChatConversation::Group, members);
    session.setChat(&chat);
    QCOMPARE(m_helper->sessionTitle(&session), QStringLiteral("Member 0000, Member 0001, Member 0002 and 197 more"));
    session.setChat(nullptr);
}

// Initials are the first letters of the first and last word, in capitals. A word that does not
// begin with a letter gives none, so a number leaves the result empty. With several parties just
// the first name in the title's order counts.
void TestCommsSessionUiHelper::initials_data()
{
    // The session's party, then the parties merged into its call.
    QTest::addColumn<QStringList>("parties");
    QTest::addColumn<bool>("transferBlocked");
    QTest::addColumn<QString>("initials");

    QTest::newRow("first and last word") << QStringList{QStringLiteral("Lena Maria Fischer")} << false
                                         << QStringLiteral("LF");
    // A single word gives one letter, not the same letter twice.
    QTest::newRow("one word") << QStringList{QStringLiteral("dana")} << false << QStringLiteral("D");
    QTest::newRow("accented") << QStringList{QStringLiteral("émile zola")} << false << QStringLiteral("ÉZ");
    QTest::newRow("a number") << QStringList{QStringLiteral("+1 555 0100")} << false << QString();
    // The last word is a digit, so only the R of the first word remains.
    QTest::newRow("last word no name") << QStringList{QStringLiteral("Reception 2")} << false << QStringLiteral("R");
    // Several parties: the first of the title's sorted names, not the
    // first and last word of the joined title.
    QTest::newRow("two parties") << QStringList{QStringLiteral("Sam Okafor"), QStringLiteral("Lena Fischer")}
                                 << false << QStringLiteral("LF");
    // "+" sorts before "S", so the number is the first name of the title. There is no falling back
    // to Sam's initials.
    QTest::newRow("first party a number")
        << QStringList{QStringLiteral("Sam Okafor"), QStringLiteral("+1 555 0199")} << false << QString();
    // Sorted, Carl Bo comes first, which gives CB; Eve Ames, the session's own party, has no say.
    QTest::newRow("four parties") << QStringList{QStringLiteral("Eve Ames"), QStringLiteral("Dana Cole"),
                                                 QStringLiteral("Carl Bo"), QStringLiteral("Fay Dunn")}
                                  << false << QStringLiteral("CB");
    // The identifier is turned into the name Carl before sorting, and Carl comes before Zed Young.
    // One word, so one letter.
    QTest::newRow("contact by name") << QStringList{QStringLiteral("Zed Young"), QStringLiteral("c-h-2")} << false
                                     << QStringLiteral("C");
    // A name cleaned of an override, as it enters: isolated as a whole.
    QTest::newRow("cleaned of an override") << QStringList{OutsideText::name(QStringLiteral("Eve \u202Egnp.exe"))}
                                            << false << QStringLiteral("EG");
    // The label before a blocked call's name is no part of the name.
    QTest::newRow("transfer blocked") << QStringList{QStringLiteral("Lena Fischer")} << true
                                      << QStringLiteral("LF");
}

void TestCommsSessionUiHelper::initials()
{
    QFETCH(QStringList, parties);
    QFETCH(bool, transferBlocked);
    QFETCH(QString, initials);

    CommunicationSession session(45, CommunicationSession::Connected);
    session.setRemoteParty(parties.first());
    // Set for each row: when true, the title gets a label in front, and the initials must still
    // come from the name alone.
    session.setTransferBlocked(transferBlocked);
    for (int i = 1; i < parties.size(); ++i)
        session.joinConferenceParty(parties.at(i));
    QCOMPARE(m_helper->titleInitials(&session), initials);
    // The name used by the pages has to agree with the one used from C++.
    QCOMPARE(m_helper->getTitleInitials(&session), initials);
}

void TestCommsSessionUiHelper::callStateTexts_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");

    const QString none = QStringLiteral("Not connected");
    // Answering is grouped with idle and ended: until the call is active, it reads as not
    // connected.
    QTest::newRow("idle") << int(Call::Idle) << none;
    QTest::newRow("answering") << int(Call::Answering) << none;
    QTest::newRow("ended") << int(Call::Ended) << none;
    // This number and -1 are no call states; the method takes a plain int, so it has to give a
    // text for those too.
    QTest::newRow("unknown") << 42 << none;
    QTest::newRow("negative") << -1 << none;
    QTest::newRow("ringing") << int(Call::Ringing) << QStringLiteral("Ringing");
    QTest::newRow("dialling") << int(Call::Dialing) << QStringLiteral("Calling…");
    QTest::newRow("connected") << int(Call::Active) << QStringLiteral("Connected");
    QTest::newRow("held") << int(Call::OnHold) << QStringLiteral("On hold");
    // Held by both sides reads the same as held by one.
    QTest::newRow("held by both") << int(Call::BothHold) << QStringLiteral("On hold");
}

void TestCommsSessionUiHelper::callStateTexts()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QCOMPARE(m_helper->getCallStateText(state), text);
}

void TestCommsSessionUiHelper::participantList()
{
    AccountContext *directory = m_core.account()->contextHandle();
    // Read from the directory rather than written out, so the test follows whatever identifier the
    // signed-in account has.
    const QString own = directory->ownContact()->value(Contact::IdentifierValue).toString();
    // The user's own contact and ids the directory does not know are left out.
    QCOMPARE(m_helper->formParticipantList({QStringLiteral("c-h-1"), own, QStringLiteral("nobody@nowhere.test"),
                                            QStringLiteral("c-h-2")}),
             QStringLiteral("Carl, Dana"));
    // An empty list gives an empty text, not one of the general titles.
    QCOMPARE(m_helper->formParticipantList({}), QString());
    QCOMPARE(m_helper->getDisplayNameFromJid(QStringLiteral("dana@lumeris.test")), QStringLiteral("Dana"));
    // An unknown address gives an empty text; it is not handed back in place of a name.
    QCOMPARE(m_helper->getDisplayNameFromJid(QStringLiteral("nobody@nowhere.test")), QString());
    // A user id is the contact's field 31, not its identifier.
    QCOMPARE(m_helper->getContactNameFromUid(QStringLiteral("u-carl")), QStringLiteral("Carl"));
    // Carl's identifier is not his user id, so nothing is found, although the same text finds him
    // elsewhere.
    QCOMPARE(m_helper->getContactNameFromUid(QStringLiteral("c-h-2")), QString());
    QCOMPARE(m_helper->getContactNameFromUid(QString()), QString());
    // Unlike the name lookups above, this one gives the identifier back although the directory has
    // a name for it.
    QCOMPARE(m_helper->getContactTextFromJid(QStringLiteral("c-h-2")), QStringLiteral("c-h-2"));
}

void TestCommsSessionUiHelper::callerIdentityHook()
{
    CommunicationSession session(45, CommunicationSession::Ringing);
    session.setRemoteParty(QStringLiteral("+1 555 0171"));
    auto *call = new Call(&session);
    session.setCall(call);
    // Set up before the first name is applied, so the final count of 1 covers all four calls.
    QSignalSpy named(call, &Call::displayTextChanged);
    m_helper->applyCallerIdentity(QStringLiteral("Dana"), call);
    QCOMPARE(call->displayText(), QStringLiteral("Dana"));
    // The name set on the call replaces the party's number in the session's title.
    QCOMPARE(m_helper->sessionTitle(&session), QStringLiteral("Dana"));
    // The same name again, an empty name and no call change nothing.
    m_helper->applyCallerIdentity(QStringLiteral("Dana"), call);
    m_helper->applyCallerIdentity(QString(), call);
    m_helper->applyCallerIdentity(QStringLiteral("Carl"), nullptr);
    // Only the first call signalled. A repeated name that signalled again would make listeners
    // refresh without need.
    QCOMPARE(named.count(), 1);
    QCOMPARE(call->displayText(), QStringLiteral("Dana"));
    session.setCall(nullptr);
    delete call;
}

void TestCommsSessionUiHelper::recordSubMenu()
{
    CommunicationSession session(42, CommunicationSession::Connected);
    Call call;
    // The sub-menu and the icons are looked up for a running call; the recording state is changed
    // later, step by step.
    call.setState(Call::Active);
    session.setCall(&call);
    Actions actions;
    QAction submenu(QStringLiteral("Record"));
    QAction start(QStringLiteral("Start"));
    QAction stop(QStringLiteral("Stop"));
    QMenu menu;
    // Start is added before stop, the same order the sub-menu lookup is expected to return.
    menu.addAction(&start);
    menu.addAction(&stop);
    submenu.setMenu(&menu);
    actions.setAction(Actions::ActionCallRecordStart, &start);
    actions.setAction(Actions::ActionCallRecordStop, &stop);

    // Start alone stands in the call menu itself.
    QCOMPARE(m_helper->callMenuAction(&actions, Actions::ActionCallRecordStart), &start);
    QVERIFY(m_helper->callSubMenu(&actions, &session, Actions::ActionCallRecordSubmenu).isEmpty());
    // With the sub-menu it lives there.
    actions.setAction(Actions::ActionCallRecordSubmenu, &submenu);
    // The same action now gives null here, so a page using both lookups does not show it twice.
    QVERIFY(!m_helper->callMenuAction(&actions, Actions::ActionCallRecordStart));
    QCOMPARE(m_helper->callSubMenu(&actions, &session, Actions::ActionCallRecordSubmenu),
             (QList<QObject *>{&start, &stop}));

    // The record icon follows the recording; stop has its own.
    const auto icon = [&](QAction *action) { return m_helper->callActionIcon(&actions, &session, action); };
    // Compares the end of the path only, leaving open where the images are kept.
    QVERIFY(icon(&start).endsWith(QLatin1String("call/record_normal.png")));
    call.setRecordingState(Call::Recording);
    QVERIFY(icon(&start).endsWith(QLatin1String("call/recording_normal.png")));
    call.setRecordingState(Call::RecordingPaused);
    QVERIFY(icon(&start).endsWith(QLatin1String("call/record_paused_normal.png")));
    // The recording is paused at this point, and stop still has its own picture.
    QVERIFY(icon(&stop).endsWith(QLatin1String("call/record_stop_normal.png")));
    // The sub-menu's own entry has no icon, whatever the recording state.
    QVERIFY(icon(&submenu).isEmpty());
    // Detaches the call, which lives on the stack and goes before the session, and also sets up
    // the last check: without a call, start has no icon.
    session.setCall(nullptr);
    QVERIFY(icon(&start).isEmpty());
}

void TestCommsSessionUiHelper::reachedFromQml()
{
    CommunicationSession session(43, CommunicationSession::Connected);
    session.setRemoteParty(QStringLiteral("<b>Ann</b>"));
    // A context of its own below the shared root, so these property names do not stay behind in
    // the engine that other pages use.
    QQmlContext context(sharedQmlEngine()->rootContext());
    context.setContextProperty(QStringLiteral("commsSessionUiHelper"), m_helper.get());
    context.setContextProperty(QStringLiteral("testSession"), &session);
    QQmlComponent component(sharedQmlEngine());
    // Calls the helper through bindings, as a page does, which also proves that its methods can be
    // called from QML and take these argument types, null included. State 7 is one of the two held
    // states. Calling a method that cannot be reached would leave a warning for the collector.
    component.setData(R"(
        import QtQuick 2.15
        Text {
            textFormat: Text.PlainText
            text: commsSessionUiHelper.getFormCommunicationTitle(testSession)
            property string held: commsSessionUiHelper.getCallStateText(7)
            property string names: commsSessionUiHelper.formParticipantList(["c-h-2", "c-h-1"])
            property string noTitle: commsSessionUiHelper.getFormCommunicationTitle(null)
            property bool inWindow: commsSessionUiHelper.isSessionInWin(testSession)
            property var uiData: commsSessionUiHelper.getSessionUiData(testSession)
        }
    )",
                      QUrl(QStringLiteral("qrc:/tests/HelperProbe.qml")));
    // Declared last, so the probe and its bindings are destroyed before the component, the context
    // and the session they read.
    std::unique_ptr<QObject> probe(component.create(&context));
    QVERIFY2(probe, qPrintable(component.errorString()));
    // The markup reaches the text item unchanged: the helper neither escapes nor strips it, so the
    // item has to show it as plain text.
    QCOMPARE(probe->property("text").toString(), QStringLiteral("<b>Ann</b>"));
    QCOMPARE(probe->property("held").toString(), QStringLiteral("On hold"));
    QCOMPARE(probe->property("names").toString(), QStringLiteral("Carl, Dana"));
    // A null session gives an empty title, not a script error.
    QCOMPARE(probe->property("noTitle").toString(), QString());
    QCOMPARE(probe->property("inWindow").toBool(), false);
    // The session was never given any UI data, so the lookup has to come back empty.
    QVERIFY(probe->property("uiData").value<QObject *>() == nullptr);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

// The tests build a QMenu, which needs a QApplication; this macro makes one when Qt Widgets is
// linked.
QTEST_MAIN(TestCommsSessionUiHelper)
#include "tst_commssessionuihelper.moc"
