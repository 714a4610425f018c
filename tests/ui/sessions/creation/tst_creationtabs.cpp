// The creation tabs as the window manager opens them: each mode with the
// people and the text it starts with, the people search, the preview of the
// chat that exists with the people chosen, the finishing operations with
// the core's answers (a refusal keeps the tab and what was entered), and
// the drop question's pending people (CreationResultWatcher).

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactSelection.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "app/qmltypes/QmlTypeRegistration.h"
#include "models/search/SearchManager.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QuickItems.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/SignedInCore.h"
#include "commscore/chat/CoreSmileyListModel.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/text/TextSelectionHelper.h"
#include "ui/mainwindow/badges/ProfilePictureHelper.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/creation/CreationResultWatcher.h"
#include "ui/sessions/creation/CreationUiData.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

#include <memory>

// Runs the creation tabs through the real window manager and UI controller, on one signed-in core
// that all tests share. init() builds a new tracker, manager and controller for each test, and
// cleanup() removes them and ends the sessions that were started. Most tests open a tab with
// open(), act on the CreationUiData it returns and then look at the tab model, the core and the
// tab's error text; the page tests use openInWindow() and drive the QML items by name. Contacts,
// chats and groups stay in the shared account from test to test, so counts are compared with a
// value taken beforehand. A finished tab deletes itself, which is why tests hold it in a QPointer.
class TestCreationTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyModeOpensWithItsStart_data();
    void everyModeOpensWithItsStart();
    void oversizedStartIsBounded();
    void searchFindsThePeopleNotChosen_data();
    void searchFindsThePeopleNotChosen();
    void previewShowsTheExistingChat();
    void chatStartSendsTheMessageAndCloses();
    void refusedFinishKeepsTheTab_data();
    void refusedFinishKeepsTheTab();
    void groupNameIsChecked_data();
    void groupNameIsChecked();
    void groupAndInvitationFinish();
    void creationWindowsOfTheirOwn();
    void dropQuestionAddsItsPeopleOnce_data();
    void dropQuestionAddsItsPeopleOnce();
    void spaceStartOpensItsConversation_data();
    void spaceStartOpensItsConversation();
    void tabHandsOutItsHelpers();
    void chatPageUsesTheTabsHelpers_data();
    void chatPageUsesTheTabsHelpers();
    void contactCardButtonsFollowTheDarkStyle();
    void typedTextOutlivesALanguageChange_data();
    void typedTextOutlivesALanguageChange();

private:
    // Returns null when the manager refuses the mode. The tab is not the caller's to keep: it goes
    // when it is finished or closed.
    CreationUiData *open(int mode, const QList<QObject *> &contacts = {}, const QString &text = QString());
    // The tab's page in a window of its own, loaded.
    CommunicationsWindow *openInWindow(int mode, QPointer<CreationUiData> *creation,
                                       const QList<QObject *> &contacts = {}, const QString &text = QString());
    // Serves as the main window for tabs opened in windows of their own; being a member, it
    // outlives the manager that init() makes.
    QWindow m_mainWindow;

    // Lives as long as the test class, so whatever a test leaves in the account is still there for
    // the next one.
    SignedInCore m_core{QStringLiteral("creator@lumeris.test"), QStringLiteral("Cleo Maker")};
    std::unique_ptr<NotificationWindowTracker> m_tracker;
    // Holds the plain pointer to the tracker above and is therefore reset before it in cleanup().
    std::unique_ptr<CommunicationsWindowManager> m_manager;
    std::unique_ptr<UiController> m_controller;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Collects QML warnings over the whole run; cleanup() fails the test after which the first one
    // is found.
    std::unique_ptr<QmlWarningCollector> m_warnings;
    // The three people are added once in initTestCase() and used by pointer everywhere; no test
    // deletes them.
    Contact *m_lena = nullptr;
    Contact *m_lenz = nullptr;
    Contact *m_maria = nullptr;
};

void TestCreationTabs::initTestCase()
{
    // The pages of the sessions the chats start load too.
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, registerQmlTypes); }));
    AccountContext *context = m_core.account()->contextHandle();
    // The names fit the search for "len": it finds Lena Fischer and Jo Lenz, but not María López.
    m_lena = context->addContact(QStringLiteral("c-t-1"), QStringLiteral("lena.f@lumeris.test"),
                                 QStringLiteral("Lena Fischer"));
    m_lenz = context->addContact(QStringLiteral("c-t-2"), QStringLiteral("jo.lenz@lumeris.test"),
                                 QStringLiteral("Jo Lenz"));
    m_maria = context->addContact(QStringLiteral("c-t-3"), QStringLiteral("maria.l@lumeris.test"),
                                  QStringLiteral("María López"));
    QVERIFY(m_lena && m_lenz && m_maria);
    // The pictures of people come from the provider the application adds.
    UiController pictures(m_core.account(), m_core.account()->coreServiceRef(), nullptr, nullptr);
    // The engine takes ownership of the provider, so it stays available after the local controller
    // ends with this function.
    sharedQmlEngine()->addImageProvider(QStringLiteral("avatars"), pictures.createAvatarImageProvider());
}

