// The call-menu actions of a session over the stand-in core: which actions
// a session has, when each may run as its call moves on, that their
// triggers reach the core, and that the web entry opens only web pages.

#include "commscore/chat/ChatConversation.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CallRemoteParty.h"
#include "commscore/session/CommunicationSession.h"
#include "tests/support/SignedInCore.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "menus/actions/UiAction.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QUrlQuery>

#include <memory>

using Actions = CommunicationsWindowMenuActions;

namespace {

// The call states a case puts the session's call in.
enum class CallSetup { Dialling, Ringing, Connected, Recording, Held, FarEndHeld, PendingOperation, TransferBlocked, Ended };

// Every call-menu action whose enabled state follows the call.
const QList<int> callActionIds{Actions::ActionEndCommunication, Actions::ActionMute, Actions::ActionHold,
                               Actions::ActionTransferCall, Actions::ActionTransferCallNew,
                               Actions::ActionAddParticipants, Actions::ActionAddParticipantsNew,
                               Actions::ActionCallPark, Actions::ActionCallRecordSubmenu,
                               Actions::ActionCallRecordStart, Actions::ActionCallRecordStop};

} // namespace

// Lets QFETCH and addColumn carry a CallSetup inside a QVariant. The macro specialises a Qt
// template, so it stands at global scope, after the unnamed namespace and not in it.
Q_DECLARE_METATYPE(CallSetup)

// Takes the addresses QDesktopServices is asked to open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // Each address as it is handed on, encoded.
    QList<QByteArray> urls;

public slots:
    // QDesktopServices finds this slot by the name "open" given to setUrlHandler, so renaming it
    // or changing its single QUrl parameter breaks the hook without a compile error.
    void open(const QUrl &url) { urls.append(url.toEncoded()); }
};

// Each case makes its own call and UI data, mostly through startCall(), and reaches the actions
// through the UI data. Expected states sit in the _data tables, and cleanup() takes the call apart
// so that the next row starts from none.
class tst_CallMenuActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around every data row, not once per table, so no row sees
    // the switches or calls of the one before.
    void init();
    void cleanup();

    void enabledFollowsTheCall_data();
    void enabledFollowsTheCall();
    void actionsTheSessionHas_data();
    void actionsTheSessionHas();
    void triggersReachTheCore();
    void endHangsUpAndEndsTheChat();
    void overlayActionsOpenTheirOverlay();
    void languageChangeTakesTheTextsFromTheState();
    void webPopShowsTheCallersPage_data();
    void webPopShowsTheCallersPage();

private:
    // An incoming call from a number, with its UI data and menu actions.
    CommunicationSession *startCall(bool video = false);
    // Looked up afresh on each use, because the UI data is replaced with every call. It gives null
    // for an action the session does not have, which actionsTheSessionHas relies on; m_uiData must
    // be set.
    QAction *action(int id) const { return m_uiData->menuActions()->action(id); }
    CoreSessionControl *control() const { return m_core.account()->sessionControl(); }

    // Declared before the UI data, so it is destroyed after it: the UI data holds pointers to this
    // core's account and session.
    SignedInCore m_core{QStringLiteral("menu@lumeris.test"), QStringLiteral("Mia Berg")};
    // A QPointer, since the session can end and be deleted while a case runs;
    // endHangsUpAndEndsTheChat waits for it to turn null.
    QPointer<CommunicationSession> m_session;
    std::unique_ptr<CommsSessionUiData> m_uiData;
};

void tst_CallMenuActions::initTestCase()
{
    // When this fails, Qt Test runs none of the cases, so they may take a started core for
    // granted.
    QVERIFY(m_core.start());
}

// Set again for each row because actionsTheSessionHas overwrites 112 and 115 with its own columns.
void tst_CallMenuActions::init()
{
    // Calls, transfers and recording offered.
    for (int id : {124, 112, 115, 157})
        CoreControl::setConfigurationValue(id, true);
}

