// What the application hands to the core library on request, over the
// stand-in core with the real standard client: a page's command text goes to
// the core with the signed-in account (or none) and the UI language, without
// the text reaching the log; the account's upgrade runs only when one is
// ready, through the updater or directly in global mode; and the window icon
// comes from the built ICO resource with all its sizes.

#include "app/commandline/BoolText.h"
#include "app/login/LoginWindowController.h"
#include "app/start/StandardApplication.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/RequestedWindows.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/services/CoreUpdateService.h"
#include "menus/model/ActionRegistry.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/SignedOutClient.h"
#include "tests/support/WarningRecorder.h"
#include "ui/framework/window/QmlHelper.h"
#include "ui/mainwindow/controller/MainWindowController.h"

#include <QAction>
#include <QIcon>
#include <QTest>
#include <QSignalSpy>

class tst_CoreForwarding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void commandWithoutAccountGoesToTheCoreUnlogged();
    void commandCarriesTheSignedInAccount();
    void emptyCommandIsRefusedByTheCore();
    void privacyPolicyAddressMayBeRewrittenByTheCore();
    void itemActionNeedsAnAccount();
    void itemActionRunsAReadyUpgradeOnce_data();
    void itemActionRunsAReadyUpgradeOnce();
    void flagsReadAsTwoDistinctTexts();
    void windowIconHoldsEverySize();
    void callLinkOfASecondStartReachesTheDialPad();

private:
    SignedOutClient<> m_client{QStringLiteral("forward@lumeris.test"),
                               QStringLiteral("Fran Forward")};
};

void tst_CoreForwarding::initTestCase()
{
    QVERIFY(m_client.start([](StandardApplication &application) {
        application.requestedWindows()->setWebPageLoad(SSOLoginActivationWindow::PageLoad::Later);
    }));
}

void tst_CoreForwarding::cleanupTestCase()
{
    m_client.stop();
}

void tst_CoreForwarding::cleanup()
{
    QVERIFY2(m_client.warnings()->isEmpty(), qPrintable(m_client.warnings()->text()));
    CoreControl::setGlobalMode(false);
    if (m_client.application()->primaryCoreObject())
        QVERIFY(m_client.signOut());
}

void tst_CoreForwarding::commandWithoutAccountGoesToTheCoreUnlogged()
{
    MemoryLogAppender log;
    const QString text = QStringLiteral("tel:+4930123456789");
    const int before = CommsCore::ranCommands().size();
    // Reached through the meta-object, as the QML helper reaches it.
    QString command = text;
    QVERIFY(QMetaObject::invokeMethod(m_client.application(), "forwardCommandToCore",
                                      Q_ARG(QString &, command)));

    const QList<CoreCommandRecord> commands = CommsCore::ranCommands();
    QCOMPARE(commands.size(), before + 1);
    const CoreCommandRecord &record = commands.last();
    QCOMPARE(record.text, text);
    QCOMPARE(record.target.data(), nullptr);
    QCOMPARE(record.configuration.data(), nullptr);
    QCOMPARE(record.languageCode, m_client.application()->chooseUiLanguage());
    QVERIFY(!record.languageCode.isEmpty());
    QVERIFY(record.extra.isEmpty());
    QVERIFY(record.accepted);
    // The address never reaches the log; its size does.
    QVERIFY(!log.contains(QStringLiteral("4930123456789")));
    QVERIFY(log.contains(QString::number(text.size())));
}

void tst_CoreForwarding::commandCarriesTheSignedInAccount()
{
    QVERIFY(m_client.signIn());
    CoreAccount *account = m_client.application()->primaryCoreObject();
    const QString text = QStringLiteral("sip:someone@example.test");
    QString command = text;
    m_client.application()->forwardCommandToCore(command);

    const CoreCommandRecord record = CommsCore::ranCommands().last();
    QCOMPARE(record.text, text);
    QVERIFY(account->contextHandle());
    QCOMPARE(record.target.data(), static_cast<QObject *>(account->contextHandle()));
    QCOMPARE(record.configuration.data(), account->configuration());
}

void tst_CoreForwarding::emptyCommandIsRefusedByTheCore()
{
    const int before = CommsCore::ranCommands().size();
    QString empty;
    m_client.application()->forwardCommandToCore(empty);
    const QList<CoreCommandRecord> commands = CommsCore::ranCommands();
    QCOMPARE(commands.size(), before + 1);
    QVERIFY(!commands.last().accepted);
}