// The order follows the pointers: the manager takes the tracker and the controller takes the
// manager. initialize() then gives the manager its controller, which could not exist earlier.
void TestCreationTabs::init()
{
    m_tracker = std::make_unique<NotificationWindowTracker>();
    m_manager = std::make_unique<CommunicationsWindowManager>(m_tracker.get(), CoreHandle(), nullptr);
    CoreAccount *account = m_core.account();
    m_controller = std::make_unique<UiController>(account, account->coreServiceRef(), m_manager.get(), nullptr);
    QVERIFY(m_manager->initialize(account, m_controller.get()));
    // Checks the tab model's row signals and indexes on every change and reports a broken rule as
    // a failure of the running test.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_manager->tabbedCommunicationsModel(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// Runs after each test. The warnings are checked first, while the pages that may have caused them
// belong to the test just finished.
void TestCreationTabs::cleanup()
{
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
    // The tester watches the manager's tab model, so it goes before the manager.
    m_tester.reset();
    m_manager.reset();
    m_controller.reset();
    m_tracker.reset();
    // The sessions belong to the shared core and would otherwise still be running when the next
    // test starts.
    for (CommunicationSession *session : m_core.account()->sessionControl()->sessions())
        CoreControl::endCommunicationSession(session->sessionId());
}

CreationUiData *TestCreationTabs::open(int mode, const QList<QObject *> &contacts, const QString &text)
{
    return m_manager->openCreationTab(mode, contacts, text);
}

// The casts to int are needed because QTest matches a value's type with the column's type exactly.
// Only the contact mode has no people search, as its page is a card to fill in.
void TestCreationTabs::everyModeOpensWithItsStart_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("searches");
    QTest::newRow("chat") << int(CreationUiModes::NewChat) << "Creation/CreateChatUi.qml" << true;
    QTest::newRow("space") << int(CreationUiModes::NewConferaSpace) << "Creation/CreateSpaceUi.qml" << true;
    QTest::newRow("contact") << int(CreationUiModes::NewContact) << "ContactCard.qml" << false;
    QTest::newRow("group") << int(CreationUiModes::NewContactGroup) << "Creation/CreateGroupUi.qml" << true;
    QTest::newRow("room invitation") << int(CreationUiModes::NewMyRoomInvitation)
                                     << "Creation/CreateMyRoomInvitationUi.qml" << true;
}

// Opens a tab twice in the same mode, with and without a start, and checks that the second one
// takes nothing over from the first.
void TestCreationTabs::everyModeOpensWithItsStart()
{
    QFETCH(int, mode);
    QFETCH(QString, page);
    QFETCH(bool, searches);
    TabbedCommunicationsModel *tabs = m_manager->tabbedCommunicationsModel();
    // A value that is no mode opens nothing.
    QVERIFY(!open(7));
    QVERIFY(!open(-1));
    QCOMPARE(tabs->count(), 0);

    // A plain QObject in the contact list must be skipped without a word; the manager accepts any
    // object pointers.
    QObject notAContact;
    // The same contact twice and an object that is no contact: each person once.
    QPointer<CreationUiData> creation =
        open(mode, {m_lena, &notAContact, m_maria, m_lena}, QStringLiteral("<b>Hi</b> both"));
    QVERIFY(creation);
    // A new tab comes first in the model; the end of this test shows it again when the second tab
    // takes index 0.
    QCOMPARE(tabs->tabAt(0), creation.data());
    QCOMPARE(creation->mode(), mode);
    QCOMPARE(creation->title(), CreationUiModes::modeText(CreationUiModes::Mode(mode)));
    QVERIFY(creation->getSource().endsWith(QStringLiteral("/CommunicationsWindow/") + page));
    // The list Lena, no contact, María, Lena becomes c-t-1, c-t-3: the first mention decides a
    // person's place.
    QCOMPARE(creation->target()->selectedIds(), QStringList({QStringLiteral("c-t-1"), QStringLiteral("c-t-3")}));
    // Markup stays text the page shows as it is.
    QCOMPARE(creation->initialText(), QStringLiteral("<b>Hi</b> both"));
    // Only the space mode also takes the start text as the space's name; in the other modes the
    // name stays empty.
    QCOMPARE(creation->spaceName(),
             mode == CreationUiModes::NewConferaSpace ? QStringLiteral("<b>Hi</b> both") : QString());
    QCOMPARE(creation->searchManager() != nullptr, searches);
    // The same limit that groupNameIsChecked() tests from both sides with 256 and 257 characters.
    QCOMPARE(creation->maxGroupNameLength(), 256);

    // Without a start, the tab starts empty.
    QPointer<CreationUiData> empty = open(mode);
    // A tab in this mode is already open, so a null here would mean that a mode can be open only
    // once.
    QVERIFY(empty);
    QCOMPARE(empty->target()->rowCount(), 0);
    QVERIFY(empty->initialText().isEmpty());
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabAt(0), empty.data());
}