void tst_CallMenuActions::cleanup()
{
    // The UI data goes first, while the session it was built on is still there; the loop below
    // ends the calls.
    m_uiData.reset();
    // The pending-operation row leaves another call's session in this list, so it is emptied
    // before that call is ended.
    control()->setPendingOperation({});
    // Goes by the core's own list and not by m_session, so the second call of the
    // pending-operation row is ended as well.
    for (int id : CoreControl::communicationSessionIds())
        CoreControl::endCall(id);
    for (int id : {124, 112, 115, 157})
        CoreControl::setConfigurationValue(id, QVariant());
}

// Reports failure by returning null, as QVERIFY returns without a value and only fits void
// functions. Callers check the result before they use action().
CommunicationSession *tst_CallMenuActions::startCall(bool video)
{
    m_session = m_core.session(CoreControl::startCall(QStringLiteral("+1 555 0142"), true, video));
    if (!m_session)
        return nullptr;
    // Assigning builds the new UI data before the old one is destroyed, so for a moment both exist
    // when a case starts a second call.
    m_uiData = std::make_unique<CommsSessionUiData>(m_session, nullptr, m_core.account(), nullptr);
    // The control is handed over before the menu actions are initialised. actionsTheSessionHas
    // does without both steps, as it only asks which actions exist and triggers none.
    m_uiData->setSessionControl(control());
    m_uiData->initialiseMenuActions();
    return m_session;
}

// The enabled column is an exact set: an id of callActionIds that a row leaves out must be
// disabled. "connected" names ten of the eleven, so it also states that the stop entry is off.
void tst_CallMenuActions::enabledFollowsTheCall_data()
{
    QTest::addColumn<CallSetup>("setup");
    QTest::addColumn<bool>("video");
    QTest::addColumn<QList<int>>("enabled");

    using A = Actions;
    const QList<int> connected{A::ActionEndCommunication, A::ActionMute, A::ActionHold, A::ActionTransferCall,
                               A::ActionTransferCallNew, A::ActionAddParticipants, A::ActionAddParticipantsNew,
                               A::ActionCallPark, A::ActionCallRecordSubmenu, A::ActionCallRecordStart};
    QTest::newRow("dialling: only End") << CallSetup::Dialling << false << QList<int>{A::ActionEndCommunication};
    QTest::newRow("ringing: only End") << CallSetup::Ringing << false << QList<int>{A::ActionEndCommunication};
    QTest::newRow("connected") << CallSetup::Connected << false << connected;
    // The same as "connected" less ActionMute, leaving nine; the video flag alone makes the
    // difference.
    QTest::newRow("connected video: no mute")
        << CallSetup::Connected << true
        << QList<int>{A::ActionEndCommunication, A::ActionHold, A::ActionTransferCall, A::ActionTransferCallNew,
                      A::ActionAddParticipants, A::ActionAddParticipantsNew, A::ActionCallPark,
                      A::ActionCallRecordSubmenu, A::ActionCallRecordStart};
    // The only row with all eleven enabled. Start stays on during a recording because the same
    // entry then pauses it.
    QTest::newRow("recording: stop too") << CallSetup::Recording << false
                                         << connected + QList<int>{A::ActionCallRecordStop};
    // Hold stays enabled because it is also the way to resume. Mute goes, and so do the recording
    // sub-menu and its start entry.
    QTest::newRow("held: no mute, no recording")
        << CallSetup::Held << false
        << QList<int>{A::ActionEndCommunication, A::ActionHold, A::ActionTransferCall, A::ActionTransferCallNew,
                      A::ActionAddParticipants, A::ActionAddParticipantsNew, A::ActionCallPark};
    QTest::newRow("held by the far end: only End") << CallSetup::FarEndHeld << false
                                                   << QList<int>{A::ActionEndCommunication};
    // Only the two "New" entries drop out; ActionTransferCall and ActionAddParticipants stay on.
    QTest::newRow("pending operation: no new transfer or participant")
        << CallSetup::PendingOperation << false
        << QList<int>{A::ActionEndCommunication, A::ActionMute, A::ActionHold, A::ActionTransferCall,
                      A::ActionAddParticipants, A::ActionCallPark, A::ActionCallRecordSubmenu,
                      A::ActionCallRecordStart};
    // Park goes along with both transfer entries, while adding participants is still allowed.
    QTest::newRow("transfer blocked: no transfer, no park")
        << CallSetup::TransferBlocked << false
        << QList<int>{A::ActionEndCommunication, A::ActionMute, A::ActionHold, A::ActionAddParticipants,
                      A::ActionAddParticipantsNew, A::ActionCallRecordSubmenu, A::ActionCallRecordStart};
    // The empty list means that even End is off, unlike before the call connects.
    QTest::newRow("ended: nothing") << CallSetup::Ended << false << QList<int>{};
}

