// A session's UI data: what it starts with (with and without the account and
// the UI controller), the right pane's one-content rule and which choices
// it keeps in the stored settings, the checks on kept widths and places,
// the title following the contact, and closing the session's UI.

#include "commscore/account/AccountContext.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/contacts/ContactProperties.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/services/web/CoreWebPopSource.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreLinkedObjects.h"
#include "commscore/contacts/CoreContactLink.h"
#include "commscore/session/CoreShareHolder.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/CoreSessionRecord.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/mainwindow/controller/UiController.h"
#include "commscore/search/CoreSearchSource.h"
#include "models/search/SearchManager.h"
#include "models/search/SearchPage.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "commscore/media/CoreVideoRenderer.h"
#include "menus/actions/UiAction.h"
#include "ui/sessions/uidata/CommsUIDefs.h"
#include "ui/sessions/uidata/ContactCardData.h"
#include "ui/sessions/uidata/ContactCardModes.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/MenuModel.h"
#include "ui/framework/window/QmlWindow.h"
#include "commscore/account/CoreStatePart.h"
#include "commscore/session/ShareBase.h"
#include "commscore/session/CoreAttentionState.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"
#include "commscore/provider/ProviderCommands.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QUrlQuery>
#include <QWindow>

#include <cmath>
#include <limits>
#include <memory>

// Runs CommsSessionUiData against a signed-in core and compares what it shows, what it writes to
// the settings store and which signals it emits. One core and one UiController serve the whole
// run, while init() makes a new contact and a one-to-one session for every test row and cleanup()
// takes them down. A test seeds the settings with store(), makes the UI data, acts on it directly
// or through the session, and reads the outcome back from getters, signal spies and stored().
// Settings must be seeded before the UI data is made, because its constructor reads them. Core
// configuration and account state outlive a row, so a test that changes them puts them back.
class TestCommsSessionViewState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // QTest pairs a slot with its rows by the _data suffix and runs the slot once for each row.
    // The two names must change together, or QFETCH finds no row to read from.
    void construction_data();
    void construction();
    void rightPane_data();
    void rightPane();
    void hidingTheUiKeepsTheChatChoice();
    void hubOfSessions_data();
    void hubOfSessions();
    void webPopPageFollowsEachPop_data();
    void webPopPageFollowsEachPop();
    void rightPaneWidth_data();
    void rightPaneWidth();
    void selfviewLocation_data();
    void selfviewLocation();
    void keptSelfviewLocation_data();
    void keptSelfviewLocation();
    void overlaysAndShowMode();
    void titleFollowsTheContact();
    void followsTheSession();
    void iconPath_data();
    void iconPath();
    void closing_data();
    void closing();
    void sessionRequests_data();
    void sessionRequests();
    void contactCard_data();
    void contactCard();
    void contactCardName();
    void hubEnabled_data();
    void hubEnabled();
    void hostWindow();
    void meetingEntriesActOnTheOrganiser();
    void organisersCardShowsInTheMeetingsWindow_data();
    void organisersCardShowsInTheMeetingsWindow();
    void heldShareComesForwardWhenTheHoldEnds_data();
    void heldShareComesForwardWhenTheHoldEnds();
    void attentionRules_data();
    void attentionRules();
    void heldContentGoesOutWhileTheWindowShows_data();
    void heldContentGoesOutWhileTheWindowShows();
    void knownRemote_data();
    void knownRemote();
    void linkedContact_data();
    void linkedContact();
    void titleFollowsARenameByTheProvider();
    void participantSearchMode_data();
    void participantSearchMode();

private:
    CoreAccount *account() const { return m_core.account(); }
    // The object that store() and stored() hand over with the scope. For ContextScope it selects
    // the account whose values are read and written.
    const QObject *settingsContext() const { return account()->userSettings(); }
    QVariant stored(CoreSettingsStore::Scope scope, int id) const;
    void store(CoreSettingsStore::Scope scope, int id, const QVariant &value);
    std::unique_ptr<CommsSessionUiData> makeUiData(bool group = false);

    // Declared first so that it is destroyed last. The UiController below is built from this
    // core's account and must not outlive it.
    SignedInCore m_core{QStringLiteral("viewstate@lumeris.test"), QStringLiteral("Vera Holm")};
    // Made once in initTestCase() and lent as a raw pointer to the UI data of every test. Only
    // construction() also tries the UI data without it.
    std::unique_ptr<UiController> m_uiController;
    std::unique_ptr<Contact> m_contact;
    // Declared after the contact, so it is destroyed before it, in the same order as in cleanup().
    // The session is handed the contact as a raw pointer.
    std::unique_ptr<CommunicationSession> m_session;
};

// Returns an invalid QVariant when the key is absent, so a test can tell "not written" from
// "written as false". Reading with a default alone would blur the two, and rightPane() depends on
// the difference for settings 65 and 66.
QVariant TestCommsSessionViewState::stored(CoreSettingsStore::Scope scope, int id) const
{
    const CoreSettingsScope open = CoreSettingsStore::open(scope, settingsContext());
    return open.contains(open.makeKey(id)) ? open.read(open.makeKey(id), QVariant()) : QVariant();
}

// An invalid value removes the key, which lets a data row use QVariant() for "nothing kept".
// Removing a key that is already absent has to succeed too, since init() clears without looking. A
// failed QVERIFY here marks the test as failed but returns only from this helper, so the caller
// runs on.
void TestCommsSessionViewState::store(CoreSettingsStore::Scope scope, int id, const QVariant &value)
{
    CoreSettingsScope open = CoreSettingsStore::open(scope, settingsContext());
    QVERIFY(value.isValid() ? open.write(open.makeKey(id), value) : open.remove(open.makeKey(id)));
}

// Sets the group flag on the shared session before the constructor runs, because the starting pane
// and title depend on it. The flag is written on every call: makeUiData() after makeUiData(true)
// turns the session back into a one-to-one one, even for UI data made earlier that is still alive.
std::unique_ptr<CommsSessionUiData> TestCommsSessionViewState::makeUiData(bool group)
{
    m_session->setGroup(group);
    return std::make_unique<CommsSessionUiData>(m_session.get(), m_uiController.get(), account(), nullptr);
}

void TestCommsSessionViewState::initTestCase()
{
    // The account is used on the next line, so the core has to be started first. If the start
    // fails, QTest runs none of the test functions.
    QVERIFY(m_core.start());
    m_uiController = std::make_unique<UiController>(account(), account()->coreServiceRef(), nullptr, nullptr);
}

// Runs before every data row, not just once per test function, so no row sees settings or a
// session left by the one before it.
void TestCommsSessionViewState::init()
{
    // The account's choices these tests touch: 38 asks before a call is ended by closing, 65 keeps
    // the room information, 66 the right-pane chat and 85 the place of the selfview. A test that
    // uses a further setting has to add it here or clear it itself.
    for (int id : {38, 65, 66, 85})
        store(CoreSettingsStore::ContextScope, id, QVariant());
    // The installation's choices: 11 is the right pane's width and 78 whether a session shows its
    // UI.
    for (int id : {11, 78})
        store(CoreSettingsStore::GlobalScope, id, QVariant());
    m_contact = std::make_unique<Contact>();
    m_contact->setValue(ContactProperties::DisplayName, QStringLiteral("Sam Okafor"));
    // Made directly and not through CoreControl. Tests that need the core to take a session up and
    // delete it, such as closing(), start one there instead.
    m_session = std::make_unique<CommunicationSession>(7, CommunicationSession::Connected);
    m_session->setContact(m_contact.get());
}

// The session goes first because it still refers to the contact. Some tests have already reset one
// of the two, and resetting an empty pointer does nothing.
void TestCommsSessionViewState::cleanup()
{
    m_session.reset();
    m_contact.reset();
}

// The infoPane column uses the pane numbers of the UI data: 0 is no pane and 2 the room
// information. A width of 248 is the default, expected when nothing is kept and when the kept
// value is refused.
void TestCommsSessionViewState::construction_data()
{
    QTest::addColumn<bool>("withController");
    QTest::addColumn<bool>("withAccount");
    QTest::addColumn<bool>("group");
    QTest::addColumn<QVariant>("roomInfoKept");
    QTest::addColumn<QVariant>("widthKept");
    QTest::addColumn<int>("infoPane");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("title");

    const QString sam = QStringLiteral("Sam Okafor");
    const QString group = QStringLiteral("Group conversation");
    QTest::newRow("one-to-one") << true << true << false << QVariant() << QVariant() << 0 << 248 << sam;
    // The kept choice is about groups. A one-to-one session starts with the pane closed even when
    // room information was kept open.
    QTest::newRow("one-to-one, room info kept") << true << true << false << QVariant(true) << QVariant() << 0 << 248
                                                << sam;
    QTest::newRow("group, nothing kept") << true << true << true << QVariant() << QVariant() << 2 << 248 << group;
    QTest::newRow("group, room info off") << true << true << true << QVariant(false) << QVariant() << 0 << 248
                                          << group;
    // The kept choice is false and the pane still opens at 2: without the controller the choice
    // does not count and a group falls back to its room information. The title stays empty too.
    QTest::newRow("group without controller") << false << true << true << QVariant(false) << QVariant() << 2 << 248
                                              << QString();
    // Unlike the row without a controller, the kept choice still counts here, so the pane stays at
    // 0 although no account was passed.
    QTest::newRow("group without account") << true << false << true << QVariant(false) << QVariant() << 0 << 248
                                           << group;
    QTest::newRow("kept width") << true << true << false << QVariant() << QVariant(320) << 0 << 320 << sam;
    // This row and the next three hold kept values that are refused at reading: -40, 12, 90000 and
    // the text "wide" all give 248. The stored value itself is left as it is, which construction()
    // checks afterwards.
    QTest::newRow("negative kept width") << true << true << false << QVariant() << QVariant(-40) << 0 << 248 << sam;
    QTest::newRow("too narrow kept width") << true << true << false << QVariant() << QVariant(12) << 0 << 248 << sam;
    QTest::newRow("huge kept width") << true << true << false << QVariant() << QVariant(90000) << 0 << 248 << sam;
    QTest::newRow("kept width as text") << true << true << false << QVariant() << QVariant(QStringLiteral("wide"))
                                        << 0 << 248 << sam;
}

