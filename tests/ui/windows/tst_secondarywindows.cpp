// The four secondary windows with their real pages over the stand-in core:
// About (developer links run only the listed entries), the add-in
// notification window (shows itself while its model has rows), the QML
// logger window (one at a time, its start-up switch) and the session debug
// window (its model may go away first). Every page loads without a QML
// warning; with LUMERIS_SCREENSHOT_DIR set each is saved there.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/session/CoreSessionListModel.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "ui/framework/items/Logger.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/AddinNotificationWindow.h"
#include "ui/windows/QmlLoggerWindow.h"
#include "ui/windows/SessionDebugWindow.h"

#include <QAbstractItemModelTester>
#include <QTranslator>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardItemModel>
#include <QTest>
#include <QSignalSpy>

#include <memory>

namespace {

// Answers the add-in window's title only.
class ConnectorsTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "AddinNotificationWindow") == 0 && qstrcmp(sourceText, "Connectors") == 0)
            return QStringLiteral("Konnektoren");
        // A null string, unlike an empty one, tells Qt that this translator has no answer, so the
        // lookup goes on and ends at the source text. Other texts on the pages therefore stay as
        // they are while this translator is installed.
        return QString();
    }
    // The base class reports empty while no translation file is loaded, and installTranslator()
    // then returns false and sends no language change event. Without this override the window
    // would never hear of the new language.
    bool isEmpty() const override { return false; }
};

using QuickItems::findItem;

// Clicks the middle of the item. QTest wants window coordinates, so the item's local centre is
// mapped to the scene first: an item 100 by 40 at scene position (20, 10) is clicked at (70, 30).
// The item must be laid out, and the click lands on whatever accepts it at that point.
void clickItem(QQuickWindow *window, QQuickItem *item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, modifiers, centre.toPoint());
}

// QVERIFY returns only from the function it stands in, so a failed grab marks the test as failed
// but the calling test still runs on.
void saveShot(QQuickWindow *window, const QString &name)
{
    const QImage image = Screenshots::grabItem(window->contentItem());
    QVERIFY(!image.isNull());
    QVERIFY(Screenshots::save(image, name));
}

// These numbers mean nothing to a page until setItemRoleNames() ties them to the names its
// delegates read, so a new role needs an entry in each of those maps too.
enum Roles { NameRole = Qt::UserRole + 1, DescriptionRole, EnabledRole };

// The caller gets an item without an owner. Passing it to appendRow() gives it to the model, which
// deletes it with the row.
QStandardItem *addinItem(const QString &name, const QString &description, bool enabled)
{
    auto *item = new QStandardItem();
    item->setData(name, NameRole);
    item->setData(description, DescriptionRole);
    item->setData(enabled, EnabledRole);
    return item;
}

} // namespace

// Stands for the application's shortcut object: the texts it lists, the
// entries a link may run, and one method that no link may ever reach.
class FakeShortcuts : public QObject
{
    Q_OBJECT

public:
    // Changing this list announces nothing by itself. A test that edits it must emit
    // shortcutsChanged() afterwards, or the window has no reason to read it again.
    QStringList texts = {QStringLiteral("showQmlLoggerWindow"), QStringLiteral("showStyleView")};
    // Names of the slots that ran, in call order. An empty list proves that nothing on this object
    // was reached.
    QStringList calls;

    // This class is local to the test, so the window can know it only as a QObject. The method has
    // to be invokable, and those below have to be slots, to be found by name.
    Q_INVOKABLE QStringList shortcutTexts() const { return texts; }

signals:
    void shortcutsChanged();

public slots:
    void showStyleView() { calls.append(QStringLiteral("showStyleView")); }
    void showQmlLoggerWindow() { calls.append(QStringLiteral("showQmlLoggerWindow")); }
    // Exists as a slot but is absent from texts, which separates "not listed" from "no such
    // method".
    void showXmppDebugConsole() { calls.append(QStringLiteral("showXmppDebugConsole")); }
    void toggleSingleClick() { calls.append(QStringLiteral("toggleSingleClick")); }
    // QObject's slot of this name is not virtual, so this one only hides it. A call by name finds
    // the most derived slot, which records the attempt instead of scheduling the deletion of an
    // object that lives on the test's stack.
    void deleteLater() { calls.append(QStringLiteral("deleteLater")); }
    void wipeSettings() { calls.append(QStringLiteral("wipeSettings")); }
};