// Covers large input in both parts of a start: very many people must arrive in one step, and a
// very long text must be cut.
void TestCreationTabs::oversizedStartIsBounded()
{
    AccountContext *context = m_core.account()->contextHandle();
    QList<QObject *> many;
    // These contacts stay in the shared account. Neither their names nor their addresses contain
    // "len", so the search tests that follow still find just their two people.
    for (int i = 0; i < 1000; ++i) {
        many.append(context->addContact(QStringLiteral("c-many-%1").arg(i),
                                        QStringLiteral("many%1@lumeris.test").arg(i), QStringLiteral("Many %1").arg(i)));
    }
    many.append(many.first());
    QPointer<CreationUiData> creation = m_manager->openCreationTab(CreationUiModes::NewChat, {}, QString());
    QVERIFY(creation);
    // The tab was opened empty so that the spies are in place before the people are added.
    QSignalSpy rows(creation->target(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(creation->target(), &CoreContactSelection::selectionChanged);
    creation->preselectContacts(many);
    QCOMPARE(creation->target()->rowCount(), 1000);
    // One insertion for 1000 rows: adding people one by one would send 1000 signals and make the
    // page update as often.
    QCOMPARE(rows.count(), 1);
    QCOMPARE(changed.count(), 1);

    const QString huge(1024 * 1024, QLatin1Char('x'));
    QPointer<CreationUiData> texted = open(CreationUiModes::NewChat, {}, huge);
    QVERIFY(texted);
    // The text given has 1,048,576 characters, and what remains has exactly the maximum length, so
    // it is cut and not refused.
    QCOMPARE(texted->initialText().size(), CreationUiData::MaxInitialTextLength);
}

// Each searching mode runs twice, because the contacts must be found whether or not the core's own
// search adds result groups beside them.
void TestCreationTabs::searchFindsThePeopleNotChosen_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("coreSearch");
    for (int mode : {int(CreationUiModes::NewChat), int(CreationUiModes::NewConferaSpace),
                     int(CreationUiModes::NewMyRoomInvitation)}) {
        const QByteArray name = CreationUiModes::modeText(CreationUiModes::Mode(mode)).toUtf8();
        QTest::newRow(name + ", the contacts alone") << mode << false;
        // The core's result groups share the page with the contacts.
        QTest::newRow(name + ", beside the core's groups") << mode << true;
    }
}

// Follows one search through a choice: the results leave out whoever is chosen and bring the
// person back when the choice is undone.
void TestCreationTabs::searchFindsThePeopleNotChosen()
{
    QFETCH(int, mode);
    QFETCH(bool, coreSearch);
    // Set before the tab is opened, so that its search manager starts with the value already in
    // place.
    CoreControl::setConfigurationValue(SearchManager::CoreSearchId, coreSearch);
    // The guard runs on a failed check as well, which returns early, so the setting does not leak
    // into other tests.
    const auto defaultSearch = qScopeGuard([] { CoreControl::setConfigurationValue(SearchManager::CoreSearchId, QVariant()); });
    QPointer<CreationUiData> creation = open(mode);
    QVERIFY(creation);
    // Without a typing delay the search does not wait for a pause in the input.
    creation->searchManager()->setTypingDelay(0);
    QSignalSpy results(creation.data(), &CreationUiData::searchResultsChanged);
    // Sorted, because this test cares about who is found and not about the order of the results.
    const auto names = [&creation] {
        QStringList found;
        for (const QVariant &result : creation->searchResults())
            found.append(result.toMap().value(QStringLiteral("name")).toString());
        found.sort();
        return found;
    };
    creation->setSearchText(QStringLiteral("len"));
    QTRY_COMPARE(names(), QStringList({QStringLiteral("Jo Lenz"), QStringLiteral("Lena Fischer")}));
    // The one chosen leaves the results at once.
    QVERIFY(creation->target()->addContact(m_lena));
    // Compared without waiting: the change of the selection filters the results already there and
    // needs no new search.
    QCOMPARE(names(), QStringList({QStringLiteral("Jo Lenz")}));
    creation->target()->removeAt(0);
    QCOMPARE(names(), QStringList({QStringLiteral("Jo Lenz"), QStringLiteral("Lena Fischer")}));

    // A new contact is typed, not searched: the text changes, nothing runs.
    QPointer<CreationUiData> contact = open(CreationUiModes::NewContact);
    QSignalSpy text(contact.data(), &CreationUiData::searchTextChanged);
    contact->setSearchText(QStringLiteral("len"));
    contact->setSearchText(QStringLiteral("len"));
    // The text was set twice to the same value, and only the first call is a change.
    QCOMPARE(text.count(), 1);
    QVERIFY(contact->searchResults().isEmpty());
}

// The chats are prepared first, one with Lena and one with Lena and María. The selection then
// moves through one person, both, nobody and a pair without a chat, and the preview has to follow
// each step.
void TestCreationTabs::previewShowsTheExistingChat()
{
    CoreChats *chats = m_core.account()->chats();
    // An incoming message is enough to give Lena a chat with content to preview.
    QVERIFY(chats->receive(QStringLiteral("c-t-1"), QStringLiteral("Lunch?")));
    // The members are given here as María, Lena and chosen later as Lena, María, so a lookup that
    // depends on the order would fail.
    ChatConversation *group =
        chats->ensureGroupConversation({QStringLiteral("c-t-3"), QStringLiteral("c-t-1")});
    QVERIFY(group);
    QVERIFY(!group->sendMessage(QStringLiteral("Hello group")).isEmpty());

    QPointer<CreationUiData> creation = open(CreationUiModes::NewChat);
    // With nobody chosen yet there has been no chat to show, so there is no model either. Once
    // made, it stays, as the checks below show.
    QVERIFY(!creation->messageModel());
    QSignalSpy previews(creation.data(), &CreationUiData::messageModelChanged);
    creation->target()->addContact(m_lena);
    QCOMPARE(creation->previewConversation(), chats->conversation(QStringLiteral("c-t-1")));
    auto *proxy = qobject_cast<QAbstractItemModel *>(creation->messageModel());
    QVERIFY(proxy);
    // The rows may arrive after the model itself, so the count is waited for.
    QTRY_VERIFY(proxy->rowCount() > 0);
    // The same people in another order find the same group chat.
    creation->target()->addContact(m_maria);
    QCOMPARE(creation->previewConversation(), group);
    creation->target()->clear();
    QCOMPARE(creation->previewConversation(), nullptr);
    // The proxy stays, without rows.
    QCOMPARE(creation->messageModel(), proxy);
    // The page can keep its binding to the same model object while the chat behind it changes or
    // goes.
    QCOMPARE(proxy->rowCount(), 0);
    // Choosing people makes no chat of its own.
    const int before = chats->conversations().size();
    // Jo Lenz and María have no chat together. A preview that created one would leave an empty
    // chat behind for each selection the user tries.
    creation->target()->addContacts({m_lenz, m_maria});
    QCOMPARE(creation->previewConversation(), nullptr);
    QCOMPARE(chats->conversations().size(), before);
    // The preview went from none to Lena's chat, to the group and back to none, which makes at
    // least three changes.
    QVERIFY(previews.count() >= 3);
}

// The whole way from a filled tab to a running chat: the session starts, the message is its last
// entry, and the session's tab replaces the creation tab.
void TestCreationTabs::chatStartSendsTheMessageAndCloses()
{
    CoreSessionControl *sessions = m_core.account()->sessionControl();
    QSignalSpy started(sessions, &CoreSessionControl::sessionStarted);
    QPointer<CreationUiData> creation = open(CreationUiModes::NewChat, {m_lena, m_maria});
    QVERIFY(creation);
    creation->startChatAndCloseUi(QStringLiteral("Hi both"));
    // The tab is deleted later through the event loop, so it may still exist right after the call.
    QTRY_VERIFY(creation.isNull());
    // Holds when the first place is empty or taken by another kind of tab; only a creation tab
    // left there fails.
    QCOMPARE(m_manager->tabbedCommunicationsModel()->tabAt(0) == nullptr
                 || !qobject_cast<CreationUiData *>(m_manager->tabbedCommunicationsModel()->tabAt(0)),
             true);
    QCOMPARE(started.count(), 1);
    auto *session = started.first().first().value<CommunicationSession *>();
    QVERIFY(session && session->chat());
    ChatConversation *chat = session->chat();
    // Two people besides the user make it a group chat and not a conversation with one person.
    QCOMPARE(chat->kind(), ChatConversation::Group);
    // The text is read from the last row, since a chat that exists already may hold earlier
    // messages.
    const QModelIndex last = chat->chatModel()->index(chat->chatModel()->rowCount() - 1, 0);
    QCOMPARE(last.data(CoreChatMessageModel::MessageTextRole).toString(), QStringLiteral("Hi both"));
    // The session's tab is where the creation tab was.
    QVERIFY(m_manager->findSessionUiData(session));
}

// "request" is the step the core is told to refuse. With -1 nothing is set to refuse, and the
// space fails simply because none are offered.
void TestCreationTabs::refusedFinishKeepsTheTab_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("request");
    QTest::addColumn<bool>("spaces");
    QTest::newRow("chat") << int(CreationUiModes::NewChat) << int(CoreSessionControl::ChatCreation) << false;
    QTest::newRow("group") << int(CreationUiModes::NewContactGroup) << int(CoreSessionControl::GroupCreation)
                           << false;
    QTest::newRow("invitation") << int(CreationUiModes::NewMyRoomInvitation)
                                << int(CoreSessionControl::InvitationCreation) << false;
    QTest::newRow("space") << int(CreationUiModes::NewConferaSpace) << int(CoreSessionControl::SpaceCreation)
                           << true;
    // A provider that offers no spaces at all.
    QTest::newRow("space without spaces") << int(CreationUiModes::NewConferaSpace) << -1 << false;
}

