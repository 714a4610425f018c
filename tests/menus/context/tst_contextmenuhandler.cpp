// The main window's context-menu handler and call-settings toolbar helper:
// the signals windows connect by declaration index, the registry action it
// checks, the menus each request builds (entries, their order and what they
// reach), the active communications' menu, the group menus and the
// busy-lamp pick-ups that reach the busy-lamp window through the binding.

#include "commscore/CoreUiControllerBase.h"
#include "commscore/account/AccountContext.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/actions/CoreCompanion.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "menus/builder/NativeMenuBuilder.h"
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

#include <algorithm>
#include <memory>

using ConfigurationValues = QList<QPair<int, bool>>;
// The alias is needed as well as the macro: the comma inside QPair<int, bool> would split the
// macro's argument in two. The declaration lets the type travel through a QVariant, which
// addColumn and QFETCH rely on for the configuration column.
Q_DECLARE_METATYPE(ConfigurationValues)

class TestContextMenuHandler : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots by name: initTestCase once before the tests, cleanup after
    // each test function and after each data row. A slot ending in _data fills the table for the
    // slot of the same name without the ending, so the two must be renamed together.
    void initTestCase();
    void cleanup();
    void signalsByIndex();
    void checksRegistryActions();
    void menuPerRequest_data();
    void menuPerRequest();
    void searchFieldMenuEndsWithTextActions();
    void buttonEnabledFollowsConfiguration_data();
    void buttonEnabledFollowsConfiguration();
    void activeCommunicationsMenu();
    void repeatedSeparatorsGo_data();
    void repeatedSeparatorsGo();
    void groupMenuAndGroupEntries();
    void groupMenuEntriesAndTheirEffects_data();
    void groupMenuEntriesAndTheirEffects();
    void busyLampPickupsReachTheBinding();
    void toolbarHelper();
    void selectedContactGetsTheCoreActions();

private:
    // A handler over the signed-in account, with the registry and the
    // core's UI controller base; shown holds the last menu handed over.
    struct Fixture
    {
        // Declared first and so destroyed last. It is handed to createAppActionRegistry and is the
        // context object of both lambdas below, which stay connected as long as it lives.
        QObject owner;
        ActionRegistry *registry = nullptr;
        std::unique_ptr<CoreUiControllerBase> controller;
        // The selection of active communications. The handler gets pointers to this tracker and to
        // lists, so both must outlive it.
        CoreSelectionTracker active;
        CoreSecondSelectionTracker lists;
        std::unique_ptr<ContextMenuHandler> handler;
        // Owns the menu handed over last. The next popup deletes the one before, so a raw pointer
        // taken from here goes stale with each new request.
        std::unique_ptr<QMenu> shown;
        QPoint position;
        QStringList events;

        // The initialisers run in the order the members are declared, so the registry can already
        // use owner. The handler is made in the body, once the objects whose addresses it takes
        // exist.
        explicit Fixture(CoreAccount *account)
            : registry(createAppActionRegistry(&owner))
            , controller(std::make_unique<CoreUiControllerBase>(account))
            , active(account->configuration(), QString(), nullptr)
            , lists(account->configuration(), nullptr)
        {
            handler = std::make_unique<ContextMenuHandler>(account, controller.get(), registry,
                                                           account->configuration(), &active, &lists, nullptr);
            // Both signals write to the same list, so a test can check their order and number. An
            // empty list proves that a request announced nothing at all.
            QObject::connect(handler.get(), &ContextMenuHandler::menuStarting, &owner,
                             [this] { events << QStringLiteral("starting"); });
            // A failed QVERIFY in here leaves only the lambda. The test is marked as failed but
            // runs on, with "popup" already noted and shown still holding the earlier menu.
            QObject::connect(handler.get(), &ContextMenuHandler::popupRequested, &owner,
                             [this](QMenu *menu, const QPoint &at, bool deleteWithSource, QObject *model) {
                                 events << QStringLiteral("popup");
                                 QVERIFY(deleteWithSource);
                                 QVERIFY(!model);
                                 // A parent would delete the menu too, and shown takes sole
                                 // ownership two lines below.
                                 QVERIFY(!menu->parent());
                                 position = at;
                                 shown.reset(menu);
                             });
        }
        // The menu goes first, then the handler, while the trackers, the controller and the
        // registry are still alive. The remaining members follow in reverse order of declaration.
        ~Fixture()
        {
            shown.reset();
            handler.reset();
        }
    };

    // The entries of a menu: "|" for a separator, a registry action's id,
    // else the text (a hidden entry in brackets, a disabled one with "-").
    static QStringList entries(const QMenu *menu);

    // One signed-in account serves all test functions. Contacts and groups added by one test stay
    // for the next unless it removes them, which is why the tests use ids and keys of their own.
    SignedInCore m_core{QStringLiteral("menus@lumeris.test"), QStringLiteral("Rosa Lind")};
};