void TestCommsSessionViewState::construction()
{
    QFETCH(bool, withController);
    QFETCH(bool, withAccount);
    QFETCH(bool, group);
    QFETCH(QVariant, roomInfoKept);
    QFETCH(QVariant, widthKept);
    QFETCH(int, infoPane);
    QFETCH(int, width);
    QFETCH(QString, title);

    store(CoreSettingsStore::ContextScope, 65, roomInfoKept);
    store(CoreSettingsStore::GlobalScope, 11, widthKept);
    m_session->setGroup(group);
    // The account's own contact is shared by the whole run. The extension is set before the
    // constructor and changed after it, so 2147 in the check below shows that the value was taken
    // while the UI data was made.
    Contact *own = account()->contextHandle()->ownContact();
    own->setValue(ContactProperties::Extension, QStringLiteral("2147"));
    CommsSessionUiData uiData(m_session.get(), withController ? m_uiController.get() : nullptr,
                              withAccount ? account() : nullptr, nullptr);
    // The own extension is read once.
    own->setValue(ContactProperties::Extension, QStringLiteral("2148"));
    QCOMPARE(uiData.myExtension(), withAccount ? QStringLiteral("2147") : QString());
    QCOMPARE(uiData.infoPaneView(), infoPane);
    QCOMPARE(uiData.rightPaneWidth(), width);
    QCOMPARE(uiData.title(), title);
    QVERIFY(uiData.textFieldActionsHandler());
    // The contact card and the menu bar are there with or without the
    // optional neighbours.
    QVERIFY(uiData.contactCardData());
    QCOMPARE(uiData.contactCardName(), group ? QString() : QStringLiteral("Sam Okafor"));
    QVERIFY(uiData.menuBarHandler() && uiData.menuBarHandler()->menuModel());
    QVERIFY(uiData.menuBarHandler()->menuModel()->count() > 0);
    // The helper object exists exactly when a controller was passed. It is read as a property, by
    // name, the way QML would reach it.
    QCOMPARE(uiData.property("commsSessionUiHelper").value<QObject *>() != nullptr, withController);
    QCOMPARE(uiData.uiShowMode(), int(CommsUIDefs::NotShown));
    QVERIFY(!uiData.rightPaneChatVisible());
    // No place was kept, as init() clears setting 85, so the selfview starts from a
    // default-constructed point.
    QCOMPARE(uiData.selfviewPipLocation(), QPointF());
    // Making it keeps nothing.
    QCOMPARE(stored(CoreSettingsStore::ContextScope, 65), roomInfoKept);
    // A refused width is neither corrected nor removed: in the row with -40 kept, the setting
    // still reads -40 although the pane uses 248.
    QCOMPARE(stored(CoreSettingsStore::GlobalScope, 11), widthKept);
    QVERIFY(!stored(CoreSettingsStore::ContextScope, 66).isValid());
    // Without an account no place is kept.
    uiData.setSelfviewPipLocation(QPointF(5, 6));
    // The place lives in the account's settings. Without an account the setter has nowhere to put
    // it, and the getter goes on returning the default point.
    QCOMPARE(uiData.selfviewPipLocation(), withAccount ? QPointF(5, 6) : QPointF());
}

void TestCommsSessionViewState::rightPane_data()
{
    // Start: info pane, chat, hub. Action. Then: info pane, chat, hub, and
    // the kept room-info (65) and chat (66) choices (invalid: not written).
    QTest::addColumn<int>("startInfo");
    QTest::addColumn<bool>("startChat");
    QTest::addColumn<bool>("startHub");
    QTest::addColumn<bool>("liveMeeting");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("info");
    QTest::addColumn<bool>("chat");
    QTest::addColumn<bool>("hub");
    QTest::addColumn<QVariant>("kept65");
    QTest::addColumn<QVariant>("kept66");

    const QVariant none;
    // One call writes two settings: the room information is kept as open, and the chat it pushed
    // out is kept as closed.
    QTest::newRow("room info over chat") << 0 << true << false << false << "info 2" << 2 << false << false
                                         << QVariant(true) << QVariant(false);
    QTest::newRow("room info closed") << 2 << false << false << false << "info 0" << 0 << false << false
                                      << QVariant(false) << none;
    // The pane now shows something other than room information, so 65 is kept as false. The chat
    // was not open, so 66 stays unwritten.
    QTest::newRow("contact card") << 0 << false << true << false << "info 1" << 1 << false << false
                                  << QVariant(false) << none;
    // A live meeting's room information opens without touching 65, so a meeting does not change
    // how the account's next group starts. The chat it closes is still kept as closed.
    QTest::newRow("room info of a live meeting") << 0 << true << false << true << "info 2" << 2 << false << false
                                                 << none << QVariant(false);
    // The word "unkept" turns into persist = false. The pane changes on screen and neither setting
    // is written.
    QTest::newRow("room info not kept") << 0 << false << false << false << "info 2 unkept" << 2 << false << false
                                        << none << none;
    // The rule also works the other way: opening the chat closes the room information, and both
    // changes are kept.
    QTest::newRow("chat over room info") << 2 << false << false << false << "chat on" << 0 << true << false
                                         << QVariant(false) << QVariant(true);
    QTest::newRow("chat closed") << 0 << true << false << false << "chat off" << 0 << false << false << none
                                 << QVariant(false);
    QTest::newRow("chat not kept") << 0 << false << false << false << "chat on unkept" << 0 << true << false << none
                                   << none;
    // setHubVisible() takes no persist argument. What it closes is kept as closed, here the chat
    // and in the next row the room information.
    QTest::newRow("hub over chat") << 0 << true << false << false << "hub on" << 0 << false << true << none
                                   << QVariant(false);
    QTest::newRow("hub over room info") << 2 << false << false << false << "hub on" << 0 << false << true
                                        << QVariant(false) << none;
    // Closing the hub does not bring back what it once replaced, and it writes nothing.
    QTest::newRow("hub closed opens nothing") << 0 << false << true << false << "hub off" << 0 << false << false
                                              << none << none;
}

// Brings the pane to the row's starting content, carries out the action text and compares the
// three contents, the change signal and the two kept choices. The text reads as target, value and
// an optional "unkept", so "info 2 unkept" becomes setInfoPaneView(2, false).
void TestCommsSessionViewState::rightPane()
{
    QFETCH(int, startInfo);
    QFETCH(bool, startChat);
    QFETCH(bool, startHub);
    QFETCH(bool, liveMeeting);
    QFETCH(QString, action);
    QFETCH(int, info);
    QFETCH(bool, chat);
    QFETCH(bool, hub);
    QFETCH(QVariant, kept65);
    QFETCH(QVariant, kept66);

    auto *meeting = liveMeeting ? new LiveMeetingSession(m_session.get()) : nullptr;
    if (meeting)
        m_session->setLiveMeetingSession(meeting);
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    // Each row opens at most one content at the start, so the order of these three setters does
    // not matter. The comparisons below make sure that the start was reached before the action is
    // judged.
    uiData->setInfoPaneView(startInfo, false);
    uiData->setRightPaneChatVisible(startChat, false);
    uiData->setHubVisible(startHub);
    QCOMPARE(uiData->infoPaneView(), startInfo);
    QCOMPARE(uiData->rightPaneChatVisible(), startChat);
    QCOMPARE(uiData->hubVisible(), startHub);
    // setHubVisible() cannot be told not to keep its changes, so both keys are cleared once the
    // start is set up. From here on, an absent key means that the action itself wrote nothing.
    store(CoreSettingsStore::ContextScope, 65, QVariant());
    store(CoreSettingsStore::ContextScope, 66, QVariant());

    QSignalSpy infoChanged(uiData.get(), &CommsSessionUiData::infoPaneViewChanged);
    const QStringList words = action.split(QLatin1Char(' '));
    const bool persist = !action.endsWith(QLatin1String("unkept"));
    if (words.at(0) == QLatin1String("info"))
        uiData->setInfoPaneView(words.at(1).toInt(), persist);
    else if (words.at(0) == QLatin1String("chat"))
        uiData->setRightPaneChatVisible(words.at(1) == QLatin1String("on"), persist);
    else
        uiData->setHubVisible(words.at(1) == QLatin1String("on"));

    QCOMPARE(uiData->infoPaneView(), info);
    QCOMPARE(uiData->infoPaneVisible(), info != 0);
    QCOMPARE(uiData->rightPaneChatVisible(), chat);
    QCOMPARE(uiData->hubVisible(), hub);
    // One signal for a real change and none otherwise. "hub off" starts and ends with pane 0, so
    // it expects none, while "chat on" over room information goes from 2 to 0 and expects one.
    QCOMPARE(infoChanged.count(), startInfo == info ? 0 : 1);
    QCOMPARE(stored(CoreSettingsStore::ContextScope, 65), kept65);
    QCOMPARE(stored(CoreSettingsStore::ContextScope, 66), kept66);
    // The next session of the account starts from what was kept.
    if (kept65.isValid() && !liveMeeting) {
        // Made as a group because only a group opens its room information by itself: a kept true
        // gives pane 2 and a kept false gives 0. With a one-to-one session the pane would be 0
        // either way and show nothing.
        std::unique_ptr<CommsSessionUiData> next = makeUiData(true);
        QCOMPARE(next->infoPaneView(), kept65.toBool() ? 2 : 0);
    }
}

void TestCommsSessionViewState::hidingTheUiKeepsTheChatChoice()
{
    store(CoreSettingsStore::ContextScope, 66, true);
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    uiData->setUiVisible(true);
    QVERIFY(uiData->rightPaneChatVisible());
    // Hiding the UI closes the chat on screen only. If it were kept as closed, the next
    // setUiVisible(true) would read false and leave the chat shut.
    uiData->setUiVisible(false);
    QVERIFY(!uiData->rightPaneChatVisible());
    QCOMPARE(stored(CoreSettingsStore::ContextScope, 66), QVariant(true));
    uiData->setUiVisible(true);
    QVERIFY(uiData->rightPaneChatVisible());

    // A gone session's UI is not shown again.
    uiData->setUiVisible(false);
    // The session is destroyed while its UI data lives on. The UI data must notice this by itself,
    // and from then on it refuses to show and emits no change.
    m_session.reset();
    QSignalSpy visible(uiData.get(), &CommsSessionUiData::uiVisibleChanged);
    uiData->setUiVisible(true);
    QVERIFY(!uiData->uiVisible());
    QCOMPARE(visible.count(), 0);
}

void TestCommsSessionViewState::hubOfSessions_data()
{
    // With the provider's hub of sessions, a session with a party shows its
    // UI as the installation keeps it (78) and with it the account's
    // right-pane chat (66); nothing is written while it is made.
    QTest::addColumn<bool>("hub");
    QTest::addColumn<bool>("contact");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("group");
    QTest::addColumn<QVariant>("kept78");
    QTest::addColumn<QVariant>("kept66");
    QTest::addColumn<bool>("uiVisible");
    QTest::addColumn<bool>("chat");

    const QVariant none;
    // Without the hub the constructor shows nothing, even though the chat was kept open. In this
    // row the UI would have to be shown by a call of setUiVisible().
    QTest::newRow("no hub") << false << true << false << false << none << QVariant(true) << false << false;
    // With nothing kept both choices count as true, so UI and chat open.
    QTest::newRow("nothing kept") << true << true << false << false << none << none << true << true;
    QTest::newRow("chat kept open") << true << true << false << false << none << QVariant(true) << true << true;
    QTest::newRow("chat kept closed") << true << true << false << false << none << QVariant(false) << true << false;
    QTest::newRow("UI kept hidden") << true << true << false << false << QVariant(false) << QVariant(true) << false
                                    << false;
    QTest::newRow("no party") << true << false << false << false << none << QVariant(true) << false << false;
    // A one-to-one session still waiting to be taken up stays hidden even with the hub. The last
    // row shows that a waiting group does not.
    QTest::newRow("waiting to be taken up") << true << true << true << false << none << QVariant(true) << false
                                            << false;
    // A group opens on its room information, which closes the chat without
    // losing the account's choice.
    QTest::newRow("group waiting") << true << true << true << true << none << QVariant(true) << true << false;
}

