// The contact action sets of the menu bar: which core-action entries show
// and run, the places an action goes to, the header naming what is
// selected, and how the sets follow their selections and sources.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreCommand.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/actions/CoreMenuTarget.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreUiControllerBase.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/timeline/TimelineEntryVoiceMail.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/context/ContextMenuServices.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/handler/SetProviderFactory.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/DynamicListId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuModel.h"
#include "menus/providers/HeaderedSetProvider.h"
#include "menus/providers/IncludedSetProvider.h"
#include "menus/providers/SessionUiDirectory.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/SignedInCore.h"

#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// The key by which the tests find the entry whose text must equal the provider's headerText().
constexpr int headerItem = 208;
// Group keys, added once in initTestCase(). contact() puts every listed contact into the first,
// which leaves the second to be joined.
constexpr int family = 1;
constexpr int team = 2;

// The communications window manager as the menus see it: no sessions, and
// the core actions it keeps.
class ManagerDirectory : public SessionUiDirectory
{
public:
    QList<QObject *> sessionUiDataObjects() const override { return {}; }
    QObject *sessionUiDataObject(QObject *) const override { return nullptr; }
    QObject *actionsSource() const override { return source; }

    // A test's provider may be a local that ends before cleanup() takes the controller down; the
    // QPointer then reads null instead of pointing at a dead object.
    QPointer<QObject> source;
};

// A UI controller that hands out that manager.
class ManagerController : public CoreUiControllerBase, public ContextMenuServices
{
public:
    using CoreUiControllerBase::CoreUiControllerBase;
    // Nothing to offer in these six answers: the tests that use this controller are about the core
    // actions alone.
    QMenu *presenceMenu() const override { return nullptr; }
    QObject *audioHelper() const override { return nullptr; }
    QObject *sessionMenuActions(QObject *) const override { return nullptr; }
    QAction *sessionMenuAction(QObject *, int) const override { return nullptr; }
    QList<QAction *> sessionMenuEntries(QObject *, QMenu *, int, int) const override { return {}; }
    int sessionTabType(QObject *) const override { return 0; }
    // The interface asks for a mutable directory from a const method. The directory is a member,
    // so the pointer holds only as long as the controller does.
    SessionUiDirectory *sessionUiDirectory() const override { return const_cast<ManagerDirectory *>(&directory); }

    // Open to the tests, which set its source and send its change signal themselves.
    ManagerDirectory directory;
};

// The entry of a core action among a model's entries, or null.
MenuBarItem *entryOf(MenuModel *model, int coreAction)
{
    for (MenuBarItem *entry : model->itemList()) {
        if (entry->itemId() == coreAction)
            return entry;
    }
    return nullptr;
}

} // namespace

// Drives the main window's menu bar with selection trackers and a signed-in account, and reads
// what the entries show, allow and run. The account is started once for the whole run, so its
// contacts, groups and communications carry over from test to test, while init() makes the
// controller, trackers, menus, window and handler anew. A test changes a selection, a contact or a
// source, looks at the entries through item(), shown() and enabled(), and counts runs in the
// static record of CoreActionsProvider. The voice mail tests add a second controller and handler
// of their own through buildVoiceMailList().
class TestIncludedSetProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void coreActionEntriesFollowTheirActions_data();
    void coreActionEntriesFollowTheirActions();
    void numbersBecomeASubmenu();
    void fiftyNumbersKeepOneShortcut();
    void headerNamesTheSelection_data();
    void headerNamesTheSelection();
    void headerFollowsARenamedContact();
    void activeCommunicationsSwitchTheSetOff();
    void chatWithSeveralReachesAllOfThem();
    void groupSubmenusFollowTheSelection_data();
    void groupSubmenusFollowTheSelection();
    void rebindingLetsGoOfTheEarlierAction();
    void actionGoingGreysItsEntryOut();
    void refusedSourceKeepsTheEarlierOne();
    void sessionSetFollowsItsBindingsRows();
    void largeSelectionIsReadOncePerChange();
    void entriesFollowAChangeOfASelectedContact_data();
    void entriesFollowAChangeOfASelectedContact();
    void manyChangesInOneTurnAreLookedAtOnce();
    void aContactThatGoesLeavesTheSet();
    void voiceMailListActsThroughTheManagersActions_data();
    void voiceMailListActsThroughTheManagersActions();
    void voiceMailListFollowsItsActionsProvider();

