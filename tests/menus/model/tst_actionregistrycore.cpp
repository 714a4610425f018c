/*
 * Runs the menu action registry against one signed-in account that lasts for the whole test run,
 * while the registry, its UI controller and the configuration are renewed for each case. A typical
 * case sets configuration values or stored user settings, calls attach to connect the registry
 * with the account, and then looks at visibility, enabled state, texts, shortcuts or built menus.
 * What the core ran is read from CoreActionsProvider, whose record is shared and therefore cleared
 * around each case. Changes a case makes to the room, the own contact or the user settings are put
 * back in cleanup.
 */
#include "commscore/account/AccountContext.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/actions/CoreCompanion.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactListOrder.h"
#include "commscore/contacts/OwnContactValues.h"
#include "commscore/CoreUiControllerBase.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/NativeQMenu.h"
#include "menus/model/RegistryAction.h"
#include "tests/support/SignedInCore.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// The configuration the registry's entries follow; every case starts from
// all of them off.
const QList<int> registryConfiguration{96, 102, 109, 117, 118, 124, 384, 412, 476, 499};

} // namespace

// The action registry over a signed-in account: its entries follow the
// account's configuration and state, and its core binding runs each action
// exactly once.
class TestActionRegistryCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void callEntriesFollowTheConfiguration_data();
    void callEntriesFollowTheConfiguration();
    void eachActionRunsOnce_data();
    void eachActionRunsOnce();
    void coreEntriesRunOnlyWhileSignedIn();
    void bindingAgainReplacesTheBinding();
    void callShortcutGoesToTheVisibleFirstEntry_data();
    void callShortcutGoesToTheVisibleFirstEntry();
    void roomEntriesFollowTheOwnContactAndTheRoom();
    void serviceEntryFollowsTheCallServices();
    void optionsMenuShowsTheStoredOptions_data();
    void optionsMenuShowsTheStoredOptions();
    void pickingAnOrderStoresIt();
    void applicationMenus_data();
    void applicationMenus();

private:
    void attach();
    void storeUserKey(int key, const QVariant &value);
    QVariant userKey(int key) const;

    // Started once and shared by all cases, so whatever a case changes on its account has to be
    // undone in cleanup.
    SignedInCore m_core;
    // Parent of the registry and the UI controller, and context object of the lambdas the cases
    // connect: deleting it ends those connections too.
    QObject *m_owner = nullptr;
    ActionRegistry *m_registry = nullptr;
    CoreUiControllerBase *m_uiController = nullptr;
};

void TestActionRegistryCore::initTestCase()
{
    // A failure here leaves the function before the account is used, and Qt Test then runs none of
    // the cases.
    QVERIFY(m_core.start());
    // The cases and cleanup use myRoom without a null check, so a room has to exist from here on.
    // One that is already there is kept.
    if (!m_core.account()->myRoom())
        m_core.account()->addRoom(QStringLiteral("My room"), QStringLiteral("https://rooms.lumeris.test/me"),
                                  QString(), QString());
}

void TestActionRegistryCore::init()
{
    // The switches go off before the registry is made, so whatever it reads starts from the same
    // state in each case.
    for (int id : registryConfiguration)
        CoreControl::setConfigurationValue(id, false);
    // The cases compare with absolute counts such as 1, so runs from earlier cases must not
    // remain.
    CoreActionsProvider::clearExecutions();
    m_owner = new QObject;
    m_registry = createAppActionRegistry(m_owner);
    // Added to the owner after the registry. A QObject deletes its children in the order they were
    // added, so the registry goes before the controller its binding was made with.
    m_uiController = new CoreUiControllerBase(m_core.account(), m_owner);
}

void TestActionRegistryCore::cleanup()
{
    // The registry goes first, so the resets of configuration, contact, room and settings below no
    // longer reach it.
    delete m_owner;
    m_owner = nullptr;
    for (int id : registryConfiguration)
        CoreControl::setConfigurationValue(id, QVariant());
    // The own contact is tested for null, unlike the room, which initTestCase has made sure of.
    if (Contact *own = m_core.account()->contextHandle()->ownContact()) {
        own->setValue(OwnContactValues::MeetingPlatform, QVariant());
        own->setValue(OwnContactValues::PersonalRoomLink, QVariant());
    }
    m_core.account()->myRoom()->setActive(true);
    CoreActionsProvider::clearExecutions();
    // These are the keys the option cases write. An invalid value makes storeUserKey remove them,
    // so the next case finds nothing stored.
    for (int key : {0, 1, ContactListOrder::StoredOrderKey})
        storeUserKey(key, QVariant());
}