// A refusal must cost the user nothing: the tab, its people and its place in the bar remain, and
// the core has made no session, group or invitation.
void TestCreationTabs::refusedFinishKeepsTheTab()
{
    QFETCH(int, mode);
    QFETCH(int, request);
    QFETCH(bool, spaces);
    constexpr int code = 101002;
    CoreAccount *account = m_core.account();
    account->sessionControl()->setSpacesOffered(spaces);
    // The switch sits on the shared account, so it is put back even when a check returns early.
    const auto noSpaces = qScopeGuard([account] { account->sessionControl()->setSpacesOffered(false); });
    // Groups are made by the contact group list and the rest by the session control, so the
    // refusal has to be set on the object that will be asked.
    if (request == CoreSessionControl::GroupCreation)
        CoreGroupList::forContext(account->contextHandle())->refuseNextCreation(code);
    else if (request >= 0)
        account->sessionControl()->refuseNextCreation(CoreSessionControl::CreationRequest(request), code);
    // Earlier tests may have left groups and invitations in the account, so only the difference
    // counts.
    const int groupsBefore = CoreGroupList::forContext(account->contextHandle())->groups().size();
    const int invitationsBefore = account->sessionControl()->sentRoomInvitations().size();
    QSignalSpy started(account->sessionControl(), &CoreSessionControl::sessionStarted);

    QPointer<CreationUiData> creation = open(mode, {m_lena, m_maria}, QStringLiteral("Hi both"));
    QVERIFY(creation);
    // Each mode has its own finishing call; the default branch stands for the space mode, the only
    // one left in the data.
    switch (mode) {
    case CreationUiModes::NewChat:
        creation->startChatAndCloseUi(QStringLiteral("Hi both"));
        break;
    case CreationUiModes::NewContactGroup:
        creation->createGroupAndCloseUi(QStringLiteral("Team"));
        break;
    case CreationUiModes::NewMyRoomInvitation:
        creation->sendMyRoomInviteAndCloseUi();
        break;
    default:
        creation->startConferaConversationAndCloseUi(QStringLiteral("Plans"));
        break;
    }
    // Carries out deletions already requested. Without it, a tab that had closed by mistake would
    // still exist at the next check and the test would pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(creation);
    // The refusal code must come back as its own text; without a code the text for -1 is expected.
    QCOMPARE(creation->errorText(), request >= 0 ? trErrorMessage(code) : trErrorMessage(-1));
    QCOMPARE(creation->target()->rowCount(), 2);
    QCOMPARE(m_manager->tabbedCommunicationsModel()->tabAt(0), creation.data());
    QCOMPARE(started.count(), 0);
    QCOMPARE(CoreGroupList::forContext(account->contextHandle())->groups().size(), groupsBefore);
    QCOMPARE(account->sessionControl()->sentRoomInvitations().size(), invitationsBefore);
    // A change of the people clears the reason.
    creation->target()->removeAt(0);
    QVERIFY(creation->errorText().isEmpty());
}

// An empty second column means that the name is refused; otherwise it is the name the group gets.
void TestCreationTabs::groupNameIsChecked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("made");
    QTest::newRow("trimmed") << "  Team  " << "Team";
    // 256 characters are still accepted and 257 are refused as a whole, not shortened to fit.
    QTest::newRow("longest") << QString(256, QLatin1Char('g')) << QString(256, QLatin1Char('g'));
    QTest::newRow("too long") << QString(257, QLatin1Char('g')) << QString();
    QTest::newRow("blank") << "   " << QString();
    QTest::newRow("empty") << QString() << QString();
}

