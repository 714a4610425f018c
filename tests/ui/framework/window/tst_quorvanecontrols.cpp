/*
 * Drives the QML menu controls through a real QmlWindow and compares what they show with the C++
 * menu models behind them. The menu tests share one path: showFrame() gives an active window, a
 * MenuModel or QMenu goes in through openContextMenu(), openMenuOf() waits for the QML menu, and
 * simulated keys then go to the frame window, even while a submenu in a window of its own is open.
 * The QML side is reached by property and method names given as strings, so a name changed there
 * shows up only when the tests run. Engine and style are shared by all tests, while init() and
 * cleanup() wrap each run in a warning collector that fails it if QML warned. Checks with a QTRY
 * macro allow for later updates; plain checks demand that the state has already changed.
 */
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "tests/support/QmlWarningCollector.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/window/QmlWindow.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The tests read contextMenu, field, requests, lastRequest and backgroundColor from this page's
// root and write its keyboardMenuModel, so the page has to keep those names.
const QString framePage = QStringLiteral("qrc:/test/qmlwindow_pages/Frame.qml");

// Evaluates the expression with `scope` as its scope object, which is how attached properties such
// as Accessible.name are reached; QObject::property() does not see them. The object must come from
// QML, because qmlContext() has no context for others. On an error the message is logged and an
// invalid QVariant comes back, which reads as an empty string or false.
QVariant evaluate(QObject *scope, const QString &expression)
{
    QQmlExpression qmlExpression(qmlContext(scope), scope, expression);
    const QVariant value = qmlExpression.evaluate();
    if (qmlExpression.hasError())
        qWarning() << qmlExpression.error().toString();
    return value;
}

// Needs a window whose page is loaded, since the root object is not checked. Gives null as long as
// the frame has made no menu.
QObject *contextMenuOf(QmlWindow *window)
{
    return window->rootObject()->property("contextMenu").value<QObject *>();
}

// An object without an "opened" property reads as closed, so if that property were renamed, waits
// for a menu to close would pass at once.
bool isOpen(QObject *menu)
{
    return menu->property("opened").toBool();
}

// The frame's context menu once it shows; null when none opened in time.
// The frame makes its menu when it first shows one.
QObject *openMenuOf(QmlWindow *window)
{
    QObject *menu = nullptr;
    // The menu is looked up anew on each pass, because the frame may create it between two passes.
    // The wait gives up after the default timeout of qWaitFor().
    const bool opened = QTest::qWaitFor([&] {
        menu = contextMenuOf(window);
        return menu && isOpen(menu);
    });
    // A menu that exists but did not open is reported as null too, so callers need only one check.
    return opened ? menu : nullptr;
}

// Calls the menu's itemAt() by name. The result stays null if the call cannot be made, and callers
// use it unchecked, so they pass positions below "count" or positions they have just established.
QQuickItem *entryAt(QObject *menu, int index)
{
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

// The texts of a menu's entries; "-" for a separator.
QStringList entryTexts(QObject *menu)
{
    QStringList texts;
    const int count = menu->property("count").toInt();
    // No events run inside the loop, so the count read before it stays valid.
    for (int i = 0; i < count; ++i) {
        QQuickItem *entry = entryAt(menu, i);
        // Separators are told by their class name. QML appends a suffix of its own to the class
        // names of types written in QML, hence the search for a part of the name instead of a
        // comparison with the whole.
        const QString kind = QString::fromLatin1(entry->metaObject()->className());
        texts << (kind.contains(QLatin1String("Separator")) ? QStringLiteral("-")
                                                            : entry->property("plainText").toString());
    }
    return texts;
}

// Whether a Text below `item` shows `text` cut short.
bool textTruncated(QQuickItem *item, const QString &text)
{
    // Walks the item tree depth first. `item` itself is not tested, only what lies below it.
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        // Both conditions must hold for the same item. An item without a "truncated" property
        // reads as false, and so does a tree in which nothing shows `text`, so callers must pass
        // the text exactly as displayed, without mnemonic marks.
        if (child->property("text").toString() == text && child->property("truncated").toBool())
            return true;
        if (textTruncated(child, text))
            return true;
    }
    return false;
}

// The entry below `root` that shows `item`, or null.
QQuickItem *entryShowing(QQuickItem *root, const QObject *item)
{
    // Depth first, like textTruncated(), and again without testing `root` itself.
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        // Compares object identity, not texts, so entries with equal texts are told apart. `item`
        // must not be null: a child without a "menuItem" property reads as null and would match
        // it.
        if (child->property("menuItem").value<QObject *>() == item)
            return child;
        if (QQuickItem *found = entryShowing(child, item))
            return found;
    }
    return nullptr;
}

// A menu three levels deep, as the Contacts menu with its group submenus:
// Contacts > (Call, Add to Group > (Family, Work)).
struct ThreeLevels
{
    // The root model lives inside the struct. The pointers below it only let a test find the items
    // again; the struct deletes nothing through them.
    MenuModel top{nullptr, -1};
    MenuBarItem *contacts = nullptr;
    MenuBarItem *call = nullptr;
    MenuBarItem *addToGroup = nullptr;
    MenuBarItem *family = nullptr;
    MenuBarItem *work = nullptr;

    // Builds from the top down and attaches from the bottom up: an item has to exist before the
    // model made for it, and each submodel is filled before setMenuModel() hands it over. Contacts
    // therefore receives a second level that is already complete with its own group submenu.
    ThreeLevels()
    {
        // Position -1 appends, so the entries stand in the order of these calls.
        contacts = top.insertItem(top.createItem(QStringLiteral("Contacts")), -1);
        auto *second = new MenuModel(contacts, -1);
        call = second->insertItem(second->createItem(QStringLiteral("Call")), -1);
        addToGroup = second->insertItem(second->createItem(QStringLiteral("Add to Group")), -1);
        auto *third = new MenuModel(addToGroup, -1);
        family = third->insertItem(third->createItem(QStringLiteral("Family")), -1);
        work = third->insertItem(third->createItem(QStringLiteral("Work")), -1);
        addToGroup->setMenuModel(third);
        contacts->setMenuModel(second);
    }
};

} // namespace

// QtTest finds the tests by their private slots and runs them in the order declared here. A new
// test therefore needs no registration beyond its declaration, but must sit in the slots section.
class TestQuorvaneControls : public QObject
{
    Q_OBJECT

private slots:
    // These two run once, around the whole set; init() and cleanup() run around each test, and
    // around each row of a test that has a table.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot named without that ending, which then
    // runs once per row.
    void modulesResolveFromTheSharedEngine_data();
    void modulesResolveFromTheSharedEngine();
    void componentsLoadWithoutWarnings_data();
    void componentsLoadWithoutWarnings();
    void keyHelpers_data();
    void keyHelpers();
    void frameShowsTheWindowsMenu();
    void choosingAnEntryRunsItsAction();
    void submenuOpensBesideItsMenu();
    void openSubmenuFollowsItsModel_data();
    void openSubmenuFollowsItsModel();
    void openMenusFollowTheirEntries_data();
    void openMenusFollowTheirEntries();
    void openMenuTakesTheHeightOfItsEntries_data();
    void openMenuTakesTheHeightOfItsEntries();
    void entriesAreAsWideAsTheirTexts();
    void entriesFollowTextsChangingTogether_data();
    void entriesFollowTextsChangingTogether();
    void submenuOpenedAgainKeepsItsWidth_data();
    void submenuOpenedAgainKeepsItsWidth();
    void thirdLevelOpens_data();
    void thirdLevelOpens();
    void thirdLevelCloses_data();
    void thirdLevelCloses();
    void thirdLevelClosesWhenItsMenuChanges();
    void openMenuFollowsARemovedRow_data();
    void openMenuFollowsARemovedRow();
    void arrowFromNoEntryTakesAnEnd_data();
    void arrowFromNoEntryTakesAnEnd();
    void hiddenWindowTakesItsMenusAlong_data();
    void hiddenWindowTakesItsMenusAlong();
    void menuAfterATallerOneTakesItsOwnHeight();
    void handedOverMenuGoesWhenTheMenuCloses();
    void keyboardAsksForTheContextMenu_data();
    void keyboardAsksForTheContextMenu();
    void keyboardMenuModelOpensDirectly();
    void coloursFollowTheStyle();

private:
    // Null when the page does not load or the window does not become active. It cannot end the
    // calling test itself, so callers check the result with QVERIFY before using it.
    std::unique_ptr<QmlWindow> showFrame();

