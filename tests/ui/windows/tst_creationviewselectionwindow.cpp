// The new-tab popup with its real page over a signed-in account: the page
// loads without a QML warning, lists the creation modes the configuration
// and the messaging service allow, reports one choice and hides, hides on
// Escape and on the loss of focus, and sits centred under its anchor.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/session/CoreSession.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/windows/CreationViewSelectionWindow.h"

#include <QFocusEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// shownPopup() builds the popup for the signed-in account, loads its page and places it at a fixed
// anchor; the tests then click rows, send events or change the core's state and look at the popup
// and its modes model. Configuration values and service states are global to the core, so a test
// sets them before it opens the popup when the list of modes depends on them, and cleanup() puts
// them back. cleanup() also fails the test on any QML warning collected up to then.
class TestCreationViewSelectionWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void listsTheAllowedModes_data();
    void listsTheAllowedModes();
    void aPickEmitsOnceAndHides();
    void escapeAndFocusLossHide_data();
    void escapeAndFocusLossHide();
    void sitsCentredUnderItsAnchor();
    void followsTheServiceConnections();

private:
    CreationViewSelectionWindow *shownPopup(bool xmppEnabled);

    SignedInCore m_core{QStringLiteral("popup@lumeris.test"), QStringLiteral("Noor Ek")};
    // Borrowed from m_core and null until initTestCase() has signed in.
    CoreSession *m_session = nullptr;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<CreationViewSelectionWindow> m_window;
};

void TestCreationViewSelectionWindow::initTestCase()
{
    // The page engine and the warning collector are set up by the callback while the core starts,
    // with the owner the core passes in; the session is fetched only after that has succeeded.
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, registerQmlTypes); }));
    m_session = m_core.session();
}

void TestCreationViewSelectionWindow::cleanupTestCase()
{
    m_warnings.reset();
}

void TestCreationViewSelectionWindow::cleanup()
{
    // The popup goes first: it doesn't see the resets below, and warnings from its teardown are
    // still counted.
    m_window.reset();
    for (int id : {157, 492})
        CoreControl::setConfigurationValue(id, QVariant());
    CoreControl::setMeetingServiceConnected(false);
    CoreControl::setMessagingState(0);
    const QString warnings = m_warnings->text();
    // Emptied before the check, since a failing check returns and would leave the warnings to the
    // next test.
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

// Gives null if the page doesn't load or the popup is not exposed in time. There is no show()
// here: loading and anchoring must bring the popup up by themselves. A second call replaces, and
// so deletes, the popup of the first.
CreationViewSelectionWindow *TestCreationViewSelectionWindow::shownPopup(bool xmppEnabled)
{
    m_window = std::make_unique<CreationViewSelectionWindow>(m_session->account(), xmppEnabled);
    if (!m_window->loadPage())
        return nullptr;
    m_window->moveToAnchor(300, 100);
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return m_window.get();
}

void TestCreationViewSelectionWindow::listsTheAllowedModes_data()
{
    QTest::addColumn<bool>("groupChats");
    QTest::addColumn<bool>("xmppEnabled");
    QTest::addColumn<QList<int>>("shown");

    // Mode 0 needs group chats and messaging together; taking away either one hides it, while 2
    // and 3 stay.
    QTest::newRow("group chats with messaging") << true << true << QList<int>{0, 2, 3};
    QTest::newRow("no group chats") << false << true << QList<int>{2, 3};
    QTest::newRow("no messaging service") << true << false << QList<int>{2, 3};
}

void TestCreationViewSelectionWindow::listsTheAllowedModes()
{
    QFETCH(bool, groupChats);
    QFETCH(bool, xmppEnabled);
    QFETCH(QList<int>, shown);
    // Both values are switched together, so no row covers the case where just one of them is on.
    CoreControl::setConfigurationValue(157, groupChats);
    CoreControl::setConfigurationValue(492, groupChats);
    CreationViewSelectionWindow *popup = shownPopup(xmppEnabled);
    QVERIFY(popup);
    QCOMPARE(popup->isXmppEnabled(), xmppEnabled);
    QCOMPARE(popup->windowContext()->contextProperty(QStringLiteral("creationUiModes")).value<QObject *>(),
             popup->modesModel());
    // The range goes beyond the expected modes on purpose: 1 and 4 appear in no row's list, so
    // they are checked to be absent each time.
    for (int mode = 0; mode <= 4; ++mode) {
        QQuickItem *row = QuickItems::findItem(popup->contentItem(), QStringLiteral("creationMode%1").arg(mode));
        // A row that doesn't exist and a row that exists but is hidden both count as not listed.
        QCOMPARE(row && row->isVisible(), shown.contains(mode));
    }
    // Pictures are saved only when a folder is set. The row's name becomes part of the file name:
    // "no group chats" gives creationpopup-no-group-chats.png.
    if (!Screenshots::folder().isEmpty())
        QVERIFY(Screenshots::save(Screenshots::grabItem(popup->rootObject()),
                                  QStringLiteral("creationpopup-%1.png").arg(QTest::currentDataTag())
                                      .replace(QLatin1Char(' '), QLatin1Char('-'))));
}

void TestCreationViewSelectionWindow::aPickEmitsOnceAndHides()
{
    CreationViewSelectionWindow *popup = shownPopup(true);
    QVERIFY(popup);
    QSignalSpy picked(popup->modesModel(), &CreationUiModes::modeSelected);
    QQuickItem *row = QuickItems::findItem(popup->contentItem(), QStringLiteral("creationMode2"));
    QVERIFY(row);
    const QPoint centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_COMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).value<CreationUiModes::Mode>(), CreationUiModes::NewContact);
    // No waiting here: the popup must already be hidden once the signal has been seen.
    QVERIFY(!popup->isVisible());
    // Leaves time for a late second signal, such as one set off by hiding, before the count is
    // checked again.
    QTest::qWait(50);
    QCOMPARE(picked.count(), 1);
}

