// The main window during alerts over the stand-in core: when it comes
// forward for a ringing line, when it only remembers that it was minimised,
// and how it goes back once the last alert is over. Also its focus flag, the
// remembered always-on-top choice, the hover card on wheel and deactivation,
// the close-to-minimise list, its help topic and the core's pending events.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreEventSourceModel.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/CoreUiControllerBase.h"
#include "menus/actions/CallModeMenu.h"
#include "menus/model/ActionRegistry.h"
#include "settings/content/SettingsContents.h"
#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "tests/support/PageEngine.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/mainwindow/presence/ContactMouseOverWindow.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Clearing this id with an invalid QVariant returns it to "nothing stored", which the tests tell
// apart from a stored false by QVariant::isValid().
constexpr int alwaysOnTopSetting = 97;

// Counts a hidden and a minimised window alike. Both halves are needed, since Qt still reports a
// minimised window as visible, so isVisible() alone would take it for one that had come forward.
bool isOutOfSight(const QWindow *window)
{
    return !window->isVisible() || window->windowStates().testFlag(Qt::WindowMinimized);
}

} // namespace

// The core, the action registry and the recording desktop live for the whole run, while each test
// function makes its own main window. That window is a local of the function, so it is gone before
// cleanup() takes the hooks away, even when a check fails and the function returns early.
class TestMainWindowAlerts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void raiseForAlert_data();
    void raiseForAlert();
    void minimisedAgainAfterTheLastAlert_data();
    void minimisedAgainAfterTheLastAlert();
    void sessionReportsKeepOrClearTheState_data();
    void sessionReportsKeepOrClearTheState();
    void focusIsReportedOnChangesOnly();
    void alwaysOnTopIsRememberedOnlyWhenTheDesktopAgrees_data();
    void alwaysOnTopIsRememberedOnlyWhenTheDesktopAgrees();
    void hoverCardHides_data();
    void hoverCardHides();
    void closeToMinimiseList_data();
    void closeToMinimiseList();
    void contextTopic_data();
    void contextTopic();
    void coreEvents_data();
    void coreEvents();

private:
    // The settings model is lent to the window, so a caller has to declare it before the
    // controller; contextTopic() does this, and the locals are then destroyed in the right order.
    std::unique_ptr<MainWindowController> makeController(SettingsModel *settings = nullptr);
    // Shows the controller and minimises it.
    static bool showMinimised(MainWindowController *controller);
    CoreAccount *account() const { return m_core.session()->account(); }

    SignedInCore m_core;
    // Handed to createAppActionRegistry(). It is declared after m_core, so it is destroyed first,
    // while the core still exists.
    QObject m_owner;
    // Created once, so the checked state of an action carries over from one test row to the next
    // unless cleanup() resets it.
    ActionRegistry *m_registry = nullptr;
    // Its answer and its recorded calls both outlast a test. cleanup() puts only the answer back,
    // so a test that counts calls has to use clear() first.
    RecordingDesktopFunctions m_desktop;
    // What the application's call-mode menu hook answers (null: no menu).
    CallModeMenu *m_callModeMenu = nullptr;
};

// Runs once before the tests. When a check fails here, Qt Test skips the test functions, so none
// of them meets a core that did not start or a null m_registry.
void TestMainWindowAlerts::initTestCase()
{
    registerSettingsContents();
    QVERIFY(m_core.start(setUpPageEngine));
    m_registry = createAppActionRegistry(&m_owner);
}

// Runs before every data row, as the counterpart of the uninstall in cleanup().
void TestMainWindowAlerts::init()
{
    WindowServices::Hooks hooks;
    hooks.desktopFunctions = [this] { return &m_desktop; };
    hooks.actionRegistry = [this] { return m_registry; };
    // The lambda reads the member at the moment of the call. A test can therefore create its menu
    // after init() has run, and the window finds it without the hooks being installed again.
    hooks.callModeMenu = [this] { return m_callModeMenu; };
    WindowServices::install(hooks);
}