private:
    // Builds list 200 into a submenu of a main window whose UI controller
    // keeps `source` as its manager's core actions; the submenu's entries.
    MenuModel *buildVoiceMailList(QObject *source, QList<LogEntry> *records = nullptr);
    Contact *contact(const QString &name, int numbers = 0, bool listed = true);
    // A listed contact that no account's directory holds: it reports its
    // changes only by itself.
    Contact *looseContact(const QString &name);
    MenuBarItem *item(int key) const { return m_handler->findItemByKey(key); }
    // A null entry counts as not shown, so an expected false does not tell whether the entry
    // exists. Where that matters, the test verifies the pointer first.
    static bool shown(MenuBarItem *item) { return item && item->stateBinder()->isVisible(); }
    static bool enabled(MenuBarItem *item) { return item && item->stateBinder()->isEnabled(); }
    HeaderedSetProvider *provider() const;

    SignedInCore m_core{QStringLiteral("sets@lumeris.test"), QStringLiteral("Sal Sets")};
    std::unique_ptr<CoreUiControllerBase> m_controller;
    // The contacts the entries act on.
    std::unique_ptr<CoreSecondSelectionTracker> m_selection;
    // While this tracker holds anyone, the set is switched off, whatever the other one holds.
    std::unique_ptr<CoreSecondSelectionTracker> m_secondary;
    std::unique_ptr<ContextMenuHandler> m_menus;
    std::unique_ptr<QWindow> m_window;
    // Borrowed: it is made for m_window, and cleanup() has no step for it. Only valid between
    // init() and cleanup().
    MenuBarHandler *m_handler = nullptr;
    // Never set back: the account keeps its contacts between tests, and the running number keeps
    // their ids, numbers and keys apart.
    int m_contacts = 0;
    // This controller, its menus, the model and the item stay null except in the tests that call
    // buildVoiceMailList().
    std::unique_ptr<ManagerController> m_managerController;
    std::unique_ptr<ContextMenuHandler> m_managerMenus;
    std::unique_ptr<MenuModel> m_voiceMailModel;
    std::unique_ptr<MenuBarItem> m_voiceMail;
    // Parent of the loose contacts, made when the first one is asked for and dropped in cleanup().
    std::unique_ptr<QObject> m_loose;
};

void TestIncludedSetProvider::initTestCase()
{
    QVERIFY(m_core.start());
    // Calls from the computer and video calls.
    CoreControl::setConfigurationValue(124, true);
    CoreControl::setConfigurationValue(131, true);
    CoreGroupList *groups = CoreGroupList::forContext(m_core.account()->contextHandle());
    groups->addGroup(family, QStringLiteral("Family"), QStringLiteral("f"));
    groups->addGroup(team, QStringLiteral("Team"), QStringLiteral("t"));
}

void TestIncludedSetProvider::init()
{
    // The record of runs is static and outlives a test; without this the counts of the test before
    // would be added in.
    CoreActionsProvider::clearExecutions();
    CoreAccount *account = m_core.account();
    m_controller = std::make_unique<CoreUiControllerBase>(account);
    m_selection = std::make_unique<CoreSecondSelectionTracker>(nullptr, nullptr);
    m_secondary = std::make_unique<CoreSecondSelectionTracker>(nullptr, nullptr);
    // The two trackers have the same type, so swapping them would still compile: the one that
    // switches the set off comes first, the selection second.
    m_menus = std::make_unique<ContextMenuHandler>(account, m_controller.get(), nullptr, account->configuration(),
                                                   m_secondary.get(), m_selection.get(), nullptr);
    m_window = std::make_unique<QWindow>();
    MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
    m_handler = MenuBarHandler::MenuBarHandlerForMainWindow(definitions, m_menus.get(), m_window.get());
    // Needed before provider() or item() is used, since both look into what the handler has built.
    m_handler->initialise();
}

void TestIncludedSetProvider::cleanup()
{
    // What was built on something else goes before it: loose contacts while the selection still
    // exists, the voice mail item before the model it was given, the window before the menus, and
    // the trackers and controllers after the menus that point to them.
    m_loose.reset();
    m_voiceMail.reset();
    m_voiceMailModel.reset();
    m_window.reset();
    m_managerMenus.reset();
    m_managerController.reset();
    m_menus.reset();
    m_secondary.reset();
    m_selection.reset();
    m_controller.reset();
    // The switch is static and two tests turn it off. It is put back here because cleanup() also
    // runs after a failed check, which leaves a test early.
    CoreCommandBinding::setCoreActionAvailable(CoreAction::Chat, true);
}

Contact *TestIncludedSetProvider::contact(const QString &name, int numbers, bool listed)
{
    const QString id = QStringLiteral("set-%1").arg(++m_contacts);
    Contact *contact =
        m_core.account()->contextHandle()->addContact(id, id + QStringLiteral("@lumeris.test"), name);
    // At most three numbers can be asked for, one for each key; more would read past the end of
    // this array. With three, their places in a submenu are work, mobile, personal.
    const int keys[] = {ContactProperties::WorkPhone, ContactProperties::MobilePhone,
                        ContactProperties::PersonalPhone};
    // The running number makes the phone numbers differ between contacts: the fourth contact's
    // second number ends in 4 * 10 + 1 = 41, giving +1 555 0141.
    for (int i = 0; i < numbers; ++i)
        contact->setValue(keys[i], QStringLiteral("+1 555 01%1").arg(m_contacts * 10 + i));
    // A key of 0 stands for a contact that is not in the user's list. Tests use the same value
    // later to take a contact out again.
    contact->setContactKey(listed ? 1000 + m_contacts : 0);
    // In one group of two: both group submenus have something to offer.
    if (listed)
        contact->joinGroup(family);
    return contact;
}

Contact *TestIncludedSetProvider::looseContact(const QString &name)
{
    if (!m_loose)
        m_loose = std::make_unique<QObject>();
    const QString id = QStringLiteral("loose-%1").arg(++m_contacts);
    // Made directly and not through the account's addContact(), so nothing but the contact itself
    // can report a change. m_loose owns it.
    auto *contact = new Contact(id, id + QStringLiteral("@lumeris.test"), name, m_loose.get());
    contact->setContactKey(1000 + m_contacts);
    return contact;
}

HeaderedSetProvider *TestIncludedSetProvider::provider() const
{
    // The first provider of that type below the handler, or null when it has built none.
    return m_handler->findChild<HeaderedSetProvider *>();
}

