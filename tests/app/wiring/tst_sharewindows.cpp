// The standard client, signed in, with a call whose own share runs: the
// share control panel opens beside the screen's corner, the share selector
// opens from it, and the smiley selector opens for the session, each with
// its real page in the light and the dark style and without a QML warning.

#include "app/start/Application.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedOutClient.h"
#include "tests/support/TestShare.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/ShareControlPanelWindow.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/windows/ShareSelectorWindow.h"
#include "ui/windows/SmileySelectorWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

class tst_ShareWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aSharingCallOpensItsWindows_data();
    void aSharingCallOpensItsWindows();

private:
    SignedOutClient<> m_client{QStringLiteral("sharing@lumeris.test"), QStringLiteral("Saga Berg")};
};

void tst_ShareWindows::initTestCase()
{
    QVERIFY(m_client.start());
    QVERIFY(m_client.signIn());
}

void tst_ShareWindows::cleanupTestCase()
{
    QVERIFY(m_client.signOut());
    m_client.stop();
}

void tst_ShareWindows::aSharingCallOpensItsWindows_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_ShareWindows::aSharingCallOpensItsWindows()
{
    QFETCH(bool, dark);
    const QString style = dark ? QStringLiteral("dark") : QStringLiteral("light");
    CommunicationsWindowManager *manager = m_client.application()->communicationsWindowManager();
    CoreAccount *account = m_client.application()->primaryCoreObject();
    QVERIFY(manager && account);
    // The style's own colours, so that the dark mode's rules apply, and the
    // user's dark-mode choice (account setting 43) as the settings page
    // stores it.
    QVERIFY(UiStyle::instance());
    UiStyle::instance()->setDefaults(2, false);
    CoreSettingsScope settings = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    QVERIFY(settings.write(settings.makeKey(43), dark));
    QVERIFY(UiStyle::instance());
    QTRY_COMPARE(UiStyle::instance()->darkMode(), dark);
    const int id = CoreControl::startCommunicationSession(CommunicationSession::Connected);
    QVERIFY(id);
    CommunicationSession *session = account->sessionControl()->session(id);
    QVERIFY(session);
    session->setRemoteParty(QStringLiteral("Ada Berg"));
    CommsSessionUiData *uiData = manager->findSessionUiData(session);
    QVERIFY(uiData);

    // The own share starts running: its control panel comes up.
    TestShare share(4);
    share.setPreviewEnabled(true);
    TestShare::attach(session, &share);
    QVERIFY(!uiData->shareControlPanel());
    share.setState(5);
    QPointer<ShareControlPanelWindow> panel = uiData->shareControlPanel();
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QCOMPARE(panel->sessionTitle(), QStringLiteral("Ada Berg"));
    QVERIFY(Screenshots::save(Screenshots::grabItem(panel->contentItem()), QStringLiteral("share-panel-%1.png").arg(style)));

    // "Share other" on the panel opens the selector.
    QQuickItem *other = QuickItems::findItem(panel->contentItem(), QStringLiteral("shareOtherButton"));
    QVERIFY(other);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                      other->mapToScene(QPointF(other->width() / 2, other->height() / 2)).toPoint());
    QTRY_VERIFY(uiData->shareSelector());
    QPointer<ShareSelectorWindow> selector = uiData->shareSelector();
    QVERIFY(QTest::qWaitForWindowExposed(selector));
    QVERIFY(Screenshots::save(Screenshots::grabItem(selector->contentItem()),
                              QStringLiteral("share-selector-%1.png").arg(style)));

    // The chat input's smiley button of the session.
    QCursor::setPos(QPoint(400, 500));
    uiData->showSmileySelector();
    QPointer<SmileySelectorWindow> smileys = uiData->smileySelector();
    QVERIFY(smileys);
    QVERIFY(QTest::qWaitForWindowExposed(smileys));
    QVERIFY(Screenshots::save(Screenshots::grabItem(smileys->contentItem()),
                              QStringLiteral("smiley-selector-%1.png").arg(style)));
    // Under a real X server: the whole screen, with each window in its place.
    if (!Screenshots::folder().isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        QTest::qWait(200);
        QVERIFY(Screenshots::save(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                                  QStringLiteral("share-windows-screen-%1.png").arg(style)));
    }

    // The share ends and the session with it: the windows go.
    QVERIFY(CoreControl::endCommunicationSession(id));
    QTRY_VERIFY(!panel);
    QTRY_VERIFY(!selector);
    QTRY_VERIFY(!smileys);
    const QString warnings = m_client.warnings()->text();
    m_client.warnings()->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

QTEST_APPLESS_MAIN(tst_ShareWindows)
#include "tst_sharewindows.moc"
