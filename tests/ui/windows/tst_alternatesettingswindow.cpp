// The meeting-guest client's settings window with its real page over a
// settings model of the stand-in core: its title follows the language, the
// page lists the model's pages and shows the chosen one, with the mouse and
// with the keyboard, and copes without a model. Any QML warning fails.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/CoreProcessGuard.h"
#include "settings/content/SettingsContents.h"
#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "ui/windows/AlternateSettingsWindow.h"

#include <QAbstractItemModelTester>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTranslator>
#include <QTest>

#include <memory>

namespace {

using QuickItems::findItem;

// A translation of the window's title pattern only.
class TitleTranslator : public QTranslator
{
public:
    // Answers for one context and source text, both compared exactly, so the rest of the interface
    // keeps its own wording while this translator is installed.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "AlternateSettingsWindow") == 0 && qstrcmp(sourceText, "%1 Settings") == 0)
            return QStringLiteral("Einstellungen von %1");
        // A null string means "not found": Qt then asks the next translator and finally falls back
        // to the source text.
        return QString();
    }
    // The base class calls itself empty as long as no file is loaded, and installTranslator()
    // refuses an empty translator without announcing a language change.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each test puts its window into m_window, and cleanup() deletes it and then checks the collected
// QML warnings, so a test can fail on a warning after its own body has passed. The models are
// locals of the tests and are gone by the time cleanup() runs: the window has to outlive its model
// without a warning.
class tst_AlternateSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void publishesTheModelUnderItsTitle();
    void titleFollowsTheLanguage();
    void pageListsAndShowsThePages();
    void pageWorksWithoutAModel();

private:
    AlternateSettingsWindow *shownWindow(SettingsModel *model);

    std::unique_ptr<CoreProcessGuard> m_core;
    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    // Clears itself if the window is deleted elsewhere, so the delete in cleanup() can't hit it
    // twice.
    QPointer<AlternateSettingsWindow> m_window;
};