namespace {

// Starting at methodOffset leaves out the signals inherited from QObject. The signatures come in
// declaration order and in normalised form, so a parameter declared as const QPoint & reads
// QPoint.
QStringList ownSignals(const QMetaObject &meta)
{
    QStringList signatures;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            signatures.append(QString::fromLatin1(meta.method(i).methodSignature()));
    }
    return signatures;
}

// The ids cleanup() clears after each test. An id that a new data row sets belongs in here, or its
// value leaks into the rows after it. Ids 131 and 412 are not listed, as the one test that sets
// them clears them itself.
const QList<int> configurationIds{95, 96, 97, 98, 105, 124, 153, 157, 195, 196, 197, 499};

} // namespace

// Turns a menu into a list that one QCOMPARE can check for content, order and state. Separators
// count as entries, so an index into this list is also an index into menu->actions().
QStringList TestContextMenuHandler::entries(const QMenu *menu)
{
    QStringList list;
    for (QAction *action : menu->actions()) {
        QString text;
        if (action->isSeparator())
            text = QStringLiteral("|");
        else if (auto *registered = qobject_cast<RegistryAction *>(action); registered && registered->id() >= 0)
            text = QString::number(registered->id());
        else
            text = action->text();
        // The disabled mark is put on before the brackets, so an entry that is both disabled and
        // hidden reads "[-Change Picture...]" and not "-[Change Picture...]". Expected lists have
        // to follow that order.
        if (!action->isEnabled())
            text.prepend(QLatin1Char('-'));
        if (!action->isVisible())
            text = QStringLiteral("[%1]").arg(text);
        list << text;
    }
    return list;
}

void TestContextMenuHandler::initTestCase()
{
    // A failure here makes QtTest skip the test functions, so they can take the account for
    // granted.
    QVERIFY(m_core.start());
}