void TestIncludedSetProvider::coreActionEntriesFollowTheirActions_data()
{
    QTest::addColumn<bool>("selected");
    // False empties the contact's address: the action stays on offer but cannot run.
    QTest::addColumn<bool>("address");
    // True makes the core withdraw the action altogether. The entry is then hidden, not just
    // greyed out.
    QTest::addColumn<bool>("withdrawn");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("isEnabled");

    QTest::newRow("action there and enabled") << true << true << false << true << true;
    QTest::newRow("nothing selected: no action") << false << true << false << false << false;
    QTest::newRow("action there, disabled") << true << false << false << true << false;
    QTest::newRow("action withdrawn by the core") << true << true << true << false << false;
}

void TestIncludedSetProvider::coreActionEntriesFollowTheirActions()
{
    QFETCH(bool, selected);
    QFETCH(bool, address);
    QFETCH(bool, withdrawn);
    QFETCH(bool, visible);
    QFETCH(bool, isEnabled);

    // Set before anything is selected, so the entry's first look at the selection already meets
    // it.
    CoreCommandBinding::setCoreActionAvailable(CoreAction::Chat, !withdrawn);
    Contact *sam = contact(QStringLiteral("Sam Okafor"));
    if (!address)
        sam->setValue(Contact::AddressValue, QString());
    if (selected)
        m_selection->addOne(sam, 0);
    MenuBarItem *chat = item(CoreAction::Chat);
    QVERIFY(chat);
    QCOMPARE(shown(chat), visible);
    QCOMPARE(enabled(chat), isEnabled);

    chat->trigger();
    // A disabled or hidden entry may still be triggered by code, and must then run nothing.
    QTRY_COMPARE(CoreActionsProvider::executionCount(CoreAction::Chat), isEnabled ? 1 : 0);
}

void TestIncludedSetProvider::numbersBecomeASubmenu()
{
    Contact *sam = contact(QStringLiteral("Sam Okafor"), 3);
    m_selection->addOne(sam, 0);
    MenuBarItem *call = item(CoreAction::Call);
    QVERIFY(shown(call));
    QVERIFY(call->menuModel());
    QCOMPARE(call->menuModel()->count(), 3);
    const QKeySequence shortcut = call->keySequence(true);
    QVERIFY(!shortcut.isEmpty());
    // With a submenu the shortcut belongs to the first place alone. The same keys on two entries
    // would be ambiguous to Qt, and neither would be run directly.
    QCOMPARE(call->menuModel()->itemAt(0)->keySequence(), shortcut);
    QCOMPARE(call->menuModel()->itemAt(1)->keySequence(), QKeySequence());
    QVERIFY(call->menuModel()->itemAt(2)->text().contains(sam->value(ContactProperties::PersonalPhone).toString()));

    // The second place runs the action, once.
    call->menuModel()->itemAt(1)->trigger();
    // Exactly one run: the entry that holds the submenu must not run the action as well.
    QTRY_COMPARE(CoreActionsProvider::executionCount(CoreAction::Call), 1);
    // The target is the contact, not the number that was picked.
    QCOMPARE(CoreActionsProvider::executions().last().target.data(), sam);

    sam->setValue(ContactProperties::PersonalPhone, QString());
    // The place goes as soon as the number is emptied; nothing is awaited here.
    QCOMPARE(call->menuModel()->count(), 2);

    // With two contacts the entry acts on both: a plain entry again.
    m_selection->addOne(contact(QStringLiteral("Ada Berg"), 1), 0);
    QVERIFY(shown(call));
    // Either form of a plain entry is accepted: no submenu, or one left empty.
    QVERIFY(!call->menuModel() || call->menuModel()->count() == 0);
}

void TestIncludedSetProvider::fiftyNumbersKeepOneShortcut()
{
    m_selection->addOne(contact(QStringLiteral("Sam Okafor"), 1), 0);
    MenuBarItem *call = item(CoreAction::Call);
    QList<CoreMenuTarget> numbers;
    // The eighth number is made too long on purpose: "+1 555 7" has 8 characters, and repeated 20
    // times it has 160, well over the 60 allowed below.
    for (int i = 0; i < 50; ++i)
        numbers.append(CoreMenuTarget(ContactProperties::WorkPhone, QStringLiteral("+1 555 %1").arg(i).repeated(i == 7 ? 20 : 1)));
    // Handed straight to the command, since contact() can give no more than three numbers.
    provider()->binding()->command(CoreAction::Call)->setTargetValues(numbers);
    MenuModel *places = call->menuModel();
    QVERIFY(places);
    QCOMPARE(places->count(), 50);
    int withShortcut = 0;
    for (int i = 0; i < places->count(); ++i) {
        withShortcut += places->itemAt(i)->keySequence().isEmpty() ? 0 : 1;
        QVERIFY(places->itemAt(i)->text().size() <= 60);
    }
    QCOMPARE(withShortcut, 1);
    // The shortened text closes with an ellipsis, so the user can see that something is left out.
    QVERIFY(places->itemAt(7)->text().endsWith(QChar(0x2026)));
}

