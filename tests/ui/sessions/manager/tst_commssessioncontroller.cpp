// The session event controller over the stand-in core, with the real
// communications window manager, UI controller and notification windows:
// the queue of session requests (answered, declined, timed out, ended while
// asked or while waiting), sign-out with requests waiting, setting 36 off,
// the caller's name from the directory, the ring rules (modes of
// configuration 6 and 7, alert info, the no-ring marker) and the message
// boxes of the provider's notices, whose outside text stays plain.

#include "app/qmltypes/ImageProviderFunctions.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CoreActiveCommunicationsModel.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/CoreSessionEvents.h"
#include "commscore/session/CoreSessionRequest.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/dialogs/MessageBoxContent.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommsSessionController.h"
#include "ui/sessions/manager/CommsSessionListModel.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/notifications/CommsNotification.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/sessions/uidata/CommsUIDefs.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The tone that init() stores under setting 70 before each test. Ring tests compare against it
// both while a usual call rings and after a distinctive tone has ended, so the two uses must stay
// the same value.
const QString userRing = QStringLiteral(":/commscore/sounds/ring_soft.wav");

// Finds boxes among the application's top-level widgets and keeps only the visible ones, so a box
// that exists but is not shown yet, or is already hidden, is not counted. The pointers are plain
// ones: use them at once, before the event loop runs and a box may be deleted.
QList<MessageBoxDialog *> openBoxes()
{
    QList<MessageBoxDialog *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<MessageBoxDialog *>(widget);
        if (box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

// Returns null when the box has no message content, so a test that is not sure of it checks the
// label first. The box itself must not be null.
QLabel *textLabel(MessageBoxDialog *box)
{
    auto *content = box->findChild<MessageBoxContent *>();
    return content ? content->textLabel() : nullptr;
}

// Clicks the real button, so the controller gets the answer through the same signals as from a
// user. A failed check here returns from this helper only: the test is marked as failed, but the
// calling function runs on. The box must not be null.
void press(MessageBoxDialog *box, QDialogButtonBox::StandardButton which)
{
    auto *buttons = box->findChild<QDialogButtonBox *>();
    QVERIFY(buttons && buttons->button(which));
    buttons->button(which)->click();
}

// Writes one setting through a scope that is opened just for this write. User settings (36 and 70)
// go to ContextScope with the account's settings object as context; setting 76 goes to
// GlobalScope, which is opened here with a null context.
void writeSetting(CoreSettingsStore::Scope scopeId, const QObject *context, int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(scopeId, context);
    QVERIFY(scope.write(scope.makeKey(id), value));
}

} // namespace

// The start-up state object as the session controller sees it: one signal.
class StartupStateStub : public QObject
{
    Q_OBJECT

public:
    // QObject::receivers() is protected, so the stub has to offer the count itself. A test reads 1
    // while the controller listens and 0 once it has let go after the first report.
    int listeners() const { return receivers(SIGNAL(changed(bool))); }

signals:
    // Connected by its text signature, changed(bool). A new name or parameter type would still
    // compile, and the connection would fail only when the test runs.
    void changed(bool);
};

class TestCommsSessionController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each data row as well as around each plain test,
    // so every row gets a new tracker, manager and UI controller.
    void init();
    void cleanup();

    // Qt Test runs these slots in the order they are declared here, not in the order of their
    // definitions below. That is what keeps the sign-out test last.
    void startupStateDelivery();
    void requestQueue_data();
    void requestQueue();
    void laterRequestsWaitTheirTurn();
    void settingOffTakesRequestsUpAtOnce();
    void questionNamesAndShowsItsSession();
    void itemRequestOnlyBringsTheSessionForward();
    void callerNamedFromTheDirectory_data();
    void callerNamedFromTheDirectory();
    void showingASessionAgainLogsNoFault();
    void callsThatComeTogetherShowInTurn();
    void callHandledBeforeItsTurn_data();
    void callHandledBeforeItsTurn();
    void managerGoesWithCallsWaitingTheirTurn();
    void ringRules_data();
    void ringRules();
    void ringSignalsFollowTheRing_data();
    void ringSignalsFollowTheRing();
    void notices_data();
    void notices();
    void oneBoxPerNoticeKind();
    void debugTextsFollowTheirSetting();
    // Last: the account signs out.
    void signOutWithRequestsWaiting_data();
    void signOutWithRequestsWaiting();

private:
    // Valid only while m_manager is set. Tests that reset the manager midway must not call this
    // afterwards.
    CommsSessionController *controller() const { return m_manager->sessionController(); }
    // A call that rings in from the number and asks to be taken up.
    CoreSessionRequest *request(const QString &number, CommunicationSession **session = nullptr);
    // Calls from numbers ending 0, 1, ... that ring in in one turn, each
    // shown in a window of its own.
    QList<QPointer<CommunicationSession>> callsTogether(int count);
    // Whether the call has its window and its notification.
    bool shown(CommunicationSession *call) const;

    // One signed-in core serves the whole run, while the objects below are built again for each
    // test. Sessions and settings therefore outlive a test unless cleanup() ends them or init()
    // writes them back.
    SignedInCore m_core{QStringLiteral("requests@lumeris.test"), QStringLiteral("Ida Falk")};
    // The manager is given plain pointers to the tracker, the UI controller and the main window,
    // and the UI controller one to the manager. None of these keeps another alive, so cleanup()
    // takes them down in a fixed order.
    std::unique_ptr<NotificationWindowTracker> m_tracker;
    std::unique_ptr<CommunicationsWindowManager> m_manager;
    std::unique_ptr<UiController> m_controller;
    std::unique_ptr<QWindow> m_mainWindow;
};

