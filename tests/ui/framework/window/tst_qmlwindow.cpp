#include "commscore/CoreNotifier.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/framework/window/CallbackObject.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/framework/window/QmlWindowContext.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubator>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Prefix for the test pages; tests append a file name. A name with no file behind it, Missing.qml,
// is used on purpose to get a load error.
const QString pages = QStringLiteral("qrc:/test/qmlwindow_pages/");

// A window that refuses to close, as the main window does.
class KeptWindow : public QmlWindow
{
public:
    using QmlWindow::QmlWindow;

protected:
    // Returning false makes close() fail, which refusedCloseKeepsTheWindow relies on.
    bool canClose() override { return false; }
};

// A window with a minimum size, as the about window has.
class MinimumSizeWindow : public QmlWindow
{
public:
    // The explicit arguments turn the three flags off and give no parent, so the size tests depend
    // on nothing but the override below.
    MinimumSizeWindow()
        : QmlWindow(false, false, false, nullptr)
    {
    }
    // Both size tests expect exactly this value: it has to stay smaller than Plain.qml's 320 x 200
    // and larger than the 10 x 10 that pixelRatioAndMetrics sets.
    QSize minimumSize() const override { return QSize(150, 100); }
};

// A window that records the core state it is told.
class CoreStateWindow : public QmlWindow
{
public:
    CoreStateWindow()
        : QmlWindow(false, false, false, nullptr)
    {
    }
    // Appends rather than overwrites, so a state delivered twice shows up as two entries even when
    // the value is the same.
    bool onCoreStateChanged(bool state) override
    {
        states.append(state);
        return true;
    }
    // In order of arrival; empty until the window has been told a state.
    QList<bool> states;
};

// Evaluates an expression the way a binding in that context would, with no scope object. A failed
// expression gives an invalid variant, which converts to null, false or an empty string; the
// warning printed here is what tells such a failure from a real null.
QVariant evaluate(QQmlContext *context, const QString &expression)
{
    QQmlExpression qmlExpression(context, nullptr, expression);
    const QVariant value = qmlExpression.evaluate();
    if (qmlExpression.hasError())
        qWarning() << qmlExpression.error().toString();
    return value;
}

// Writes one value to the global settings scope under a numeric id. A failed QVERIFY leaves just
// this helper: the failure is recorded, but the calling test carries on.
void storeGlobal(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(scope.write(scope.makeKey(id), value));
}

// Counts the entries at level 4 and ignores other levels. The tests create the log right before
// the step under test, so that entries from earlier set-up do not enter the count.
int errorCount(const MemoryLogAppender &log)
{
    int count = 0;
    for (const LogEntry &entry : log.entries())
        count += entry.level == 4 ? 1 : 0;
    return count;
}

// Notes, when the engine makes the page's root, the number of turns
// counted and whether a window was exposed by then.
class TurnRecordingIncubator : public QQmlIncubator
{
public:
    // Keeps a reference to the counter and a plain pointer to the window, so both must outlive the
    // incubator. Asynchronous mode is what lets the engine spread creation over several turns.
    TurnRecordingIncubator(const int &turns, const QWindow *window)
        : QQmlIncubator(QQmlIncubator::Asynchronous)
        , m_turns(turns)
        , m_window(window)
    {
    }
    // Stays -1 until the root exists, which keeps "never made" apart from "made in turn 0".
    int turnOfRoot = -1;
    bool windowExposedAtRoot = false;

protected:
    // Qt calls this once the root object exists but before its bindings are evaluated, so the
    // values are taken at the earliest moment of the page and not when it is complete.
    void setInitialState(QObject *) override
    {
        turnOfRoot = m_turns;
        windowExposedAtRoot = m_window->isExposed();
    }

private:
    // A reference, not a copy: the timer in the test raises the counter after the incubator was
    // built, and the current value is needed.
    const int &m_turns;
    const QWindow *m_window;
};

// Showing is not enough for tests that send input or compare geometry, as the platform exposes the
// window later. Gives false if that does not happen in time, so callers wrap it in QVERIFY.
bool showExposed(QWindow *window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot with the same name, which then runs once per row.
class TestQmlWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs after each test function and after each row of a table, also when the test failed, so
    // no hook or setting carries over to the next one.
    void cleanup();

    void windowHasItsOwnContext();
    void pageSeesTheWindow_data();
    void pageSeesTheWindow();
    void publishedObjects();
    void loadPage();
    void brokenPageIsNotShown_data();
    void brokenPageIsNotShown();
    void pageIsMadeBetweenTurns();
    void stepsWaitForThePage();
    void pageThatCannotBeMadeLater_data();
    void pageThatCannotBeMadeLater();
    void windowGoesWhileItsPageIsMade_data();
    void windowGoesWhileItsPageIsMade();
    void shownWindowsFrameHasItsTurn_data();
    void shownWindowsFrameHasItsTurn();
    void fitToPage_data();
    void fitToPage();
    void languageChangeReevaluatesTexts();
    void closingDeletesTheWindow();
    void refusedCloseKeepsTheWindow();
    void destroyedWindowReleasesItsContext();

    void shortcutsRunAfterThePageGotTheKey();
    void windowWithoutShortcutTableStillClosesOnCtrlW();
    void duplicateShortcutKeepsTheFirst();
    void twoShortcutsRunTheirOwnCallbacks();
    void loneAltMovesToTheMenuBar_data();
    void loneAltMovesToTheMenuBar();

    void alwaysOnTop_data();
    void alwaysOnTop();
    void refusedAlwaysOnTopChangesNothing();
    void activationGoesThroughTheDesktopFunctions();

    void fullScreenWaitsAndIgnoresAnEqualRequest();
    void leavingFullScreenRestoresMaximised_data();
    void leavingFullScreenRestoresMaximised();
    void fullScreenRequestOnFullScreenWindow();

    void emptyNativeMenuIsDeleted();
    void nothingToShow_data();
    void nothingToShow();
    void modelGoesToTheQmlMenu();
    void menuActionsBecomeTheWindowsModel();
    void chosenEntryRunsAfterTheMenuCloses();
    void nativePopupFromAModel();
    void keyboardMenuPoint_data();
    void keyboardMenuPoint();
    void menuAreaIsOnTheScreen_data();
    void menuAreaIsOnTheScreen();
    void menuAreaLeavesWindowsOnTop();
    void nativePopupTakesTheStyleColours();

    void imageProvidersGoWithTheWindow();
    void textFieldActionsHandler();
    void reshow();
    void coreNotifierSignals();
    void sceneGraphContextLossAsksForTheAccount();
    void mousePressLeavesTheMenuBar();
    void focusLostButNotToAPopup_data();
    void focusLostButNotToAPopup();
    void pixelRatioAndMetrics();

private:
    // Gives the tests sharedQmlEngine(); made in initTestCase() and deleted in cleanupTestCase(),
    // so no window may live past a test.
    QmlEngineHolder *m_holder = nullptr;
    // The style that UiStyle::instance() returns during the run. It is a child of the test object,
    // and tests that switch dark mode change it for everyone.
    UiStyle *m_style = nullptr;
};

void TestQmlWindow::initTestCase()
{
    // Signal spies store arguments as QVariant; without a registered type the focus reason of
    // menuBarFocusOut could not be read back in mousePressLeavesTheMenuBar.
    qRegisterMetaType<Qt::FocusReason>();
    // Comes before any window, as the windows take their engine from sharedQmlEngine().
    m_holder = new QmlEngineHolder(this);
    QVERIFY(sharedQmlEngine());
    // Must exist before the first window, because windows publish the style to their pages.
    m_style = new UiStyle(false, this);
    QCOMPARE(UiStyle::instance(), m_style);
}

void TestQmlWindow::cleanupTestCase()
{
    // Deleting a child takes it out of its parent's list, so the destructor of the test object
    // does not delete the holder a second time.
    delete m_holder;
    m_holder = nullptr;
}

void TestQmlWindow::cleanup()
{
    // The installed hooks capture locals of the test that has just returned, so they have to go
    // before the next test makes a window that could call them.
    WindowServices::uninstall();
    // Setting 97 is changed by alwaysOnTop, setting 62 by the tests for native menus. These are
    // the values the remaining tests start from: not on top, and menus shown in QML.
    storeGlobal(97, false);
    storeGlobal(62, true);
}