// Writes one value into the account's user settings, or removes it when the value is invalid; data
// rows can so use QVariant() for "nothing stored". Removing a key that is not there has to succeed
// as well, since cleanup does it after cases that stored nothing. A failed QVERIFY leaves only
// this helper: the case is marked as failed but goes on.
void TestActionRegistryCore::storeUserKey(int key, const QVariant &value)
{
    CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    const StoredSettingKey stored = scope.makeKey(key);
    QVERIFY(value.isValid() ? scope.write(stored, value) : scope.remove(stored));
}

// Reads with an invalid default, so a caller can tell a missing value from a stored one by
// isValid.
QVariant TestActionRegistryCore::userKey(int key) const
{
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    return scope.read(scope.makeKey(key), QVariant());
}

namespace {

// A menu's entries by registry id, 0 for a separator and -1 for a submenu.
QList<int> entryIds(const QMenu *menu)
{
    QList<int> ids;
    const QList<QAction *> actions = menu->actions();
    // Hidden entries are listed too, and an entry of none of the three kinds adds nothing. The
    // options menu, for example, gives 10010, 10011, 0, 10012, 10013.
    for (const QAction *action : actions) {
        if (action->isSeparator())
            ids << 0;
        else if (action->menu())
            ids << -1;
        else if (const auto *entry = qobject_cast<const RegistryAction *>(action))
            ids << entry->id();
    }
    return ids;
}

} // namespace

// As the application does after sign-in.
void TestActionRegistryCore::attach()
{
    // The states are worked out last, when the account, its configuration, the active source and
    // the core binding are all in place. Also called a second time on the same registry, to sign
    // in again.
    m_registry->attachToCore(m_core.account());
    m_registry->onConfigurationChanged(m_core.account());
    m_registry->setSourceActive(true);
    m_registry->bindCoreCommands(m_uiController);
    m_registry->updateActionStates();
}

void TestActionRegistryCore::callEntriesFollowTheConfiguration_data()
{
    QTest::addColumn<QList<int>>("switchedOn");
    // Names those of 10007, 10008, 10009 and 10037 that must be visible; the ones left out must be
    // hidden.
    QTest::addColumn<QList<int>>("shown");

    QTest::newRow("none") << QList<int>{} << QList<int>{};
    QTest::newRow("client calls only") << QList<int>{124} << QList<int>{};
    // An entry needs two switches: 118 shows 10007 together with 124, and 10008 together with 412.
    // The row above has 124 alone and shows nothing.
    QTest::newRow("client calls with call entries") << QList<int>{124, 118} << QList<int>{10007};
    QTest::newRow("desk phone with call entries") << QList<int>{412, 118} << QList<int>{10008};
    QTest::newRow("both call entries") << QList<int>{124, 412, 118} << QList<int>{10007, 10008};
    QTest::newRow("dial a number") << QList<int>{124, 117} << QList<int>{10009};
    QTest::newRow("voice mail") << QList<int>{124, 109} << QList<int>{10037};
    // 109 and 117 are the second halves for 10037 and 10009; without 124 neither entry shows.
    QTest::newRow("voice mail without client calls") << QList<int>{109, 117} << QList<int>{};
}

void TestActionRegistryCore::callEntriesFollowTheConfiguration()
{
    QFETCH(QList<int>, switchedOn);
    QFETCH(QList<int>, shown);

    // Switched on before attach, so this part tests what the registry reads at sign-in; later
    // changes are tested further down.
    for (int id : switchedOn)
        CoreControl::setConfigurationValue(id, true);
    attach();
    for (int id : {10007, 10008, 10009, 10037})
        QVERIFY2(m_registry->action(id)->isVisible() == shown.contains(id), qPrintable(QString::number(id)));

    // A change of the configuration while signed in reaches the entries.
    CoreControl::setConfigurationValue(124, true);
    CoreControl::setConfigurationValue(118, true);
    QVERIFY(m_registry->action(10007)->isVisible());
    // Half of the pair is enough to hide the entry again, though 124 stays on.
    CoreControl::setConfigurationValue(118, false);
    QVERIFY(!m_registry->action(10007)->isVisible());
}