void TestCommsSessionViewState::hubOfSessions()
{
    QFETCH(bool, hub);
    QFETCH(bool, contact);
    QFETCH(bool, pending);
    QFETCH(bool, group);
    QFETCH(QVariant, kept78);
    QFETCH(QVariant, kept66);
    QFETCH(bool, uiVisible);
    QFETCH(bool, chat);

    // Configuration value 466 turns the hub on. It belongs to the core and not to the session, so
    // the guard below clears it even when a comparison fails and returns early.
    CoreControl::setConfigurationValue(466, hub);
    const auto noHub = qScopeGuard([] { CoreControl::setConfigurationValue(466, QVariant()); });
    store(CoreSettingsStore::GlobalScope, 78, kept78);
    store(CoreSettingsStore::ContextScope, 66, kept66);
    if (!contact)
        m_session->setContact(nullptr);
    // Contact, pending state and group flag are all in place before the UI data is made, since the
    // constructor decides on them whether to show the UI.
    m_session->setPending(pending);
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData(group);
    // The web-pop page's loader is there with the hub or without it.
    QVERIFY(uiData->property("hubUrlLoader").value<QObject *>());
    QCOMPARE(uiData->uiVisible(), uiVisible);
    QCOMPARE(uiData->rightPaneChatVisible(), chat);
    QCOMPARE(stored(CoreSettingsStore::ContextScope, 66), kept66);
    QCOMPARE(stored(CoreSettingsStore::GlobalScope, 78), kept78);
    // The record's binding applies the choice again, to the same result.
    uiData->bindSessionRecord();
    QCOMPARE(uiData->uiVisible(), uiVisible);

    // The installation's choice changed elsewhere: a session with the hub
    // follows it.
    const bool shown = kept78.isValid() ? kept78.toBool() : true;
    // Writes the opposite of the choice in force, with an absent key counting as true, so the
    // value that takes effect really changes. The write goes through a scope of its own, and the
    // UI data hears of it from the store alone.
    store(CoreSettingsStore::GlobalScope, 78, !shown);
    // Every row with the hub ends up following the new value. For "no party" the old state is
    // hidden and the new choice is also false, so nothing is expected to move.
    const bool expected = hub ? !shown : uiVisible;
    if (expected != uiVisible)
        QTRY_COMPARE(uiData->uiVisible(), expected);
    else
        QTest::qWait(20);
    QCOMPARE(uiData->uiVisible(), expected);
}

void TestCommsSessionViewState::webPopPageFollowsEachPop_data()
{
    QTest::addColumn<QVariant>("address");
    QTest::addColumn<bool>("opened");

    // Only http and https addresses reach the page. The other rows, with no address or another
    // scheme, must leave the loader's url empty.
    QTest::newRow("https") << QVariant(QStringLiteral("https://pop.lumeris.test/caller")) << true;
    QTest::newRow("http with a query") << QVariant(QStringLiteral("http://pop.lumeris.test/c?x=1")) << true;
    QTest::newRow("none configured") << QVariant() << false;
    QTest::newRow("javascript") << QVariant(QStringLiteral("javascript:alert(document.cookie)")) << false;
    QTest::newRow("file") << QVariant(QStringLiteral("file:///etc/passwd")) << false;
}

void TestCommsSessionViewState::webPopPageFollowsEachPop()
{
    QFETCH(QVariant, address);
    QFETCH(bool, opened);

    // Configuration value 468 holds the page's address. It is set before the UI data is made and
    // cleared by the guard, as it would otherwise reach later tests.
    CoreControl::setConfigurationValue(468, address);
    const auto reset = qScopeGuard([] { CoreControl::setConfigurationValue(468, QVariant()); });
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    auto *loader = qobject_cast<UiAction *>(uiData->property("hubUrlLoader").value<QObject *>());
    QVERIFY(loader);
    QSignalSpy reloads(loader, &UiAction::urlChanged);

    // Each pop loads the page again; a value that looks like more query,
    // a fragment or another address stays one encoded value.
    CoreWebPopSource *source = CoreWebPopSource::of(m_session.get());
    // Put into the address without encoding, the second value would end "pop" after "x", add a
    // second "pop" with "evil" and turn the rest into a fragment. The checks below read all values
    // named "pop" and expect exactly the original text as the only one.
    for (const QString &pop : {QStringLiteral("+49 30 5550147"), QStringLiteral("x&pop=evil#top https://evil.test/")}) {
        source->setData(pop);
        const QUrl url = loader->url();
        if (!opened) {
            // A refused address gives an empty url for each pop, so no part of the pop's data ends
            // up in a request.
            QVERIFY(url.isEmpty());
            continue;
        }
        QCOMPARE(url.host(), QStringLiteral("pop.lumeris.test"));
        QVERIFY(url.fragment().isEmpty());
        const QUrlQuery query(url);
        QCOMPARE(query.allQueryItemValues(QStringLiteral("pop"), QUrl::FullyDecoded), QStringList{pop});
    }
    // The signal comes once for each pop, also when the url stays empty. That is why the same
    // count holds for the rows that open no page.
    QCOMPARE(reloads.count(), 2);

    // The call menu's caller information triggers it again and opens the
    // pane in place of the chat.
    uiData->setRightPaneChatVisible(true, false);
    uiData->showWebPop();
    QVERIFY(uiData->hubVisible());
    QVERIFY(!uiData->rightPaneChatVisible());
    QCOMPARE(reloads.count(), 3);
}

void TestCommsSessionViewState::rightPaneWidth_data()
{
    // A host width of 0 means that no host window is set, which leaves only the general limits in
    // force.
    QTest::addColumn<int>("hostWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("taken");

    QTest::newRow("fits") << 0 << 300 << true;
    QTest::newRow("negative") << 0 << -20 << false;
    QTest::newRow("zero") << 0 << 0 << false;
    QTest::newRow("beyond any screen") << 0 << 50000 << false;
    QTest::newRow("inside the window") << 500 << 400 << true;
    // The window's own width is still allowed: 500 in a window of 500 is taken, 501 is refused.
    QTest::newRow("as wide as the window") << 500 << 500 << true;
    QTest::newRow("wider than the window") << 500 << 501 << false;
}

void TestCommsSessionViewState::rightPaneWidth()
{
    QFETCH(int, hostWidth);
    QFETCH(int, width);
    QFETCH(bool, taken);

    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    QWindow host;
    if (hostWidth > 0) {
        host.resize(hostWidth, 400);
        uiData->setHostWindow(&host, false);
    }
    QSignalSpy changed(uiData.get(), &CommsSessionUiData::rightPaneWidthChanged);
    uiData->setRightPaneWidth(width);
    // A refused width is not clamped to the nearest allowed one. The pane keeps its 248, no signal
    // is emitted and setting 11 stays absent.
    QCOMPARE(uiData->rightPaneWidth(), taken ? width : 248);
    QCOMPARE(changed.count(), taken ? 1 : 0);
    QCOMPARE(stored(CoreSettingsStore::GlobalScope, 11), taken ? QVariant(width) : QVariant());
    // The same width again changes nothing.
    uiData->setRightPaneWidth(uiData->rightPaneWidth());
    QCOMPARE(changed.count(), taken ? 1 : 0);
}

void TestCommsSessionViewState::selfviewLocation_data()
{
    QTest::addColumn<QSize>("hostSize");
    QTest::addColumn<QPointF>("location");
    // The text expected in the settings, x and y joined by a comma. An empty text means that the
    // place is refused and nothing is written.
    QTest::addColumn<QString>("kept");

    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal infinity = std::numeric_limits<qreal>::infinity();
    QTest::newRow("corner") << QSize() << QPointF(12.5, 300) << "12.5,300";
    // The origin is a valid place although it equals the point returned when nothing is kept. The
    // text "0,0" is what sets the two apart.
    QTest::newRow("origin") << QSize() << QPointF(0, 0) << "0,0";
    QTest::newRow("negative x") << QSize() << QPointF(-1, 30) << "";
    QTest::newRow("negative y") << QSize() << QPointF(30, -0.5) << "";
    // NaN and infinity need a check of their own. A plain test for "less than zero" is false for
    // both and would let them into the settings.
    QTest::newRow("not a number") << QSize() << QPointF(nan, 3) << "";
    QTest::newRow("infinite") << QSize() << QPointF(3, infinity) << "";
    QTest::newRow("inside the window") << QSize(640, 480) << QPointF(600, 440) << "600,440";
    // The limits come from the host window's size: x = 641 lies outside a width of 640, and in the
    // next row y = 481 lies outside a height of 480.
    QTest::newRow("right of the window") << QSize(640, 480) << QPointF(641, 10) << "";
    QTest::newRow("below the window") << QSize(640, 480) << QPointF(10, 481) << "";
}

void TestCommsSessionViewState::selfviewLocation()
{
    QFETCH(QSize, hostSize);
    QFETCH(QPointF, location);
    QFETCH(QString, kept);

    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    QWindow host;
    if (hostSize.isValid()) {
        host.resize(hostSize);
        uiData->setHostWindow(&host, false);
    }
    QSignalSpy changed(uiData.get(), &CommsSessionUiData::selfviewPipLocationChanged);
    uiData->setSelfviewPipLocation(location);
    // An absent key gives an invalid QVariant, whose toString() is empty, so this one comparison
    // covers both written and refused places.
    QCOMPARE(stored(CoreSettingsStore::ContextScope, 85).toString(), kept);
    QCOMPARE(uiData->selfviewPipLocation(), kept.isEmpty() ? QPointF() : location);
    // The origin row expects a signal as well, although the getter returned an equal point before.
    // Going from nothing kept to "0,0" counts as a change.
    QCOMPARE(changed.count(), kept.isEmpty() ? 0 : 1);
    // The same place again writes nothing.
    changed.clear();
    uiData->setSelfviewPipLocation(location);
    QCOMPARE(changed.count(), 0);
    // Another session of the account starts there.
    std::unique_ptr<CommsSessionUiData> next = makeUiData();
    QCOMPARE(next->selfviewPipLocation(), kept.isEmpty() ? QPointF() : location);
}

void TestCommsSessionViewState::keptSelfviewLocation_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QPointF>("location");

    // Text read from the settings is checked as strictly as a place set by the user: exactly two
    // parts, both finite numbers and neither below zero. Anything else gives the default point.
    QTest::newRow("two parts") << "40,25.75" << QPointF(40, 25.75);
    QTest::newRow("empty") << "" << QPointF();
    QTest::newRow("three parts") << "1,2,3" << QPointF();
    QTest::newRow("one part") << "17" << QPointF();
    QTest::newRow("empty part") << ",5" << QPointF();
    QTest::newRow("words") << "left,top" << QPointF();
    QTest::newRow("negative") << "-30,5" << QPointF();
    QTest::newRow("infinite") << "inf,5" << QPointF();
}