// A refused name leaves the tab open with a reason and makes no group; an accepted one closes the
// tab and makes exactly one group with the chosen person in it.
void TestCreationTabs::groupNameIsChecked()
{
    QFETCH(QString, name);
    QFETCH(QString, made);
    CoreGroupList *groups = CoreGroupList::forContext(m_core.account()->contextHandle());
    const int before = groups->groups().size();
    QPointer<CreationUiData> creation = open(CreationUiModes::NewContactGroup, {m_lenz});
    creation->createGroupAndCloseUi(name);
    if (made.isEmpty()) {
        // Pending deletions are run first, so the check below really shows that the tab has
        // stayed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(creation);
        QVERIFY(!creation->errorText().isEmpty());
        QCOMPARE(groups->groups().size(), before);
        return;
    }
    QTRY_VERIFY(creation.isNull());
    QCOMPARE(groups->groups().size(), before + 1);
    // The new group is expected at the end of the list, after those that were there before.
    CoreGroupEntry *group = groups->groups().last();
    QCOMPARE(group->name(), made);
    QVERIFY(groups->membersOf(group->id()).contains(m_lenz));
    // Removed again, because the account keeps its groups for the tests that follow.
    groups->removeGroup(group->key());
}

// Takes one tab through two refusals to success: nobody chosen, then an entry that is no address,
// then a contact together with a typed address.
void TestCreationTabs::groupAndInvitationFinish()
{
    CoreSessionControl *sessions = m_core.account()->sessionControl();
    const int sentBefore = sessions->sentRoomInvitations().size();
    QPointer<CreationUiData> invitation = open(CreationUiModes::NewMyRoomInvitation);
    // Nobody chosen, or an address that is none: the tab says so and stays.
    invitation->sendMyRoomInviteAndCloseUi();
    QVERIFY(!invitation->errorText().isEmpty());
    // Adding the entry succeeds although it is no address; it is only marked as invalid and stops
    // the sending later, so the user can see and correct it.
    QVERIFY(invitation->target()->addAddress(QStringLiteral("not an address")));
    QVERIFY(invitation->hasInvalidNames());
    invitation->sendMyRoomInviteAndCloseUi();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(invitation);
    QCOMPARE(sessions->sentRoomInvitations().size(), sentBefore);
    // The invalid entry is the only one in the list, so it has index 0.
    invitation->target()->removeAt(0);
    invitation->target()->addContact(m_maria);
    QVERIFY(invitation->target()->addAddress(QStringLiteral("guest@example.org")));
    invitation->sendMyRoomInviteAndCloseUi();
    QTRY_VERIFY(invitation.isNull());
    QCOMPARE(sessions->sentRoomInvitations().size(), sentBefore + 1);
    // A contact is sent as its mail address, a typed address as it was entered, both in the order
    // in which they were chosen.
    QCOMPARE(sessions->sentRoomInvitations().last(),
             QStringList({QStringLiteral("maria.l@lumeris.test"), QStringLiteral("guest@example.org")}));
}

// Covers both ways into a separate window: opened there because the tab area is hidden, and torn
// off the tab bar. Each part ends with the tab and its window gone, so the next one starts from an
// empty list.
void TestCreationTabs::creationWindowsOfTheirOwn()
{
    QWindow mainWindow;
    m_manager->setMainWindow(&mainWindow);
    TabbedCommunicationsModel *tabs = m_manager->tabbedCommunicationsModel();

    // Without the main window's tab area, the tab comes in its own window.
    m_manager->setTabAreaShown(false);
    MemoryLogAppender log;
    QPointer<CreationUiData> narrow = open(CreationUiModes::NewContactGroup, {m_lena});
    QVERIFY(narrow);
    // Its menus have no session to act on, and that is no fault.
    for (const LogEntry &entry : log.entries()) {
        // The session lists and sets of its menus.
        const bool menus = entry.file.contains(QLatin1String("MenuBarHandlerProviders"))
                           || entry.file.contains(QLatin1String("SetProvider"))
                           || entry.file.contains(QLatin1String("CorePropertyWatcher"));
        // Fails only for an entry of level 4 or more from one of the three menu sources; other
        // messages are let through.
        QVERIFY2(entry.level < 4 || !menus, qPrintable(entry.file + QStringLiteral(": ") + entry.message));
    }
    QCOMPARE(tabs->count(), 0);
    QCOMPARE(m_manager->detachedWindows().size(), 1);
    QPointer<CommunicationsWindow> window = m_manager->detachedWindows().first();
    // The window holds the very tab that open() returned, not a second one made for the window.
    QCOMPARE(window->creationData(), narrow.data());
    QTRY_VERIFY(window->rootObject());
    // The window shows the tab's form, which counts what is entered.
    QTRY_VERIFY(QuickItems::findItem(window->contentItem(), QStringLiteral("creationGroupName")));
    // Lena was chosen at the start, and that alone counts as input.
    QVERIFY(narrow->hasInputData());
    // Because something has been entered, closeUi() does not close the tab but puts up the discard
    // question.
    QVERIFY(!narrow->closeUi());
    QVERIFY(narrow->discardQuestion());
    // Answers the question by its signal in place of a click; with these values the tab closes,
    // and its window follows.
    emit narrow->discardQuestion()->finished(true, false);
    QTRY_VERIFY(narrow.isNull());
    QTRY_VERIFY(window.isNull());

    // Torn off the tab bar, it goes on in a window of its own.
    m_manager->setTabAreaShown(true);
    QPointer<CreationUiData> torn = open(CreationUiModes::NewChat);
    QCOMPARE(tabs->tabAt(0), torn.data());
    // The signal the tab bar would cause; the manager moves the same object to a window and takes
    // it out of the model.
    emit torn->detachTab();
    QCOMPARE(tabs->count(), 0);
    QCOMPARE(m_manager->detachedWindows().size(), 1);
    QCOMPARE(m_manager->detachedWindows().first()->creationData(), torn.data());
    window = m_manager->detachedWindows().first();
    QTRY_VERIFY(window->rootObject());
    // closeUi() returns false here too, yet the empty tab goes without a question. The return
    // value alone does not tell whether the tab is about to close.
    QVERIFY(!torn->closeUi());
    QTRY_VERIFY(torn.isNull());
    QTRY_VERIFY(window.isNull());
    // The window given to the manager is a local of this test, so the manager has to drop it
    // before it ends.
    m_manager->setMainWindow(nullptr);
}