void TestCommsSessionController::initTestCase()
{
    // The first contact has both an address and a phone number, so the directory tests can find
    // the same name either way. The second has markup in its display name and no phone; the notice
    // tests use it to show that such a name is not rendered.
    const QJsonArray contacts{QJsonObject{{"id", "c-sam"},
                                          {"address", "sam@lumeris.test"},
                                          {"displayName", "Sam Okafor"},
                                          {"mobilePhone", "+1 555 0171"}},
                              QJsonObject{{"id", "c-bo"}, {"address", "bo@lumeris.test"}, {"displayName", "<i>Bo</i>"}}};
    // The contacts are set only when the page engine was set up, as && stops at the first failure.
    // The list is captured by value, so the callback does not depend on this function's local
    // variable.
    QVERIFY(m_core.start([this, contacts](QObject *owner) {
        return setUpPageEngine(owner) && m_core.provider()->changeAccount({{"contacts", contacts}});
    }));
}

void TestCommsSessionController::init()
{
    CoreAccount *account = m_core.account();
    QVERIFY(account);
    // Emptied because ringRules() sets both and configuration values belong to the shared core.
    // Left in place, a mode that suppresses windows or rings would carry over into the next row.
    for (int id : {CommsSessionController::NotificationModeConfiguration, CommsSessionController::RingModeConfiguration})
        CoreControl::setConfigurationValue(id, QString());
    // On means that a request is asked about before it is taken up, which most request tests rely
    // on. settingOffTakesRequestsUpAtOnce() turns it off for itself, and this line turns it on
    // again for the next test.
    writeSetting(CoreSettingsStore::ContextScope, account->userSettings(), 36, true);
    writeSetting(CoreSettingsStore::ContextScope, account->userSettings(), 70, userRing);
    writeSetting(CoreSettingsStore::GlobalScope, nullptr, 76, false);
    m_mainWindow = std::make_unique<QWindow>();
    m_tracker = std::make_unique<NotificationWindowTracker>();
    // The objects refer to each other, so they are joined in steps: the tracker first, then the
    // manager that uses it, then the UI controller that takes the manager, and last the UI
    // controller is handed back to the tracker and to initialize(). The null argument is the
    // start-up state object; startupStateDelivery() connects a stub by hand instead.
    m_manager = std::make_unique<CommunicationsWindowManager>(m_tracker.get(), CoreHandle(), nullptr,
                                                              m_core.session()->notifier());
    m_controller = std::make_unique<UiController>(account, account->coreServiceRef(), m_manager.get(), nullptr);
    m_tracker->setUiController(m_controller.get());
    registerImageProviders(m_controller.get());
    QVERIFY(m_manager->initialize(account, m_controller.get()));
    m_manager->setMainWindow(m_mainWindow.get());
    // With the tab area shown, a call appears as a tab. callsTogether() switches this off to get a
    // separate window for each call.
    m_manager->setTabAreaShown(true);
}

void TestCommsSessionController::cleanup()
{
    // After the sign-out row there is no account left, and so no sessions to end. The manager is
    // checked on its own below because some tests have already reset it.
    if (m_core.account()) {
        for (int id : CoreControl::communicationSessionIds())
            CoreControl::endCommunicationSession(id);
        if (m_manager)
            QTRY_VERIFY(m_manager->allSessionUiData().isEmpty());
    }
    // Notification windows close by way of the event loop, so the count is waited for. The tracker
    // has to stay alive until the last one has gone.
    if (m_tracker)
        QTRY_COMPARE(m_tracker->windowCount(), 0);
    // The manager goes first, while the tracker and the UI controller it was given are still
    // there. The image providers are unregistered before the UI controller they were registered
    // with is destroyed, and the tracker goes after both.
    m_manager.reset();
    if (m_controller)
        unregisterImageProviders(m_controller.get());
    m_controller.reset();
    m_tracker.reset();
    m_mainWindow.reset();
    // Notice tests leave their boxes open. Deleting them here lets the next test count from zero,
    // as notices() expects exactly one box or none.
    for (MessageBoxDialog *box : openBoxes())
        delete box;
}

// Starts an incoming call and raises a session request for it. The session is handed back even if
// it is null, and the result is null when no call was started, so callers verify the request
// before using it. They mostly hold it in a QPointer, since it may be deleted once it has ended.
CoreSessionRequest *TestCommsSessionController::request(const QString &number, CommunicationSession **session)
{
    CommunicationSession *call = m_core.startCall(number, true);
    if (session)
        *session = call;
    return call ? m_core.account()->sessionEvents()->requestSession(call, nullptr) : nullptr;
}

// --- start-up -------------------------------------------------------------------------

