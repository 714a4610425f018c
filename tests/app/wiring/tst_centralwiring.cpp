// The wiring of a signed-in account in the standard client over the stand-in
// core: the variant's steps run in their order with what each needs already
// in place, every link the wiring makes carries its signal, a link that
// cannot be made is logged with its source line while the wiring goes on,
// the release undoes everything, and ten sign-ins and sign-outs in a row
// leave no object, window or connection behind.

#include "app/login/LoginWindowController.h"
#include "app/start/StandardApplication.h"
#include "app/start/StartupStateObject.h"
#include "app/wiring/AccountListener.h"
#include "app/wiring/AddinHost.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/ContextListFlagWatcher.h"
#include "app/wiring/CoreSignalRelay.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreActivationPart.h"
#include "commscore/account/CoreAddinParent.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/actions/CoreContentControl.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactExtension.h"
#include "commscore/contacts/OwnContactValues.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreHandlerState.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/CoreNotices.h"
#include "commscore/media/CoreAppearance.h"
#include "commscore/presence/CoreLocationPublisher.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/services/callservices/CoreServiceSettings.h"
#include "commscore/services/CoreServices.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/CallModeMenu.h"
#include "menus/model/ActionRegistry.h"
#include "models/selection/ContactSelectionHandler.h"
#include "platform/MemoryLogAppender.h"
#include "settings/model/SettingsModel.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/SignedOutClient.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/PresenceHelper.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAction>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QSignalSpy>

namespace {

// The number of connections of one signal (SIGNAL() form), which QObject
// answers only to the sender itself.
struct ReceiverCount : QObject
{
    using QObject::receivers;
};

int receiverCount(const QObject *sender, const char *signal)
{
    return sender ? (sender->*(&ReceiverCount::receivers))(signal) : -1;
}

// The standard client, noting each step of the variant as the wiring calls
// it, with what exists at that moment.
class RecordingApplication : public StandardApplication
{
public:
    using StandardApplication::StandardApplication;

    QStringList steps;

protected:
    CommunicationsWindowManager *createCommunicationsWindowManager() override
    {
        CoreAccount *account = primaryCoreObject();
        // The account is stored, styled and prepared; the signal relay exists;
        // the UI controller does not yet.
        steps << QStringLiteral("manager:%1%2%3%4")
                     .arg(account && account->isPrepared() ? "prepared" : "-")
                     .arg(account && account->appearance()->styleApplyCount() == 1 ? ",styled" : "")
                     .arg(coreSignalRelay() ? ",relay" : "")
                     .arg(uiController() ? ",ui" : "");
        return StandardApplication::createCommunicationsWindowManager();
    }
    void prepareCommunicationsWindows() override
    {
        steps << QStringLiteral("prepare:%1%2")
                     .arg(communicationsWindowManager() ? "manager" : "-")
                     .arg(uiController() ? ",ui" : "");
        StandardApplication::prepareCommunicationsWindows();
    }
    void onAccountSettingsReady() override
    {
        steps << QStringLiteral("settings:%1").arg(callModeMenu() ? "menu" : "-");
        StandardApplication::onAccountSettingsReady();
    }
    void switchToMainWindow() override
    {
        steps << QStringLiteral("switch:%1%2%3")
                     .arg(callModeMenu() && callModeMenu()->uiController() == static_cast<QObject *>(uiController())
                              ? "menu"
                              : "-")
                     .arg(CoreServices::instance()->isActive() ? ",active" : "")
                     .arg(addinHost()->attachedAccount() ? ",addins" : "");
        StandardApplication::switchToMainWindow();
    }
    void connectCallModeMenu(CoreAccount &account) override
    {
        steps << QStringLiteral("callmode:%1%2")
                     .arg(mainWindowController() ? "main" : "-")
                     .arg(addinHost()->attachedAccount() == &account ? ",addins" : "");
        StandardApplication::connectCallModeMenu(account);
    }
    void onAccountReleased() override
    {
        // Everything of the account is gone but the call-mode menu, which
        // goes right after this step.
        steps << QStringLiteral("released:%1%2%3%4%5")
                     .arg(primaryCoreObject() ? "account" : "-")
                     .arg(uiController() || communicationsWindowManager() ? ",ui" : "")
                     .arg(coreSignalRelay() ? ",relay" : "")
                     .arg(mainWindowController() || presenceRequestDialog() ? ",windows" : "")
                     .arg(callModeMenu() ? ",menu" : "");
        StandardApplication::onAccountReleased();
    }
};

} // namespace