    // Lives from initTestCase() to cleanupTestCase(), so the tests in between share one engine and
    // the types loaded in it.
    QmlEngineHolder *m_holder = nullptr;
    // Shared by all tests as well: a test that changes the style has to put it back before it
    // returns.
    UiStyle *m_style = nullptr;
    // Exists only between init() and cleanup(), so a warning is charged to the test or row that
    // raised it.
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void TestQuorvaneControls::initTestCase()
{
    // Made before the first init(), which already asks for the shared engine.
    m_holder = new QmlEngineHolder(this);
    m_style = new UiStyle(false, this);
}

void TestQuorvaneControls::cleanupTestCase()
{
    // Deleting a child takes it out of its parent's list, so this object does not delete the
    // holder a second time when it goes.
    delete m_holder;
}

void TestQuorvaneControls::init()
{
    // A fresh collector for each run: what an earlier row logged cannot fail this one.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void TestQuorvaneControls::cleanup()
{
    // Windows closed by the test go before the warnings are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The text is copied and the collector dropped before the check, because a failing QVERIFY2
    // returns from the function at once.
    const QString warnings = m_warnings->text();
    m_warnings.reset();
    // A failure here counts against the test that has just run, so a test whose own checks all
    // passed still fails if QML warned during it.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

// Gives the window to the caller, whose unique_ptr closes and deletes it at the end of the test,
// also when a check fails halfway.
std::unique_ptr<QmlWindow> TestQuorvaneControls::showFrame()
{
    auto window = std::make_unique<QmlWindow>();
    if (!window->loadPage(framePage))
        return nullptr;
    // Several tests build on this size: one expects a root object 300 high, one expects twenty
    // entries not to fit, and one places a menu at the right edge.
    window->resize(400, 300);
    window->show();
    window->requestActivate();
    // The tests send keys and some wait for a field to have active focus, which an item has only
    // in an active window.
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

void TestQuorvaneControls::modulesResolveFromTheSharedEngine_data()
{
    QTest::addColumn<QString>("module");
    QTest::newRow("controls") << QStringLiteral("Quorvane.Controls");
    QTest::newRow("styles") << QStringLiteral("Quorvane.Styles");
    QTest::newRow("utils") << QStringLiteral("Quorvane.Utils");
}

// Checks each module from both sides: version 2.0 must import and give an object, version 9.0 must
// be refused. The second half shows that the first did not pass merely because any version is
// accepted.
void TestQuorvaneControls::modulesResolveFromTheSharedEngine()
{
    QFETCH(QString, module);
    QQmlComponent component(sharedQmlEngine());
    // The source is inline, so the URL names no file that has to exist; it serves as the base
    // address and appears in error messages.
    component.setData(QStringLiteral("import QtQuick 2.15\nimport %1 2.0\nItem {}").arg(module).toUtf8(),
                      QUrl(QStringLiteral("qrc:/test/Import.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY(object);

    // A version the module does not have is refused.
    QQmlComponent wrongVersion(sharedQmlEngine());
    m_warnings->clear();
    wrongVersion.setData(QStringLiteral("import QtQuick 2.15\nimport %1 9.0\nItem {}").arg(module).toUtf8(),
                         QUrl(QStringLiteral("qrc:/test/Import.qml")));
    QVERIFY(wrongVersion.isError());
    // The refusal is what the test wants, so nothing logged about it may reach the check in
    // cleanup().
    m_warnings->clear();
}

void TestQuorvaneControls::componentsLoadWithoutWarnings_data()
{
    QTest::addColumn<QString>("source");
    // Tells whether the component is created in a window's context or in the engine's root
    // context. A row with false shows that the component loads without anything the window's
    // context supplies.
    QTest::addColumn<bool>("inWindow");
    QTest::newRow("Window in a window") << QStringLiteral("Window { width: 100; height: 80 }") << true;
    QTest::newRow("Window without a window") << QStringLiteral("Window { }") << false;
    QTest::newRow("ContextMenu") << QStringLiteral("Item { ContextMenu { } }") << true;
    QTest::newRow("ContextMenuItem") << QStringLiteral("Item { ContextMenuItem { } }") << true;
    QTest::newRow("Metrics") << QStringLiteral("Item { width: Metrics.menuMinimumWidth }") << true;
    QTest::newRow("KeyHelpers") << QStringLiteral("Item { property string t: KeyHelpers.plainMenuText(\"&A\") }")
                                << false;
}

void TestQuorvaneControls::componentsLoadWithoutWarnings()
{
    QFETCH(QString, source);
    QFETCH(bool, inWindow);

    // The imports stand before each row's source, so a row needs to give only the one root object.
    const QByteArray page = "import QtQuick 2.15\nimport Quorvane.Controls 2.0\nimport Quorvane.Styles 2.0\n"
                            "import Quorvane.Utils 2.0\n"
        + source.toUtf8();
    QQmlComponent component(sharedQmlEngine());
    component.setData(page, QUrl(QStringLiteral("qrc:/test/Component.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));

    // Declared before the object, so that the object is destroyed first, while the context it was
    // created in still exists.
    QmlWindow window;
    // With a null context, create() uses the engine's root context.
    std::unique_ptr<QObject> object(component.create(inWindow ? window.windowContext() : nullptr));
    QVERIFY2(object, qPrintable(component.errorString()));
    QVERIFY(component.errors().isEmpty());
    // Runs what the creation queued, so that a warning raised only then still falls within this
    // row.
    QCoreApplication::processEvents();
}

// The rows fix which keys ask for a menu: Menu without a modifier and F10 with Shift. Control
// makes the Menu key something else, while the keypad flag, which tells only where a key sits,
// changes nothing.
void TestQuorvaneControls::keyHelpers_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("menu key") << QStringLiteral("KeyHelpers.isContextMenuKey(Qt.Key_Menu, Qt.NoModifier)")
                              << QVariant(true);
    QTest::newRow("shift+F10") << QStringLiteral("KeyHelpers.isContextMenuKey(Qt.Key_F10, Qt.ShiftModifier)")
                               << QVariant(true);
    QTest::newRow("F10 alone") << QStringLiteral("KeyHelpers.isContextMenuKey(Qt.Key_F10, Qt.NoModifier)")
                               << QVariant(false);
    QTest::newRow("ctrl+menu") << QStringLiteral("KeyHelpers.isContextMenuKey(Qt.Key_Menu, Qt.ControlModifier)")
                               << QVariant(false);
    QTest::newRow("keypad flag ignored")
        << QStringLiteral("KeyHelpers.isContextMenuKey(Qt.Key_Menu, Qt.KeypadModifier)") << QVariant(true);
    QTest::newRow("mnemonic") << QStringLiteral("KeyHelpers.plainMenuText(\"&Copy\")") << QVariant("Copy");
    // A single ampersand marks a mnemonic and is dropped, a doubled one stands for the character
    // itself: "&Copy" becomes "Copy", and "A && B" becomes "A & B".
    QTest::newRow("escaped ampersand") << QStringLiteral("KeyHelpers.plainMenuText(\"A && B\")")
                                       << QVariant("A & B");
    // An entry without a text must give an empty string, not the word "undefined".
    QTest::newRow("no text") << QStringLiteral("KeyHelpers.plainMenuText(undefined)") << QVariant("");
}

void TestQuorvaneControls::keyHelpers()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);
    QQmlComponent component(sharedQmlEngine());
    // The expression becomes the binding of a property and is evaluated while the object is
    // created. A var property takes whatever type the helper returns, so one body serves the rows
    // with booleans and those with strings.
    component.setData(QStringLiteral("import QtQuick 2.15\nimport Quorvane.Utils 2.0\n"
                                     "QtObject { property var result: %1 }")
                          .arg(expression)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/test/Helpers.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("result"), expected);
}

void TestQuorvaneControls::frameShowsTheWindowsMenu()
{
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    QVERIFY2(!contextMenuOf(window.get()), "no menu is made before one shows");

    // Nine rows go in: separator, Copy, separator, separator, On top, Hidden, separator, More,
    // separator. Five entries must come out: the outer separators go, the pair in the middle
    // becomes one, and Hidden leaves no gap.
    MenuModel model(nullptr, -1);
    model.insertSeparator(-1);
    model.insertItem(model.createItem(QStringLiteral("&Copy")), -1);
    model.insertSeparator(-1);
    model.insertSeparator(-1);
    MenuBarItem *check = model.insertItem(model.createItem(QStringLiteral("On top")), -1);
    check->setCheckable(true);
    check->setChecked(true);
    MenuBarItem *hidden = model.insertItem(model.createItem(QStringLiteral("Hidden")), -1);
    hidden->setVisible(false);
    model.insertSeparator(-1);
    MenuBarItem *more = model.insertItem(model.createItem(QStringLiteral("More")), -1);
    auto *submodel = new MenuModel(more, -1);
    submodel->insertItem(submodel->createItem(QStringLiteral("Inner")), -1);
    more->setMenuModel(submodel);
    model.insertSeparator(-1);

    // The menu comes either as a QMenu in the first argument or as a MenuModel in the last, with
    // null for the other. The point is in window coordinates, as the checks of x and y below show.
    window->openContextMenu(nullptr, QPoint(50, 60), false, &model);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    // Leading, trailing and repeated separators and hidden entries are left out.
    QCOMPARE(entryTexts(menu), (QStringList{"Copy", "-", "On top", "-", "More"}));
    QCOMPARE(menu->property("x").toReal(), 50.0);
    QCOMPARE(menu->property("y").toReal(), 60.0);

    // Positions count the entries shown, not the rows of the model: On top is row 4 of the model
    // but entry 2 of the menu, and More is row 7 but entry 4.
    QQuickItem *copyEntry = entryAt(menu, 0);
    QCOMPARE(evaluate(copyEntry, QStringLiteral("Accessible.name")).toString(), QStringLiteral("Copy"));
    QQuickItem *checkEntry = entryAt(menu, 2);
    QVERIFY(checkEntry->property("itemChecked").toBool());
    QVERIFY(evaluate(checkEntry, QStringLiteral("Accessible.checked")).toBool());
    QQuickItem *moreEntry = entryAt(menu, 4);
    QCOMPARE(moreEntry->property("submenuModel").value<QObject *>(), submodel);

    // The entries follow their items while the menu is open.
    check->setChecked(false);
    // Checked without waiting: the entry has to follow its item within the setChecked() call.
    QVERIFY(!checkEntry->property("itemChecked").toBool());

    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));
}

// Covers the other way in, a QMenu instead of a MenuModel: choosing the QML entry must trigger the
// QAction behind it, once, and leave its neighbour alone.
void TestQuorvaneControls::choosingAnEntryRunsItsAction()
{
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);

    QMenu source;
    QAction *first = source.addAction(QStringLiteral("First"));
    QAction *second = source.addAction(QStringLiteral("Second"));
    QSignalSpy firstTriggered(first, &QAction::triggered);
    QSignalSpy secondTriggered(second, &QAction::triggered);

    window->openContextMenu(&source, QPoint(), false, nullptr);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    QCOMPARE(entryTexts(menu), (QStringList{"First", "Second"}));

    // A menu opens with no entry current, so the first Down takes First and the second Down takes
    // Second.
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Return);
    QTRY_VERIFY(!isOpen(menu));
    // The action may run only after the menu has closed, so its signal is waited for. Once it has
    // come, a stray trigger of the other action would show in the next check.
    QTRY_COMPARE(secondTriggered.count(), 1);
    QCOMPARE(firstTriggered.count(), 0);
}

void TestQuorvaneControls::submenuOpensBesideItsMenu()
{
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);

    MenuModel model(nullptr, -1);
    model.insertItem(model.createItem(QStringLiteral("First")), -1);
    MenuBarItem *more = model.insertItem(model.createItem(QStringLiteral("More")), -1);
    auto *submodel = new MenuModel(more, -1);
    MenuBarItem *inner = submodel->insertItem(submodel->createItem(QStringLiteral("Inner")), -1);
    MenuBarItem *last = submodel->insertItem(submodel->createItem(QStringLiteral("Last")), -1);
    more->setMenuModel(submodel);
    // Choosing an entry made from a MenuModel is observed through its item's deferredTrigger
    // signal, as there is no QAction here.
    QSignalSpy lastRun(last, &MenuBarItem::deferredTrigger);
    QSignalSpy innerRun(inner, &MenuBarItem::deferredTrigger);

    // Shown once, so that its width is known.
    window->openContextMenu(nullptr, QPoint(20, 10), false, &model);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));