// The text is a list of keys separated by commas. The rows after the first each break one
// condition: no session to add to, a wrong character, no text, or 101 keys.
void TestCreationTabs::dropQuestionAddsItsPeopleOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withTarget");
    QTest::addColumn<bool>("added");
    QTest::newRow("keys") << "12,13" << true << true;
    QTest::newRow("no target") << "12,13" << false << false;
    QTest::newRow("not keys") << "12;rm" << true << false;
    QTest::newRow("empty") << QString() << true << false;
    // Joins the numbers 1 to 101, each of them a valid key, so the row can only be refused for
    // their number.
    QStringList many;
    for (int i = 1; i <= 101; ++i)
        many.append(QString::number(i));
    QTest::newRow("too many keys") << many.join(QLatin1Char(',')) << true << false;
}

// Checks the life of one drop question: the people go to the session once, and after clear()
// nothing is left that a second apply() could add again.
void TestCreationTabs::dropQuestionAddsItsPeopleOnce()
{
    QFETCH(QString, text);
    QFETCH(bool, withTarget);
    QFETCH(bool, added);
    CommunicationSession *session = m_core.session(CoreControl::startCommunicationSession(CommunicationSession::Connected));
    QVERIFY(session);
    CreationResultWatcher watcher;
    QSignalSpy applied(&watcher, &CreationResultWatcher::applied);
    QSignalSpy cleared(&watcher, &CreationResultWatcher::cleared);
    if (withTarget)
        watcher.setTarget(session);
    watcher.setText(text);
    watcher.apply();
    QCOMPARE(applied.count(), added ? 1 : 0);
    // The session receives the keys as one text, "12,13", and not as two entries.
    QCOMPARE(session->addedParticipants(), added ? QStringList({text}) : QStringList());
    watcher.clear();
    // clear() reports itself in every row, also where nothing had been applied or no target was
    // set.
    QCOMPARE(cleared.count(), 1);
    QVERIFY(!watcher.target());
    QVERIFY(watcher.text().isEmpty());
    // Cleared, a second apply does nothing.
    watcher.apply();
    // Still the count from the first apply(), since clear() has removed both the target and the
    // text.
    QCOMPARE(applied.count(), added ? 1 : 0);
    QCOMPARE(session->addedParticipants().size(), added ? 1 : 0);
}

// The typed name is trimmed, so "  Plans  " gives "Plans".
void TestCreationTabs::spaceStartOpensItsConversation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("the name typed") << "  Plans  " << "Plans";
    // The name the tab was opened with, taken out: the space has none.
    QTest::newRow("blank") << "   " << "";
}

// The tab is opened with the name "Ideas" but finished with the typed one, so a fallback to the
// start text would show as a wrong name.
void TestCreationTabs::spaceStartOpensItsConversation()
{
    QFETCH(QString, typed);
    QFETCH(QString, named);
    CoreAccount *account = m_core.account();
    account->sessionControl()->setSpacesOffered(true);
    const auto noSpaces = qScopeGuard([account] { account->sessionControl()->setSpacesOffered(false); });
    QSignalSpy started(account->sessionControl(), &CoreSessionControl::sessionStarted);
    QList<ChatConversation *> spaces;
    // The same people twice: two spaces of their own, not their group chat.
    for (int round = 0; round < 2; ++round) {
        QPointer<CreationUiData> creation =
            open(CreationUiModes::NewConferaSpace, {m_lena, m_maria}, QStringLiteral("Ideas"));
        QVERIFY(creation);
        creation->startConferaConversationAndCloseUi(typed);
        QTRY_VERIFY(creation.isNull());
        // The spy counts over both rounds, so the second round expects two sessions and reads the
        // last.
        QCOMPARE(started.count(), round + 1);
        auto *session = started.last().first().value<CommunicationSession *>();
        QVERIFY(session && session->chat());
        ChatConversation *space = session->chat();
        QVERIFY(space->isSpace());
        QCOMPARE(space->firstName(), named);
        QCOMPARE(space->members(), QStringList({QStringLiteral("c-t-1"), QStringLiteral("c-t-3")}));
        // Had the second round reopened the first space, the same object would already be in the
        // list.
        QVERIFY(!spaces.contains(space));
        spaces.append(space);
        // The space's tab is where the creation tab was.
        QVERIFY(m_manager->findSessionUiData(session));
    }
    // Starting a space must not turn the group chat of the same two people into one, nor hand that
    // chat out as the space.
    QVERIFY(!spaces.contains(account->chats()->groupConversation({QStringLiteral("c-t-1"), QStringLiteral("c-t-3")})));
}