void tst_CallMenuActions::enabledFollowsTheCall()
{
    QFETCH(CallSetup, setup);
    QFETCH(bool, video);
    QFETCH(QList<int>, enabled);

    CommunicationSession *session = startCall(video);
    QVERIFY(session);
    Call *call = session->call();
    // Nothing but End (and the window commands) before the call connects.
    for (int id : callActionIds) {
        // Shows that every action exists, so the loops further down may dereference action(id)
        // without a check. The message names the id that failed.
        QVERIFY2(action(id), qPrintable(Actions::actionIdText(id)));
        QCOMPARE(action(id)->isEnabled(), id == Actions::ActionEndCommunication);
    }
    // A fresh incoming call already is the Ringing case, so only Dialling needs a state of its own
    // here.
    if (setup == CallSetup::Dialling)
        call->setState(Call::Dialing);
    // Relies on the order of CallSetup: every value from Connected on, Ended included, starts from
    // an answered call. A new value for an unanswered call has to stand before Connected.
    if (setup >= CallSetup::Connected)
        QVERIFY(control()->answerCall(session->sessionId()));
    switch (setup) {
    case CallSetup::Recording:
        session->startRecording();
        break;
    case CallSetup::Held:
        call->toggleHold();
        // Only the call was told to hold; the session must have followed before the actions are
        // looked at.
        QCOMPARE(session->state(), int(CommunicationSession::Held));
        break;
    case CallSetup::FarEndHeld:
        QVERIFY(call->setRemoteHold(true));
        break;
    case CallSetup::PendingOperation: {
        // Another call's transfer is being put together.
        CommunicationSession *other = m_core.session(CoreControl::startCall(QStringLiteral("+1 555 0199"), true));
        // Starting the second call directly leaves m_session and m_uiData on the first one, whose
        // actions are under test.
        QVERIFY(other);
        control()->setPendingOperation({other});
        break;
    }
    case CallSetup::TransferBlocked:
        session->setTransferBlocked(true);
        break;
    case CallSetup::Ended:
        call->setState(Call::Ended);
        break;
    // Dialling, Ringing and Connected are complete by now and need no further step.
    default:
        break;
    }

    // Compared in both directions, so an action wrongly enabled fails just like one wrongly
    // disabled. There is no QTRY here: the states have to be right as soon as the call has
    // changed.
    for (int id : callActionIds)
        QVERIFY2(action(id)->isEnabled() == enabled.contains(id), qPrintable(Actions::actionIdText(id)));
    // The window commands are there whatever the call does.
    for (int id : {Actions::ActionShowWindow, Actions::ActionCloseUi, Actions::ActionHideWindow})
        QVERIFY(action(id) && action(id)->isEnabled());
    // Only a hold from this side turns the word. In the FarEndHeld row the entry still reads
    // "Hold", though it is disabled.
    QCOMPARE(action(Actions::ActionHold)->text(),
             setup == CallSetup::Held ? QStringLiteral("Resume") : QStringLiteral("Hold"));
}