// Windows share the engine but not the context. A window's context hangs below the engine's root
// context and has the window as its context object, so a page can use the window's properties
// without a prefix.
void TestQmlWindow::windowHasItsOwnContext()
{
    QmlWindow first;
    QmlWindow second(false, false, false, nullptr);

    QCOMPARE(first.engine(), sharedQmlEngine());
    QQmlContext *context = first.windowContext();
    QVERIFY(qobject_cast<QmlWindowContext *>(context));
    QCOMPARE(context->parentContext(), sharedQmlEngine()->rootContext());
    QCOMPARE(context->contextObject(), &first);
    // The second window proves the context is made per window; with a shared one, the context
    // object of the first would have been replaced.
    QVERIFY(second.windowContext() != context);
    QCOMPARE(second.windowContext()->contextObject(), &second);
    QCOMPARE(first.helpTopic(), QString());
}

// Two names for the same window: both have to resolve, since a page may use either.
void TestQmlWindow::pageSeesTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("rootWindow") << QStringLiteral("rootWindow");
    QTest::newRow("rootView") << QStringLiteral("rootView");
}

void TestQmlWindow::pageSeesTheWindow()
{
    QFETCH(QString, name);
    QmlWindow window;
    const QVariant value = evaluate(window.windowContext(), name);
    QCOMPARE(value.value<QObject *>(), &window);
    // The engine's root context does not see any window.
    QQmlExpression outside(sharedQmlEngine()->rootContext(), nullptr, name);
    // An unknown name raises a ReferenceError in the expression. The plain expression is used here
    // instead of evaluate(), which would print a warning for an error that is expected.
    outside.evaluate();
    QVERIFY(outside.hasError());
}

// Checks what a page finds in its context before anything is loaded or opened: the shared style
// and icon loader are there, while the menu model, text field handler and avatar images are null.
void TestQmlWindow::publishedObjects()
{
    QmlWindow window;
    QQmlContext *context = window.windowContext();
    QCOMPARE(evaluate(context, QStringLiteral("newLmrsStyle")).value<QObject *>(), m_style);
    QCOMPARE(evaluate(context, QStringLiteral("brandedImgs")).value<QObject *>(),
             static_cast<QObject *>(ThemedIconLoader::instance()));
    QCOMPARE(evaluate(context, QStringLiteral("languageChangeProperty")).toString(), QString());
    QCOMPARE(evaluate(context, QStringLiteral("alwaysOnTop")).toBool(), false);
    QCOMPARE(evaluate(context, QStringLiteral("isFullscreen")).toBool(), false);
    QCOMPARE(evaluate(context, QStringLiteral("menuModel")).value<QObject *>(), nullptr);
    QCOMPARE(evaluate(context, QStringLiteral("textFieldActionsHandler")).value<QObject *>(), nullptr);
    QCOMPARE(evaluate(context, QStringLiteral("avatarImages")).value<QObject *>(), nullptr);

    // Controllers publish their objects before they load the page.
    QObject controller;
    // Set on the window and read back through the same context, so a page loaded afterwards sees
    // the object from its first binding on.
    window.setContextProperty(QStringLiteral("controller"), &controller);
    QCOMPARE(evaluate(context, QStringLiteral("controller")).value<QObject *>(), &controller);

    // The style's colour changes reach the page as styleChanged.
    QSignalSpy styleChanged(&window, &QmlWindow::styleChanged);
    m_style->setDarkMode(!m_style->darkMode());
    // Tests for at least one signal, because a change of mode may be reported more than once.
    QVERIFY(styleChanged.count() >= 1);
}

// The synchronous load: when loadPage() returns, the root item exists, sits in the window and has
// been announced once, without any turn of the event loop.
void TestQmlWindow::loadPage()
{
    // Made before the window, so warnings raised while the page is built are caught as well.
    QmlWarningCollector warnings(sharedQmlEngine());
    QmlWindow window;
    QSignalSpy pageItemChanged(&window, &QmlWindow::pageItemChanged);
    QVERIFY(window.loadPage(pages + QStringLiteral("Plain.qml")));
    QQuickItem *root = window.rootObject();
    QVERIFY(root);
    QCOMPARE(root->window(), &window);
    QCOMPARE(pageItemChanged.count(), 1);
    QCOMPARE(window.property("pageItem").value<QQuickItem *>(), root);
    QVERIFY(root->property("seesWindow").toBool());
    // A page's root gets a context of its own, made below the context it was created in. The
    // window's context is therefore the parent of the root's context and not the same object.
    QCOMPARE(QQmlEngine::contextForObject(root)->parentContext(), window.windowContext());
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.text()));
}

// One page fails while it is compiled, the other cannot be read at all; both must end in the same
// state.
void TestQmlWindow::brokenPageIsNotShown_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("unknown type") << pages + QStringLiteral("Broken.qml");
    QTest::newRow("missing file") << pages + QStringLiteral("Missing.qml");
}

// A page that fails leaves nothing behind: the call returns false, there is no root item, the
// errors are in the log and the component made for the attempt is gone from the window's children.
void TestQmlWindow::brokenPageIsNotShown()
{
    QFETCH(QString, url);
    QmlWindow window;
    MemoryLogAppender log;
    QVERIFY(!window.loadPage(url, true));
    QVERIFY(!window.rootObject());
    QVERIFY(errorCount(log) >= 2); // the error string, then each error
    QVERIFY(window.findChildren<QQmlComponent *>().isEmpty());
}

// The asynchronous load: the call reports only that the load has started. The page itself appears
// while the event loop runs, and pageLoaded(true) marks the point from which rootObject() can be
// used.
void TestQmlWindow::pageIsMadeBetweenTurns()
{
    QmlWarningCollector warnings(sharedQmlEngine());
    QmlWindow window;
    QSignalSpy pageItemChanged(&window, &QmlWindow::pageItemChanged);
    QSignalSpy loaded(&window, &QmlWindow::pageLoaded);
    QVERIFY(window.loadPageAsynchronously(pages + QStringLiteral("Plain.qml")));
    // Nothing of the page exists before the event loop turns.
    QVERIFY(window.isPageLoading());
    QVERIFY(!window.rootObject());
    QCOMPARE(loaded.count(), 0);

    // The waiting macro runs the event loop, which gives the engine the turns it needs to make the
    // page.
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first().first().toBool(), true);
    QVERIFY(!window.isPageLoading());
    QQuickItem *root = window.rootObject();
    QVERIFY(root);
    QCOMPARE(root->window(), &window);
    QCOMPARE(pageItemChanged.count(), 1);
    QVERIFY(root->property("seesWindow").toBool());
    QCOMPARE(QQmlEngine::contextForObject(root)->parentContext(), window.windowContext());
    // The component of the page on show stays a child of the window; more than one would mean that
    // loads pile up.
    QCOMPARE(window.findChildren<QQmlComponent *>().size(), 1);

    // A synchronous load replaces it as before.
    QVERIFY(window.loadPage(pages + QStringLiteral("ZeroSize.qml")));
    // Different from the old root, and there as soon as the call returns: the two kinds of load
    // can follow each other on one window.
    QVERIFY(window.rootObject() && window.rootObject() != root);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.text()));
}

// whenPageReady() runs a step at once if no load is under way and otherwise keeps it until the
// page is there. A step is tied to a context object and is dropped when that object goes first.
void TestQmlWindow::stepsWaitForThePage()
{
    QmlWindow window;
    QSignalSpy loaded(&window, &QmlWindow::pageLoaded);
    int atOnce = 0;
    // No load has been asked for yet, so the step runs inside the call and the count is already 1
    // on the next line.
    window.whenPageReady(&window, [&atOnce] { ++atOnce; });
    QCOMPARE(atOnce, 1);

    QVERIFY(window.loadPageAsynchronously(pages + QStringLiteral("Plain.qml")));
    int afterPage = 0;
    bool hadPage = false;
    // Also records whether the root was there, since a step that ran too early would raise the
    // counter just the same.
    window.whenPageReady(&window, [&] {
        ++afterPage;
        hadPage = window.rootObject() != nullptr;
    });
    auto context = std::make_unique<QObject>();
    int ofGoneContext = 0;
    window.whenPageReady(context.get(), [&ofGoneContext] { ++ofGoneContext; });
    // Destroyed while the load is still pending, so that the step is waiting at the moment its
    // context goes.
    context.reset();
    // Still 0 directly after registration: the step has been kept, not run.
    QCOMPARE(afterPage, 0);
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(afterPage, 1);
    QVERIFY(hadPage);
    QCOMPARE(ofGoneContext, 0);

    // A step runs once: the next page does not run it again.
    QVERIFY(window.loadPageAsynchronously(pages + QStringLiteral("ZeroSize.qml")));
    QTRY_COMPARE(loaded.count(), 2);
    QCOMPARE(afterPage, 1);
    QCOMPARE(atOnce, 1);
}