// Who owns which helper decides how long it can be used: the smileys come from the account, the
// picture and configuration helpers from the controller, and the text selection helper from the
// tab itself.
void TestCreationTabs::tabHandsOutItsHelpers()
{
    CoreAccount *account = m_core.account();
    QPointer<CreationUiData> creation = open(CreationUiModes::NewChat);
    QVERIFY(creation);
    auto *smileys = qobject_cast<QAbstractItemModel *>(creation->smileyModel());
    QVERIFY(smileys);
    QVERIFY(smileys->rowCount() > 0);
    // Two tabs of the same account share one smiley model; each could not have its own and still
    // compare equal here.
    QCOMPARE(creation->smileyModel(), open(CreationUiModes::NewChat)->smileyModel());
    QVERIFY(creation->profilePictureHelper());
    // The tab passes on the controller's own object, so a setting changed there is seen by every
    // tab.
    QCOMPARE(creation->profilePictureHelper(), m_controller->profilePictureHelperObject());
    QVERIFY(creation->configXml());
    QCOMPARE(creation->configXml(), m_controller->configXmlObject());
    QVERIFY(creation->textSelectionHelper());
    // As a child of the tab it is deleted with it, and a selection in one tab does not touch
    // another.
    QCOMPARE(creation->textSelectionHelper()->parent(), creation.data());
    // No main window: no single-click mode.
    QVERIFY(!creation->singleClickMode());

    // The controller's helpers go with it; the account's smileys stay.
    auto controller = std::make_unique<UiController>(account, account->coreServiceRef(), m_manager.get(), nullptr);
    // Built directly and not through the manager, so that its controller can be deleted while the
    // tab is still there.
    CreationUiData orphan(controller.get(), account, CreationUiModes::NewChat);
    QVERIFY(orphan.profilePictureHelper());
    // After this the tab must return null for the controller's helpers and not a pointer to a
    // deleted object.
    controller.reset();
    QVERIFY(!orphan.profilePictureHelper());
    QVERIFY(!orphan.configXml());
    QCOMPARE(orphan.smileyModel(), creation->smileyModel());
    // Without an account there are no smileys (logged).
    MemoryLogAppender log;
    CreationUiData accountless(nullptr, nullptr, CreationUiModes::NewChat);
    QVERIFY(!accountless.smileyModel());
    // Stays false unless an entry of level 4 comes from the CreationUiData source, so a message
    // from elsewhere does not count.
    bool logged = false;
    for (const LogEntry &entry : log.entries())
        logged = logged || (entry.level == 4 && entry.file.contains(QLatin1String("CreationUiData")));
    QVERIFY(logged);
}

// Hiding the tab area makes the manager give the new tab a window. Returns null when the tab was
// refused, when there is not exactly one such window, or when its page has not loaded in time.
CommunicationsWindow *TestCreationTabs::openInWindow(int mode, QPointer<CreationUiData> *creation,
                                                     const QList<QObject *> &contacts, const QString &text)
{
    m_manager->setMainWindow(&m_mainWindow);
    m_manager->setTabAreaShown(false);
    *creation = open(mode, contacts, text);
    // The count must be one because the first window is taken below; one left over from before
    // could be the wrong window.
    if (!*creation || m_manager->detachedWindows().size() != 1)
        return nullptr;
    CommunicationsWindow *window = m_manager->detachedWindows().first();
    // The page is waited for here so that callers can look for its items; the root object is null
    // until it has loaded.
    return QTest::qWaitFor([window] { return window->rootObject() != nullptr; }) ? window : nullptr;
}

void TestCreationTabs::chatPageUsesTheTabsHelpers_data()
{
    QTest::addColumn<bool>("presence");
    QTest::newRow("with presence") << true;
    QTest::newRow("without presence") << false;
}

// Drives the loaded chat page like a user: a smiley into the message, a selection in the preview,
// a search result with its picture. Each step checks that the page uses the helper its tab hands
// out.
void TestCreationTabs::chatPageUsesTheTabsHelpers()
{
    QFETCH(bool, presence);
    // The feature switches are read when the UI controller is made.
    CoreControl::setConfigurationValue(12, presence);
    const auto presenceBack = qScopeGuard([] { CoreControl::setConfigurationValue(12, QVariant()); });
    // init() has already built a controller with the old value, so everything is taken down in the
    // same order as in cleanup() and built again.
    m_tester.reset();
    m_manager.reset();
    m_controller.reset();
    init();
    CoreChats *chats = m_core.account()->chats();
    // Gives the preview a message to select in; the selection below relies on its first word.
    QVERIFY(chats->receive(QStringLiteral("c-t-2"), QStringLiteral("Coffee at ten?")));
    QPointer<CreationUiData> creation;
    QPointer<CommunicationsWindow> window = openInWindow(CreationUiModes::NewChat, &creation, {m_lenz});
    QVERIFY(window);
    // Runs on every way out from here. The tab is deleted first, its window follows through the
    // event loop, and only then is the main window taken from the manager.
    const auto closeWindow = qScopeGuard([&] {
        if (creation)
            delete creation.data();
        QTRY_VERIFY(window.isNull());
        m_manager->setMainWindow(nullptr);
    });
    QQuickItem *root = window->contentItem();

    // A smiley goes where the message's cursor is.
    QQuickItem *message = nullptr;
    // Assigns and tests in one step, so the lookup is repeated until the page has made the item.
    QTRY_VERIFY((message = QuickItems::findItem(root, QStringLiteral("creationMessageField"))));
    message->setProperty("text", QStringLiteral("Hi"));
    // With the cursor in front of "Hi", a smiley that was merely appended would give the wrong
    // text below.
    message->setProperty("cursorPosition", 0);
    QQuickItem *smileyButton = QuickItems::findItem(root, QStringLiteral("creationSmileyButton"));
    QVERIFY(smileyButton && smileyButton->isVisible());
    // Emits the button's clicked signal directly, so the test does not depend on a mouse position
    // or on the window having focus.
    QVERIFY(QMetaObject::invokeMethod(smileyButton, "clicked"));
    QQuickItem *grid = nullptr;
    QTRY_VERIFY((grid = QuickItems::findItem(root, QStringLiteral("creationSmileyGrid"))) && grid->isVisible());
    QQuickItem *smiley = nullptr;
    QTRY_VERIFY((smiley = QuickItems::findItem(grid, QStringLiteral("creationSmiley"))));
    auto *smileys = qobject_cast<QAbstractItemModel *>(creation->smileyModel());
    // Read from the model's first row, which has to match the first smiley found in the grid.
    const QString first = smileys->index(0, 0).data(CoreSmileyListModel::TextRole).toString();
    QVERIFY(QMetaObject::invokeMethod(smiley, "clicked"));
    QCOMPARE(message->property("text").toString(), first + QStringLiteral("Hi"));

    // A selection in the preview's messages is the tab's, which Copy takes.
    QQuickItem *previewMessage = nullptr;
    QTRY_VERIFY((previewMessage = QuickItems::findItem(root, QStringLiteral("creationPreviewMessage"))));
    // Characters 0 to 6 of "Coffee at ten?" are "Coffee".
    QVERIFY(QMetaObject::invokeMethod(previewMessage, "select", Q_ARG(int, 0), Q_ARG(int, 6)));
    QCOMPARE(creation->textSelectionHelper()->selectedText(), QStringLiteral("Coffee"));
    QVERIFY(QMetaObject::invokeMethod(previewMessage, "deselect"));
    QVERIFY(creation->textSelectionHelper()->selectedText().isEmpty());

    // The people found show their pictures only while the user wants them.
    creation->searchManager()->setTypingDelay(0);
    // Jo Lenz is already chosen and therefore left out, so Lena is the contact this search shows.
    creation->setSearchText(QStringLiteral("len"));
    QQuickItem *avatar = nullptr;
    QTRY_VERIFY((avatar = QuickItems::findItem(root, QStringLiteral("creationResultAvatar"))));
    QCOMPARE(avatar->property("avatarKey").toString(), QStringLiteral("lena.f@lumeris.test"));
    // Presence marks only where the provider shows presence.
    QCOMPARE(avatar->property("presenceColorName").toString().isEmpty(), !presence);
    auto *pictures = qobject_cast<ProfilePictureHelper *>(creation->profilePictureHelper());
    QVERIFY(pictures);
    pictures->setShowProfilePictures(false);
    // Switches the pictures on again, also after a failed check, so the setting does not stay off
    // for later tests.
    const auto picturesBack = qScopeGuard([pictures] { pictures->setShowProfilePictures(true); });
    // The picture key is emptied through a binding, so the avatar already on the page changes
    // without a new search.
    QTRY_VERIFY(avatar->property("avatarKey").toString().isEmpty());
}