    // At the window's right edge: the window has no room beside the menu,
    // the screen has.
    const int menuWidth = qRound(menu->property("width").toReal());
    // The menu's right edge lands on the window's right edge: in a window 400 wide, a menu 120
    // wide would stand at x = 280. The submenu can then find room only outside the window.
    window->openContextMenu(nullptr, QPoint(window->width() - menuWidth, 10), false, &model);
    QTRY_VERIFY(isOpen(menu));
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);

    // The submenu is a top-level window of its own, which is what lets it reach beyond the frame.
    // The pointer is used again further down, so the test also relies on the menu keeping one
    // submenu window across openings.
    auto *submenu = qobject_cast<QWindow *>(menu->property("submenuWindow").value<QObject *>());
    QVERIFY(submenu);
    QTRY_VERIFY(submenu->isVisible());
    // The menu's position is relative to its window while the submenu's geometry is in screen
    // coordinates, so the menu is mapped to the screen before the two are compared.
    const QRect menuRect(window->mapToGlobal(QPoint(qRound(menu->property("x").toReal()),
                                                    qRound(menu->property("y").toReal()))),
                         QSize(menuWidth, qRound(menu->property("height").toReal())));
    QVERIFY2(!submenu->geometry().intersects(menuRect), "the submenu covers its menu");
    QVERIFY(window->screen()->availableGeometry().contains(submenu->geometry()));
    // Either side will do, as the room on the screen decides. QRect::right() is the last column
    // inside the rectangle, so the strict comparisons still allow the two to touch.
    QVERIFY(submenu->geometry().left() > menuRect.right() || submenu->geometry().right() < menuRect.left());
    // The submenu's top lies level with More, entry 1 of the menu.
    QCOMPARE(submenu->geometry().top(), menuRect.top() + qRound(entryAt(menu, 1)->property("y").toReal()));

    // The keys reach the submenu: Down twice, Return runs its second entry.
    QTest::keyClick(window.get(), Qt::Key_Down);
    // Opened by a key, the submenu starts with its first entry current, so a single Down has
    // reached Last.
    QTest::keyClick(window.get(), Qt::Key_Return);
    QTRY_VERIFY(!isOpen(menu));
    // Not waited for: once the menu reports itself closed, its submenu must be gone too.
    QVERIFY(!submenu->isVisible());
    QTRY_COMPARE(lastRun.count(), 1);
    QCOMPARE(innerRun.count(), 0);

    // Left closes the submenu and keeps the menu.
    window->openContextMenu(nullptr, QPoint(20, 10), false, &model);
    QTRY_VERIFY(isOpen(menu));
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Down);
    // On an entry that has a submenu, Return opens it, as Right does.
    QTest::keyClick(window.get(), Qt::Key_Return);
    QTRY_VERIFY(submenu->isVisible());
    QTest::keyClick(window.get(), Qt::Key_Left);
    // Closing the submenu takes effect within the key event, so neither check waits.
    QVERIFY(!submenu->isVisible());
    QVERIFY(isOpen(menu));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));
}

// Menus and submenus take the width of their widest entry (text, shortcut
// and arrow): no entry is elided.
void TestQuorvaneControls::openSubmenuFollowsItsModel_data()
{
    // The submenu starts with two rows, so three make it grow, and one or none make it shrink.
    // Emptied, it must still stay open.
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("emptied and filled with more") << 3;
    QTest::newRow("emptied and filled with fewer") << 1;
    QTest::newRow("emptied") << 0;
}