// "starts" is the return value expected from the call. The first two pages fail before anything is
// made; the third compiles, and its unset required property is noticed when the object is created.
void TestQmlWindow::pageThatCannotBeMadeLater_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("starts");
    QTest::newRow("unknown type: refused at once") << pages + QStringLiteral("Broken.qml") << false;
    QTest::newRow("missing file: refused at once") << pages + QStringLiteral("Missing.qml") << false;
    QTest::newRow("required property unset: fails while made") << pages + QStringLiteral("Unfinished.qml")
                                                                << true;
}

// A failure has to be reported exactly one way: through the return value if the load never
// started, or through pageLoaded(false) if it did. A caller can then handle it without hearing of
// it twice.
void TestQmlWindow::pageThatCannotBeMadeLater()
{
    QFETCH(QString, url);
    QFETCH(bool, starts);
    QmlWindow window;
    MemoryLogAppender log;
    QSignalSpy loaded(&window, &QmlWindow::pageLoaded);
    QCOMPARE(window.loadPageAsynchronously(url), starts);
    if (starts) {
        // The refusal comes from the event loop here, so it has to be waited for.
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().first().toBool(), false);
    } else {
        QVERIFY(!window.isPageLoading());
        // Nothing is reported later either: a zero timer queued now runs
        // after anything the load could have queued.
        bool later = false;
        QTimer::singleShot(0, &window, [&later] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(loaded.count(), 0);
    }
    QVERIFY(!window.isPageLoading());
    QVERIFY(!window.rootObject());
    // Both kinds of failure log at least two errors, as the synchronous load does in
    // brokenPageIsNotShown.
    QVERIFY(errorCount(log) >= 2);
    QVERIFY(window.findChildren<QQmlComponent *>().isEmpty());
}

// The word in "how" picks the branch in the test below; "replace" and "delete" end alike, with the
// window deleted during a load.
void TestQmlWindow::windowGoesWhileItsPageIsMade_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("window deleted") << "delete";
    QTest::newRow("a second load replaces the first, then the window is deleted") << "replace";
    // Before its page is made the window has never shown.
    QTest::newRow("window closed") << "close";
}

void TestQmlWindow::windowGoesWhileItsPageIsMade()
{
    // The page's partly made objects go with the window (the sanitizer
    // build sees any of them used or left behind), and nothing is reported.
    QFETCH(QString, how);
    QmlWarningCollector warnings(sharedQmlEngine());
    auto *window = new QmlWindow;
    // Set before the load, because the test may not touch the raw pointer once the window has been
    // closed.
    QPointer<QmlWindow> guarded = window;
    QSignalSpy loaded(window, &QmlWindow::pageLoaded);
    // Left unfinished on purpose: no event loop runs between this call and the next step, so the
    // page is not made yet.
    QVERIFY(window->loadPageAsynchronously(pages + QStringLiteral("Tall.qml")));
    if (how == QLatin1String("replace")) {
        QVERIFY(window->loadPageAsynchronously(pages + QStringLiteral("Plain.qml")));
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().first().toBool(), true);
        // The second page shows; the first was never made whole.
        QCOMPARE(window->rootObject()->width(), 320.0);
        // The width just checked identifies the page: Plain.qml is 320 wide and Tall.qml 300. One
        // component means that the replaced load took its own with it.
        QCOMPARE(window->findChildren<QQmlComponent *>().size(), 1);
        // A third load, so that this row too deletes the window while a page is pending.
        QVERIFY(window->loadPageAsynchronously(pages + QStringLiteral("Tall.qml")));
    }
    // Read while the window is alive; the guarded pointer then shows whether the context went as
    // well.
    QPointer<QQmlContext> context = window->windowContext();
    if (how == QLatin1String("close"))
        QVERIFY(window->close());
    else
        delete window;
    // A closed window is deleted from the event loop, so both pointers are waited for; after a
    // plain delete this one is null at once.
    QTRY_VERIFY(guarded.isNull());
    QTRY_VERIFY(context.isNull());
    // Only "replace" let a load finish, so it keeps its one signal. The spy can still be asked,
    // since it holds its own record after the sender has gone.
    QCOMPARE(loaded.count(), how == QLatin1String("replace") ? 1 : 0);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.text()));
}

// "held" tells whether the page's root has to wait for the window. A window that was on the screen
// before the page was requested must not delay it.
void TestQmlWindow::shownWindowsFrameHasItsTurn_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("held");
    QTest::newRow("no window shown: the page starts in the first turn") << "none" << false;
    QTest::newRow("a window shown meanwhile: its frame goes first") << "meanwhile" << true;
    QTest::newRow("a window shown before the page was asked for holds nothing") << "before" << false;
}

void TestQmlWindow::shownWindowsFrameHasItsTurn()
{
    // A window shown while a page is made draws its first frame in the turn
    // that shows it; the page's next slice waits until the window is exposed.
    QFETCH(QString, shown);
    QFETCH(bool, held);
    // The page is made here without a QmlWindow load, so that the engine's incubation alone is
    // measured. "other" is merely a window that may or may not be shown meanwhile.
    QQmlComponent component(sharedQmlEngine());
    // Data given as text is compiled within this call, which is why the component can be checked
    // for readiness on the next line.
    component.setData("import QtQuick 2.15\nItem {}", QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    QmlWindow other;
    if (shown == QLatin1String("before"))
        QVERIFY(showExposed(&other));
    // Turns counted by a zero timer started after the slice was asked for:
    // in each turn it runs after the slice. The page's first slice makes its
    // root, however many slices the rest takes.
    int turns = 0;
    // The counter and the window are declared earlier and so are destroyed after the incubator,
    // which refers to both.
    TurnRecordingIncubator incubator(turns, &other);
    component.create(incubator);
    // Confirms that creation was really put off; otherwise the root would exist before a turn
    // could be counted.
    QVERIFY(incubator.isLoading());
    if (shown == QLatin1String("meanwhile"))
        other.show();
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, this, [&turns] { ++turns; });
    // Started after create() on purpose: in a turn where both are due the slice comes first, so a
    // root made in the first turn sees the count still at 0.
    turn.start();
    QTRY_VERIFY(incubator.isReady());
    if (held) {
        // At least one turn passed without the root, and by the time it was made the window was
        // exposed. The number of turns is left open, because it depends on how long the platform
        // takes to expose the window.
        QVERIFY(incubator.turnOfRoot > 0);
        QVERIFY(incubator.windowExposedAtRoot);
    } else {
        // The root was made before the timer had fired once, so nothing held the slice back.
        QCOMPARE(incubator.turnOfRoot, 0);
    }
    // The object made through an incubator belongs to the caller, and this one has no parent that
    // would delete it.
    delete incubator.object();
}

void TestQmlWindow::fitToPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("withMinimum");
    // A negative size cannot be a real result, so it can serve as the marker that the test checks
    // with isValid().
    QTest::addColumn<QSize>("expected"); // (-1, -1): the screen decides the height

    QTest::newRow("page size") << QStringLiteral("Plain.qml") << false << QSize(320, 200);
    QTest::newRow("page size above the minimum") << QStringLiteral("Plain.qml") << true << QSize(320, 200);
    QTest::newRow("zero-size page takes the minimum") << QStringLiteral("ZeroSize.qml") << true << QSize(150, 100);
    QTest::newRow("tall page is cut at the screen") << QStringLiteral("Tall.qml") << false << QSize(-1, -1);
}

// Loads a page with the second argument on and compares the window's size with the page's own
// size, raised to the minimum or cut at the screen.
void TestQmlWindow::fitToPage()
{
    QFETCH(QString, page);
    QFETCH(bool, withMinimum);
    QFETCH(QSize, expected);

    // Held through the base class; minimumSize() is virtual, so the override still takes part when
    // the base class fits the window.
    std::unique_ptr<QmlWindow> window(withMinimum ? new MinimumSizeWindow : new QmlWindow);
    QVERIFY(window->loadPage(pages + page, true));
    if (expected.isValid()) {
        QCOMPARE(window->size(), expected);
    } else {
        // The title bar is taken off because the whole frame has to fit, not just the content.
        // With 600 rows available and a title bar of 30, for example, the content could be 570
        // high.
        const int available = window->screen()->availableGeometry().height() - titleBarHeight();
        QCOMPARE(window->size(), QSize(300, available));
    }
    // The qualified call reads the limit stored in QWindow. An unqualified one would return the
    // override's own value and pass even if the limit had never been set.
    if (withMinimum)
        QCOMPARE(window->QWindow::minimumSize(), QSize(150, 100));
}