void TestIncludedSetProvider::headerNamesTheSelection_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("header");

    QTest::newRow("nothing") << QStringList() << QStringLiteral("Contact");
    QTest::newRow("one") << QStringList{QStringLiteral("Sam Okafor")} << QStringLiteral("Sam Okafor");
    QTest::newRow("two, in name order") << QStringList{QStringLiteral("Sam Okafor"), QStringLiteral("Ada Berg")}
                                        << QStringLiteral("Ada Berg and Sam Okafor");
    QTest::newRow("three") << QStringList{QStringLiteral("Sam Okafor"), QStringLiteral("Ada Berg"),
                                          QStringLiteral("Lu Chen")}
                           << QStringLiteral("Ada Berg and 2 others");
    // The lowest name changes more than once on the way through: Lu Chen, then Ada Berg, then Ad
    // Lo. A header that looked only at the first or last contact would name the wrong one.
    QTest::newRow("later names before, level with and after the first")
        << QStringList{QStringLiteral("Lu Chen"), QStringLiteral("Sam Okafor"), QStringLiteral("Zed Ray"),
                       QStringLiteral("Ada Berg"), QStringLiteral("Tom Ek"), QStringLiteral("Ad Lo"),
                       QStringLiteral("Ada Ny")}
        << QStringLiteral("Ad Lo and 6 others");
    // Six contacts are picked and two have no name. Four count, so Bo Li stands with 3 others and
    // not 5.
    QTest::newRow("empty names are not counted, wherever they stand")
        << QStringList{QStringLiteral("Lu Chen"), QString(), QStringLiteral("Sam Okafor"), QStringLiteral("Zed Ray"),
                       QString(), QStringLiteral("Bo Li")}
        << QStringLiteral("Bo Li and 3 others");
    // 79 letters and the ellipsis make 80 characters in all.
    QTest::newRow("a long name is shortened")
        << QStringList{QString(100, QLatin1Char('n'))} << QString(79, QLatin1Char('n')) + QChar(0x2026);
}

void TestIncludedSetProvider::headerNamesTheSelection()
{
    QFETCH(QStringList, names);
    QFETCH(QString, header);

    QList<QObject *> picked;
    for (const QString &name : names)
        picked.append(contact(name));
    // Selected in one step and in the order given, so any sorting seen in the header is the
    // provider's own.
    m_selection->addList(picked);
    QVERIFY(provider());
    QCOMPARE(provider()->headerText(), header);
    QVERIFY(item(headerItem));
    // The provider's text and the entry's text are compared separately: the first could be right
    // without having reached the menu.
    QCOMPARE(item(headerItem)->text(), header);
}

void TestIncludedSetProvider::headerFollowsARenamedContact()
{
    Contact *sam = contact(QStringLiteral("Sam Okafor"));
    m_selection->addOne(sam, 0);
    // Watched only from here, so the change made by selecting the contact is not counted.
    QSignalSpy changed(provider(), &HeaderedSetProvider::headerTextChanged);
    sam->setValue(ContactProperties::DisplayName, QStringLiteral("Samuel Okafor"));
    QVERIFY(changed.count() > 0);
    QCOMPARE(item(headerItem)->text(), QStringLiteral("Samuel Okafor"));

    // Among several, a name that now sorts first, and one that is gone.
    m_selection->reset();
    Contact *zed = contact(QStringLiteral("Zed Ray"));
    m_selection->addList({contact(QStringLiteral("Lu Chen")), sam, zed});
    QCOMPARE(item(headerItem)->text(), QStringLiteral("Lu Chen and 2 others"));
    // Al Ray now sorts before Lu Chen, so the header must name a contact that was last until now.
    zed->setValue(ContactProperties::DisplayName, QStringLiteral("Al Ray"));
    QTRY_COMPARE(item(headerItem)->text(), QStringLiteral("Al Ray and 2 others"));
    // An empty name drops out of the count. Two named contacts are left, and two are both written
    // out.
    zed->setValue(ContactProperties::DisplayName, QString());
    QTRY_COMPARE(item(headerItem)->text(), QStringLiteral("Lu Chen and Samuel Okafor"));
}

void TestIncludedSetProvider::activeCommunicationsSwitchTheSetOff()
{
    m_selection->addOne(contact(QStringLiteral("Sam Okafor")), 0);
    QVERIFY(shown(item(CoreAction::Chat)));
    QVERIFY(enabled(item(MenuBarMenuId::EAddToGroup)));

    // The selection itself is not touched, which is why the entries can come back further down
    // without anyone being selected again.
    m_secondary->addOne(contact(QStringLiteral("Ada Berg")), 0);
    QVERIFY(!shown(item(CoreAction::Chat)));
    QVERIFY(!enabled(item(CoreAction::Chat)));
    QVERIFY(!enabled(item(MenuBarMenuId::EAddToGroup)));
    // Triggered while the set is off. The count at the end shows that this click ran nothing, not
    // even after the set came back.
    item(CoreAction::Chat)->trigger();

    m_secondary->reset();
    QVERIFY(shown(item(CoreAction::Chat)));
    QVERIFY(enabled(item(MenuBarMenuId::EAddToGroup)));
    QCOMPARE(CoreActionsProvider::executionCount(CoreAction::Chat), 0);
}

void TestIncludedSetProvider::chatWithSeveralReachesAllOfThem()
{
    Contact *ada = contact(QStringLiteral("Ada Berg"));
    Contact *sam = contact(QStringLiteral("Sam Okafor"));
    m_selection->addList({ada, sam});
    CoreSessionControl *control = CoreSessionControl::signedIn();
    QVERIFY(control);
    // The session control belongs to the account and may already hold communications from earlier
    // tests, so only the growth is compared.
    const int before = control->createdCommunications().size();
    item(CoreAction::Chat)->trigger();
    // One communication for both contacts, not one for each.
    QTRY_COMPARE(control->createdCommunications().size(), before + 1);
    QCOMPARE(control->createdCommunications().last(), (QList<int>{ada->contactKey(), sam->contactKey()}));
}