// A submenu whose model is emptied and filled again while it is open (a
// provider's new list) shows the new entries, as high as they need.
void TestQuorvaneControls::openSubmenuFollowsItsModel()
{
    QFETCH(int, rowsAfter);
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    MenuModel model(nullptr, -1);
    MenuBarItem *more = model.insertItem(model.createItem(QStringLiteral("Locations")), -1);
    auto *submodel = new MenuModel(more, -1);
    for (const QString &text : {QStringLiteral("Home office"), QStringLiteral("Cabin")})
        submodel->insertItem(submodel->createItem(text), -1);
    more->setMenuModel(submodel);

    window->openContextMenu(nullptr, QPoint(10, 10), false, &model);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    // The cast to QQuickWindow also shows that a Quick window stands behind the property; any
    // other object would give null.
    auto *submenu = qobject_cast<QQuickWindow *>(menu->property("submenuWindow").value<QObject *>());
    QVERIFY(submenu);
    QTRY_VERIFY(submenu->isVisible());
    QTRY_COMPARE(submenu->property("rows").toList().size(), 2);
    // The height to compare with is taken only once both rows have arrived.
    const int twoRowsHigh = submenu->height();

    // No events run between emptying and refilling, so the test does not depend on how many steps
    // the submenu takes to catch up. It waits for the final number of rows.
    submodel->clear();
    QStringList texts;
    for (int i = 0; i < rowsAfter; ++i) {
        texts << QStringLiteral("Location %1").arg(i + 1);
        submodel->insertItem(submodel->createItem(texts.last()), -1);
    }
    QTRY_COMPARE(submenu->property("rows").toList().size(), rowsAfter);
    QVERIFY(submenu->isVisible());
    const QVariantList rows = submenu->property("rows").toList();
    for (int i = 0; i < rowsAfter; ++i)
        QCOMPARE(rows.at(i).value<QObject *>()->property("text").toString(), texts.at(i));
    // Only the direction is checked, since the exact height depends on font and style: higher with
    // three rows, lower with one or none.
    if (rowsAfter > 2)
        QTRY_VERIFY(submenu->height() > twoRowsHigh);
    else
        QTRY_VERIFY(submenu->height() < twoRowsHigh);
    // Escape closes one level at a time: first the submenu, then the menu.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));
}

void TestQuorvaneControls::openMenusFollowTheirEntries_data()
{
    QTest::addColumn<bool>("inSubmenu");
    // Of the entries A, B, C (B hidden at first where it shows): "show" B,
    // "hide" B, "move" C to the top, "add" D at the end or "remove" B.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("shown");
    // Both levels go through the same changes, since a menu and a submenu keep their rows in
    // different ways, as the reader `texts` in the test shows.
    for (bool inSubmenu : {false, true}) {
        const char *level = inSubmenu ? "submenu" : "menu";
        QTest::addRow("%s, an entry shows", level)
            << inSubmenu << QStringLiteral("show") << QStringList{"A", "B", "C"};
        QTest::addRow("%s, an entry hides", level) << inSubmenu << QStringLiteral("hide") << QStringList{"A", "C"};
        QTest::addRow("%s, an entry moves", level)
            << inSubmenu << QStringLiteral("move") << QStringList{"C", "A", "B"};
        QTest::addRow("%s, an entry comes", level)
            << inSubmenu << QStringLiteral("add") << QStringList{"A", "B", "C", "D"};
        QTest::addRow("%s, an entry goes", level) << inSubmenu << QStringLiteral("remove") << QStringList{"A", "C"};
        // A | B | C with B hidden, then A hidden and B shown: the other
        // separator now parts the entries.
        QTest::addRow("%s, entries trade places between separators", level)
            << inSubmenu << QStringLiteral("separator") << QStringList{"B", "-", "C"};
    }
}

// An open menu or submenu shows what its entries show now: an entry that
// comes into view while it is open (a session that may now be joined),
// one that goes out of view, and one that moves.
void TestQuorvaneControls::openMenusFollowTheirEntries()
{
    QFETCH(bool, inSubmenu);
    QFETCH(QString, change);
    QFETCH(QStringList, shown);
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    MenuModel model(nullptr, -1);
    // The changes below go to `level`, which is either the menu's own model or that of the submenu
    // under More.
    MenuModel *level = &model;
    if (inSubmenu) {
        MenuBarItem *more = model.insertItem(model.createItem(QStringLiteral("More")), -1);
        level = new MenuModel(more, -1);
        more->setMenuModel(level);
    }
    QList<MenuBarItem *> items;
    for (const QString &text : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        items << level->insertItem(level->createItem(text), -1);
    // Stands for whoever votes on an entry's visibility. The same object casts both votes, so that
    // its later true replaces its earlier false.
    QObject voter;
    if (change == QLatin1String("separator")) {
        // The later position goes first: A B C becomes A B | C and then A | B | C. The other way
        // round, the second separator would land next to the first and give A | | B C.
        level->insertSeparator(2);
        level->insertSeparator(1);
        items.at(1)->stateBinder()->setSecondKindVote(false, &voter);
    }
    if (change == QLatin1String("show"))
        items.at(1)->stateBinder()->setSecondKindVote(false, &voter);

    window->openContextMenu(nullptr, QPoint(10, 10), false, &model);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    // Stays null in the rows for the menu itself. The reader and the checks below use that to tell
    // which level they are looking at.
    QQuickWindow *submenu = nullptr;
    if (inSubmenu) {
        QTest::keyClick(window.get(), Qt::Key_Down);
        QTest::keyClick(window.get(), Qt::Key_Right);
        submenu = qobject_cast<QQuickWindow *>(menu->property("submenuWindow").value<QObject *>());
        QVERIFY(submenu);
        QTRY_VERIFY(submenu->isVisible());
    }
    // Reads what the level under test shows at the moment of the call. A submenu lists its rows
    // with null for a separator; a menu is walked entry by entry, leaving out invisible ones.
    // Separators in a menu count even if invisible, so a surplus one must be gone from the menu,
    // not merely hidden.
    const auto texts = [menu, submenu] {
        QStringList result;
        if (submenu) {
            const QVariantList rows = submenu->property("rows").toList();
            for (const QVariant &row : rows) {
                QObject *item = row.value<QObject *>();
                result << (item ? item->property("text").toString() : QStringLiteral("-"));
            }
            return result;
        }
        for (int i = 0; i < menu->property("count").toInt(); ++i) {
            QQuickItem *entry = entryAt(menu, i);
            if (QString::fromLatin1(entry->metaObject()->className()).contains(QLatin1String("Separator")))
                result << QStringLiteral("-");
            else if (entry->isVisible())
                result << entry->property("plainText").toString();
        }
        return result;
    };

    if (change == QLatin1String("show"))
        items.at(1)->stateBinder()->setSecondKindVote(true, &voter);
    else if (change == QLatin1String("separator")) {
        // With A hidden and B shown, the rows read | B | C. The first separator now leads and
        // drops out, the second parts B from C. Before the change it was A | | C, shown with a
        // single separator.
        items.at(0)->stateBinder()->setSecondKindVote(false, &voter);
        items.at(1)->stateBinder()->setSecondKindVote(true, &voter);
    }
    else if (change == QLatin1String("hide"))
        items.at(1)->stateBinder()->setSecondKindVote(false, &voter);
    else if (change == QLatin1String("move"))
        level->moveItem(items.at(2), 0);
    else if (change == QLatin1String("add"))
        level->insertItem(level->createItem(QStringLiteral("D")), -1);
    else
        level->removeItem(items.at(1));
    // The QTRY macro calls texts() again on each try, so the list is read afresh until it matches
    // or time runs out.
    QTRY_COMPARE(texts(), shown);
    // The menu is as high as its entries: none is cut off, and it is no
    // empty strip.
    if (!submenu) {
        auto *list = menu->property("contentItem").value<QQuickItem *>();
        QVERIFY(list);
        // Waits for real content first; otherwise the comparison below could pass with both
        // heights at zero.
        QTRY_VERIFY(list->property("contentHeight").toReal() > 0);
        QTRY_COMPARE(list->height(), list->property("contentHeight").toReal());
    }
    QVERIFY(isOpen(menu));
    if (submenu)
        QVERIFY(submenu->isVisible());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    if (submenu)
        QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));
}

void TestQuorvaneControls::openMenuTakesTheHeightOfItsEntries_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // Twenty entries do not fit the window: the menu is cut to it.
    QTest::newRow("most entries go from a menu cut to its window") << 20 << 3;
    QTest::newRow("entries come to a short menu") << 3 << 6;
    QTest::newRow("entries come to more than the window holds") << 3 << 20;
}