void TestActionRegistryCore::eachActionRunsOnce_data()
{
    QTest::addColumn<int>("id");
    // The number under which the core knows the same command; the binding pairs it with the
    // registry id.
    QTest::addColumn<int>("coreAction");
    QTest::addColumn<bool>("coreRuns");

    // The call entries and "Add to Contacts" have no handler in the client:
    // the core runs them.
    QTest::newRow("first call entry") << 10007 << 26 << true;
    QTest::newRow("second call entry") << 10008 << 27 << true;
    QTest::newRow("third call entry") << 10009 << 28 << true;
    QTest::newRow("add contact") << 10006 << 20 << true;
    // The main window handles these; the core must not run them as well.
    QTest::newRow("call services") << 10002 << 40 << false;
    QTest::newRow("copy guest invitation") << 10022 << 37 << false;
    QTest::newRow("email guest invitation") << 10023 << 38 << false;
    QTest::newRow("reset guest link") << 10024 << 39 << false;
    QTest::newRow("voice mail") << 10037 << 30 << false;
}

void TestActionRegistryCore::eachActionRunsOnce()
{
    QFETCH(int, id);
    QFETCH(int, coreAction);
    QFETCH(bool, coreRuns);

    // 499 stays off because, with a matching meeting platform on the own contact, it hides the own
    // room's entries. The rows for 10022 to 10024 need those enabled.
    for (int configuration : registryConfiguration)
        CoreControl::setConfigurationValue(configuration, configuration != 499);
    attach();
    QAction *action = m_registry->action(id);
    // QAction::trigger does nothing on a disabled action, so without this check a disabled entry
    // would look like a missing handler.
    QVERIFY(action->isEnabled());
    // The pair is there for each row, also where the core must not run the action: being paired
    // does not by itself mean that the core executes it.
    QCOMPARE(m_registry->commandBinding()->pairedAction(coreAction), action);

    // The client's handler, as the main window connects it.
    int clientRuns = 0;
    // Connected only for the entries the client handles, so for the others the counter stays 0 and
    // the sum below rests on the core alone.
    if (!coreRuns)
        connect(action, &QAction::triggered, m_owner, [&clientRuns] { ++clientRuns; });

    action->trigger();
    // The sum catches a double run as well as none, and the next line tells which side ran it: 1 +
    // 0 for 10007, 0 + 1 for 10002.
    QCOMPARE(CoreActionsProvider::executionCount(coreAction) + clientRuns, 1);
    QCOMPARE(CoreActionsProvider::executionCount(coreAction), coreRuns ? 1 : 0);
    // The count of 1 above ensures that there is a first record to look at. The command has to
    // have run on the account.
    if (coreRuns)
        QCOMPARE(CoreActionsProvider::executions().constFirst().target.data(),
                 static_cast<QObject *>(m_core.account()));
}

void TestActionRegistryCore::coreEntriesRunOnlyWhileSignedIn()
{
    CoreControl::setConfigurationValue(124, true);
    CoreControl::setConfigurationValue(118, true);
    attach();
    QAction *call = m_registry->action(10007);
    QVERIFY(call->isEnabled());

    // Sign-out: the core's entries go off until the next account comes.
    m_registry->setSourceActive(false);
    QVERIFY(!call->isEnabled());
    // Triggered all the same, to show that the disabled entry gives the core nothing to run.
    call->trigger();
    QCOMPARE(CoreActionsProvider::executionCount(26), 0);
    // A configuration change after sign-out no longer reaches the entries.
    CoreControl::setConfigurationValue(118, false);
    // The entry keeps the visibility it had at sign-out, although 118 is now off.
    QVERIFY(call->isVisible());

    // Put back before attach, since signing in reads the configuration again and would hide 10007
    // with 118 off.
    CoreControl::setConfigurationValue(118, true);
    attach();
    QVERIFY(call->isEnabled());
    call->trigger();
    // One run although attach was called twice on this registry: the second sign-in must not leave
    // two connections behind.
    QCOMPARE(CoreActionsProvider::executionCount(26), 1);
}