void TestQmlWindow::languageChangeReevaluatesTexts()
{
    QmlWindow window;
    QVERIFY(window.loadPage(pages + QStringLiteral("Plain.qml")));
    QQuickItem *root = window.rootObject();
    // The page keeps a list that grows when its text is evaluated. The test compares with this
    // starting length, so it does not matter how often the text was evaluated during loading.
    const int before = root->property("translations").toList().size();

    QSignalSpy languageChanged(&window, &QmlWindow::languageChanged);
    QEvent change(QEvent::LanguageChange);
    // Delivered directly, so the signal has been emitted and the text evaluated again when the
    // call returns.
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(languageChanged.count(), 1);
    // Exactly one more entry: a language change has to reach the text, and reach it once.
    QCOMPARE(root->property("translations").toList().size(), before + 1);
}

void TestQmlWindow::closingDeletesTheWindow()
{
    // Created with new because the window deletes itself after closing; an object on the stack
    // would be destroyed twice.
    auto *window = new QmlWindow;
    QSignalSpy destroyed(window, &QObject::destroyed);
    QSignalSpy aboutToBeDestroyed(window, &QmlWindow::aboutToBeDestroyed);
    QVERIFY(showExposed(window));

    QVERIFY(window->close());
    // Deletion follows the close at some later turn, so it is waited for. By then
    // aboutToBeDestroyed must have come once.
    QTRY_COMPARE_WITH_TIMEOUT(destroyed.count(), 1, 5000);
    QCOMPARE(aboutToBeDestroyed.count(), 1);
}

// With canClose() false, close() has to report failure, and neither hide the window nor schedule
// its deletion.
void TestQmlWindow::refusedCloseKeepsTheWindow()
{
    KeptWindow window;
    QSignalSpy destroyed(&window, &QObject::destroyed);
    QVERIFY(showExposed(&window));

    QVERIFY(!window.close());
    QTest::qWait(0);
    // A deferred delete is not handled by every kind of event processing. Sending such events
    // explicitly makes sure that a wrongly queued deletion would take effect before the count is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(destroyed.count(), 0);
    QVERIFY(window.isVisible());
}

void TestQmlWindow::destroyedWindowReleasesItsContext()
{
    auto *window = new QmlWindow;
    QPointer<QQmlContext> context = window->windowContext();
    delete window;
    // The context may be released from the event loop, after the window's destructor has returned,
    // so the pointer is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(context.isNull(), 5000);
}

// Alt pressed and let go alone sets altPressed, on which the menu bar takes
// the keyboard; Alt as part of a chord or interrupted by a click does not,
// and the next key clears it.
void TestQmlWindow::loneAltMovesToTheMenuBar_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<bool>("pressed");
    // "between" names what happens while Alt is held; an empty text matches neither branch of the
    // test, so Alt is pressed and released alone.
    QTest::newRow("alone") << QString() << true;
    QTest::newRow("with a key") << QStringLiteral("key") << false;
    QTest::newRow("with a click") << QStringLiteral("click") << false;
}

void TestQmlWindow::loneAltMovesToTheMenuBar()
{
    QFETCH(QString, between);
    QFETCH(bool, pressed);
    QmlWindow window;
    QVERIFY(window.loadPage(pages + QStringLiteral("Keys.qml")));
    QVERIFY(showExposed(&window));
    // Gives the page the keyboard, so the events take the route they have in use: through the
    // window to the focused item.
    window.rootObject()->forceActiveFocus();
    QSignalSpy changed(&window, &QmlWindow::altPressedChanged);

    // Press and release are sent separately to leave room for the key or the click in between.
    QTest::keyPress(&window, Qt::Key_Alt);
    if (between == QLatin1String("key"))
        QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    else if (between == QLatin1String("click"))
        QTest::mouseClick(&window, Qt::LeftButton, Qt::AltModifier, QPoint(5, 5));
    QTest::keyRelease(&window, Qt::Key_Alt);
    QCOMPARE(window.isAltPressed(), pressed);
    // In the two interrupted rows there must be no signal at all, not one that sets the state and
    // one that takes it back.
    QCOMPARE(changed.count(), pressed ? 1 : 0);

    // In the first row this key really clears the state; in the others it checks that the state
    // stays off.
    QTest::keyClick(&window, Qt::Key_Down);
    QVERIFY(!window.isAltPressed());
}

// The page gets a key first, and the window's shortcut runs afterwards from the event loop. The
// order is proved by counting the key presses the page has seen at the time a callback runs.
void TestQmlWindow::shortcutsRunAfterThePageGotTheKey()
{
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    WindowServices::Hooks hooks;
    // Installed before the window is made, so the window finds this registry when it looks for its
    // actions.
    hooks.actionRegistry = [registry]() { return registry; };
    WindowServices::install(hooks);

    QmlWindow window;
    QVERIFY(window.loadPage(pages + QStringLiteral("Keys.qml")));
    QVERIFY(showExposed(&window));
    QQuickItem *root = window.rootObject();
    root->forceActiveFocus();

    // Watches the action itself, so the whole way from the key through the window to the registry
    // is covered.
    QSignalSpy help(registry->action(ActionRegistry::ActionHelp), &QAction::triggered);
    // Records how many key presses the page had seen when the callback ran.
    QList<int> pressesSeen;
    window.addComponent(QKeySequence(Qt::CTRL | Qt::Key_K), new CallbackObject([&]() {
        pressesSeen.append(root->property("presses").toInt());
    }, &window));

    // The first chord of a sequence holds key and modifiers in one number, which the masks
    // separate. F1, for example, is 0x01000030 with no modifier bits, so the first mask leaves the
    // whole number as the key and the second gives 0.
    const int helpKey = KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::HelpContents)[0];
    QKeyEvent helpPress(QEvent::KeyPress, helpKey & ~Qt::KeyboardModifierMask,
                        Qt::KeyboardModifiers(helpKey & Qt::KeyboardModifierMask));
    QCoreApplication::sendEvent(&window, &helpPress);
    // The page took the key and accepted it; the action runs afterwards.
    QCOMPARE(root->property("presses").toInt(), 1);
    // Still 0 although the event has been delivered: the action is queued and runs in the wait on
    // the next line.
    QCOMPARE(help.count(), 0);
    QTRY_COMPARE(help.count(), 1);

    QKeyEvent ctrlK(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier);
    QCoreApplication::sendEvent(&window, &ctrlK);
    // The help key was the page's first press and Ctrl+K the second, so a callback that runs after
    // the page records 2. Running before the page, it would record 1.
    QTRY_COMPARE(pressesSeen, QList<int>{2});

    // Any other key runs nothing.
    QKeyEvent plainA(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &plainA);
    QCoreApplication::processEvents();
    QCOMPARE(help.count(), 1);
    QCOMPARE(pressesSeen.size(), 1);
    // The presses were help, Ctrl+K and A. The page saw all three, so a shortcut does not take the
    // key away from it.
    QCOMPARE(root->property("presses").toInt(), 3);
}

