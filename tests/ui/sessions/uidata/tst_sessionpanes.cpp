// The session page's right pane in a communications window, with the real
// UI controller over the stand-in core: the header's toggles open the
// information or the chat (never both), the pane's close button closes
// it, the next session starts as the account left it (the chat of a call
// with a contact comes back with the provider's hub of sessions), and the
// page lives through the session ending with a pane open. Any QML warning
// fails.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

#include <memory>

class TestSessionPanes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void togglesOpenOnePane();
    void nextCallBringsTheChatBack_data();
    void nextCallBringsTheChatBack();
    void sessionEndsWithAPaneOpen_data();
    void sessionEndsWithAPaneOpen();

private:
    CommunicationsWindow *showSession(const QString &party = QStringLiteral("+49 30 5550147"));
    void endSession();
    QQuickItem *item(const QString &name) const { return QuickItems::findItem(m_window->rootObject(), name); }
    void click(const QString &name);
    QVariant stored(int id) const;

    SignedInCore m_core{QStringLiteral("panes@lumeris.test"), QStringLiteral("Pia Sander")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<UiController> m_uiController;
    QPointer<CommunicationSession> m_call;
    QPointer<CommsSessionUiData> m_uiData;
    QPointer<CommunicationsWindow> m_window;
};

void TestSessionPanes::initTestCase()
{
    // A contact to call, so that the call has a party.
    const QJsonArray contacts{
        QJsonObject{{"id", "c-ada"}, {"address", "ada@lumeris.test"}, {"displayName", "Ada Quill"}}};
    QVERIFY(m_core.start([this, contacts](QObject *) {
        return m_core.provider()->changeAccount({{"contacts", contacts}});
    }));
    QVERIFY(setUpPageEngine(m_core.owner()));
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    CoreAccount *account = m_core.account();
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
}

void TestSessionPanes::init()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    QVERIFY(scope.remove(scope.makeKey(65)));
    QVERIFY(scope.remove(scope.makeKey(66)));
}

