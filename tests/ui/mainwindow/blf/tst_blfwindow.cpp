// The busy-lamp-field window over the stand-in core: its page and height,
// the ring alert (bringing the window forward, the ring sound and its
// settings, lines that come and go while a line rings), keeping on the
// screen, picking up a ringing line's call, hiding through the explanation
// dialog, closing for good when the account goes, the call details of a
// line event, the list's selection as text, and the main window's opening
// and showing of the window.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreItem.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/services/CoreDialService.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/calls/Call.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/dialogs/BlfHideConfirmDialog.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/mainwindow/blf/BlfWindow.h"
#include "ui/mainwindow/blf/BlfWindowHelper.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/selection/BlfSelectionHandler.h"
#include "ui/sessions/manager/CommsSessionController.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QCheckBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A UI controller whose actions providers offer only the kinds a test names
// (every kind while the list is empty).
class OfferingUiController : public UiController
{
public:
    using UiController::UiController;

    // Emptied again by init(), so one case's choice does not reach the next.
    QVariantList offered;

    // The kinds named by a test replace those the caller asked for; with an empty list the
    // caller's own pass through unchanged.
    CoreActionsProvider *createActionsProvider(QObject *owner, bool callMenu, const QVariant &actionIds) override
    {
        return UiController::createActionsProvider(owner, callMenu,
                                                   offered.isEmpty() ? actionIds : QVariant(offered));
    }
};

// Returns an invalid QVariant when nothing is stored, which lets a case tell "never written" from
// a stored false.
QVariant accountSetting(CoreAccount *account, int key)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    return scope.read(scope.makeKey(key), QVariant());
}

// A failed QVERIFY here returns from this helper only. The calling case runs on, though it is
// still reported as failed.
void setAccountSetting(CoreAccount *account, int key, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    QVERIFY(scope.write(scope.makeKey(key), value));
}

} // namespace

// The signed-in core, its account and the UI controller are shared by all cases. init() puts the
// account settings back to a known state and cleanup() removes the lines a case added, so a case
// has to restore only the other things it changes, such as configuration values or the pickup
// text.
class TestBlfWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageHeightFollowsTheLines_data();
    void pageHeightFollowsTheLines();
    void ringBringsTheWindowForward_data();
    void ringBringsTheWindowForward();
    void silenceHidesAgainWhileNotShown();
    void ringingStaysWhileAnyLineRings();
    void watchListFollowsTheLines();
    void soundFollowsItsSettings_data();
    void soundFollowsItsSettings();
    void ringFollowsSettingChanges_data();
    void ringFollowsSettingChanges();
    void communicationsSilenceTheRing();
    void soundTakesANewFile();
    void keepOnScreen_data();
    void keepOnScreen();
    void keptInsideX_data();
    void keptInsideX();
    void placeBeside_data();
    void placeBeside();
    void pickupTakesTheActionItCan_data();
    void pickupTakesTheActionItCan();
    void menuPickupFollowsTheActionKind();
    void hideConfirmationStoresOnOkOnly_data();
    void hideConfirmationStoresOnOkOnly();
    void closingTwiceShowsTheSameDialog();
    void closingWithoutExplanationHidesAtOnce();
    void closesForGoodWhenTheAccountGoes_data();
    void closesForGoodWhenTheAccountGoes();
    void lineEventFillsTheCallDetails();
    void alertedTexts();
    void selectionAsTextListsTheSelectedKeys();
    void openBlfWindowMakesOneWindow_data();
    void openBlfWindowMakesOneWindow();
    void showBlfWindowWithoutWindowOnlyWarns();
    void ringingRowOffersPickup_data();
    void ringingRowOffersPickup();
    void pageTakesTheStyleColours();

private:
    // Usable only after initTestCase() has started the core; there is no session before that.
    CoreAccount *account() const { return m_core.session()->account(); }
    // A monitored line for a new contact of the account; its key is returned.
    int addLine(const QString &name);
    std::unique_ptr<BlfWindow> makeWindow();
    CoreResourceHandleFromSetting *sound(BlfWindow *window) const { return window->ringAlert()->alertSound(); }

    // Declared before the UI controller, which is built on this core's account and so has to be
    // destroyed first.
    SignedInCore m_core;
    std::unique_ptr<OfferingUiController> m_uiController;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    RecordingDesktopFunctions m_desktop;
    // Keys of the lines that cleanup() still has to remove.
    QList<int> m_lines;
    // Never reset, so a key is not used twice in a run, even though contacts and items of earlier
    // cases are not removed by cleanup(). The first line gets 501.
    int m_nextKey = 500;
};

// Configuration value 190 governs the alerted texts, 191 picking up calls and 189 whether the
// window is offered. They are all on by default here, and a case that switches one off puts it
// back.
void TestBlfWindow::initTestCase()
{
    QVERIFY(m_core.start(setUpPageEngine));
    CoreControl::setConfigurationValue(190, true);
    CoreControl::setConfigurationValue(191, true);
    CoreControl::setConfigurationValue(189, true);
    m_uiController = std::make_unique<OfferingUiController>(account(), account()->coreServiceRef(), nullptr, nullptr);
    WindowServices::Hooks hooks;
    // Desktop calls of the windows end up in the recorder, where the cases can count activations
    // and read the topmost changes.
    hooks.desktopFunctions = [this]() { return &m_desktop; };
    WindowServices::install(hooks);
}

