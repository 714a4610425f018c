// The share menu of a session's window against the session's share of the
// moment: which entries are enabled and ticked for each kind of share, what
// each command does to it, that a share which goes greys its entries out and
// is never acted on, and that rapid clicks on a choice end at the share's
// own state. The menus belong to a real session UI data over the signed-in
// core; any QML warning fails.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreCommunicationControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/meetings/CoreMeetingTransfer.h"
#include "commscore/session/MeetingShare.h"
#include "commscore/session/OwnShare.h"
#include "commscore/session/ScreenShare.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarWindowType.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/SignedInCore.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/windows/ShareSelectorWindow.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using namespace MenuBarActionId;

// The share a case gives the session.
enum ShareKind { NoShare, OwnWaiting, OwnPresenting, Screen, Meeting };
// Who paused it.
enum PausedBy { NotPaused, PausedHere, PausedBySharer };

// Each command here is checked in every row of entriesFollowTheShare(), where one that is not
// listed as enabled must be disabled. aShareThatGoesIsLeftAlone_data() also makes a row from each
// except EStartShare, so a command added here needs a share there that enables it.
const QList<int> shareCommands{EStartShare,       EPauseShare,    EResumeShare,          EFitToScreenShare,
                               E50PercentShare,   E100PercentShare, E200PercentShare,    EZoomInShare,
                               EZoomOutShare,     EStopShare,     EStopParticipantShare, EShowAppWhenSharing,
                               EAllowParticipantShare};
// The entries that change how a share is viewed. They are enabled together for a screen or a
// meeting's share, paused or not, and stay disabled for the user's own share.
const QList<int> viewCommands{EFitToScreenShare, E50PercentShare, E100PercentShare,
                              E200PercentShare,  EZoomInShare,    EZoomOutShare};

} // namespace

// QTest::addColumn() and QFETCH need the enums as metatypes. The macro has to stand at global
// scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(ShareKind)
Q_DECLARE_METATYPE(PausedBy)

class TestShareCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the tests and cleanup() after each row, so the
    // sign-in is shared while session, UI data and menus are new for every row.
    void initTestCase();
    void cleanup();
    void entriesFollowTheShare_data();
    void entriesFollowTheShare();
    void commandsActOnTheShare_data();
    void commandsActOnTheShare();
    void aShareThatGoesIsLeftAlone_data();
    void aShareThatGoesIsLeftAlone();
    void rapidClicksEndAtTheSharesState_data();
    void rapidClicksEndAtTheSharesState();
    void meetingTransferFollowsTheOffer_data();
    void meetingTransferFollowsTheOffer();

private:
    // A session in the state given, its UI data, and a session window's
    // menus (every definition, unfiltered) owned by that UI data.
    void build(bool connected);
    // Gives the session a share of the kind, paused as asked; null for none.
    ShareBase *giveShare(ShareKind kind, PausedBy pausedBy);
    // Goes through m_handler, so it works only between build() and the cleanup() that follows.
    MenuBarItem *entry(int id) const { return m_handler->findItemByKey(id); }

    // Members are destroyed in reverse order, so the UI data goes before its session and helper,
    // and the signed-in core goes last.
    SignedInCore m_core{QStringLiteral("share@lumeris.test"), QStringLiteral("Sara Holm")};
    std::unique_ptr<CommsSessionUiHelper> m_helper;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<CommunicationSession> m_session;
    std::unique_ptr<CommsSessionUiData> m_uiData;
    // Not owned here. It dies with m_uiData, which is why cleanup() sets it to null after
    // resetting that.
    MenuBarHandler *m_handler = nullptr;
};

void TestShareCommands::initTestCase()
{
    // setUpPages() receives m_warnings and registerQmlTypes as the core starts, so the collector
    // is in place before a test loads any QML.
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, registerQmlTypes); }));
    // Made after the start, because the account comes from the signed-in session.
    m_helper = std::make_unique<CommsSessionUiHelper>(m_core.session()->account(), nullptr, nullptr);
}