void TestIncludedSetProvider::groupSubmenusFollowTheSelection_data()
{
    QTest::addColumn<int>("listedContacts");
    QTest::addColumn<int>("unlistedContacts");
    QTest::addColumn<bool>("visible");

    QTest::newRow("nothing selected") << 0 << 0 << false;
    QTest::newRow("one listed contact") << 1 << 0 << true;
    QTest::newRow("two listed contacts") << 2 << 0 << true;
    QTest::newRow("a contact not in the list") << 0 << 1 << false;
    // One contact outside the list is enough to hide both submenus, as their commands must apply
    // to everyone selected.
    QTest::newRow("listed and not listed") << 1 << 1 << false;
}

void TestIncludedSetProvider::groupSubmenusFollowTheSelection()
{
    QFETCH(int, listedContacts);
    QFETCH(int, unlistedContacts);
    QFETCH(bool, visible);

    QList<QObject *> picked;
    for (int i = 0; i < listedContacts; ++i)
        picked.append(contact(QStringLiteral("Listed %1").arg(i)));
    // The false gives these contacts the key 0 and keeps them out of Family.
    for (int i = 0; i < unlistedContacts; ++i)
        picked.append(contact(QStringLiteral("Unlisted %1").arg(i), 0, false));
    m_selection->addList(picked);
    for (const int id : {int(MenuBarMenuId::EAddToGroup), int(MenuBarMenuId::ERemoveFromGroup)}) {
        QVERIFY(item(id));
        QCOMPARE(shown(item(id)), visible);
    }
    if (visible) {
        // Everyone is in Family: it can be left, Team joined.
        MenuModel *add = item(MenuBarMenuId::EAddToGroup)->menuModel();
        MenuModel *remove = item(MenuBarMenuId::ERemoveFromGroup)->menuModel();
        QVERIFY(add && remove);
        // Only Team is left to join: a group that everyone is in already is not offered.
        QCOMPARE(add->count(), 1);
        QCOMPARE(add->itemAt(0)->text(), QStringLiteral("Team"));
        QCOMPARE(remove->count(), 1);
        QCOMPARE(remove->itemAt(0)->text(), QStringLiteral("Family"));
        // Each entry names every picked contact by its key.
        QList<int> keys;
        // Gathered in the order of picking; the comparison below depends on that order as well as
        // on the keys.
        for (QObject *object : qAsConst(picked))
            keys.append(static_cast<Contact *>(object)->contactKey());
        for (MenuModel *model : {add, remove}) {
            // The menu behind the model is kept in a property as a plain QObject. A missing or
            // different object makes the cast null, which the next line catches.
            auto *menu = qobject_cast<QMenu *>(model->property("includedSetGroupMenu").value<QObject *>());
            QVERIFY(menu && !menu->actions().isEmpty());
            QCOMPARE(menu->actions().first()->property("coreItemIds").value<QList<int>>(), keys);
        }
    }
    // Add Contact stands for the one contact that is not in the list.
    QCOMPARE(shown(item(171)), listedContacts == 0 && unlistedContacts == 1);
    // Removing several contacts at once needs them all in the list.
    QCOMPARE(shown(item(109)), listedContacts > 1 && unlistedContacts == 0);
}

void TestIncludedSetProvider::rebindingLetsGoOfTheEarlierAction()
{
    // The one number lets Call run; without it the rebound entry would have nothing to call.
    m_selection->addOne(contact(QStringLiteral("Sam Okafor"), 1), 0);
    MenuBarItem *chat = item(CoreAction::Chat);
    HeaderedSetProvider *sets = provider();
    CoreCommand *call = sets->binding()->command(CoreAction::Call);
    CoreCommand *chatCommand = sets->binding()->command(CoreAction::Chat);
    QVERIFY(call && chatCommand);

    // Bound to another action while the first one lives: one click runs
    // only the new one.
    QVERIFY(sets->bindItemToAction(chat, CoreAction::Call));
    chat->trigger();
    QTRY_COMPARE(CoreActionsProvider::executionCount(CoreAction::Call), 1);
    QCOMPARE(CoreActionsProvider::executionCount(CoreAction::Chat), 0);
    // The entry's state is decided by voters, and the earlier command must no longer be one of
    // them.
    QVERIFY(!chat->stateBinder()->hasVoter(chatCommand));

    // The earlier action's vote goes with it: its disabling leaves the
    // entry alone.
    CoreCommandBinding::setCoreActionAvailable(CoreAction::Chat, false);
    QVERIFY(enabled(chat));
}

void TestIncludedSetProvider::actionGoingGreysItsEntryOut()
{
    m_selection->addOne(contact(QStringLiteral("Sam Okafor")), 0);
    MenuBarItem *chat = item(CoreAction::Chat);
    QVERIFY(enabled(chat));
    // The core takes the binding and its actions away while the menu is open.
    delete provider()->ownBinding();
    // The entry must notice the loss by itself, with no new selection to prompt it.
    QVERIFY(!enabled(chat));
    chat->trigger();
    // The expected count of 0 holds from the start, so a run still waiting in the event queue gets
    // its chance before the count is read.
    QCoreApplication::processEvents();
    QCOMPARE(CoreActionsProvider::executionCount(CoreAction::Chat), 0);
}