// As the cases below use them, setting 21 is whether the window is shown, 24 the alert while
// hidden, 27 forcing the foreground, 28 the sound, 31 the explanation before hiding and 72 the
// sound file.
void TestBlfWindow::init()
{
    // Made before the case builds a window, so warnings from loading the page are caught too.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    m_desktop.clear();
    m_uiController->offered.clear();
    for (int key : {21, 24, 26, 27, 28, 31})
        setAccountSetting(account(), key, true);
    setAccountSetting(account(), 25, false);
    setAccountSetting(account(), 72, QString());
}

// Runs after the case's local windows are gone. Any QML warning collected during the case makes it
// fail.
void TestBlfWindow::cleanup()
{
    for (int key : qAsConst(m_lines))
        CoreControl::removeBlfLine(key);
    m_lines.clear();
    // The text is copied out and the collector deleted before the check, because a failing
    // QVERIFY2 returns at once.
    const QString warnings = m_warnings->text();
    m_warnings.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

int TestBlfWindow::addLine(const QString &name)
{
    const int key = ++m_nextKey;
    const QString id = QStringLiteral("line-%1").arg(key);
    const QString address = QStringLiteral("line%1@lumeris.test").arg(key);
    // A line needs both a contact and a core item. They share the key, and the item's contact id
    // field ties them together.
    Contact *contact = account()->contextHandle()->addContact(id, address, name);
    contact->setContactKey(key);
    account()->coreService()->addItem(key, name, address)->setField(CoreItem::ContactIdField, id);
    if (CoreControl::addBlfLine(id, QString::number(2000 + key)) != 1)
        return 0;
    // Noted only once the core has taken the line, so cleanup() does not remove one that never
    // existed.
    m_lines.append(key);
    return key;
}

// The window comes back hidden and without a communications manager. It shares the account's model
// of monitored lines, so lines added later reach it as well.
std::unique_ptr<BlfWindow> TestBlfWindow::makeWindow()
{
    QAbstractItemModel *lines = account()->coreService()->itemModel(CoreService::MonitoredLinesKind);
    return std::make_unique<BlfWindow>(lines, account(), nullptr, m_uiController.get(), nullptr, false, false);
}

void TestBlfWindow::pageHeightFollowsTheLines_data()
{
    QTest::addColumn<int>("lines");
    // Rows of 40 px: up to ten and a half, below a top margin of 4 px.
    QTest::newRow("one line") << 1;
    // Ten lines are the last count that still makes the window grow; with twelve it is already at
    // its limit.
    QTest::newRow("ten lines") << 10;
    QTest::newRow("twelve lines: ten and a half rows") << 12;
}

// The height follows the number of lines up to a limit, and the window's size is fixed to it by
// equal minimum and maximum sizes.
void TestBlfWindow::pageHeightFollowsTheLines()
{
    QFETCH(int, lines);
    for (int i = 0; i < lines; ++i)
        QVERIFY(addLine(QStringLiteral("Line %1").arg(i)));
    std::unique_ptr<BlfWindow> window = makeWindow();
    QQuickItem *root = window->rootObject();
    QVERIFY(root);
    // Watches the selection model until the case ends, so a wrong row insertion for the extra line
    // below also fails the test.
    QAbstractItemModelTester tester(window->selectionModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    // One line gives 40 * 1.5 + 4 = 64, two give 104, and ten or more give 40 * 10.5 + 4 = 424.
    const auto heightFor = [](int count) { return int(40 * (qMin(count, 10) + 0.5) + 4); };
    QCOMPARE(root->property("minimumHeight").toInt(), heightFor(lines));
    QCOMPARE(window->QWindow::minimumSize(), QSize(320, heightFor(lines)));
    QCOMPARE(window->QWindow::maximumSize(), QSize(320, heightFor(lines)));
    QCOMPARE(window->size(), QSize(320, heightFor(lines)));

    // A line more: the page and the window follow.
    QVERIFY(addLine(QStringLiteral("One more")));
    // From one line to two the height grows by 40. From ten to eleven, or twelve to thirteen, it
    // stays at 424.
    QCOMPARE(root->property("minimumHeight").toInt(), heightFor(lines + 1));
    QCOMPARE(window->size(), QSize(320, heightFor(lines + 1)));
}

void TestBlfWindow::ringBringsTheWindowForward_data()
{
    QTest::addColumn<bool>("alertWhenHidden");
    QTest::addColumn<bool>("forceForeground");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("activations");

    QTest::newRow("24 and 27 on: shown and forced forward") << true << true << true << 1;
    QTest::newRow("27 off: raised without the foreground") << true << false << true << 0;
    QTest::newRow("24 off: stays hidden") << false << true << false << 0;
}

// Setting 24 decides whether a ring shows a hidden window at all, and 27 whether it is also
// activated.
void TestBlfWindow::ringBringsTheWindowForward()
{
    QFETCH(bool, alertWhenHidden);
    QFETCH(bool, forceForeground);
    QFETCH(bool, shown);
    QFETCH(int, activations);

    const int key = addLine(QStringLiteral("Sam Okafor"));
    std::unique_ptr<BlfWindow> window = makeWindow();
    QVERIFY(!window->isVisible());
    setAccountSetting(account(), 24, alertWhenHidden);
    setAccountSetting(account(), 27, forceForeground);
    // Whatever building the window recorded is dropped, so only the ring's own desktop calls are
    // counted.
    m_desktop.clear();

    QCOMPARE(CoreControl::ringBlfLine(key, QStringLiteral("Call from Lena")), 1);
    QCOMPARE(window->isVisible(), shown);
    QCOMPARE(m_desktop.count(QStringLiteral("activateWindow")), activations);
    // Raised on top for the moment only: the window keeps its setting.
    QVERIFY(!window->isAlwaysOnTop());
    // Without the foreground the window is raised by making it topmost and taking that back at
    // once: two calls, the first with true and the second with false.
    if (shown && !forceForeground) {
        const QList<RecordingDesktopFunctions::Call> topmost = m_desktop.calls(QStringLiteral("setWindowTopmost"));
        QCOMPARE(topmost.size(), 2);
        QCOMPARE(topmost.at(0).arguments.at(1).toBool(), true);
        QCOMPARE(topmost.at(1).arguments.at(1).toBool(), false);
    }
}

// A window that only the ring brought up goes away with it. Setting 21 is off here, so nothing
// else keeps it visible.
void TestBlfWindow::silenceHidesAgainWhileNotShown()
{
    const int key = addLine(QStringLiteral("Sam Okafor"));
    std::unique_ptr<BlfWindow> window = makeWindow();
    setAccountSetting(account(), 21, false);
    CoreControl::ringBlfLine(key, QString());
    QVERIFY(window->isVisible());
    CoreControl::stopBlfLine(key);
    QVERIFY(!window->isVisible());
}

// The alert ends with the last ringing line, not with the first one that stops.
void TestBlfWindow::ringingStaysWhileAnyLineRings()
{
    const int first = addLine(QStringLiteral("Sam Okafor"));
    const int second = addLine(QStringLiteral("Lena Fischer"));
    std::unique_ptr<BlfWindow> window = makeWindow();
    QSignalSpy ringing(window->ringAlert(), &BlfWindowHelper::ringingChanged);

    CoreControl::ringBlfLine(first, QString());
    CoreControl::ringBlfLine(second, QString());
    CoreControl::stopBlfLine(first);
    // The two rings and the first stop are announced one by one, although the state stays
    // "ringing" across the last two. The value carried by the signal matters, not the number of
    // signals.
    QCOMPARE(ringing.count(), 3);
    QCOMPARE(ringing.last().at(0).toBool(), true);
    // The other line still rings, and so does the sound.
    QVERIFY(sound(window.get())->isPlaying());

    CoreControl::stopBlfLine(second);
    QCOMPARE(ringing.last().at(0).toBool(), false);
    QVERIFY(!sound(window.get())->isPlaying());
}

// Lines are watched as they come and go, not only those present when the window was built.
void TestBlfWindow::watchListFollowsTheLines()
{
    addLine(QStringLiteral("Sam Okafor"));
    std::unique_ptr<BlfWindow> window = makeWindow();
    QSignalSpy ringing(window->ringAlert(), &BlfWindowHelper::ringingChanged);

    // A line added while the window is open rings like the others.
    const int added = addLine(QStringLiteral("Ravi Menon"));
    QCOMPARE(CoreControl::ringBlfLine(added, QString()), 1);
    QCOMPARE(ringing.last().at(0).toBool(), true);
    QVERIFY(sound(window.get())->isPlaying());
    QVERIFY(window->isVisible());

    // Removed while it rings: silent, and no longer watched.
    QCOMPARE(CoreControl::removeBlfLine(added), 1);
    // Taken off the list because the line is already gone; cleanup() must not remove it again.
    m_lines.removeAll(added);
    QCOMPARE(ringing.last().at(0).toBool(), false);
    QVERIFY(!sound(window.get())->isPlaying());
    QVERIFY(!window->ringAlert()->lineStates().contains(added));
}

// The sound plays when setting 28 is on and the window is either shown or may alert while hidden.
void TestBlfWindow::soundFollowsItsSettings_data()
{
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("alertWhenHidden");
    QTest::addColumn<bool>("plays");

    QTest::newRow("all on") << true << true << true << true;
    QTest::newRow("hidden, alert while hidden") << true << false << true << true;
    QTest::newRow("shown, no alert while hidden") << true << true << false << true;
    QTest::newRow("hidden, no alert while hidden") << true << false << false << false;
    QTest::newRow("sound off") << false << true << true << false;
}

void TestBlfWindow::soundFollowsItsSettings()
{
    QFETCH(bool, sound);
    QFETCH(bool, shown);
    QFETCH(bool, alertWhenHidden);
    QFETCH(bool, plays);

    const int key = addLine(QStringLiteral("Sam Okafor"));
    setAccountSetting(account(), 28, sound);
    setAccountSetting(account(), 21, shown);
    setAccountSetting(account(), 24, alertWhenHidden);
    std::unique_ptr<BlfWindow> window = makeWindow();
    // Brings the visibility in line with setting 21 before the line rings.
    window->applyShownSetting();

    CoreControl::ringBlfLine(key, QString());
    // The fetched bool hides the method of the same name, hence this->.
    QCOMPARE(this->sound(window.get())->isPlaying(), plays);
    CoreControl::stopBlfLine(key);
    QVERIFY(!this->sound(window.get())->isPlaying());
}

// Each row starts with a sound that plays, then names the one setting whose loss must silence it.
void TestBlfWindow::ringFollowsSettingChanges_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("changed");

    QTest::newRow("sound switched off") << true << 28;
    QTest::newRow("no alert while hidden") << false << 24;
    QTest::newRow("window hidden without alert") << true << 21;
}

// A setting changed in the middle of a ring takes effect on that ring, in both directions.
void TestBlfWindow::ringFollowsSettingChanges()
{
    QFETCH(bool, shown);
    QFETCH(int, changed);

    const int key = addLine(QStringLiteral("Sam Okafor"));
    setAccountSetting(account(), 28, true);
    setAccountSetting(account(), 21, shown);
    // Without an alert while hidden, hiding the window silences the ring.
    setAccountSetting(account(), 24, changed != 21);
    std::unique_ptr<BlfWindow> window = makeWindow();
    window->applyShownSetting();
    CoreControl::ringBlfLine(key, QString());
    QVERIFY(sound(window.get())->isPlaying());

    // The row for 24 starts with a hidden window, so losing the alert while hidden leaves no
    // reason to play. The row for 21 hides the window, with that alert already off.
    setAccountSetting(account(), changed, false);
    QTRY_VERIFY(!sound(window.get())->isPlaying());
    // The line has been ringing all along, so the sound has to come back without a new ring.
    setAccountSetting(account(), changed, true);
    QTRY_VERIFY(sound(window.get())->isPlaying());
    CoreControl::stopBlfLine(key);
    QVERIFY(!sound(window.get())->isPlaying());
}

// A ringing communication takes precedence over the lines' alert, which falls silent and resumes
// afterwards if a line still rings.
void TestBlfWindow::communicationsSilenceTheRing()
{
    const int key = addLine(QStringLiteral("Sam Okafor"));
    std::unique_ptr<BlfWindow> window = makeWindow();
    CoreControl::ringBlfLine(key, QString());
    QVERIFY(sound(window.get())->isPlaying());

    // Despite its name, start() marks the beginning of the other ringing and so silences this
    // alert; stop() lets it sound again.
    window->ringAlert()->start();
    QVERIFY(!sound(window.get())->isPlaying());
    // A line that starts ringing meanwhile stays silent too.
    const int other = addLine(QStringLiteral("Lena Fischer"));
    CoreControl::ringBlfLine(other, QString());
    QVERIFY(!sound(window.get())->isPlaying());

    window->ringAlert()->stop();
    QVERIFY(sound(window.get())->isPlaying());
    // With no line ringing any more, the end of another ring must not bring the sound back.
    CoreControl::stopBlfLine(key);
    CoreControl::stopBlfLine(other);
    window->ringAlert()->start();
    window->ringAlert()->stop();
    QVERIFY(!sound(window.get())->isPlaying());

    // A window with the communications: their ring keeps the line's alert
    // quiet until it stops.
    NotificationWindowTracker tracker;
    // Declared before the window that uses it, so that it outlives the window.
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    QAbstractItemModel *lines = account()->coreService()->itemModel(CoreService::MonitoredLinesKind);
    BlfWindow withSessions(lines, account(), nullptr, m_uiController.get(), &manager, false, false);
    CoreControl::ringBlfLine(key, QString());
    QVERIFY(sound(&withSessions)->isPlaying());
    // Emitted on the session controller's behalf, to check that the window itself connects these
    // signals to its alert.
    emit manager.sessionController()->ringingStarted();
    QVERIFY(!sound(&withSessions)->isPlaying());
    emit manager.sessionController()->ringingStopped();
    QVERIFY(sound(&withSessions)->isPlaying());
    CoreControl::stopBlfLine(key);
}

// Only the path is compared and nothing is played, so the files need not exist.
void TestBlfWindow::soundTakesANewFile()
{
    setAccountSetting(account(), 72, QStringLiteral("/sounds/first.wav"));
    std::unique_ptr<BlfWindow> window = makeWindow();
    QCOMPARE(sound(window.get())->path(), QStringLiteral("/sounds/first.wav"));
    setAccountSetting(account(), 72, QStringLiteral("/sounds/second.wav"));
    // The new path is expected once the settings have been applied again.
    window->applyShownSetting();
    QCOMPARE(sound(window.get())->path(), QStringLiteral("/sounds/second.wav"));
}

// In this table -1 and -10000 are markers, not offsets; the case below turns them into real
// positions.
void TestBlfWindow::keepOnScreen_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("expectedDx");

    // Offsets from the available area's left edge; the window is 320 wide.
    QTest::newRow("inside stays") << 100 << 100;
    QTest::newRow("past the right edge comes back to it") << -1 << -1;
    QTest::newRow("negative x becomes 0") << -10000 << -10000;
}