void TestActionRegistryCore::bindingAgainReplacesTheBinding()
{
    attach();
    // Guarded because the next bindCoreCommands destroys this binding; a plain pointer could not
    // show that.
    QPointer<CoreCommandBinding> first = m_registry->commandBinding();
    QVERIFY(first);
    QCOMPARE(first->actionsSource(), m_registry);
    QCOMPARE(first->parent(), m_registry);

    m_registry->bindCoreCommands(m_uiController);
    // No event loop runs in between, so the old binding has to be deleted at once and not by
    // deleteLater.
    QVERIFY(first.isNull());
    QVERIFY(m_registry->commandBinding());

    // The old binding's pairs went with it: one trigger, one run.
    m_registry->action(10006)->trigger();
    QCOMPARE(CoreActionsProvider::executionCount(20), 1);

    // Without a UI controller nothing is bound.
    m_registry->bindCoreCommands(nullptr);
    QCOMPARE(m_registry->commandBinding(), nullptr);
    m_registry->action(10006)->trigger();
    // Still the 1 from the trigger before: without a binding the entry runs nothing.
    QCOMPARE(CoreActionsProvider::executionCount(20), 1);
}

void TestActionRegistryCore::callShortcutGoesToTheVisibleFirstEntry_data()
{
    QTest::addColumn<bool>("firstShown");
    QTest::addColumn<bool>("secondShown");
    // Whether the caller hands in a submenu or passes null and leaves it to the registry to make
    // one.
    QTest::addColumn<bool>("givenSubmenu");

    QTest::newRow("both, new submenu") << true << true << false;
    QTest::newRow("both, given submenu") << true << true << true;
    QTest::newRow("first only") << true << false << false;
    QTest::newRow("second only") << false << true << true;
}

void TestActionRegistryCore::callShortcutGoesToTheVisibleFirstEntry()
{
    QFETCH(bool, firstShown);
    QFETCH(bool, secondShown);
    QFETCH(bool, givenSubmenu);

    QAction *first = m_registry->action(10007);
    QAction *second = m_registry->action(10008);
    QAction *third = m_registry->action(10009);
    // A menu built earlier gave the second entry the shortcut.
    second->setShortcut(KeyboardShortcuts::keySequenceFor(29));
    // Visibility is set directly and attach is not called, so no configuration decides here which
    // entries show.
    first->setVisible(firstShown);
    second->setVisible(secondShown);
    m_registry->retranslateActions();

    QMenu menu;
    auto *submenu = givenSubmenu ? new QMenu(&menu) : nullptr;
    m_registry->fillCallSubmenu(&menu, submenu);

    const QKeySequence callKeys = KeyboardShortcuts::keySequenceFor(29);
    // Were the sequence empty, the comparisons below would also pass for entries without a
    // shortcut.
    QVERIFY(!callKeys.isEmpty());
    QCOMPARE(third->shortcut(), KeyboardShortcuts::keySequenceFor(27));
    QCOMPARE(first->shortcut(), callKeys);
    // The first entry holds the keys whether shown or not; the second has them only while the
    // first is hidden. Two visible actions with the same keys would be ambiguous to Qt, and
    // neither would be triggered. The sequence set on the second entry above must therefore be
    // cleared when the first is shown.
    QCOMPARE(second->shortcut(), firstShown ? QKeySequence() : callKeys);

    // Both shown: they sit in a submenu of their own, after the third entry.
    const QList<QAction *> entries = menu.actions();
    QCOMPARE(entries.first(), third);
    QVERIFY(entries.last()->isSeparator());
    // With both shown the menu holds the third entry, the submenu and the separator, which makes
    // 3.
    if (firstShown && secondShown) {
        QCOMPARE(entries.size(), 3);
        QMenu *calls = entries.at(1)->menu();
        QVERIFY(calls);
        if (submenu)
            QCOMPARE(calls, submenu);
        QCOMPARE(calls->actions(), (QList<QAction *>{first, second}));
        QCOMPARE(first->text(), QStringLiteral("Call with Lumeris"));
    } else {
        // Otherwise both follow the third entry directly, at positions 1 and 2, the hidden one
        // included. Only one is seen, so they share a text.
        QCOMPARE(entries.mid(1, 2), (QList<QAction *>{first, second}));
        QCOMPARE(first->text(), second->text());
    }
}