void TestCommsSessionController::startupStateDelivery()
{
    // The manager links its controller to the start-up state object; the
    // first report is the only one it takes.
    {
        // Declared before the manager so that both the stub and the tracker outlive it when the
        // block ends. Constructing the manager is enough to connect the controller; initialize()
        // is not called here.
        StartupStateStub startup;
        NotificationWindowTracker tracker;
        CommunicationsWindowManager manager(&tracker, CoreHandle(), &startup);
        QCOMPARE(startup.listeners(), 1);
        QVERIFY(!manager.sessionController()->hasStartedUp());
        emit startup.changed(true);
        QVERIFY(manager.sessionController()->hasStartedUp());
        QCOMPARE(startup.listeners(), 0);
    }

    // Its own start-up reads the ring tone the user stored meanwhile.
    const QString chosen = QStringLiteral(":/commscore/sounds/ring_classic.wav");
    // The manager was initialized in init(), when the stored tone was still userRing. Storing
    // another one does not change the loaded sound by itself, which the next check shows; the
    // controller reads the setting again only when the start-up report arrives.
    writeSetting(CoreSettingsStore::ContextScope, m_core.account()->userSettings(), 70, chosen);
    QCOMPARE(controller()->ringSound()->path(), userRing);
    StartupStateStub startup;
    // A text-based connect gives back an invalid connection instead of a compile error when a name
    // does not match, so its result is verified.
    QVERIFY(connect(&startup, SIGNAL(changed(bool)), controller(), SLOT(onStartupStateChanged(bool))));
    emit startup.changed(true);
    QCOMPARE(controller()->ringSound()->path(), chosen);
    QCOMPARE(startup.listeners(), 0);
}

// --- session requests ---------------------------------------------------------------

void TestCommsSessionController::requestQueue_data()
{
    QTest::addColumn<QString>("end");
    // Accepted and rejected are counted apart because a request can end with neither. A timeout or
    // a session that ends while asked leaves both at 0: the caller was not answered, but not
    // declined either.
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("rejected");
    QTest::newRow("answered") << "yes" << 1 << 0;
    QTest::newRow("declined") << "no" << 0 << 1;
    QTest::newRow("timed out") << "timeout" << 0 << 0;
    QTest::newRow("session ends while asked") << "session ends" << 0 << 0;
}

void TestCommsSessionController::requestQueue()
{
    QFETCH(QString, end);
    QFETCH(int, accepted);
    QFETCH(int, rejected);
    CommunicationSession *firstSession = nullptr;
    QPointer<CoreSessionRequest> first = request(QStringLiteral("+1 555 0301"), &firstSession);
    QVERIFY(first);
    // The question takes the place of the call's notification window.
    QTRY_VERIFY(!m_tracker->findWindow(firstSession, CommsNotification::CallNotification));
    // The box exists as soon as the request is made but may become visible only after the event
    // loop has run, so its existence is checked directly and its visibility is waited for.
    QPointer<MessageBoxDialog> firstBox = controller()->promptBox();
    QVERIFY(firstBox);
    QTRY_VERIFY(firstBox->isVisible());
    QVERIFY(firstBox->isModal());

    // A second request waits: neither taken up nor asked yet.
    CommunicationSession *secondSession = nullptr;
    QPointer<CoreSessionRequest> second = request(QStringLiteral("+1 555 0302"), &secondSession);
    QVERIFY(second);
    QCOMPARE(controller()->promptBox(), firstBox.data());
    // The count leaves out the request being asked about. Two requests are open here, one in the
    // box and one waiting, so it is 1.
    QCOMPARE(controller()->waitingRequestCount(), 1);
    // A waiting request loses its notification window too, although its question is not up yet.
    // Otherwise the user could answer the call there, past the queue.
    QTRY_VERIFY(!m_tracker->findWindow(secondSession, CommsNotification::CallNotification));

    if (end == QLatin1String("yes"))
        press(firstBox, QDialogButtonBox::Yes);
    else if (end == QLatin1String("no"))
        press(firstBox, QDialogButtonBox::No);
    else if (end == QLatin1String("timeout"))
        first->timeOut();
    else
        QVERIFY(CoreControl::endCall(firstSession->sessionId()));
    // Read before the event loop runs again: the button, the timeout and the ended call all take
    // effect within the call itself. Only the deletion of the box needs the loop, which is why
    // that is waited for below.
    QCOMPARE(first->acceptCount(), accepted);
    QCOMPARE(first->rejectCount(), rejected);
    QVERIFY(first->isEnded());
    QTRY_VERIFY(firstBox.isNull());
    if (accepted) {
        // Taken up like an answered call.
        QCOMPARE(firstSession->call()->state(), Call::Active);
        QCOMPARE(firstSession->state(), CommunicationSession::Connected);
        CommsSessionUiData *uiData = m_manager->findSessionUiData(firstSession);
        QVERIFY(uiData->uiShown());
        QCOMPARE(uiData->sessionStateText(), QStringLiteral("In a call"));
    }

    // Now the second is asked, and only asked.
    QTRY_VERIFY(controller()->promptBox());
    QCOMPARE(controller()->waitingRequestCount(), 0);
    // Guards against one answer being used for two callers. Whatever ended the first request, the
    // second must arrive at its own question untouched, with its call still ringing.
    QCOMPARE(second->acceptCount() + second->rejectCount(), 0);
    QCOMPARE(secondSession->call()->state(), Call::Ringing);
    press(controller()->promptBox(), QDialogButtonBox::Yes);
    QCOMPARE(second->acceptCount(), 1);
    QTRY_VERIFY(!controller()->promptBox());
}