void TestSessionPanes::cleanup()
{
    delete m_window.data();
    delete m_uiData.data();
    const QList<int> ids = CoreControl::communicationSessionIds();
    for (int id : ids)
        CoreControl::endCall(id);
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void TestSessionPanes::cleanupTestCase()
{
    m_uiController.reset();
    m_warnings.reset();
}

CommunicationsWindow *TestSessionPanes::showSession(const QString &party)
{
    m_call = m_core.startCall(party);
    if (!m_call)
        return nullptr;
    m_uiData = new CommsSessionUiData(m_call, m_uiController.get(), m_core.account(), nullptr);
    m_window = new CommunicationsWindow(m_core.account(), m_uiData, nullptr, m_uiController.get(), false,
                                        m_uiController->commsSessionUiHelper(), nullptr);
    if (!m_window->loadPage())
        return nullptr;
    m_window->resize(900, 600);
    m_window->showWindow();
    return QTest::qWaitForWindowExposed(m_window) ? m_window.data() : nullptr;
}

void TestSessionPanes::endSession()
{
    // As the window manager does it when the session ends: the window goes
    // first, then the UI data.
    CoreControl::endCall(m_call->sessionId());
    QTRY_VERIFY(m_call.isNull());
    delete m_window.data();
    delete m_uiData.data();
}

void TestSessionPanes::click(const QString &name)
{
    QQuickItem *button = item(name);
    QVERIFY2(button && button->isVisible(), qPrintable(name));
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

QVariant TestSessionPanes::stored(int id) const
{
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    return scope.contains(scope.makeKey(id)) ? scope.read(scope.makeKey(id), QVariant()) : QVariant();
}

void TestSessionPanes::togglesOpenOnePane()
{
    QVERIFY(showSession());
    QQuickItem *pane = item(QStringLiteral("sidePanesSlot"));
    QVERIFY(pane);
    QVERIFY(!pane->isVisible());

    click(QStringLiteral("infoPaneToggle"));
    QCOMPARE(m_uiData->infoPaneView(), 2);
    QTRY_VERIFY(pane->isVisible());
    QVERIFY(item(QStringLiteral("infoPane"))->isVisible());
    QVERIFY(!item(QStringLiteral("chatArea"))->isVisible());
    QCOMPARE(item(QStringLiteral("infoPaneName"))->property("text"), item(QStringLiteral("sessionTitle"))->property("text"));
    QCOMPARE(pane->width(), qreal(m_uiData->rightPaneWidth()));

    click(QStringLiteral("chatPaneToggle"));
    QVERIFY(m_uiData->rightPaneChatVisible());
    QCOMPARE(m_uiData->infoPaneView(), 0);
    QTRY_VERIFY(item(QStringLiteral("chatArea"))->isVisible());
    QVERIFY(!item(QStringLiteral("infoPane"))->isVisible());
    QCOMPARE(stored(65), QVariant(false));
    QCOMPARE(stored(66), QVariant(true));

    click(QStringLiteral("paneClose"));
    QVERIFY(!m_uiData->rightPaneChatVisible());
    QTRY_VERIFY(!pane->isVisible());
    QCOMPARE(stored(66), QVariant(false));
}

void TestSessionPanes::nextCallBringsTheChatBack_data()
{
    QTest::addColumn<bool>("hub");
    QTest::addColumn<bool>("chatLeftOpen");
    QTest::addColumn<bool>("chatBack");

    QTest::newRow("left open") << true << true << true;
    QTest::newRow("left closed") << true << false << false;
    QTest::newRow("no hub of sessions") << false << true << false;
}

void TestSessionPanes::nextCallBringsTheChatBack()
{
    QFETCH(bool, hub);
    QFETCH(bool, chatLeftOpen);
    QFETCH(bool, chatBack);

    CoreControl::setConfigurationValue(466, hub);
    const auto noHub = qScopeGuard([] { CoreControl::setConfigurationValue(466, QVariant()); });
    const QString ada = QStringLiteral("ada@lumeris.test");
    QVERIFY(showSession(ada));
    QVERIFY(m_call->contact());
    // The first call of the account opens the chat when the hub is on.
    QCOMPARE(m_uiData->rightPaneChatVisible(), hub);
    if (m_uiData->rightPaneChatVisible() != chatLeftOpen)
        click(QStringLiteral("chatPaneToggle"));
    QCOMPARE(m_uiData->rightPaneChatVisible(), chatLeftOpen);
    QTRY_COMPARE(item(QStringLiteral("chatArea"))->isVisible(), chatLeftOpen);
    endSession();

    QVERIFY(showSession(ada));
    QCOMPARE(m_uiData->rightPaneChatVisible(), chatBack);
    QTRY_COMPARE(item(QStringLiteral("sidePanesSlot"))->isVisible(), chatBack);
    QCOMPARE(item(QStringLiteral("chatArea"))->isVisible(), chatBack);
    QVERIFY(!item(QStringLiteral("infoPane"))->isVisible());
}

void TestSessionPanes::sessionEndsWithAPaneOpen_data()
{
    QTest::addColumn<bool>("chat");
    QTest::newRow("information") << false;
    QTest::newRow("chat") << true;
}

void TestSessionPanes::sessionEndsWithAPaneOpen()
{
    QFETCH(bool, chat);
    QVERIFY(showSession());
    click(chat ? QStringLiteral("chatPaneToggle") : QStringLiteral("infoPaneToggle"));
    QTRY_VERIFY(item(QStringLiteral("sidePanesSlot"))->isVisible());
    // The far end hangs up: the page shows the ended session, then goes
    // with its window before the UI data, as the window manager does it.
    CoreControl::endCall(m_call->sessionId());
    QTRY_VERIFY(m_call.isNull());
    QTRY_COMPARE(item(QStringLiteral("sidePanesSlot"))->isVisible(), true);
    m_window->deleteLater();
    m_uiData->deleteLater();
    QTRY_VERIFY(m_uiData.isNull());
    QVERIFY(m_window.isNull());
}

QTEST_MAIN(TestSessionPanes)
#include "tst_sessionpanes.moc"
