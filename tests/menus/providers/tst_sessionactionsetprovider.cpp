// The call entries of a communications window's menu bar: each runs the
// command of its core action in the session's context and is enabled and
// shown by it; when the context offers new command objects (a call comes
// or goes) the entries let go of the old ones, so one click runs one
// command and an old vote keeps nothing disabled; a command that goes
// greys its entry out.

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSessionCommand.h"
#include "commscore/session/CoreSessionContext.h"
#include "commscore/session/calls/Call.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuDefinitionNode.h"
#include "menus/model/MenuModel.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/providers/SessionActionSetProvider.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// A session window's menu holding the call entries as its menu bar
// includes them, bound by their provider to a session of the party given
// (empty: none).
struct Fixture
{
    explicit Fixture(const QString &party, bool withContext = true)
        : account(QStringLiteral("calls@lumeris.test"), QStringLiteral("Cal Calls"), {}, {})
        , menu(QStringLiteral("Session"), &bar, -1)
    {
        session = new CommunicationSession(1, CommunicationSession::Idle, &owner);
        session->setRemoteParty(party);
        context = withContext ? CoreSessionContext::of(session) : nullptr;
        // A bar of its own would include other sets: the login window's
        // includes none.
        handler = MenuBarHandler::MenuBarHandlerForSession(
            MenuDefinitions(MenuBarWindowType::ELoginWindow, MenuDefinitions::DefaultMenuSet), &account, nullptr,
            nullptr, &owner);
        handler->setSession(session, context);
        handler->initialise();
        MenuDefinitionNode set;
        set.kind = MenuDefinitionNode::Kind::IncludedSet;
        set.id = MenuDefinitions::CallActionsSet;
        MenuDefinitionNode submenu;
        submenu.kind = MenuDefinitionNode::Kind::Submenu;
        submenu.id = MenuBarMenuId::ESession;
        submenu.children = {set};
        handler->fillSubmenu(&menu, submenu);
        provider = handler->findChild<SessionActionSetProvider *>();
    }

    MenuBarItem *item(int actionId) const { return handler->findItemByKey(actionId); }

    QObject owner;
    CoreAccount account;
    MenuModel bar{nullptr, -1};
    MenuBarItem menu;
    QPointer<CommunicationSession> session;
    QPointer<CoreSessionContext> context;
    MenuBarHandler *handler = nullptr;
    SessionActionSetProvider *provider = nullptr;
};

bool isBound(MenuBarItem *item, CoreSessionCommand *command)
{
    // Probes by cutting the connection; the caller binds again if it needs.
    return QObject::disconnect(item, &MenuBarItem::triggered, command, &CoreSessionCommand::run);
}

} // namespace

class TestSessionActionSetProvider : public QObject
{
    Q_OBJECT

private slots:
    void entriesFollowTheirCommands_data();
    void entriesFollowTheirCommands();
    void entriesKeepTheirOrderAndTexts();
    void theCallEntrySaysWhetherItShowsTheCall();
    void anEntryRunsItsCommandOnce();
    void aNewCallRebindsTheEntries();
    void repeatedChangesDoNotStackConnections();
    void aCommandThatGoesGreysItsEntryOut();
    void withoutAContextNothingIsBound();
};

void TestSessionActionSetProvider::entriesFollowTheirCommands_data()
{
    QTest::addColumn<QString>("party");
    QTest::addColumn<bool>("liveCall");
    QTest::addColumn<bool>("dropCommand");
    QTest::addColumn<int>("actionId");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");

    const QString sam = QStringLiteral("Sam Okafor");
    QTest::newRow("call, available") << sam << false << false << int(CoreAction::Call) << true << true;
    QTest::newRow("chat, available") << sam << false << false << int(CoreAction::Chat) << true << true;
    QTest::newRow("call without a party") << QString() << false << false << int(CoreAction::Call) << false << true;
    QTest::newRow("desk phone while a call runs") << sam << true << false << int(CoreAction::OcpCall) << false
                                                  << true;
    QTest::newRow("video while a call runs") << sam << true << false << int(CoreAction::VideoCall) << true << true;
    QTest::newRow("no such command") << sam << false << true << int(CoreAction::Call) << false << false;
}

void TestSessionActionSetProvider::entriesFollowTheirCommands()
{
    QFETCH(QString, party);
    QFETCH(bool, liveCall);
    QFETCH(bool, dropCommand);
    QFETCH(int, actionId);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);

    Fixture f(party);
    if (liveCall) {
        auto *call = new Call(f.session);
        call->setState(Call::Active);
        f.session->setCall(call);
    }
    if (dropCommand) {
        delete f.context->command(actionId);
        f.provider->refresh();
    }
    MenuBarItem *item = f.item(actionId);
    QVERIFY(item);
    QCOMPARE(item->isEnabled(), enabled);
    QCOMPARE(item->isVisible(), visible);
}