class tst_CentralWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void wiringRunsTheVariantStepsInOrder();
    void wiredLinksCarryTheirSignals();
    void releaseUndoesTheWiringInOrder();
    void settingsOnlyAccountKeepsTheLoginWindow();
    void refusedAddinsKeepOnlyTheirOwnLinks();
    void failedConnectionIsLoggedAndTheWiringGoesOn();
    void tenSignInsLeaveNothingBehindAndLogNoError();
    void rememberPasswordChoiceOutlivesTheSignIn_data();
    void rememberPasswordChoiceOutlivesTheSignIn();
    void uiControllerHandsOutLiveHelpers_data();
    void uiControllerHandsOutLiveHelpers();
    void actionRegistryFollowsTheSignedInAccount();
    void accountListenerAndLocationPublisherAreWired();
    void addinsReachTheOwnContact();
    void showingTheClientUndocksItsWindows();

private:
    SignedOutClient<RecordingApplication> m_client{QStringLiteral("wiring@lumeris.test"),
                                                   QStringLiteral("Wren Wiring")};
};

void tst_CentralWiring::initTestCase()
{
    QVERIFY(m_client.start());
}

void tst_CentralWiring::cleanupTestCase()
{
    m_client.stop();
}

void tst_CentralWiring::cleanup()
{
    QVERIFY2(m_client.warnings()->isEmpty(), qPrintable(m_client.warnings()->text()));
    closeMessageBoxes();
    if (m_client.application()->primaryCoreObject()) {
        m_client.login()->signOut();
        QVERIFY(m_client.waitFor("the sign-out", [this] {
            return !m_client.application()->primaryCoreObject()
                && m_client.login()->state() == LoginHandler::SignedOut;
        }));
    }
    CoreControl::setConfigurationValue(0, QVariant());
    CoreControl::setConfigurationValue(12, QVariant());
    for (const int callMode : {124, 131, 412})
        CoreControl::setConfigurationValue(callMode, QVariant());
    CoreControl::setAccountsWithoutSessionControl(false);
    CoreControl::setAddinAttachRefused(false);
    CoreControl::setAccountKind(0);
    m_client.login()->setRememberPassword(false);
    m_client.application()->steps.clear();
}

void tst_CentralWiring::wiringRunsTheVariantStepsInOrder()
{
    QVERIFY(m_client.signIn());
    QCOMPARE(m_client.application()->steps,
             QStringList({QStringLiteral("manager:prepared,styled,relay"),
                          QStringLiteral("prepare:manager,ui"), QStringLiteral("settings:-"),
                          QStringLiteral("switch:menu,active"),
                          QStringLiteral("callmode:main,addins")}));
    QVERIFY(m_client.application()->mainWindowController());
    QCOMPARE(m_client.application()->loginWindowController(), nullptr);
    // Only accounts of kind 1 have their contact list flag watched.
    QCOMPARE(m_client.application()->contextListFlagWatcher(), nullptr);
}

