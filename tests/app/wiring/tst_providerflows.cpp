// The running client driven from outside, as a person trying it would:
// the provider file's short script runs after sign-in, and the control
// command (lumeris-provider, a process of its own) makes the other side of
// the line act. Seen through the core's state and the client's windows: an
// incoming call that rings, is answered and ended by the far end, a chat in
// the timeline, a presence request opening its window, an error the client
// reports, the main window's banner, an outgoing call that connects, is held
// and resumed, and the messaging service going down and up while the
// presence submenu waits to open again.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuModel.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/ProviderCommand.h"
#include "tests/support/SignedOutClient.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/presence/PresenceRequestDialog.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// The entries of a menu window that it shows cut short: entries that ask
// for more width than the window has.
QStringList cutEntries(QQuickWindow *menu)
{
    QStringList texts;
    QList<QQuickItem *> items{menu->contentItem()};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        items += item->childItems();
        const QVariant text = item->property("plainText");
        if (text.isValid() && item->isVisible() && item->implicitWidth() > menu->width())
            texts << text.toString();
    }
    return texts;
}

} // namespace

class tst_ProviderFlows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void scriptRunsAfterSignIn();
    void incomingCallIsAnsweredAndEnded();
    void chatArrivesInTheTimeline();
    void presenceRequestOpensItsWindow();
    void errorIsReported();
    void outgoingCallConnectsIsHeldAndResumed();
    void presenceSubmenuStaysWholeAfterTheServiceReturns();

private:
    static ProviderCommandRun command(const QStringList &arguments)
    {
        return runProviderCommand(QStringLiteral(LUMERIS_PROVIDER_COMMAND), arguments);
    }
    CoreAccount *account() const { return m_client.application()->primaryCoreObject(); }
    int chatsWithText(const QString &text) const;
    // Opens the main window's View menu and its presence submenu; the
    // submenu's window once it shows, else null.
    QQuickWindow *openPresenceSubmenu();
    QObject *contextMenu() const
    {
        return m_client.application()->mainWindowController()->rootObject()->property("contextMenu").value<QObject *>();
    }
    QAbstractItemModel *timelinePageModel() const;

    SignedOutClient<> m_client{QStringLiteral("flows@lumeris.test"), QStringLiteral("Flow Tester")};
};

int tst_ProviderFlows::chatsWithText(const QString &text) const
{
    int count = 0;
    for (TimelineEntry *entry : account()->timelineData()->entries())
        count += entry->entryType() == TimelineEntry::Chat && entry->text() == text;
    return count;
}

// The timeline the main window's page shows.
QAbstractItemModel *tst_ProviderFlows::timelinePageModel() const
{
    MainWindowController *window = m_client.application()->mainWindowController();
    return window->windowContext()->contextProperty(QStringLiteral("timelineModel")).value<QAbstractItemModel *>();
}

void tst_ProviderFlows::initTestCase()
{
    // The suite turns scripts off; this test is about a script.
    qunsetenv("LUMERIS_PROVIDER_EVENTS");
    QVERIFY(m_client.start());
    const QJsonArray contacts{
        QJsonObject{{"id", "c-1001"}, {"address", "sam@lumeris.test"}, {"displayName", "Sam Okafor"}},
        QJsonObject{{"id", "c-1002"}, {"address", "lena@lumeris.test"}, {"displayName", "Lena Fischer"}}};
    const QJsonArray events{QJsonObject{
        {"afterMs", 50}, {"kind", "chat"}, {"contact", "c-1002"}, {"text", "Hello from the script"}}};
    // Tabbed mode (157), as the demo account has it: the timeline lists
    // chats; the presence menu (12) with its automatic entry (13) likewise.
    const QJsonObject configuration{{"157", true}, {"12", true}, {"13", true}};
    QVERIFY(m_client.provider()->changeAccount(
        {{"contacts", contacts}, {"events", events}, {"configuration", configuration}}));
    // Outgoing calls are answered quickly.
    QFile file(m_client.provider()->filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject provider = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    provider.insert(QStringLiteral("answerDelayMs"), 100);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(provider).toJson());
    file.close();
    QVERIFY(CoreControl::loadProviderFile(file.fileName()));

    QVERIFY(m_client.signIn());
    QTRY_VERIFY(m_client.application()->mainWindowController()->rootObject());
}