// A menu whose entries come or go while it is open (participants joining
// and leaving a meeting) takes the height they need, within its window.
void TestQuorvaneControls::openMenuTakesTheHeightOfItsEntries()
{
    QFETCH(int, before);
    QFETCH(int, after);
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    MenuModel model(nullptr, -1);
    // Every entry has one line and the same kind of text, so the number of entries alone decides
    // how high the menu wants to be.
    for (int i = 0; i < before; ++i)
        model.insertItem(model.createItem(QStringLiteral("Entry %1").arg(i + 1)), -1);
    window->openContextMenu(nullptr, QPoint(10, 10), false, &model);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    auto *list = menu->property("contentItem").value<QQuickItem *>();
    QVERIFY(list);
    // The list must have been laid out once before the entries change, or the test would see an
    // opening menu instead of an open one.
    QTRY_VERIFY(list->height() > 0);

    // Both loops read the count again on each pass; one of them runs for a given row and the other
    // does nothing. Going from 20 to 3 removes from the end, going from 3 to 20 appends Entry 4 to
    // Entry 20.
    while (model.count() > after)
        model.removeItem(model.itemAt(model.count() - 1));
    while (model.count() < after)
        model.insertItem(model.createItem(QStringLiteral("Entry %1").arg(model.count() + 1)), -1);
    QTRY_COMPARE(menu->property("count").toInt(), after);
    QTRY_VERIFY(list->property("contentHeight").toReal() > 0);
    const auto bottom = [menu] { return menu->property("y").toReal() + menu->property("height").toReal(); };
    // Three or six entries fit the window, so the list must be exactly as high as its content.
    // Twenty do not fit: the list must be lower than its content, yet fill more than 200 of the
    // window's 300.
    if (after < 10)
        QTRY_COMPARE(list->height(), list->property("contentHeight").toReal());
    else
        QTRY_VERIFY(list->height() > 200 && list->height() < list->property("contentHeight").toReal());
    // However many entries come, the menu's lower edge must stay within the window.
    QVERIFY(bottom() <= window->height());
    QVERIFY(isOpen(menu));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));
}

void TestQuorvaneControls::entriesAreAsWideAsTheirTexts()
{
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    MenuModel model(nullptr, -1);
    // Text, shortcut and submenu arrow compete for the width of a row, so the entries mix long
    // texts, shortcuts with several modifiers and rows with an arrow. If the width left one of
    // these out, a text would be elided.
    MenuBarItem *selectAll = model.insertItem(model.createItem(QStringLiteral("Alles ausw\u00e4hlen")), -1);
    selectAll->setKeySequence(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_A));
    MenuBarItem *more = model.insertItem(model.createItem(QStringLiteral("Chat-Verlauf anzeigen und mehr")), -1);
    auto *submodel = new MenuModel(more, -1);
    MenuBarItem *inner =
        submodel->insertItem(submodel->createItem(QStringLiteral("Voicemails anzeigen und abspielen")), -1);
    inner->setKeySequence(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F3));
    MenuBarItem *nested = submodel->insertItem(submodel->createItem(QStringLiteral("Weitere Ansichten")), -1);
    // Nested needs a submenu only for its arrow. The single entry in it is never opened.
    nested->setMenuModel(new MenuModel(nested, -1));
    nested->menuModel()->insertItem(nested->menuModel()->createItem(QStringLiteral("x")), -1);
    more->setMenuModel(submodel);

    window->openContextMenu(nullptr, QPoint(10, 10), false, &model);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    for (int i = 0; i < 2; ++i) {
        QQuickItem *entry = entryAt(menu, i);
        // Retried, because the width may settle only some time after the menu has opened.
        QTRY_VERIFY2(!textTruncated(entry, entry->property("plainText").toString()),
                     qPrintable(entry->property("plainText").toString()));
    }
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    auto *submenu = qobject_cast<QQuickWindow *>(menu->property("submenuWindow").value<QObject *>());
    QVERIFY(submenu);
    QTRY_VERIFY(submenu->isVisible());
    // The submenu is searched from its content item by the items' own texts. These contain no
    // ampersand, so they equal what is displayed.
    for (const MenuBarItem *item : {inner, nested})
        QTRY_VERIFY2(!textTruncated(submenu->contentItem(), item->text()), qPrintable(item->text()));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));
}

void TestQuorvaneControls::entriesFollowTextsChangingTogether_data()
{
    // The texts start out lengthened, so an empty suffix really shortens them: "Copy and a little
    // more" with 22 characters becomes "Kopieren" with 8, or 34 with the long suffix.
    QTest::addColumn<QString>("suffix");
    QTest::newRow("longer texts") << QStringLiteral(" (Anzeigen und bearbeiten)");
    QTest::newRow("shorter texts") << QString();
}

// Every text of an open menu and its submenu changes at once (the items of
// a menu that follow the language): each entry still shows its text whole,
// and the menus lay out without a binding loop.
void TestQuorvaneControls::entriesFollowTextsChangingTogether()
{
    QFETCH(QString, suffix);
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    MenuModel model(nullptr, -1);
    // The order matters: entries 0 and 1 belong to the menu, 2 and 3 to the submenu, and the
    // translations below are matched by the same positions.
    QList<MenuBarItem *> items;
    items << model.insertItem(model.createItem(QStringLiteral("Copy")), -1);
    MenuBarItem *more = model.insertItem(model.createItem(QStringLiteral("More")), -1);
    items << more;
    auto *submodel = new MenuModel(more, -1);
    items << submodel->insertItem(submodel->createItem(QStringLiteral("Inner")), -1);
    items << submodel->insertItem(submodel->createItem(QStringLiteral("Last")), -1);
    items.last()->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_L));
    more->setMenuModel(submodel);
    for (MenuBarItem *item : qAsConst(items))
        item->setText(item->text() + QStringLiteral(" and a little more"));

    window->openContextMenu(nullptr, QPoint(10, 10), false, &model);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    auto *submenu = qobject_cast<QQuickWindow *>(menu->property("submenuWindow").value<QObject *>());
    QVERIFY(submenu);
    QTRY_VERIFY(submenu->isVisible());

    // One text per item, in the order in which `items` was filled. The loop below runs over the
    // items, so an item added there needs a text here.
    const QString translated[] = {QStringLiteral("Kopieren"), QStringLiteral("Weitere"), QStringLiteral("Innen"),
                                  QStringLiteral("Zuletzt")};
    // No events run between these calls, so the texts of both levels change together. A binding
    // loop set off by this is reported by QML as a warning, which cleanup() turns into a failure.
    for (int i = 0; i < items.size(); ++i)
        items.at(i)->setText(translated[i] + suffix);
    for (int i = 0; i < 2; ++i) {
        QQuickItem *entry = entryAt(menu, i);
        QTRY_VERIFY2(!textTruncated(entry, entry->property("plainText").toString()),
                     qPrintable(entry->property("plainText").toString()));
    }
    for (int i = 2; i < items.size(); ++i)
        QTRY_VERIFY2(!textTruncated(submenu->contentItem(), items.at(i)->text()), qPrintable(items.at(i)->text()));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));
}

void TestQuorvaneControls::submenuOpenedAgainKeepsItsWidth_data()
{
    QTest::addColumn<bool>("disabledBetween");
    QTest::newRow("opened again") << false;
    QTest::newRow("entries off and on again between") << true;
}