void tst_CentralWiring::wiredLinksCarryTheirSignals()
{
    // The account offers calls from the computer and the desk phone.
    CoreControl::setConfigurationValue(124, true);
    CoreControl::setConfigurationValue(412, true);
    QVERIFY(m_client.signIn());
    CoreAccount *account = m_client.application()->primaryCoreObject();
    AddinHost *host = m_client.application()->addinHost();
    CommunicationsWindowManager *manager = m_client.application()->communicationsWindowManager();
    QVERIFY(manager);

    // Appearance: the style's font and colours; the style flag reaches the add-ins.
    CoreAppearance *appearance = account->appearance();
    QCOMPARE(appearance->fontFamily(), UiStyle::instance()->fontFamily());
    QVERIFY(!appearance->colors().isEmpty());
    QCOMPARE(receiverCount(appearance, SIGNAL(styleFlagChanged(bool))), 1);

    // Call control: the application's display texts.
    QCOMPARE(account->callControl()->stringMap(), &m_client.application()->useStringMap());

    // The end of the desktop session reaches the account as well as the
    // exit action (emitting it here would end the client).
    QCOMPARE(receiverCount(m_client.application(), SIGNAL(sessionEnding())), 2);

    // Start-up events reach the account and its session control.
    emit m_client.application()->startupState()->changed(true);
    QVERIFY(account->startupStateSeen());
    QVERIFY(account->sessionControl()->startupStateSeen());

    // Core notices reach the account.
    CoreControl::raiseCoreNotice(QStringLiteral("Maintenance tonight"));
    QCOMPARE(account->notices(), QStringList({QStringLiteral("Maintenance tonight")}));

    // The signal relay works for this account.
    QVERIFY(m_client.application()->coreSignalRelay());

    // A session of the core shows in the manager and can be shown.
    const int id = CoreControl::startCommunicationSession(CommunicationSession::Connected);
    QVERIFY(id > 0);
    QCOMPARE(manager->allSessionUiData().size(), 1);
    CommunicationSession *session = account->sessionControl()->session(id);
    QVERIFY(!manager->isSessionUiShown(session));
    QVERIFY(CoreControl::requestSessionShow(id, false));
    QVERIFY(manager->isSessionUiShown(session));
    QVERIFY(CoreControl::requestSessionActivation(id));
    QVERIFY(CoreControl::endCommunicationSession(id));
    QCOMPARE(manager->allSessionUiData().size(), 0);

    // The add-ins work for the account and reach the windows.
    QCOMPARE(host->attachedAccount(), account);
    emit host->webTabOpenRequested(host, QUrl(QStringLiteral("https://addins.lumeris.test/a")),
                                   QStringLiteral("Add-in"));
    QCOMPARE(manager->webTabIds().size(), 1);
    QCOMPARE(host->tabReportCount(), 1);
    // The add-ins learn the id of the tab they asked for.
    QCOMPARE(host->lastOpenedWebTab(), manager->webTabIds().constFirst());
    emit host->webTabCloseRequested(manager->webTabIds().constFirst());
    QCOMPARE(manager->webTabIds().size(), 0);
    QCOMPARE(host->tabReportCount(), 2);
    emit host->addinRequestA();
    QCOMPARE(account->sessionControl()->addinRequestCount(), 1);
    QSignalSpy shown(
        m_client.application()->actionRegistry()->action(ActionRegistry::ActionShowMainWindow),
        &QAction::triggered);
    emit host->showMainWindowRequested(true);
    QCOMPARE(shown.count(), 1);
    // The add-ins' content requests reach the account's content control,
    // each kind once.
    CoreContentControl *content = account->contentControl();
    QVERIFY(content);
    for (int kind = 1; kind <= 5; ++kind)
        host->requestContent(kind, true);
    for (int kind = 1; kind <= 5; ++kind)
        QCOMPARE(content->requestCount(kind), 1);
    QVERIFY(content->lastFlag());
    // A refresh of the selection reaches the main window: the core's
    // tracker takes the selected contact again after it lost it.
    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    QVERIFY(mainWindow);
    QAbstractItemModel *list = mainWindow->mainWindowBaseModel();
    mainWindow->showContactsView();
    account->contextHandle()->addContact(QStringLiteral("cw-1"), QStringLiteral("sip:cw1@lumeris.test"),
                                         QStringLiteral("Wren Talbot"));
    QTRY_VERIFY(list->rowCount() > 0);
    int contactRow = 0;
    while (contactRow < list->rowCount()
           && !list->index(contactRow, 0).data(CoreListRoles::ContactRole).value<QObject *>())
        ++contactRow;
    QVERIFY(contactRow < list->rowCount());
    mainWindow->contactSelectionHandler()->select(contactRow, Qt::NoModifier);
    QObject *selected = mainWindow->secondSelectionTracker()->first();
    QVERIFY(selected);
    mainWindow->secondSelectionTracker()->removeRows(
        mainWindow->contactSelectionHandler()->selectionModel()->selection(), CoreListRoles::ContactRole);
    QVERIFY(!mainWindow->secondSelectionTracker()->contains(selected));
    emit host->selectionRefreshRequested();
    QCOMPARE(mainWindow->secondSelectionTracker()->objects(), QList<QObject *>{selected});
    QCOMPARE(receiverCount(host, SIGNAL(selectionRefreshRequested())), 1);

    // The call-mode menu reaches the add-ins and the account's call control
    // follows it when the provider says so (configuration 8 is off here).
    QVERIFY(m_client.application()->callModeMenu()->setCurrentChoice(
        CallModeMenu::CallFromDeskPhone));
    QCOMPARE(host->callMode(), int(CallModeMenu::CallFromDeskPhone));

    // The settings values reach the add-ins.
    emit m_client.application()->settingsModel()->collectedValuesReady({{QStringLiteral("a"), 1}});
    QCOMPARE(host->settingsValues().size(), 1);

    // Always on top follows registry action 10018 exactly once in the
    // application and once in the main window, which takes the choice.
    QCOMPARE(receiverCount(m_client.application()->actionRegistry()->action(
                               ActionRegistry::ActionAlwaysOnTop),
                           SIGNAL(triggered(bool))),
             2);
}

