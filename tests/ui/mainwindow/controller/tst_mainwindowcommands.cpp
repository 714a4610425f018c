// The main window's commands over the stand-in core: the settings pages the
// registry actions open, the always-on-top action, the window's own
// keyboard shortcuts, the blocked dark style, and the hub page with its
// switch.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/session/calls/CoreCallView.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/actions/UiAction.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/KeyboardShortcuts.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignedInCore.h"
#include "ui/mainwindow/controller/MainWindowController.h"

#include <QAction>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// The account setting of the dark style, the hub's configuration with its
// address, and the local setting that keeps the hub shown.
constexpr int darkModeSetting = 43;
constexpr int hubConfiguration = 459;
constexpr int hubAddressConfiguration = 461;
constexpr int hubShownSetting = 78;

// Goes straight to the window's event handling, so no focused item, exposed window or running
// event loop is needed. The tests use it on windows that are never shown.
void pressShortcut(QWindow *window, int shortcutId)
{
    // Qt packs a chord into one int, with the key in the low bits and the modifiers in the high
    // ones. 0x04000020, for example, splits into Key_Space (0x20) and ControlModifier
    // (0x04000000). Only the first chord of the sequence is pressed.
    const int chord = KeyboardShortcuts::keySequenceFor(shortcutId)[0];
    QKeyEvent press(QEvent::KeyPress, chord & ~Qt::KeyboardModifierMask,
                    Qt::KeyboardModifiers(chord & Qt::KeyboardModifierMask));
    // sendEvent delivers before it returns and does not take ownership, so the event may live on
    // the stack. What the window queues in answer still needs a turn of the event loop.
    QCoreApplication::sendEvent(window, &press);
}

} // namespace

class TestMainWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void settingsActions_data();
    void settingsActions();
    void alwaysOnTopActionIsCheckable_data();
    void alwaysOnTopActionIsCheckable();
    void shortcutGroups_data();
    void shortcutGroups();
    void fullScreenCallOnlyInFullScreen_data();
    void fullScreenCallOnlyInFullScreen();
    void darkModeBlock_data();
    void darkModeBlock();
    void hubPage_data();
    void hubPage();
    void hubSwitchAnnouncesChangesOnly();

private:
    std::unique_ptr<MainWindowController> makeController(ActionRegistry *registry = nullptr, bool onTop = false);
    // Usable only once initTestCase has started the core, since it goes through the session.
    CoreAccount *account() const { return m_core.session()->account(); }

    // One core serves every test and data row, so whatever a test writes into it stays there until
    // cleanup takes it back.
    SignedInCore m_core;
};

void TestMainWindowCommands::initTestCase()
{
    // When a check fails in initTestCase, Qt Test runs none of the tests, so none of them has to
    // ask whether the core is there.
    QVERIFY(m_core.start(setUpPageEngine));
}

// Qt Test calls this after each data row, also after a failed one. The test's own controller is a
// local and already gone by then, so it doesn't hear these resets.
void TestMainWindowCommands::cleanup()
{
    CoreNavigation::setDarkModeBlocked(false);
    ConfigValueEntry(darkModeSetting, false, account()).setBoolValue(false);
    for (int id : {hubConfiguration, hubAddressConfiguration})
        CoreControl::setConfigurationValue(id, QVariant());
    // An invalid QVariant rather than false: false would mean that the user had hidden the hub, as
    // the rows of hubPage_data tell the two apart.
    SignedInCore::setGlobalSetting(hubShownSetting, QVariant());
}

std::unique_ptr<MainWindowController> TestMainWindowCommands::makeController(ActionRegistry *registry, bool onTop)
{
    return std::make_unique<MainWindowController>(m_core.session(), nullptr, registry, nullptr, nullptr, onTop);
}

void TestMainWindowCommands::settingsActions_data()
{
    QTest::addColumn<int>("action");
    // True where the signal comes only on a later turn of the event loop, false where it is out
    // before trigger() returns.
    QTest::addColumn<bool>("nextTurn");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("incoming call settings") << 10003 << true << QVariantList{2, -1, -1};
    QTest::newRow("outgoing call settings") << 10004 << true << QVariantList{3, -1, -1};
    QTest::newRow("service settings") << 10002 << false << QVariantList{5, 18, -1};
}