// Help is a shortcut of the window's table and stays silent in a window built with all three flags
// off, while Ctrl+W works there too.
void TestQmlWindow::windowWithoutShortcutTableStillClosesOnCtrlW()
{
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    WindowServices::Hooks hooks;
    hooks.actionRegistry = [registry]() { return registry; };
    WindowServices::install(hooks);

    // A guarded pointer, because the window is expected to delete itself on Ctrl+W.
    QPointer<QmlWindow> window = new QmlWindow(false, false, false, nullptr);
    QVERIFY(window->loadPage(pages + QStringLiteral("Keys.qml")));
    QVERIFY(showExposed(window));
    QSignalSpy help(registry->action(ActionRegistry::ActionHelp), &QAction::triggered);
    QTest::keyClick(window.data(), Qt::Key_F1);
    // Shortcuts run from the event loop, so the count of 0 means something only after pending
    // events have been handled.
    QCoreApplication::processEvents();
    QCOMPARE(help.count(), 0);

    // Only the press: the window may be gone before a release could be sent
    // (keyClick would send it, and the modifier's, to the deleted window).
    QTest::keyPress(window.data(), Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(window.isNull());
}

// The first callback registered for a key sequence keeps it. A second one is refused with a logged
// error, and the first goes on working.
void TestQmlWindow::duplicateShortcutKeepsTheFirst()
{
    QmlWindow window(false, false, false, nullptr);
    int first = 0;
    int second = 0;
    const QKeySequence sequence(Qt::CTRL | Qt::Key_J);
    window.addComponent(sequence, new CallbackObject([&first]() { ++first; }, &window));
    // Created between the two registrations, so the single error counted must come from the
    // second.
    MemoryLogAppender log;
    window.addComponent(sequence, new CallbackObject([&second]() { ++second; }, &window));
    QCOMPARE(errorCount(log), 1);

    QVERIFY(showExposed(&window));
    QTest::keyClick(&window, Qt::Key_J, Qt::ControlModifier);
    QTRY_COMPARE(first, 1);
    QCOMPARE(second, 0);
}

// Callbacks are kept apart by their key sequence. The keys are pressed in the opposite order of
// registration, so running "the first" or "the latest" callback would show.
void TestQmlWindow::twoShortcutsRunTheirOwnCallbacks()
{
    QmlWindow window(false, false, false, nullptr);
    int first = 0;
    int second = 0;
    window.addComponent(QKeySequence(Qt::CTRL | Qt::Key_J), new CallbackObject([&first]() { ++first; }, &window));
    window.addComponent(QKeySequence(Qt::CTRL | Qt::Key_L), new CallbackObject([&second]() { ++second; }, &window));
    QVERIFY(showExposed(&window));

    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE(second, 1);
    QTest::keyClick(&window, Qt::Key_J, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_J, Qt::ControlModifier);
    QTRY_COMPARE(first, 2);
    // Gives an extra, wrongly queued run the chance to happen before the final counts are taken.
    QCoreApplication::processEvents();
    QCOMPARE(first, 2);
    QCOMPARE(second, 1);
}

// Either source is enough to put a new window on top: the constructor's first argument or the
// stored setting.
void TestQmlWindow::alwaysOnTop_data()
{
    QTest::addColumn<bool>("argument");
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("expected");
    QTest::newRow("neither") << false << false << false;
    QTest::newRow("stored setting 97") << false << true << true;
    QTest::newRow("argument") << true << false << true;
}

void TestQmlWindow::alwaysOnTop()
{
    QFETCH(bool, argument);
    QFETCH(bool, setting);
    QFETCH(bool, expected);

    // Declared before the window and so destroyed after it; the window can still call the desktop
    // functions while it goes.
    RecordingDesktopFunctions functions;
    WindowServices::Hooks hooks;
    hooks.desktopFunctions = [&functions]() { return &functions; };
    WindowServices::install(hooks);
    // Written before the window is made, since the constructor is what has to pick it up.
    storeGlobal(97, setting);

    QmlWindow window(argument, false, true, nullptr);
    QCOMPARE(window.isAlwaysOnTop(), expected);
    // The desktop is asked during construction if the window is to be on top, and is left alone
    // otherwise.
    QCOMPARE(functions.count(QStringLiteral("setWindowTopmost")), expected ? 1 : 0);

    QSignalSpy changed(&window, &QmlWindow::alwaysOnTopChanged);
    // Switches to the opposite of the starting state, so the three rows cover both turning it on
    // and turning it off.
    QVERIFY(window.setAlwaysOnTop(!expected));
    QCOMPARE(window.isAlwaysOnTop(), !expected);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toBool(), !expected);
    // The same value again asks the desktop, but changes nothing.
    QVERIFY(window.setAlwaysOnTop(!expected));
    QCOMPARE(changed.count(), 1);
}

void TestQmlWindow::refusedAlwaysOnTopChangesNothing()
{
    RecordingDesktopFunctions functions;
    // Makes the desktop refuse the request. The window must then keep its old state and emit
    // nothing, so that its property shows what is really on the screen.
    functions.setTopmostResult(false);
    WindowServices::Hooks hooks;
    hooks.desktopFunctions = [&functions]() { return &functions; };
    WindowServices::install(hooks);

    QmlWindow window;
    QSignalSpy changed(&window, &QmlWindow::alwaysOnTopChanged);
    QVERIFY(!window.setAlwaysOnTop(true));
    QVERIFY(!window.isAlwaysOnTop());
    QCOMPARE(changed.count(), 0);
    // Written from QML through the property as well.
    window.setProperty("alwaysOnTop", true);
    // A property write has no return value to tell QML of the refusal; a page learns of it from
    // the unchanged value.
    QVERIFY(!window.isAlwaysOnTop());
}

void TestQmlWindow::activationGoesThroughTheDesktopFunctions()
{
    RecordingDesktopFunctions functions;
    WindowServices::Hooks hooks;
    hooks.desktopFunctions = [&functions]() { return &functions; };
    WindowServices::install(hooks);

    QmlWindow window;
    MemoryLogAppender log;
    // Without a native window there is nothing to bring forward.
    window.activateForeground();
    QCOMPARE(functions.count(QStringLiteral("activateWindow")), 0);
    // The request is dropped with one logged error instead of reaching the desktop functions.
    QCOMPARE(errorCount(log), 1);

    window.showAndActivate(false);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateForeground();
    // Still one call after showAndActivate() and activateForeground() together, so it is made once
    // the window is exposed and not in showAndActivate(false).
    QCOMPARE(functions.count(QStringLiteral("activateWindow")), 1);
    QCOMPARE(functions.calls(QStringLiteral("activateWindow")).first().arguments.first().value<QObject *>(),
             &window);

    // A minimised window comes back normal.
    window.showMinimized();
    // State changes are confirmed by the platform later, so both this state and the restored one
    // are waited for.
    QTRY_COMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowMinimized));
    window.showAndActivate(false);
    QTRY_COMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowNoState));
    QVERIFY(window.isVisible());
}

// A change to full screen is first marked as pending, and isFullscreen() turns true later.
// Requests are compared with the present state, so asking for false while the change to true is
// pending does not cancel it.
void TestQmlWindow::fullScreenWaitsAndIgnoresAnEqualRequest()
{
    QmlWindow window;
    window.resize(300, 200);
    QVERIFY(showExposed(&window));
    QSignalSpy fullChanged(&window, &QmlWindow::isFullscreenChanged);

    window.setFullscreen(true);
    QVERIFY(window.isFullScreenChangePending());
    QVERIFY(!window.isFullscreen());
    // Equal to the window's present (not yet changed) state: ignored.
    window.setFullscreen(false);

    QTRY_VERIFY(window.isFullscreen());
    QCOMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowFullScreen));
    // One signal for the whole sequence: the ignored request must not add a second.
    QCOMPARE(fullChanged.count(), 1);
    QVERIFY(fullChanged.first().at(0).toBool());
}

void TestQmlWindow::leavingFullScreenRestoresMaximised_data()
{
    // The state before full screen decides the state after it, which is why both are tried.
    QTest::addColumn<bool>("maximisedBefore");
    QTest::newRow("maximised") << true;
    QTest::newRow("normal") << false;
}

void TestQmlWindow::leavingFullScreenRestoresMaximised()
{
    QFETCH(bool, maximisedBefore);
    QmlWindow window;
    window.resize(300, 200);
    // QWindow::show() would make the window normal again.
    if (maximisedBefore)
        window.showMaximized();
    else
        window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (maximisedBefore)
        QTRY_VERIFY(window.isMaximized());

    window.setFullscreen(true);
    QTRY_VERIFY(window.isFullscreen());
    window.setFullscreen(false);
    QTRY_VERIFY(!window.isFullscreen());
    // Waited for on its own, because the full screen flag may drop before the window has reached
    // its final state.
    QTRY_COMPARE(window.windowStates(), maximisedBefore ? Qt::WindowStates(Qt::WindowMaximized)
                                                        : Qt::WindowStates(Qt::WindowNoState));
    QCOMPARE(window.isMaximized(), maximisedBefore);
}

// Asking again for a state the window already has does nothing, unless the second argument is
// true: then the change is made pending even so.
void TestQmlWindow::fullScreenRequestOnFullScreenWindow()
{
    QmlWindow window;
    window.resize(300, 200);
    QVERIFY(showExposed(&window));
    window.setFullscreen(true);
    QTRY_VERIFY(window.isFullscreen());

    window.setFullscreen(true);
    QVERIFY(!window.isFullScreenChangePending());
    window.setFullscreen(true, true);
    QVERIFY(window.isFullScreenChangePending());
}

