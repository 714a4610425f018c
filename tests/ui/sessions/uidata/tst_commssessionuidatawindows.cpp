// The windows the session UI data opens for its session: the share panel
// follows the share's state (one panel, a user's close stops the own share,
// a close by the client does not), the share selector opens for a share
// only and goes when selecting ends, and the smiley selector hands a pick
// to its current chat input only. Any QML warning fails.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/SignedInCore.h"
#include "tests/support/TestShare.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/sessions/manager/ShareControlPanelWindow.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/windows/ShareSelectorWindow.h"
#include "ui/windows/SmileySelectorWindow.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <type_traits>

// The chat input's side of the smiley selector.
class SmileyAnchor : public QObject
{
    Q_OBJECT

signals:
    void replaceSmiley(const QString &text);
    void smileysHidden();
};

class TestCommsSessionUiDataWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void panelFollowsTheShareState();
    void closingThePanel_data();
    void closingThePanel();
    void selectorOpensForAShareOnly();
    void selectorGoes_data();
    void selectorGoes();
    void runningShareTakesANewTarget_data();
    void runningShareTakesANewTarget();
    void quickStatesKeepOnePanelAndSelector();
    void smileyPickReachesTheCurrentInput();

private:
    SignedInCore m_core{QStringLiteral("windows@lumeris.test"), QStringLiteral("Tove Lind")};
    CoreSession *m_session = nullptr;
    std::unique_ptr<CommsSessionUiHelper> m_helper;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<CommunicationSession> m_commsSession;
    std::unique_ptr<CommsSessionUiData> m_uiData;
};

void TestCommsSessionUiDataWindows::initTestCase()
{
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, registerQmlTypes); }));
    m_session = m_core.session();
    m_helper = std::make_unique<CommsSessionUiHelper>(m_session->account(), nullptr, nullptr);
}

void TestCommsSessionUiDataWindows::init()
{
    m_commsSession = std::make_unique<CommunicationSession>(3, CommunicationSession::Connected);
    m_uiData = std::make_unique<CommsSessionUiData>(m_commsSession.get());
    m_uiData->setCommsSessionUiHelper(m_helper.get());
}

void TestCommsSessionUiDataWindows::cleanup()
{
    // The UI data takes its windows with it.
    QPointer<QWindow> panel = m_uiData->shareControlPanel();
    QPointer<QWindow> smileys = m_uiData->smileySelector();
    m_uiData.reset();
    QVERIFY(!panel);
    QVERIFY(!smileys);
    m_commsSession.reset();
    const QString warnings = m_warnings->text();
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

void TestCommsSessionUiDataWindows::panelFollowsTheShareState()
{
    // A share that appears after the UI data is followed as well.
    TestShare share(0);
    TestShare::attach(m_commsSession.get(), &share);
    QVERIFY(!m_uiData->shareControlPanel());
    share.setState(5);
    ShareControlPanelWindow *panel = m_uiData->shareControlPanel();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->sessionObject(), m_commsSession.get());
    QVERIFY(!panel->sessionTitle().isEmpty());
    // Beside the top-right corner of its screen.
    const QRect area = panel->screen()->availableGeometry();
    QCOMPARE(panel->position(), QPoint(area.right() - panel->width() - 20, area.top() + 20));

    // Running again: still the one panel.
    share.setState(4);
    share.setState(5);
    m_uiData->showShareControlPanel();
    QCOMPARE(m_uiData->shareControlPanel(), panel);

    // A share replaced by another: only the new one is followed.
    TestShare next(0);
    TestShare::attach(m_commsSession.get(), &next);
    m_uiData->closeShareControlPanel();
    share.setState(4);
    share.setState(5);
    QVERIFY(!m_uiData->shareControlPanel());
    next.setState(5);
    QVERIFY(m_uiData->shareControlPanel());
}

void TestCommsSessionUiDataWindows::closingThePanel_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("byUser");
    QTest::addColumn<QList<bool>>("starts");

    QTest::newRow("user, own share running") << 5 << true << QList<bool>{false};
    QTest::newRow("user, share over") << 4 << true << QList<bool>{};
    QTest::newRow("client, own share running") << 5 << false << QList<bool>{};
}