// An invalid QVariant takes back what a test has set. The rows of
// buttonEnabledFollowsConfiguration depend on it: each starts by expecting a disabled button,
// although the row before left two of the three settings on.
void TestContextMenuHandler::cleanup()
{
    for (const int id : configurationIds)
        CoreControl::setConfigurationValue(id, QVariant());
    // A test function does not return to the event loop by itself, so objects given to deleteLater
    // would live on into later tests. This delivers their deletion at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestContextMenuHandler::signalsByIndex()
{
    // The order is what is tested here, not just the names. A signal inserted in the middle shifts
    // the index of those after it, and a window connecting by index would then reach the wrong
    // one, so new signals belong at the end.
    const QStringList expected{"menuStarting()",
                               "popupRequested(QMenu*,QPoint,bool,QObject*)",
                               "bindingNotified(int)",
                               "roomCommandRequested()",
                               "ownContactCommandA()",
                               "ownContactCommandB()",
                               "creationMode0Requested()",
                               "creationMode1Requested()",
                               "creationMode2Requested()",
                               "selectionCommandRequested()",
                               "creationMode3Requested()",
                               "groupEntryChosen(int)",
                               "sharedGroupEntryChosen(int)",
                               "callHistoryCommandAll()",
                               "chatHistoryCommand()",
                               "callHistoryCommandA()",
                               "callHistoryCommandB()",
                               "entriesCommandRequested()",
                               "blfBindingNotified(int,QObject*)"};
    QCOMPARE(ownSignals(ContextMenuHandler::staticMetaObject), expected);

    const QStringList toolbar = ownSignals(MenuNodeController::staticMetaObject);
    // Index 5 is the sixth signal. value() gives an empty string when there are fewer, so a
    // shortened list fails the comparison instead of reading past the end.
    QCOMPARE(toolbar.value(5), QStringLiteral("openSettingsRequested(int,int,int)"));
}

void TestContextMenuHandler::checksRegistryActions()
{
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    // Only the registry is given. The text field actions exist even so, as a child of the handler,
    // while the command binding stays null without an account and its services.
    ContextMenuHandler handler(nullptr, nullptr, registry, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(handler.textFieldActions());
    QCOMPARE(handler.textFieldActions()->parent(), &handler);
    QVERIFY(!handler.commandBinding());
    QAction *onTop = registry->action(ActionRegistry::ActionAlwaysOnTop);
    QVERIFY(onTop);
    // An action that is not checkable never reports itself as checked, so the handler has to make
    // it checkable as well as set the state.
    handler.setActionChecked(ActionRegistry::ActionAlwaysOnTop, true);
    QVERIFY(onTop->isCheckable());
    QVERIFY(onTop->isChecked());
    handler.setActionChecked(ActionRegistry::ActionAlwaysOnTop, false);
    QVERIFY(!onTop->isChecked());
    // Ids the registry lacks, and no registry at all, change nothing.
    handler.setActionChecked(ActionRegistry::LastActionId + 1, true);
    ContextMenuHandler bare(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    bare.setActionChecked(ActionRegistry::ActionAlwaysOnTop, true);
    // The action was left unchecked above and both calls asked for checked, so a call that wrongly
    // reached it would show here.
    QVERIFY(!onTop->isChecked());
}

// A request names the menu, with a suffix for its circumstances: "+start" asks for the start
// entry, "+global" turns the global features on and "+waiting" makes the account not ready. The
// expected lists use the notation of entries(), so "10019" is a registry action's id and "-" marks
// a disabled entry.
void TestContextMenuHandler::menuPerRequest_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<ConfigurationValues>("configuration");
    QTest::addColumn<QStringList>("expected");
    // The entry to choose and the signal it must reach (none: -1).
    QTest::addColumn<int>("chosen");
    // Holds the output of the SIGNAL macro, which puts a code in front of the signature that the
    // string form of QSignalSpy expects. A bare signature would not do.
    QTest::addColumn<QByteArray>("reached");

    const ConfigurationValues none;
    QTest::newRow("room menu, rooms off: empty") << "room" << none << QStringList() << -1 << QByteArray();
    // Both settings are needed: with 97 alone, as in the next row, the menu stays empty. The start
    // entry is expected to be disabled, so the row does not try to choose it.
    QTest::newRow("room menu with start, rooms off: separator and start")
        << "room+start" << ConfigurationValues{{97, true}, {98, true}}
        << QStringList{"|", "-Start My Room"} << -1 << QByteArray();
    QTest::newRow("room menu with start, start off") << "room+start" << ConfigurationValues{{97, true}}
                                                     << QStringList() << -1 << QByteArray();
    QTest::newRow("room menu, 96 on")
        << "room" << ConfigurationValues{{96, true}}
        << QStringList{"Open My Room", "10019", "|", "10023", "10022", "10020", "10021", "|"} << 0
        << QByteArray(SIGNAL(roomCommandRequested()));
    // Two separators in a row are expected: the first closes the room entries, the second comes
    // with the settings entry. With 105 on, as in the next row, the second one goes together with
    // that entry.
    QTest::newRow("room menu, 499 on, settings entry")
        << "room+global" << ConfigurationValues{{499, true}, {124, true}}
        << QStringList{"Open My Room", "10019", "|", "10023", "10022", "10020", "10021", "|", "|",
                       "My Room Settings..."}
        << -1 << QByteArray();
    QTest::newRow("room menu, settings entry off by 105")
        << "room+global" << ConfigurationValues{{499, true}, {124, true}, {105, true}}
        << QStringList{"Open My Room", "10019", "|", "10023", "10022", "10020", "10021", "|"} << -1 << QByteArray();
    QTest::newRow("call history, 153 off: one entry") << "calls" << none << QStringList{"Show Calls"} << 0
                                                      << QByteArray(SIGNAL(callHistoryCommandA()));
    QTest::newRow("call history, 153 on: all first")
        << "calls" << ConfigurationValues{{153, true}}
        << QStringList{"Mark All as Read", "|", "Show Calls", "Show Voice Mail"} << 0
        << QByteArray(SIGNAL(callHistoryCommandAll()));
    // The index counts the separator: 0 is "Mark All as Read", 1 the separator, 2 "Show Calls" and
    // 3 "Show Voice Mail".
    QTest::newRow("call history, 153 on: second entry")
        << "calls" << ConfigurationValues{{153, true}}
        << QStringList{"Mark All as Read", "|", "Show Calls", "Show Voice Mail"} << 3
        << QByteArray(SIGNAL(callHistoryCommandB()));
    QTest::newRow("chat history, 157 off: empty") << "chats" << none << QStringList() << -1 << QByteArray();
    QTest::newRow("chat history, 157 on") << "chats" << ConfigurationValues{{157, true}}
                                          << QStringList{"Refresh Voice Mail"} << 0
                                          << QByteArray(SIGNAL(chatHistoryCommand()));
    QTest::newRow("own contact: first") << "own" << none << QStringList{"Change Location...", "Change Picture..."}
                                        << 0 << QByteArray(SIGNAL(ownContactCommandA()));
    QTest::newRow("own contact: second") << "own" << none
                                         << QStringList{"Change Location...", "Change Picture..."} << 1
                                         << QByteArray(SIGNAL(ownContactCommandB()));
    QTest::newRow("own contact, account not ready: both disabled")
        << "own+waiting" << none << QStringList{"-Change Location...", "-Change Picture..."} << -1 << QByteArray();
    QTest::newRow("own contact, global mode: second hidden")
        << "own+global" << none << QStringList{"Change Location...", "[-Change Picture...]"} << -1 << QByteArray();
}

void TestContextMenuHandler::menuPerRequest()
{
    QFETCH(QString, request);
    QFETCH(ConfigurationValues, configuration);
    QFETCH(QStringList, expected);
    QFETCH(int, chosen);
    QFETCH(QByteArray, reached);
    // Settings, global features and global mode are put in place before the fixture, so they hold
    // both while the handler is constructed and while it builds the menu.
    for (const auto &value : configuration)
        CoreControl::setConfigurationValue(value.first, value.second);
    const bool global = request.endsWith(QLatin1String("+global"));
    if (global)
        CoreControl::setGlobalFeatures(true, false);
    // Both "+global" requests turn the features on, but only the own contact's request also needs
    // the global mode, which hides its second entry.
    if (request == QLatin1String("own+global"))
        CoreControl::setGlobalMode(true);

    Fixture fixture(m_core.account());
    // This has to wait for the fixture, as the companion is reached through the fixture's
    // controller.
    if (request == QLatin1String("own+waiting"))
        fixture.controller->companionObject()->setReady(false);
    if (request.startsWith(QLatin1String("room")))
        fixture.handler->showMyRoomMenu(request == QLatin1String("room+start"));
    else if (request == QLatin1String("calls"))
        fixture.handler->showCallHistoryMenu();
    else if (request == QLatin1String("chats"))
        fixture.handler->showChatHistoryMenu();
    else
        fixture.handler->showOwnContactMenu(false);
    // Reset before the first check, because a failed QCOMPARE returns from the function at once.
    // cleanup() clears only the configuration values, so the global state would otherwise carry
    // over into the next rows.
    CoreControl::setGlobalFeatures(false, false);
    CoreControl::setGlobalMode(false);

    // A menu without entries is still announced and handed over, so the rows that expect an empty
    // list get both events too.
    QCOMPARE(fixture.events, (QStringList{"starting", "popup"}));
    QVERIFY(fixture.shown);
    QCOMPARE(fixture.position, QPoint());
    QCOMPARE(entries(fixture.shown.get()), expected);
    if (chosen < 0)
        return;
    // The spy has to exist before the trigger, as it records only what is emitted from then on.
    // The rows choose enabled entries only, since trigger() does nothing on a disabled one.
    QSignalSpy spy(fixture.handler.get(), reached.constData());
    fixture.shown->actions().at(chosen)->trigger();
    QCOMPARE(spy.count(), 1);
}

void TestContextMenuHandler::searchFieldMenuEndsWithTextActions()
{
    Fixture fixture(m_core.account());
    fixture.handler->openSearchFieldMenu();
    QVERIFY(fixture.shown);
    // Nothing selected: no core entries, then the text actions after a
    // separator.
    const QStringList list = entries(fixture.shown.get());
    QVERIFY2(list.size() >= 3, qPrintable(list.join(',')));
    QCOMPARE(list.first(), QStringLiteral("|"));
    QVERIFY(!fixture.shown->actions().last()->isSeparator());
    // The registered core actions: no single session, and room invitations.
    const QList<int> ids = fixture.handler->commandBinding()->registeredActionIds();
    // Two comparisons cover the whole list: the first 15 ids, then whatever remains, which must be
    // exactly these 11. An id added, dropped or moved fails one of them.
    QCOMPARE(ids.mid(0, 15), (QList<int>{4, 3, 5, 18, 19, 20, 31, 32, 8, 33, 34, 13, 14, 23, 9}));
    QCOMPARE(ids.mid(15), (QList<int>{6, 10, 15, 12, 16, 17, 21, 22, 24, 1, 2}));
}

void TestContextMenuHandler::buttonEnabledFollowsConfiguration_data()
{
    QTest::addColumn<int>("menuActionId");
    QTest::addColumn<int>("configurationId");
    QTest::newRow("add participants") << 5 << 195;
    QTest::newRow("transfer") << 7 << 196;
    QTest::newRow("park") << 8 << 197;
    // The setting in this row is only a filler that gives the last step something to switch off.
    // Id 6 is expected to stay disabled throughout.
    QTest::newRow("any other id: never, whatever is set") << 6 << 195;
}

// Three steps tie each button to its own setting: nothing set gives disabled, all three set gives
// enabled, and its own setting off gives disabled again. For park (8), 195 and 196 are still on in
// the last step, so only 197 can have decided.
void TestContextMenuHandler::buttonEnabledFollowsConfiguration()
{
    QFETCH(int, menuActionId);
    QFETCH(int, configurationId);
    Fixture fixture(m_core.account());
    QVERIFY(!fixture.handler->getButtonEnabled(menuActionId));
    for (const int id : {195, 196, 197})
        CoreControl::setConfigurationValue(id, true);
    QCOMPARE(fixture.handler->getButtonEnabled(menuActionId), menuActionId != 6);
    CoreControl::setConfigurationValue(configurationId, false);
    QVERIFY(!fixture.handler->getButtonEnabled(menuActionId));
    // No services: no session action.
    QVERIFY(!fixture.handler->getCommsWindowAction(nullptr, 0));
}

// The steps build on each other, as both selections keep their content from one to the next. The
// last registered action id tells which binding was set up: 7 for the active communications' own
// menu, 2 for the combined one.
void TestContextMenuHandler::activeCommunicationsMenu()
{
    CoreAccount *account = m_core.account();
    Fixture fixture(account);
    Contact *first = account->contextHandle()->addContact(QStringLiteral("c-21"), QStringLiteral("a@lumeris.test"),
                                                          QStringLiteral("Ana Ruiz"));
    Contact *second = account->contextHandle()->addContact(QStringLiteral("c-22"), QStringLiteral("b@lumeris.test"),
                                                           QStringLiteral("Ben Ruiz"));

    // A contact selected and no active communication: the active
    // communications' own menu, at the position asked for.
    fixture.lists.addOne(first, 0);
    fixture.handler->showActiveCommsPopupMenu(false, QPoint(30, 40));
    QCOMPARE(fixture.events, (QStringList{"starting", "popup"}));
    QCOMPARE(fixture.position, QPoint(30, 40));
    QCOMPARE(fixture.handler->commandBinding()->registeredActionIds().last(), 7);

    // Both selections hold objects: the combined menu takes over (its
    // binding is set up for several sessions).
    fixture.events.clear();
    // The contact list selection still holds the first contact from above, so this addition is
    // what makes both selections non-empty.
    fixture.active.addOne(second, 0);
    fixture.handler->showActiveCommsPopupMenu();
    QCOMPARE(fixture.events, (QStringList{"starting", "popup"}));
    QCOMPARE(fixture.handler->commandBinding()->registeredActionIds().last(), 2);
    fixture.events.clear();
    // ... except from the call controls.
    fixture.handler->showActiveCommsPopupMenu(true);
    QCOMPARE(fixture.events, (QStringList{"starting", "popup"}));

    // Several active communications: the menu closes as the selection
    // changes.
    fixture.lists.reset();
    fixture.active.addOne(first, 0);
    fixture.handler->showActiveCommsPopupMenu();
    QVERIFY(fixture.shown);
    // A QPointer becomes null when the fixture deletes this menu on the next popup. It is set
    // again further down before it is used.
    QPointer<QMenu> menu = fixture.shown.get();
    menu->show();
    QVERIFY(menu->isVisible());
    // One object is left in the selection, so the menu closes because of the change itself and not
    // because the selection ran empty. No events are processed before the check, so it has to
    // close within the call.
    fixture.active.removeOne(first, 0);
    QVERIFY(!menu->isVisible());

    // One active communication: its menu closes when the session ends, as
    // its entries would act on a session that is gone.
    const int sessionId = CoreControl::startCall(QStringLiteral("+4940777"), true);
    CommunicationSession *session = account->sessionControl()->session(sessionId);
    QVERIFY(session);
    // The two contacts have to go first: the menu for a single communication needs the session to
    // be the only object selected.
    fixture.active.reset();
    fixture.active.addOne(session, 0);
    fixture.handler->showActiveCommsPopupMenu();
    menu = fixture.shown.get();
    QVERIFY(menu);
    menu->show();
    QVERIFY(menu->isVisible());
    // Ending the call must close the menu directly, as no event loop runs between this line and
    // the check.
    QVERIFY(CoreControl::endCall(sessionId));
    QVERIFY(!menu->isVisible());
}

// Each character stands for one entry: "|" for a separator, any other character for an action with
// that text. The expected column is the menu written back in the same way.
void TestContextMenuHandler::repeatedSeparatorsGo_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two in a row keep one") << "a||b" << "a|b";
    QTest::newRow("three in a row keep one") << "a|||b" << "a|b";
    QTest::newRow("leading and trailing stay") << "|a|" << "|a|";
    QTest::newRow("leading pair keeps one") << "||a" << "|a";
    QTest::newRow("nothing to drop") << "a|b|c" << "a|b|c";
    QTest::newRow("empty") << "" << "";
}

void TestContextMenuHandler::repeatedSeparatorsGo()
{
    QFETCH(QString, layout);
    QFETCH(QString, expected);
    QMenu menu;
    for (const QChar c : layout) {
        if (c == QLatin1Char('|'))
            menu.addSeparator();
        else
            menu.addAction(QString(c));
    }
    // For "a|||b" the menu holds five actions before the call and three after it, read back as
    // "a|b". Single separators at either end are not repeats and have to stay.
    ContextMenuHandler::removeRepeatedSeparators(&menu);
    QString result;
    for (QAction *action : menu.actions())
        result += action->isSeparator() ? QStringLiteral("|") : action->text();
    QCOMPARE(result, expected);
    // A null menu has to be accepted. The check is simply that the call returns.
    ContextMenuHandler::removeRepeatedSeparators(nullptr);
}

void TestContextMenuHandler::groupMenuAndGroupEntries()
{
    CoreAccount *account = m_core.account();
    Fixture fixture(account);
    CoreGroupList *groups = CoreGroupList::forContext(account->contextHandle());
    QVERIFY(groups);
    CoreGroupEntry *all = groups->addGroup(CoreGroupEntry::AllContactsGroupId, QStringLiteral("All"), "all");
    CoreGroupEntry *team = groups->addGroup(41, QStringLiteral("Team"), "team");

    // Not a group: nothing at all.
    fixture.handler->popupGroupMenu(QVariant::fromValue<QObject *>(&fixture.owner));
    fixture.handler->popupGroupMenu(QVariant());
    QVERIFY(fixture.events.isEmpty());
    // A group the core is changing: no menu, unless it is the list of all
    // contacts.
    team->setUpdating(true);
    all->setUpdating(true);
    fixture.handler->popupGroupMenu(QVariant::fromValue<QObject *>(team));
    QVERIFY(fixture.events.isEmpty());
    // Both groups are still being changed at this point, so the menu appears only because of the
    // exception for the list of all contacts.
    fixture.handler->popupGroupMenu(QVariant::fromValue<QObject *>(all));
    QCOMPARE(fixture.events, (QStringList{"starting", "popup"}));
    team->setUpdating(false);
    fixture.handler->popupGroupMenu(QVariant::fromValue<QObject *>(team));
    QVERIFY(fixture.shown);
    // The menu for all contacts has no entries, so a menu with entries can only be the one just
    // asked for the team.
    QVERIFY(!fixture.shown->actions().isEmpty());

    // The group entries of the selection menus carry the group id.
    QSignalSpy chosen(fixture.handler.get(), &ContextMenuHandler::groupEntryChosen);
    QSignalSpy shared(fixture.handler.get(), &ContextMenuHandler::sharedGroupEntryChosen);
    // One action is connected to both slots, so a single trigger tests the two. The group id
    // travels in the action's data: without data neither slot emits, with 41 both pass 41 on.
    QAction entry;
    connect(&entry, &QAction::triggered, fixture.handler.get(), &ContextMenuHandler::onGroupEntryTriggered);
    connect(&entry, &QAction::triggered, fixture.handler.get(), &ContextMenuHandler::onSharedGroupEntryTriggered);
    entry.trigger();
    QCOMPARE(chosen.count() + shared.count(), 0);
    entry.setData(41);
    entry.trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), 41);
    QCOMPARE(shared.count(), 1);
    QCOMPARE(shared.first().first().toInt(), 41);
}