void TestCommsSessionViewState::keptSelfviewLocation()
{
    QFETCH(QString, kept);
    QFETCH(QPointF, location);

    // The empty row stores an empty text, which is a valid QVariant and therefore written. It
    // differs from an absent key, which the other tests cover.
    store(CoreSettingsStore::ContextScope, 85, kept);
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    QCOMPARE(uiData->selfviewPipLocation(), location);
}

void TestCommsSessionViewState::overlaysAndShowMode()
{
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    // One list collects the names from all five signals, so it records their order across
    // different properties. Separate spies could only count them.
    QStringList order;
    connect(uiData.get(), &CommsSessionUiData::callParkVisibleChanged, this, [&order] { order << "park"; });
    connect(uiData.get(), &CommsSessionUiData::callTransferVisibleChanged, this, [&order] { order << "transfer"; });
    connect(uiData.get(), &CommsSessionUiData::addParticipantsVisibleChanged, this, [&order] { order << "add"; });
    connect(uiData.get(), &CommsSessionUiData::commsUIStateChanged, this, [&order] { order << "view"; });
    connect(uiData.get(), &CommsSessionUiData::showOwnVideoChanged, this, [&order] { order << "own video"; });
    // Opened before the list is cleared, so that the next step has an overlay to replace and its
    // own signal is not in the record.
    uiData->setCallParkVisible(true);
    order.clear();
    // The overlay that closes reports before the one that opens.
    uiData->setCallTransferVisible(true);
    QCOMPARE(order, (QStringList{"park", "transfer"}));
    QVERIFY(!uiData->callParkVisible());
    QSignalSpy forward(uiData.get(), &CommsSessionUiData::showAndActivateWindow);
    uiData->openCallPark();
    uiData->openCallPark();
    // The second openCallPark() finds the overlay open already and still asks the window forward.
    // Requests are counted here, not changes of the overlay.
    QCOMPARE(forward.count(), 2);
    order.clear();
    uiData->closeContactList();
    QCOMPARE(order, QStringList{"park"});

    // The own video switched off in its own large view falls back first.
    uiData->setCommsUIState(CommsUIDefs::CommsLocalVideo);
    order.clear();
    // The large view may not stay on a video that is off. The view changes to the remote video
    // before the own video reports, so a listener does not see the own view without its picture.
    uiData->setShowOwnVideo(false);
    QCOMPARE(order, (QStringList{"view", "own video"}));
    QCOMPARE(uiData->commsUIState(), int(CommsUIDefs::CommsRemoteVideo));

    // Not shown yet, the session cannot go straight into a window.
    QSignalSpy mode(uiData.get(), &CommsSessionUiData::uiShowModeChanged);
    // A session that is not shown is refused here without a signal. It must become a tab first,
    // and then the same value is accepted two lines below.
    uiData->setUiShowMode(CommsUIDefs::ShownInWindow);
    QCOMPARE(uiData->uiShowMode(), int(CommsUIDefs::NotShown));
    QCOMPARE(mode.count(), 0);
    uiData->setUiShowMode(CommsUIDefs::ShownAsTab);
    uiData->setUiShowMode(CommsUIDefs::ShownInWindow);
    QCOMPARE(mode.count(), 2);
    // Close: the session's UI closes (here with the question of its call).
    uiData->setUiShowMode(CommsUIDefs::CloseUi);
    // Closing is itself announced as a change of mode. The question appears because init() cleared
    // setting 38, and asking is the default.
    QCOMPARE(mode.count(), 3);
    QVERIFY(uiData->endQuestion());
}

void TestCommsSessionViewState::titleFollowsTheContact()
{
    auto *record = new CoreSessionRecord();
    m_session->setRecord(record);
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    // Connects the record's requests to the UI data. Without it, requestClose() below would not
    // come out as closeRequested.
    uiData->bindSessionRecord();
    QSignalSpy titles(uiData.get(), &TabData::titleChanged);
    m_contact->setValue(ContactProperties::DisplayName, QStringLiteral("Sam O. Okafor"));
    QCOMPARE(uiData->title(), QStringLiteral("Sam O. Okafor"));
    QCOMPARE(titles.count(), 1);
    // The record's close request reaches the window manager through the UI data.
    QSignalSpy closeRequested(uiData.get(), &CommsSessionUiData::closeRequested);
    record->requestClose();
    QCOMPARE(closeRequested.count(), 1);
    // A gone contact leaves the title as it was.
    m_contact.reset();
    QCOMPARE(uiData->title(), QStringLiteral("Sam O. Okafor"));
}

void TestCommsSessionViewState::followsTheSession()
{
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    QSignalSpy callChanged(uiData.get(), &TabData::callChanged);
    QSignalSpy forward(uiData.get(), &CommsSessionUiData::showAndActivateWindow);

    // Another party: the title follows the new contact, not the old one.
    Contact other;
    other.setValue(ContactProperties::DisplayName, QStringLiteral("Ines Varga"));
    m_session->setContact(&other);
    QCOMPARE(uiData->title(), QStringLiteral("Ines Varga"));
    // The old party is renamed while the new one is shown. An old connection left in place would
    // put the wrong name in the title.
    m_contact->setValue(ContactProperties::DisplayName, QStringLiteral("Sam O. Okafor"));
    QCOMPARE(uiData->title(), QStringLiteral("Ines Varga"));
    other.setValue(ContactProperties::DisplayName, QStringLiteral("Ines Varga-Lind"));
    QCOMPARE(uiData->title(), QStringLiteral("Ines Varga-Lind"));
    // The other contact is a local object, so the session is given its own contact back before
    // that one goes out of scope.
    m_session->setContact(m_contact.get());

    // A call with a partner to hand it to offers the transfer while it runs.
    Call call;
    call.setState(Call::Dialing);
    m_session->setCall(&call);
    QCOMPARE(callChanged.count(), 1);
    CommunicationSession partner(8, CommunicationSession::Connected);
    m_session->setTransferPartner(&partner, false);
    // A partner alone does not offer the transfer. The call is still dialling, and the button
    // appears only once it is active.
    QVERIFY(!uiData->callTransferButtonVisible());
    call.setState(Call::Active);
    QVERIFY(uiData->callTransferButtonVisible());
    // One request in total, although party, call, partner and call state have all changed by now.
    QCOMPARE(forward.count(), 1);
    // A call on hold still counts as running, so the button stays. Taking the partner away and
    // giving it back then switches the button without a change of the call's state.
    call.setState(Call::OnHold);
    QVERIFY(uiData->callTransferButtonVisible());
    m_session->setTransferPartner(nullptr, false);
    QVERIFY(!uiData->callTransferButtonVisible());
    m_session->setTransferPartner(&partner, false);
    QVERIFY(uiData->callTransferButtonVisible());

    // The call goes: its dial pad, its transfer button and the renderers of
    // its video go with it.
    uiData->setDialpadVisible(true);
    CoreVideoRenderer ownVideo(false);
    CoreVideoRenderer remoteVideo(false);
    // The flag tells the two sides apart: true is the own video, false the remote one. Both
    // renderers are local objects, and the session must have dropped them once the call is gone.
    m_session->attachVideoRenderer(true, &ownVideo);
    m_session->attachVideoRenderer(false, &remoteVideo);
    callChanged.clear();
    m_session->setCall(nullptr);
    QVERIFY(!uiData->dialpadVisible());
    QVERIFY(!uiData->callTransferButtonVisible());
    QVERIFY(!m_session->videoRenderer(true));
    QVERIFY(!m_session->videoRenderer(false));
    // Only a lower bound, because clearing the call may announce itself more than once. What
    // matters here is the state reached above.
    QVERIFY(callChanged.count() >= 1);
}

void TestCommsSessionViewState::iconPath_data()
{
    QTest::addColumn<int>("callType");
    QTest::addColumn<QString>("icon");

    // Type 0 stands for a session without a call, and the test sets none in that row. The
    // conference types 4 and 5 share the icons of plain audio and video, 1 and 2.
    QTest::newRow("no call") << 0 << "";
    QTest::newRow("audio") << 1 << "call/call_normal.png";
    QTest::newRow("video") << 2 << "call/camera_normal.png";
    QTest::newRow("audio conference") << 4 << "call/call_normal.png";
    QTest::newRow("video conference") << 5 << "call/camera_normal.png";
}

void TestCommsSessionViewState::iconPath()
{
    QFETCH(int, callType);
    QFETCH(QString, icon);

    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    QCOMPARE(uiData->iconPath(), QString());
    QSignalSpy changed(uiData.get(), &TabData::iconPathChanged);
    Call call;
    call.setCallType(callType);
    if (callType != 0)
        m_session->setCall(&call);
    QCOMPARE(changed.count(), callType != 0 ? 1 : 0);
    // The rows hold the path below the theme's folder. The prefix is asked from the loader at run
    // time, so the check does not depend on which theme is active.
    const QString expected = icon.isEmpty() ? QString() : ThemedIconLoader::instance()->pathPrefix() + icon;
    QCOMPARE(uiData->property("iconPath").toString(), expected);
    // The call is a local object declared after the UI data and would be destroyed first, so it is
    // taken off the session while it still exists.
    m_session->setCall(nullptr);
}

void TestCommsSessionViewState::closing_data()
{
    QTest::addColumn<bool>("call");
    QTest::addColumn<QVariant>("ask");
    QTest::addColumn<bool>("asks");

    // An invalid value means that the account has kept no choice, and that counts as asking.
    QTest::newRow("call, asking by default") << true << QVariant() << true;
    QTest::newRow("call, asking on") << true << QVariant(true) << true;
    QTest::newRow("call, asking off") << true << QVariant(false) << false;
    QTest::newRow("no call") << false << QVariant() << false;
}