void TestActionRegistryCore::roomEntriesFollowTheOwnContactAndTheRoom()
{
    CoreControl::setConfigurationValue(96, true);
    CoreControl::setConfigurationValue(102, true);
    attach();
    // Set up after attach, so it records only what is sent from here on.
    QSignalSpy updated(m_registry, &ActionRegistry::roomActionsUpdated);
    Contact *own = m_core.account()->contextHandle()->ownContact();
    QVERIFY(own);
    // Leads the own contact's changes to the registry, so that the setValue calls below arrive in
    // onStateChanged. The connection ends when cleanup deletes the registry.
    connect(own, &Contact::valueChanged, m_registry, &ActionRegistry::onStateChanged);

    m_registry->updateActionStates();
    // The signal's argument is false while the own room's entries apply and true once the meeting
    // link's do. The last emission counts, since an update may send more than one.
    QCOMPARE(updated.takeLast().at(0).toBool(), false);
    for (int id : {10019, 10022, 10023, 10024})
        QVERIFY2(m_registry->action(id)->isVisible(), qPrintable(QString::number(id)));
    QVERIFY(!m_registry->action(10020)->isVisible());
    // The room takes guests from the start.
    for (int id : {10022, 10023, 10024})
        QVERIFY2(m_registry->action(id)->isEnabled(), qPrintable(QString::number(id)));

    // The room stops taking guests: no invitations, no new guest link.
    CoreRoom *room = m_core.account()->myRoom();
    // No updateActionStates follows: the room's change has to reach the entries by itself.
    room->setActive(false);
    QVERIFY(!m_registry->action(10022)->isEnabled());
    QVERIFY(!m_registry->action(10023)->isEnabled());
    QVERIFY(!m_registry->action(10024)->isEnabled());
    // Makes the room take guests again, as the next check shows, without a call to setActive.
    room->changeInvitation();
    QVERIFY(m_registry->action(10022)->isEnabled());

    // The mail entry waits for the mail companion.
    m_uiController->companionObject()->setReady(false);
    QVERIFY(!m_registry->action(10023)->isEnabled());
    // Copying needs no mail, so only 10023 follows the companion.
    QVERIFY(m_registry->action(10022)->isEnabled());
    m_uiController->companionObject()->setReady(true);
    QVERIFY(m_registry->action(10023)->isEnabled());

    // Meeting on Confera with a room link: the own room's entries give way
    // to the meeting link's.
    CoreControl::setConfigurationValue(499, true);
    own->setValue(OwnContactValues::MeetingPlatform, 2);
    QVERIFY(!updated.isEmpty());
    QCOMPARE(updated.last().at(0).toBool(), true);
    // The platform alone is not enough: the signal already says true, but with no link stored the
    // entry stays hidden until the next line sets one.
    QVERIFY(!m_registry->action(10020)->isVisible());
    own->setValue(OwnContactValues::PersonalRoomLink, QStringLiteral("https://confera.test/r/1"));
    for (int id : {10020, 10021})
        QVERIFY2(m_registry->action(id)->isVisible() && m_registry->action(id)->isEnabled(),
                 qPrintable(QString::number(id)));
    for (int id : {10019, 10022, 10023, 10024})
        QVERIFY2(!m_registry->action(id)->isVisible(), qPrintable(QString::number(id)));
}