void TestContextMenuHandler::groupMenuEntriesAndTheirEffects_data()
{
    QTest::addColumn<int>("groupId");
    QTest::addColumn<int>("members");
    // The entries' texts ("|" a separator).
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("chosen");
    // What the chosen entry did: "message" a new communication with the
    // members, "moved" the group one place down, "" nothing.
    QTest::addColumn<QString>("effect");

    // The label is taken from the menu builder, so the rows follow its wording instead of
    // repeating it.
    const QString message = NativeMenuBuilder::nativeMenuItemText(CoreAction::Chat, nullptr, false);
    QTest::newRow("user group: message its members")
        << 61 << 2
        << QStringList{message, "|", "Copy to G61", "Move to G61", "|", "Move Group to Top", "Move Group Up",
                       "Move Group Down", "Move Group to Bottom"}
        << message << "message";
    QTest::newRow("user group: move it down")
        << 62 << 1
        << QStringList{message, "|", "Copy to G62", "Move to G62", "|", "Move Group to Top", "Move Group Up",
                       "Move Group Down", "Move Group to Bottom"}
        << "Move Group Down" << "moved";
    // An unavailable row is left out, and the menu does not open with a
    // separator.
    QTest::newRow("user group without members: nobody to write to")
        << 63 << 0
        << QStringList{"Copy to G63", "Move to G63", "|", "Move Group to Top", "Move Group Up", "Move Group Down",
                       "Move Group to Bottom"}
        << message << "";
    // The long number is the favourites' group id, as the test names each group "G" plus its id.
    // The trailing separator stays although no group commands follow it.
    QTest::newRow("favourites: no group commands")
        << int(CoreGroupEntry::FavouritesGroupId) << 1
        << QStringList{message, "|", "Copy to G16777203", "Move to G16777203", "|"} << message << "message";
    QTest::newRow("other contacts: nothing to offer")
        << int(CoreGroupEntry::AllContactsGroupId) << 1 << QStringList{} << QString() << "";
}