// The third argument hands the menu over to the window. An empty menu is then deleted at once,
// with one logged error and without the page being told of any menu.
void TestQmlWindow::emptyNativeMenuIsDeleted()
{
    QmlWindow window;
    QPointer<QMenu> menu = new QMenu;
    QSignalSpy modelChanged(&window, &QmlWindow::menuModelChanged);
    QSignalSpy openQml(&window, &QmlWindow::openQmlMenu);
    MemoryLogAppender log;
    window.openContextMenu(menu, QPoint(), true, nullptr);
    QVERIFY(menu.isNull());
    QCOMPARE(modelChanged.count(), 0);
    QCOMPARE(openQml.count(), 0);
    QCOMPARE(errorCount(log), 1);
}

// A model that holds nothing but a separator has no entry to choose and counts as empty.
void TestQmlWindow::nothingToShow_data()
{
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<bool>("separatorOnly");
    QTest::newRow("no menu, no model") << false << false;
    QTest::newRow("model without entries") << true << true;
}

void TestQmlWindow::nothingToShow()
{
    QFETCH(bool, withModel);
    QFETCH(bool, separatorOnly);
    QmlWindow window;
    MenuModel model(nullptr, -1);
    if (separatorOnly)
        model.insertSeparator(-1);
    QSignalSpy openQml(&window, &QmlWindow::openQmlMenu);
    window.openContextMenu(nullptr, QPoint(), false, withModel ? &model : nullptr);
    QCOMPARE(openQml.count(), 0);
    // The window must not keep a model it did not show.
    QCOMPARE(window.menuModel(), nullptr);
}

void TestQmlWindow::modelGoesToTheQmlMenu()
{
    QmlWindow window;
    MenuModel model(nullptr, -1);
    // -1 as the index is how the tests here add items without naming a position.
    model.insertItem(model.createItem(QStringLiteral("Entry")), -1);

    QSignalSpy modelChanged(&window, &QmlWindow::menuModelChanged);
    QSignalSpy openQml(&window, &QmlWindow::openQmlMenu);
    window.openContextMenu(nullptr, QPoint(), false, &model);
    QCOMPARE(window.menuModel(), &model);
    QCOMPARE(modelChanged.count(), 1);
    QCOMPARE(openQml.count(), 1);
    // No position was given, so the signal carries (0, 0), which stands for "at the cursor".
    QCOMPARE(openQml.first().at(0).toPoint(), QPoint(0, 0));
    QCOMPARE(window.property("menuModel").value<QObject *>(), &model);

    // Pages ask with null for the menu and the point.
    QmlWarningCollector warnings(sharedQmlEngine());
    // Makes the model reachable by name from the expression, which is evaluated in the window's
    // own context.
    window.setContextProperty(QStringLiteral("testModel"), &model);
    // Goes through the QML call, where null must convert to a missing menu and a missing point
    // without a warning.
    evaluate(window.windowContext(), QStringLiteral("rootWindow.openContextMenu(null, null, false, testModel)"));
    QCOMPARE(openQml.count(), 2);
    QCOMPARE(openQml.last().at(0).toPoint(), QPoint(0, 0));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.text()));

    // A model the window does not own stays when the next menu comes.
    MenuModel next(nullptr, -1);
    next.insertItem(next.createItem(QStringLiteral("Next")), -1);
    window.openContextMenu(nullptr, QPoint(5, 6), false, &next);
    // The model was lent by the test: replacing it must neither delete nor empty it.
    QCOMPARE(model.count(), 1);
    QCOMPARE(openQml.last().at(0).toPoint(), QPoint(5, 6));
}

// Given a QMenu, the window builds a model of its own from the actions. That model belongs to the
// window and lives until the next menu, whereas the menu lives or goes according to the third
// argument.
void TestQmlWindow::menuActionsBecomeTheWindowsModel()
{
    QmlWindow window;
    QPointer<QMenu> first = new QMenu;
    first->addAction(QStringLiteral("One"));
    first->addAction(QStringLiteral("Two"));

    QSignalSpy modelChanged(&window, &QmlWindow::menuModelChanged);
    window.openContextMenu(first, QPoint(10, 10), true, nullptr);
    QPointer<MenuModel> firstModel = window.menuModel();
    QVERIFY(firstModel);
    QCOMPARE(firstModel->parent(), &window);
    QCOMPARE(firstModel->count(), 2);
    // The mark on the menu records that it was handed over and has to be deleted when the QML menu
    // is done with it.
    QVERIFY(first->property(QmlWindow::deleteOnCloseProperty()).toBool());
    QCOMPARE(modelChanged.count(), 1);

    // The next menu replaces the window's model; the source menu handed
    // over with the first goes with it.
    QPointer<QMenu> second = new QMenu;
    second->addAction(QStringLiteral("Three"));
    window.openContextMenu(second, QPoint(), false, nullptr);
    // The old model goes within the call, while the old menu is waited for on the next line
    // because it may go later.
    QVERIFY(firstModel.isNull());
    QTRY_VERIFY(first.isNull());
    QCOMPARE(window.menuModel()->count(), 1);

    // Closing the QML menu keeps a source menu that was not handed over.
    window.closeContextMenu();
    QVERIFY(second);
    // The menu was opened with false as the third argument, so it still belongs to the test.
    delete second.data();
}

void TestQmlWindow::chosenEntryRunsAfterTheMenuCloses()
{
    // The QML menu queues the chosen entry's trigger and closes at once,
    // letting its source menu go: the action still runs.
    QmlWindow window;
    auto *menu = new QMenu;
    QAction *action = menu->addAction(QStringLiteral("One"));
    QSignalSpy triggered(action, &QAction::triggered);
    QPointer<QMenu> source = menu;
    // Handed over, so closing the QML menu lets the source menu and its action go; that is what
    // could get in the way of the queued trigger.
    window.openContextMenu(menu, QPoint(10, 10), true, nullptr);
    auto *item = qobject_cast<MenuBarItem *>(window.menuModel()->getItemAt(0));
    QVERIFY(item);
    // Emitted before the close, in the order the QML menu uses: the trigger is queued while the
    // action still exists.
    emit item->deferredTrigger();
    window.closeContextMenu();
    // The action runs first and the menu goes afterwards; both happen from the event loop.
    QTRY_COMPARE(triggered.count(), 1);
    QTRY_VERIFY(source.isNull());

    // What a shown menu acts on goes (a call ends): its handler closes the
    // source menu, and the window closes the QML menu that shows it.
    auto *second = new QMenu;
    second->addAction(QStringLiteral("Two"));
    QSignalSpy closing(&window, &QmlWindow::closeQmlMenu);
    window.openContextMenu(second, QPoint(10, 10), true, nullptr);
    // Checked before the source menu closes, so the signal counted below must be a result of that
    // close.
    QCOMPARE(closing.count(), 0);
    second->close();
    QCOMPARE(closing.count(), 1);
    // Plays the page's part: it answers closeQmlMenu by closing, which also lets the handed-over
    // menu go.
    window.closeContextMenu();
}

void TestQmlWindow::nativePopupFromAModel()
{
    // With setting 62 off the same call shows a native QMenu instead of asking the page to open
    // one.
    storeGlobal(62, false);
    QmlWindow window;
    window.resize(300, 200);
    window.setPosition(50, 50);
    QVERIFY(showExposed(&window));

    MenuModel model(nullptr, -1);
    model.insertItem(model.createItem(QStringLiteral("Native")), -1);
    QSignalSpy openQml(&window, &QmlWindow::openQmlMenu);
    window.openContextMenu(nullptr, QPoint(20, 20), false, &model);
    QCOMPARE(openQml.count(), 0);
    // The native popup takes its entries from the model, but the window does not publish the model
    // to the page.
    QCOMPARE(window.menuModel(), nullptr);

    QMenu *popup = nullptr;
    // The window does not hand out its popup, so it is searched for among the application's
    // top-level widgets.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible())
            popup = menu;
    }
    QVERIFY(popup);
    QPointer<QMenu> guarded = popup;
    QCOMPARE(popup->actions().size(), 1);
    QCOMPARE(popup->actions().first()->text(), QStringLiteral("Native"));

    // Moving the window closes the popup, which then goes.
    window.setPosition(80, 80);
    QTRY_VERIFY(guarded.isNull() || !guarded->isVisible());
    // Closing and deleting are two steps: the popup first disappears and is then deleted from the
    // event loop.
    QTRY_VERIFY(guarded.isNull());
}