// A submenu opened a second time, with the same entries as the first time
// (their service went down and up between, say), is as wide as its widest
// entry again: no entry is cut short.
void TestQuorvaneControls::submenuOpenedAgainKeepsItsWidth()
{
    QFETCH(bool, disabledBetween);
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    MenuModel model(nullptr, -1);
    model.insertItem(model.createItem(QStringLiteral("View")), -1);
    MenuBarItem *presence = model.insertItem(model.createItem(QStringLiteral("Presence")), -1);
    auto *states = new MenuModel(presence, -1);
    QList<MenuBarItem *> entries;
    entries << states->insertItem(states->createItem(QStringLiteral("Automatic")), -1);
    entries << states->insertItem(states->createItem(QStringLiteral("Available")), -1);
    states->insertSeparator(-1);
    entries << states->insertItem(states->createItem(QStringLiteral("Inactive")), -1);
    // The longest shortcuts sit on the first two entries only, so the width depends on text and
    // shortcut together and not on the longest text.
    entries.at(0)->setKeySequence(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F11));
    entries.at(1)->setKeySequence(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F12));
    presence->setMenuModel(states);

    // Opens the menu and its submenu by keyboard; the submenu's window.
    const auto openSubmenu = [&]() -> QQuickWindow * {
        // Uses no QVERIFY, which would need a function returning void; a menu or submenu that
        // fails to open is reported as null for the caller to check.
        window->openContextMenu(nullptr, QPoint(10, 10), false, &model);
        QObject *menu = openMenuOf(window.get());
        if (!menu)
            return nullptr;
        QTest::keyClick(window.get(), Qt::Key_Down);
        QTest::keyClick(window.get(), Qt::Key_Down);
        QTest::keyClick(window.get(), Qt::Key_Right);
        auto *submenu = qobject_cast<QQuickWindow *>(menu->property("submenuWindow").value<QObject *>());
        return submenu && QTest::qWaitFor([submenu] { return submenu->isVisible(); }) ? submenu : nullptr;
    };
    // One Escape for the submenu, one for the menu; false if the menu has not closed in time.
    const auto closeMenu = [&] {
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QObject *menu = contextMenuOf(window.get());
        return QTest::qWaitFor([menu] { return !isOpen(menu); });
    };

    QQuickWindow *submenu = openSubmenu();
    QVERIFY(submenu);
    for (const MenuBarItem *entry : qAsConst(entries))
        QTRY_VERIFY2(!textTruncated(submenu->contentItem(), entry->text()), qPrintable(entry->text()));
    // Measured only after all the texts are shown whole, so this is the settled width that the
    // second opening has to match.
    const int width = submenu->width();
    QVERIFY(closeMenu());

    if (disabledBetween) {
        for (MenuBarItem *entry : qAsConst(entries))
            entry->setEnabled(false);
        // Lets the closed menu react to the entries being off before they come on again. Without
        // it, the two changes could reach it as one.
        QCoreApplication::processEvents();
        for (MenuBarItem *entry : qAsConst(entries))
            entry->setEnabled(true);
    }
    // Looked up again instead of reusing the old pointer, so the test does not depend on whether
    // the submenu's window is kept or made anew.
    submenu = openSubmenu();
    QVERIFY(submenu);
    for (const MenuBarItem *entry : qAsConst(entries))
        QTRY_VERIFY2(!textTruncated(submenu->contentItem(), entry->text()), qPrintable(entry->text()));
    // An unclipped text alone would also allow a submenu that had become too wide, so the width
    // itself must be the same.
    QCOMPARE(submenu->width(), width);
    QVERIFY(closeMenu());
}

void TestQuorvaneControls::handedOverMenuGoesWhenTheMenuCloses()
{
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);

    // A QPointer turns null when its object is deleted, which is how the test sees the menu go.
    // Nothing here deletes it: the true in openContextMenu() hands it over.
    QPointer<QMenu> source = new QMenu;
    source->addAction(QStringLiteral("Only"));
    window->openContextMenu(source, QPoint(20, 20), true, nullptr);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    // The menu must outlive the call that hands it over, as its actions are still needed while it
    // is open.
    QVERIFY(source);

    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));
    // Waited for separately, since the deletion may come some time after the menu has closed.
    QTRY_VERIFY(source.isNull());
}

void TestQuorvaneControls::keyboardAsksForTheContextMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("requests");
    QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << 1;
    QTest::newRow("shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 1;
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << 0;
}

void TestQuorvaneControls::keyboardAsksForTheContextMenu()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, requests);

    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    QQuickItem *page = window->rootObject();
    auto *field = page->property("field").value<QQuickItem *>();
    // Keys go to the item with focus, and the expected point is worked out from this field, so the
    // field must have focus before a key is sent.
    QTRY_VERIFY(field->hasActiveFocus());

    QTest::keyClick(window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The page counts the requests it receives. The count is read straight after the key, so the
    // request has to be made within the key event.
    QCOMPARE(page->property("requests").toInt(), requests);
    if (requests > 0) {
        // The middle of the focused field, in window coordinates.
        QCOMPARE(page->property("lastRequest").toPointF(), QPointF(140, 42));
    }
    // Nothing to show without a model: no menu opens.
    QObject *menu = contextMenuOf(window.get());
    // The frame may have made no menu at all, so null counts as closed.
    QVERIFY(!menu || !isOpen(menu));
}

void TestQuorvaneControls::keyboardMenuModelOpensDirectly()
{
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    QQuickItem *page = window->rootObject();
    MenuModel model(nullptr, -1);
    model.insertItem(model.createItem(QStringLiteral("Paste")), -1);
    // Passed as a plain QObject pointer, the form in which a QML property holds an object.
    page->setProperty("keyboardMenuModel", QVariant::fromValue<QObject *>(&model));
    QTRY_VERIFY(page->property("field").value<QQuickItem *>()->hasActiveFocus());

    QSignalSpy openQml(window.get(), &QmlWindow::openQmlMenu);
    QTest::keyClick(window.get(), Qt::Key_Menu);
    // The one key press must ask for the menu exactly once, and do so before keyClick() returns.
    QCOMPARE(openQml.count(), 1);
    // The same point as in keyboardAsksForTheContextMenu(), the middle of the focused field.
    QCOMPARE(openQml.first().at(0).toPoint(), QPoint(140, 42));
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    QCOMPARE(entryTexts(menu), QStringList{"Paste"});
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));
}

void TestQuorvaneControls::coloursFollowTheStyle()
{
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    QQuickItem *page = window->rootObject();
    QCOMPARE(page->property("backgroundColor").value<QColor>(), m_style->getColor(QStringLiteral("ContentBackground")));

    // Flips the mode whatever it was and compares at once: the page's colour must follow within
    // the call. The expected colour is asked from the style again, so no colour value is fixed
    // here.
    m_style->setDarkMode(!m_style->darkMode());
    QCOMPARE(page->property("backgroundColor").value<QColor>(), m_style->getColor(QStringLiteral("ContentBackground")));
    // The style is shared with the tests that run later, so the mode is flipped back.
    m_style->setDarkMode(!m_style->darkMode());
}

void TestQuorvaneControls::thirdLevelOpens_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Right") << QStringLiteral("Right");
    QTest::newRow("Return") << QStringLiteral("Return");
    QTest::newRow("Space") << QStringLiteral("Space");
    QTest::newRow("pointer resting") << QStringLiteral("hover");
    QTest::newRow("click") << QStringLiteral("click");
}