void TestCommsSessionViewState::closing()
{
    QFETCH(bool, call);
    QFETCH(QVariant, ask);
    QFETCH(bool, asks);

    store(CoreSettingsStore::ContextScope, 38, ask);
    // Asking is the account's choice, not the installation's.
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // The installation's value is set to the opposite of the account's, so reading the wrong scope
    // gives the wrong answer in the rows with a kept choice. In the default rows it becomes true,
    // the same as the default.
    QVERIFY(global.write(global.makeKey(38), !ask.toBool()));
    // Both kinds of session come from the core, because the end of the test is the core deleting
    // them. The session made by init() belongs to the test and would not go away.
    const int id = call ? CoreControl::startCall(QStringLiteral("+49 30 555 0188"), false)
                        : CoreControl::startCommunicationSession(CommunicationSession::Idle);
    QVERIFY(id);
    QPointer<CommunicationSession> session = m_core.session(id);
    QVERIFY(session);
    QCOMPARE(session->hasActiveCall(), call);
    auto uiData = std::make_unique<CommsSessionUiData>(session.data(), m_uiController.get(), account(), nullptr);
    QCOMPARE(uiData->canLeaveWithoutAsking(), !asks);
    // closeUi() returns true when the closing goes ahead and false when the question has to be
    // answered first. canLeaveWithoutAsking() tells the same beforehand without starting anything.
    QCOMPARE(uiData->closeUi(), !asks);
    // Nothing changes in the caller's turn.
    QVERIFY(session);
    if (!asks) {
        QVERIFY(!uiData->endQuestion());
        // The session outlives the call of closeUi() and goes in a later turn of the event loop. A
        // caller may therefore still use it until it returns.
        QTRY_VERIFY(session.isNull());
    } else {
        QPointer<MessageBoxDialog> question = uiData->endQuestion();
        QVERIFY(question);
        QCOMPARE(boxText(question), QStringLiteral("End the call and close this window?"));
        // A second close brings the same question forward.
        QVERIFY(!uiData->closeUi());
        QCOMPARE(uiData->endQuestion(), question.data());
        // Only an accepted answer ends the call.
        emit question->accepted(false);
        QTest::qWait(20);
        QVERIFY(session);
        // A refusal removes the question and leaves the session alone. The next closeUi() must
        // then ask again and not take the earlier answer for granted.
        emit question->finished(false, false);
        QTRY_VERIFY(question.isNull());
        QVERIFY(session);
        QVERIFY(!uiData->closeUi());
        question = uiData->endQuestion();
        emit question->finished(true, false);
        QTRY_VERIFY(session.isNull());
    }
    // init() clears 38 only in the account's settings, so the installation's value has to be
    // removed here.
    QVERIFY(global.remove(global.makeKey(38)));
}

void TestCommsSessionViewState::sessionRequests_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("forward");
    QTest::addColumn<bool>("hub");
    QTest::addColumn<int>("stateSignals");
    QTest::addColumn<int>("serviceSignals");

    QTest::newRow("title source") << "title source" << 0 << false << 0 << 0;
    QTest::newRow("bring forward") << "bring forward" << 1 << false << 0 << 0;
    QTest::newRow("hub shown") << "hub on" << 0 << true << 0 << 0;
    QTest::newRow("hub shown and hidden") << "hub off" << 0 << false << 0 << 0;
    QTest::newRow("notice") << "notice" << 0 << false << 0 << 0;
    QTest::newRow("share target without a share") << "share target" << 0 << false << 0 << 0;
    QTest::newRow("language") << "language" << 0 << false << 1 << 0;
    QTest::newRow("service down") << "service" << 0 << false << 0 << 1;
}

void TestCommsSessionViewState::sessionRequests()
{
    QFETCH(QString, request);
    QFETCH(int, forward);
    QFETCH(bool, hub);
    QFETCH(int, stateSignals);
    QFETCH(int, serviceSignals);

    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    // The chat is opened so that showing the hub has something to close, and the title is made
    // stale so that a rebuilt one can be told from one left alone.
    uiData->setRightPaneChatVisible(true, false);
    uiData->setTitle(QStringLiteral("stale"));
    QSignalSpy forwarded(uiData.get(), &CommsSessionUiData::showAndActivateWindow);
    QSignalSpy state(uiData.get(), &CommsSessionUiData::sessionStateChanged);
    QSignalSpy service(uiData.get(), &CommsSessionUiData::coreServiceChanged);
    // The messaging service belongs to the account shared by all tests. Its state is remembered
    // here and set again at the end, because one row stops it.
    CoreStatePart *messaging = account()->servicePart(CoreAccount::MessagingService);
    const int messagingState = messaging->state();

    if (request == QLatin1String("title source")) {
        m_session->reportTitleSourceChange();
    } else if (request == QLatin1String("bring forward")) {
        m_session->requestBringToFront();
    } else if (request == QLatin1String("hub on")) {
        m_session->requestHubVisible(true);
    } else if (request == QLatin1String("hub off")) {
        // Shown and hidden again in one row. The hub ends up hidden, yet the chat it closed must
        // stay closed.
        m_session->requestHubVisible(true);
        m_session->requestHubVisible(false);
    } else if (request == QLatin1String("notice")) {
        m_session->reportNotice(3, QStringLiteral("The other side records the call"));
    } else if (request == QLatin1String("share target")) {
        m_session->requestShareTarget();
    } else if (request == QLatin1String("language")) {
        // A translator the framework takes for a real one announces a new
        // language, which reaches the session through the language change
        // notifier.
        struct NonEmptyTranslator : QTranslator {
            // A QTranslator with nothing loaded counts as empty. installTranslator() would then
            // return false and send no language change event.
            bool isEmpty() const override { return false; }
        } translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QTRY_COMPARE(state.count(), stateSignals);
        QCoreApplication::removeTranslator(&translator);
        // Removing the translator is a second language change with a signal of its own. That entry
        // is taken out of the spy, so the count at the end compares the first change with the
        // row's expected 1.
        QTRY_COMPARE(state.count(), stateSignals + 1);
        state.removeLast();
    } else if (request == QLatin1String("service")) {
        QVERIFY(messaging->setState(CoreStatePart::Stopped));
    }

    QCOMPARE(forwarded.count(), forward);
    if (forward)
        QCOMPARE(forwarded.first().first().toBool(), false);
    QCOMPARE(uiData->hubVisible(), hub);
    // Showing the hub closes the chat; hiding it opens nothing.
    QCOMPARE(uiData->rightPaneChatVisible(), !request.startsWith(QLatin1String("hub")));
    // The title is built again from the session helper, on a title-source
    // change or a new language.
    const bool retitled = request == QLatin1String("title source") || request == QLatin1String("language");
    QCOMPARE(uiData->title(), retitled ? QStringLiteral("Sam Okafor") : QStringLiteral("stale"));
    QCOMPARE(state.count(), stateSignals);
    QCOMPARE(service.count(), serviceSignals);
    // Asking for a share target while the session has no share must open neither the selector nor
    // the dialog. The other rows check in passing that they do not open them either.
    QVERIFY(!uiData->shareSelector());
    QVERIFY(!uiData->shareDialogVisible());
    messaging->setState(CoreStatePart::State(messagingState));
}

// Pane numbers as elsewhere: 0 is none, 1 the contact card and 2 the room information, while 3 is
// the files. The forward column counts requests to bring the window forward.
void TestCommsSessionViewState::contactCard_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("withCall");
    QTest::addColumn<int>("startPane");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("partyKnown");
    QTest::addColumn<int>("pane");
    QTest::addColumn<int>("forward");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QVariant>("roomInfoKept");

    const QString sam = QStringLiteral("Sam Okafor");
    const QString group = QStringLiteral("Group conversation");
    const int view = ContactCardModes::ViewMode;
    const int add = ContactCardModes::AddMode;
    const int none = ContactCardModes::None;
    QTest::newRow("view, in a call") << false << true << 0 << view << true << 1 << 1 << sam << QVariant(false);
    // Without a call the pane stays closed, while the card still takes the mode and the window
    // still comes forward.
    QTest::newRow("view, nothing runs") << false << false << 0 << view << true << 0 << 1 << sam << QVariant();
    // A group does not give up its room information for a card: pane, title and settings stay as
    // they are and the window is not asked forward.
    QTest::newRow("view, group") << true << true << 2 << view << true << 2 << 0 << group << QVariant();
    // Adding a party the directory does not know titles the session "New contact". The next row
    // shows that a known party keeps its name.
    QTest::newRow("add, unknown party") << false << true << 0 << add << false << 1 << 1 << "New contact"
                                        << QVariant(false);
    QTest::newRow("add, known party") << false << true << 0 << add << true << 1 << 1 << sam << QVariant(false);
    QTest::newRow("add, group") << true << true << 2 << add << false << 2 << 0 << group << QVariant();
    // Closing the card does not empty the pane but goes back to the room information, and this is
    // kept as the account's choice. The next row shows that a pane showing something else, here 3,
    // is left alone.
    QTest::newRow("closed from the card") << false << true << 1 << none << true << 2 << 0 << sam << QVariant(true);
    QTest::newRow("closed beside the files") << false << true << 3 << none << true << 3 << 0 << sam << QVariant();
}

void TestCommsSessionViewState::contactCard()
{
    QFETCH(bool, group);
    QFETCH(bool, withCall);
    QFETCH(int, startPane);
    QFETCH(int, mode);
    QFETCH(bool, partyKnown);
    QFETCH(int, pane);
    QFETCH(int, forward);
    QFETCH(QString, title);
    QFETCH(QVariant, roomInfoKept);

    Call call;
    if (withCall)
        m_session->setCall(&call);
    // Declared after the call, so it runs before the call is destroyed and the session does not
    // keep a pointer to a local object that is gone.
    const auto noCall = qScopeGuard([this] { m_session->setCall(nullptr); });
    AccountContext *directory = account()->contextHandle();
    // The directory lives as long as the account, so a contact added by an earlier row is found
    // again and used instead of being added twice.
    Contact *known = directory->findContact(QStringLiteral("c-card"));
    if (!known)
        known = directory->addContact(QStringLiteral("c-card"), QStringLiteral("card@lumeris.test"),
                                      QStringLiteral("Sam Okafor"));
    QCOMPARE(known->value(Contact::IdentifierValue).toString(), QStringLiteral("c-card"));
    // A known party is one from the directory. Otherwise the session keeps the contact made by
    // init(), which was not added there.
    if (partyKnown) {
        m_session->setContact(known);
        known->setValue(ContactProperties::DisplayName, QStringLiteral("Sam Okafor"));
    }
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData(group);
    QCOMPARE(uiData->contactCardUiState(), 0);
    // A group already starts with pane 2, so the setter is skipped. Where the card is the starting
    // pane, its mode is set too, so that the request to close it finds an open card.
    if (startPane != uiData->infoPaneView()) {
        uiData->setInfoPaneView(startPane, true);
        if (startPane == CommsUIDefs::VCard)
            uiData->setContactCardUiState(ContactCardModes::ViewMode);
    }
    // Setting up the pane above may have kept a choice, so the key is cleared and the comparison
    // below sees what the request itself wrote.
    store(CoreSettingsStore::ContextScope, 65, QVariant());
    QSignalSpy forwarded(uiData.get(), &CommsSessionUiData::showAndActivateWindow);

    // The request enters through the session, so the connection between session and UI data is
    // tested along with the handling.
    m_session->requestContactCard(mode);
    QCOMPARE(uiData->contactCardUiState(), mode);
    QCOMPARE(uiData->contactCardData()->mode(), mode);
    QCOMPARE(uiData->infoPaneView(), pane);
    QCOMPARE(forwarded.count(), forward);
    QCOMPARE(uiData->title(), title);
    QCOMPARE(stored(CoreSettingsStore::ContextScope, 65), roomInfoKept);
    // The card shown in the pane closes the right-pane chat.
    if (pane == CommsUIDefs::VCard)
        QVERIFY(!uiData->rightPaneChatVisible());
}