// The order matters: the UI data points to the session and the handler belongs to the UI data. The
// handler gets its session before initialise(). No share is set here, so a share given later has
// to reach menus that are already built.
void TestShareCommands::build(bool connected)
{
    m_session = std::make_unique<CommunicationSession>(
        3, connected ? CommunicationSession::Connected : CommunicationSession::Idle);
    m_uiData = std::make_unique<CommsSessionUiData>(m_session.get());
    m_uiData->setCommsSessionUiHelper(m_helper.get());
    const MenuDefinitions definitions(MenuBarWindowType::ECommunicationsWindow, MenuDefinitions::DefaultMenuSet);
    m_handler = MenuBarHandler::MenuBarHandlerForSession(definitions, nullptr, nullptr, nullptr, m_uiData.get());
    m_handler->setSession(m_session.get(), nullptr);
    m_handler->initialise();
}

void TestShareCommands::cleanup()
{
    // The UI data is built on the session, so it goes first. In meetingTransferFollowsTheOffer(),
    // which does not call build(), both pointers are empty and the resets do nothing.
    m_uiData.reset();
    m_session.reset();
    m_handler = nullptr;
    // Read after the teardown, so that a warning raised while the UI data is destroyed counts too.
    // The collector is cleared before the check because a failing QVERIFY2 returns at once, and
    // the text would otherwise be blamed on the next row as well.
    const QString warnings = m_warnings->text();
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

ShareBase *TestShareCommands::giveShare(ShareKind kind, PausedBy pausedBy)
{
    ShareBase *share = nullptr;
    // NoShare leaves early without touching the session, so `pausedBy` has no effect with it.
    switch (kind) {
    case NoShare:
        return nullptr;
    case OwnWaiting:
    case OwnPresenting:
        share = new OwnShare;
        break;
    case Screen:
        share = new ScreenShare(QStringLiteral("Screen 1"));
        break;
    case Meeting:
        share = new MeetingShare;
        break;
    }
    // The session takes the share over and disposes of it later. It is set before being started or
    // paused, so the menus see those changes happen on a share they already follow.
    m_session->setShare(share);
    if (kind == OwnPresenting)
        share->start(true);
    // A pause made here and one made by the sharer are different states, and resuming does not
    // treat them alike; see the "resume" rows of commandsActOnTheShare_data().
    if (pausedBy == PausedHere)
        share->pause();
    else if (pausedBy == PausedBySharer)
        share->setPausedBySharer(true);
    return share;
}

// `enabled` lists only what must be enabled; every other command in shareCommands must be
// disabled. Its order plays no part, as it is only searched.
void TestShareCommands::entriesFollowTheShare_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<ShareKind>("kind");
    QTest::addColumn<PausedBy>("pausedBy");
    QTest::addColumn<QList<int>>("enabled");

    // In the rows below + binds tighter than <<, so the short list and this one are joined before
    // they are streamed as a single value.
    const QList<int> view = viewCommands;
    QTest::newRow("session not connected") << false << NoShare << NotPaused << QList<int>{};
    QTest::newRow("no share") << true << NoShare << NotPaused << QList<int>{EStartShare};
    // Until a target is picked there is nothing to pause, and Start stays enabled so that the
    // selector can be brought up again.
    QTest::newRow("own share waiting for its target")
        << true << OwnWaiting << NotPaused << QList<int>{EStartShare, EStopShare, EShowAppWhenSharing};
    QTest::newRow("own share presenting")
        << true << OwnPresenting << NotPaused << QList<int>{EPauseShare, EStopShare, EShowAppWhenSharing};
    QTest::newRow("own share paused")
        << true << OwnPresenting << PausedHere << QList<int>{EResumeShare, EStopShare, EShowAppWhenSharing};
    QTest::newRow("screen shared in a call")
        << true << Screen << NotPaused << QList<int>{EPauseShare, EStopParticipantShare} + view;
    // A paused share of someone else enables Start again, whereas the user's own paused share does
    // not.
    QTest::newRow("screen paused here")
        << true << Screen << PausedHere << QList<int>{EStartShare, EResumeShare, EStopParticipantShare} + view;
    QTest::newRow("screen paused by its sharer")
        << true << Screen << PausedBySharer << QList<int>{EStartShare, EResumeShare, EStopParticipantShare} + view;
    QTest::newRow("meeting's share")
        << true << Meeting << NotPaused
        << QList<int>{EPauseShare, EStopParticipantShare, EAllowParticipantShare} + view;
    QTest::newRow("meeting's share paused by its presenter")
        << true << Meeting << PausedBySharer
        << QList<int>{EStartShare, EResumeShare, EStopParticipantShare, EAllowParticipantShare} + view;
}