// Three requests come in: the first is asked about and 2 wait. The second caller hangs up, leaving
// 1. Declining the first brings up the third, leaving 0. The second must end with no answer at
// all, and the Yes must reach the third rather than the one that left the queue.
void TestCommsSessionController::laterRequestsWaitTheirTurn()
{
    QPointer<CoreSessionRequest> first = request(QStringLiteral("+1 555 0311"));
    CommunicationSession *secondSession = nullptr;
    QPointer<CoreSessionRequest> second = request(QStringLiteral("+1 555 0312"), &secondSession);
    QPointer<CoreSessionRequest> third = request(QStringLiteral("+1 555 0313"));
    QVERIFY(first && second && third);
    QCOMPARE(controller()->waitingRequestCount(), 2);
    // The second caller gives up while waiting: it leaves the queue unasked.
    QVERIFY(CoreControl::endCall(secondSession->sessionId()));
    QCOMPARE(controller()->waitingRequestCount(), 1);

    QPointer<MessageBoxDialog> box = controller()->promptBox();
    press(box, QDialogButtonBox::No);
    QTRY_VERIFY(box.isNull());
    QTRY_VERIFY(controller()->promptBox());
    QCOMPARE(controller()->waitingRequestCount(), 0);
    press(controller()->promptBox(), QDialogButtonBox::Yes);
    QCOMPARE(first->rejectCount(), 1);
    QCOMPARE(second->acceptCount() + second->rejectCount(), 0);
    QCOMPARE(third->acceptCount(), 1);
    QTRY_VERIFY(!controller()->promptBox());
}

void TestCommsSessionController::questionNamesAndShowsItsSession()
{
    CommsSessionUiHelper *helper = m_controller->commsSessionUiHelper();
    CommunicationSession *firstSession = nullptr;
    QPointer<CoreSessionRequest> first = request(QStringLiteral("+1 555 0341"), &firstSession);
    QVERIFY(first);
    QPointer<MessageBoxDialog> firstBox = controller()->promptBox();
    QVERIFY(firstBox);
    // Taken from the same helper that names sessions elsewhere in the UI, so the test does not
    // depend on how a number is written in a title.
    const QString firstName = helper->sessionTitle(firstSession);
    QVERIFY(textLabel(firstBox)->text().contains(firstName));

    // The second caller's call comes in while the first is asked about: the
    // first caller's session stays in front, as the question is about it.
    CommunicationSession *secondSession = nullptr;
    QPointer<CoreSessionRequest> second = request(QStringLiteral("+1 555 0342"), &secondSession);
    QVERIFY(second);
    CommsSessionUiData *firstData = m_manager->findSessionUiData(firstSession);
    CommsSessionUiData *secondData = m_manager->findSessionUiData(secondSession);
    // A new incoming call would normally be the one to come to the front. While a question is open
    // the active tab must stay with the session it names, or the user would see one caller and
    // answer for another.
    QCOMPARE(m_manager->tabbedCommunicationsModel()->activeTab(), firstData);
    QCOMPARE(controller()->promptBox(), firstBox.data());

    // No declines the caller the question named, and only that one.
    press(firstBox, QDialogButtonBox::No);
    QCOMPARE(first->rejectCount(), 1);
    QCOMPARE(second->acceptCount() + second->rejectCount(), 0);
    QCOMPARE(secondSession->call()->state(), Call::Ringing);

    // Then the second caller is asked about, by name, in front.
    QTRY_VERIFY(controller()->promptBox() && controller()->promptBox() != firstBox);
    // Checked both ways: the new question holds the second name and no longer the first, so a box
    // that still shows the old text is caught.
    QVERIFY(textLabel(controller()->promptBox())->text().contains(helper->sessionTitle(secondSession)));
    QVERIFY(!textLabel(controller()->promptBox())->text().contains(firstName));
    QCOMPARE(m_manager->tabbedCommunicationsModel()->activeTab(), secondData);
    press(controller()->promptBox(), QDialogButtonBox::Yes);
    QCOMPARE(second->acceptCount(), 1);
    QTRY_VERIFY(!controller()->promptBox());
}

// Covers a session that asks for its UI on behalf of an item. The controller may only ask for the
// window to come forward, once and with false as the argument; it must not change the show mode,
// which stays NotShown.
void TestCommsSessionController::itemRequestOnlyBringsTheSessionForward()
{
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0351"), false);
    QVERIFY(session);
    CommsSessionUiData *uiData = m_manager->findSessionUiData(session);
    // The spies are created after the call has started, so signals from the start itself are not
    // counted.
    QSignalSpy forward(uiData, &CommsSessionUiData::showAndActivateWindow);
    QSignalSpy mode(uiData, &CommsSessionUiData::uiShowModeChanged);
    QObject item;
    session->requestItemUi(&item);
    QCOMPARE(forward.count(), 1);
    QCOMPARE(forward.at(0).at(0).toBool(), false);
    // How the session shows stays its record's to say.
    QCOMPARE(mode.count(), 0);
    QCOMPARE(uiData->uiShowMode(), int(CommsUIDefs::NotShown));
}

void TestCommsSessionController::settingOffTakesRequestsUpAtOnce()
{
    writeSetting(CoreSettingsStore::ContextScope, m_core.account()->userSettings(), 36, false);
    CommunicationSession *session = nullptr;
    QPointer<CoreSessionRequest> taken = request(QStringLiteral("+1 555 0321"), &session);
    QVERIFY(taken);
    // Already 1 when request() returns: with setting 36 off the request is accepted inside
    // requestSession(), with no question and no turn of the event loop in between.
    QCOMPARE(taken->acceptCount(), 1);
    QVERIFY(!controller()->promptBox());
    QCOMPARE(session->call()->state(), Call::Active);
    QVERIFY(m_manager->findSessionUiData(session)->uiShown());
    // Gives the event loop time to show a box that was only scheduled, so the check below does not
    // pass too early.
    QTest::qWait(20);
    QVERIFY(openBoxes().isEmpty());
}