void TestCommsSessionViewState::contactCardName()
{
    Call call;
    m_session->setCall(&call);
    const auto noCall = qScopeGuard([this] { m_session->setCall(nullptr); });
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    QSignalSpy named(uiData.get(), &CommsSessionUiData::contactCardNameChanged);
    QCOMPARE(uiData->property("contactCardName").toString(), QStringLiteral("Sam Okafor"));

    // A renamed party renames the card.
    m_contact->setValue(ContactProperties::DisplayName, QStringLiteral("Sam O. Okafor"));
    QCOMPARE(uiData->contactCardName(), QStringLiteral("Sam O. Okafor"));
    QCOMPARE(named.count(), 1);

    // A participant's card, asked to open: it shows in the pane and the
    // session comes forward.
    QSignalSpy forwarded(uiData.get(), &CommsSessionUiData::showAndActivateWindow);
    // Held on the heap because it is destroyed in the middle of the test, while the card still
    // shows it.
    auto other = std::make_unique<Contact>();
    other->setValue(ContactProperties::DisplayName, QStringLiteral("Ines Varga"));
    m_session->requestContactCardFor(other.get(), true);
    QCOMPARE(uiData->contactCardName(), QStringLiteral("Ines Varga"));
    QCOMPARE(uiData->infoPaneView(), int(CommsUIDefs::VCard));
    QCOMPARE(forwarded.count(), 1);
    // The party's renaming no longer reaches the card; the participant's does.
    named.clear();
    m_contact->setValue(ContactProperties::DisplayName, QStringLiteral("Sam Okafor"));
    QCOMPARE(named.count(), 0);
    other->setValue(ContactProperties::DisplayName, QStringLiteral("Ines Varga-Lind"));
    QCOMPARE(named.count(), 1);

    // The participant goes: the card shows the party again.
    other.reset();
    QCOMPARE(uiData->contactCardName(), QStringLiteral("Sam Okafor"));
    // At least two: one from the rename above and one from falling back to the party. The exact
    // number for the fallback is left open.
    QVERIFY(named.count() >= 2);

    // Attached without opening: the pane stays as it is.
    uiData->setInfoPaneView(0, false);
    Contact third;
    third.setValue(ContactProperties::DisplayName, QStringLiteral("Ola Berg"));
    uiData->attachContactCard(&third, false);
    QCOMPARE(uiData->contactCardName(), QStringLiteral("Ola Berg"));
    QCOMPARE(uiData->infoPaneView(), 0);
    // Something that is no contact: back to the party.
    uiData->attachContactCard(uiData.get(), false);
    QCOMPARE(uiData->contactCardName(), QStringLiteral("Sam Okafor"));
}

void TestCommsSessionViewState::hubEnabled_data()
{
    QTest::addColumn<QVariant>("followsRoom");
    QTest::addColumn<QVariant>("roomState");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("followed");

    // Only a configured true ties the hub to the user's own room. With the value absent or false
    // the hub stays enabled whatever the room's state is.
    QTest::newRow("room not followed") << QVariant() << QVariant(0) << true << false;
    QTest::newRow("room not followed, switched off") << QVariant(false) << QVariant(0) << true << false;
    QTest::newRow("room usable") << QVariant(true) << QVariant(1) << true << true;
    QTest::newRow("room not usable") << QVariant(true) << QVariant(2) << false << true;
    // When the room is followed, only state 1 enables the hub. An unknown state counts the same as
    // 2.
    QTest::newRow("room state unknown") << QVariant(true) << QVariant() << false << true;
}

void TestCommsSessionViewState::hubEnabled()
{
    QFETCH(QVariant, followsRoom);
    QFETCH(QVariant, roomState);
    QFETCH(bool, enabled);
    QFETCH(bool, followed);

    // Configuration value 499 switches the following on. It is set before the UI data is made and
    // cleared by the guard, like the other values of the core.
    CoreControl::setConfigurationValue(499, followsRoom);
    const auto reset = qScopeGuard([] { CoreControl::setConfigurationValue(499, QVariant()); });
    Contact *own = account()->contextHandle()->ownContact();
    own->setValue(ContactProperties::RoomState, roomState);
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    QCOMPARE(uiData->property("hubEnabled").toBool(), enabled);
    // The page hears of the own room's changes only while the hub follows it.
    QSignalSpy hubState(uiData.get(), &CommsSessionUiData::hubStateChanged);
    // Moves the room to the opposite state. In "room usable" it goes from 1 to 2, so the hub turns
    // off with one signal; where the room is not followed, the hub stays on and no signal comes.
    own->setValue(ContactProperties::RoomState, enabled ? 2 : 1);
    QCOMPARE(hubState.count(), followed ? 1 : 0);
    QCOMPARE(uiData->hubEnabled(), followed ? !enabled : true);
    // The own contact is shared, so the state is cleared for the tests that follow. With 499 on,
    // an unknown state would disable a hub that has an account, which makes the check of the UI
    // data without one meaningful.
    own->setValue(ContactProperties::RoomState, QVariant());
    // Without an account nothing ties the hub.
    CommsSessionUiData alone(m_session.get(), m_uiController.get(), nullptr, nullptr);
    QVERIFY(alone.hubEnabled());
}

// The session menu's meeting entries act on the organiser the core names
// for a live meeting, and show only while the session is one.
void TestCommsSessionViewState::meetingEntriesActOnTheOrganiser()
{
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    MenuBarItem *email = uiData->menuBarHandler()->findItemByKey(CoreAction::SendEmail);
    QVERIFY(email);
    // Both are needed for a menu entry the user can choose: one that is visible but disabled does
    // not count as shown.
    const auto shown = [email] { return email->stateBinder()->isVisible() && email->stateBinder()->isEnabled(); };
    QVERIFY(!shown());

    Contact organiser;
    organiser.setValue(ContactProperties::DisplayName, QStringLiteral("Morgan Lee"));
    organiser.setValue(ContactProperties::Email, QStringLiteral("morgan.lee@lumeris.test"));
    // An organiser alone makes no meeting.
    m_session->setOrganiser(&organiser);
    QVERIFY(!shown());
    // Held by the test and not by the session, so that the meeting can end on its own further
    // down. The session and its menu must follow that by themselves.
    auto meeting = std::make_unique<LiveMeetingSession>();
    m_session->setLiveMeetingSession(meeting.get());
    QVERIFY(shown());
    // The entry goes to the organiser's address.
    QVERIFY(email->menuModel());
    QCOMPARE(email->menuModel()->count(), 1);

    // Another organiser without an address: nothing to send to.
    Contact other;
    other.setValue(ContactProperties::DisplayName, QStringLiteral("Riley Chen"));
    m_session->setOrganiser(&other);
    // The meeting still runs, so the entry depends on both: a live meeting and an organiser with
    // an e-mail address.
    QVERIFY(!shown());
    m_session->setOrganiser(&organiser);
    QVERIFY(shown());

    // The meeting goes: so do its entries.
    meeting.reset();
    QVERIFY(!shown());
    // The organiser is a local object, so the session lets go of it before the test returns.
    m_session->setOrganiser(nullptr);
}

void TestCommsSessionViewState::organisersCardShowsInTheMeetingsWindow_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("mode");
    // The card's own commands expected to be visible, out of the three the test looks at. In view
    // mode there are none.
    QTest::addColumn<QList<int>>("cardCommandsShown");

    QTest::newRow("contact details") << int(CoreAction::ContactDetails) << int(ContactCardModes::ViewMode)
                                     << QList<int>{};
    QTest::newRow("edit contact") << int(CoreAction::EditContact) << int(ContactCardModes::EditMode)
                                  << QList<int>{MenuBarActionId::ESaveContact, MenuBarActionId::ECancelContactEdit};
}

// The organiser's Contact Details and Edit Contact in a meeting's window
// show the organiser's card in that window's information pane, to look at
// or to edit; while it edits, the card's Save and Cancel join the
// organiser's entries.
void TestCommsSessionViewState::organisersCardShowsInTheMeetingsWindow()
{
    QFETCH(int, action);
    QFETCH(int, mode);
    QFETCH(QList<int>, cardCommandsShown);

    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    Contact *organiser = account()->contextHandle()->addContact(
        QStringLiteral("c-organiser"), QStringLiteral("morgan.lee@lumeris.test"), QStringLiteral("Morgan Lee"));
    QVERIFY(organiser);
    // A meeting the user takes part in by its call.
    Call call;
    m_session->setCall(&call);
    m_session->setOrganiser(organiser);
    auto meeting = std::make_unique<LiveMeetingSession>();
    m_session->setLiveMeetingSession(meeting.get());
    // Declared after the call and the meeting, so it runs before either is destroyed, and also
    // when a check returns early.
    const auto cleanup = qScopeGuard([this] {
        m_session->setOrganiser(nullptr);
        m_session->setCall(nullptr);
    });

    MenuBarHandler *menus = uiData->menuBarHandler();
    MenuBarItem *entry = menus->findItemByKey(action);
    QVERIFY(entry);
    QVERIFY(entry->stateBinder()->isVisible() && entry->stateBinder()->isEnabled());
    // Stands for the user choosing the entry, so the path from the menu through the organiser's
    // action to the card is covered.
    emit entry->triggered(false);

    ContactCardData *card = uiData->contactCardData();
    QTRY_COMPARE(card->contact(), organiser);
    QCOMPARE(card->mode(), mode);
    QCOMPARE(uiData->infoPaneView(), int(CommsUIDefs::VCard));
    // The directory import is in neither row's list. It must stay hidden in both modes, also while
    // the card is being edited.
    for (int id : {MenuBarActionId::ESaveContact, MenuBarActionId::ECancelContactEdit,
                   MenuBarActionId::EImportFromDirectory}) {
        MenuBarItem *command = menus->findItemByKey(id);
        QVERIFY2(command, qPrintable(QString::number(id)));
        QCOMPARE(command->isVisible(), cardCommandsShown.contains(id));
    }
}

