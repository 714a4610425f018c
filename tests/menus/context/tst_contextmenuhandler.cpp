// The main window's context-menu handler and call-settings toolbar helper:
// the signals windows connect by declaration index, the registry action it
// checks, the search field's menu, the menus whose entries reach the window
// as signals, and a selected contact's menu of the core's actions.

#include "commscore/account/AccountContext.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSelectionTracker.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/handler/MenuNodeController.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuModel.h"
#include "menus/model/RegistryAction.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/text/TextFieldActionsHandler.h"

#include <QAction>
#include <QMenu>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestContextMenuHandler : public QObject
{
    Q_OBJECT

private slots:
    void signalsByIndex();
    void checksRegistryActions();
    void searchFieldMenuGetsTextActions();
    void menusReachTheWindow_data();
    void menusReachTheWindow();
    void toolbarHelper();
    void selectedContactGetsTheCoreActions();

private:
    SignedInCore m_core{QStringLiteral("menus@lumeris.test"), QStringLiteral("Rosa Lind")};
};

namespace {

QStringList ownSignals(const QMetaObject &meta)
{
    QStringList signatures;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            signatures.append(QString::fromLatin1(meta.method(i).methodSignature()));
    }
    return signatures;
}

} // namespace

void TestContextMenuHandler::signalsByIndex()
{
    const QStringList signatures = ownSignals(ContextMenuHandler::staticMetaObject);
    QVERIFY(signatures.size() >= 21);
    const QList<QPair<int, QString>> expected{
        {0, "menuStarting()"},
        {1, "popupRequested(QMenu*,QPoint,bool,MenuModel*)"},
        {2, "actionTriggered(QString)"},
        {10, "deleteContactsRequested()"},
        {13, "creationTabMode3Requested()"},
        {14, "contactCommandARequested(int)"},
        {15, "contactCommandBRequested(int)"},
        {20, "deleteVoiceMailsRequested()"}};
    for (const auto &entry : expected)
        QCOMPARE(signatures.at(entry.first), entry.second);
    // The ones without arguments that the window connects to slots without
    // arguments.
    for (int index : {3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19})
        QVERIFY2(signatures.at(index).endsWith(QLatin1String("()")), qPrintable(signatures.at(index)));

    const QStringList toolbar = ownSignals(MenuNodeController::staticMetaObject);
    QCOMPARE(toolbar.value(5), QStringLiteral("openSettingsRequested(int,int,int)"));
}