// The share comes after the menus were built, as it does in a call.
void TestShareCommands::entriesFollowTheShare()
{
    QFETCH(bool, connected);
    QFETCH(ShareKind, kind);
    QFETCH(PausedBy, pausedBy);
    QFETCH(QList<int>, enabled);

    build(connected);
    giveShare(kind, pausedBy);
    for (int id : shareCommands) {
        MenuBarItem *item = entry(id);
        QVERIFY(item);
        // Compares both ways, so an entry enabled by mistake fails just as a missing one does. The
        // message names the entry, since the loop alone would not tell which it was.
        QVERIFY2(item->isEnabled() == enabled.contains(id), qPrintable(MenuBarHandler::idText(id)));
    }
    // The choices are checkable, and ticked only by what the share holds.
    QVERIFY(entry(EShowAppWhenSharing)->isCheckable());
    QVERIFY(entry(EAllowParticipantShare)->isCheckable());
    QVERIFY(!entry(EShowAppWhenSharing)->isChecked());
    QVERIFY(!entry(EAllowParticipantShare)->isChecked());
    // The cast gives null for other kinds and for no share, so this part runs for the two meeting
    // rows only.
    if (auto *meeting = qobject_cast<MeetingShare *>(m_session->share())) {
        meeting->allowParticipantShare(true);
        QVERIFY(entry(EAllowParticipantShare)->isChecked());
    }
    if (ShareBase *share = m_session->share()) {
        // The flag is set on any kind of share, but the entry may be ticked for an own share
        // alone. For a screen or a meeting's share it must stay unticked although the share holds
        // the value.
        share->setShowApplication(true);
        QCOMPARE(entry(EShowAppWhenSharing)->isChecked(), bool(qobject_cast<OwnShare *>(share)));
    }
    // Without its share every entry but Start Sharing greys out.
    m_session->setShare(nullptr);
    // The same expression covers the session that is not connected: there even Start stays
    // disabled.
    for (int id : shareCommands)
        QCOMPARE(entry(id)->isEnabled(), connected && id == EStartShare);
    QVERIFY(!entry(EShowAppWhenSharing)->isChecked());
    QVERIFY(!entry(EAllowParticipantShare)->isChecked());
}

// `outcome` is a keyword that commandsActOnTheShare() compares literally, and a text it does not
// know ends in QFAIL. A new outcome therefore needs its own branch there.
void TestShareCommands::commandsActOnTheShare_data()
{
    QTest::addColumn<ShareKind>("kind");
    QTest::addColumn<PausedBy>("pausedBy");
    QTest::addColumn<int>("command");
    // What the share (or the session's share after the command) shows.
    QTest::addColumn<QString>("outcome");

    QTest::newRow("start without a share") << NoShare << NotPaused << int(EStartShare) << "new own share, selector";
    QTest::newRow("start with an own share waiting")
        << OwnWaiting << NotPaused << int(EStartShare) << "same share, selector";
    QTest::newRow("start over a paused screen")
        << Screen << PausedBySharer << int(EStartShare) << "new own share, selector";
    QTest::newRow("pause own share") << OwnPresenting << NotPaused << int(EPauseShare) << "paused";
    QTest::newRow("pause a screen") << Screen << NotPaused << int(EPauseShare) << "paused";
    QTest::newRow("resume own pause") << OwnPresenting << PausedHere << int(EResumeShare) << "running";
    // Resume acts differently on two shares paused from the other side: a meeting's share runs on,
    // while a screen paused by its sharer is replaced by a new own share, as the row below shows.
    QTest::newRow("resume a meeting paused by its presenter")
        << Meeting << PausedBySharer << int(EResumeShare) << "running";
    QTest::newRow("resume a screen paused by its sharer")
        << Screen << PausedBySharer << int(EResumeShare) << "new own share, selector";
    QTest::newRow("50 %") << Screen << NotPaused << int(E50PercentShare) << "zoom 0.5";
    QTest::newRow("100 %") << Meeting << NotPaused << int(E100PercentShare) << "zoom 1";
    QTest::newRow("200 %") << Screen << NotPaused << int(E200PercentShare) << "zoom 2";
    // Zooming starts at 1.0, so one step in gives 1.25 and one step out gives 1 / 1.25 = 0.8. The
    // steps are inverse factors, not equal amounts.
    QTest::newRow("zoom in") << Screen << NotPaused << int(EZoomInShare) << "zoom 1.25";
    QTest::newRow("zoom out") << Meeting << NotPaused << int(EZoomOutShare) << "zoom 0.8";
    QTest::newRow("fit") << Screen << NotPaused << int(EFitToScreenShare) << "fitted";
    QTest::newRow("stop own share") << OwnPresenting << NotPaused << int(EStopShare) << "gone";
    QTest::newRow("stop a participant's share") << Meeting << NotPaused << int(EStopParticipantShare) << "gone";
    QTest::newRow("show the application") << OwnPresenting << NotPaused << int(EShowAppWhenSharing)
                                          << "shows application";
    QTest::newRow("allow participants") << Meeting << NotPaused << int(EAllowParticipantShare)
                                        << "participants may share";
}