void TestMainWindowCommands::settingsActions()
{
    QFETCH(int, action);
    QFETCH(bool, nextTurn);
    QFETCH(QVariantList, arguments);
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    // Made after owner and the registry, so it is destroyed before them and never holds a registry
    // that is gone.
    std::unique_ptr<MainWindowController> controller = makeController(registry);
    QSignalSpy settings(controller.get(), &MainWindowController::openSettingsRequested);
    registry->action(action)->trigger();
    // Pins the timing as well as the result: a deferred action must not have emitted yet, a direct
    // one must have.
    QCOMPARE(settings.count(), nextTurn ? 0 : 1);
    // wait() looks for a new emission, so for a direct action, whose signal has already come, it
    // would run into its timeout and fail.
    if (nextTurn)
        QVERIFY(settings.wait());
    QCOMPARE(settings.count(), 1);
    QCOMPARE(settings.first(), arguments);
}

void TestMainWindowCommands::alwaysOnTopActionIsCheckable_data()
{
    QTest::addColumn<bool>("onTop");
    QTest::newRow("built on top") << true;
    QTest::newRow("built below") << false;
}

void TestMainWindowCommands::alwaysOnTopActionIsCheckable()
{
    QFETCH(bool, onTop);
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    QAction *action = registry->action(ActionRegistry::ActionAlwaysOnTop);
    // Checked before the controller exists, to show that it is the controller that makes the
    // registry's action checkable.
    QVERIFY(!action->isCheckable());
    std::unique_ptr<MainWindowController> controller = makeController(registry, onTop);
    QVERIFY(action->isCheckable());
    QCOMPARE(action->isChecked(), onTop);
}

void TestMainWindowCommands::shortcutGroups_data()
{
    QTest::addColumn<int>("shortcut");
    QTest::addColumn<int>("groupA");
    QTest::addColumn<int>("groupB");
    // The two numbers are the emissions expected of each group. They add up to one in each row,
    // which is what the test waits for.
    QTest::newRow("first key of group A") << int(KeyboardShortcuts::CtrlAltShiftQuestion) << 1 << 0;
    QTest::newRow("second key of group A") << int(KeyboardShortcuts::CtrlAltShiftEqual) << 1 << 0;
    QTest::newRow("group B") << int(KeyboardShortcuts::CtrlAltShiftAmpersand) << 0 << 1;
}

void TestMainWindowCommands::shortcutGroups()
{
    QFETCH(int, shortcut);
    QFETCH(int, groupA);
    QFETCH(int, groupB);
    std::unique_ptr<MainWindowController> controller = makeController();
    QSignalSpy a(controller.get(), &MainWindowController::shortcutGroupAActivated);
    QSignalSpy b(controller.get(), &MainWindowController::shortcutGroupBActivated);
    pressShortcut(controller.get(), shortcut);
    // The page receives the key first; the shortcut runs on the next turn.
    QCOMPARE(a.count() + b.count(), 0);
    // Waits for the sum, so a key that reached the wrong group shows up at once in the two
    // comparisons below instead of as a timeout.
    QTRY_COMPARE(a.count() + b.count(), 1);
    QCOMPARE(a.count(), groupA);
    QCOMPARE(b.count(), groupB);
}

void TestMainWindowCommands::fullScreenCallOnlyInFullScreen_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("full screen") << true;
    QTest::newRow("normal") << false;
}

void TestMainWindowCommands::fullScreenCallOnlyInFullScreen()
{
    QFETCH(bool, fullScreen);
    std::unique_ptr<MainWindowController> controller = makeController();
    if (fullScreen)
        controller->setWindowStates(Qt::WindowFullScreen);
    // The state has to hold before the key is pressed, or the full-screen row would prove nothing.
    // The window need not be shown for it.
    QCOMPARE(controller->isFullscreen(), fullScreen);
    CoreCallView *view = account()->callView();
    // The call view belongs to the account and outlives the controller, so its count may hold
    // requests from an earlier row. Only the difference is compared.
    const int before = view->fullScreenRequestCount();
    QSignalSpy marker(controller.get(), &MainWindowController::shortcutGroupBActivated);
    pressShortcut(controller.get(), KeyboardShortcuts::CtrlSpace);
    // Shortcuts run in the order of their keys: once the marker ran, so did
    // the full-screen key.
    pressShortcut(controller.get(), KeyboardShortcuts::CtrlAltShiftAmpersand);
    QTRY_COMPARE(marker.count(), 1);
    QCOMPARE(view->fullScreenRequestCount() - before, fullScreen ? 1 : 0);
}