void TestBlfWindow::keepOnScreen()
{
    QFETCH(int, dx);
    QFETCH(int, expectedDx);

    std::unique_ptr<BlfWindow> window = makeWindow();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int width = window->width();
    // -1 stands for "half the window beyond the right edge".
    const int x = dx == -1 ? area.right() - width / 2 : dx == -10000 ? -50 : area.left() + dx;
    // In an area from 0 to 1919 the window starts at 1919 - 160 = 1759 and has to come back to
    // 1920 - 320 = 1600. QRect::right() is one less than left + width, so the limit is worked out
    // from the width.
    const int expected = expectedDx == -1 ? area.left() + area.width() - width
                       : expectedDx == -10000 ? 0 : area.left() + expectedDx;
    window->setPosition(x, area.top() + 10);
    window->keepOnScreen();
    // Only x is corrected; the height on the screen stays where it was put.
    QCOMPARE(window->position(), QPoint(expected, area.top() + 10));
}

// The same rule as plain arithmetic on given areas, so screens can be tried that the test machine
// does not have.
void TestBlfWindow::keptInsideX_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");

    const QRect primary(0, 0, 1920, 1040);
    // Covers x from -1280 to -1, so negative positions are valid on it and must not be pulled to
    // 0.
    const QRect leftOfPrimary(-1280, 0, 1280, 984);
    QTest::newRow("inside") << primary << 100 << 100;
    // 1800 + 320 passes 1920, so the window moves to 1920 - 320 = 1600.
    QTest::newRow("past the right edge") << primary << 1800 << 1600;
    QTest::newRow("past the left edge") << primary << -50 << 0;
    QTest::newRow("inside a screen left of the primary") << leftOfPrimary << -1000 << -1000;
    QTest::newRow("past that screen's left edge") << leftOfPrimary << -1400 << -1280;
    // This screen ends where x = 0 begins, so the last place that fits is 0 - 320 = -320.
    QTest::newRow("past that screen's right edge") << leftOfPrimary << -100 << -320;
    // Without an area there is nothing to fit into, and x is returned as it came.
    QTest::newRow("no area") << QRect() << -50 << -50;
}