// An entry of a submenu that has a submenu of its own shows the arrow and
// opens it beside the submenu, by keyboard and pointer; its entries run.
void TestQuorvaneControls::thirdLevelOpens()
{
    QFETCH(QString, how);
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    ThreeLevels menus;
    QSignalSpy workRun(menus.work, &MenuBarItem::deferredTrigger);
    // Add to Group opens a submenu, so choosing it must not run it. This spy has to stay at zero
    // throughout.
    QSignalSpy addRun(menus.addToGroup, &MenuBarItem::deferredTrigger);

    window->openContextMenu(nullptr, QPoint(10, 10), false, &menus.top);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    auto *second = qobject_cast<QQuickWindow *>(menu->property("submenuWindow").value<QObject *>());
    QVERIFY(second);
    QTRY_VERIFY(second->isVisible());

    // The entries are found by their items and not by position, so the test does not depend on how
    // the submenu arranges them.
    QQuickItem *callEntry = entryShowing(second->contentItem(), menus.call);
    QQuickItem *groupEntry = entryShowing(second->contentItem(), menus.addToGroup);
    QVERIFY(callEntry && groupEntry);
    QVERIFY(!callEntry->property("opensSubmenu").toBool());
    QVERIFY(groupEntry->property("opensSubmenu").toBool());
    QTRY_VERIFY(groupEntry->property("arrow").value<QQuickItem *>()->isVisible());

    // The mouse functions take window coordinates, so the entry's centre is mapped to the scene of
    // the second window, where the pointer events go.
    const QPoint groupCentre = groupEntry->mapToScene(QPointF(groupEntry->width() / 2, groupEntry->height() / 2))
                                   .toPoint();
    if (how == QLatin1String("hover")) {
        QTest::mouseMove(second, groupCentre);
    } else if (how == QLatin1String("click")) {
        QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, groupCentre);
    } else {
        // The second level was opened by a key and starts on Call, so one Down reaches Add to
        // Group.
        QTest::keyClick(window.get(), Qt::Key_Down);
        QTest::keyClick(window.get(), how == QLatin1String("Right")    ? Qt::Key_Right
                                      : how == QLatin1String("Return") ? Qt::Key_Return
                                                                       : Qt::Key_Space);
    }
    auto *third = qobject_cast<QQuickWindow *>(second->property("submenuWindow").value<QObject *>());
    QVERIFY(third);
    QTRY_VERIFY(third->isVisible());
    QVERIFY(second->isVisible());
    QVERIFY(isOpen(menu));
    QCOMPARE(addRun.count(), 0);
    // Beside the submenu, not over it, with the group entry's top.
    QVERIFY(!third->geometry().intersects(second->geometry()));
    // The group entry's top on the screen. The third level must begin below the second level's top
    // and no lower than this entry, which leaves some play for its own padding.
    const int groupTop = second->mapToGlobal(groupEntry->mapToScene(QPointF(0, 0)).toPoint()).y();
    QVERIFY(third->geometry().top() > second->geometry().top());
    QVERIFY(third->geometry().top() <= groupTop);
    const QVariantList rows = third->property("rows").toList();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).value<QObject *>(), menus.work);

    if (how == QLatin1String("hover")) {
        // The pointer moving on to another entry closes it again.
        QTest::mouseMove(second, callEntry->mapToScene(QPointF(callEntry->width() / 2, 2)).toPoint());
        QTRY_VERIFY(!third->isVisible());
        QVERIFY(second->isVisible());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!isOpen(menu));
        // The steps below choose an entry and close the whole menu, while this row has already
        // closed it.
        return;
    }
    // The keys reach the third level: Down, Return runs its second entry
    // and every level closes.
    // Opened by a key, its first entry is current; by the pointer, none.
    const bool byKey = how != QLatin1String("click");
    QCOMPARE(third->property("currentIndex").toInt(), byKey ? 0 : -1);
    QTest::keyClick(window.get(), Qt::Key_Down);
    // After a key the steps go from 0 to 1. After a click they start at -1, where nothing is
    // current, so it takes two: from -1 to 0, then to 1.
    if (!byKey)
        QTest::keyClick(window.get(), Qt::Key_Down);
    QCOMPARE(third->property("currentIndex").toInt(), 1);
    // Down past the last entry wraps round, and back again.
    QTest::keyClick(window.get(), Qt::Key_Down);
    // There are two entries, so Down from 1 comes back to 0, and Up then returns to 1, which is
    // Work.
    QCOMPARE(third->property("currentIndex").toInt(), 0);
    QTest::keyClick(window.get(), Qt::Key_Up);
    QCOMPARE(third->property("currentIndex").toInt(), 1);
    QTest::keyClick(window.get(), Qt::Key_Return);
    QTRY_VERIFY(!isOpen(menu));
    QVERIFY(!second->isVisible());
    QVERIFY(!third->isVisible());
    // The run may follow only after the menus have closed, so it is waited for. The spy on Add to
    // Group is checked last, when a stray run would have shown.
    QTRY_COMPARE(workRun.count(), 1);
    QCOMPARE(addRun.count(), 0);
}

void TestQuorvaneControls::thirdLevelCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// Left and Escape close the innermost submenu only, one level at a time;
// closing the menu closes every level.
void TestQuorvaneControls::thirdLevelCloses()
{
    QFETCH(int, key);
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    ThreeLevels menus;

    window->openContextMenu(nullptr, QPoint(10, 10), false, &menus.top);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    auto *second = qobject_cast<QQuickWindow *>(menu->property("submenuWindow").value<QObject *>());
    QVERIFY(second);
    QTRY_VERIFY(second->isVisible());
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    auto *third = qobject_cast<QQuickWindow *>(second->property("submenuWindow").value<QObject *>());
    QVERIFY(third);
    QTRY_VERIFY(third->isVisible());

    QTest::keyClick(window.get(), Qt::Key(key));
    // Checked without waiting: the innermost level goes within the key event, and the two levels
    // around it must stay.
    QVERIFY(!third->isVisible());
    QVERIFY(second->isVisible());
    QVERIFY(isOpen(menu));
    // Open again from where the keyboard stands, then one level more.
    QTest::keyClick(window.get(), Qt::Key_Right);
    // Add to Group is still current in the second level, so Right alone brings the third back; no
    // Down comes first.
    QTRY_VERIFY(third->isVisible());
    QTest::keyClick(window.get(), Qt::Key(key));
    // Two presses close two levels, the third and then the second. The menu itself must survive
    // both.
    QTest::keyClick(window.get(), Qt::Key(key));
    QVERIFY(!third->isVisible());
    QVERIFY(!second->isVisible());
    QVERIFY(isOpen(menu));

    // The menu closing takes both submenus along.
    QTest::keyClick(window.get(), Qt::Key_Right);
    // Contacts is still the menu's current entry, so Right alone was enough here. The second level
    // starts afresh on Call, which is why a Down follows before the next Right.
    QTRY_VERIFY(second->isVisible());
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTRY_VERIFY(third->isVisible());
    // Closed through its method and not by a key, so no key handling can close the submenus one by
    // one beforehand.
    QMetaObject::invokeMethod(menu, "close");
    QTRY_VERIFY(!isOpen(menu));
    QVERIFY(!second->isVisible());
    QVERIFY(!third->isVisible());
}

// The submenu a submenu opened closes when that submenu's entries change
// (the entry that opened it may be gone); the submenu shows the new ones.
void TestQuorvaneControls::thirdLevelClosesWhenItsMenuChanges()
{
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    ThreeLevels menus;
    window->openContextMenu(nullptr, QPoint(10, 10), false, &menus.top);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    auto *second = qobject_cast<QQuickWindow *>(menu->property("submenuWindow").value<QObject *>());
    QVERIFY(second);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    auto *third = qobject_cast<QQuickWindow *>(second->property("submenuWindow").value<QObject *>());
    QVERIFY(third);
    QTRY_VERIFY(third->isVisible());

    // The model of the second level, the one whose submenu is open. The new row goes to its end.
    MenuModel *secondModel = menus.contacts->menuModel();
    secondModel->insertItem(secondModel->createItem(QStringLiteral("Video Call")), -1);
    // Call and Add to Group remain and Video Call joins them. The third level must close although
    // the entry that opened it is still there.
    QTRY_COMPARE(second->property("rows").toList().size(), 3);
    QVERIFY(!third->isVisible());
    QVERIFY(second->isVisible());
    QVERIFY(isOpen(menu));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));
}

void TestQuorvaneControls::openMenuFollowsARemovedRow_data()
{
    // Rows count from 0. With submenuOpen the open submenu belongs to row 1, Bruno, so removing
    // row 1 takes its parent entry and removing row 2 takes its neighbour.
    QTest::addColumn<int>("removedRow");
    QTest::addColumn<bool>("submenuOpen");
    QTest::addColumn<int>("windowHeight");
    QTest::newRow("first row") << 0 << false << 400;
    QTest::newRow("last row") << 3 << false << 400;
    QTest::newRow("row whose submenu is open") << 1 << true << 400;
    QTest::newRow("row beside an open submenu") << 2 << true << 400;
    QTest::newRow("first row, menu cut short by the window") << 0 << false << 100;
    QTest::newRow("open submenu's row, menu cut short by the window") << 1 << true << 100;
}