// The point of the focused item, given before a menu is asked for by the
// keyboard, places the next menu that comes without a position, once, in
// whichever window shows it; a position the request names wins. Points in
// `point`, `requested` and `expected` are the first window's coordinates,
// (0, 0) in `expected` standing for "at the cursor".
void TestQmlWindow::keyboardMenuPoint_data()
{
    QTest::addColumn<bool>("qmlMenus");
    QTest::addColumn<bool>("otherWindowShows");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("requested");
    QTest::addColumn<QPoint>("expected");

    // QPoint() means "not given" in the columns "point" and "requested".
    QTest::newRow("no point: at the cursor") << true << false << QPoint() << QPoint() << QPoint();
    QTest::newRow("at the point") << true << false << QPoint(40, 30) << QPoint() << QPoint(40, 30);
    QTest::newRow("a named position wins") << true << false << QPoint(40, 30) << QPoint(7, 8) << QPoint(7, 8);
    // (-1, -1) is a marker for the test, which sets a real point and then clears it; it is not
    // passed to the window.
    QTest::newRow("forgotten point: at the cursor") << true << false << QPoint(-1, -1) << QPoint() << QPoint();
    // The first window stands at (100, 50), so the point is (140, 80) on the screen. The other
    // window, at (450, 300), has to open its menu at (-310, -220) in its own coordinates to hit
    // the same place.
    QTest::newRow("another window shows it") << true << true << QPoint(40, 30) << QPoint() << QPoint(40, 30);
    // The window stands at (100, 50) of an 800 x 600 screen.
    QTest::newRow("kept on the screen") << true << false << QPoint(5000, -400) << QPoint() << QPoint(699, -50);
    QTest::newRow("native popup at the point") << false << false << QPoint(40, 30) << QPoint() << QPoint(40, 30);
}

void TestQmlWindow::menuAreaIsOnTheScreen_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("area");

    // The screen is 800 x 600.
    QTest::newRow("inside") << QRect(100, 50, 300, 200) << QRect(0, 0, 300, 200);
    // The window starts at row 500 of 600, so 100 of its 400 rows are visible.
    QTest::newRow("past the bottom") << QRect(100, 500, 300, 400) << QRect(0, 0, 300, 100);
    // The window starts at column 700 of 800, so 100 of its 300 columns are visible.
    QTest::newRow("past the right") << QRect(700, 50, 300, 200) << QRect(0, 0, 100, 200);
    // Nothing on the screen: the menu has the whole window, as before.
    QTest::newRow("off the screen") << QRect(900, 50, 300, 200) << QRect(0, 0, 300, 200);
}

// menuArea() is the part of the window that lies on the screen, in the window's own coordinates,
// where a QML menu has room.
void TestQmlWindow::menuAreaIsOnTheScreen()
{
    QFETCH(QRect, geometry);
    QFETCH(QRect, area);
    QmlWindow window;
    window.setGeometry(geometry);
    QVERIFY(showExposed(&window));
    // The expected areas are worked out for this screen; on another one the test stops here with a
    // clear message.
    QCOMPARE(window.screen()->availableGeometry(), QRect(0, 0, 800, 600));
    // The platform may apply the position later, and the area depends on it.
    QTRY_COMPARE(window.geometry(), geometry);
    QCOMPARE(window.menuArea(), area);
}

void TestQmlWindow::menuAreaLeavesWindowsOnTop()
{
    QmlWindow window;
    window.setGeometry(100, 50, 300, 400);
    QVERIFY(showExposed(&window));
    QTRY_COMPARE(window.geometry(), QRect(100, 50, 300, 400));
    // An ordinary window over the lower right corner leaves the area alone.
    QWindow other;
    // Covers columns 250 to 549 and rows 350 to 449 of the screen, which overlaps the window's
    // lower right corner from its own row 300 on.
    other.setGeometry(250, 350, 300, 100);
    other.show();
    QTRY_COMPARE(other.geometry(), QRect(250, 350, 300, 100));
    QCOMPARE(window.menuArea(), QRect(0, 0, 300, 400));
    // A notification there that stays on top: the menu keeps above it.
    other.setFlags(other.flags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    // The covering window starts at screen row 350 and this one at 50, so 300 rows stay free above
    // it; the full width is kept.
    QCOMPARE(window.menuArea(), QRect(0, 0, 300, 300));
    other.hide();
    // The area is worked out from what is visible now, so a hidden window no longer counts,
    // whatever its flags.
    QCOMPARE(window.menuArea(), QRect(0, 0, 300, 400));
}

void TestQmlWindow::keyboardMenuPoint()
{
    QFETCH(bool, qmlMenus);
    QFETCH(bool, otherWindowShows);
    QFETCH(QPoint, point);
    QFETCH(QPoint, requested);
    QFETCH(QPoint, expected);
    storeGlobal(62, qmlMenus);
    QmlWindow window;
    window.resize(300, 200);
    window.setPosition(100, 50);
    QmlWindow other;
    other.resize(200, 150);
    // Far enough away not to overlap the first window, whose right edge is at 400 and bottom edge
    // at 250.
    other.setPosition(450, 300);
    QVERIFY(showExposed(&window));
    QVERIFY(showExposed(&other));
    QCOMPARE(window.screen()->availableGeometry(), QRect(0, 0, 800, 600));
    // The point is set on the first window in all rows, whichever window opens the menu.
    QmlWindow &shows = otherWindowShows ? other : window;

    MenuModel model(nullptr, -1);
    model.insertItem(model.createItem(QStringLiteral("Entry")), -1);
    QSignalSpy openQml(&shows, &QmlWindow::openQmlMenu);
    if (point == QPoint(-1, -1)) {
        // An empty point after a real one withdraws it, and the menu must then open as if no point
        // had been set.
        window.setKeyboardMenuPoint(QPoint(40, 30));
        window.setKeyboardMenuPoint(QPoint());
    } else if (!point.isNull()) {
        // In the row kept on the screen, (5000, -400) becomes (5100, -350) on the screen and is
        // limited to (799, 0), which is (699, -50) in the window.
        window.setKeyboardMenuPoint(point);
    }
    shows.openContextMenu(nullptr, requested, false, &model);

    if (qmlMenus) {
        QCOMPARE(openQml.count(), 1);
        const QPoint at = openQml.first().at(0).toPoint();
        // Compared on the screen, as the two points may belong to different windows. An empty
        // point is left unmapped, because mapping would turn "at the cursor" into a window's
        // corner.
        QCOMPARE(at.isNull() ? QPoint() : shows.mapToGlobal(at),
                 expected.isNull() ? QPoint() : window.mapToGlobal(expected));
    } else {
        QMenu *popup = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible())
                popup = menu;
        }
        QVERIFY(popup);
        QCOMPARE(popup->pos(), window.mapToGlobal(expected));
        popup->close();
    }

    // The point served one menu: the next opens at the cursor.
    storeGlobal(62, true);
    QSignalSpy next(&shows, &QmlWindow::openQmlMenu);
    // Neither a position nor a new point is given, so a point left over from the first menu would
    // show up here.
    shows.openContextMenu(nullptr, QPoint(), false, &model);
    QCOMPARE(next.count(), 1);
    QCOMPARE(next.first().at(0).toPoint(), QPoint());
}