// Runs after every data row, failed ones included, and undoes what outlives a row. The hooks go
// first, so that nothing can be handed the menu while it is being deleted.
void TestMainWindowAlerts::cleanup()
{
    WindowServices::uninstall();
    delete m_callModeMenu;
    m_callModeMenu = nullptr;
    m_desktop.setTopmostResult(true);
    // raiseForAlert() leaves its ringing call open on purpose and relies on this loop. A call left
    // over would keep account()->isAlerting() true and break the rows that expect no ringing line.
    for (const int id : CoreControl::communicationSessionIds())
        CoreControl::endCall(id);
    SignedInCore::setGlobalSetting(alwaysOnTopSetting, QVariant());
    // The always-on-top test starts from an unchecked action. setChecked() does not emit
    // triggered(), so this reset is not taken for a user choosing the menu entry.
    m_registry->action(ActionRegistry::ActionAlwaysOnTop)->setChecked(false);
}

// The second argument, the UI controller, stays null because the alert tests do without it, while
// the shared registry is passed so that its always-on-top action works on this window.
std::unique_ptr<MainWindowController> TestMainWindowAlerts::makeController(SettingsModel *settings)
{
    return std::make_unique<MainWindowController>(m_core.session(), nullptr, m_registry, nullptr, settings,
                                                  false);
}

// The window has to be exposed before it is minimised, as the window system handles both requests
// asynchronously. The result is a bool because a QVERIFY in here would leave only this helper and
// let the test run on; callers wrap the call in QVERIFY instead.
bool TestMainWindowAlerts::showMinimised(MainWindowController *controller)
{
    controller->show();
    if (!QTest::qWaitForWindowExposed(controller))
        return false;
    controller->showMinimized();
    return QTest::qWaitFor([controller] { return controller->windowStates().testFlag(Qt::WindowMinimized); });
}

// In each row "handled" is the opposite of "comesForward": the window answers true when it stays
// where it is. Rows without an out-pointer cannot compare the answer; they show that a null
// pointer is accepted and that the window behaves the same.
void TestMainWindowAlerts::raiseForAlert_data()
{
    QTest::addColumn<bool>("ringing");
    // 0: no call-mode menu; 1: a menu not built yet; 2: a menu with its
    // current choice checked.
    QTest::addColumn<int>("menu");
    QTest::addColumn<bool>("outPointer");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("comesForward");

    QTest::newRow("no ringing line") << false << 0 << true << true << false;
    QTest::newRow("no ringing line, no out-pointer") << false << 0 << false << true << false;
    QTest::newRow("ringing, checked call-mode choice") << true << 2 << true << true << false;
    QTest::newRow("ringing, checked choice, no out-pointer") << true << 2 << false << true << false;
    QTest::newRow("ringing, no choice checked") << true << 1 << true << false << true;
    QTest::newRow("ringing, no call-mode menu, no out-pointer") << true << 0 << false << false << true;
}

void TestMainWindowAlerts::raiseForAlert()
{
    QFETCH(bool, ringing);
    QFETCH(int, menu);
    QFETCH(bool, outPointer);
    QFETCH(bool, handled);
    QFETCH(bool, comesForward);

    if (menu > 0) {
        // Kept in the member and not in a local, because the hook hands it out from there and
        // cleanup() deletes it even after a failed check. With menu == 1 it stays unattached and
        // so has no checked choice.
        m_callModeMenu = new CallModeMenu(nullptr);
        if (menu == 2) {
            // Two ways of calling make a choice, and the current one is
            // checked once the menu is built.
            CoreControl::setConfigurationValue(124, true);
            CoreControl::setConfigurationValue(131, true);
            CoreUiControllerBase controller(account());
            m_callModeMenu->attach(&controller);
            // Both values are withdrawn before the checks below. A failing QVERIFY returns at once
            // and cleanup() does not reset these two ids, so a later order would leak them into
            // the following rows.
            CoreControl::setConfigurationValue(124, QVariant());
            CoreControl::setConfigurationValue(131, QVariant());
            QVERIFY(m_callModeMenu->menu());
            QVERIFY(m_callModeMenu->isCurrentChoiceChecked());
        }
    }
    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(showMinimised(controller.get()));
    // Without a ringing line no call is started, and 42 is only an id to hand over. The second
    // argument of startCall() makes the line ring, which the isAlerting() comparison below
    // confirms before the window is asked.
    const int sessionId = ringing ? CoreControl::startCall(QStringLiteral("+31 20 555 0101"), true) : 42;
    QVERIFY(sessionId > 0);
    QCOMPARE(account()->isAlerting(), ringing);

    // Starts as false, so a row expecting true proves that the window wrote its answer.
    bool answer = false;
    controller->raiseForAlert(QString::number(sessionId), outPointer ? &answer : nullptr);
    if (outPointer)
        QCOMPARE(answer, handled);
    if (comesForward)
        QTRY_VERIFY(!isOutOfSight(controller.get()));
    // When the window is meant to stay away there is no change to wait for. Running the pending
    // events gives a wrongly queued raise the chance to happen before the state is compared.
    QCoreApplication::processEvents();
    QCOMPARE(isOutOfSight(controller.get()), !comesForward);
    // A ringing line remembers the window out of sight; without one the
    // window remembers that it was minimised for the session.
    QCOMPARE(controller->wasHiddenWhenAlerted(), ringing);
    QCOMPARE(controller->wasMinimisedBeforeAlert(), !ringing);
    // The id is kept only when no line rings: the rows without a call end with "42", while the
    // ringing rows end with an empty string although they passed a real id.
    QCOMPARE(controller->alertingSessionId(), ringing ? QString() : QString::number(sessionId));
}

