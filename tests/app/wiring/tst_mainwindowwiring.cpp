// The standard client's main window over the stand-in core: what the
// application wires to it after sign-in (the core's requests and alerts, the
// always-on-top choice its message boxes follow), and that signing in and
// out again and again leaves no object and no connection behind.

#include "app/start/StartupStateObject.h"
#include "app/wiring/AddinHost.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CorePendingCommandTarget.h"
#include "commscore/account/sources/CorePropertySource.h"
#include "commscore/control/CoreControl.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/CoreStatusSource.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/CallModeMenu.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignalInspector.h"
#include "tests/support/SignedOutClient.h"
#include "ui/framework/dialogs/PresenceNoteDialog.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/PresenceHelper.h"
#include "ui/mainwindow/presence/PresenceRequestDialog.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QQuickItem>
#include <QTest>
#include <QWindow>

namespace {

int objectsBelow(const QObject *object)
{
    int count = 0;
    for (const QObject *child : object->children())
        count += 1 + objectsBelow(child);
    return count;
}

// Takes the addresses the desktop is asked to open.
class LinkRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class tst_MainWindowWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void coreRequestsReachTheWindow();
    void windowAndCoreTalkBothWays();
    void alertsBringTheWindowForwardAndBack();
    void messageBoxesFollowTheMainWindowOnTop();
    void signingInAndOutLeavesNothingBehind();

private:
    // What a sign-in could leave behind: objects, windows and connections
    // of the objects that outlive a sign-in.
    QList<int> snapshot() const;

    SignedOutClient<> m_client{QStringLiteral("wiring@lumeris.test"), QStringLiteral("Wiring Test")};
};

void tst_MainWindowWiring::initTestCase()
{
    QVERIFY(m_client.start());
}

void tst_MainWindowWiring::cleanupTestCase()
{
    m_client.stop();
}

void tst_MainWindowWiring::coreRequestsReachTheWindow()
{
    QVERIFY(m_client.signIn());
    StandardApplication *application = m_client.application();
    MainWindowController *window = application->mainWindowController();
    CoreAccount *account = application->primaryCoreObject();

    // The core's close request.
    QVERIFY(!window->closeRequested());
    account->statusSource()->requestClose();
    QVERIFY(window->closeRequested());

    // The focus flag reaches the communications window manager.
    CommunicationsWindowManager *manager = application->communicationsWindowManager();
    QVERIFY(manager);
    window->setMainWindowFocused(false);
    QCOMPARE(manager->mainWindowFlag(), false);
    window->setMainWindowFocused(true);
    QCOMPARE(manager->mainWindowFlag(), true);

    // The pending commands follow the chosen call mode.
    CallModeMenu *menu = application->callModeMenu();
    QVERIFY(menu);
    CorePendingCommandTarget *target = account->pendingCommandTarget();
    QCOMPARE(target->callMode(), menu->currentChoice());
    QCOMPARE(window->callMode(), menu->currentChoice());
    emit menu->currentChoiceChanged(menu->currentChoice() + 1);
    QCOMPARE(target->callMode(), menu->currentChoice() + 1);
    QCOMPARE(window->callMode(), menu->currentChoice() + 1);

    // The core's call requests and the context's changes are connected.
    QVERIFY(SignalInspector::isConnected(account->accountHelper(), "callRequested(QString,QString,bool)"));
    QVERIFY(SignalInspector::isConnected(account->contextHandle(), "valueChanged(int)"));

    QVERIFY(m_client.signOut());
}