// A native popup (QML menus turned off) and its submenu draw in the style's
// colours, dark as well as light, and follow a change while they are open.
void TestQmlWindow::nativePopupTakesTheStyleColours()
{
    storeGlobal(62, false);
    const bool wasDark = m_style->darkMode();
    // Restores the mode on all ways out, including the early return of a failed check; the style
    // is shared with the tests that follow.
    auto restore = qScopeGuard([this, wasDark]() { m_style->setDarkMode(wasDark); });
    m_style->setDarkMode(true);
    QmlWindow window;
    window.resize(300, 200);
    window.setPosition(50, 50);
    QVERIFY(showExposed(&window));

    MenuModel model(nullptr, -1);
    model.insertItem(model.createItem(QStringLiteral("Sign Out")), -1);
    MenuBarItem *more = model.insertItem(model.createItem(QStringLiteral("More")), -1);
    // The argument true makes the entry create its submenu, since it has none yet.
    MenuModel *submenu = more->ensureMenuModel(true);
    QVERIFY(submenu);
    submenu->insertItem(submenu->createItem(QStringLiteral("Exit")), -1);
    window.openContextMenu(nullptr, QPoint(20, 20), false, &model);

    QMenu *popup = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible())
            popup = menu;
    }
    QVERIFY(popup);
    QList<QMenu *> menus = popup->findChildren<QMenu *>();
    QCOMPARE(menus.size(), 1);
    // The popup and its one submenu go through the same checks.
    menus.prepend(popup);
    // Inside the frame, in the top padding: the menu's background.
    const auto background = [](QMenu *menu) {
        // The submenu has never been shown, so its style and size have to be settled before it can
        // be drawn into an image.
        menu->ensurePolished();
        menu->adjustSize();
        // Taken from the middle of the width in the second row, away from the corners and above
        // the first entry.
        return menu->grab().toImage().pixelColor(menu->width() / 2, 2);
    };
    for (QMenu *menu : qAsConst(menus)) {
        QCOMPARE(background(menu), m_style->getColor(QStringLiteral("ContentBackground")));
        QCOMPARE(menu->font().family(), m_style->fontFamily());
    }
    const QColor dark = background(popup);
    m_style->setDarkMode(false);
    // The menu is still open, so the changed colour shows that it follows the style and does not
    // just read it when opened.
    QVERIFY(background(popup) != dark);
    QCOMPARE(background(popup), m_style->getColor(QStringLiteral("ContentBackground")));
    popup->close();
}

// Image providers are registered with the shared engine but belong to the window that added them:
// they are removed with that window, and with no other.
void TestQmlWindow::imageProvidersGoWithTheWindow()
{
    QQmlEngine *engine = sharedQmlEngine();
    auto window = std::make_unique<QmlWindow>();
    // The engine takes over a provider that has been added, so the test does not delete this one.
    window->addImageProvider(QStringLiteral("windowtest"), new QQuickImageProvider(QQuickImageProvider::Image));
    QVERIFY(engine->imageProvider(QStringLiteral("windowtest")));

    // An id in use stays with its first owner.
    auto other = std::make_unique<QmlWindow>();
    auto *refused = new QQuickImageProvider(QQuickImageProvider::Image);
    MemoryLogAppender log;
    other->addImageProvider(QStringLiteral("windowtest"), refused);
    QCOMPARE(errorCount(log), 1);
    // A window whose provider was refused must not remove the id when it goes, as the id belongs
    // to the other window.
    other.reset();
    QVERIFY(engine->imageProvider(QStringLiteral("windowtest")));
    // A refused provider was never taken over, so it still belongs to the test.
    delete refused;

    window.reset();
    QVERIFY(!engine->imageProvider(QStringLiteral("windowtest")));
}

// Without a handler the window makes one and owns it; with one given it uses that instead. The
// property tells pages of both changes.
void TestQmlWindow::textFieldActionsHandler()
{
    QmlWindow window;
    QSignalSpy changed(&window, &QmlWindow::textFieldActionsHandlerChanged);
    TextFieldActionsHandler *own = window.ensureTextFieldActionsHandler(nullptr);
    QVERIFY(own);
    QCOMPARE(own->parent(), &window);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(evaluate(window.windowContext(), QStringLiteral("textFieldActionsHandler")).value<QObject *>(), own);

    auto given = std::make_unique<TextFieldActionsHandler>(nullptr);
    QCOMPARE(window.ensureTextFieldActionsHandler(given.get()), given.get());
    QCOMPARE(window.textFieldActionsHandler(), given.get());
    QCOMPARE(changed.count(), 2);

    // A handler owned elsewhere may go first: the window forgets it.
    given.reset();
    // The window must notice the deletion by itself, or pages would be handed a pointer to an
    // object that is gone.
    QVERIFY(!window.textFieldActionsHandler());
    QCOMPARE(window.property("textFieldActionsHandler").value<QObject *>(), nullptr);
}

// Only a visible window asked with true is shown again. A hidden window or the argument false
// gives false and changes nothing the test can see.
void TestQmlWindow::reshow()
{
    QmlWindow window;
    window.resize(200, 100);
    QVERIFY(!window.reshow(true));
    QVERIFY(showExposed(&window));
    QVERIFY(!window.reshow(false));
    QVERIFY(window.reshow(true));
    QVERIFY(window.isVisible());
}

void TestQmlWindow::coreNotifierSignals()
{
    // Declared before the window, so it outlives it and the window never holds a connection to a
    // destroyed sender.
    CoreNotifier notifier;
    WindowServices::Hooks hooks;
    hooks.coreNotifier = [&notifier]() { return &notifier; };
    WindowServices::install(hooks);

    CoreStateWindow window;
    QVERIFY(showExposed(&window));
    QSignalSpy clicked(&window, &QmlWindow::ncAreaClicked);
    // The notifier speaks to all windows at once; a different id must not be taken for this
    // window's own.
    emit notifier.nonClientAreaClicked(window.winId() + 1);
    QCOMPARE(clicked.count(), 0);
    emit notifier.nonClientAreaClicked(window.winId());
    QCOMPARE(clicked.count(), 1);

    // Followed only once an active window asks for it.
    emit notifier.stateChanged(true);
    QVERIFY(window.states.isEmpty());
    window.requestActivate();
    // connectApplicationSignal() takes effect for an active window, so activation has to be
    // complete before it is called.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.connectApplicationSignal();
    // Called twice on purpose: the single entry expected below shows that the second call adds no
    // second connection.
    window.connectApplicationSignal();
    emit notifier.stateChanged(true);
    QCOMPARE(window.states, QList<bool>{true});
}

void TestQmlWindow::sceneGraphContextLossAsksForTheAccount()
{
    int prompts = 0;
    WindowServices::Hooks hooks;
    hooks.promptForAccount = [&prompts]() { ++prompts; };
    WindowServices::install(hooks);

    QmlWindow window;
    // The error is passed in directly, since a real loss of the graphics context cannot be brought
    // about reliably in a test.
    window.onSceneGraphError(QQuickWindow::ContextNotAvailable, QStringLiteral("no context"));
    QCOMPARE(prompts, 1);
}

void TestQmlWindow::mousePressLeavesTheMenuBar()
{
    QmlWindow window;
    window.resize(200, 100);
    QVERIFY(showExposed(&window));
    // Uses the text form of the signal, whose argument type is looked up by name; initTestCase()
    // registers it for this purpose.
    QSignalSpy focusOut(&window, SIGNAL(menuBarFocusOut(Qt::FocusReason)));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(focusOut.count() >= 1);
    QCOMPARE(focusOut.first().at(0).value<Qt::FocusReason>(), Qt::MouseFocusReason);
}

void TestQmlWindow::focusLostButNotToAPopup_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("lost");
    // The enum is stored as int, so the table needs no column of a type of its own; the test
    // converts it back.
    QTest::newRow("to another window") << int(Qt::ActiveWindowFocusReason) << true;
    QTest::newRow("other") << int(Qt::OtherFocusReason) << true;
    QTest::newRow("to a popup") << int(Qt::PopupFocusReason) << false;
}

// Pages close their popups when the window loses the focus, except to a
// popup of its own.
void TestQmlWindow::focusLostButNotToAPopup()
{
    QFETCH(int, reason);
    QFETCH(bool, lost);
    QmlWindow window;
    QSignalSpy focusLost(&window, &QmlWindow::focusLost);
    // Built by hand to choose the reason exactly, which moving the real focus would not allow.
    QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
    QCoreApplication::sendEvent(&window, &out);
    QCOMPARE(focusLost.count(), lost ? 1 : 0);
}

void TestQmlWindow::pixelRatioAndMetrics()
{
    MinimumSizeWindow window;
    QCOMPARE(window.windowPixelRatio(), window.screen()->devicePixelRatio());
    window.resize(10, 10);
    window.updateWindowMetrics();
    // The window was made 10 x 10, below its minimum, and updateWindowMetrics() raises both sides
    // to it.
    QCOMPARE(window.size(), QSize(150, 100));
    // The shape is kept and the tighter side decides: 100 / 400 is 0.25 and 100 / 200 is 0.5, so
    // 0.25 is used and gives 100 x 50.
    QCOMPARE(window.scaledSize(QSize(400, 200), QSize(100, 100)), QSize(100, 50));
}

// Supplies main() with the application object and the run of the tests. The include after it
// brings in the generated meta-object code, which a Q_OBJECT class defined in a source file needs
// there.
QTEST_MAIN(TestQmlWindow)
#include "tst_qmlwindow.moc"