void TestIncludedSetProvider::refusedSourceKeepsTheEarlierOne()
{
    HeaderedSetProvider *sets = provider();
    // The starting point: the source that must survive the refusal.
    QCOMPARE(sets->binding()->source(), m_selection.get());

    // The user's own contact is no source: the selection stays, and its
    // changes still reach the entries.
    sets->attachSource(m_core.account()->contextHandle()->ownContact());
    QCOMPARE(sets->binding()->source(), m_selection.get());
    Contact *sam = contact(QStringLiteral("Sam Okafor"), 1);
    m_selection->addOne(sam, 0);
    QCOMPARE(item(headerItem)->text(), QStringLiteral("Sam Okafor"));
    // Only the selected contact is watched, so nothing of the refused source was taken up.
    QCOMPARE(sets->watchedObjects(), QList<QObject *>{sam});

    // Something that offers no actions leaves the entries with none.
    QObject plain;
    sets->attachSource(&plain);
    // Unlike the refused contact, a plain object does replace the earlier source, and the binding
    // is left with none. It must not be kept either, as it ends with this test while the provider
    // lives on.
    QCOMPARE(sets->binding()->source(), nullptr);
    QVERIFY(sets->watchedObjects().isEmpty());
    QVERIFY(!shown(item(CoreAction::Chat)));
}

void TestIncludedSetProvider::sessionSetFollowsItsBindingsRows()
{
    // In this test provider is a local variable and hides the method of that name: it means the
    // set made here, not the one in the menu bar.
    MenuDefinitions set(MenuBarWindowType::EMainWindow, MenuDefinitions::ContactActionsShortSet);
    IncludedSetProvider *provider =
        createIncludedSetProviderFor(m_handler, set, m_core.account(), m_controller.get(), nullptr, m_handler);
    QVERIFY(provider->ownBinding());
    // No source has been given yet, so there are no rows and nothing for the entries to act on.
    QCOMPARE(provider->binding()->rowCount(), 0);

    // The binding's new rows bring the entries to life on their own.
    Contact *sam = contact(QStringLiteral("Sam Okafor"));
    // Goes to the binding and past attachSource(), so the provider can learn of it only from the
    // binding's rows.
    provider->ownBinding()->setSource(sam);
    QVERIFY(provider->binding()->rowCount() > 0);
    QCOMPARE(provider->watchedObjects(), QList<QObject *>{sam});
}

void TestIncludedSetProvider::largeSelectionIsReadOncePerChange()
{
    QList<QObject *> picked;
    picked.reserve(10000);
    // The numbers are padded to five digits, so the order of names is the order of making and
    // Contact 00000 sorts first.
    for (int i = 0; i < 10000; ++i)
        picked.append(contact(QStringLiteral("Contact %1").arg(i, 5, 10, QLatin1Char('0'))));
    QSignalSpy rebuilt(provider(), &HeaderedSetProvider::headerTextChanged);
    m_selection->addList(picked);
    // One signal for the whole selection. A fresh look after each added contact would read the
    // list up to 10000 times.
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(item(headerItem)->text(), QStringLiteral("Contact 00000 and 9999 others"));
    QVERIFY(shown(item(CoreAction::Call)));
    QVERIFY(!item(CoreAction::Call)->menuModel() || item(CoreAction::Call)->menuModel()->count() == 0);
}

void TestIncludedSetProvider::entriesFollowAChangeOfASelectedContact_data()
{
    QTest::addColumn<int>("count");
    // Contacts of the directory can be heard of through the account, the others only through
    // themselves. Both ways must lead to the same entries.
    QTest::addColumn<bool>("inDirectory");

    QTest::newRow("two of the directory") << 2 << true;
    QTest::newRow("two on their own") << 2 << false;
    // Beyond a few dozen the set looks again once the turn is over.
    QTest::newRow("a hundred of the directory") << 100 << true;
    QTest::newRow("a hundred on their own") << 100 << false;
}

void TestIncludedSetProvider::entriesFollowAChangeOfASelectedContact()
{
    QFETCH(int, count);
    QFETCH(bool, inDirectory);

    QList<QObject *> picked;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Member %1").arg(i, 3, 10, QLatin1Char('0'));
        picked.append(inDirectory ? contact(name) : looseContact(name));
    }
    m_selection->addList(picked);
    const QString others = QString::number(count - 1);
    // Two names are both written out; with a hundred the first is followed by 99 others.
    QCOMPARE(item(headerItem)->text(), count == 2 ? QStringLiteral("Member 000 and Member 001")
                                                  : QStringLiteral("Member 000 and %1 others").arg(others));
    QVERIFY(shown(item(MenuBarMenuId::EAddToGroup)));
    QVERIFY(shown(item(109)));

    // The last one is renamed to come first, then leaves the user's list:
    // the header names it, and no group or removal command applies to all.
    auto *last = static_cast<Contact *>(picked.last());
    last->setValue(ContactProperties::DisplayName, QStringLiteral("Aaron Last"));
    // Awaited because the large selections are looked at only after the turn. The small ones pass
    // at the first try.
    QTRY_COMPARE(item(headerItem)->text(), count == 2 ? QStringLiteral("Aaron Last and Member 000")
                                                      : QStringLiteral("Aaron Last and %1 others").arg(others));
    last->setContactKey(0);
    // Only the first check waits: the others are decided in the same look and must hold once it
    // has been taken.
    QTRY_VERIFY(!shown(item(MenuBarMenuId::EAddToGroup)));
    QVERIFY(!shown(item(MenuBarMenuId::ERemoveFromGroup)));
    QVERIFY(!shown(item(109)));

    // Back in the list: the commands come back.
    last->setContactKey(5000 + count);
    // Any key other than 0 puts the contact back in the list; it need not be the one it had
    // before.
    QTRY_VERIFY(shown(item(MenuBarMenuId::EAddToGroup)));
    QVERIFY(shown(item(109)));
}