// The card of a new contact in the dark style: its buttons are dark with
// light text, as the card around them is (the primary one keeps its accent).
void TestCreationTabs::contactCardButtonsFollowTheDarkStyle()
{
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(true);
    // The style is one object for the whole process, so the light style has to come back for the
    // tests after this one.
    const auto lightAgain = qScopeGuard([] {
        UiStyle::instance()->setDefaults(2, false);
        UiStyle::instance()->setDarkMode(false);
    });
    QPointer<CreationUiData> creation;
    QPointer<CommunicationsWindow> window = openInWindow(CreationUiModes::NewContact, &creation);
    QVERIFY(window);
    const auto closeWindow = qScopeGuard([&] {
        if (creation)
            delete creation.data();
        QTRY_VERIFY(window.isNull());
        m_manager->setMainWindow(nullptr);
    });
    // Both buttons are tested alike: the save button may keep its accent colour, but it has to
    // pass the same two limits.
    for (const char *name : {"contactCardSave", "contactCardCancel"}) {
        QQuickItem *button = nullptr;
        QTRY_VERIFY2((button = QuickItems::findItem(window->contentItem(), QString::fromLatin1(name))), name);
        QVERIFY2(button->isVisible(), name);
        const auto background = button->property("background").value<QQuickItem *>();
        const auto label = button->property("contentItem").value<QQuickItem *>();
        QVERIFY(background && label);
        const QColor face = background->property("color").value<QColor>();
        const QColor text = label->property("color").value<QColor>();
        // Lightness runs from 0 to 1. Text at 0.9 on a face at 0.2 differs by 0.7 and passes; text
        // at 0.5 on the same face differs by 0.3 and fails.
        QVERIFY2(qAbs(text.lightnessF() - face.lightnessF()) > 0.4,
                 qPrintable(QStringLiteral("%1: %2 on %3").arg(name, text.name(), face.name())));
        // Contrast alone is not enough: dark text at 0.1 on a light face at 0.9 differs by 0.8 but
        // is the light style, and this limit catches it.
        QVERIFY2(face.lightnessF() < 0.6, qPrintable(QStringLiteral("%1: %2").arg(name, face.name())));
    }
}

// The two fields that are filled from the start text, one in the chat page and one in the space
// page, each found by its object name.
void TestCreationTabs::typedTextOutlivesALanguageChange_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("field");
    QTest::newRow("first message") << int(CreationUiModes::NewChat) << "creationMessageField";
    QTest::newRow("space name") << int(CreationUiModes::NewConferaSpace) << "creationSpaceName";
}

// The page starts with the tab's text; what the user types to it stays
// when the language changes (and every binding is evaluated anew).
void TestCreationTabs::typedTextOutlivesALanguageChange()
{
    // The page is opened with "Ideas", changed as if by typing, and then retranslated; the changed
    // text has to be the one that remains.
    QFETCH(int, mode);
    QFETCH(QString, field);
    QPointer<CreationUiData> creation;
    QPointer<CommunicationsWindow> window = openInWindow(mode, &creation, {m_lena}, QStringLiteral("Ideas"));
    QVERIFY(window);
    const auto closeWindow = qScopeGuard([&] {
        if (creation)
            delete creation.data();
        QTRY_VERIFY(window.isNull());
        m_manager->setMainWindow(nullptr);
    });
    QQuickItem *text = nullptr;
    QTRY_VERIFY((text = QuickItems::findItem(window->contentItem(), field)));
    // Shows that the start text has reached the field, without which the rest of the test would
    // prove nothing.
    QCOMPARE(text->property("text").toString(), QStringLiteral("Ideas"));
    // Typed as a user does: at the cursor.
    QVERIFY(QMetaObject::invokeMethod(text, "insert", Q_ARG(int, 5), Q_ARG(QString, QStringLiteral(" and plans"))));
    QCOMPARE(text->property("text").toString(), QStringLiteral("Ideas and plans"));
    // Evaluates the bindings again. A field whose text were simply bound to the tab's start text
    // would fall back to "Ideas" here.
    sharedQmlEngine()->retranslate();
    QCOMPARE(text->property("text").toString(), QStringLiteral("Ideas and plans"));
}

QTEST_MAIN(TestCreationTabs)
#include "tst_creationtabs.moc"