void TestCommsSessionController::signOutWithRequestsWaiting_data()
{
    QTest::addColumn<bool>("signOut");
    // Has to come before the other row. It leaves the account signed in, while after a sign-out
    // init() would find no account for a further row.
    QTest::newRow("the window manager goes") << false;
    QTest::newRow("the account signs out") << true;
}

// Whichever way the UI goes, open and waiting requests must end unanswered. Being torn down is not
// a choice by the user, so it may count neither as accepting nor as declining a caller.
void TestCommsSessionController::signOutWithRequestsWaiting()
{
    QFETCH(bool, signOut);
    int answers = 0;
    // Context object for the connections below. It is destroyed before the answers counter
    // declared above it, so a request that ends after the test cannot reach the counter through
    // the lambda.
    QObject watching;
    QList<QPointer<CoreSessionRequest>> requests;
    for (int i = 0; i < 3; ++i) {
        CoreSessionRequest *asked = request(QStringLiteral("+1 555 033%1").arg(i));
        QVERIFY(asked);
        requests.append(asked);
        // The counts are read at the moment a request ends, because it may be deleted before the
        // checks at the end. The loop there covers the requests that are still alive.
        connect(asked, &CoreSessionRequest::ended, &watching,
                [&answers, asked] { answers += asked->acceptCount() + asked->rejectCount(); });
    }
    QPointer<MessageBoxDialog> box = controller()->promptBox();
    QTRY_VERIFY(box && box->isVisible());
    QCOMPARE(controller()->waitingRequestCount(), 2);

    if (signOut) {
        QVERIFY(m_core.session()->loginHandler()->signOut());
        QTRY_VERIFY(!m_core.account());
    } else {
        m_manager.reset();
    }
    QTRY_VERIFY(box.isNull());
    QTest::qWait(20);
    QVERIFY(openBoxes().isEmpty());
    QCOMPARE(answers, 0);
    for (const QPointer<CoreSessionRequest> &asked : requests) {
        if (asked)
            QCOMPARE(asked->acceptCount() + asked->rejectCount(), 0);
    }
}

// --- calls that come together ---------------------------------------------------------

QList<QPointer<CommunicationSession>> TestCommsSessionController::callsTogether(int count)
{
    // Without tabs each call gets a detached window, and these are what the controller brings up
    // one per turn. init() shows the tab area again for the next test.
    m_manager->setTabAreaShown(false);
    QList<QPointer<CommunicationSession>> calls;
    for (int i = 0; i < count; ++i)
        calls.append(m_core.startCall(QStringLiteral("+1 555 041%1").arg(i), true));
    return calls;
}

// Both parts are needed, the detached window and the notification, so a call that is half set up
// counts as not shown. A null call, as left by a QPointer whose session is gone, gives false.
bool TestCommsSessionController::shown(CommunicationSession *call) const
{
    return call && m_manager->detachedWindowFor(call)
        && m_tracker->findWindow(call, CommsNotification::CallNotification);
}

void TestCommsSessionController::callsThatComeTogetherShowInTurn()
{
    const QList<QPointer<CommunicationSession>> calls = callsTogether(4);
    for (const QPointer<CommunicationSession> &call : calls)
        QVERIFY(call && m_manager->findSessionUiData(call));
    // All four calls are listed from the start. Only their windows and notifications wait for a
    // turn.
    QCOMPARE(m_manager->auxiliaryTabModel()->rowCount(), 4);
    // At every turn the calls that are shown are the first ones, one more
    // a turn at most: -1 when a call is shown before one that came earlier.
    const auto shownFromTheFirst = [this, &calls] {
        // Counts the shown calls from the front, then looks for a shown one behind the first gap.
        // Shown, shown, not, not gives 2; shown, not, shown, not counts 1 and then meets the third
        // call, so it gives -1.
        int count = 0;
        for (const QPointer<CommunicationSession> &call : calls) {
            if (!shown(call))
                break;
            ++count;
        }
        for (int i = count; i < calls.size(); ++i) {
            if (shown(calls.at(i)))
                return -1;
        }
        return count;
    };
    QList<int> turns{shownFromTheFirst()};
    QTimer probe;
    // A zero interval makes the timer fire on each pass of the event loop, so the probe takes a
    // sample between the steps in which calls are shown.
    probe.setInterval(0);
    connect(&probe, &QTimer::timeout, this, [&] { turns.append(shownFromTheFirst()); });
    probe.start();
    QTRY_COMPARE(shownFromTheFirst(), calls.size());
    probe.stop();
    // The first sample was taken before the event loop ran: the first call is shown at once and
    // the other three wait.
    QCOMPARE(turns.constFirst(), 1);
    QString seen;
    for (int count : turns)
        seen += QString::number(count) + QLatin1Char(' ');
    // Each sample may equal the one before or be one higher, as the probe can fire more than once
    // between two calls. 1 1 2 3 4 passes; 1 3 fails because two calls came in one turn, and a -1
    // fails because it is lower than the sample before it.
    for (int i = 1; i < turns.size(); ++i)
        QVERIFY2(turns.at(i) >= turns.at(i - 1) && turns.at(i) <= turns.at(i - 1) + 1,
                 qPrintable(QStringLiteral("calls shown at the turns: ") + seen));
    // Each window and notification is its own caller's, and each call gets
    // its menus.
    for (int i = 0; i < calls.size(); ++i) {
        CommsSessionUiData *uiData = m_manager->findSessionUiData(calls.at(i));
        QCOMPARE(m_manager->detachedWindowFor(calls.at(i))->sessionUiData(), uiData);
        QCOMPARE(m_tracker->findWindow(calls.at(i), CommsNotification::CallNotification)->partyName(),
                 QStringLiteral("+1 555 041%1").arg(i));
        QTRY_VERIFY(uiData->hasMenuBar());
    }
}