void TestCommsSessionUiDataWindows::closingThePanel()
{
    QFETCH(int, state);
    QFETCH(bool, byUser);
    QFETCH(QList<bool>, starts);
    TestShare share(5);
    TestShare::attach(m_commsSession.get(), &share);
    QPointer<ShareControlPanelWindow> panel = m_uiData->shareControlPanel();
    QVERIFY(panel);
    share.setState(state);
    if (byUser)
        panel->close();
    else
        m_uiData->closeShareControlPanel();
    QTRY_VERIFY(!panel);
    QVERIFY(!m_uiData->shareControlPanel());
    QCOMPARE(share.startRequests, starts);
}

void TestCommsSessionUiDataWindows::selectorOpensForAShareOnly()
{
    m_uiData->openShareTargetSelector();
    QVERIFY(!m_uiData->shareSelector());
    QVERIFY(!m_uiData->shareDialogVisible());

    TestShare share(0);
    TestShare::attach(m_commsSession.get(), &share);
    m_uiData->openShareTargetSelector();
    QPointer<ShareSelectorWindow> selector = m_uiData->shareSelector();
    QVERIFY(selector);
    QVERIFY(selector->isVisible());
    QVERIFY(m_uiData->shareDialogVisible());
    m_uiData->openShareTargetSelector();
    QCOMPARE(m_uiData->shareSelector(), selector.data());

    // The panel's "share other" opens the same selector (queued).
    share.setState(5);
    QVERIFY(m_uiData->shareControlPanel());
    emit m_uiData->shareControlPanel()->showShareSelector();
    QCOMPARE(m_uiData->shareSelector(), selector.data());
    selector->close();
    QTRY_VERIFY(!selector);
    QVERIFY(!m_uiData->shareDialogVisible());
}

void TestCommsSessionUiDataWindows::selectorGoes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("accepted") << QStringLiteral("accepted");
    QTest::newRow("selecting over") << QStringLiteral("state 7");
    QTest::newRow("back to the panel") << QStringLiteral("panel");
}

void TestCommsSessionUiDataWindows::selectorGoes()
{
    QFETCH(QString, how);
    TestShare share(0);
    TestShare::attach(m_commsSession.get(), &share);
    m_uiData->openShareTargetSelector();
    QPointer<ShareSelectorWindow> selector = m_uiData->shareSelector();
    QVERIFY(selector);
    if (how == QLatin1String("accepted")) {
        QVERIFY(selector->accept());
        QCOMPARE(share.startRequests, QList<bool>{true});
        QVERIFY(!m_uiData->shareDialogVisible());
    } else if (how == QLatin1String("state 7")) {
        share.setState(7);
    } else {
        emit selector->returnToPanel();
        QVERIFY(m_uiData->shareControlPanel());
    }
    QTRY_VERIFY(!selector);
    QVERIFY(!m_uiData->shareSelector());
}

void TestCommsSessionUiDataWindows::runningShareTakesANewTarget_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("switches");

    QTest::newRow("target picked") << QStringLiteral("accepted") << 1;
    QTest::newRow("left without a choice") << QStringLiteral("dismissed") << 0;
    QTest::newRow("back to the panel") << QStringLiteral("panel") << 0;
    QTest::newRow("selection ended by the share") << QStringLiteral("ended") << 0;
}

void TestCommsSessionUiDataWindows::runningShareTakesANewTarget()
{
    QFETCH(QString, how);
    QFETCH(int, switches);

    TestShare share(5);
    TestShare::attach(m_commsSession.get(), &share);
    QPointer<ShareControlPanelWindow> panel = m_uiData->shareControlPanel();
    QVERIFY(panel);
    QSignalSpy presentingEnded(&share, &ShareBase::presentingEnded);
    // The panel's Change: the targets are gathered and the running share
    // waits for the next one.
    emit panel->showShareSelector();
    QTRY_VERIFY(m_uiData->shareSelector());
    QPointer<ShareSelectorWindow> selector = m_uiData->shareSelector();
    QCOMPARE(share.selectionPreparations(), 1);
    QCOMPARE(share.state(), int(ShareBase::TargetSwitchState));
    if (how == QLatin1String("accepted")) {
        QVERIFY(selector->accept());
    } else if (how == QLatin1String("dismissed")) {
        emit selector->dismissed();
    } else if (how == QLatin1String("panel")) {
        emit selector->returnToPanel();
        QTRY_VERIFY(!selector);
    } else {
        share.endSelection();
        QTRY_VERIFY(!selector);
    }
    QCOMPARE(share.targetSwitches(), switches);
    QTRY_COMPARE(share.state(), int(ShareBase::OwnShareRunningState));
    // The own share never stopped, and its panel stays.
    QVERIFY(share.startRequests.isEmpty());
    QCOMPARE(presentingEnded.count(), 0);
    QCOMPARE(m_uiData->shareControlPanel(), panel.data());
    QVERIFY(!m_uiData->shareDialogVisible());
    // Opened again, the selector reaches the share once per choice.
    m_uiData->openShareTargetSelector();
    m_uiData->openShareTargetSelector();
    QTRY_VERIFY(m_uiData->shareSelector());
    QVERIFY(m_uiData->shareSelector()->accept());
    QCOMPARE(share.targetSwitches(), switches + 1);
}