void TestBlfWindow::keptInsideX()
{
    QFETCH(QRect, area);
    QFETCH(int, x);
    QFETCH(int, expected);
    // The window is 320 wide.
    QCOMPARE(BlfWindow::keptInsideX(x, 320, area), expected);
}

// The right side is tried first, then the left, then the area's left edge. The first row ends at
// 400 + 320 = 720, so it needs an available area at least that wide.
void TestBlfWindow::placeBeside_data()
{
    QTest::addColumn<int>("anchorLeft");
    QTest::addColumn<int>("anchorWidth");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("overAnchor");

    // Relative to the available area's left edge; the window is 320 wide.
    QTest::newRow("room on the right") << 100 << 300 << 400 << false;
    // The anchor fills the rest of the area from 500 on, which leaves 500 - 320 = 180.
    QTest::newRow("no room on the right: left of the anchor") << 500 << -1 << 180 << false;
    // A screen too narrow for both (a scale factor of 2): over the anchor,
    // which must not come up in front of it.
    QTest::newRow("no room either side: at the left edge") << 100 << -1 << 0 << true;
}

void TestBlfWindow::placeBeside()
{
    QFETCH(int, anchorLeft);
    QFETCH(int, anchorWidth);
    QFETCH(int, expected);
    QFETCH(bool, overAnchor);

    std::unique_ptr<BlfWindow> window = makeWindow();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // -1: the anchor reaches the area's right edge.
    const int width = anchorWidth == -1 ? area.width() - anchorLeft : anchorWidth;
    const QRect anchor(area.left() + anchorLeft, area.top() + 20, width, 400);
    // The result tells the caller whether the window had to cover the anchor.
    QCOMPARE(window->placeBeside(anchor), overAnchor);
    // The window's top edge is lined up with the anchor's.
    QCOMPARE(window->position(), QPoint(area.left() + expected, area.top() + 20));
}