void TestCommsSessionController::callHandledBeforeItsTurn_data()
{
    QTest::addColumn<QString>("action");
    // Whether the handled call has a window in the end: an answered call goes on and needs one,
    // while a declined or ended call must not get a window for a session that is over.
    QTest::addColumn<bool>("window");
    QTest::newRow("answered") << "answer" << true;
    QTest::newRow("declined") << "decline" << false;
    QTest::newRow("ended by the caller") << "end" << false;
}

void TestCommsSessionController::callHandledBeforeItsTurn()
{
    QFETCH(QString, action);
    QFETCH(bool, window);
    const QList<QPointer<CommunicationSession>> calls = callsTogether(3);
    QVERIFY(calls.at(1) && calls.at(2));
    CommsSessionUiData *second = m_manager->findSessionUiData(calls.at(1));
    QVERIFY(second);
    // Makes sure the second call is still waiting, since otherwise the row would only test a call
    // that had already been shown.
    QVERIFY(!m_manager->detachedWindowFor(calls.at(1)));
    if (action == QLatin1String("answer"))
        QVERIFY(second->answerCall());
    else if (action == QLatin1String("decline"))
        QVERIFY(second->declineCall());
    else
        QVERIFY(CoreControl::endCall(calls.at(1)->sessionId()));
    // The call after it comes in its turn all the same; the handled one
    // rings no more, and has its window only when it goes on.
    QTRY_VERIFY(shown(calls.at(2)));
    // The session may be gone by now and its QPointer null. That counts as having no window, which
    // is what the declined and ended rows expect.
    QCOMPARE(bool(calls.at(1) && m_manager->detachedWindowFor(calls.at(1))), window);
    QVERIFY(!calls.at(1) || !m_tracker->findWindow(calls.at(1), CommsNotification::CallNotification));
}

// Turns that are still pending when the manager is destroyed must not run any more. They would
// open windows for an account that is going, or reach into the destroyed manager.
void TestCommsSessionController::managerGoesWithCallsWaitingTheirTurn()
{
    const QList<QPointer<CommunicationSession>> calls = callsTogether(3);
    QVERIFY(shown(calls.at(0)));
    // The manager goes (the account signs out) before the others' turns.
    m_manager.reset();
    int turns = 0;
    QTimer probe;
    probe.setInterval(0);
    connect(&probe, &QTimer::timeout, this, [&turns] { ++turns; });
    probe.start();
    // Two calls were waiting, and they would come up one per turn. More than three passes of the
    // event loop give both their chance, so finding no window afterwards means that the turns were
    // dropped.
    QTRY_VERIFY(turns > 3);
    for (QWindow *window : QGuiApplication::topLevelWindows())
        QVERIFY(!qobject_cast<CommunicationsWindow *>(window));
    // The first call is left out because its notification was already up before the manager went.
    // The tracker belongs to the test and can still be asked.
    for (const QPointer<CommunicationSession> &call : calls.mid(1))
        QVERIFY(!m_tracker->findWindow(call, CommsNotification::CallNotification));
}

// --- the caller -----------------------------------------------------------------------

void TestCommsSessionController::callerNamedFromTheDirectory_data()
{
    QTest::addColumn<QString>("party");
    QTest::addColumn<bool>("withheld");
    QTest::addColumn<QString>("name");
    QTest::newRow("address of a contact") << "sam@lumeris.test" << false << "Sam Okafor";
    QTest::newRow("number of a contact") << "+1 555 0171" << false << "Sam Okafor";
    // Numbers are matched by their digits: 01-71 with a bracketed area code and 0171 with spaces
    // are the same number and find the same contact. A number that matches nobody is shown as it
    // came in.
    QTest::newRow("same number, other grouping") << "+1 (555) 01-71" << false << "Sam Okafor";
    QTest::newRow("number of nobody") << "+1 555 0999" << false << "+1 555 0999";
    // The number belongs to a contact, yet the name must not appear: withholding the identity
    // comes before the directory lookup.
    QTest::newRow("withheld") << "+1 555 0171" << true << "Unknown caller";
    QTest::newRow("anonymous") << "Anonymous" << false << "Unknown caller";
}