void TestShareCommands::commandsActOnTheShare()
{
    QFETCH(ShareKind, kind);
    QFETCH(PausedBy, pausedBy);
    QFETCH(int, command);
    QFETCH(QString, outcome);

    build(true);
    // A QPointer, because some commands make the share go and the test then waits for this pointer
    // to become null.
    QPointer<ShareBase> share = giveShare(kind, pausedBy);
    if (share) {
        // A view of 400 by 300 on content of 800 by 600: fitted at half size.
        share->setContentSize(QSizeF(800, 600));
        share->setViewWidth(400);
        share->setViewHeight(300);
        // Set after the sizes, so the zoom commands start from a known 1.0 whatever the sizes did
        // to the factor. Fit must then give the smaller of 400 / 800 and 300 / 600, which are both
        // 0.5.
        share->setZoomFactor(1.0);
    }
    MenuBarItem *item = entry(command);
    QVERIFY(item->isEnabled());
    item->trigger();

    // Read again after the command, since the session may now hold another share or none.
    ShareBase *now = m_session->share();
    if (outcome == QLatin1String("new own share, selector") || outcome == QLatin1String("same share, selector")) {
        QVERIFY(qobject_cast<OwnShare *>(now));
        // Without a share at the start `share` is null, which differs from `now` and so counts as
        // new. The old pointer may also have become null by now.
        QCOMPARE(now == share, outcome.startsWith(QLatin1String("same")));
        // A new own share does not present yet; it waits for a target from the selector, which
        // opens a little later.
        QCOMPARE(now->state(), int(ShareBase::IdleState));
        QTRY_VERIFY(m_uiData->shareSelector());
        QVERIFY(m_uiData->shareDialogVisible());
        // Picking a target presents it.
        m_uiData->shareSelector()->accept();
        QCOMPARE(now->state(), int(ShareBase::OwnShareRunningState));
        now->start(false);
    } else if (outcome == QLatin1String("gone")) {
        // The session lets go of the share at once, but the object is deleted later, so its end
        // has to be waited for.
        QVERIFY(!now);
        QTRY_VERIFY(!share);
    } else {
        // The remaining outcomes change the share in place, so it must still be the same object.
        // For the zoom rows mid(5) cuts off "zoom " and leaves the number: "zoom 1.25" is compared
        // as 1.25.
        QCOMPARE(now, share.data());
        if (outcome == QLatin1String("paused"))
            QVERIFY(now->isPaused());
        else if (outcome == QLatin1String("running"))
            QVERIFY(!now->isPaused());
        else if (outcome.startsWith(QLatin1String("zoom ")))
            QCOMPARE(now->zoomFactor(), outcome.mid(5).toDouble());
        else if (outcome == QLatin1String("fitted"))
            QCOMPARE(now->zoomFactor(), 0.5);
        else if (outcome == QLatin1String("shows application"))
            QVERIFY(now->showsApplication() && item->isChecked());
        else if (outcome == QLatin1String("participants may share"))
            QVERIFY(static_cast<MeetingShare *>(now)->participantsMayShare() && item->isChecked());
        else
            QFAIL(qPrintable(outcome));
    }
}