// A disabled value of 0 disables nothing, and an expected value of 0 means that no action runs.
void TestBlfWindow::pickupTakesTheActionItCan_data()
{
    QTest::addColumn<QVariantList>("offered");
    QTest::addColumn<int>("disabled");
    QTest::addColumn<bool>("withVideo");
    QTest::addColumn<int>("expected");

    QTest::newRow("with video: kind 4") << QVariantList{4, 6} << 0 << true << 4;
    QTest::newRow("with video, no kind 4: kind 6") << QVariantList{6} << 0 << true << 6;
    QTest::newRow("with video, kind 4 disabled: kind 6") << QVariantList{4, 6} << 4 << true << 6;
    QTest::newRow("without video: kind 6") << QVariantList{4, 6} << 0 << false << 6;
    QTest::newRow("neither: nothing") << QVariantList{3} << 0 << true << 0;
}

// A pick-up with video prefers kind 4 and falls back to 6 when 4 is missing or disabled; without
// video only 6 is taken.
void TestBlfWindow::pickupTakesTheActionItCan()
{
    QFETCH(QVariantList, offered);
    QFETCH(int, disabled);
    QFETCH(bool, withVideo);
    QFETCH(int, expected);

    const int key = addLine(QStringLiteral("Sam Okafor"));
    account()->busyLampSource()->setPickupText(QStringLiteral("*97"));
    // Has to be set before the window is made, since the window gets its actions from this
    // controller.
    m_uiController->offered = offered;
    std::unique_ptr<BlfWindow> window = makeWindow();
    if (disabled)
        window->actionsProvider()->setActionEnabled(disabled, false);
    // The record of executions is shared by all providers, so those of earlier cases are dropped
    // first.
    CoreActionsProvider::clearExecutions();

    window->pickupBlfCall(account()->busyLampSource()->line(key), withVideo);
    // A call is created and prepared in every row, even where no action can run on it.
    Call *call = account()->callControl()->createdCalls().last();
    // The pickup text is put in front of the line's number: a key of 520 has the number 2520 and
    // gives "*972520".
    const QString target = QStringLiteral("*97%1").arg(2000 + key);
    QCOMPARE(call->pickupLine(), target);
    QCOMPARE(call->remoteParty(), target);
    QVERIFY(call->isPickupPrepared());
    QCOMPARE(window->actionsProvider()->boundItem(), call);
    const QList<CoreActionsProvider::Execution> executions = CoreActionsProvider::executions();
    QCOMPARE(executions.size(), expected ? 1 : 0);
    if (expected)
        QCOMPARE(executions.first().actionId, expected);
    // The lamp source belongs to the shared account, so later cases would see the text otherwise.
    account()->busyLampSource()->setPickupText(QString());
}