void TestActionRegistryCore::serviceEntryFollowsTheCallServices()
{
    CallServiceManager *services = m_core.account()->callServiceManager();
    QVERIFY(services);
    attach();
    // The account is shared, so the call services may or may not be ready by now. This check holds
    // either way; the change from hidden to visible is tested only if they were not.
    QCOMPARE(m_registry->action(10002)->isVisible(), services->isReady());
    if (!services->isReady()) {
        // Even a default-constructed set makes the services ready, and the entry has to appear
        // without a further update call.
        services->load(ProviderCallServices());
        QVERIFY(m_registry->action(10002)->isVisible());
    }
}

void TestActionRegistryCore::optionsMenuShowsTheStoredOptions_data()
{
    // The options are QVariants so that a row can leave one out: an invalid value means that
    // nothing is stored.
    QTest::addColumn<QVariant>("order");
    QTest::addColumn<QVariant>("offline");
    QTest::addColumn<QVariant>("pictures");
    QTest::addColumn<QList<bool>>("checked");  // 10010 to 10013

    // With nothing stored the second order is checked and both other options are on.
    QTest::newRow("nothing stored") << QVariant() << QVariant() << QVariant() << QList<bool>{false, true, true, true};
    QTest::newRow("by name") << QVariant(QLatin1String(ContactListOrder::ByName)) << QVariant(false)
                             << QVariant(false) << QList<bool>{true, false, false, false};
    QTest::newRow("by availability") << QVariant(QLatin1String(ContactListOrder::ByAvailability))
                                     << QVariant(true) << QVariant(true) << QList<bool>{false, true, true, true};
    // An order that is neither counts as the second.
    QTest::newRow("unknown order") << QVariant(QStringLiteral("by colour")) << QVariant() << QVariant()
                                   << QList<bool>{false, true, true, true};
}

void TestActionRegistryCore::optionsMenuShowsTheStoredOptions()
{
    QFETCH(QVariant, order);
    QFETCH(QVariant, offline);
    QFETCH(QVariant, pictures);
    QFETCH(QList<bool>, checked);
    // Stored before attach and before the menu is built, so the check marks can come only from
    // these values.
    storeUserKey(ContactListOrder::StoredOrderKey, order);
    storeUserKey(0, offline);
    storeUserKey(1, pictures);
    attach();

    QMenu *menu = m_registry->buildOptionsMenu(nullptr, nullptr);
    QVERIFY(qobject_cast<NativeQMenu *>(menu));
    QCOMPARE(entryIds(menu), (QList<int>{10010, 10011, 0, 10012, 10013}));
    // The position in "checked" is the id's distance from 10010, so index 3 stands for 10013.
    for (int index = 0; index < 4; ++index) {
        QAction *option = m_registry->action(10010 + index);
        QVERIFY(option->isCheckable());
        QVERIFY2(option->isChecked() == checked.at(index), qPrintable(QString::number(10010 + index)));
    }

    // A menu without a parent goes once it was hidden; a given menu is the
    // caller's.
    const QPointer<QMenu> guard = menu;
    menu->show();
    menu->hide();
    // Waits with a running event loop, as the menu may be deleted later than the moment it is
    // hidden.
    QTRY_VERIFY(!guard);
    // Lives on the stack, so the registry must fill it without ever deleting it.
    QMenu own;
    QCOMPARE(m_registry->buildOptionsMenu(&own, nullptr), &own);
    // Four options and the separator between the two pairs.
    QCOMPARE(own.actions().size(), 5);
}