void TestShareCommands::aShareThatGoesIsLeftAlone_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<ShareKind>("kind");
    for (int id : shareCommands) {
        // Start is enabled without a share, so the check that the entry greys out when the share
        // goes does not apply to it.
        if (id == EStartShare)
            continue;
        // Each command needs a share that enables it, or the test would fail before its click. A
        // screen does for pausing, resuming, viewing and stopping a participant's share; the own
        // share and the meeting cover the rest.
        ShareKind kind = Screen;
        if (id == EStopShare || id == EShowAppWhenSharing)
            kind = OwnPresenting;
        else if (id == EAllowParticipantShare)
            kind = Meeting;
        QTest::newRow(qPrintable(MenuBarHandler::idText(id))) << id << kind;
    }
}

// A click that reaches the command as the share ends (the click is queued,
// the share goes first) runs nothing; the entry greys out and its tick goes.
void TestShareCommands::aShareThatGoesIsLeftAlone()
{
    QFETCH(int, command);
    QFETCH(ShareKind, kind);

    build(true);
    // Resume is enabled only while the share is paused, so its row starts with a pause.
    QPointer<ShareBase> share = giveShare(kind, command == EResumeShare ? PausedHere : NotPaused);
    MenuBarItem *item = entry(command);
    QVERIFY(item->isEnabled());
    QSignalSpy triggered(item, &MenuBarItem::triggered);
    // Queues the click. The share is removed in the next statement, before the event loop can
    // deliver it, which fixes the order without any timing.
    emit item->deferredTrigger();
    m_session->setShare(nullptr);
    QVERIFY(!item->isEnabled());
    // The click does arrive and is counted; this shows that the command ran into the missing
    // share, not that the click was dropped.
    QTRY_COMPARE(triggered.count(), 1);
    QTRY_VERIFY(!share);
    // A command that went on regardless could have given the session a new own share or opened the
    // selector, so both are checked.
    QVERIFY(!m_session->share());
    QVERIFY(!item->isEnabled());
    QVERIFY(!item->isChecked());
    QVERIFY(!m_uiData->shareSelector());
}

// Each click turns the choice over, starting from off: 20 clicks end at off, 21 at on. Where the
// share goes after 9, an odd number, the entry would be left ticked if it did not follow the
// share.
void TestShareCommands::rapidClicksEndAtTheSharesState_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("clicks");
    // After how many clicks the share goes (-1: it stays).
    QTest::addColumn<int>("shareGoesAfter");
    QTest::addColumn<bool>("checked");

    QTest::newRow("show application, 20 clicks") << int(EShowAppWhenSharing) << 20 << -1 << false;
    QTest::newRow("show application, 21 clicks") << int(EShowAppWhenSharing) << 21 << -1 << true;
    QTest::newRow("show application, the share goes after 9 of 20")
        << int(EShowAppWhenSharing) << 20 << 9 << false;
    QTest::newRow("allow participants, 20 clicks") << int(EAllowParticipantShare) << 20 << -1 << false;
    QTest::newRow("allow participants, the share goes after 9 of 20")
        << int(EAllowParticipantShare) << 20 << 9 << false;
}

// The clicks are queued as a menu queues them; the share's state decides.
void TestShareCommands::rapidClicksEndAtTheSharesState()
{
    QFETCH(int, command);
    QFETCH(int, clicks);
    QFETCH(int, shareGoesAfter);
    QFETCH(bool, checked);

    build(true);
    QPointer<ShareBase> share =
        giveShare(command == EShowAppWhenSharing ? OwnPresenting : Meeting, NotPaused);
    MenuBarItem *item = entry(command);
    QSignalSpy triggered(item, &MenuBarItem::triggered);
    for (int click = 0; click < clicks; ++click) {
        // Clicks count from 0, so at 9 the clicks 0 to 8 are already queued and the removal lands
        // between the ninth and the tenth. It has to be queued as well: a direct call would run
        // before all of the clicks. With -1 the condition does not hold in any round.
        if (click == shareGoesAfter)
            QMetaObject::invokeMethod(m_session.get(), [this] { m_session->setShare(nullptr); }, Qt::QueuedConnection);
        emit item->deferredTrigger();
    }
    // All clicks are delivered, also the 11 that come after the share has gone.
    QTRY_COMPARE(triggered.count(), clicks);
    QCOMPARE(item->isChecked(), checked);
    if (shareGoesAfter < 0) {
        // The tick and the share's own value are checked separately, so an entry that merely
        // toggles itself cannot pass while the share holds something else.
        const bool held = command == EShowAppWhenSharing ? share->showsApplication()
                                                         : static_cast<MeetingShare *>(share.data())->participantsMayShare();
        QCOMPARE(held, checked);
    } else {
        QVERIFY(!m_session->share());
        QVERIFY(!item->isEnabled());
    }
}