void TestMainWindowAlerts::minimisedAgainAfterTheLastAlert_data()
{
    QTest::addColumn<bool>("ringsFirst");
    // A session asks for the window before any line rings: the window
    // remembers it was minimised and minimises itself again.
    QTest::newRow("asked before the ring") << false;
    // A ringing line brings the window forward: the core puts it back.
    QTest::newRow("brought forward by the ring") << true;
}

void TestMainWindowAlerts::minimisedAgainAfterTheLastAlert()
{
    QFETCH(bool, ringsFirst);
    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(showMinimised(controller.get()));
    // The bridge's request log belongs to the account and outlives this row, so the test compares
    // sizes before and after instead of expecting an absolute count.
    const QStringList requestsBefore = account()->serviceBridge()->requests();

    int first = 0;
    if (ringsFirst) {
        first = CoreControl::startCall(QStringLiteral("+31 20 555 0101"), true);
        controller->raiseForAlert(QString::number(first), nullptr);
        QTRY_VERIFY(!isOutOfSight(controller.get()));
    } else {
        controller->raiseForAlert(QStringLiteral("41"), nullptr);
        QVERIFY(controller->wasMinimisedBeforeAlert());
        first = CoreControl::startCall(QStringLiteral("+31 20 555 0101"), true);
        // Another session alerts now: nothing is forgotten while it rings.
        controller->clearAlertState();
        QVERIFY(controller->wasMinimisedBeforeAlert());
        QCOMPARE(controller->alertingSessionId(), QStringLiteral("41"));
        // In this branch the ring does not bring the window forward, so the test restores it by
        // hand. Otherwise the window would still be minimised at the end, and the final check
        // would pass without anything having happened.
        controller->showNormal();
        QTRY_VERIFY(!isOutOfSight(controller.get()));
    }
    // A second line rings and goes first: one line still alerts.
    const int second = CoreControl::startCall(QStringLiteral("+31 20 555 0102"), true);
    QVERIFY(CoreControl::endCall(second));
    // Ending the second call must not send the window away while the first still rings. Pending
    // events run first, so that a minimise queued too early would show in the next check.
    QCoreApplication::processEvents();
    QVERIFY(!isOutOfSight(controller.get()));

    QVERIFY(CoreControl::endCall(first));
    QTRY_VERIFY(controller->windowStates().testFlag(Qt::WindowMinimized));
    QVERIFY(!controller->wasMinimisedBeforeAlert());
    QVERIFY(!controller->wasHiddenWhenAlerted());
    QCOMPARE(controller->alertingSessionId(), QString());
    const QStringList requests = account()->serviceBridge()->requests();
    // One new request is expected when the ring brought the window forward, since putting it back
    // goes through the core. None is expected when the window had remembered its own minimised
    // state and returned by itself.
    QCOMPARE(requests.size() - requestsBefore.size(), ringsFirst ? 1 : 0);
    if (ringsFirst)
        QCOMPARE(requests.constLast(), QStringLiteral("restoreAfterAlert"));
}

