// The call window's Communications menu over a real window and the stand-in
// core: Dial Pad opens the call's dial pad, whose clicked and typed keys
// reach the far end as tones (and only while the dial pad shows); Hide
// Window hides a session's own window, and the show entries bring it back.

#include "tests/ui/sessions/manager/CallPageFixture.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/session/calls/Call.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "tests/support/QuickItems.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestCallDialpad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void dialPadSendsClickedAndTypedKeys();
    void dialPadNeedsAConnectedCall();
    void hideAndShowTheSessionsWindow_data();
    void hideAndShowTheSessionsWindow();

private:
    // An answered incoming call shown in its communications window.
    CommunicationSession *showConnectedCall();
    // The session's menu entry of a command.
    MenuBarItem *entry(int id) const
    {
        return qobject_cast<MenuBarItem *>(m_uiData->menuBarHandler()->getMenuItem(id));
    }
    QQuickItem *item(const QString &name) const
    {
        return QuickItems::findItem(m_calls.window()->contentItem(), name);
    }
    // A left click in the middle of an item of the window.
    void click(QQuickItem *target);

    CallPageFixture m_calls{QStringLiteral("dialpad@lumeris.test"), QStringLiteral("Dana Pad")};
    std::unique_ptr<CommsSessionUiData> m_uiData;
};

void TestCallDialpad::initTestCase()
{
    QVERIFY(m_calls.start());
}

void TestCallDialpad::cleanup()
{
    m_calls.closeWindow();
    m_uiData.reset();
    QVERIFY(m_calls.endAllCalls());
    QVERIFY2(m_calls.warnings()->isEmpty(), qPrintable(m_calls.warnings()->text()));
}

void TestCallDialpad::cleanupTestCase()
{
    m_calls.finish();
}

CommunicationSession *TestCallDialpad::showConnectedCall()
{
    CommunicationSession *session = m_calls.connectedCall(QStringLiteral("+1 555 0100"));
    if (!session)
        return nullptr;
    m_uiData = m_calls.uiDataFor(session);
    return m_calls.showWindow(m_uiData.get(), true) ? session : nullptr;
}