void TestSessionActionSetProvider::entriesKeepTheirOrderAndTexts()
{
    Fixture f(QStringLiteral("+1 555 0100"));
    const QList<int> ids{CoreAction::Chat, CoreAction::Call, CoreAction::VideoCall, CoreAction::OcpCall};
    QVERIFY(f.provider);
    const MenuModel *model = f.menu.menuModel();
    QCOMPARE(model->rowCount(), ids.size());
    for (int row = 0; row < ids.size(); ++row) {
        MenuBarItem *item = f.item(ids.at(row));
        QVERIFY(item);
        QCOMPARE(model->itemAt(row), item);
        QVERIFY(!item->text().isEmpty());
        QCOMPARE(item->text(), f.handler->coreActionText(ids.at(row), MenuDefinitions::DefaultMenuSet));
    }
}

void TestSessionActionSetProvider::theCallEntrySaysWhetherItShowsTheCall()
{
    Fixture f(QStringLiteral("Sam Okafor"));
    MenuBarItem *item = f.item(CoreAction::Call);
    QCOMPARE(item->text(), QStringLiteral("Call from This Computer"));
    auto *call = new Call(f.session);
    call->setState(Call::Ringing);
    f.session->setCall(call);
    QCOMPARE(item->text(), QStringLiteral("Show Call"));
    f.session->setCall(nullptr);
    QCOMPARE(item->text(), QStringLiteral("Call from This Computer"));
}

void TestSessionActionSetProvider::anEntryRunsItsCommandOnce()
{
    Fixture f(QStringLiteral("Sam Okafor"));
    CoreSessionCommand *chat = f.context->command(CoreAction::Chat);
    QSignalSpy front(f.session.data(), &CommunicationSession::bringToFrontRequested);
    f.item(CoreAction::Chat)->trigger();
    // Queued: the command may take down the menu that ran it.
    QCOMPARE(chat->runCount(), 0);
    QTRY_COMPARE(chat->runCount(), 1);
    QCOMPARE(front.count(), 1);
    QCOMPARE(f.session->chatBegun(), 1);
}

void TestSessionActionSetProvider::aNewCallRebindsTheEntries()
{
    Fixture f(QStringLiteral("Sam Okafor"));
    MenuBarItem *item = f.item(CoreAction::Call);
    const QPointer<CoreSessionCommand> old = f.context->command(CoreAction::Call);

    // The command places a call of the session: the context offers new
    // commands, the old one lives on until the event loop lets it go.
    old->run();
    QVERIFY(f.session->call());
    CoreSessionCommand *current = f.context->command(CoreAction::Call);
    QVERIFY(current && current != old);
    QVERIFY(old);

    // The old command neither runs from the entry nor votes on it.
    QVERIFY(!isBound(item, old));
    old->setAvailable(false);
    QVERIFY(item->isEnabled());
    QVERIFY(isBound(item, current));
    QTRY_VERIFY(!old);
    QVERIFY(item->isEnabled());
    QVERIFY(item->isVisible());
}

void TestSessionActionSetProvider::repeatedChangesDoNotStackConnections()
{
    Fixture f(QStringLiteral("Sam Okafor"));
    auto *call = new Call(f.session);
    f.session->setCall(call);
    // Every state change of the call refreshes the entries.
    call->setState(Call::Dialing);
    call->setState(Call::Active);
    call->setState(Call::OnHold);
    MenuBarItem *item = f.item(CoreAction::VideoCall);
    CoreSessionCommand *command = f.context->command(CoreAction::VideoCall);
    QVERIFY(isBound(item, command));
    QVERIFY(!isBound(item, command));
    f.provider->refresh();
    QVERIFY(isBound(item, command));

    // Nor do the votes: one change of availability reaches the entry once.
    QSignalSpy changes(item, &MenuBarItem::enabledChanged);
    command->setAvailable(false);
    QVERIFY(!item->isEnabled());
    QCOMPARE(changes.count(), 1);
}

void TestSessionActionSetProvider::aCommandThatGoesGreysItsEntryOut()
{
    Fixture f(QStringLiteral("Sam Okafor"));
    MenuBarItem *item = f.item(CoreAction::Chat);
    QVERIFY(item->isEnabled());
    const QPointer<MenuBarItem> guarded(item);
    // The session ends while its menu is open: the context and its
    // commands go with it.
    delete f.session;
    QVERIFY(guarded);
    QVERIFY(!item->isEnabled());
    item->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!item->isEnabled());
}

void TestSessionActionSetProvider::withoutAContextNothingIsBound()
{
    Fixture f(QStringLiteral("Sam Okafor"), false);
    CoreSessionContext *context = CoreSessionContext::of(f.session);
    for (int id : {CoreAction::Chat, CoreAction::Call, CoreAction::VideoCall, CoreAction::OcpCall}) {
        MenuBarItem *item = f.item(id);
        QVERIFY(item);
        QVERIFY(!isBound(item, context->command(id)));
        QVERIFY(!item->stateBinder()->hasVoter(f.provider));
    }
}

QTEST_MAIN(TestSessionActionSetProvider)
#include "tst_sessionactionsetprovider.moc"