// Unlike the enabled table, an action named in neither list is not checked, so the short rows
// state only what their switch or mode changes.
void tst_CallMenuActions::actionsTheSessionHas_data()
{
    QTest::addColumn<bool>("transfers");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<int>("recordingMode");
    QTest::addColumn<bool>("space");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QList<int>>("absent");

    using A = Actions;
    QTest::newRow("everything offered, start and stop")
        << true << true << 5 << false
        << QList<int>{A::ActionEndCommunication, A::ActionMute, A::ActionHold, A::ActionTransferCall,
                      A::ActionTransferCallNew, A::ActionAddParticipants, A::ActionAddParticipantsNew,
                      A::ActionCallPark, A::ActionCallRecordSubmenu, A::ActionCallRecordStart,
                      A::ActionCallRecordStop, A::ActionClearChatHistory, A::ActionShowWindow, A::ActionCloseUi,
                      A::ActionHideWindow, A::ActionWebPop}
        << QList<int>{A::ActionSpaceMembers, A::ActionAlwaysOnTop};
    // Adding participants does not hang on the transfer switch: its "New" entry stays while both
    // transfer entries go.
    QTest::newRow("no transfers") << false << true << 5 << false << QList<int>{A::ActionAddParticipantsNew}
                                  << QList<int>{A::ActionTransferCall, A::ActionTransferCallNew};
    // Mode 5 would give all three recording entries, as in the first row; the switch being off
    // overrides it.
    QTest::newRow("no recording") << true << false << 5 << false << QList<int>{A::ActionHold}
                                  << QList<int>{A::ActionCallRecordSubmenu, A::ActionCallRecordStart,
                                                A::ActionCallRecordStop};
    // Without a stop entry there is no sub-menu either; the start entry stands alone.
    QTest::newRow("start only") << true << true << 4 << false << QList<int>{A::ActionCallRecordStart}
                                << QList<int>{A::ActionCallRecordSubmenu, A::ActionCallRecordStop};
    // Expects the same entries as mode 4, so it guards against the sub-menu appearing in mode 3.
    QTest::newRow("pause and resume") << true << true << 3 << false << QList<int>{A::ActionCallRecordStart}
                                      << QList<int>{A::ActionCallRecordSubmenu, A::ActionCallRecordStop};
    // The recording switch is on, so the mode alone removes the entries. Nothing is listed as
    // present, and the row checks absence only.
    QTest::newRow("a mode without recording") << true << true << 2 << false << QList<int>{}
                                              << QList<int>{A::ActionCallRecordSubmenu, A::ActionCallRecordStart,
                                                            A::ActionCallRecordStop};
    // Switches and mode are those of the first row, so the space alone takes the call actions
    // away. ActionSpaceMembers goes the other way: absent there, present here.
    QTest::newRow("space: no call actions")
        << true << true << 5 << true
        << QList<int>{A::ActionEndCommunication, A::ActionSpaceMembers, A::ActionClearChatHistory,
                      A::ActionShowWindow, A::ActionCloseUi, A::ActionHideWindow}
        << QList<int>{A::ActionMute, A::ActionHold, A::ActionTransferCall, A::ActionTransferCallNew,
                      A::ActionAddParticipants, A::ActionAddParticipantsNew, A::ActionCallPark,
                      A::ActionCallRecordSubmenu, A::ActionCallRecordStart, A::ActionCallRecordStop,
                      A::ActionGroupChat, A::ActionWebPop};
}