void TestCallDialpad::click(QQuickItem *target)
{
    QVERIFY(target && target->isVisible());
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_calls.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestCallDialpad::dialPadSendsClickedAndTypedKeys()
{
    CommunicationSession *session = showConnectedCall();
    QVERIFY(session);
    QQuickItem *dialpad = item(QStringLiteral("callDialpad"));
    QVERIFY(dialpad);
    QVERIFY(!dialpad->isVisible());

    // Digits typed while no dial pad shows are no tones.
    QTest::keyClick(m_calls.window(), Qt::Key_5, Qt::NoModifier);
    QCOMPARE(session->call()->heardTones(), QString());

    MenuBarItem *dialPad = entry(MenuBarActionId::EShowInCallDialpad);
    QVERIFY(dialPad);
    QVERIFY(dialPad->isVisible());
    QVERIFY(dialPad->isEnabled());
    dialPad->trigger();
    QVERIFY(m_uiData->dialpadVisible());
    QTRY_VERIFY(dialpad->isVisible());
    QTRY_VERIFY(dialpad->hasActiveFocus());

    // A clicked key, then keys typed as a keyboard sends them (# and *
    // with Shift on many layouts).
    QQuickItem *one = nullptr;
    QList<QQuickItem *> items{dialpad};
    while (!items.isEmpty() && !one) {
        QQuickItem *each = items.takeFirst();
        if (each->objectName() == QLatin1String("callDialpadKey") && each->property("text").toString() == "1")
            one = each;
        items += each->childItems();
    }
    click(one);
    QTest::keyClick(m_calls.window(), Qt::Key_2, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, m_calls.window(), Qt::Key_NumberSign, '#', Qt::ShiftModifier);
    QTest::sendKeyEvent(QTest::Click, m_calls.window(), Qt::Key_Asterisk, '*', Qt::ShiftModifier);
    // A letter is no key of the pad.
    QTest::keyClick(m_calls.window(), Qt::Key_A, Qt::NoModifier);
    QCOMPARE(session->call()->heardTones(), QStringLiteral("12#*"));
    QCOMPARE(QuickItems::findItem(dialpad, QStringLiteral("callDialpadSent"))->property("text").toString(),
             QStringLiteral("12#*"));
    QString told;
    QCOMPARE(ProviderCommands::run(QStringLiteral("tones"), {QString::number(session->sessionId())}, &told),
             QString());
    QCOMPARE(told, QStringLiteral("4 tones heard"));

    // Escape puts it away; the keys are no tones any more.
    QTest::keyClick(m_calls.window(), Qt::Key_Escape);
    QVERIFY(!m_uiData->dialpadVisible());
    QVERIFY(!dialpad->isVisible());
    QTest::keyClick(m_calls.window(), Qt::Key_3, Qt::NoModifier);
    QCOMPARE(session->call()->heardTones(), QStringLiteral("12#*"));

    // Opened again it starts empty; Close puts it away as well.
    dialPad->trigger();
    QTRY_VERIFY(dialpad->isVisible());
    QCOMPARE(QuickItems::findItem(dialpad, QStringLiteral("callDialpadSent"))->property("text").toString(),
             QString());
    click(QuickItems::findItem(dialpad, QStringLiteral("callDialpadClose")));
    QTRY_VERIFY(!m_uiData->dialpadVisible());
}

void TestCallDialpad::dialPadNeedsAConnectedCall()
{
    CommunicationSession *session = showConnectedCall();
    QVERIFY(session);
    MenuBarItem *dialPad = entry(MenuBarActionId::EShowInCallDialpad);
    QVERIFY(dialPad && dialPad->isEnabled());
    m_uiData->setDialpadVisible(true);
    QQuickItem *dialpad = item(QStringLiteral("callDialpad"));
    QTRY_VERIFY(dialpad && dialpad->hasActiveFocus());

    // Held: the entry is off, and a key says why it was not sent.
    QVERIFY(CoreSessionControl::signedIn()->holdCall(session->sessionId(), true));
    QTRY_VERIFY(!dialPad->isEnabled());
    QTest::keyClick(m_calls.window(), Qt::Key_7, Qt::NoModifier);
    QCOMPARE(session->call()->heardTones(), QString());
    QCOMPARE(QuickItems::findItem(dialpad, QStringLiteral("callDialpadSent"))->property("text").toString(),
             QStringLiteral("The call takes no tones now."));

    // Resumed: on again, and the keys go through.
    QVERIFY(CoreSessionControl::signedIn()->holdCall(session->sessionId(), false));
    QTRY_VERIFY(dialPad->isEnabled());
    QTest::keyClick(m_calls.window(), Qt::Key_7, Qt::NoModifier);
    QCOMPARE(session->call()->heardTones(), QStringLiteral("7"));
}

void TestCallDialpad::hideAndShowTheSessionsWindow_data()
{
    QTest::addColumn<int>("showId");
    QTest::newRow("Show in Window") << int(MenuBarActionId::EShowCommsWindow);
    QTest::newRow("Show in Tab") << int(MenuBarActionId::EOpenCommsTab);
}

void TestCallDialpad::hideAndShowTheSessionsWindow()
{
    QFETCH(int, showId);
    QVERIFY(showConnectedCall());
    MenuBarItem *hide = entry(MenuBarActionId::EHideCommsWindow);
    MenuBarItem *show = entry(showId);
    QVERIFY(hide && show);
    QVERIFY(show->isEnabled());
    QSignalSpy showRequested(m_uiData.get(), &CommsSessionUiData::showRequested);

    // Only a window of the session's own hides: a tab's window is the
    // main window.
    m_uiData->setType(TabData::MainWindowTab);
    QVERIFY(!hide->isEnabled());
    m_uiData->setType(TabData::OwnWindow);
    QVERIFY(hide->isEnabled());
    hide->trigger();
    QTRY_VERIFY(!m_calls.window()->isVisible());

    // The show entries ask the window manager to show the session.
    show->trigger();
    QCOMPARE(showRequested.count(), 1);
    QCOMPARE(showRequested.first().first().toBool(), true);
}

QTEST_MAIN(TestCallDialpad)
#include "tst_calldialpad.moc"