void TestContextMenuHandler::groupMenuEntriesAndTheirEffects()
{
    QFETCH(int, groupId);
    QFETCH(int, members);
    QFETCH(QStringList, expected);
    QFETCH(QString, chosen);
    QFETCH(QString, effect);
    CoreAccount *account = m_core.account();
    AccountContext *context = account->contextHandle();
    CoreSessionControl *control = CoreSessionControl::signedIn();
    QVERIFY(control);
    Fixture fixture(account);
    // The group between two others, so that it may move both ways.
    CoreGroupList *groups = CoreGroupList::forContext(context);
    // Makes the keys of groups and contacts differ from row to row, as the contacts of earlier
    // rows stay in the account.
    const QString prefix = QStringLiteral("effects-%1-").arg(groupId);
    groups->addGroup(900 + groupId, QStringLiteral("Before"), prefix + "a");
    CoreGroupEntry *group = groups->addGroup(groupId, QStringLiteral("G%1").arg(groupId), prefix + "g");
    QVERIFY(group);
    groups->addGroup(950 + groupId, QStringLiteral("After"), prefix + "z");
    QList<int> keys;
    for (int i = 0; i < members; ++i) {
        Contact *member = context->addContact(prefix + QString::number(i), prefix + QString::number(i) + "@l.test",
                                              QStringLiteral("Member %1").arg(i));
        // Gives each member a key of its own: for group 61 that is 7000 + 610 + i, so 7610 and
        // 7611. The remainder keeps the large ids of built-in groups small. A row must have fewer
        // than ten members, or its keys run into those of the next group id.
        member->setContactKey(7000 + groupId % 1000 * 10 + i);
        member->joinGroup(groupId);
        keys << member->contactKey();
    }
    // Position and count are taken before the menu is used, because the shared account may already
    // hold groups and communications from earlier tests. Only the difference is checked.
    const int before = groups->indexOfKey(group->key());
    const int communications = control->createdCommunications().size();

    fixture.handler->popupGroupMenu(QVariant::fromValue<QObject *>(group));
    QVERIFY(fixture.shown);
    QStringList texts;
    QAction *entry = nullptr;
    for (QAction *action : fixture.shown->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        // Separators are left out of the search, so an empty chosen text cannot match one.
        if (!action->isSeparator() && action->text() == chosen)
            entry = action;
    }
    QCOMPARE(texts, expected);
    if (entry)
        entry->trigger();

    QList<QList<int>> made = control->createdCommunications().mid(communications);
    if (effect == QLatin1String("message")) {
        QCOMPARE(made.size(), 1);
        // The order in which the members are put into the communication is left open. The keys to
        // compare with were made in ascending order, so only this side needs sorting.
        std::sort(made.first().begin(), made.first().end());
        QCOMPARE(made.first(), keys);
    } else {
        QVERIFY(made.isEmpty());
    }
    // The group stands directly before "After", so moving it down raises its index by exactly one.
    // The other effects must leave it where it was.
    QCOMPARE(groups->indexOfKey(group->key()), effect == QLatin1String("moved") ? before + 1 : before);
    for (const QString &key : {prefix + "a", prefix + "g", prefix + "z"})
        groups->removeGroup(key);
}