void TestContextMenuHandler::checksRegistryActions()
{
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    ContextMenuHandler handler(nullptr, nullptr, registry, nullptr, nullptr, nullptr, nullptr);
    QAction *onTop = registry->action(ActionRegistry::ActionAlwaysOnTop);
    QVERIFY(onTop);
    handler.setActionChecked(ActionRegistry::ActionAlwaysOnTop, true);
    QVERIFY(onTop->isCheckable());
    QVERIFY(onTop->isChecked());
    handler.setActionChecked(ActionRegistry::ActionAlwaysOnTop, false);
    QVERIFY(!onTop->isChecked());
    // Ids the registry lacks, and no registry at all, change nothing.
    handler.setActionChecked(ActionRegistry::LastActionId + 1, true);
    ContextMenuHandler bare(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    bare.setActionChecked(ActionRegistry::ActionAlwaysOnTop, true);
    QVERIFY(!onTop->isChecked());
}

void TestContextMenuHandler::searchFieldMenuGetsTextActions()
{
    ContextMenuHandler handler(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(handler.textFieldActionsHandler());
    QCOMPARE(handler.textFieldActionsHandler()->parent(), &handler);
    QMenu menu;
    menu.addAction(QStringLiteral("Own entry"));
    handler.openSearchFieldMenu(&menu);
    const QList<QAction *> actions = menu.actions();
    QVERIFY(actions.size() >= 3);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Own entry"));
    QVERIFY(actions.at(1)->isSeparator());
    QVERIFY(!actions.last()->isSeparator());
    handler.openSearchFieldMenu(nullptr);
}

void TestContextMenuHandler::menusReachTheWindow_data()
{
    QTest::addColumn<bool>("timeline");
    QTest::addColumn<QByteArray>("reached");
    QTest::newRow("timeline: delete") << true << QByteArray(SIGNAL(deleteVoiceMailsRequested()));
    QTest::newRow("contacts: remove") << false << QByteArray(SIGNAL(deleteContactsRequested()));
}

void TestContextMenuHandler::menusReachTheWindow()
{
    QFETCH(bool, timeline);
    QFETCH(QByteArray, reached);
    ContextMenuHandler handler(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QStringList order;
    std::unique_ptr<QMenu> shown;
    connect(&handler, &ContextMenuHandler::menuStarting, this, [&order] { order << "starting"; });
    connect(&handler, &ContextMenuHandler::popupRequested, this,
            [&](QMenu *menu, const QPoint &position, bool deleteMenu, MenuModel *model) {
                order << "popup";
                shown.reset(menu);
                QCOMPARE(position, QPoint(40, 60));
                QVERIFY(deleteMenu);
                QVERIFY(!model);
            });
    QSignalSpy command(&handler, reached.constData());
    if (timeline)
        handler.openTimelineMenu(QPoint(40, 60));
    else
        handler.openContactMenu(QPoint(40, 60));
    QCOMPARE(order, (QStringList{"starting", "popup"}));
    QVERIFY(shown && !shown->actions().isEmpty());
    QCOMPARE(command.count(), 0);
    shown->actions().first()->trigger();
    QCOMPARE(command.count(), 1);
}

void TestContextMenuHandler::toolbarHelper()
{
    MenuNodeController helper(nullptr, nullptr);
    QVERIFY(!helper.callForwardAlwaysActive());
    QVERIFY(!helper.doNotDisturbActive());
    auto *model = qobject_cast<MenuModel *>(helper.menuModel());
    QVERIFY(model);
    QCOMPARE(model->count(), 0);
    QSignalSpy texts(&helper, &MenuNodeController::menuTextsChanged);
    helper.retranslate();
    QCOMPARE(texts.count(), 1);
}

void TestContextMenuHandler::selectedContactGetsTheCoreActions()
{
    QVERIFY(m_core.start());
    CoreAccount *account = m_core.account();
    // Calls from the computer and the desk phone, not through a callback.
    CoreControl::setConfigurationValue(124, true);
    CoreControl::setConfigurationValue(412, true);
    CoreControl::setConfigurationValue(131, false);
    Contact *contact = account->contextHandle()->addContact(
        QStringLiteral("c-9"), QStringLiteral("kim.park@lumeris.test"), QStringLiteral("Kim Park"));
    contact->setValue(ContactProperties::WorkPhone, QStringLiteral("+1 555 0101"));
    contact->setValue(ContactProperties::MobilePhone, QStringLiteral("+1 555 0199"));
    // The contact lists put their choice into the second tracker.
    CoreSelectionTracker lists(account->configuration(), QString(), nullptr);
    CoreSecondSelectionTracker contacts(account->configuration(), nullptr);
    contacts.addOne(contact, 0);
    ContextMenuHandler handler(account, nullptr, nullptr, nullptr, &lists, &contacts, nullptr);
    std::unique_ptr<QMenu> shown;
    connect(&handler, &ContextMenuHandler::popupRequested, this,
            [&](QMenu *menu, const QPoint &, bool, MenuModel *) { shown.reset(menu); });
    QSignalSpy remove(&handler, &ContextMenuHandler::deleteContactsRequested);
    CoreActionsProvider::clearExecutions();

    handler.openContactMenu(QPoint(5, 5));
    QVERIFY(shown);
    QStringList kinds;
    QAction *removeAction = nullptr;
    for (QAction *action : shown->actions()) {
        if (action->isSeparator())
            kinds << QStringLiteral("|");
        else if (auto *registered = qobject_cast<RegistryAction *>(action))
            kinds << QString::number(registered->id());
        else
            kinds << action->text();
        if (action->text() == QStringLiteral("Remove Contact"))
            removeAction = action;
    }
    QVERIFY(removeAction);
    // Call, desk phone call, chat, then the contact's own entries, with
    // the removal the handler adds.
    QCOMPARE(kinds, (QStringList{"4", "5", "3", "Remove Contact", "|", "18", "23"}));
    QMenu *numbers = shown->actions().first()->menu();
    QVERIFY(numbers);
    QCOMPARE(numbers->actions().size(), 2);

    numbers->actions().at(1)->trigger();
    QCOMPARE(CoreActionsProvider::executions().size(), 1);
    QCOMPARE(CoreActionsProvider::executions().first().actionId, 4);
    QCOMPARE(CoreActionsProvider::executions().first().target.data(), contact);
    // The number entry calls the contact, and the chat entry opens the chat.
    QCOMPARE(CoreControl::communicationSessionIds().size(), 1);
    CommunicationSession *call = CoreSessionControl::signedIn()->session(CoreControl::communicationSessionIds().first());
    QVERIFY(call->call());
    QCOMPARE(call->contact(), contact);
    shown->actions().at(2)->trigger();
    QCOMPARE(CoreControl::communicationSessionIds().size(), 2);
    CommunicationSession *chat = CoreSessionControl::signedIn()->session(CoreControl::communicationSessionIds().last());
    QVERIFY(chat->chat());
    QCOMPARE(chat->contact(), contact);
    for (const int id : CoreControl::communicationSessionIds())
        CoreControl::endCommunicationSession(id);
    removeAction->trigger();
    QCOMPARE(remove.count(), 1);

    shown.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const int id : {124, 131, 412})
        CoreControl::setConfigurationValue(id, QVariant());
    CoreActionsProvider::clearExecutions();
}

QTEST_MAIN(TestContextMenuHandler)
#include "tst_contextmenuhandler.moc"