void TestCommsSessionViewState::hostWindow()
{
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    uiData->setType(TabData::OwnWindow);
    MenuBarHandler *menus = uiData->menuBarHandler();
    QSignalSpy tabSource(menus, &MenuWiringBase::tabSourceChanged);
    auto first = std::make_unique<QmlWindow>();
    uiData->setHostWindow(first.get(), true);
    // A new host window is announced to the menu bar exactly once, and the menu bar then takes
    // that window as its own.
    QCOMPARE(tabSource.count(), 1);
    QCOMPARE(menus->hostWindow(), first.get());

    // The session asks its window to come forward, and to hide; the window's
    // visibility tells whether the session's UI is shown.
    emit uiData->hostWindowRequest(false);
    // Coming forward is waited for, while hiding two lines below takes effect at once. uiShown()
    // follows the window's visibility and is not set by the request itself.
    QTRY_VERIFY(first->isVisible());
    QVERIFY(uiData->uiShown());
    emit uiData->hideWindowRequested();
    QVERIFY(!first->isVisible());
    QVERIFY(!uiData->uiShown());

    // Torn off into another window: the first one no longer follows the
    // session, nor the session the first one.
    uiData->disconnectHostWindow();
    auto second = std::make_unique<QmlWindow>();
    uiData->setHostWindow(second.get(), true);
    QCOMPARE(menus->hostWindow(), second.get());
    first->show();
    QVERIFY(!uiData->uiShown());
    emit uiData->hideWindowRequested();
    // The first window was shown again by hand, so its staying visible proves that the hide
    // request no longer reaches it.
    QVERIFY(first->isVisible());
    emit uiData->hostWindowRequest(false);
    QTRY_VERIFY(second->isVisible());
    QVERIFY(uiData->uiShown());

    // A share that comes while nothing else holds the user's eyes marks an
    // inactive tab and asks its window forward.
    second->hide();
    QSignalSpy forward(uiData.get(), &CommsSessionUiData::hostWindowRequest);
    m_session->setShare(new ShareBase());
    QCOMPARE(forward.count(), 1);
    QVERIFY(uiData->uncheckedIncomingShare());
    m_session->setShare(nullptr);

    // The window goes first: the menu bar's commands have no window left.
    second.reset();
    // The window is destroyed without telling the UI data first. The menu bar must not be left
    // with a pointer to it.
    QCOMPARE(menus->hostWindow(), static_cast<QObject *>(nullptr));
    // A null host is only recorded.
    uiData->setHostWindow(nullptr, false);
    QVERIFY(!uiData->hostWindow());
    QVERIFY(uiData->initialiseMenuActions());
}

void TestCommsSessionViewState::heldShareComesForwardWhenTheHoldEnds_data()
{
    QTest::addColumn<bool>("userWentToTheWindow");

    QTest::newRow("the hold ends") << false;
    // Going to the window ends the waiting, because the user has then seen the share. The end of
    // the hold brings nothing forward any more.
    QTest::newRow("the user went to the window first") << true;
}

// A share that comes while the account holds alerts back waits: its window
// comes forward when the hold ends, once, unless the user went to the window
// meanwhile.
void TestCommsSessionViewState::heldShareComesForwardWhenTheHoldEnds()
{
    QFETCH(bool, userWentToTheWindow);

    // The main window is on screen, so the share does not take the eyes at
    // once.
    WindowServices::Hooks hooks;
    CoreAccount *signedIn = account();
    hooks.primaryCoreObject = [signedIn] { return signedIn; };
    // The hooks apply to the whole process, so the guard below uninstalls them. The lambda holds a
    // plain pointer to the account, which lives longer than this test.
    WindowServices::install(std::move(hooks));
    CoreAttentionState *attention = account()->attentionState();
    // Declared before the UI data and the window, so it runs after both are gone. The hold it ends
    // can then no longer reach this UI data.
    const auto restore = qScopeGuard([this, attention] {
        attention->setHoldsAlerts(false);
        for (int id : {39, 40, 41, 42})
            store(CoreSettingsStore::GlobalScope, id, QVariant());
        WindowServices::uninstall();
    });
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Settings 39 to 42 hold the main window's place. It is put 10 pixels inside the primary
    // screen's free area and not at fixed coordinates, so the test works with any screen layout.
    const QList<QPair<int, int>> place{{39, area.x() + 10}, {40, area.y() + 10}, {41, 404}, {42, 300}};
    for (const auto &value : place)
        store(CoreSettingsStore::GlobalScope, value.first, value.second);
    // Checks the premise before the real test starts: 2 is the state with the main window on
    // screen. attentionRules() shows that it is 0 when no main object is known.
    QCOMPARE(mainWindowOnScreenState(), 2);

    attention->setHoldsAlerts(true);
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    uiData->setType(TabData::OwnWindow);
    QmlWindow window;
    uiData->setHostWindow(&window, true);
    QSignalSpy forward(uiData.get(), &CommsSessionUiData::hostWindowRequest);
    m_session->setShare(new ShareBase());
    // The hold is on, so the share waits and asks for nothing yet.
    QCOMPARE(forward.count(), 0);
    if (userWentToTheWindow)
        emit window.activeChanged();
    attention->setHoldsAlerts(false);
    QCOMPARE(forward.count(), userWentToTheWindow ? 0 : 1);
    // Watched once: a later hold and its end bring nothing forward.
    attention->setHoldsAlerts(true);
    attention->setHoldsAlerts(false);
    QCOMPARE(forward.count(), userWentToTheWindow ? 0 : 1);
    m_session->setShare(nullptr);
}

void TestCommsSessionViewState::attentionRules_data()
{
    QTest::addColumn<bool>("mainWindowOnScreen");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("holdsAlerts");
    QTest::addColumn<bool>("userWentToTheWindow");
    // Expected signals for one request. The test asks twice and doubles the numbers.
    QTest::addColumn<int>("alerts");
    QTest::addColumn<int>("attention");
    // Requests to bring the window forward: at once, and when the hold ends.
    QTest::addColumn<int>("forwardAtOnce");
    // The total per request once the hold has ended, not an addition. "The hold ends" has 0 at
    // once and 1 afterwards, while rows that came forward at once have 1 in both columns.
    QTest::addColumn<int>("forwardAfterTheHold");

    // How far the user attends to the session elsewhere (the core's level).
    QTest::addColumn<int>("attended");

    QTest::newRow("no main window, shown") << false << true << false << false << 1 << 1 << 1 << 1 << 0;
    // Not shown as a tab or window, the session still alerts and asks its window forward. What
    // falls away is attentionRequested, which needs a place where the session shows.
    QTest::newRow("no main window, not shown") << false << false << false << false << 1 << 0 << 1 << 1 << 0;
    QTest::newRow("no main window, a hold changes nothing")
        << false << true << true << false << 1 << 1 << 1 << 1 << 0;
    // With the main window on screen, a session that is not shown asks for nothing at all, neither
    // now nor after the hold.
    QTest::newRow("main window, not shown") << true << false << true << false << 0 << 0 << 0 << 0 << 0;
    // Without a hold there is nothing to wait for. The shown session signals attentionRequested
    // and its window is left where it is.
    QTest::newRow("main window, shown, no hold") << true << true << false << false << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("main window, shown, the hold ends") << true << true << true << false << 0 << 1 << 0 << 1 << 0;
    QTest::newRow("main window, shown, the user went to the window")
        << true << true << true << true << 0 << 1 << 0 << 0 << 0;
    // Seen elsewhere is not enough; only a user who is in the session
    // needs no asking.
    QTest::newRow("no main window, seen elsewhere") << false << true << false << false << 1 << 1 << 1 << 1 << 2;
    QTest::newRow("no main window, the user is in it elsewhere")
        << false << true << false << false << 0 << 0 << 0 << 0 << 3;
    QTest::newRow("main window, the hold ends, the user is in it elsewhere")
        << true << true << true << false << 0 << 0 << 0 << 0 << 3;
}

// New content of a session asks for the user's eyes by where the session
// shows and whether the main window is there to hold alerts back.
void TestCommsSessionViewState::attentionRules()
{
    QFETCH(bool, mainWindowOnScreen);
    QFETCH(bool, shown);
    QFETCH(bool, holdsAlerts);
    QFETCH(bool, userWentToTheWindow);
    QFETCH(int, alerts);
    QFETCH(int, attention);
    QFETCH(int, forwardAtOnce);
    QFETCH(int, forwardAfterTheHold);
    QFETCH(int, attended);

    m_session->setAttentionLevel(attended);
    WindowServices::Hooks hooks;
    CoreAccount *signedIn = account();
    // Only the hook makes the main window count. Its stored place is written in every row, but
    // without a primary core object the state stays 0.
    if (mainWindowOnScreen)
        hooks.primaryCoreObject = [signedIn] { return signedIn; };
    WindowServices::install(std::move(hooks));
    CoreAttentionState *hold = account()->attentionState();
    const auto restore = qScopeGuard([this, hold] {
        hold->setHoldsAlerts(false);
        for (int id : {39, 40, 41, 42})
            store(CoreSettingsStore::GlobalScope, id, QVariant());
        WindowServices::uninstall();
    });
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QList<QPair<int, int>> place{{39, area.x() + 10}, {40, area.y() + 10}, {41, 404}, {42, 300}};
    for (const auto &value : place)
        store(CoreSettingsStore::GlobalScope, value.first, value.second);
    QCOMPARE(mainWindowOnScreenState(), mainWindowOnScreen ? 2 : 0);

    hold->setHoldsAlerts(holdsAlerts);
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    uiData->setType(shown ? TabData::OwnWindow : TabData::NotShown);
    QmlWindow window;
    uiData->setHostWindow(&window, true);
    QSignalSpy alertSpy(uiData.get(), &CommsSessionUiData::alertRequested);
    QSignalSpy attentionSpy(uiData.get(), &CommsSessionUiData::attentionRequested);
    QSignalSpy forward(uiData.get(), &CommsSessionUiData::hostWindowRequest);
    // Two requests show what adds up and what does not: alerts and attention come for each, while
    // the wait for the end of the hold is set up only once.
    uiData->requestAttention(1);
    uiData->requestAttention(1);
    QCOMPARE(alertSpy.count(), 2 * alerts);
    QCOMPARE(attentionSpy.count(), 2 * attention);
    if (!attentionSpy.isEmpty())
        QCOMPARE(attentionSpy.first().at(0).toInt(), 1);
    QCOMPARE(forward.count(), 2 * forwardAtOnce);
    if (userWentToTheWindow)
        emit window.activeChanged();
    // The final count is both immediate requests plus at most one delayed one. "The hold ends"
    // gives 2 * 0 + (1 - 0) = 1, and a row without the main window gives 2 * 1 + (1 - 1) = 2.
    hold->setHoldsAlerts(false);
    // Asked twice, brought forward once when the hold ends.
    QCOMPARE(forward.count(), 2 * forwardAtOnce + (forwardAfterTheHold - forwardAtOnce));
}

void TestCommsSessionViewState::heldContentGoesOutWhileTheWindowShows_data()
{
    QTest::addColumn<bool>("windowShows");
    // The content is ready before the session's UI data exists and goes
    // out at the session's next content change, or becomes ready later.
    QTest::addColumn<bool>("readyBefore");
    QTest::addColumn<bool>("screenShare");
    QTest::addColumn<bool>("delivered");

    QTest::newRow("ready while the window shows") << true << false << false << true;
    // A hidden window leaves the content with the core, still ready and not delivered.
    QTest::newRow("ready while the window does not show") << false << false << false << false;
    QTest::newRow("ready before, a content change while the window shows") << true << true << false << true;
    QTest::newRow("ready before, a content change while the window does not show")
        << false << true << false << false;
    // The window shows and the content is ready, yet a screen share in the session keeps it back.
    QTest::newRow("ready before, a content change beside a screen share") << true << true << true << false;
}