void tst_CallMenuActions::actionsTheSessionHas()
{
    QFETCH(bool, transfers);
    QFETCH(bool, recording);
    QFETCH(int, recordingMode);
    QFETCH(bool, space);
    QFETCH(QList<int>, present);
    QFETCH(QList<int>, absent);

    // Replaces the true that init() set, before the call and its UI data are made.
    CoreControl::setConfigurationValue(112, transfers);
    CoreControl::setConfigurationValue(115, recording);
    // Does not use startCall(), because the recording mode and the chat have to be on the session
    // before the UI data is built from it.
    m_session = m_core.session(CoreControl::startCall(QStringLiteral("+1 555 0142"), true));
    QVERIFY(m_session);
    m_session->setRecordingMode(recordingMode);
    // Lives on this function's stack and is attached only in the space row, so the session has to
    // let go of it before the function returns.
    ChatConversation chat(QStringLiteral("space-1"), ChatConversation::Group, {QStringLiteral("p-1")});
    chat.setSpace(space);
    if (space)
        m_session->setChat(&chat);
    m_uiData = std::make_unique<CommsSessionUiData>(m_session, nullptr, m_core.account(), nullptr);

    for (int id : present)
        QVERIFY2(action(id), qPrintable(Actions::actionIdText(id)));
    for (int id : absent)
        QVERIFY2(!action(id), qPrintable(Actions::actionIdText(id)));
    // The recording sub-menu holds its start and stop entries and goes
    // with its action.
    if (QAction *submenu = action(Actions::ActionCallRecordSubmenu)) {
        // A QPointer, so the deletion of the menu can be seen after the UI data is gone.
        QPointer<QMenu> menu = submenu->menu();
        QVERIFY(menu);
        // Compares the whole list, so the order counts, start before stop, and an extra entry
        // fails.
        QCOMPARE(menu->actions(),
                 (QList<QAction *>{action(Actions::ActionCallRecordStart), action(Actions::ActionCallRecordStop)}));
        m_uiData.reset();
        // QTRY runs the event loop, so a menu deleted later and not at once also passes.
        QTRY_VERIFY(!menu);
    }
    // Does nothing when the sub-menu branch has already reset it. In either case the UI data is
    // gone before the chat is detached.
    m_uiData.reset();
    if (space)
        m_session->setChat(nullptr);
}

void tst_CallMenuActions::triggersReachTheCore()
{
    CommunicationSession *session = startCall();
    QVERIFY(session);
    QVERIFY(control()->answerCall(session->sessionId()));
    Call *call = session->call();

    QAction *mute = action(Actions::ActionMute);
    // Each step checks the call as well as the entry's text, so an action that changed only its
    // own label would fail.
    mute->trigger();
    QVERIFY(call->isMuted());
    QVERIFY(m_uiData->isCallMuted());
    QCOMPARE(mute->text(), QStringLiteral("Unmute"));
    mute->trigger();
    QVERIFY(!call->isMuted());
    QCOMPARE(mute->text(), QStringLiteral("Mute"));

    // Hold: the call is held, the session with it, and the page says so.
    QAction *hold = action(Actions::ActionHold);
    hold->trigger();
    QCOMPARE(call->state(), Call::OnHold);
    QCOMPARE(m_uiData->sessionStateText(), QStringLiteral("On hold"));
    QCOMPARE(hold->text(), QStringLiteral("Resume"));
    hold->trigger();
    QCOMPARE(call->state(), Call::Active);
    QCOMPARE(session->state(), int(CommunicationSession::Connected));
    QCOMPARE(hold->text(), QStringLiteral("Hold"));

    // Recording: start, pause (the entry says what comes next), stop.
    QAction *record = action(Actions::ActionCallRecordStart);
    QAction *stop = action(Actions::ActionCallRecordStop);
    QCOMPARE(record->text(), QStringLiteral("Start Recording"));
    // One entry walks through three texts: Start, then Pause while recording, then Resume while
    // paused. Each trigger acts on the state the one before left.
    record->trigger();
    QCOMPARE(call->recordingState(), Call::Recording);
    QCOMPARE(record->text(), QStringLiteral("Pause Recording"));
    QVERIFY(stop->isEnabled());
    record->trigger();
    QCOMPARE(call->recordingState(), Call::RecordingPaused);
    QCOMPARE(record->text(), QStringLiteral("Resume Recording"));
    // Stops from the paused state, so a stop that worked only on a running recording would fail
    // here.
    stop->trigger();
    QCOMPARE(call->recordingState(), Call::NotRecording);
    QVERIFY(!stop->isEnabled());
}