void TestMainWindowAlerts::sessionReportsKeepOrClearTheState_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("sessionId");
    QTest::addColumn<bool>("minimisedAfter");
    QTest::addColumn<QString>("rememberedAfter");

    // Each row starts with session 41 remembered and the minimised flag set. Another alerting
    // session clears both. A restore of 41 clears only the flag and keeps the id, and a restore of
    // 42 changes nothing.
    QTest::newRow("alerting session, the same") << "alerting" << "41" << true << "41";
    QTest::newRow("alerting session, another") << "alerting" << "42" << false << "";
    QTest::newRow("restored, the same") << "restored" << "41" << false << "41";
    QTest::newRow("restored, another") << "restored" << "42" << true << "41";
}

void TestMainWindowAlerts::sessionReportsKeepOrClearTheState()
{
    QFETCH(QString, report);
    QFETCH(QString, sessionId);
    QFETCH(bool, minimisedAfter);
    QFETCH(QString, rememberedAfter);

    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(showMinimised(controller.get()));
    // No line rings here, so this call takes the path that remembers the session and the minimised
    // state, which is the starting point all rows need.
    controller->raiseForAlert(QStringLiteral("41"), nullptr);
    QVERIFY(controller->wasMinimisedBeforeAlert());

    if (report == QLatin1String("alerting"))
        controller->onAlertingSessionChanged(sessionId);
    else
        controller->restoreAfterAlert(sessionId);
    QCOMPARE(controller->wasMinimisedBeforeAlert(), minimisedAfter);
    QCOMPARE(controller->alertingSessionId(), rememberedAfter);
}

void TestMainWindowAlerts::focusIsReportedOnChangesOnly()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    QSignalSpy focused(controller.get(), &MainWindowController::mainWindowFocusedChanged);
    // The window starts focused.
    controller->setMainWindowFocused(true);
    QCOMPARE(focused.count(), 0);

    // Each event is sent twice. From the focused start the sequence gives false, nothing, true,
    // nothing, so four events make two signals. sendEvent() delivers directly, so the window need
    // not be shown and the counts can be read without waiting.
    for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusOut, QEvent::FocusIn, QEvent::FocusIn}) {
        QFocusEvent event(type, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(controller.get(), &event);
    }
    QCOMPARE(focused.count(), 2);
    QCOMPARE(focused.at(0).at(0).toBool(), false);
    QCOMPARE(focused.at(1).at(0).toBool(), true);
    QVERIFY(controller->isMainWindowFocused());
}

void TestMainWindowAlerts::alwaysOnTopIsRememberedOnlyWhenTheDesktopAgrees_data()
{
    QTest::addColumn<bool>("desktopAgrees");
    QTest::newRow("desktop agrees") << true;
    QTest::newRow("desktop refuses") << false;
}

void TestMainWindowAlerts::alwaysOnTopIsRememberedOnlyWhenTheDesktopAgrees()
{
    QFETCH(bool, desktopAgrees);
    std::unique_ptr<MainWindowController> controller = makeController();
    QAction *action = m_registry->action(ActionRegistry::ActionAlwaysOnTop);
    // trigger() flips the check mark, so the action has to start unchecked for the click to mean
    // "switch on".
    QVERIFY(!action->isChecked());
    m_desktop.setTopmostResult(desktopAgrees);
    // Drops what was recorded while the controller was made, so the count further down covers only
    // the trigger.
    m_desktop.clear();

    // The menu entry toggles itself and asks the window.
    action->trigger();
    QCOMPARE(controller->isAlwaysOnTop(), desktopAgrees);
    QCOMPARE(action->isChecked(), desktopAgrees);
    const QVariant stored = SignedInCore::globalSetting(alwaysOnTopSetting);
    // Validity and value are compared separately: a refused request must leave nothing stored at
    // all, which is more than a stored false.
    QCOMPARE(stored.isValid(), desktopAgrees);
    QCOMPARE(stored.toBool(), desktopAgrees);
    // The window asked the desktop once for itself.
    int asked = 0;
    // Other windows could ask the same desktop object, so only calls whose first argument is this
    // controller are counted.
    for (const RecordingDesktopFunctions::Call &call : m_desktop.calls(QStringLiteral("setWindowTopmost")))
        asked += call.arguments.value(0).value<QObject *>() == controller.get() ? 1 : 0;
    QCOMPARE(asked, 1);

    // The window's own setter remembers as well (QML writes the property).
    QVERIFY(controller->setProperty("alwaysOnTop", false));
    QVERIFY(!controller->isAlwaysOnTop());
    // Switching off after an accepted request stores false, so the setting stays valid. After a
    // refusal the window was never on top, so there is no change to remember and the setting stays
    // empty.
    QCOMPARE(SignedInCore::globalSetting(alwaysOnTopSetting).isValid(), desktopAgrees);
    QVERIFY(!SignedInCore::globalSetting(alwaysOnTopSetting).toBool());
    QVERIFY(!action->isChecked());
}