void tst_CentralWiring::releaseUndoesTheWiringInOrder()
{
    // An account of kind 1 has its contact list flag watched.
    CoreControl::setAccountKind(1);
    QVERIFY(m_client.signIn());
    QPointer<QObject> watcher = m_client.application()->contextListFlagWatcher();
    QVERIFY(watcher);
    QPointer<CoreAccount> account = m_client.application()->primaryCoreObject();
    QPointer<CoreActivationPart> activation = account->activationPart();
    QPointer<MainWindowController> mainWindow = m_client.application()->mainWindowController();
    QPointer<CallModeMenu> menu = m_client.application()->callModeMenu();
    QPointer<CoreSignalRelay> relay = m_client.application()->coreSignalRelay();
    bool activationReleased = false;
    const QMetaObject::Connection probe =
        connect(m_client.application()->coreSession(), &CoreSession::accountReleased, this,
                [&] { activationReleased = activation && activation->isReleased(); });
    m_client.application()->steps.clear();

    const bool signedOut = m_client.signOut();
    disconnect(probe);
    QVERIFY(signedOut);

    QCOMPARE(m_client.application()->steps,
             QStringList({QStringLiteral("released:-,menu")}));
    QVERIFY(activationReleased);
    QVERIFY(mainWindow.isNull());
    QVERIFY(menu.isNull());
    QVERIFY(relay.isNull());
    QVERIFY(watcher.isNull());
    QCOMPARE(m_client.application()->contextListFlagWatcher(), nullptr);
    QCOMPARE(m_client.application()->uiController(), nullptr);
    QCOMPARE(m_client.application()->communicationsWindowManager(), nullptr);
    QCOMPARE(m_client.application()->callModeMenu(), nullptr);
    QCOMPARE(m_client.application()->coreSignalRelay(), nullptr);
    QCOMPARE(m_client.application()->presenceRequestDialog(), nullptr);
    QCOMPARE(m_client.application()->addinHost()->attachedAccount(), nullptr);
    QVERIFY(!CoreServices::instance()->isActive());
    QCOMPARE(receiverCount(m_client.application(), SIGNAL(sessionEnding())), 1);
    // The add-ins' requests for the main window go to the login window again.
    QCOMPARE(receiverCount(m_client.application()->addinHost(),
                           SIGNAL(showMainWindowRequested(bool))),
             1);
    QCOMPARE(receiverCount(m_client.application()->settingsModel(),
                           SIGNAL(collectedValuesReady(QVariantMap))),
             0);
}