// Qt Test finds the private slots by itself: initTestCase() runs first, cleanup() after each test
// and cleanupTestCase() last. A slot ending in _data supplies the rows for the test of the same
// name. The engine and the warning collector are shared by all tests, so whatever a test leaves
// open or changed can reach the next one.
class tst_SecondaryWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void aboutPublishesProductFacts();
    void aboutListsShortcutsThenOwnEntries();
    void aboutLinksRunOnlyListedEntries_data();
    void aboutLinksRunOnlyListedEntries();
    void aboutWithoutShortcutObjectForwardsNothing();
    void aboutRelaysShortcutChanges();
    void aboutPageRevealsLinksOnCtrlClick();
    void buildYearIsReadFromTheBuildDate_data();
    void buildYearIsReadFromTheBuildDate();

    void addinWindowFollowsTheRowCount();
    void addinPageSwitchesAConnector();

    void qmlLoggerIsOneWindowAtATime();
    void qmlLoggerStartupSwitch();
    void qmlLoggerPageListsWarnings();

    void sessionDebugModelMayGoFirst();
    void sessionDebugPageShowsTheSessions();

private:
    // Members are destroyed in reverse order, so the core guard, declared first, outlasts both the
    // engine's owner and the collector.
    std::unique_ptr<CoreProcessGuard> m_core;
    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void tst_SecondaryWindows::initTestCase()
{
    // The names are set before the core or any window is made. The About test expects this
    // application name in its title and product name.
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrana"));
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(setUpPageEngine(&m_owner));
    registerQmlTypes();
    // The collector takes the shared engine, so it can be made only after setUpPageEngine() has
    // succeeded. If that check fails, Qt Test skips the tests, and cleanup() does not meet a null
    // collector.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void tst_SecondaryWindows::cleanupTestCase()
{
    destroyQmlLoggerWindow();
    m_warnings.reset();
}

void tst_SecondaryWindows::cleanup()
{
    // The logger window goes before the warnings are read, so that warnings raised while it is
    // torn down still count against this test. It also lets tests leave the window open without
    // handing it to the next one.
    destroyQmlLoggerWindow();
    const QString warnings = m_warnings->text();
    // Cleared before the check because a failing QVERIFY2 returns at once. Otherwise one test's
    // warnings would fail every later test as well.
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

void tst_SecondaryWindows::aboutPublishesProductFacts()
{
    FakeShortcuts shortcuts;
    // The window deletes itself when closed, so a guarded pointer is used here rather than a
    // unique_ptr, which would delete it a second time.
    QPointer<AboutWindow> window = new AboutWindow(&shortcuts, false, false);
    QVERIFY(window->rootObject());
    QCOMPARE(window->title(), QStringLiteral("About Lumeris"));
    QCOMPARE(window->productName(), QStringLiteral("Lumeris"));
    // Longer than the organisation name set in initTestCase(), so the two texts must not be taken
    // for the same value.
    QCOMPARE(window->organizationName(), QStringLiteral("Kestrana Communications"));
    // A build date that could not be read gives 0, which this lower bound catches.
    QVERIFY(window->buildYear() >= 2024);
    QVERIFY(window->frameworkText().contains(QLatin1String(qVersion())));
    QVERIFY(!window->editionText().isEmpty());
    // Loaded to fit the page, whose root sets no size: the minimum size.
    QCOMPARE(window->size(), QSize(400, 500));
    QVERIFY(!window->isAlwaysOnTop());

    // Closing deletes it, as the application's guarded pointer expects.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->close();
    // The deletion may wait for the event loop, so the check is repeated while events are
    // processed.
    QTRY_VERIFY(window.isNull());
}

void tst_SecondaryWindows::aboutListsShortcutsThenOwnEntries()
{
    FakeShortcuts shortcuts;
    std::unique_ptr<AboutWindow> plain(new AboutWindow(&shortcuts, false, false));
    // The shortcut object's texts come first and in their own order; the window's own entry
    // follows them.
    QCOMPARE(plain->activeShortcuts(),
             QStringList({"showQmlLoggerWindow", "showStyleView", "showSessionDebugWindow"}));

    std::unique_ptr<AboutWindow> debug(new AboutWindow(&shortcuts, true, false));
#ifdef NDEBUG
    // The second constructor argument adds the crash entry only in builds without NDEBUG. With
    // NDEBUG defined, the list is the same whether the argument is true or false.
    QCOMPARE(debug->activeShortcuts(), plain->activeShortcuts());
#else
    QCOMPARE(debug->activeShortcuts(),
             QStringList({"showQmlLoggerWindow", "showStyleView", "showSessionDebugWindow", "crash"}));
#endif
}

void tst_SecondaryWindows::aboutLinksRunOnlyListedEntries_data()
{
    // Each row names the entry clicked, the slots expected to run on the shortcut object, and
    // whether the window should raise its own signal instead.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("sessionDebug");

    QTest::newRow("session debug") << "showSessionDebugWindow" << QStringList() << true;
    QTest::newRow("style view") << "showStyleView" << QStringList({"showStyleView"}) << false;
    QTest::newRow("QML logger") << "showQmlLoggerWindow" << QStringList({"showQmlLoggerWindow"}) << false;
    // This entry is not in FakeShortcuts::texts either, yet it is expected to run. What a link may
    // run is therefore not simply what shortcutTexts() returns.
    QTest::newRow("single click") << "toggleSingleClick" << QStringList({"toggleSingleClick"}) << false;
    // A known entry that the shortcut object does not list.
    QTest::newRow("unlisted console") << "showXmppDebugConsole" << QStringList() << false;
    // Methods the page could name but must never reach.
    QTest::newRow("deleteLater") << "deleteLater" << QStringList() << false;
    // The slot really exists and could be invoked by name, so an empty call list shows that the
    // window refused it, not that the lookup failed.
    QTest::newRow("wipeSettings") << "wipeSettings" << QStringList() << false;
    QTest::newRow("empty") << "" << QStringList() << false;
}

void tst_SecondaryWindows::aboutLinksRunOnlyListedEntries()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, calls);
    QFETCH(bool, sessionDebug);

    FakeShortcuts shortcuts;
    std::unique_ptr<AboutWindow> window(new AboutWindow(&shortcuts, false, false));
    QSignalSpy requested(window.get(), &AboutWindow::sessionDebugRequested);
    window->shortcutLinkClicked(entry);
    // Both outcomes are checked for every row. For "showStyleView" that means one recorded call
    // and no signal; for "showSessionDebugWindow" no call and one signal.
    QCOMPARE(shortcuts.calls, calls);
    QCOMPARE(requested.count(), sessionDebug ? 1 : 0);
}