// What the core holds for a session without a screen share goes out only
// to a window that shows.
void TestCommsSessionViewState::heldContentGoesOutWhileTheWindowShows()
{
    QFETCH(bool, windowShows);
    QFETCH(bool, readyBefore);
    QFETCH(bool, screenShare);
    QFETCH(bool, delivered);

    CoreShareHolder *holder = m_session->shareHolder();
    QVERIFY(holder);
    if (screenShare)
        m_session->setShare(new ShareBase());
    const auto noShare = qScopeGuard([this] { m_session->setShare(nullptr); });
    holder->setReady(readyBefore);
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData();
    uiData->setUiShown(windowShows);
    // Making the UI data and showing the window deliver nothing by themselves, even when the
    // content was ready before. It takes a later event, the content change or the readiness below.
    QVERIFY(!holder->isDelivered());
    if (readyBefore)
        m_session->setChatActive(true);
    else
        holder->setReady(true);
    QCOMPARE(holder->isDelivered(), delivered);
    // The return value tells whether there is ready content and a window that shows. It is also
    // true in the row with the screen share, where the content change delivered nothing.
    QCOMPARE(uiData->notifyShownSession(), windowShows);
    // Content taken back has nothing to go out.
    holder->setReady(false);
    // The window may still show here, so the false comes from the content no longer being ready.
    // The delivered mark is cleared along with it.
    QVERIFY(!uiData->notifyShownSession());
    QVERIFY(!holder->isDelivered());
}

void TestCommsSessionViewState::knownRemote_data()
{
    QTest::addColumn<QString>("remote");
    QTest::addColumn<bool>("withAccount");
    QTest::addColumn<bool>("known");

    QTest::newRow("a contact's address") << "sip:Kim.Berg@partner.example" << true << true;
    QTest::newRow("an address on the account's service") << "sip:someone@lumeris.test" << true << true;
    QTest::newRow("an address elsewhere") << "someone@elsewhere.example" << true << false;
    // The domain only begins with the account's own. It must be compared as a whole, or
    // "lumeris.test.example" would count as the same service.
    QTest::newRow("a service look-alike") << "someone@lumeris.test.example" << true << false;
    QTest::newRow("a number") << "+49 30 555 0188" << true << false;
    QTest::newRow("no address") << "" << true << false;
    QTest::newRow("no account to ask") << "sip:someone@lumeris.test" << false << false;
}

// Whether the call's other side is known: one of the contacts, or someone
// on the user's own service.
void TestCommsSessionViewState::knownRemote()
{
    QFETCH(QString, remote);
    QFETCH(bool, withAccount);
    QFETCH(bool, known);

    AccountContext *directory = account()->contextHandle();
    if (!directory->findContact(QStringLiteral("c-kim")))
        directory->addContact(QStringLiteral("c-kim"), QStringLiteral("kim.berg@partner.example"),
                              QStringLiteral("Kim Berg"));
    CommsSessionUiData uiData(m_session.get(), m_uiController.get(), withAccount ? account() : nullptr, nullptr);
    // Without a call there is no other side, so the answer is false before the identity is even
    // looked at.
    QVERIFY(!uiData.callHasKnownRemote());
    auto *call = new Call(m_session.get());
    // Set before the call is handed to the session, so the address is already there when the UI
    // data learns of the call.
    call->setIdentity(remote);
    m_session->setCall(call);
    QCOMPARE(uiData.callHasKnownRemote(), known);
}

void TestCommsSessionViewState::linkedContact_data()
{
    // The contact's tie: none, or its closed state, readiness and pending
    // requests.
    QTest::addColumn<bool>("link");
    QTest::addColumn<int>("closedState");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("registered");

    QTest::newRow("no tie") << false << 0 << true << false << false << false;
    // A closed state of 0 means the tie is open. It is registered whatever else holds: here it is
    // not ready, has a pending request and is in a group.
    QTest::newRow("an open tie") << true << 0 << false << true << true << true;
    // A closed tie is registered only when it is ready, has no pending request and the session is
    // no group. Each of the three rows below breaks one of these conditions.
    QTest::newRow("a closed tie, ready") << true << 2 << true << false << false << true;
    QTest::newRow("a closed tie, not ready") << true << 2 << false << false << false << false;
    QTest::newRow("a closed tie, a request pending") << true << 2 << true << true << false << false;
    QTest::newRow("a closed tie, ready, in a group") << true << 2 << true << false << true << false;
}

// The session's record links the session's party in the account's
// register; only an open tie is taken out again.
void TestCommsSessionViewState::linkedContact()
{
    QFETCH(bool, link);
    QFETCH(int, closedState);
    QFETCH(bool, ready);
    QFETCH(bool, pending);
    QFETCH(bool, group);
    QFETCH(bool, registered);

    if (link) {
        auto *tie = new CoreContactLink;
        tie->setClosedState(closedState);
        tie->setReady(ready);
        tie->setPendingRequests(pending ? QStringList{QStringLiteral("presence")} : QStringList());
        m_contact->setLink(tie);
    }
    auto *record = new CoreSessionRecord(m_session.get());
    m_session->setRecord(record);
    CoreLinkedObjects *linked = account()->linkedObjects();
    std::unique_ptr<CommsSessionUiData> uiData = makeUiData(group);
    // The constructor alone registers nothing. The registration comes with bindSessionRecord(), so
    // the record has to be set on the session before that call.
    QVERIFY(!linked->contains(m_contact.get()));
    uiData->bindSessionRecord();
    QCOMPARE(linked->contains(m_contact.get()), registered);
    uiData->updateLinkedObjectRegistration(true);
    // Asking again for a contact that is already registered adds no second entry. The exact count
    // also relies on every row leaving the register empty, which the last check confirms.
    QCOMPARE(linked->count(), registered ? 1 : 0);
    uiData->updateLinkedObjectRegistration(false);
    // Taking out applies to an open tie only. With closed state 2 and ready the contact stays in
    // the register, with closed state 0 it is gone.
    QCOMPARE(linked->contains(m_contact.get()), registered && closedState != 0);
    // A contact that goes leaves the register.
    uiData.reset();
    // UI data and session have both let go of the contact, so the register must notice its
    // destruction by itself and may not keep a pointer to it.
    m_session->setContact(nullptr);
    m_contact.reset();
    QCOMPARE(linked->count(), 0);
}

void TestCommsSessionViewState::titleFollowsARenameByTheProvider()
{
    AccountContext *directory = account()->contextHandle();
    if (!directory->findContact(QStringLiteral("c-rename")))
        directory->addContact(QStringLiteral("c-rename"), QStringLiteral("rename@lumeris.test"),
                              QStringLiteral("Tomas Lind"));
    QString outcome;
    // The command returns an error text, so an empty string means success. What it made is
    // reported through the outcome argument.
    QCOMPARE(ProviderCommands::run(QStringLiteral("incoming-call"), {QStringLiteral("c-rename")}, &outcome),
             QString());
    QVERIFY(outcome.startsWith(QLatin1String("session ")));
    // Skips the eight characters of "session " and reads the number behind them: "session 12"
    // gives 12. The session is held in a QPointer because the core owns it and deletes it at the
    // end.
    QPointer<CommunicationSession> session = m_core.session(outcome.mid(8).toInt());
    QVERIFY(session);
    CommsSessionUiData uiData(session.data(), m_uiController.get(), account(), nullptr);
    QCOMPARE(uiData.title(), QStringLiteral("Tomas Lind"));
    QCOMPARE(uiData.contactCardName(), QStringLiteral("Tomas Lind"));
    QSignalSpy titles(&uiData, &TabData::titleChanged);
    QCOMPARE(ProviderCommands::run(QStringLiteral("rename-contact"),
                                   {QStringLiteral("c-rename"), QStringLiteral("Tomas B. Lind")}),
             QString());
    QCOMPARE(uiData.title(), QStringLiteral("Tomas B. Lind"));
    QCOMPARE(uiData.contactCardName(), QStringLiteral("Tomas B. Lind"));
    // Title and card name both follow the rename, yet the title is announced only once.
    QCOMPARE(titles.count(), 1);
    // The core started this session, so cleanup() knows nothing of it. It is closed here and
    // waited for, so that it does not run on into the next test.
    session->close();
    QTRY_VERIFY(session.isNull());
}


void TestCommsSessionViewState::participantSearchMode_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("takesPeople");
    QTest::addColumn<int>("mode");

    // Both conditions are needed. Each of the other rows lacks at least one and falls back to the
    // contacts mode.
    QTest::newRow("group taking people") << true << true << int(SearchManager::ExecutivesSearchMode);
    QTest::newRow("group taking nobody") << true << false << int(SearchManager::ContactsSearchMode);
    QTest::newRow("one-to-one taking people") << false << true << int(SearchManager::ContactsSearchMode);
    QTest::newRow("one-to-one taking nobody") << false << false << int(SearchManager::ContactsSearchMode);
}

// The session's two tests pick its participant search: only a group that
// takes further people leaves the account's contacts list out and searches
// the people of the core's search.
void TestCommsSessionViewState::participantSearchMode()
{
    QFETCH(bool, group);
    QFETCH(bool, takesPeople);
    QFETCH(int, mode);

    // The core's search groups on: a search without the contacts list
    // still has its page.
    CoreControl::setConfigurationValue(SearchManager::CoreSearchId, true);
    // The core offers the session's search (its first feature test).
    CoreControl::setGlobalFeatures(true, false);
    // Both switches belong to the core and not to the session, so they are set back even when a
    // check returns early.
    const auto configuration = qScopeGuard([] {
        CoreControl::setConfigurationValue(SearchManager::CoreSearchId, QVariant());
        CoreControl::setGlobalFeatures(false, false);
    });
    // Set before the UI data is made, since the search mode is read right afterwards with no
    // change in between.
    m_session->setCanAddParticipants(takesPeople);
    const auto uiData = makeUiData(group);
    SearchManager *search = uiData->searchManager();
    QVERIFY(search);
    QCOMPARE(search->searchMode(), mode);
    QVERIFY(search->isShowingResults());
    const SearchPage *page = search->pageOfKind(SearchPage::EmbeddedPageKind);
    QVERIFY(page);
    // The page carries results of its own only in the contacts mode. In the other mode the group
    // checked below is what the page has to show.
    QCOMPARE(page->results() != nullptr, mode == SearchManager::ContactsSearchMode);
    QVERIFY(page->groupOfKind(CoreSearchSource::ContactsKind));
    // Asked without a session, the function falls back to the contacts mode and must not reach for
    // the pointer.
    QCOMPARE(CommsSessionUiData::participantSearchMode(nullptr), int(SearchManager::ContactsSearchMode));
}

// Provides main() with the application object that windows and event loop need, and runs the
// private slots. The .moc include below is required because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_MAIN(TestCommsSessionViewState)
#include "tst_commssessionviewstate.moc"