// `redirected` tells which way the call must go: redirected before it is connected, or moved as a
// running or held call.
void TestShareCommands::meetingTransferFollowsTheOffer_data()
{
    QTest::addColumn<int>("callState");
    QTest::addColumn<bool>("redirected");

    QTest::newRow("a running call moves") << int(Call::Active) << false;
    QTest::newRow("a held call moves") << int(Call::OnHold) << false;
    QTest::newRow("a call being placed goes there instead") << int(Call::Dialing) << true;
}

// The Transfer menu's entry is titled by the meeting the provider offers for
// the session's call, has no title (and is hidden) without one, and moves
// the call there.
void TestShareCommands::meetingTransferFollowsTheOffer()
{
    QFETCH(int, callState);
    QFETCH(bool, redirected);

    CoreAccount *account = m_core.session()->account();
    CoreMeetingTransfer *meetings = account->meetingTransfer();
    // The account is shared by all rows, so an offer left from before is withdrawn first.
    meetings->offerMeeting(QString());
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0100"));
    QVERIFY(session && session->call());
    // Kept for the end of the test, where the session is ended by its id. Moving the call may end
    // the session, and the guarded pointers tell whether it is still there.
    const int sessionId = session->sessionId();
    QPointer<CommunicationSession> guardedSession(session);
    QPointer<Call> call = session->call();
    call->setState(Call::State(callState));
    CommsSessionUiData uiData(session);
    const MenuDefinitions definitions(MenuBarWindowType::ECommunicationsWindow, MenuDefinitions::DefaultMenuSet);
    // Unlike in build(), the account is passed in, as the offer of a meeting comes from it.
    MenuBarHandler *handler = MenuBarHandler::MenuBarHandlerForSession(definitions, account, nullptr, nullptr, &uiData);
    handler->setSession(session, nullptr);
    handler->initialise();
    MenuBarItem *item = handler->findItemByKey(ETransferToMeeting);
    QVERIFY(item);
    // The entry has no title of its own, so without an offer the text is empty.
    QVERIFY(item->text().isEmpty());
    // The title comes and changes with the offer, and stays over a change
    // of language.
    meetings->offerMeeting(QStringLiteral("Weekly sync"));
    QCOMPARE(item->text(), QStringLiteral("Weekly sync"));
    meetings->offerMeeting(QStringLiteral("Design review"));
    QCOMPARE(item->text(), QStringLiteral("Design review"));
    // Sets the text again as a change of language would. The offered title must survive it and not
    // be replaced by one from the definitions.
    handler->setItemText(item);
    QCOMPARE(item->text(), QStringLiteral("Design review"));
    meetings->offerMeeting(QString());
    QVERIFY(item->text().isEmpty());
    QVERIFY(!item->isVisible());

    // Chosen with an offer, the call goes to the meeting.
    meetings->offerMeeting(QStringLiteral("Weekly sync"));
    // The counter belongs to the account and runs on over the rows, so only the difference is
    // compared.
    const int movedBefore = meetings->movedCalls();
    QVERIFY(item->isEnabled());
    item->trigger();
    QVERIFY(call);
    // Exactly one of the two counts goes up: a call being placed gets one redirect and leaves
    // movedCalls() alone, the others add one move and no redirect. In both ways the call is hung
    // up here once.
    QCOMPARE(call->meetingRedirects(), redirected ? 1 : 0);
    QCOMPARE(meetings->movedCalls(), movedBefore + (redirected ? 0 : 1));
    QCOMPARE(call->hangUpCount(), 1);
    // A call that is over offers no meeting.
    call->setState(Call::Ended);
    QVERIFY(item->text().isEmpty());
    meetings->offerMeeting(QString());
    // The handler is deleted by hand while the UI data and the account it was given are still
    // alive, and before the session is ended.
    delete handler;
    // Ends the session only if it is still there, so that no call is left in the shared core for
    // the next row.
    if (guardedSession)
        CoreCommunicationControl::endCall(sessionId);
}

QTEST_MAIN(TestShareCommands)
#include "tst_sharecommands.moc"