void tst_SecondaryWindows::aboutWithoutShortcutObjectForwardsNothing()
{
    // Both flags are on, yet without a shortcut object the list is empty and even the window's own
    // session debug entry does nothing.
    std::unique_ptr<AboutWindow> window(new AboutWindow(nullptr, true, true));
    QVERIFY(window->activeShortcuts().isEmpty());
    QSignalSpy requested(window.get(), &AboutWindow::sessionDebugRequested);
    window->shortcutLinkClicked(QStringLiteral("showSessionDebugWindow"));
    QCOMPARE(requested.count(), 0);
}

void tst_SecondaryWindows::aboutRelaysShortcutChanges()
{
    FakeShortcuts shortcuts;
    std::unique_ptr<AboutWindow> window(new AboutWindow(&shortcuts, false, false));
    QSignalSpy changed(window.get(), &AboutWindow::shortcutsChanged);
    emit shortcuts.shortcutsChanged();
    QCOMPARE(changed.count(), 1);
}

void tst_SecondaryWindows::aboutPageRevealsLinksOnCtrlClick()
{
    FakeShortcuts shortcuts;
    std::unique_ptr<AboutWindow> window(new AboutWindow(&shortcuts, false, false));
    QSignalSpy requested(window.get(), &AboutWindow::sessionDebugRequested);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QQuickItem *root = window->contentItem();
    QQuickItem *links = findItem(root, QStringLiteral("developerLinks"));
    QVERIFY(links);
    // isVisible() on an item also takes its parents into account, so it is meaningful only once
    // the window is shown. The lookup finds the links while they are hidden.
    QVERIFY(!links->isVisible());

    QQuickItem *logo = findItem(root, QStringLiteral("aboutLogo"));
    QVERIFY(logo);
    // The plain click comes first: once the links are revealed, it could no longer prove that Ctrl
    // is needed.
    clickItem(window.get(), logo);
    QVERIFY(!links->isVisible());
    clickItem(window.get(), logo, Qt::ControlModifier);
    QTRY_VERIFY(links->isVisible());

    // The object name is a fixed prefix followed by the entry's name, while the text shown to the
    // user is a separate label.
    QQuickItem *link = findItem(root, QStringLiteral("developerLink_showSessionDebugWindow"));
    QVERIFY(link);
    QCOMPARE(link->property("text").toString(), QStringLiteral("Session debug window"));
    saveShot(window.get(), QStringLiteral("about.png"));
    // Covers the whole path from the page: the click reaches the window with the entry's name, and
    // the window raises its signal.
    clickItem(window.get(), link);
    QCOMPARE(requested.count(), 1);

    // A list that changes reaches the page.
    shortcuts.texts = QStringList({QStringLiteral("showStyleView")});
    emit shortcuts.shortcutsChanged();
    // The lookup must come back empty, so the link has to leave the item tree; hiding it would not
    // be enough.
    QTRY_VERIFY(!findItem(root, QStringLiteral("developerLink_showQmlLoggerWindow")));
}