// The kind passed with the notification decides what happens to the line: 1 starts a call, 2 a
// video call and 7 nothing.
void TestBlfWindow::menuPickupFollowsTheActionKind()
{
    const int key = addLine(QStringLiteral("Sam Okafor"));
    Contact *line = account()->busyLampSource()->line(key);
    // Taken before the refused pick-up, so a call created by that one would show in the count
    // below as well.
    const int before = account()->callControl()->createdCalls().size();
    {
        // Without the provider's leave a pick-up from the menu runs nothing.
        CoreControl::setConfigurationValue(BlfWindow::PickupConfiguration, false);
        std::unique_ptr<BlfWindow> window = makeWindow();
        QVERIFY(!window->allowPickup());
        CoreActionsProvider::clearExecutions();
        window->onBlfBindingNotified(int(CoreAction::BlfPickup), line);
        QVERIFY(CoreActionsProvider::executions().isEmpty());
    }
    CoreControl::setConfigurationValue(BlfWindow::PickupConfiguration, true);
    std::unique_ptr<BlfWindow> window = makeWindow();
    for (const int kind : {1, 2, 7}) {
        CoreActionsProvider::clearExecutions();
        window->onBlfBindingNotified(kind, line);
        const QList<CoreActionsProvider::Execution> executions = CoreActionsProvider::executions();
        QCOMPARE(executions.size(), kind == 7 ? 0 : 1);
        if (kind != 7)
            QCOMPARE(executions.first().actionId, kind == 1 ? int(CoreAction::Call) : int(CoreAction::VideoCall));
    }
    // One call each for kinds 1 and 2, and none for kind 7 or the refused pick-up.
    QCOMPARE(account()->callControl()->createdCalls().size(), before + 2);
    // Not a contact: nothing.
    QObject notAContact;
    window->onBlfBindingNotified(1, &notAContact);
    QCOMPARE(account()->callControl()->createdCalls().size(), before + 2);
    // An invalid value takes the test's own setting away again.
    CoreControl::setConfigurationValue(BlfWindow::PickupConfiguration, QVariant());
}

// An invalid QVariant in "stored" means that setting 31 must still be unwritten afterwards.
void TestBlfWindow::hideConfirmationStoresOnOkOnly_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("OK, cleared") << "ok" << false << QVariant(false) << true;
    QTest::newRow("OK, checked") << "ok" << true << QVariant(true) << true;
    QTest::newRow("Cancel") << "cancel" << false << QVariant() << false;
    QTest::newRow("title bar") << "close" << false << QVariant() << false;
}

// Closing first asks through the dialog. Only OK hides the window and stores the check box; every
// other way out leaves both settings and the window as they were.
void TestBlfWindow::hideConfirmationStoresOnOkOnly()
{
    QFETCH(QString, answer);
    QFETCH(bool, checked);
    QFETCH(QVariant, stored);
    QFETCH(bool, hidden);

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account());
    // init() stored true here. Clearing it makes an unwanted write visible, and the dialog has to
    // appear for an unset value too.
    scope.write(scope.makeKey(31), QVariant());
    std::unique_ptr<BlfWindow> window = makeWindow();
    window->applyShownSetting();
    QVERIFY(window->isVisible());

    // close() returns false because the window turns the request down and shows the dialog
    // instead.
    QVERIFY(!window->close());
    // Becomes null once the dialog is deleted, which is what the case waits for after the answer.
    QPointer<BlfHideConfirmDialog> dialog = window->hideConfirmDialog();
    QVERIFY(dialog);
    QVERIFY(window->isVisible());
    QSignalSpy confirmed(dialog.data(), &BlfHideConfirmDialog::confirmed);
    dialog->showAgainCheckBox()->setChecked(checked);
    if (answer == QLatin1String("ok"))
        dialog->okButton()->click();
    else if (answer == QLatin1String("cancel"))
        dialog->cancelButton()->click();
    else
        dialog->close();
    QTRY_VERIFY(!dialog);

    QCOMPARE(accountSetting(account(), 31), stored);
    // The spy keeps what it recorded even though the dialog is gone by now.
    QCOMPARE(confirmed.count(), hidden ? 1 : 0);
    QCOMPARE(window->isVisible(), !hidden);
    QCOMPARE(accountSetting(account(), 21).toBool(), !hidden);
}

// A second attempt to close brings the dialog that is already there back into view instead of
// making another.
void TestBlfWindow::closingTwiceShowsTheSameDialog()
{
    std::unique_ptr<BlfWindow> window = makeWindow();
    window->applyShownSetting();
    window->close();
    QPointer<BlfHideConfirmDialog> dialog = window->hideConfirmDialog();
    QVERIFY(dialog);
    dialog->hide();
    window->close();
    QCOMPARE(window->hideConfirmDialog(), dialog.data());
    QTRY_VERIFY(dialog->isVisible());
    int dialogs = 0;
    // Counted over the whole application, since a second dialog need not be the one the window
    // returns.
    for (QWidget *widget : QApplication::topLevelWidgets())
        dialogs += qobject_cast<BlfHideConfirmDialog *>(widget) ? 1 : 0;
    QCOMPARE(dialogs, 1);
    // It was never answered, so it is still there and the test deletes it before the window goes.
    delete dialog.data();
}

// With setting 31 off the window hides without asking. close() still returns false, as the window
// is hidden and not closed.
void TestBlfWindow::closingWithoutExplanationHidesAtOnce()
{
    setAccountSetting(account(), 31, false);
    std::unique_ptr<BlfWindow> window = makeWindow();
    window->applyShownSetting();
    QVERIFY(!window->close());
    QVERIFY(!window->hideConfirmDialog());
    QVERIFY(!window->isVisible());
    QCOMPARE(accountSetting(account(), 21), QVariant(false));
}

void TestBlfWindow::closesForGoodWhenTheAccountGoes_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("account deleted, then closed") << true;
    QTest::newRow("account closing") << false;
}