void tst_AlternateSettingsWindow::initTestCase()
{
    registerSettingsContents();
    // Set before any window is made; the titles and the applicationName property below are
    // expected to carry this name.
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(setUpPageEngine(&m_owner));
    registerQmlTypes();
    // The collector attaches to the shared engine, so it has to come after setUpPageEngine().
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void tst_AlternateSettingsWindow::cleanupTestCase()
{
    m_warnings.reset();
}

void tst_AlternateSettingsWindow::cleanup()
{
    // Deleted before the warnings are read, so those raised while the page is torn down count as
    // well. A null pointer is fine here.
    delete m_window.data();
    const QString warnings = m_warnings->text();
    // Cleared before the check, because a failing QVERIFY2 returns at once and the next test would
    // be blamed for the same warnings.
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

// Gives null if the window is not exposed or not active in time. Being active matters for the key
// tests, as items have active focus only in an active window. The window is stored first, so
// cleanup() deletes it on failure too.
AlternateSettingsWindow *tst_AlternateSettingsWindow::shownWindow(SettingsModel *model)
{
    m_window = new AlternateSettingsWindow(model);
    m_window->show();
    m_window->requestActivate();
    if (!QTest::qWaitForWindowExposed(m_window.data()) || !QTest::qWaitForWindowActive(m_window.data()))
        return nullptr;
    return m_window;
}

void tst_AlternateSettingsWindow::publishesTheModelUnderItsTitle()
{
    SettingsModel model(nullptr, nullptr);
    m_window = new AlternateSettingsWindow(&model);
    QVERIFY(m_window->rootObject());
    QCOMPARE(m_window->source(), QUrl(QStringLiteral("qrc:/windows/LiveMeeting/AlternateSettingsWindow.qml")));
    QCOMPARE(m_window->title(), QStringLiteral("Lumeris Settings"));
    QCOMPARE(m_window->applicationName(), QStringLiteral("Lumeris"));
    // The same name as above, but read through the property system, the way QML sees it.
    QCOMPARE(m_window->property("applicationName").toString(), QStringLiteral("Lumeris"));
    QCOMPARE(m_window->size(), QSize(328, 440));
    QVERIFY(!m_window->isAlwaysOnTop());
    // The model is published in the window's own context, under the name the page uses.
    QCOMPARE(m_window->windowContext()->contextProperty(QStringLiteral("settingsModel")).value<QObject *>(),
             &model);
    QCOMPARE(findItem(m_window->contentItem(), QStringLiteral("applicationName"))->property("text").toString(),
             QStringLiteral("Lumeris"));
}

void tst_AlternateSettingsWindow::titleFollowsTheLanguage()
{
    SettingsModel model(nullptr, nullptr);
    m_window = new AlternateSettingsWindow(&model);
    QCOMPARE(m_window->title(), QStringLiteral("Lumeris Settings"));

    TitleTranslator translator;
    // Installing sends a language change to the application, which reaches the window through
    // events; hence the waiting comparison below.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The application passes the language change on to its windows.
    QTRY_COMPARE(m_window->title(), QStringLiteral("Einstellungen von Lumeris"));
    // The pattern is translated anew at each call, so a call made now gives the German form for
    // any name.
    QCOMPARE(AlternateSettingsWindow::titleFor(QStringLiteral("X")), QStringLiteral("Einstellungen von X"));

    // Removal announces a language change as well, and the title must return to the source
    // pattern.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QTRY_COMPARE(m_window->title(), QStringLiteral("Lumeris Settings"));
}

void tst_AlternateSettingsWindow::pageListsAndShowsThePages()
{
    SettingsModel model(nullptr, nullptr);
    // Attached while the model is still empty, so that it checks the row insertions made by
    // createPage() too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const SettingsContext local = SettingsContext::forLocal(nullptr);
    QVERIFY(model.createPage(local, SettingsPageType::General));
    QVERIFY(model.createPage(local, SettingsPageType::Advanced));

    AlternateSettingsWindow *window = shownWindow(&model);
    QVERIFY(window);
    QQuickItem *list = findItem(window->contentItem(), QStringLiteral("settingsPages"));
    QVERIFY(list);
    QCOMPARE(list->property("count").toInt(), 2);
    QVERIFY(!findItem(window->contentItem(), QStringLiteral("noSettings"))->isVisible());
    // Listing the pages chooses none; a page becomes active only through the user's click or key
    // below.
    QCOMPARE(model.activePage(), nullptr);

    // A click on the second row shows that page.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 1), Q_ARG(int, 0));
    QQuickItem *second = nullptr;
    // A list view creates items only for rows in or near its visible part and gives null for
    // others, which is why the row was scrolled into view first.
    QVERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, second), Q_ARG(int, 1)));
    QVERIFY(second);
    QCOMPARE(second->property("text").toString(), SettingsPage::titleFor(SettingsPageType::Advanced));
    // Scene coordinates are the window's own coordinates, which mouseClick() expects.
    const QPointF centre = second->mapToScene(QPointF(second->width() / 2, second->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTRY_VERIFY(model.activePage());
    QCOMPARE(model.activePage()->type(), int(SettingsPageType::Advanced));
    QVERIFY(second->property("shown").toBool());
    QVERIFY(Screenshots::save(Screenshots::grabItem(window->contentItem()),
                              QStringLiteral("livemeeting-settings.png")));

    // The keyboard: Up to the first row, Return shows it.
    QTRY_VERIFY(list->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Up);
    // The click had made row 1 current; Up moves to row 0, and it takes Return to show that page.
    QCOMPARE(list->property("currentIndex").toInt(), 0);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(model.activePage()->type(), int(SettingsPageType::General));
    // The mark on the second row follows the model's active page, so it has to go once General is
    // shown.
    QVERIFY(!second->property("shown").toBool());
}

void tst_AlternateSettingsWindow::pageWorksWithoutAModel()
{
    AlternateSettingsWindow *window = shownWindow(nullptr);
    QVERIFY(window);
    QVERIFY(window->rootObject());
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("settingsPages"))->property("count").toInt(), 0);
    QVERIFY(findItem(window->contentItem(), QStringLiteral("noSettings"))->isVisible());
    // Return on an empty list has nothing to choose. There is no check after it: a script error
    // would surface as a warning in cleanup().
    QTest::keyClick(window, Qt::Key_Return);
}

QTEST_MAIN(tst_AlternateSettingsWindow)
#include "tst_alternatesettingswindow.moc"