void tst_SecondaryWindows::buildYearIsReadFromTheBuildDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("year");
    QTest::newRow("two-digit day") << "Mar 14 2025" << 2025;
    // The compiler's date macro pads a one-digit day with a space, which leaves two spaces after
    // the month. Splitting at every single space would yield an extra empty part and shift the
    // year.
    QTest::newRow("padded day") << "Jan  5 2024" << 2024;
    QTest::newRow("garbage") << "yesterday" << 0;
    QTest::newRow("empty") << "" << 0;
}

void tst_SecondaryWindows::buildYearIsReadFromTheBuildDate()
{
    QFETCH(QString, date);
    QFETCH(int, year);
    QCOMPARE(AboutWindow::yearOfBuildDate(date), year);
}

void tst_SecondaryWindows::addinWindowFollowsTheRowCount()
{
    // Declared before the window, so the window, which refers to the model, is destroyed first.
    QStandardItemModel model;
    model.setItemRoleNames({{NameRole, "name"}, {DescriptionRole, "description"}, {EnabledRole, "enabled"}});
    std::unique_ptr<AddinNotificationWindow> window(new AddinNotificationWindow(&model));
    // Made at start and mostly never shown: the page waits until it is.
    QVERIFY(!window->rootObject());
    QCOMPARE(window->addinsModel(), &model);
    QVERIFY(!window->isVisible());
    QVERIFY(!(window->flags() & Qt::WindowMinimizeButtonHint));
    // Minimum and maximum share the width of 640, so only the height can change, between 160 and
    // 1024.
    QCOMPARE(window->minimumSize(), QSize(640, 160));
    QCOMPARE(window->maximumSize(), QSize(640, 1024));

    model.appendRow(addinItem(QStringLiteral("Calendar connector"), QStringLiteral("Meetings"), true));
    // Checked without waiting: the window must show itself and load its page within appendRow(),
    // while the model reports the new row.
    QVERIFY(window->isVisible());
    QVERIFY(window->rootObject());
    QCOMPARE(window->width(), 640);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    model.removeRow(0);
    QVERIFY(!window->isVisible());

    // Made at start, the window follows a later change of the language.
    QCOMPARE(window->title(), QStringLiteral("Connectors"));
    ConnectorsTranslator translator;
    // Succeeds only because isEmpty() returns false. The title is then polled, since the window
    // may update it after the language event.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(window->title(), QStringLiteral("Konnektoren"));
    // Taken out again so that later tests see untranslated titles.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QTRY_COMPARE(window->title(), QStringLiteral("Connectors"));

    // A model that already has rows shows the window when it is made.
    QStandardItemModel filled;
    filled.appendRow(addinItem(QStringLiteral("Mail connector"), QString(), false));
    std::unique_ptr<AddinNotificationWindow> second(new AddinNotificationWindow(&filled));
    // No row is added after construction, so no model signal can have shown this window; the
    // constructor itself has to look at the row count.
    QVERIFY(second->isVisible());
    QVERIFY(second->rootObject());
}