// Once its account is gone or closing, the window no longer hides but deletes itself.
void TestBlfWindow::closesForGoodWhenTheAccountGoes()
{
    QFETCH(bool, deleted);

    // An account of its own, because the shared one has to survive for the other cases.
    auto *other = new CoreAccount(QStringLiteral("other@lumeris.test"), QStringLiteral("Other"), {}, {});
    // Held by a QPointer and not a unique_ptr: the window deletes itself, and an owner would
    // delete it a second time.
    QPointer<BlfWindow> window = new BlfWindow(nullptr, other, nullptr, nullptr, nullptr, false, false);
    window->applyShownSetting();
    if (deleted) {
        delete other;
        window->close();
    } else {
        // Marking the account as closing has to be enough; close() is not called in this branch.
        other->markClosing();
        QVERIFY(other->isClosing());
        delete other;
    }
    // The deletion may wait for the event loop, so it is polled for.
    QTRY_VERIFY(!window);
}

// A ringing line fills the account's call details with the line's name and address.
void TestBlfWindow::lineEventFillsTheCallDetails()
{
    const int key = addLine(QStringLiteral("Sam Okafor"));
    std::unique_ptr<BlfWindow> window = makeWindow();
    CoreCallDetailsTarget *target = account()->dialService()->lastTarget();
    // Both fields are emptied first, so values left from an earlier case cannot pass for this
    // one's.
    target->setFirstField(QVariant());
    target->setSecondField(QVariant());
    const int made = account()->dialService()->detailsMade();
    CoreControl::ringBlfLine(key, QString());
    // The ring must make the details exactly once.
    QCOMPARE(account()->dialService()->detailsMade(), made + 1);
    QTRY_COMPARE(target->firstField().toString(), QStringLiteral("Sam Okafor"));
    QCOMPARE(target->secondField().toString(), QStringLiteral("line%1@lumeris.test").arg(key));
}

// Texts are looked up by the line's key, and the accessible text names the ringing lines in the
// order they started.
void TestBlfWindow::alertedTexts()
{
    const int first = addLine(QStringLiteral("Sam Okafor"));
    const int second = addLine(QStringLiteral("Lena Fischer"));
    std::unique_ptr<BlfWindow> window = makeWindow();
    QCOMPARE(window->ringingAccessibleText(), QString());
    // The line added second rings first, so the order of adding cannot produce the expected text.
    CoreControl::ringBlfLine(second, QStringLiteral("Call from Ravi"));
    CoreControl::ringBlfLine(first, QStringLiteral("Call from Maria"));
    QCOMPARE(window->getBlfAlertedContactTooltip(QString::number(second)), QStringLiteral("Call from Ravi"));
    // The sum of both keys belongs to no line, and an unknown key gives an empty tooltip.
    QCOMPARE(window->getBlfAlertedContactTooltip(QString::number(first + second)), QString());
    const QString text = window->ringingAccessibleText();
    QVERIFY(text.indexOf(QStringLiteral("Lena Fischer")) >= 0);
    QVERIFY(text.indexOf(QStringLiteral("Lena Fischer")) < text.indexOf(QStringLiteral("Sam Okafor")));

    // Without the provider's alerted texts: none.
    CoreControl::setConfigurationValue(190, false);
    // The same window is asked again while both lines still ring, so the configuration counts at
    // the time of the call.
    QCOMPARE(window->ringingAccessibleText(), QString());
    QCOMPARE(window->getBlfAlertedContactTooltip(QString::number(second)), QString());
    CoreControl::setConfigurationValue(190, true);
}

void TestBlfWindow::selectionAsTextListsTheSelectedKeys()
{
    const int first = addLine(QStringLiteral("Bea"));
    const int second = addLine(QStringLiteral("Ada"));
    std::unique_ptr<BlfWindow> window = makeWindow();
    BlfSelectionHandler *handler = window->selectionHandler();
    // Sorted by name: Ada first.
    handler->select(0, 0);
    // With Ctrl the second row joins the selection and does not replace the first.
    handler->select(1, Qt::ControlModifier);
    // Keys are listed in row order, not in the order of adding: with 501 for Bea and 502 for Ada
    // the text is "502,501".
    QCOMPARE(handler->selectionAsString(), QStringLiteral("%1,%2").arg(second).arg(first));
    handler->clearSelection();
    QCOMPARE(handler->selectionAsString(), QString());
}

// A window is made only when the provider offers it and the caller asks for it to be open.
void TestBlfWindow::openBlfWindowMakesOneWindow_data()
{
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("made");

    QTest::newRow("offered") << true << true << true;
    QTest::newRow("not offered") << false << true << false;
    QTest::newRow("asked to stay closed") << true << false << false;
}

void TestBlfWindow::openBlfWindowMakesOneWindow()
{
    QFETCH(bool, offered);
    QFETCH(bool, open);
    QFETCH(bool, made);

    addLine(QStringLiteral("Sam Okafor"));
    CoreControl::setConfigurationValue(189, offered);
    MainWindowController controller(m_core.session(), m_uiController.get(), nullptr, nullptr, nullptr, false);
    controller.openBlfWindow(open);
    QPointer<BlfWindow> window = controller.blfWindow();
    QCOMPARE(bool(window), made);
    // Asking again must return the window that exists; where none was made, there must still be
    // none.
    controller.openBlfWindow(open);
    QCOMPARE(controller.blfWindow(), window.data());
    int windows = 0;
    // The count covers the whole application, so a second window the controller had lost track of
    // would show as well.
    for (QWindow *top : QGuiApplication::topLevelWindows())
        windows += qobject_cast<BlfWindow *>(top) ? 1 : 0;
    QCOMPARE(windows, made ? 1 : 0);
    CoreControl::setConfigurationValue(189, true);
}