void TestCommsSessionController::callerNamedFromTheDirectory()
{
    QFETCH(QString, party);
    QFETCH(bool, withheld);
    QFETCH(QString, name);
    CoreSessionControl *control = m_core.account()->sessionControl();
    // The flag has to be set while the call is starting. When startCall() returns the notification
    // already exists with its name, as the checks below rely on. The connection is removed right
    // afterwards so that it affects this one call only.
    const QMetaObject::Connection withholding =
        connect(control, &CoreSessionControl::sessionStarted, this, [withheld](CommunicationSession *session) {
            session->call()->setIdentityWithheld(withheld);
        });
    CommunicationSession *session = m_core.startCall(party, true);
    disconnect(withholding);
    QVERIFY(session && session->call());
    QCOMPARE(session->call()->displayText(), name);
    CommsNotification *window = m_tracker->findWindow(session, CommsNotification::CallNotification);
    QVERIFY(window);
    QCOMPARE(window->partyName(), name);
    // The call's tab and window are named alike, and so is its row in the
    // list of active communications.
    QCOMPARE(m_manager->findSessionUiData(session)->title(), name);
    CoreActiveCommunicationsModel active(m_core.account()->communicationsManager());
    // The newest session is expected in the last row; the next line confirms that the row belongs
    // to this call before its name is compared.
    const int row = active.rowCount() - 1;
    QCOMPARE(active.sessionAt(row), session);
    QCOMPARE(active.index(row).data(CoreActiveCommunicationsModel::DisplayNameRole).toString(), name);
}

// prepareSessionUi() must be repeatable for a session that already has its UI. Only records of
// level 4 and up fail the test, so the warning named below is let through.
void TestCommsSessionController::showingASessionAgainLogsNoFault()
{
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0171"), true);
    QVERIFY(session && session->call());
    CommsSessionUiData *uiData = m_manager->findSessionUiData(session);
    QVERIFY(uiData);
    // Shown again and again: no error (the test has no main window to
    // follow the answer, which is only a warning).
    MemoryLogAppender log;
    for (int shown = 0; shown < 3; ++shown)
        controller()->prepareSessionUi(uiData);
    for (const LogEntry &record : log.entries())
        QVERIFY2(record.level < 4, qPrintable(QStringLiteral("%1:%2 %3").arg(record.file).arg(record.line).arg(record.message)));
}

// --- ringing --------------------------------------------------------------------------

void TestCommsSessionController::ringRules_data()
{
    // An empty column means not set, or for the ring, that nothing may play. The two modes act
    // apart: configuration 6 takes away the notification window and leaves the ring, configuration
    // 7 silences the ring and leaves the window.
    QTest::addColumn<QString>("windowMode");
    QTest::addColumn<QString>("ringMode");
    QTest::addColumn<QString>("alertInfo");
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("ring");
    const QString none;
    QTest::newRow("usual") << none << none << none << true << userRing;
    QTest::newRow("distinctive") << none << none << "internal" << true << ":/commscore/sounds/ring_bright.wav";
    // Written with a capital to show that alert info is matched without regard to case. An unknown
    // value falls back to the user's own tone instead of silence.
    QTest::newRow("distinctive, other case") << none << none << "Priority" << true
                                             << ":/commscore/sounds/ring_priority.wav";
    QTest::newRow("unknown alert info") << none << none << "fanfare" << true << userRing;
    QTest::newRow("no-ring marker") << none << none << "no-ring" << true << none;
    QTest::newRow("6: no calls") << "no-calls" << none << none << false << userRing;
    QTest::newRow("7: quiet") << none << "dnd" << none << true << none;
    QTest::newRow("7: no calls") << none << "no-calls" << none << true << none;
}

void TestCommsSessionController::ringRules()
{
    QFETCH(QString, windowMode);
    QFETCH(QString, ringMode);
    QFETCH(QString, alertInfo);
    QFETCH(bool, window);
    QFETCH(QString, ring);
    // Set before the call comes in, because the window and the ring are decided as it arrives.
    CoreControl::setConfigurationValue(CommsSessionController::NotificationModeConfiguration, windowMode);
    CoreControl::setConfigurationValue(CommsSessionController::RingModeConfiguration, ringMode);
    QString outcome;
    const QString party = QStringLiteral("+1 555 0401");
    const QString problem = alertInfo.isEmpty()
        ? ProviderCommands::run(QStringLiteral("incoming-call"), {party}, &outcome)
        : ProviderCommands::run(QStringLiteral("incoming-call-alert"), {party, alertInfo}, &outcome);
    QCOMPARE(problem, QString());
    // The session number follows the first eight characters of the outcome text. If that text
    // changes its form, the number is wrong and the check below is where it shows.
    CommunicationSession *session = m_core.session(outcome.mid(8).toInt());
    QVERIFY(session);
    QCOMPARE(bool(m_tracker->findWindow(session, CommsNotification::CallNotification)), window);
    CoreResourceHandleRingTone *sound = controller()->ringSound();
    // An empty ring column stands for silence. The path is compared only when something plays, as
    // a silent call says nothing about which tone is loaded.
    QCOMPARE(sound->isPlaying(), !ring.isEmpty());
    if (!ring.isEmpty())
        QCOMPARE(sound->path(), ring);

    // The call ends: the ring stops and the user's ring tone is back.
    QVERIFY(CoreControl::endCall(session->sessionId()));
    QVERIFY(!sound->isPlaying());
    // Matters most after a distinctive ring: its tone was for that call only, and the next usual
    // call must ring with the stored one again.
    QCOMPARE(sound->path(), userRing);
}

void TestCommsSessionController::ringSignalsFollowTheRing_data()
{
    QTest::addColumn<QString>("stop");
    QTest::newRow("answered") << "answer";
    QTest::newRow("caller hangs up") << "end";
    QTest::newRow("notification ignored") << "ignore";
    QTest::newRow("session brought forward") << "forward";
}