void TestContextMenuHandler::busyLampPickupsReachTheBinding()
{
    CoreAccount *account = m_core.account();
    Fixture fixture(account);
    Contact *line = account->contextHandle()->addContact(QStringLiteral("c-31"), QStringLiteral("l@lumeris.test"),
                                                         QStringLiteral("Lee Moss"));
    // Both signals are expected for one pick-up: the busy-lamp one carries the action id and the
    // contact, the general one only the action id.
    QSignalSpy notified(fixture.handler.get(), &ContextMenuHandler::blfBindingNotified);
    QSignalSpy general(fixture.handler.get(), &ContextMenuHandler::bindingNotified);
    // Asked twice: the connections stay unique.
    fixture.handler->showBlfContactMenu(line);
    fixture.handler->showBlfContactMenu(line);
    QVERIFY(fixture.shown);
    const QStringList list = entries(fixture.shown.get());
    const int pickup = list.indexOf(CoreAction::menuText(CoreAction::BlfPickup));
    // indexOf gives -1 for a missing entry, so this check covers both a missing pick-up and one
    // that wrongly stands first in the menu.
    QVERIFY2(pickup > 0, qPrintable(list.join(',')));
    QCOMPARE(list.value(pickup + 1), CoreAction::menuText(CoreAction::BlfBargeIn));
    fixture.shown->actions().at(pickup + 1)->trigger();
    // The menu was requested twice, so connections made again with each request would raise this
    // count to two.
    QCOMPARE(notified.count(), 1);
    QCOMPARE(notified.first().at(0).toInt(), int(CoreAction::BlfBargeIn));
    QCOMPARE(notified.first().at(1).value<QObject *>(), line);
    QCOMPARE(general.count(), 1);
    QCOMPARE(general.first().at(0).toInt(), int(CoreAction::BlfBargeIn));

    // Not a contact: no pick-ups.
    fixture.handler->showBlfContactMenu(&fixture.owner);
    // The menu before this one did contain the pick-up, so the check also proves that a new menu
    // was handed over for an object that is not a contact.
    QVERIFY(!entries(fixture.shown.get()).contains(CoreAction::menuText(CoreAction::BlfPickup)));
}