// A row that goes while its menu is open (a participant leaves, a session
// ends): the menu keeps its other entries at their height, and the next
// menu shown is as high as its own entries, with no room left over; a menu
// taller than its window's room stays inside it.
void TestQuorvaneControls::openMenuFollowsARemovedRow()
{
    QFETCH(int, removedRow);
    QFETCH(bool, submenuOpen);
    QFETCH(int, windowHeight);
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    window->resize(400, windowHeight);
    // The menu's room comes from the window, so the page must have its new height before a menu
    // opens.
    QTRY_COMPARE(window->rootObject()->height(), qreal(windowHeight));

    MenuModel model(nullptr, -1);
    QList<MenuBarItem *> rows;
    for (const QString &text : {QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Clara"),
                                QStringLiteral("Dario")}) {
        MenuBarItem *row = model.insertItem(model.createItem(text), -1);
        // Each row gets a submenu, so the one that is open can be chosen by the number of Downs
        // alone.
        auto *submodel = new MenuModel(row, -1);
        submodel->insertItem(submodel->createItem(QStringLiteral("Mute")), -1);
        row->setMenuModel(submodel);
        rows << row;
    }
    MenuModel small(nullptr, -1);
    small.insertItem(small.createItem(QStringLiteral("Only")), -1);

    window->openContextMenu(nullptr, QPoint(10, 10), false, &model);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    const qreal padding = menu->property("topPadding").toReal() + menu->property("bottomPadding").toReal();
    // Measured from the live menu, so the expected heights hold for whatever font and style are in
    // use.
    const qreal rowHeight = entryAt(menu, 0)->height();
    QVERIFY(rowHeight > 0);
    // As high as `count` entries, or as the room the window has.
    const qreal room = windowHeight;
    // For example, with rows 30 high and a padding of 10, four rows need 130: a window 400 high
    // gives them 130, one 100 high cuts them to 100.
    const auto heightFor = [&](int count) { return qMin(padding + count * rowHeight, room); };
    QTRY_COMPARE(menu->property("height").toReal(), heightFor(4));
    QWindow *submenu = nullptr;
    if (submenuOpen) {
        QTest::keyClick(window.get(), Qt::Key_Down);
        QTest::keyClick(window.get(), Qt::Key_Down);
        QTest::keyClick(window.get(), Qt::Key_Right);
        submenu = qobject_cast<QWindow *>(menu->property("submenuWindow").value<QObject *>());
        QVERIFY(submenu);
        QTRY_VERIFY(submenu->isVisible());
    }

    QStringList expected{"Anna", "Bruno", "Clara", "Dario"};
    // The same row leaves the expected list and the model. Without row 0, what remains is Bruno,
    // Clara and Dario.
    expected.removeAt(removedRow);
    model.removeItem(rows.at(removedRow));

    QTRY_COMPARE(entryTexts(menu), expected);
    QVERIFY(isOpen(menu));
    QTRY_COMPARE(menu->property("height").toReal(), heightFor(3));
    auto *list = menu->property("contentItem").value<QQuickItem *>();
    QVERIFY(list);
    // The list gets the menu's height less its padding, also when the window cuts the menu short.
    QTRY_COMPARE(list->height(), heightFor(3) - padding);
    for (int i = 0; i < expected.size(); ++i) {
        QQuickItem *entry = entryAt(menu, i);
        QVERIFY(entry->isVisible());
        QCOMPARE(entry->height(), rowHeight);
        // The remaining entries must follow one another without a gap where the removed row stood:
        // the third one starts at twice the row height.
        QCOMPARE(entry->y(), i * rowHeight);
    }
    // The content keeps its full height even if the menu is cut short; the list then shows a part
    // of it.
    QCOMPARE(list->property("contentHeight").toReal(), expected.size() * rowHeight);
    // Only when the submenu's own row has gone must the submenu be closed already. For row 2,
    // nothing is required until the menu closes.
    if (submenu && removedRow == 1)
        QVERIFY(!submenu->isVisible());

    // The next menus are as high as their own entries.
    QMetaObject::invokeMethod(menu, "close");
    QTRY_VERIFY(!isOpen(menu));
    if (submenu)
        QVERIFY(!submenu->isVisible());
    // First one entry, then the three left in `model`, all in the same menu object, so a height
    // kept from the menu before would show in either direction.
    for (MenuModel *next : {&small, &model}) {
        window->openContextMenu(nullptr, QPoint(10, 10), false, next);
        QTRY_VERIFY(isOpen(menu));
        QTRY_COMPARE(menu->property("height").toReal(), heightFor(next->count()));
        QMetaObject::invokeMethod(menu, "close");
        QTRY_VERIFY(!isOpen(menu));
    }
}

void TestQuorvaneControls::arrowFromNoEntryTakesAnEnd_data()
{
    QTest::addColumn<int>("key");
    // One flag per entry, so the length of the list also sets how many entries the menu has.
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<int>("current");
    QTest::newRow("up takes the last") << int(Qt::Key_Up) << QList<bool>{true, true, true} << 2;
    // From no entry, Up first meets entry 2, which is disabled, and goes on to entry 1. The last
    // row is the same seen from the other end: Down passes 0 and takes 1.
    QTest::newRow("up passes a disabled last") << int(Qt::Key_Up) << QList<bool>{true, true, false} << 1;
    QTest::newRow("down takes the first") << int(Qt::Key_Down) << QList<bool>{true, true, true} << 0;
    QTest::newRow("down passes a disabled first") << int(Qt::Key_Down) << QList<bool>{false, true, true} << 1;
}

// An open menu with no entry chosen: Up chooses the last enabled entry,
// Down the first, as in every menu.
void TestQuorvaneControls::arrowFromNoEntryTakesAnEnd()
{
    QFETCH(int, key);
    QFETCH(QList<bool>, enabled);
    QFETCH(int, current);
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    MenuModel model(nullptr, -1);
    for (int i = 0; i < enabled.size(); ++i) {
        MenuBarItem *item = model.insertItem(model.createItem(QStringLiteral("Entry %1").arg(i + 1)), -1);
        item->setEnabled(enabled.at(i));
    }
    window->openContextMenu(nullptr, QPoint(10, 10), false, &model);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    // A menu just opened has no current entry. The test starts from this state, so it is checked
    // before the key is sent.
    QCOMPARE(menu->property("currentIndex").toInt(), -1);
    QTest::keyClick(window.get(), Qt::Key(key));
    QTRY_COMPARE(menu->property("currentIndex").toInt(), current);
    // The current entry must also look chosen, so its own highlight is checked besides the menu's
    // index.
    QVERIFY(entryAt(menu, current)->property("highlighted").toBool());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));
}

void TestQuorvaneControls::hiddenWindowTakesItsMenusAlong_data()
{
    QTest::addColumn<bool>("minimize");
    QTest::newRow("minimized") << true;
    QTest::newRow("hidden") << false;
}

// A window minimized or hidden while a submenu of its menu is open: the
// submenu's own window goes as well, and the menu does not come back with
// the window.
void TestQuorvaneControls::hiddenWindowTakesItsMenusAlong()
{
    QFETCH(bool, minimize);
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    ThreeLevels menus;
    window->openContextMenu(nullptr, QPoint(10, 10), false, &menus.top);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    auto *second = qobject_cast<QWindow *>(menu->property("submenuWindow").value<QObject *>());
    QVERIFY(second);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    auto *third = qobject_cast<QWindow *>(second->property("submenuWindow").value<QObject *>());
    QVERIFY(third);
    QTRY_VERIFY(third->isVisible());

    if (minimize)
        window->showMinimized();
    else
        window->hide();
    // The submenus are separate windows and have to be closed along with the frame. Once the
    // second is gone, the third must be gone as well.
    QTRY_VERIFY(!second->isVisible());
    QVERIFY(!third->isVisible());
    QTRY_VERIFY(!isOpen(menu));

    // The window is brought back the same way after either kind of hiding, and the checks wait
    // until it is exposed, when a menu returning with it could show.
    window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(!isOpen(menu));
    QVERIFY(!second->isVisible());
}

// A menu opened after one its window was too short for (the menu bar's
// long Communications menu, then its Call menu) is as high as its own
// entries, with no blank room below them.
void TestQuorvaneControls::menuAfterATallerOneTakesItsOwnHeight()
{
    std::unique_ptr<QmlWindow> window = showFrame();
    QVERIFY(window);
    QTRY_COMPARE(window->rootObject()->height(), qreal(300));
    MenuModel tall(nullptr, -1);
    // Fifteen entries need more than the window's 300, the six of the second menu need less. The
    // test depends on this difference.
    for (int i = 0; i < 15; ++i)
        tall.insertItem(tall.createItem(QStringLiteral("Tall %1").arg(i + 1)), -1);
    MenuModel shorter(nullptr, -1);
    for (int i = 0; i < 6; ++i)
        shorter.insertItem(shorter.createItem(QStringLiteral("Short %1").arg(i + 1)), -1);

    window->openContextMenu(nullptr, QPoint(10, 30), false, &tall);
    QObject *menu = openMenuOf(window.get());
    QVERIFY(menu);
    // Opened at y = 30, the menu must still take all 300 of the window and not just the 270 below
    // that point.
    QTRY_COMPARE(menu->property("height").toReal(), qreal(300));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));

    // The same menu object is filled again, so the 300 of the menu before must not stay behind.
    window->openContextMenu(nullptr, QPoint(10, 30), false, &shorter);
    QTRY_VERIFY(isOpen(menu));
    const qreal padding = menu->property("topPadding").toReal() + menu->property("bottomPadding").toReal();
    // Six rows at their measured height plus the padding, and nothing more.
    QTRY_COMPARE(menu->property("height").toReal(), padding + 6 * entryAt(menu, 0)->height());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!isOpen(menu));
}

// Supplies main() with the application object that windows and key events need. The generated file
// included below is required because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TestQuorvaneControls)
#include "tst_quorvanecontrols.moc"