void tst_SecondaryWindows::addinPageSwitchesAConnector()
{
    QStandardItemModel model;
    model.setItemRoleNames({{NameRole, "name"}, {DescriptionRole, "description"}, {EnabledRole, "enabled"}});
    model.appendRow(addinItem(QStringLiteral("Calendar connector"),
                              QStringLiteral("Adds meeting links to calendar invitations."), true));
    model.appendRow(addinItem(QStringLiteral("Mail connector"),
                              QStringLiteral("Shows presence next to mail senders."), false));
    std::unique_ptr<AddinNotificationWindow> window(new AddinNotificationWindow(&model));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QQuickItem *list = findItem(window->contentItem(), QStringLiteral("connectorList"));
    QVERIFY(list);
    QTRY_COMPARE(list->property("count").toInt(), 2);

    QList<QQuickItem *> switches;
    // A std::function because the lambda calls itself for each child. It walks depth first and
    // gathers every switch below the list, however deeply the delegates nest it.
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (item->objectName() == QLatin1String("connectorSwitch"))
            switches.append(item);
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(list);
    QCOMPARE(switches.size(), 2);
    // The window grows to show every connector and its button.
    QQuickItem *done = findItem(window->contentItem(), QStringLiteral("doneButton"));
    QVERIFY(done);
    // Compares the button's lower edge, in scene coordinates, with the window's height: a button
    // 40 high at y 300 needs a window at least 340 high. The resize follows the layout, hence the
    // polling.
    QTRY_VERIFY(done->mapToScene(QPointF(0, done->height())).y() <= window->height());
    QVERIFY(window->height() > 160);
    QTRY_COMPARE(qRound(window->rootObject()->height()), window->height());
    // Also confirms that the first switch found belongs to the first row, as only the calendar
    // connector starts enabled. The click below relies on that.
    QVERIFY(switches.at(0)->property("checked").toBool());
    saveShot(window.get(), QStringLiteral("connectors.png"));

    clickItem(window.get(), switches.at(0));
    // Read from the model, not from the switch, so the page must have written the new state back
    // through the role.
    QTRY_COMPARE(model.item(0)->data(EnabledRole).toBool(), false);
}

void tst_SecondaryWindows::qmlLoggerIsOneWindowAtATime()
{
    // existingInstance() only looks and creates nothing, whereas instance() makes and shows the
    // window when there is none.
    QCOMPARE(QmlLoggerWindow::existingInstance(), nullptr);
    QPointer<QmlLoggerWindow> window = QmlLoggerWindow::instance();
    QVERIFY(window->isVisible());
    QVERIFY(window->rootObject());
    QCOMPARE(window->size(), QSize(600, 800));
    QCOMPARE(window->title(), QStringLiteral("QML Logger"));
    // A second request hands back the open window.
    QCOMPARE(QmlLoggerWindow::instance(), window.data());

    window->close();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(QmlLoggerWindow::existingInstance(), nullptr);
    QmlLoggerWindow *next = QmlLoggerWindow::instance();
    QVERIFY(next);
    destroyQmlLoggerWindow();
    // Checked at once, with no event loop in between: destroyQmlLoggerWindow() must clear the
    // instance before it returns, unlike close() above.
    QCOMPARE(QmlLoggerWindow::existingInstance(), nullptr);
}

void tst_SecondaryWindows::qmlLoggerStartupSwitch()
{
    QmlLoggerWindow *window = QmlLoggerWindow::instance();
    QVERIFY(window->alwaysShowOnStartup());
    QSignalSpy changed(window, &QmlLoggerWindow::alwaysShowOnStartupChanged);
    // The switch is already on, yet the signal is expected. It counts calls to the setter, not
    // changes of value: true to true gives 1, then false gives 2.
    window->setAlwaysShowOnStartup(true);
    QCOMPARE(changed.count(), 1);
    window->setAlwaysShowOnStartup(false);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!window->alwaysShowOnStartup());
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // Read through a freshly opened scope, so the value must have reached the store. The invalid
    // QVariant as default keeps a missing entry from passing for a stored false.
    QCOMPARE(scope.read(scope.makeKey(51), QVariant()), QVariant(false));

    QQuickItem *box = findItem(window->contentItem(), QStringLiteral("alwaysShowCheckBox"));
    QVERIFY(box);
    QVERIFY(!box->property("checked").toBool());
    // Puts back the value found at the start, since the setting outlives this window and the test
    // itself expects to begin with it on.
    window->setAlwaysShowOnStartup(true);
}

void tst_SecondaryWindows::qmlLoggerPageListsWarnings()
{
    QmlLoggerWindow *window = QmlLoggerWindow::instance();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // qmlTypeId() returns a negative number for an unregistered type, so this relies on the
    // registration in initTestCase().
    const int typeId = qmlTypeId("Quorvane", 2, 0, "Logger");
    QVERIFY(typeId >= 0);
    // The engine keeps one instance of a QML singleton, so this is the same logger that the page's
    // list shows.
    auto *logger = sharedQmlEngine()->singletonInstance<Logger *>(typeId);
    QVERIFY(logger);
    QQmlError error;
    error.setUrl(QUrl(QStringLiteral("qrc:/windows/Sample/Sample.qml")));
    error.setLine(12);
    error.setDescription(QStringLiteral("ReferenceError: contact is not defined"));
    // Handed straight to the logger. Were the engine to raise it as a real warning, the collector
    // would pick it up and cleanup() would fail the test.
    logger->onEngineWarnings({error});

    QQuickItem *list = findItem(window->contentItem(), QStringLiteral("messageList"));
    QVERIFY(list);
    QTRY_COMPARE(list->property("count").toInt(), 1);
    saveShot(window, QStringLiteral("qmllogger.png"));
}