// Showing a window that was never opened neither creates one nor stores a setting; it only leaves
// a log entry.
void TestBlfWindow::showBlfWindowWithoutWindowOnlyWarns()
{
    setAccountSetting(account(), 21, false);
    MainWindowController controller(m_core.session(), m_uiController.get(), nullptr, nullptr, nullptr, false);
    // Installed after the controller is built, so entries from its construction are not collected.
    MemoryLogAppender log;
    controller.showBlfWindow();
    QVERIFY(!controller.blfWindow());
    bool warned = false;
    // Looks for an entry of level 3 from the controller's own source file; other messages do not
    // count.
    for (const LogEntry &entry : log.entries())
        warned = warned || (entry.level == 3 && entry.file.endsWith(QLatin1String("MainWindowControllerBlf.cpp")));
    QVERIFY(warned);
    // Nothing was stored either.
    QCOMPARE(accountSetting(account(), 21), QVariant(false));
}

void TestBlfWindow::ringingRowOffersPickup_data()
{
    QTest::addColumn<bool>("allowPickup");
    QTest::newRow("pickups allowed") << true;
    QTest::newRow("no pickups") << false;
}

// A ringing row shows its pickup button only if the provider allows picking up, but it says
// "Ringing" either way.
void TestBlfWindow::ringingRowOffersPickup()
{
    QFETCH(bool, allowPickup);

    // Sorted by name, the ringing line is the first row.
    const int ringing = addLine(QStringLiteral("Lena Fischer"));
    addLine(QStringLiteral("Ravi Menon"));
    addLine(QStringLiteral("Sam Okafor"));
    CoreControl::setConfigurationValue(191, allowPickup);
    std::unique_ptr<BlfWindow> window = makeWindow();
    // Put back at once, so a failing check further down cannot leave it off. The window keeps the
    // permission it was built with.
    CoreControl::setConfigurationValue(191, true);
    QCOMPARE(window->allowPickup(), allowPickup);
    window->applyShownSetting();
    QQuickItem *root = window->rootObject();
    QVERIFY(root);
    QQuickItem *button = QuickItems::findItem(root, QStringLiteral("pickupButton"));
    QVERIFY(button);
    // Before the ring the button is hidden in both rows of the table.
    QVERIFY(!button->isVisible());

    CoreControl::ringBlfLine(ringing, QStringLiteral("Call from Hannah Berg"));
    QTRY_COMPARE(button->isVisible(), allowPickup);
    QQuickItem *state = QuickItems::findItem(root, QStringLiteral("lineStateText"));
    QVERIFY(state);
    // Where the button stays hidden, this text shows that the ring did reach the row.
    QCOMPARE(state->property("text").toString(), QStringLiteral("Ringing"));
    if (!allowPickup)
        return;
    const QImage image = Screenshots::grabItem(root);
    QVERIFY(!image.isNull());
    QVERIFY(Screenshots::save(image, QStringLiteral("blf-ringing.png")));
}

// The window follows the dark style and back while it is open: its
// background, a line's name and its state text, and a ringing line's
// highlight take the style's colours.
void TestBlfWindow::pageTakesTheStyleColours()
{
    UiStyle *style = UiStyle::instance();
    QVERIFY(style);
    const bool wasDark = style->darkMode();
    // Runs on every way out, including a failed check, so the shared style does not stay dark for
    // later cases.
    auto restore = qScopeGuard([style, wasDark]() { style->setDarkMode(wasDark); });
    // Starts light, so that each of the three switches below is a real change.
    style->setDarkMode(false);
    const int ringing = addLine(QStringLiteral("Lena Fischer"));
    addLine(QStringLiteral("Sam Okafor"));
    std::unique_ptr<BlfWindow> window = makeWindow();
    window->applyShownSetting();
    QQuickItem *root = window->rootObject();
    QVERIFY(root);
    CoreControl::ringBlfLine(ringing, QString());
    QQuickItem *name = QuickItems::findItem(root, QStringLiteral("lineName"));
    QQuickItem *state = QuickItems::findItem(root, QStringLiteral("lineStateText"));
    QVERIFY(name && state);
    // The row has no name to search for. It is found by climbing from the line's name to the first
    // parent with a "ringing" property.
    QQuickItem *row = name;
    while (row && !row->property("ringing").isValid())
        row = row->parentItem();
    QVERIFY(row);
    QTRY_VERIFY(row->property("ringing").toBool());

    // The loop ends dark, which is what the picture saved afterwards needs.
    for (const bool dark : {true, false, true}) {
        style->setDarkMode(dark);
        // Asked for after each switch, so the expected colour is that of the current style.
        const auto colour = [style](const char *name) { return style->getColor(QLatin1String(name)); };
        QCOMPARE(root->property("backgroundColor").value<QColor>(), colour("ContentBackground"));
        QCOMPARE(name->property("color").value<QColor>(), colour("PrimaryText"));
        QCOMPARE(state->property("color").value<QColor>(), colour("SecondaryText"));
        QCOMPARE(row->property("color").value<QColor>(), colour("HighlightedBackground"));
    }
    QVERIFY(Screenshots::save(Screenshots::grabItem(root), QStringLiteral("blf-dark.png")));
}

// The explanation dialog is a widget, so the main function made here has to create a QApplication,
// which QTEST_MAIN does when Qt Widgets is linked.
QTEST_MAIN(TestBlfWindow)
#include "tst_blfwindow.moc"