// Four different ways to stop a ring, all of which must silence the sound at once and be
// signalled. The spies are in place before the call starts, so the start signal is caught as well.
void TestCommsSessionController::ringSignalsFollowTheRing()
{
    QFETCH(QString, stop);
    QSignalSpy started(controller(), &CommsSessionController::ringingStarted);
    QSignalSpy stopped(controller(), &CommsSessionController::ringingStopped);
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0411"), true);
    QVERIFY(session);
    QCOMPARE(started.count(), 1);
    QCOMPARE(stopped.count(), 0);
    QVERIFY(controller()->ringSound()->isPlaying());

    if (stop == QLatin1String("answer"))
        QVERIFY(m_core.account()->sessionControl()->answerCall(session->sessionId()));
    else if (stop == QLatin1String("end"))
        QVERIFY(CoreControl::endCall(session->sessionId()));
    else if (stop == QLatin1String("ignore"))
        emit m_manager->findSessionUiData(session)->callNotificationIgnored();
    else
        controller()->onSessionEvent(session);
    QVERIFY(!controller()->ringSound()->isPlaying());
    // At least one stop is asked for, since one action may report it more than once. The start
    // count must stay at 1: stopping may not set the ring off again.
    QVERIFY(stopped.count() >= 1);
    QCOMPARE(started.count(), 1);
}

// --- notices --------------------------------------------------------------------------

void TestCommsSessionController::notices_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    // A part of the message the box must contain. Empty means that no box may open, as for core
    // errors other than 403, error code 0 and debug texts while setting 76 is off.
    QTest::addColumn<QString>("text");
    QTest::newRow("maintenance") << "notice" << QStringList{"maintenance"} << "carrying out maintenance";
    QTest::newRow("service") << "notice" << QStringList{"service"} << "restarted the call service";
    QTest::newRow("registry") << "notice" << QStringList{"registry"} << "could not be restored";
    QTest::newRow("party left, name kept plain") << "left" << QStringList{"c-bo"} << "<i>Bo</i> has left";
    QTest::newRow("403, text kept plain") << "core-error" << QStringList{"403", "<b>Abroad</b> is barred"}
                                          << "<b>Abroad</b> is barred";
    QTest::newRow("other code: logged only") << "core-error" << QStringList{"500", "Server error"} << "";
    QTest::newRow("error code") << "error-notice" << QStringList{"8"} << "The server ended the session.";
    QTest::newRow("error code 0: nothing") << "error-notice" << QStringList{"0"} << "";
    QTest::newRow("participant limit") << "limit-notice" << QStringList{"1"} << "as many participants";
    QTest::newRow("debug text while off") << "debug-text" << QStringList{"SIP 486"} << "";
}

void TestCommsSessionController::notices()
{
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    QCOMPARE(ProviderCommands::run(command, arguments), QString());
    if (text.isEmpty()) {
        // The absence of a box cannot be waited for, so the event loop gets a fixed time in which
        // a wrong one could appear.
        QTest::qWait(50);
        QVERIFY(openBoxes().isEmpty());
        return;
    }
    QTRY_COMPARE(openBoxes().size(), 1);
    QLabel *label = textLabel(openBoxes().constFirst());
    QVERIFY(label);
    QVERIFY2(label->text().contains(text), qPrintable(label->text()));
    // Needed besides the text check: a QLabel returns its source text even when it renders it as
    // rich text, so finding the tags in text() does not prove that the user sees them as plain
    // characters.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

// Notices are kept to one box per kind so that repeated ones do not pile up. Kind 0 is raised
// three times in two ways and must keep its first box; kind 2 gets another and kind 3, which is
// unknown, gets none.
void TestCommsSessionController::oneBoxPerNoticeKind()
{
    CoreSessionEvents *events = m_core.account()->sessionEvents();
    events->raiseLimitNotice(0);
    QPointer<MessageBoxDialog> calls = controller()->limitNoticeBox(0);
    QVERIFY(calls);
    // Again, from the main object or its first part: the open box comes forward.
    events->raiseLimitNotice(0);
    ProviderCommands::run(QStringLiteral("limit-notice"), {QStringLiteral("0")});
    QCOMPARE(controller()->limitNoticeBox(0), calls.data());
    // Another kind has its own box; an unknown kind has none.
    events->raiseLimitNotice(2);
    events->raiseLimitNotice(3);
    QVERIFY(controller()->limitNoticeBox(2) && controller()->limitNoticeBox(2) != calls);
    // Two boxes are left from five notices, those of kinds 0 and 2.
    QTRY_COMPARE(openBoxes().size(), 2);
}

void TestCommsSessionController::debugTextsFollowTheirSetting()
{
    // Turned on for this test only: init() switches it off again before the next one, on which the
    // silent debug text row in notices() depends.
    writeSetting(CoreSettingsStore::GlobalScope, nullptr, 76, true);
    QCOMPARE(ProviderCommands::run(QStringLiteral("debug-text"), {QStringLiteral("first")}), QString());
    QPointer<MessageBoxDialog> box = controller()->debugTextBox();
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("Debug message"));
    // The next text replaces it in the same box.
    QCOMPARE(ProviderCommands::run(QStringLiteral("debug-text"), {QStringLiteral("second")}), QString());
    // The same box object with a new text, and still just one on screen, so a run of debug texts
    // does not cover the desktop with boxes.
    QCOMPARE(controller()->debugTextBox(), box.data());
    QCOMPARE(textLabel(box)->text(), QStringLiteral("second"));
    QCOMPARE(openBoxes().size(), 1);
}

// Provides main() with a QApplication, which the widget boxes need. The moc file is included below
// because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestCommsSessionController)
#include "tst_commssessioncontroller.moc"
