// The tray icon controller: its menu per state (submenus above the fixed
// entries, actions that are gone dropped), the double-click that raises the
// main window, and a harmless life without a system tray (headless).

#include "app/tray/TrayIconController.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The menu as text: action texts, "-" for separators, ">title" for submenus.
QStringList menuEntries(const QMenu *menu)
{
    QStringList entries;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions) {
        // The order of the checks decides the text: an action that carries a submenu is listed by
        // its menu's title, and only what is left by its own text.
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (action->menu())
            entries << QLatin1Char('>') + action->menu()->title();
        else
            entries << action->text();
    }
    return entries;
}

} // namespace

// Every test builds its own controller over four actions made afresh in init(). The actions stay
// the property of the test, as in a client where menus and tray share them.
class tst_TrayIcon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fixedEntries();
    void submenusComeFirst_data();
    void submenusComeFirst();
    void goneActionsAndMenusDropOut();
    void doubleClickOnlyRaises_data();
    void doubleClickOnlyRaises();
    void harmlessWithoutTray();
    void retranslateSetsToolTip();
    void menusTakeTheStyle();

private:
    std::unique_ptr<TrayIconController> makeController();

    // Guarded pointers, because a test may delete an action early; the pointer then turns null
    // instead of dangling.
    QPointer<QAction> m_signOut;
    QPointer<QAction> m_exit;
    QPointer<QAction> m_about;
    QPointer<QAction> m_showMain;
    // Parent of the four actions. Deleting it in cleanup() removes those that are still alive.
    QObject *m_actionOwner = nullptr;
};

void tst_TrayIcon::init()
{
    // Set again for each test because the tool tip test changes the application's name, and the
    // tool tip is taken from it.
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    m_actionOwner = new QObject();
    m_signOut = new QAction(QStringLiteral("Sign Out"), m_actionOwner);
    m_exit = new QAction(QStringLiteral("Exit"), m_actionOwner);
    m_about = new QAction(QStringLiteral("About"), m_actionOwner);
    m_showMain = new QAction(QStringLiteral("Open Lumeris"), m_actionOwner);
}

void tst_TrayIcon::cleanup()
{
    // The controllers are locals of the tests, so they have already gone when the actions are
    // deleted here.
    delete m_actionOwner;
    m_actionOwner = nullptr;
}

std::unique_ptr<TrayIconController> tst_TrayIcon::makeController()
{
    return std::make_unique<TrayIconController>(m_signOut, m_exit, m_about, m_showMain, nullptr);
}

void tst_TrayIcon::fixedEntries()
{
    auto tray = makeController();
    QCOMPARE(menuEntries(tray->menu()),
             (QStringList{"Open Lumeris", "-", "About", "-", "Sign Out", "Exit"}));
    QCOMPARE(tray->trayIcon()->contextMenu(), tray->menu());
}

void tst_TrayIcon::submenusComeFirst_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one") << QStringList{"A"}
                         << QStringList{">A", "-", "Open Lumeris", "-", "About", "-", "Sign Out", "Exit"};
    QTest::newRow("two in order") << QStringList{"A", "B"}
                                  << QStringList{">A", "-", ">B", "-", "Open Lumeris", "-", "About", "-",
                                                 "Sign Out", "Exit"};
    // The same menu added twice is shown once, and in the row "A, B, A" it keeps its first place
    // ahead of B.
    QTest::newRow("same twice") << QStringList{"A", "A"}
                                << QStringList{">A", "-", "Open Lumeris", "-", "About", "-",
                                               "Sign Out", "Exit"};
    QTest::newRow("A, B, A") << QStringList{"A", "B", "A"}
                             << QStringList{">A", "-", ">B", "-", "Open Lumeris", "-", "About", "-",
                                            "Sign Out", "Exit"};
}

void tst_TrayIcon::submenusComeFirst()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    auto tray = makeController();
    // The menus live on the stack, so the controller must never delete them, neither when it
    // clears its list nor when it is destroyed.
    QMenu a(QStringLiteral("A"));
    QMenu b(QStringLiteral("B"));
    for (const QString &name : added)
        tray->addSubmenu(name == QLatin1String("A") ? &a : &b);
    QCOMPARE(menuEntries(tray->menu()), expected);
    // The count follows the calls and not the visible entries: "A, B, A" gives 3 although only two
    // submenus are shown.
    QCOMPARE(tray->submenuCount(), added.size());

    tray->clearSubmenus();
    QCOMPARE(tray->submenuCount(), 0);
    QCOMPARE(menuEntries(tray->menu()),
             (QStringList{"Open Lumeris", "-", "About", "-", "Sign Out", "Exit"}));
}

