// The share selector with its real page over a session's share: a start
// only from the states that allow one, accept always reports, the page's
// buttons raise the window's signals, the dialog stays on top when asked
// to, and it lets go of a session that ends. Any QML warning fails.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestProvider.h"
#include "tests/support/TestShare.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/windows/ShareSelectorWindow.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestShareSelectorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void startsOnlyFromStartableStates_data();
    void startsOnlyFromStartableStates();
    void acceptAlwaysReports();
    void pageButtons_data();
    void pageButtons();
    void staysOnTopWhenAsked_data();
    void staysOnTopWhenAsked();
    void letsGoOfAnEndedSession();

private:
    ShareSelectorWindow *shownSelector(CommunicationSession *session);
    void clickButton(ShareSelectorWindow *window, const QString &name);

    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<ShareSelectorWindow> m_window;
};

void TestShareSelectorWindow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    m_core = std::make_unique<CoreProcessGuard>();
    m_provider = std::make_unique<TestProvider>(QStringLiteral("share@lumeris.test"), QStringLiteral("Ines Holm"));
    QVERIFY(m_provider->install());
    QVERIFY(setUpPageEngine(&m_owner));
    registerQmlTypes();
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void TestShareSelectorWindow::cleanup()
{
    m_window.reset();
    const QString warnings = m_warnings->text();
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

ShareSelectorWindow *TestShareSelectorWindow::shownSelector(CommunicationSession *session)
{
    m_window = std::make_unique<ShareSelectorWindow>(session, false);
    if (!m_window->loadPage(ShareSelectorWindow::pageUrl()) || !m_window->rootObject())
        return nullptr;
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return m_window.get();
}

void TestShareSelectorWindow::clickButton(ShareSelectorWindow *window, const QString &name)
{
    QQuickItem *button = QuickItems::findItem(window->contentItem(), name);
    QVERIFY2(button && button->isVisible(), qPrintable(name));
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
}

void TestShareSelectorWindow::startsOnlyFromStartableStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("started");

    QTest::newRow("idle") << 0 << true;
    QTest::newRow("state 1") << 1 << false;
    QTest::newRow("stopped") << 4 << true;
    QTest::newRow("own share running") << 5 << false;
    QTest::newRow("state 6") << 6 << false;
    QTest::newRow("selecting") << 7 << true;
}

void TestShareSelectorWindow::startsOnlyFromStartableStates()
{
    QFETCH(int, state);
    QFETCH(bool, started);
    CommunicationSession session(1, CommunicationSession::Connected);
    TestShare share(state);
    TestShare::attach(&session, &share);
    ShareSelectorWindow window(&session, false);
    window.startShare();
    QCOMPARE(share.startRequests, started ? QList<bool>{true} : QList<bool>{});
}

void TestShareSelectorWindow::acceptAlwaysReports()
{
    // Without a share, and with a share that may not start: accepted once.
    CommunicationSession session(1, CommunicationSession::Connected);
    ShareSelectorWindow window(&session, false);
    QSignalSpy accepted(&window, &ShareSelectorWindow::accepted);
    QVERIFY(window.accept());
    QCOMPARE(accepted.count(), 1);

    TestShare share(1);
    TestShare::attach(&session, &share);
    QVERIFY(window.accept());
    QCOMPARE(accepted.count(), 2);
    QVERIFY(share.startRequests.isEmpty());
}

void TestShareSelectorWindow::pageButtons_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QList<bool>>("starts");

    QTest::newRow("share") << 0 << QStringLiteral("shareButton") << QStringLiteral("accepted") << QList<bool>{true};
    QTest::newRow("cancel") << 0 << QStringLiteral("cancelButton") << QStringLiteral("dismissed") << QList<bool>{};
    QTest::newRow("back to the panel") << 5 << QStringLiteral("backToPanelButton") << QStringLiteral("returnToPanel")
                                       << QList<bool>{};
}

void TestShareSelectorWindow::pageButtons()
{
    QFETCH(int, state);
    QFETCH(QString, button);
    QFETCH(QString, signal);
    QFETCH(QList<bool>, starts);
    CommunicationSession session(1, CommunicationSession::Connected);
    TestShare share(state);
    TestShare::attach(&session, &share);
    ShareSelectorWindow *window = shownSelector(&session);
    QVERIFY(window);
    QCOMPARE(window->size(), ShareSelectorWindow::contentSize());
    QQuickItem *back = QuickItems::findItem(window->contentItem(), QStringLiteral("backToPanelButton"));
    QVERIFY(back);
    QCOMPARE(back->isVisible(), state == 5);
    QSignalSpy accepted(window, &ShareSelectorWindow::accepted);
    QSignalSpy dismissed(window, &ShareSelectorWindow::dismissed);
    QSignalSpy returned(window, &ShareSelectorWindow::returnToPanel);
    if (!Screenshots::folder().isEmpty())
        QVERIFY(Screenshots::save(Screenshots::grabItem(window->rootObject()),
                                  QStringLiteral("shareselector-%1.png").arg(state)));
    QPointer<ShareSelectorWindow> guard(window);
    clickButton(window, button);
    QTRY_COMPARE(accepted.count() + dismissed.count() + returned.count(), 1);
    QCOMPARE(accepted.count(), signal == QLatin1String("accepted") ? 1 : 0);
    QCOMPARE(dismissed.count(), signal == QLatin1String("dismissed") ? 1 : 0);
    QCOMPARE(returned.count(), signal == QLatin1String("returnToPanel") ? 1 : 0);
    QCOMPARE(share.startRequests, starts);
    // A dismissed dialog closes itself (and so deletes itself).
    if (signal == QLatin1String("dismissed")) {
        QTRY_VERIFY(!guard);
        (void)m_window.release();
    }
}

void TestShareSelectorWindow::staysOnTopWhenAsked_data()
{
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("onTop");

    QTest::newRow("neither") << false << QVariant() << false;
    QTest::newRow("asked by the caller") << true << QVariant(false) << true;
    QTest::newRow("by local setting 97") << false << QVariant(true) << true;
}

void TestShareSelectorWindow::staysOnTopWhenAsked()
{
    QFETCH(bool, asked);
    QFETCH(QVariant, setting);
    QFETCH(bool, onTop);
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(scope.write(scope.makeKey(97), setting));
    ShareSelectorWindow window(nullptr, asked);
    QCOMPARE(window.isAlwaysOnTop(), onTop);
    QCOMPARE(bool(window.flags() & Qt::WindowStaysOnTopHint), onTop);
    QVERIFY(!(window.flags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(window.flags() & Qt::WindowCloseButtonHint);
    QVERIFY(scope.write(scope.makeKey(97), QVariant()));
}

void TestShareSelectorWindow::letsGoOfAnEndedSession()
{
    auto *session = new CommunicationSession(1, CommunicationSession::Connected);
    TestShare share(0);
    TestShare::attach(session, &share);
    ShareSelectorWindow window(session, false);
    QCOMPARE(window.shareObject(), &share);
    QSignalSpy changed(&window, &ShareSelectorWindow::sessionChanged);
    delete session;
    QCOMPARE(changed.count(), 1);
    QVERIFY(!window.sessionObject());
    QVERIFY(!window.shareObject());
    window.startShare();
    QVERIFY(share.startRequests.isEmpty());
}

QTEST_MAIN(TestShareSelectorWindow)
#include "tst_shareselectorwindow.moc"