void tst_CoreForwarding::privacyPolicyAddressMayBeRewrittenByTheCore()
{
    const QString address = QStringLiteral("https://lumeris.test/privacy");
    QmlHelper helper;
    // The core names no page of its own: the address stays.
    QCOMPARE(helper.resolvePrivacyPolicyUrl(address), address);
    // The core puts the provider's page in its place.
    const QString providerPage = QStringLiteral("https://provider.test/privacy?lang=en");
    CoreControl::setCommandRewrite(address, providerPage);
    QCOMPARE(helper.resolvePrivacyPolicyUrl(address), providerPage);
    QCOMPARE(CommsCore::ranCommands().last().text, providerPage);
}

void tst_CoreForwarding::itemActionNeedsAnAccount()
{
    QCOMPARE(m_client.application()->primaryCoreObject(), nullptr);
    QCOMPARE(m_client.application()->coreSession()->account(), nullptr);
    bool ran = true;
    QVERIFY(QMetaObject::invokeMethod(m_client.application(), "runCoreItemAction",
                                      Q_RETURN_ARG(bool, ran)));
    QVERIFY(!ran);
}

void tst_CoreForwarding::itemActionRunsAReadyUpgradeOnce_data()
{
    QTest::addColumn<bool>("globalMode");
    QTest::newRow("through the updater") << false;
    QTest::newRow("directly in global mode") << true;
}

void tst_CoreForwarding::itemActionRunsAReadyUpgradeOnce()
{
    QFETCH(bool, globalMode);
    QVERIFY(m_client.signIn());
    CoreUpdateService *service = m_client.application()->primaryCoreObject()->updateService();
    QVERIFY(service);
    CoreControl::setGlobalMode(globalMode);

    // Nothing is ready yet: nothing runs.
    QVERIFY(!m_client.application()->runCoreItemAction());
    QVERIFY(service->runs().isEmpty());

    service->setUpdateReady(true);
    QSignalSpy started(service, &CoreUpdateService::updateStarted);
    QVERIFY(m_client.application()->runCoreItemAction());
    QCOMPARE(started.count(), 1);
    QCOMPARE(service->runs().size(), 1);
    const CoreUpdateService::Run run = service->runs().first();
    if (globalMode) {
        QCOMPARE(run.kind, CoreUpdateService::RunKind::Direct);
        QCOMPARE(run.first, 0);
        QCOMPARE(run.second, 0);
        QCOMPARE(run.third, 1);
    } else {
        QCOMPARE(run.kind, CoreUpdateService::RunKind::Standard);
        QCOMPARE(run.flags, 0);
        QCOMPARE(run.logCategory, QStringLiteral("core"));
    }

    // The run used the upgrade up.
    QVERIFY(!service->isUpdateReady());
    QVERIFY(!m_client.application()->runCoreItemAction());
    QCOMPARE(service->runs().size(), 1);
}

void tst_CoreForwarding::flagsReadAsTwoDistinctTexts()
{
    QCOMPARE(boolToText(true), QStringLiteral("true"));
    QCOMPARE(boolToText(false), QStringLiteral("false"));
}

void tst_CoreForwarding::windowIconHoldsEverySize()
{
    const QIcon icon(QStringLiteral(":/app_icon.ico"));
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    // Each image is the badge at its own size, not an empty square.
    const QImage small = icon.pixmap(QSize(16, 16)).toImage();
    QCOMPARE(small.size(), QSize(16, 16));
    QVERIFY(qAlpha(small.pixel(8, 8)) > 0);
    // The start applies it to the whole application once the first window
    // has drawn.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(256, 256)));
}

void tst_CoreForwarding::callLinkOfASecondStartReachesTheDialPad()
{
    QVERIFY(m_client.signIn());
    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    QVERIFY(mainWindow);
    QSignalSpy dialpad(mainWindow, &MainWindowController::dialpadText);
    QStringList warnings;
    {
        WarningRecorder recorder;
        // A second start with a telephone link: the account's target asks
        // the main window's dial pad to show the number.
        m_client.application()->handleMessage(
            QStringLiteral("/opt/lumeris/lumeris --tel:+49 30 1234"));
        warnings = recorder.warnings();
    }
    QCOMPARE(dialpad.count(), 1);
    QCOMPARE(dialpad.first().value(0).toString(), QStringLiteral("+49301234"));
    QCOMPARE(m_client.application()->waitingDialpadNumber(), QString());
    QVERIFY2(warnings.filter(QStringLiteral("No such method")).isEmpty(),
             qPrintable(warnings.join('\n')));
}

QTEST_APPLESS_MAIN(tst_CoreForwarding)
#include "tst_coreforwarding.moc"