void TestMainWindowCommands::darkModeBlock_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("storedAfter");
    QTest::addColumn<bool>("followed");
    // In this row alone the constructor changes the stored value, from true to false, and the
    // window then does not follow the setting. With the block on but false stored, it still
    // follows.
    QTest::newRow("blocked, stored on") << true << true << false << false;
    QTest::newRow("blocked, stored off") << true << false << false << true;
    QTest::newRow("allowed, stored on") << false << true << true << true;
    QTest::newRow("allowed, stored off") << false << false << false << true;
}

void TestMainWindowCommands::darkModeBlock()
{
    QFETCH(bool, blocked);
    QFETCH(bool, stored);
    QFETCH(bool, storedAfter);
    QFETCH(bool, followed);
    ConfigValueEntry setting(darkModeSetting, false, account());
    setting.setBoolValue(stored);
    // The stored value and the block must both stand before the controller is made, because the
    // constructor is what acts on them.
    CoreNavigation::setDarkModeBlocked(blocked);
    std::unique_ptr<MainWindowController> controller = makeController();
    QCOMPARE(ConfigValueEntry(darkModeSetting, false, account()).boolValue(), storedAfter);

    QSignalSpy applied(controller.get(), &MainWindowController::isDarkModeEnabledChanged);
    ConfigValueEntry writer(darkModeSetting, false, account());
    QSignalSpy changed(&writer, &ConfigValueEntry::changed);
    // Writes the opposite of what is stored, so that it is a real change. In the first row
    // storedAfter is false and true is written, yet the window must stay silent.
    writer.setBoolValue(!storedAfter);
    // Every follower hears of the change on the same later turn.
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(applied.count(), followed ? 1 : 0);
}

void TestMainWindowCommands::hubPage_data()
{
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<bool>("enabled");
    // The hub is enabled when it is offered and not expressly hidden: a missing choice counts as
    // shown, and a choice of shown counts for nothing without the offer.
    QTest::newRow("offered, never chosen") << true << QVariant() << true;
    QTest::newRow("offered, kept shown") << true << QVariant(true) << true;
    QTest::newRow("offered, hidden by the user") << true << QVariant(false) << false;
    QTest::newRow("not offered") << false << QVariant(true) << false;
}

void TestMainWindowCommands::hubPage()
{
    QFETCH(bool, offered);
    QFETCH(QVariant, shown);
    QFETCH(bool, enabled);
    CoreControl::setConfigurationValue(hubConfiguration, offered);
    CoreControl::setConfigurationValue(hubAddressConfiguration, QStringLiteral("https://hub.lumeris.test/start"));
    SignedInCore::setGlobalSetting(hubShownSetting, shown);
    std::unique_ptr<MainWindowController> controller = makeController();
    // The cast gives null for a null loader too, so the next line checks both that there is none
    // when the hub is not offered and that it is a UiAction when it is.
    auto *loader = qobject_cast<UiAction *>(controller->hubUrlLoader());
    QCOMPARE(loader != nullptr, offered);
    if (loader) {
        QCOMPARE(loader->triggerCount(), 1);
        // The query is cut off before comparing, so the loader may add parameters to the
        // configured address without failing the test.
        QCOMPARE(loader->url().adjusted(QUrl::RemoveQuery), QUrl(QStringLiteral("https://hub.lumeris.test/start")));
        QVERIFY(loader->fillsPlaceholder());
    }
    QCOMPARE(controller->hubEnabled(), enabled);
}

void TestMainWindowCommands::hubSwitchAnnouncesChangesOnly()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    // No hub is configured here, since cleanup clears it after each row, so the switch starts off
    // and the first call is a real change.
    QVERIFY(!controller->hubEnabled());
    QSignalSpy changed(controller.get(), &MainWindowController::hubEnabledChanged);
    controller->setHubEnabled(true);
    controller->setHubEnabled(true);
    // Two calls with the same value, one signal: the second finds nothing to change.
    QCOMPARE(changed.count(), 1);
    QVERIFY(controller->hubEnabled());
    controller->setHubEnabled(false);
    QCOMPARE(changed.count(), 2);
}

QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