void TestIncludedSetProvider::manyChangesInOneTurnAreLookedAtOnce()
{
    QList<QObject *> picked;
    for (int i = 0; i < 200; ++i)
        picked.append(contact(QStringLiteral("Member %1").arg(i, 3, 10, QLatin1Char('0'))));
    // In the same account as the others but not selected. Its later name would sort before all of
    // them, so a set that listened to it would show a changed header.
    Contact *outsider = contact(QStringLiteral("Outsider"));
    m_selection->addList(picked);
    QSignalSpy changed(provider(), &HeaderedSetProvider::headerTextChanged);

    // A contact that is not selected changes nothing.
    outsider->setValue(ContactProperties::DisplayName, QStringLiteral("Aardvark"));
    // Lets a look that was put off until after the turn take place, so that the count of 0 means
    // something.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);

    // Each rename would put another name first: looked at once, the set
    // names only the last.
    for (int i = 0; i < 50; ++i) {
        // The names run down from Abe 49 to Abe 00, so each rename sorts before the one made just
        // before it. Looking after each would send fifty changes instead of one.
        static_cast<Contact *>(picked.at(i))
            ->setValue(ContactProperties::DisplayName, QStringLiteral("Abe %1").arg(49 - i, 2, 10, QLatin1Char('0')));
    }
    QTRY_COMPARE(item(headerItem)->text(), QStringLiteral("Abe 00 and 199 others"));
    QCOMPARE(changed.count(), 1);
}

void TestIncludedSetProvider::aContactThatGoesLeavesTheSet()
{
    // Entries of the history stand for their contacts: the selection keeps
    // the entries when a contact goes.
    Contact *ada = contact(QStringLiteral("Ada Berg"));
    Contact *sam = contact(QStringLiteral("Sam Okafor"));
    QList<QObject *> entries;
    for (Contact *person : {ada, sam}) {
        CoreTimelineRecord record;
        record.id = QStringLiteral("entry-%1").arg(person->idText());
        record.contactId = person->idText();
        // The entry is tied to its contact only by the id in the record. The window owns it, so it
        // outlives the contact deleted below.
        entries.append(new TimelineEntryVoiceMail(record, m_window.get()));
    }
    m_selection->addList(entries);
    QCOMPARE(item(headerItem)->text(), QStringLiteral("Ada Berg and Sam Okafor"));

    delete ada;
    // Read at once after the deletion: a pointer to the deleted contact left in this list would be
    // followed at the next change.
    QCOMPARE(provider()->watchedObjects(), QList<QObject *>{sam});
    // The rename shows two things: the set still listens to Sam, and the header it then builds no
    // longer counts Ada.
    sam->setValue(ContactProperties::DisplayName, QStringLiteral("Samuel Okafor"));
    QTRY_COMPARE(item(headerItem)->text(), QStringLiteral("Samuel Okafor"));
}

MenuModel *TestIncludedSetProvider::buildVoiceMailList(QObject *source, QList<LogEntry> *records)
{
    CoreAccount *account = m_core.account();
    m_managerController = std::make_unique<ManagerController>(account);
    // Set before the handler is initialised, so the menus find the source while they are being
    // built. Null stands for a manager that has no actions yet.
    m_managerController->directory.source = source;
    // No selection trackers are given: what the entries show depends on the manager's actions
    // alone.
    m_managerMenus = std::make_unique<ContextMenuHandler>(account, m_managerController.get(), nullptr,
                                                          account->configuration(), nullptr, nullptr, nullptr);
    MenuBarHandler *handler = MenuBarHandler::MenuBarHandlerForMainWindow(
        MenuDefinitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet), m_managerMenus.get(),
        m_window.get());
    handler->initialise();

    // The smallest definition that will do: a submenu whose one child is the dynamic list under
    // test.
    MenuDefinitionNode list;
    list.kind = MenuDefinitionNode::Kind::DynamicList;
    list.id = DynamicListId::EVoiceMailHistoryList;
    MenuDefinitionNode submenu;
    submenu.kind = MenuDefinitionNode::Kind::Submenu;
    submenu.id = MenuBarMenuId::EVoiceMail;
    submenu.children = {list};
    m_voiceMailModel = std::make_unique<MenuModel>(nullptr, -1);
    m_voiceMail = std::make_unique<MenuBarItem>(QStringLiteral("Voice mail"), m_voiceMailModel.get(), -1);
    // Made after initialise(), so the records handed back cover only the filling of this submenu.
    MemoryLogAppender log;
    handler->fillSubmenu(m_voiceMail.get(), submenu);
    if (records)
        *records = log.entries();
    // Borrowed, and valid until cleanup() drops the item. It can be null if the submenu was not
    // filled.
    return m_voiceMail->menuModel();
}