void tst_CentralWiring::settingsOnlyAccountKeepsTheLoginWindow()
{
    CoreControl::setConfigurationValue(0, true);
    QVERIFY(m_client.login()->signIn(m_client.provider()->userName(),
                                     m_client.provider()->password()));
    QTRY_VERIFY(m_client.application()->primaryCoreObject());
    QVERIFY(m_client.application()->steps.isEmpty());
    QVERIFY(m_client.application()->loginWindowController());
    QCOMPARE(m_client.application()->mainWindowController(), nullptr);
    QCOMPARE(m_client.application()->communicationsWindowManager(), nullptr);
    QCOMPARE(m_client.application()->uiController(), nullptr);
    // The first steps ran: the account is styled, not prepared.
    QCOMPARE(m_client.application()->primaryCoreObject()->appearance()->styleApplyCount(), 1);
    QVERIFY(!m_client.application()->primaryCoreObject()->isPrepared());
}

void tst_CentralWiring::refusedAddinsKeepOnlyTheirOwnLinks()
{
    // The account offers calls from the computer and through a callback.
    CoreControl::setConfigurationValue(124, true);
    CoreControl::setConfigurationValue(131, true);
    CoreControl::setAddinAttachRefused(true);
    QVERIFY(m_client.signIn());
    AddinHost *host = m_client.application()->addinHost();
    QCOMPARE(host->attachedAccount(), nullptr);
    QCOMPARE(receiverCount(host, SIGNAL(webTabOpenRequested(QObject*,QUrl,QString))), 0);
    QCOMPARE(receiverCount(host, SIGNAL(viewModeRequested())), 0);
    QCOMPARE(receiverCount(host, SIGNAL(showMainWindowRequested(bool))), 0);
    // The settings and call-mode links are made all the same.
    QCOMPARE(receiverCount(m_client.application()->settingsModel(),
                           SIGNAL(collectedValuesReady(QVariantMap))),
             1);
    QVERIFY(m_client.application()->callModeMenu()->setCurrentChoice(
        CallModeMenu::CallThroughCallback));
    QCOMPARE(host->callMode(), int(CallModeMenu::CallThroughCallback));
}

void tst_CentralWiring::failedConnectionIsLoggedAndTheWiringGoesOn()
{
    CoreControl::setAccountsWithoutSessionControl(true);
    MemoryLogAppender log;
    QVERIFY(m_client.signIn());

    QList<LogEntry> refused;
    const QList<LogEntry> entries = log.entries();
    for (const LogEntry &entry : entries) {
        if (entry.level == 4 && entry.message.contains(QLatin1String("Connection refused")))
            refused.append(entry);
    }
    // The two links to the missing session control, each with its own line
    // of the account wiring's source.
    QCOMPARE(refused.size(), 2);
    for (const LogEntry &entry : qAsConst(refused)) {
        QVERIFY2(entry.file.endsWith(QLatin1String("app/wiring/ApplicationWiring.cpp")), qPrintable(entry.file));
        QVERIFY(entry.line > 0);
    }
    QVERIFY(refused.at(0).line != refused.at(1).line);
    // Everything after them was wired.
    QCOMPARE(m_client.application()->steps.constLast(), QStringLiteral("callmode:main,addins"));
    QVERIFY(m_client.application()->mainWindowController());
}