void TestMainWindowAlerts::hoverCardHides_data()
{
    QTest::addColumn<bool>("byWheel");
    QTest::newRow("mouse wheel") << true;
    QTest::newRow("window deactivated") << false;
}

void TestMainWindowAlerts::hoverCardHides()
{
    QFETCH(bool, byWheel);
    std::unique_ptr<MainWindowController> controller = makeController();
    controller->show();
    controller->requestActivate();
    // The window must really be active first: the deactivation row needs an activation to lose,
    // and the activation event sent below has to find the window still active.
    QVERIFY(QTest::qWaitForWindowActive(controller.get()));
    ContactMouseOverWindow *card = controller->contactHoverCard();
    QVERIFY(card);
    card->resize(200, 100);
    // Placed 300 pixels right of and below the pointer, so the pointer is not over the card and
    // cannot be what hides it.
    card->setPosition(QCursor::pos() + QPoint(300, 300));
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    // An activation change that leaves the window active keeps the card.
    QEvent change(QEvent::ActivationChange);
    QCoreApplication::sendEvent(controller.get(), &change);
    QVERIFY(card->isVisible());

    // Declared outside the branch so that it lives until the last check. Inside the else block it
    // would be destroyed early, and the activation could return to the main window.
    QWindow other;
    if (byWheel) {
        // The angle delta of 120 is one notch of an ordinary wheel in Qt's units.
        QWheelEvent wheel(QPointF(10, 10), QPointF(controller->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(controller.get(), &wheel);
    } else {
        other.show();
        other.requestActivate();
        QTRY_VERIFY(!controller->isActive());
    }
    QTRY_VERIFY(!card->isVisible());
}

void TestMainWindowAlerts::closeToMinimiseList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("listed");

    const QString program = QStringLiteral("/opt/lumeris/bin/lumeris");
    const QByteArray lines = "/usr/bin/other\n\"/opt/lumeris/bin/lumeris\" --tray\n";
    // The file quotes the path and adds --tray, while the program was started with --no-fly. The
    // row still matches, so quotes are stripped and only the program path counts, not its
    // arguments.
    QTest::newRow("listed") << lines << QStringList{program, QStringLiteral("--no-fly")} << true;
    QTest::newRow("another program") << lines << QStringList{QStringLiteral("/usr/local/bin/viewer")} << false;
    QTest::newRow("no file") << QByteArray() << QStringList{program} << false;
    QTest::newRow("no arguments") << lines << QStringList() << false;
    QTest::newRow("empty program path") << lines << QStringList{QString()} << false;
}

void TestMainWindowAlerts::closeToMinimiseList()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, arguments);
    QFETCH(bool, listed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("minimise_on_close.txt"));
    // Empty content means that the file is not created at all, which is the "no file" row. In the
    // other rows the QFile closes at the end of this block, so the text is on disk before the list
    // is read.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QCOMPARE(MainWindowController::closeToMinimiseListed(path, arguments), listed);
}