void TestContextMenuHandler::toolbarHelper()
{
    // Without an account or services the helper has to report both states as off and still offer a
    // model, only an empty one.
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
    CoreAccount *account = m_core.account();
    // Calls from the computer and the desk phone, not through a callback.
    CoreControl::setConfigurationValue(124, true);
    CoreControl::setConfigurationValue(412, true);
    CoreControl::setConfigurationValue(131, false);
    Contact *contact = account->contextHandle()->addContact(
        QStringLiteral("c-9"), QStringLiteral("kim.park@lumeris.test"), QStringLiteral("Kim Park"));
    // Two numbers are set so that the call entry gets a submenu with one entry for each.
    contact->setValue(ContactProperties::WorkPhone, QStringLiteral("+1 555 0101"));
    contact->setValue(ContactProperties::MobilePhone, QStringLiteral("+1 555 0199"));
    Fixture fixture(account);
    // The contact lists put their choice into the selection source.
    fixture.lists.addOne(contact, 0);
    // The executions are recorded outside the fixture, so they are cleared here to let the counts
    // below start from zero.
    CoreActionsProvider::clearExecutions();

    fixture.handler->openSearchFieldMenu();
    QVERIFY(fixture.shown);
    QMenu *shown = fixture.shown.get();
    // Call, desk phone call and chat (the search field's menu leaves the
    // contact's details out), then the text field's entries.
    QCOMPARE(entries(shown).mid(0, 4).join(QLatin1Char(',')), QStringLiteral("4,5,3,|"));
    QMenu *numbers = shown->actions().first()->menu();
    QVERIFY(numbers);
    QCOMPARE(numbers->actions().size(), 2);

    // Choosing a number has to run the same core action as the call entry itself, id 4, with the
    // contact as its target.
    numbers->actions().at(1)->trigger();
    QCOMPARE(CoreActionsProvider::executions().size(), 1);
    QCOMPARE(CoreActionsProvider::executions().first().actionId, 4);
    QCOMPARE(CoreActionsProvider::executions().first().target.data(), contact);
    // The number entry calls the contact, and the chat entry opens the
    // chat of that call's session rather than a second session.
    QCOMPARE(CoreControl::communicationSessionIds().size(), 1);
    CommunicationSession *call = CoreSessionControl::signedIn()->session(CoreControl::communicationSessionIds().first());
    QVERIFY(call->call());
    QCOMPARE(call->contact(), contact);
    // Index 2 is the chat entry, id 3 in the "4,5,3" order checked above.
    shown->actions().at(2)->trigger();
    QCOMPARE(CoreControl::communicationSessionIds().size(), 1);
    QVERIFY(call->chat());
    QVERIFY(call->call());
    // The sessions outlive the fixture, so they have to be ended here or they would count in later
    // tests.
    for (const int id : CoreControl::communicationSessionIds())
        CoreControl::endCommunicationSession(id);

    fixture.shown.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const int id : {124, 131, 412})
        CoreControl::setConfigurationValue(id, QVariant());
    CoreActionsProvider::clearExecutions();
}

// The menus need a QApplication, which this macro sets up when the widgets module is in use. The
// moc include below is required because the Q_OBJECT class is defined in a source file and not in
// a header.
QTEST_MAIN(TestContextMenuHandler)
#include "tst_contextmenuhandler.moc"