void tst_MainWindowWiring::windowAndCoreTalkBothWays()
{
    // With presence, so that the client has its location editor.
    CoreControl::setConfigurationValue(12, true);
    QVERIFY(m_client.signIn());
    StandardApplication *application = m_client.application();
    MainWindowController *window = application->mainWindowController();
    CoreAccount *account = application->primaryCoreObject();

    // An add-in's outside link leaves through the desktop, web addresses
    // only.
    LinkRecorder links;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &links, "open");
    application->addinHost()->requestLink(
        QStringLiteral("lumeris://external?url=https%3A%2F%2Fhelp.lumeris.test%2Fa"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(links.opened, QList<QUrl>{QUrl(QStringLiteral("https://help.lumeris.test/a"))});

    // The window's active item reaches the status source.
    CoreStatusSource *status = account->statusSource();
    const int reports = status->activeItemReports();
    window->requestEmptyText();
    QCOMPARE(status->activeItemReports(), reports + 1);
    QCOMPARE(status->activeItem(), QString());

    // The own contact's "Change Location..." starts the change in the core,
    // which asks for the location editor; the location the user sets there
    // becomes the published one.
    CoreOwnPresence *own = account->ownPresence();
    PresenceNoteDialog *editor = application->uiController()->presenceHelper()->locationDialog();
    QVERIFY(editor);
    QVERIFY(!editor->isVisible());
    const int requests = own->locationChangeRequestCount();
    const int published = own->locationPublishCount();
    emit window->menuCommandForwarded();
    QCOMPARE(own->locationChangeRequestCount(), requests + 1);
    QTRY_VERIFY(editor->isVisible());
    editor->customOption()->setChecked(true);
    editor->noteEdit()->setText(QStringLiteral("Harbour office"));
    editor->okButton()->click();
    QVERIFY(!editor->isVisible());
    QCOMPARE(own->locationPublishCount(), published + 1);
    QCOMPARE(own->currentLocation().text(3), QStringLiteral("Harbour office"));

    // The core sets a property of the page, never one the page lacks.
    QQuickItem *page = window->rootObject();
    QVERIFY(page);
    account->propertySource()->requestProperty(QStringLiteral("myRoomToolTip"), QStringLiteral("Room 7"));
    QCOMPARE(page->property("myRoomToolTip").toString(), QStringLiteral("Room 7"));
    account->propertySource()->requestProperty(QStringLiteral("noSuchProperty"), 1);
    QVERIFY(!page->property("noSuchProperty").isValid());

    QVERIFY(m_client.signOut());
    CoreControl::setConfigurationValue(12, QVariant());
}

void tst_MainWindowWiring::alertsBringTheWindowForwardAndBack()
{
    // The account's call control reports alerts to the window with the
    // call-mode configuration only.
    CoreControl::setConfigurationValue(8, true);
    QVERIFY(m_client.signIn());
    MainWindowController *window = m_client.application()->mainWindowController();
    CoreAccount *account = m_client.application()->primaryCoreObject();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->showMinimized();
    QTRY_VERIFY(window->windowStates().testFlag(Qt::WindowMinimized));

    const int alert = CoreControl::startAlert(QStringLiteral("+31 20 555 0101"));
    QVERIFY(alert > 0);
    QTRY_VERIFY(window->isVisible() && !window->windowStates().testFlag(Qt::WindowMinimized));
    if (!Screenshots::folder().isEmpty())
        QVERIFY(Screenshots::save(Screenshots::grabItem(window->rootObject()),
                                  QStringLiteral("main-window-alert.png")));
    QVERIFY(CoreControl::stopAlert(alert));
    QTRY_VERIFY(window->windowStates().testFlag(Qt::WindowMinimized));
    QCOMPARE(account->serviceBridge()->requests().constLast(), QStringLiteral("restoreAfterAlert"));

    QVERIFY(m_client.signOut());
    CoreControl::setConfigurationValue(8, QVariant());
}

void tst_MainWindowWiring::messageBoxesFollowTheMainWindowOnTop()
{
    QVERIFY(m_client.signIn());
    StandardApplication *application = m_client.application();
    MainWindowController *window = application->mainWindowController();
    QVERIFY(!application->isAlwaysOnTop());

    // Kept on top for the moment only (nothing remembered): the boxes follow
    // the window's state.
    QVERIFY(window->QmlWindow::setAlwaysOnTop(true));
    QVERIFY(application->isAlwaysOnTop());
    application->showNotice(1);
    QList<MessageBoxDialog *> boxes = messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.constFirst()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    closeMessageBoxes();
    QVERIFY(window->QmlWindow::setAlwaysOnTop(false));
    QVERIFY(!application->isAlwaysOnTop());
    application->showNotice(1);
    boxes = messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(!boxes.constFirst()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    closeMessageBoxes();

    // The menu entry: the presence request dialog follows the window.
    QAction *onTop = application->actionRegistry()->action(ActionRegistry::ActionAlwaysOnTop);
    onTop->trigger();
    QVERIFY(window->isAlwaysOnTop());
    QVERIFY(application->presenceRequestDialog()->isAlwaysOnTop());
    onTop->trigger();
    QVERIFY(!window->isAlwaysOnTop());
    QVERIFY(!application->presenceRequestDialog()->isAlwaysOnTop());

    QVERIFY(m_client.signOut());
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(scope.write(scope.makeKey(97), QVariant()));
}

QList<int> tst_MainWindowWiring::snapshot() const
{
    StandardApplication *application = m_client.application();
    QList<int> values{objectsBelow(application), QGuiApplication::topLevelWindows().size(),
                      QApplication::topLevelWidgets().size()};
    values << SignalInspector::receiverCount(application->coreSession(), "accountReleased(CoreAccount*)")
           << SignalInspector::receiverCount(application->coreSession(), "reauthenticationRequired()");
    // These exist only while someone is signed in, or for good.
    if (StartupStateObject *state = application->startupState())
        values << SignalInspector::receiverCount(state, "changed(bool)");
    if (CallModeMenu *menu = application->callModeMenu())
        values << SignalInspector::receiverCount(menu, "currentChoiceChanged(int)");
    if (UiStyle *style = UiStyle::instance())
        values << objectsBelow(style);
    return values;
}

void tst_MainWindowWiring::signingInAndOutLeavesNothingBehind()
{
    // A first round makes what the client keeps for good.
    QVERIFY(m_client.signIn());
    QVERIFY(m_client.signOut());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<int> before = snapshot();

    for (int round = 0; round < 10; ++round) {
        QVERIFY(m_client.signIn());
        QVERIFY(m_client.application()->mainWindowController());
        QVERIFY(m_client.signOut());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(snapshot(), before);
    QVERIFY2(m_client.warnings()->isEmpty(), qPrintable(m_client.warnings()->text()));
}

QTEST_APPLESS_MAIN(tst_MainWindowWiring)
#include "tst_mainwindowwiring.moc"