void TestIncludedSetProvider::voiceMailListActsThroughTheManagersActions_data()
{
    QTest::addColumn<QVariantList>("offered");
    QTest::addColumn<bool>("withTarget");
    QTest::addColumn<bool>("mayRun");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("isEnabled");

    const QVariantList callWays{int(CoreAction::Call), int(CoreAction::VideoCall), int(CoreAction::OcpCall)};
    QTest::newRow("offered on a target") << callWays << true << true << true << true;
    QTest::newRow("not offered") << QVariantList{int(CoreAction::VideoCall)} << true << true << false << false;
    // An action that is offered but may not run leaves its entry in sight and greyed out; one that
    // is not offered, or has no target, hides it.
    QTest::newRow("offered, may not run now") << callWays << true << false << true << false;
    QTest::newRow("nothing to act on") << callWays << false << true << false << false;
}

void TestIncludedSetProvider::voiceMailListActsThroughTheManagersActions()
{
    QFETCH(QVariantList, offered);
    QFETCH(bool, withTarget);
    QFETCH(bool, mayRun);
    QFETCH(bool, visible);
    QFETCH(bool, isEnabled);

    CoreActionsProvider actions(nullptr, true, offered);
    Contact *voiceMail = contact(QStringLiteral("Voice mail"), 1);
    if (withTarget)
        actions.bindItem(voiceMail);
    actions.setActionEnabled(CoreAction::Call, mayRun);

    QList<LogEntry> records;
    // The provider is complete by now, target and permission included, so this covers menus built
    // after their actions. The next test covers the other order.
    MenuModel *entries = buildVoiceMailList(&actions, &records);
    QVERIFY(entries);
    for (const LogEntry &record : qAsConst(records)) {
        QVERIFY2(record.level < 4, qPrintable(record.message));
        // The source was there from the beginning, so the list has nothing to wait for and must
        // not say so in the log.
        QVERIFY2(!record.message.contains(QLatin1String("waits for")), qPrintable(record.message));
    }
    MenuBarItem *call = entryOf(entries, CoreAction::Call);
    QVERIFY(call);
    QVERIFY(!call->text().isEmpty());
    QCOMPARE(shown(call), visible);
    QCOMPARE(enabled(call), isEnabled);

    call->trigger();
    if (isEnabled) {
        QTRY_COMPARE(CoreActionsProvider::executionCount(CoreAction::Call), 1);
        // The run must go to the item bound to the provider, as no selection could have supplied a
        // target.
        QCOMPARE(CoreActionsProvider::executions().first().target.data(), voiceMail);
    } else {
        QCoreApplication::processEvents();
        QCOMPARE(CoreActionsProvider::executionCount(CoreAction::Call), 0);
    }
}

void TestIncludedSetProvider::voiceMailListFollowsItsActionsProvider()
{
    const QVariantList callWays{int(CoreAction::Call), int(CoreAction::VideoCall), int(CoreAction::OcpCall)};
    CoreActionsProvider first(nullptr, true, callWays);
    // On the heap, so that it can be destroyed in the middle of the test while the menu still
    // stands.
    auto second = std::make_unique<CoreActionsProvider>(nullptr, true, callWays);
    // The menus are built before the manager has its actions.
    MenuModel *entries = buildVoiceMailList(nullptr);
    MenuBarItem *call = entryOf(entries, CoreAction::Call);
    QVERIFY(call);
    // The entry exists without any actions and is only hidden, so the pointer can be kept and
    // checked through all that follows.
    QVERIFY(!shown(call));
    m_managerController->directory.source = &first;
    // Setting the source tells no one. This signal is what makes the set ask the directory for its
    // actions again.
    emit m_managerController->directory.actionsSourceChanged();
    // Shown once the provider has something to act on.
    QVERIFY(!shown(call));
    Contact *sam = contact(QStringLiteral("Sam Okafor"), 1);
    first.bindItem(sam);
    QVERIFY(shown(call) && enabled(call));

    // Another provider, the first one still alive: a click runs only the
    // new one's action, and the first one's changes no longer reach it.
    Contact *kim = contact(QStringLiteral("Kim Lee"), 1);
    // Bound before the provider is attached, so the entry has a target from the moment of the
    // change.
    second->bindItem(kim);
    auto *sets = entries->findChild<IncludedSetProvider *>();
    QVERIFY(sets);
    // The directory still names the first provider; the change is made on the set alone.
    sets->attachSource(second.get());
    first.setActionEnabled(CoreAction::Call, false);
    QVERIFY(enabled(call));
    call->trigger();
    QTRY_COMPARE(CoreActionsProvider::executionCount(CoreAction::Call), 1);
    // Kim is bound only to the second provider and Sam only to the first, so the target tells
    // which of them ran.
    QCOMPARE(CoreActionsProvider::executions().first().target.data(), kim);

    // A provider that goes while its menu is open leaves an entry that
    // does nothing.
    second.reset();
    QVERIFY(!enabled(call));
    call->trigger();
    QCoreApplication::processEvents();
    // Still the one run from before: the click on the abandoned entry added nothing.
    QCOMPARE(CoreActionsProvider::executionCount(CoreAction::Call), 1);
}

// The tests use QWindow and QMenu, which need the application object this macro sets up.
QTEST_MAIN(TestIncludedSetProvider)
#include "tst_includedsetprovider.moc"