void tst_CallMenuActions::endHangsUpAndEndsTheChat()
{
    CommunicationSession *session = startCall();
    QVERIFY(session);
    QVERIFY(control()->answerCall(session->sessionId()));
    Call *call = session->call();
    // Gives the session a chat besides the call, so that End has two things to finish.
    session->setChatActive(true);

    // The call ends and the chat with it; the session, left with nothing,
    // ends on the next turn.
    action(Actions::ActionEndCommunication)->trigger();
    // Read before QTRY_VERIFY runs the event loop: call and session are plain pointers, and the
    // session may be deleted in that loop.
    QCOMPARE(call->hangUpCount(), 1);
    QVERIFY(!session->isChatActive());
    QTRY_VERIFY(!m_session);

    // A second End of a call that is over hangs nothing up again.
    session = startCall();
    QVERIFY(session);
    session->call()->setState(Call::Ended);
    // Calls the method directly, because End is disabled once the call has ended and triggering a
    // disabled QAction does nothing.
    m_uiData->menuActions()->endCommunication();
    // Zero, since setState ended this call without a hang-up; a count of 1 would mean that End had
    // hung up a finished call.
    QCOMPARE(session->call()->hangUpCount(), 0);
}

void tst_CallMenuActions::overlayActionsOpenTheirOverlay()
{
    CommunicationSession *session = startCall();
    QVERIFY(session);
    QVERIFY(control()->answerCall(session->sessionId()));
    QSignalSpy shown(m_uiData.get(), &CommsSessionUiData::showAndActivateWindow);

    action(Actions::ActionTransferCallNew)->trigger();
    QVERIFY(m_uiData->callTransferVisible());
    action(Actions::ActionAddParticipantsNew)->trigger();
    QVERIFY(m_uiData->addParticipantsVisible());
    action(Actions::ActionCallPark)->trigger();
    QVERIFY(m_uiData->callParkVisible());
    // One request per overlay action: each also asks for the window to be shown, so the overlay
    // does not open out of sight.
    QCOMPARE(shown.count(), 3);

    QSignalSpy hidden(m_uiData.get(), &CommsSessionUiData::hideWindowRequested);
    action(Actions::ActionHideWindow)->trigger();
    QCOMPARE(hidden.count(), 1);
}

void tst_CallMenuActions::languageChangeTakesTheTextsFromTheState()
{
    CommunicationSession *session = startCall();
    QVERIFY(session);
    QVERIFY(control()->answerCall(session->sessionId()));
    // Muted and held on the call itself, so the texts expected below must come from its state and
    // not from an action having been triggered.
    session->call()->mute();
    session->call()->toggleHold();
    QAction *mute = action(Actions::ActionMute);
    QAction *hold = action(Actions::ActionHold);
    // Blanked so that the old words cannot pass for new ones: only rewriting the texts brings back
    // "Unmute" and "Resume".
    mute->setText(QString());
    hold->setText(QString());

    // A translator the framework takes for a real one announces a new
    // language; the actions hear of it through the language change notifier.
    struct NonEmptyTranslator : QTranslator {
        // A plain QTranslator with nothing loaded counts as empty, and installing an empty one
        // returns false and sends no LanguageChange event.
        bool isEmpty() const override { return false; }
    } translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Declared after the translator, so it runs first on leaving, also when a failed check returns
    // early; the application never keeps a pointer to a dead translator.
    const auto uninstall = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // Waits only for the first text. The translator holds no translations, so the English source
    // words are expected.
    QTRY_COMPARE(mute->text(), QStringLiteral("Unmute"));
    QCOMPARE(hold->text(), QStringLiteral("Resume"));
    QCOMPARE(action(Actions::ActionShowWindow)->text(), QStringLiteral("Show Tab"));
    // A window of its own changes the window commands' words.
    m_uiData->setType(1);
    // No second language change is sent: setType alone has to renew these texts.
    QCOMPARE(action(Actions::ActionShowWindow)->text(), QStringLiteral("Show Window"));
    QCOMPARE(action(Actions::ActionCloseUi)->text(), QStringLiteral("Close Window"));
}