void TestMainWindowAlerts::contextTopic_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("settingsPage");
    // The settings went back from the page to their list of pages.
    QTest::addColumn<bool>("backAtList");
    QTest::addColumn<QString>("topic");

    QTest::newRow("contacts") << int(LeftPaneButtonsModel::Contacts) << false << false << "contacts";
    QTest::newRow("call history") << int(LeftPaneButtonsModel::CallHistory) << false << false << "call-history";
    QTest::newRow("service hub shares it") << int(LeftPaneButtonsModel::ConferaHomeHub) << false << false
                                           << "call-history";
    QTest::newRow("settings, no page shown") << int(LeftPaneButtonsModel::Settings) << false << false
                                             << "settings";
    QTest::newRow("settings, a page shown") << int(LeftPaneButtonsModel::Settings) << true << false
                                            << "general";
    QTest::newRow("settings, back at the list") << int(LeftPaneButtonsModel::Settings) << true << true
                                                << "settings";
    // An active settings page counts only while the settings are the view shown; in the directory
    // the same page leaves the topic at "directory".
    QTest::newRow("page shown, other view") << int(LeftPaneButtonsModel::Directory) << true << false
                                            << "directory";
}

void TestMainWindowAlerts::contextTopic()
{
    QFETCH(int, view);
    QFETCH(bool, settingsPage);
    QFETCH(bool, backAtList);
    QFETCH(QString, topic);

    // Declared before the controller, which borrows it, so that it is destroyed after the window.
    SettingsModel settings(nullptr, nullptr);
    if (settingsPage) {
        QVERIFY(settings.createPage(SettingsContext::forLocal(nullptr), SettingsPageType::General));
        // Creating a page does not by itself serve this test; the page must also be the active
        // one, which the next check makes sure of before the topic is asked for.
        settings.activatePage(SettingsPageType::General);
        QVERIFY(settings.activePage());
    }
    if (backAtList)
        settings.activatePage(-1);
    std::unique_ptr<MainWindowController> controller = makeController(&settings);
    controller->leftpaneButtonsModel()->setActiveView(view);
    QCOMPARE(controller->contextTopic(), topic);
    // The application's context help asks the window the same.
    QCOMPARE(controller->helpTopic(), topic);
}

void TestMainWindowAlerts::coreEvents_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no account") << false << 0 << false;
    QTest::newRow("no pending event") << true << 0 << false;
    QTest::newRow("one pending event") << true << 1 << true;
    QTest::newRow("two pending events") << true << 2 << true;
}

void TestMainWindowAlerts::coreEvents()
{
    QFETCH(bool, signedIn);
    QFETCH(int, events);
    QFETCH(bool, expected);

    auto *model = qobject_cast<CoreEventSourceModel *>(
        account()->coreService()->eventSourceModel(CoreService::CoreEventsKind));
    QVERIFY(model);
    // The sources are added before the controller is made, so it has to read what is already
    // pending and cannot rely on seeing a change. The ids event-0 and event-1 are built again in
    // the same way for the removal below.
    for (int event = 0; event < events; ++event)
        QVERIFY(model->addSource(QStringLiteral("event-%1").arg(event), QStringLiteral("Event"), true));
    // The banner's event sources are another kind and do not count.
    auto *banner = qobject_cast<CoreEventSourceModel *>(
        account()->coreService()->eventSourceModel(CoreService::EventSourceKind));
    QVERIFY(banner && banner->addSource(QStringLiteral("banner"), QStringLiteral("Banner"), true));

    // The row without an account passes a null session, although the test's own core stays signed
    // in and holds the banner source.
    MainWindowController controller(signedIn ? m_core.session() : nullptr, nullptr, nullptr, nullptr, nullptr,
                                    false);
    QCOMPARE(controller.hasCoreEvents(), expected);

    // The same controller has to drop back to false as the sources go, so the flag follows the
    // model after construction too. The removal also leaves the shared core as the next row
    // expects it.
    for (int event = 0; event < events; ++event)
        QVERIFY(model->removeSource(QStringLiteral("event-%1").arg(event)));
    QVERIFY(banner->removeSource(QStringLiteral("banner")));
    QVERIFY(!controller.hasCoreEvents());
}

// The moc file is included after this line because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestMainWindowAlerts)
#include "tst_mainwindowalerts.moc"