// The provider's share can start, stop and start again faster than a
// window is made or goes: one panel, at most one selector at any time.
void TestCommsSessionUiDataWindows::quickStatesKeepOnePanelAndSelector()
{
    const auto count = [](auto *type) {
        using Window = std::remove_pointer_t<decltype(type)>;
        int windows = 0;
        for (QWindow *window : QGuiApplication::allWindows())
            windows += qobject_cast<Window *>(window) ? 1 : 0;
        return windows;
    };
    TestShare share(0);
    TestShare::attach(m_commsSession.get(), &share);
    for (int round = 0; round < 3; ++round) {
        share.setState(5);
        m_uiData->openShareTargetSelector();
        share.setState(0);
        share.setState(5);
        m_uiData->openShareTargetSelector();
        QCOMPARE(count(static_cast<ShareControlPanelWindow *>(nullptr)), 1);
        QVERIFY(count(static_cast<ShareSelectorWindow *>(nullptr)) <= 1);
    }
    QCoreApplication::processEvents();
    QCOMPARE(count(static_cast<ShareControlPanelWindow *>(nullptr)), 1);
    QVERIFY(count(static_cast<ShareSelectorWindow *>(nullptr)) <= 1);
}

void TestCommsSessionUiDataWindows::smileyPickReachesTheCurrentInput()
{
    SmileyAnchor first;
    SmileyAnchor second;
    QSignalSpy firstPicks(&first, &SmileyAnchor::replaceSmiley);
    QSignalSpy firstHidden(&first, &SmileyAnchor::smileysHidden);
    QSignalSpy secondPicks(&second, &SmileyAnchor::replaceSmiley);

    m_uiData->showSmileySelector(&first);
    SmileySelectorWindow *window = m_uiData->smileySelector();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // While it is open another request changes nothing: one pick, one text.
    m_uiData->showSmileySelector(&second);
    QCOMPARE(m_uiData->smileySelector(), window);
    window->selectSmiley(QStringLiteral("a"));
    QCOMPARE(firstPicks.count(), 1);
    QCOMPARE(firstPicks.at(0).at(0).toString(), QStringLiteral("a"));
    QCOMPARE(secondPicks.count(), 0);
    QQuickItem *grid = QuickItems::findItem(window->contentItem(), QStringLiteral("smileyGrid"));
    QVERIFY(grid);
    grid->setProperty("currentIndex", 2);
    window->hide();
    QCOMPARE(firstHidden.count(), 1);

    // Opened again from another input: the pick goes there only, and the
    // page still hears the window (its grid starts afresh).
    m_uiData->showSmileySelector(&second);
    QCOMPARE(m_uiData->smileySelector(), window);
    QVERIFY(window->isVisible());
    QTRY_COMPARE(grid->property("currentIndex").toInt(), -1);
    // The window still follows its own state: re-wiring cut only the
    // previous input's connections.
    window->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(window->isMaximized());
    window->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(!window->isMaximized());
    window->selectSmiley(QStringLiteral("b"));
    QCOMPARE(secondPicks.count(), 1);
    QCOMPARE(firstPicks.count(), 1);
    window->hide();
    QCOMPARE(firstHidden.count(), 1);

    // Without an input the selector still opens.
    m_uiData->showSmileySelector();
    QVERIFY(window->isVisible());
    window->selectSmiley(QStringLiteral("c"));
    QCOMPARE(secondPicks.count(), 1);
}

QTEST_MAIN(TestCommsSessionUiDataWindows)
#include "tst_commssessionuidatawindows.moc"