// The shown column drives every later check: whether the entry is enabled, whether the hub opens
// and whether the loader gets an address.
void tst_CallMenuActions::webPopShowsTheCallersPage_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shown");

    QTest::newRow("https") << "https://crm.example.test/caller?id=42" << true;
    // Surrounding blanks must not make an otherwise good address fail.
    QTest::newRow("http, blanks around") << "  http://crm.example.test/c  " << true;
    // A raw blank and quote in the query, which a strict URL parse would reject, still have to be
    // accepted.
    QTest::newRow("blank and quote") << "https://crm.example.test/find?name=Ana Lee\"" << true;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("mail") << "mailto:someone@example.test" << false;
    QTest::newRow("a program's scheme") << "lumeris://call/+15550100" << false;
    // An allowed scheme is not enough: with three slashes the host is empty and the address is
    // refused.
    QTest::newRow("no host") << "https:///path" << false;
    QTest::newRow("no scheme") << "crm.example.test/caller" << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_CallMenuActions::webPopShowsTheCallersPage()
{
    QFETCH(QString, address);
    QFETCH(bool, shown);

    OpenedUrls urls;
    // Covers every scheme used in the table, so an address that did go outside would land in urls
    // and fail the check below instead of starting a program on the test machine.
    for (const char *scheme : {"http", "https", "file", "mailto", "javascript", "lumeris"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls, "open");
    // Not among the ids that cleanup() resets, so this case clears it itself at the end.
    CoreControl::setConfigurationValue(468, QStringLiteral("https://pop.example.test/info"));
    CommunicationSession *session = startCall();
    QVERIFY(session);
    QVERIFY(control()->answerCall(session->sessionId()));
    // Set before the web pop is sent, so the caller's address is there when the pop arrives.
    session->call()->remotePartyInfo()->setInfoAddress(address);
    CoreControl::sendWebPop(session->sessionId(), QStringLiteral("+1 555 0142"));

    QAction *webPop = action(Actions::ActionWebPop);
    QVERIFY(webPop);
    QCOMPARE(webPop->isEnabled(), shown);
    // The loader is reached by property name; if the property is missing or holds another type the
    // cast gives null and the next line fails.
    auto *loader = qobject_cast<UiAction *>(m_uiData->property("hubUrlLoader").value<QObject *>());
    QVERIFY(loader);
    // The chat is opened first so that the swap can be seen: a shown page takes its place, a
    // refused address leaves it open.
    m_uiData->setRightPaneChatVisible(true, false);
    QSignalSpy reloads(loader, &UiAction::urlChanged);
    // Whatever the entry's state, a refused address shows nothing.
    webPop->setEnabled(true);
    webPop->trigger();
    QCOMPARE(m_uiData->hubVisible(), shown);
    QCOMPARE(m_uiData->rightPaneChatVisible(), !shown);
    QCOMPARE(reloads.count(), shown ? 1 : 0);
    // The number has to survive encoding: its plus sign and blanks must come back as they were.
    // QUrlQuery does not read "+" as a blank, so blanks sent that way would fail.
    if (shown)
        QCOMPARE(QUrlQuery(loader->url()).queryItemValue(QStringLiteral("pop"), QUrl::FullyDecoded),
                 QStringLiteral("+1 555 0142"));
    // The page is the client's own: nothing goes to an outside browser.
    QVERIFY(urls.urls.isEmpty());
    // Gives the schemes back to the platform before urls, the receiver on this stack, goes away.
    for (const char *scheme : {"http", "https", "file", "mailto", "javascript", "lumeris"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    CoreControl::setConfigurationValue(468, QVariant());
}

// QTEST_MAIN chooses the application class by the Qt modules the test is built with. The recording
// sub-menu is a QMenu, a widget, so it needs the QApplication that comes with Qt Widgets.
QTEST_MAIN(tst_CallMenuActions)
#include "tst_callmenuactions.moc"