void TestActionRegistryCore::pickingAnOrderStoresIt()
{
    attach();
    QAction *byName = m_registry->action(10010);
    QAction *byAvailability = m_registry->action(10011);
    // Built twice, the options are connected once: a second connection
    // would run after this handler, made in between, and store the order
    // again behind its back.
    QMenu first;
    m_registry->buildOptionsMenu(&first, nullptr);
    bool storedBefore = false;
    // Qt calls slots in the order they were connected: first the registry's from the first build,
    // which stores the order, then this one, which notes it and erases it. A slot added by the
    // second build would come third and write the value again, and the check for an invalid key
    // below would fail.
    connect(byName, &QAction::triggered, m_owner, [this, &storedBefore] {
        storedBefore = userKey(ContactListOrder::StoredOrderKey).toString()
            == QLatin1String(ContactListOrder::ByName);
        storeUserKey(ContactListOrder::StoredOrderKey, QVariant());
    });
    QMenu second;
    m_registry->buildOptionsMenu(&second, nullptr);
    byName->trigger();
    QVERIFY(storedBefore);
    QVERIFY(!userKey(ContactListOrder::StoredOrderKey).isValid());
    // The stored value is gone by now, so the check mark has to come from the pick itself and not
    // from reading the setting again.
    QVERIFY(byName->isChecked());
    QVERIFY(!byAvailability->isChecked());

    byAvailability->trigger();
    QCOMPARE(userKey(ContactListOrder::StoredOrderKey).toString(), QLatin1String(ContactListOrder::ByAvailability));
    QVERIFY(!byName->isChecked());
    QVERIFY(byAvailability->isChecked());
    // Picking the checked order keeps it checked.
    byAvailability->trigger();
    // By itself a checkable QAction flips with each trigger, so a second pick would leave neither
    // order checked.
    QVERIFY(byAvailability->isChecked());
}

void TestActionRegistryCore::applicationMenus_data()
{
    QTest::addColumn<bool>("alternative");
    QTest::addColumn<bool>("withOptions");
    QTest::addColumn<QList<int>>("entries");

    // The call entries (both shown) and the options are submenus (-1).
    const QList<int> common{10003, 10004, 10001, 10002, 10017, 0, 10018, 0, 10000, 10016, 0, 10014, 10015};
    // Before the common part come the third call entry, the submenu of the other two, a separator
    // and the options submenu.
    QTest::newRow("application menu") << false << true << (QList<int>{10009, -1, 0, -1} + common);
    QTest::newRow("application menu without options") << false << false << (QList<int>{10009, -1, 0} + common);
    // The second form puts 10037 before the common part. A separator sets it off from the options;
    // without options the one after the calls is enough.
    QTest::newRow("second form") << true << true << (QList<int>{10009, -1, 0, -1, 0, 10037} + common);
    QTest::newRow("second form without options") << true << false << (QList<int>{10009, -1, 0, 10037} + common);
}

void TestActionRegistryCore::applicationMenus()
{
    QFETCH(bool, alternative);
    QFETCH(bool, withOptions);
    QFETCH(QList<int>, entries);
    // 118 with 124 and 412 shows both call entries, which is what puts them in a submenu; 117 and
    // 109 show 10009 and 10037.
    for (int id : {117, 118, 124, 412, 109})
        CoreControl::setConfigurationValue(id, true);
    attach();
    // With its four actions deleted, the registry returns null for them and has to leave out the
    // whole options submenu, not add an empty one.
    if (!withOptions) {
        for (int id = 10010; id <= 10013; ++id)
            delete m_registry->action(id);
    }

    // The registry's base offers neither menu.
    ActionRegistry base(nullptr);
    QVERIFY(!base.buildApplicationMenu());
    QVERIFY(!base.buildApplicationMenuAlt());

    QPointer<QMenu> menu = alternative ? m_registry->buildApplicationMenuAlt() : m_registry->buildApplicationMenu();
    QVERIFY(qobject_cast<NativeQMenu *>(menu.data()));
    // Without a parent nothing else would delete the menu, so the rule on hiding checked below
    // decides how long it lives.
    QVERIFY(!menu->parent());
    QCOMPARE(entryIds(menu), entries);
    const QList<QAction *> actions = menu->actions();
    // The comparison of the entries above has made sure that position 1, and position 3 with
    // options, hold submenus.
    QMenu *calls = actions.at(1)->menu();
    QCOMPARE(entryIds(calls), (QList<int>{10007, 10008}));
    if (withOptions)
        QCOMPARE(entryIds(actions.at(3)->menu()), (QList<int>{10010, 10011, 0, 10012, 10013}));

    // The first form goes once hidden; the second is the caller's.
    menu->show();
    menu->hide();
    if (alternative) {
        // Carries out waiting deleteLater calls by hand: had hiding the menu scheduled its
        // deletion, it would be gone before the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(menu);
        delete menu.data();
    } else {
        QTRY_VERIFY(!menu);
    }
}

QTEST_MAIN(TestActionRegistryCore)
#include "tst_actionregistrycore.moc"