void tst_SecondaryWindows::sessionDebugModelMayGoFirst()
{
    std::unique_ptr<SessionDebugWindow> window(new SessionDebugWindow());
    QCOMPARE(window->sessionModel(), nullptr);
    QSignalSpy changed(window.get(), &SessionDebugWindow::sessionModelChanged);

    auto *model = new CoreSessionListModel();
    window->setSessionModel(model);
    QCOMPARE(changed.count(), 1);
    // Setting the same model again is no change, so the count stays at 1.
    window->setSessionModel(model);
    QCOMPARE(changed.count(), 1);

    // The window does not own the model and must notice its end: the property turns null and the
    // signal is sent once more, which makes 2.
    delete model;
    QCOMPARE(window->sessionModel(), nullptr);
    QCOMPARE(changed.count(), 2);

    // A replaced model's end no longer concerns the window.
    auto *first = new CoreSessionListModel();
    CoreSessionListModel second;
    window->setSessionModel(first);
    window->setSessionModel(&second);
    // Two further changes have been signalled by now, null to first and first to second, so the
    // count moves from 2 to 4. Deleting the replaced model must leave it there.
    const int before = changed.count();
    delete first;
    QCOMPARE(changed.count(), before);
    QCOMPARE(window->sessionModel(), &second);
    // The second model was declared after the window and is therefore destroyed before it.
    // Detaching it here keeps that teardown out of the test.
    window->setSessionModel(nullptr);
}

void tst_SecondaryWindows::sessionDebugPageShowsTheSessions()
{
    // Declared first so that the account outlives the tester and the window, which both use its
    // model.
    CoreAccount account(QStringLiteral("avery"), QStringLiteral("Jordan Avery"), {}, {});
    CoreSessionListModel *model = CoreSessionListModel::forAccount(&account);
    QVERIFY(model);
    QCOMPARE(CoreSessionListModel::forAccount(&account), model);
    // Watches the model for the rest of the test and reports a failure when its signals and its
    // contents disagree, for instance over a row count after an insertion.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    std::unique_ptr<SessionDebugWindow> window(new SessionDebugWindow());
    QVERIFY(window->loadPage(SessionDebugWindow::pageUrl(), false));
    // Set after the page has loaded, so the page must also cope with having no model at first,
    // without a QML warning.
    window->setSessionModel(model);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(window->width() >= 745);

    QQuickItem *list = findItem(window->contentItem(), QStringLiteral("sessionList"));
    QVERIFY(list);
    QCOMPARE(list->property("count").toInt(), 0);

    const int call = CoreControl::addListedSession(&account, QStringLiteral("Call"),
                                                   QStringLiteral("Morgan Lee"), QStringLiteral("Connected"));
    const int chat = CoreControl::addListedSession(&account, QStringLiteral("Chat"),
                                                   QStringLiteral("Sam Patel"), QStringLiteral("Active"));
    // Ids are positive and grow, which leaves 0 free to mean that nothing was added, as the last
    // check shows for a null account.
    QVERIFY(call > 0 && chat > call);
    QTRY_COMPARE(list->property("count").toInt(), 2);
    QVERIFY(CoreControl::setListedSessionState(&account, call, QStringLiteral("On hold")));
    // The call was added first and so is row 0. Changes are addressed by id, while the model is
    // read by row.
    QCOMPARE(model->index(0).data(CoreSessionListModel::StateRole).toString(), QStringLiteral("On hold"));
    saveShot(window.get(), QStringLiteral("sessiondebug.png"));

    QVERIFY(CoreControl::removeListedSession(&account, call));
    // The id is gone after the first removal, so a second attempt reports false and leaves the
    // chat's row alone.
    QVERIFY(!CoreControl::removeListedSession(&account, call));
    QTRY_COMPARE(list->property("count").toInt(), 1);
    QCOMPARE(CoreControl::addListedSession(nullptr, QStringLiteral("Call"), QString(), QString()), 0);
}

// Supplies main() with an application object and runs the tests. The generated moc file has to be
// included below because the Q_OBJECT classes are defined in this source file, not in a header.
QTEST_MAIN(tst_SecondaryWindows)
#include "tst_secondarywindows.moc"