// An action, a submenu and a null pointer all have to vanish without a trace. The menu is compared
// after one more addSubmenu(), and the separator that belonged to the deleted About entry is
// expected to go with it.
void tst_TrayIcon::goneActionsAndMenusDropOut()
{
    auto tray = makeController();
    auto *presence = new QMenu(QStringLiteral("Presence"));
    QMenu callMode(QStringLiteral("Call Mode"));
    tray->addSubmenu(presence);
    tray->addSubmenu(nullptr);
    // Deleting a child takes it out of its parent's list, so cleanup() does not delete it again.
    delete m_about.data();
    delete presence;
    tray->addSubmenu(&callMode);
    QCOMPARE(menuEntries(tray->menu()),
             (QStringList{">Call Mode", "-", "Open Lumeris", "-", "Sign Out", "Exit"}));
}

void tst_TrayIcon::doubleClickOnlyRaises_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("raised");
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 1;
    QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << 0;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << 0;
    QTest::newRow("context menu") << int(QSystemTrayIcon::Context) << 0;
}

// The activation signal is emitted by hand on the icon, so the test needs no real tray. The exit
// action is watched too, because no kind of click may end the client.
void tst_TrayIcon::doubleClickOnlyRaises()
{
    QFETCH(int, reason);
    QFETCH(int, raised);
    auto tray = makeController();
    QSignalSpy showMain(m_showMain.data(), &QAction::triggered);
    QSignalSpy exit(m_exit.data(), &QAction::triggered);
    emit tray->trayIcon()->activated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(showMain.count(), raised);
    QCOMPARE(exit.count(), 0);
}

void tst_TrayIcon::harmlessWithoutTray()
{
    // With a tray present the icon may be visible, and the check below would fail for a reason
    // that has nothing to do with the controller.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("A system tray exists here");
    auto tray = makeController();
    QVERIFY(!tray->trayIcon()->isVisible());
    // The menu still follows the state, and a double-click (from nowhere)
    // still does no harm.
    QMenu menu(QStringLiteral("A"));
    tray->addSubmenu(&menu);
    QCOMPARE(menuEntries(tray->menu()).first(), QStringLiteral(">A"));
    // The controller goes while a submenu and the actions still exist; the guarded pointer then
    // shows that it did not take the action with it.
    tray.reset();
    QVERIFY(m_showMain);
}

// The name is read when the controller is built and again in retranslate(), so a changed name
// reaches the tool tip through that call.
void tst_TrayIcon::retranslateSetsToolTip()
{
    auto tray = makeController();
    QCOMPARE(tray->trayIcon()->toolTip(), QStringLiteral("Lumeris"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris Beta"));
    tray->retranslate();
    QCOMPARE(tray->trayIcon()->toolTip(), QStringLiteral("Lumeris Beta"));
}

// The tray menu and its submenus in the style's font, colours and corners,
// following a change of the style.
void tst_TrayIcon::menusTakeTheStyle()
{
    UiStyle style(true, nullptr);
    // The style tells of new colours once the pages' engine exists, as it
    // always does in the running client.
    QmlEngineHolder engine;
    auto tray = makeController();
    QMenu presence;
    tray->addSubmenu(&presence);
    // Asks the style on each call and keeps no colour, so the same helper gives the new colours
    // after the switch below.
    const auto colour = [&style](const char *name) {
        const QColor c = style.getColor(QLatin1String(name));
        return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
    };
    for (QMenu *menu : {tray->menu(), &presence}) {
        const QString sheet = menu->styleSheet();
        QVERIFY2(sheet.contains(QStringLiteral("font-family: \"%1\"").arg(style.fontFamily())), qPrintable(sheet));
        QVERIFY(sheet.contains(QStringLiteral("background: ") + colour("ContentBackground")));
        QVERIFY(sheet.contains(QStringLiteral("color: ") + colour("PrimaryText")));
        QVERIFY(sheet.contains(QStringLiteral("border-radius: 4px")));
    }
    // Nothing is called on the controller after the switch: both menus, the tray's own and the
    // added one, must have had their style sheets rewritten through the style's own notice.
    style.setDarkMode(!style.darkMode());
    QVERIFY(tray->menu()->styleSheet().contains(QStringLiteral("background: ") + colour("ContentBackground")));
    QVERIFY(presence.styleSheet().contains(QStringLiteral("background: ") + colour("ContentBackground")));
}

// The menus are widgets, so this test needs the main macro that builds a full application, not the
// one without a GUI.
QTEST_MAIN(tst_TrayIcon)
#include "tst_trayicon.moc"