void tst_CentralWiring::tenSignInsLeaveNothingBehindAndLogNoError()
{
    AddinHost *host = m_client.application()->addinHost();
    QAction *alwaysOnTop =
        m_client.application()->actionRegistry()->action(ActionRegistry::ActionAlwaysOnTop);
    const auto snapshot = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<int> counts;
        counts << m_client.application()->findChildren<QObject *>().size()
               << QApplication::topLevelWidgets().size() << QGuiApplication::topLevelWindows().size()
               << host->findChildren<QObject *>().size()
               << receiverCount(host, SIGNAL(showMainWindowRequested(bool)))
               << receiverCount(host, SIGNAL(showCurrentWindowRequested()))
               << receiverCount(host, SIGNAL(webTabOpenRequested(QObject*,QUrl,QString)))
               << receiverCount(host, SIGNAL(accountSignal(QVariant)))
               << receiverCount(host, SIGNAL(contactSignalA(QString)))
               << receiverCount(alwaysOnTop, SIGNAL(triggered(bool)))
               << receiverCount(m_client.application()->startupState(), SIGNAL(changed(bool)))
               << receiverCount(CoreNotices::instance(), SIGNAL(noticeRaised(QString)))
               << receiverCount(CoreServices::instance(), SIGNAL(itemsChanged()))
               << receiverCount(m_client.application()->settingsModel(),
                                SIGNAL(collectedValuesReady(QVariantMap)))
               << receiverCount(m_client.application()->coreSession(),
                                SIGNAL(accountReleased(CoreAccount*)))
               << receiverCount(m_client.application()->coreSession(),
                                SIGNAL(reauthenticationRequired()))
               << receiverCount(m_client.login(), SIGNAL(loginNotice(int)))
               << receiverCount(m_client.application(), SIGNAL(sessionEnding()));
        return counts;
    };
    // The user signs out through the action, or the core signs the account
    // out: the cycles take turns, so each way runs five times.
    const auto cycle = [&](bool userSignsOut) {
        if (!m_client.signIn() || !m_client.application()->mainWindowController())
            return false;
        if (userSignsOut) {
            if (!m_client.signOut())
                return false;
        } else {
            m_client.login()->signOut();
            if (!m_client.waitFor("the login window",
                                  [&] { return m_client.application()->loginWindowController() != nullptr; }))
                return false;
        }
        return m_client.waitFor("the next sign-in", [&] { return m_client.login()->isReadyForSignIn(); });
    };
    MemoryLogAppender log;

    // One cycle first: what is made once per process (the login page's
    // engine objects, lazily made singletons) exists from then on.
    QVERIFY(cycle(true));
    const QList<int> before = snapshot();

    for (int i = 0; i < 10; ++i)
        QVERIFY2(cycle(i % 2 == 0), qPrintable(QStringLiteral("cycle %1").arg(i + 1)));
    QTRY_COMPARE(snapshot(), before);

    // Sign-ins and sign-outs, either way, log no error.
    QStringList errors;
    const QList<LogEntry> entries = log.entries();
    for (const LogEntry &entry : entries) {
        if (entry.level >= 4)
            errors << QStringLiteral("level %1 at %2:%3").arg(entry.level).arg(entry.file).arg(entry.line);
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void tst_CentralWiring::rememberPasswordChoiceOutlivesTheSignIn_data()
{
    QTest::addColumn<bool>("remember");
    QTest::newRow("remember") << true;
    QTest::newRow("do not remember") << false;
}

void tst_CentralWiring::rememberPasswordChoiceOutlivesTheSignIn()
{
    constexpr int committedLoginOptionSetting = 28;
    QFETCH(bool, remember);
    {
        // An earlier start stored the other choice.
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        QVERIFY(scope.write(scope.makeKey(committedLoginOptionSetting), !remember));
    }
    // The choice is made at the login window that came back when the core
    // signed the last account out (as cleanup() and the cycles before do):
    // coming back, the window took the stored choice, and nothing may take
    // it again now.
    m_client.login()->setRememberPassword(remember);
    QVERIFY(m_client.signIn());

    // Read back as the next start reads it.
    CoreControl::discardSettingsCache();
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QCOMPARE(scope.read(scope.makeKey(committedLoginOptionSetting), QVariant()), QVariant(remember));
}

void tst_CentralWiring::uiControllerHandsOutLiveHelpers_data()
{
    QTest::addColumn<bool>("presence");
    QTest::newRow("presence configured") << true;
    QTest::newRow("presence off") << false;
}

void tst_CentralWiring::uiControllerHandsOutLiveHelpers()
{
    QFETCH(bool, presence);
    CoreControl::setConfigurationValue(12, presence);
    QVERIFY(m_client.signIn());
    UiController *controller = m_client.application()->uiController();
    QVERIFY(controller);
    QCOMPARE(controller->coreContext(), m_client.application()->primaryCoreObject());
    QVERIFY(controller->configXml());
    QVERIFY(controller->profilePictureHelper());
    QVERIFY(controller->actionStateBinder());
    QVERIFY(controller->commsSessionUiHelper());
    QCOMPARE(controller->communicationsWindowManager(), m_client.application()->communicationsWindowManager());
    QCOMPARE(controller->presenceHelper() != nullptr, presence);
    QVERIFY(controller->handlerState() && controller->handlerState()->isKnown());

    // The call-settings actions follow the controller's vote.
    QAction *incoming = m_client.application()->actionRegistry()->action(ActionRegistry::ActionIncomingCallSettings);
    QVERIFY(incoming);
    CoreAccount *account = m_client.application()->primaryCoreObject();
    const QList<int> serviceConfiguration{236, 237, 395, 241};
    for (const int id : serviceConfiguration)
        CoreControl::setConfigurationValue(id, true);
    account->serviceSettings()->reportChange();
    QVERIFY(incoming->isEnabled());
    CoreControl::setConfigurationValue(241, false);
    account->serviceSettings()->reportChange();
    QVERIFY(!incoming->isEnabled());
    for (const int id : serviceConfiguration)
        CoreControl::setConfigurationValue(id, QVariant());
}

void tst_CentralWiring::actionRegistryFollowsTheSignedInAccount()
{
    ActionRegistry *registry = m_client.application()->actionRegistry();
    QVERIFY(!registry->isSourceActive());
    CoreControl::setConfigurationValue(499, true);
    QVERIFY(m_client.signIn());

    // Bound to the UI controller's core, with the account wired.
    QVERIFY(registry->isSourceActive());
    CoreCommandBinding *binding = registry->commandBinding();
    QVERIFY(binding);
    QCOMPARE(binding->actionsSource(), registry);
    CoreActionsProvider::clearExecutions();
    registry->action(ActionRegistry::ActionAddContact)->trigger();
    QCOMPARE(CoreActionsProvider::executions().size(), 1);
    QCOMPARE(CoreActionsProvider::executions().constFirst().actionId, 20);

    // The room entries follow the own contact.
    QSignalSpy roomUpdates(registry, &ActionRegistry::roomActionsUpdated);
    QPointer<Contact> own = m_client.application()->primaryCoreObject()->contextHandle()->ownContact();
    QVERIFY(own);
    own->setValue(OwnContactValues::MeetingPlatform, 2);
    QCOMPARE(roomUpdates.count(), 1);
    QCOMPARE(roomUpdates.constFirst().at(0).toBool(), true);
    emit own->stateChanged();
    QCOMPARE(roomUpdates.count(), 2);

    // Signed out: the core's entries stay off until the next account.
    m_client.login()->signOut();
    QTRY_COMPARE(m_client.application()->primaryCoreObject(), nullptr);
    QVERIFY(!registry->isSourceActive());
    QVERIFY(!registry->action(ActionRegistry::ActionAddContact)->isEnabled());
    CoreActionsProvider::clearExecutions();
    registry->action(ActionRegistry::ActionAddContact)->trigger();
    QVERIFY(CoreActionsProvider::executions().isEmpty());
    if (own)
        own->setValue(OwnContactValues::MeetingPlatform, QVariant());
    CoreControl::setConfigurationValue(499, QVariant());
}

void tst_CentralWiring::accountListenerAndLocationPublisherAreWired()
{
    // The account shows presence, so the UI controller has a presence helper.
    CoreControl::setConfigurationValue(12, true);
    QVERIFY(m_client.signIn());
    CoreAccount *account = m_client.application()->primaryCoreObject();

    // One listener of the account, a child of its add-in part, hears its events.
    auto *addins = qobject_cast<CoreAddinParent *>(account->addinParent());
    QVERIFY(addins);
    const QList<AccountListener *> listeners = addins->findChildren<AccountListener *>();
    QCOMPARE(listeners.size(), 1);
    addins->notifyListeners(3);
    QCOMPARE(listeners.constFirst()->eventCount(), 1);

    // A location the user publishes reaches the own contact.
    auto *publisher = qobject_cast<CoreLocationPublisher *>(account->locationPublisherSource());
    QVERIFY(publisher);
    PresenceHelper *helper = m_client.application()->uiController()->presenceHelper();
    QVERIFY(helper);
    AdvancedPresenceRecord location;
    location.setText(3, QStringLiteral("Harbour office"));
    account->ownPresence()->publishLocation(location);
    emit helper->locationPublished();
    QCOMPARE(publisher->publishedCount(), 1);
    Contact *own = account->contextHandle()->ownContact();
    QCOMPARE(own->value(OwnContactValues::LocationText).toString(), QStringLiteral("Harbour office"));
    // A location the core finds goes to the helper, once.
    QCOMPARE(receiverCount(publisher, SIGNAL(publishRequested(AdvancedPresenceRecord))), 1);
    own->setValue(OwnContactValues::LocationText, QVariant());
}

void tst_CentralWiring::addinsReachTheOwnContact()
{
    // The account shows presence, so the UI controller has a presence helper.
    CoreControl::setConfigurationValue(12, true);
    QVERIFY(m_client.signIn());
    CoreAccount *account = m_client.application()->primaryCoreObject();
    AddinHost *host = m_client.application()->addinHost();
    auto *extension =
        qobject_cast<CoreContactExtension *>(account->contextHandle()->ownContact()->extension());
    QVERIFY(extension);
    QCOMPARE(receiverCount(host, SIGNAL(contactSignalA(QString))), 1);
    QCOMPARE(receiverCount(host, SIGNAL(contactSignalB())), 1);

    // The add-ins' text arrives as one plain line; withdrawn, it is gone.
    host->sendContactText(QStringLiteral("In a workshop\nuntil 3"));
    QCOMPARE(Contact::extensionText(extension), QStringLiteral("In a workshop until 3"));
    host->withdrawContactText();
    QCOMPARE(extension->withdrawCount(), 1);
    QVERIFY(Contact::extensionText(extension).isEmpty());
}

void tst_CentralWiring::showingTheClientUndocksItsWindows()
{
    QVERIFY(m_client.signIn());
    CoreAccount *account = m_client.application()->primaryCoreObject();
    CommunicationsWindowManager *manager = m_client.application()->communicationsWindowManager();
    QVERIFY(manager);
    const int call = CoreControl::startCall(QStringLiteral("+49 40 555 0301"), false);
    QVERIFY(call > 0);
    const auto endCall = qScopeGuard([call] { CoreControl::endCall(call); });
    CommunicationSession *session = account->sessionControl()->session(call);
    CommsSessionUiData *uiData = manager->findSessionUiData(session);
    QVERIFY(uiData);
    QPointer<CommunicationsWindow> window = manager->detachedWindowFor(session);
    if (!window)
        window = manager->openDetachedWindow(uiData, nullptr, false);
    QVERIFY(window);
    QTRY_VERIFY(window->rootObject());
    // Docked while the user was elsewhere (its session alerted).
    window->hide();
    window->setDocked(true);

    // The user brings the client forward (tray, another start): the
    // docked window comes back with the main window.
    m_client.application()->actionRegistry()->action(ActionRegistry::ActionShowMainWindow)->trigger();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isDocked());
}

QTEST_APPLESS_MAIN(tst_CentralWiring)
#include "tst_centralwiring.moc"