void tst_ProviderFlows::cleanupTestCase()
{
    for (int id : CoreControl::communicationSessionIds())
        CoreControl::endCall(id);
    closeMessageBoxes();
    m_client.stop();
}

// A chat message opens a session of its own: each test starts without any.
void tst_ProviderFlows::cleanup()
{
    for (int id : CoreControl::communicationSessionIds())
        CoreControl::endCall(id);
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
}

void tst_ProviderFlows::scriptRunsAfterSignIn()
{
    QTRY_COMPARE(chatsWithText(QStringLiteral("Hello from the script")), 1);
}

void tst_ProviderFlows::incomingCallIsAnsweredAndEnded()
{
    CommunicationsWindowManager *manager = m_client.application()->communicationsWindowManager();
    const ProviderCommandRun run = command({"incoming-call", "c-1001"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(CoreControl::communicationSessionIds().size(), 1);
    const int id = CoreControl::communicationSessionIds().constFirst();
    CommunicationSession *session = CoreSessionControl::signedIn()->session(id);
    QVERIFY(CoreCommunicationsManager::isAlerting(session));
    QTRY_COMPARE(manager->detachedWindows().size(), 1);
    QPointer<CommunicationsWindow> window = manager->detachedWindows().constFirst();
    QCOMPARE(window->coreSession()->sessionId(), id);

    QVERIFY(CoreSessionControl::signedIn()->answerCall(id));
    QTRY_COMPARE(session->state(), int(CommunicationSession::Connected));

    // The far end hangs up: the call and its window go.
    QCOMPARE(command({"end-call", QString::number(id)}).exitCode, 0);
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
    QTRY_VERIFY(window.isNull());
}

void tst_ProviderFlows::chatArrivesInTheTimeline()
{
    QAbstractItemModel *timeline = timelinePageModel();
    QVERIFY(timeline);
    const int rows = timeline->rowCount();
    const ProviderCommandRun run = command({"chat", "c-1002", "Are you free at 3?"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.trimmed(), QStringLiteral("ok"));
    QCOMPARE(chatsWithText(QStringLiteral("Are you free at 3?")), 1);
    QTRY_COMPARE(timeline->rowCount(), rows + 1);
}

void tst_ProviderFlows::presenceRequestOpensItsWindow()
{
    PresenceRequestDialog *dialog = m_client.application()->presenceRequestDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(command({"request", "Ana Ruiz", "ana@example.org"}).exitCode, 0);
    QTRY_VERIFY(dialog->isVisible());
    dialog->close();
}

void tst_ProviderFlows::errorIsReported()
{
    QVERIFY(!visibleMessageBox());
    QCOMPARE(command({"error", "8"}).exitCode, 0);
    QTRY_VERIFY(visibleMessageBox());
    QCOMPARE(visibleMessageBox()->windowTitle(), QStringLiteral("Connection Problem"));
    closeMessageBoxes();

    // The main window's banner reports what the other side says, and lets go.
    QQuickItem *root = qobject_cast<QQuickItem *>(m_client.application()->mainWindowController()->rootObject());
    QVERIFY(root);
    QQuickItem *banner = root->findChild<QQuickItem *>(QStringLiteral("errorBanner"));
    QVERIFY(banner);
    QVERIFY(!banner->isVisible());
    QCOMPARE(command({"banner", "undelivered", "on"}).exitCode, 0);
    QTRY_VERIFY(banner->isVisible());
    QCOMPARE(command({"banner", "undelivered", "off"}).exitCode, 0);
    QTRY_VERIFY(!banner->isVisible());
}

void tst_ProviderFlows::outgoingCallConnectsIsHeldAndResumed()
{
    m_client.application()->mainWindowController()->confirmAndCallNumber(QStringLiteral("+1 555 0100"));
    QTRY_COMPARE(CoreControl::communicationSessionIds().size(), 1);
    const int id = CoreControl::communicationSessionIds().constFirst();
    CommunicationSession *session = CoreSessionControl::signedIn()->session(id);
    QVERIFY(session);
    // The far end answers after the provider's delay.
    QTRY_COMPARE(session->state(), int(CommunicationSession::Connected));
    QVERIFY(CoreSessionControl::signedIn()->holdCall(id, true));
    QCOMPARE(session->state(), int(CommunicationSession::Held));
    QVERIFY(CoreSessionControl::signedIn()->holdCall(id, false));
    QCOMPARE(session->state(), int(CommunicationSession::Connected));
    QCOMPARE(command({"end-call", QString::number(id)}).exitCode, 0);
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
}

QQuickWindow *tst_ProviderFlows::openPresenceSubmenu()
{
    MainWindowController *window = m_client.application()->mainWindowController();
    MenuBarItem *presence = window->menuBarHandler()->findItemByKey(MenuBarMenuId::EPresence);
    // The menu of the bar that holds the presence submenu.
    MenuModel *view = nullptr;
    for (MenuBarItem *menuItem : window->menuBarHandler()->menuModel()->itemList()) {
        if (menuItem->menuModel() && menuItem->menuModel()->itemList().contains(presence))
            view = menuItem->menuModel();
    }
    if (!presence || !view)
        return nullptr;
    window->openContextMenu(nullptr, QPoint(20, 20), false, view);
    QObject *menu = nullptr;
    if (!QTest::qWaitFor([&] {
            menu = contextMenu();
            return menu && menu->property("opened").toBool();
        }))
        return nullptr;
    QQuickItem *entry = nullptr;
    for (int i = 0; i < menu->property("count").toInt() && !entry; ++i) {
        QQuickItem *candidate = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, candidate), Q_ARG(int, i));
        if (candidate && candidate->property("menuItem").value<QObject *>() == presence)
            entry = candidate;
    }
    if (!entry || !QMetaObject::invokeMethod(menu, "openSubmenu", Q_ARG(QVariant, QVariant::fromValue(entry)),
                                             Q_ARG(QVariant, true)))
        return nullptr;
    auto *submenu = qobject_cast<QQuickWindow *>(menu->property("submenuWindow").value<QObject *>());
    return submenu && QTest::qWaitFor([submenu] { return submenu->isVisible(); }) ? submenu : nullptr;
}

// The presence entries turn grey while the messaging service is down and
// come back with it; the presence submenu opened again afterwards shows
// every entry whole, as it did before.
void tst_ProviderFlows::presenceSubmenuStaysWholeAfterTheServiceReturns()
{
    MainWindowController *window = m_client.application()->mainWindowController();
    MenuBarItem *presence = window->menuBarHandler()->findItemByKey(MenuBarMenuId::EPresence);
    QVERIFY(presence && presence->menuModel());
    QList<MenuBarItem *> states;
    for (MenuBarItem *item : presence->menuModel()->itemList()) {
        if (item->userData().isValid() && item->userData().toInt() != 12)
            states << item;
    }
    QVERIFY(!states.isEmpty());

    QQuickWindow *submenu = openPresenceSubmenu();
    QVERIFY(submenu);
    QVERIFY2(cutEntries(submenu).isEmpty(), qPrintable(cutEntries(submenu).join(QLatin1Char(','))));
    const int width = submenu->width();
    QVERIFY(QMetaObject::invokeMethod(contextMenu(), "dismiss"));
    QTRY_VERIFY(!submenu->isVisible());

    QCOMPARE(command({"service", "messaging", "down"}).exitCode, 0);
    QTRY_VERIFY(!states.first()->isEnabled());
    QCOMPARE(command({"service", "messaging", "up"}).exitCode, 0);
    QTRY_VERIFY(states.first()->isEnabled());

    submenu = openPresenceSubmenu();
    QVERIFY(submenu);
    QVERIFY2(cutEntries(submenu).isEmpty(), qPrintable(cutEntries(submenu).join(QLatin1Char(','))));
    QCOMPARE(submenu->width(), width);
    QVERIFY(QMetaObject::invokeMethod(contextMenu(), "dismiss"));
    QTRY_VERIFY(!submenu->isVisible());
}

QTEST_APPLESS_MAIN(tst_ProviderFlows)
#include "tst_providerflows.moc"