void TestCreationViewSelectionWindow::escapeAndFocusLossHide_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("focus lost") << false;
}

void TestCreationViewSelectionWindow::escapeAndFocusLossHide()
{
    QFETCH(bool, escape);
    CreationViewSelectionWindow *popup = shownPopup(true);
    QVERIFY(popup);
    QSignalSpy picked(popup->modesModel(), &CreationUiModes::modeSelected);
    if (escape) {
        QTest::keyClick(popup, Qt::Key_Escape);
    } else {
        // Sent by hand with the reason of a window change, so the test doesn't depend on the
        // window system. sendEvent() delivers at once, so the next check needs no wait.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(popup, &out);
    }
    QVERIFY(!popup->isVisible());
    // Hiding is not a choice: the model must stay silent on both ways out.
    QCOMPARE(picked.count(), 0);
}

void TestCreationViewSelectionWindow::sitsCentredUnderItsAnchor()
{
    CreationViewSelectionWindow *popup = shownPopup(true);
    QVERIFY(popup);
    // With a width of 0 the centring check below would pass without proving anything.
    QVERIFY(popup->width() > 0);
    // The anchor was (300, 100): the popup starts half its width to the left and 6 pixels below. A
    // width of 200 would give (200, 106).
    QCOMPARE(popup->position(), QPoint(300 - popup->width() / 2, 106));
}

// Both flags are asked of the account each time and announced when the
// account's connection changes; a connection that only connects or
// authenticates is not up.
void TestCreationViewSelectionWindow::followsTheServiceConnections()
{
    CreationViewSelectionWindow *popup = shownPopup(true);
    QVERIFY(popup);
    QCOMPARE(popup->property("conferaConnected").toBool(), false);
    QCOMPARE(popup->property("xmppConnected").toBool(), false);
    QSignalSpy confera(popup, &CreationViewSelectionWindow::conferaConnectedChanged);
    QSignalSpy xmpp(popup, &CreationViewSelectionWindow::xmppConnectedChanged);

    QCOMPARE(CoreControl::setMeetingServiceConnected(true), 1);
    QCOMPARE(confera.count(), 1);
    QCOMPARE(popup->property("conferaConnected").toBool(), true);

    QCOMPARE(CoreControl::setMessagingState(2), 1);
    // The signal means "ask again", not "the value differs": state 2 announces a change although
    // the flag stays false.
    QCOMPARE(xmpp.count(), 1);
    QCOMPARE(popup->property("xmppConnected").toBool(), false);
    QCOMPARE(CoreControl::setMessagingState(3), 1);
    // State 3 is the first one tried here that counts as connected.
    QCOMPARE(popup->property("xmppConnected").toBool(), true);

    QCOMPARE(CoreControl::setMeetingServiceConnected(false), 1);
    QCOMPARE(popup->property("conferaConnected").toBool(), false);
    QCOMPARE(confera.count(), 2);

    // Without an account neither service counts as connected.
    CreationViewSelectionWindow alone(nullptr, true);
    QCOMPARE(alone.isConferaConnected(), false);
    // Messaging is still in state 3 at this point, so the false comes from the missing account
    // alone.
    QCOMPARE(alone.isXmppConnected(), false);
}

QTEST_MAIN(TestCreationViewSelectionWindow)
#include "tst_creationviewselectionwindow.moc"
