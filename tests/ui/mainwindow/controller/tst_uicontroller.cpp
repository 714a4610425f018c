// The UI controller over the stand-in core: the enabled vote of the
// call-settings actions, the core actions it carries out, the confirmations
// it asks for and the start-up questions.

#include "ui/framework/dialogs/AccountErrorDialog.h"
#include "ui/framework/dialogs/TextEntryForm.h"
#include "ui/mainwindow/controller/UiController.h"

#include "tests/support/MessageBoxProbe.h"
#include "tests/support/UrlRecorder.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreQuestionReceiver.h"
#include "commscore/account/CoreStatePart.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreObjectList.h"
#include "commscore/contacts/CoreItemLink.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreHandlerState.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/selection/CoreSelection.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/services/callservices/CoreServiceSettings.h"
#include "commscore/services/CoreChoice.h"
#include "commscore/services/CoreChoiceService.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/timeline/CoreEntryLink.h"
#include "menus/model/ActionStateBinder.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using Values = QHash<int, QVariant>;

// Writes one value under the key the scope builds from id, in the settings that belong to the
// given account. An invalid QVariant is the way the tests return a setting to its unanswered
// state. QVERIFY needs a void function and returns from this helper alone, so after a failed write
// the failure is recorded but the calling test runs on.
void writeAccountSetting(CoreAccount *account, int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    QVERIFY(scope.write(scope.makeKey(id), value));
}

// Same as writeAccountSetting(), but for the global scope, which is not tied to an account. A new
// account therefore does not clear what is written here; init() has to do that.
void writeLocalSetting(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(scope.write(scope.makeKey(id), value));
}

// Reads with an invalid QVariant as the fallback, so a caller can tell a setting that was never
// answered from one stored as false.
QVariant localSetting(int id)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(id), QVariant());
}

// Reads the account's own scope with an invalid QVariant as the fallback. secondQuestion() uses it
// to see what an answer left in the store.
QVariant accountSetting(CoreAccount *account, int id)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    return scope.read(scope.makeKey(id), QVariant());
}

// The boxes shown now (a box opened without a show function appears on the
// next event-loop turn).
QList<MessageBoxDialog *> shownBoxes()
{
    // This call has a side effect: it runs pending events, so queued notices and delayed shows
    // take place here. A test that wants to prove something has not happened yet must look at
    // messageBoxes() directly before calling this.
    QCoreApplication::processEvents();
    QList<MessageBoxDialog *> shown;
    for (MessageBoxDialog *box : messageBoxes()) {
        // The probe's list can hold boxes that are not on screen, such as one still waiting for
        // its delayed show, so visibility decides what counts as shown.
        if (box->isVisible())
            shown.append(box);
    }
    return shown;
}

// Clicks a standard button as a user would. If the box has no such button, the check fails inside
// this helper and nothing is clicked; the calling test still continues.
void press(MessageBoxDialog *box, QDialogButtonBox::StandardButton which)
{
    QAbstractButton *button = box->buttonBox()->button(which);
    QVERIFY(button);
    button->click();
}

} // namespace

// Fixture for the controller tests. QtTest runs init() and cleanup() around every data row, so
// each row starts without an account or controller. A test that needs a special configuration or
// setting fills m_account first and then calls makeController(); the others call makeController()
// straight away and get a default account.
class TestUiController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void helpersAndHandlerState();
    void serviceActionsVote_data();
    void serviceActionsVote();
    void serviceActionsVoteFollowsChanges();
    void actionTargets_data();
    void actionTargets();
    void coreActions_data();
    void coreActions();
    void addressChoiceAppliesTheChosenValue();
    void openLinkAction_data();
    void openLinkAction();
    void itemOperationConfirmation_data();
    void itemOperationConfirmation();
    void signOutDuringTheItemQuestion();
    void confirmationKinds_data();
    void confirmationKinds();
    void confirmationDropsAGoneTarget();
    void accountOperation_data();
    void accountOperation();
    void itemValueAndFlagCommands();
    void accountTextView();
    void countNoticeTexts_data();
    void countNoticeTexts();
    void firstQuestion();
    void secondQuestion_data();
    void secondQuestion();

private:
    // The configuration maps numeric ids to values and is fixed when the account is built; later
    // changes go through CoreControl::setConfigurationValue().
    std::unique_ptr<CoreAccount> makeAccount(const Values &configuration = {});
    // The returned pointer is borrowed from m_controller. It dangles as soon as a test resets
    // m_controller, which the sign-out and dialog tests do on purpose.
    UiController *makeController();

    // Members are destroyed in reverse order of declaration: controller, then account, then core
    // guard. The controller is built on a raw account pointer, so keep this order when adding
    // members.
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<CoreAccount> m_account;
    std::unique_ptr<UiController> m_controller;
};

void TestUiController::initTestCase()
{
    // Created once before the first account and kept for the whole run; cleanup() leaves it alone.
    m_core = std::make_unique<CoreProcessGuard>();
}

// Puts known values into the two places that outlive an account. The clipboard text "before" lets
// coreActions() tell an action that copied nothing from one that copied an empty string, and
// clearing setting 82 makes the first question askable again.
void TestUiController::init()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    writeLocalSetting(82, QVariant());
}

// Order matters here: open boxes go first, while the controller that opened them still exists,
// then the controller, then the account it points to. The static calls at the end undo state that
// a new account or controller would not reset, for example the choice flag set by a coreActions()
// row or the executions counted by confirmationKinds().
void TestUiController::cleanup()
{
    closeMessageBoxes();
    m_controller.reset();
    m_account.reset();
    CoreActionsProvider::setChoiceFlag(false);
    CoreActionsProvider::clearExecutions();
    CoreControl::reset();
}

// Builds an account with the given configuration and clears the five settings behind the
// confirmations and the second question. The clearing is needed because the settings live in a
// store outside the account object, and every account made here uses the same name. Tests that
// want a setting switched off write it after this call.
std::unique_ptr<CoreAccount> TestUiController::makeAccount(const Values &configuration)
{
    auto account = std::make_unique<CoreAccount>(QStringLiteral("ui@lumeris.test"), QStringLiteral("Ui User"),
                                                 configuration, Values());
    // Every confirmation starts switched on.
    for (const int id : {34, 35, 36, 67, 68})
        writeAccountSetting(account.get(), id, QVariant());
    return account;
}

// Keeps an account the test has already prepared and makes a default one otherwise. Account
// settings, the online state and a dropped configuration are put in place before this call, so the
// controller meets them from its construction on.
UiController *TestUiController::makeController()
{
    if (!m_account)
        m_account = makeAccount();
    m_controller = std::make_unique<UiController>(m_account.get(), m_account->coreServiceRef(), nullptr, nullptr);
    return m_controller.get();
}

void TestUiController::helpersAndHandlerState()
{
    UiController *controller = makeController();
    QVERIFY(controller->commsSessionUiHelper());
    QVERIFY(controller->actionStateBinder());
    QCOMPARE(controller->coreContext(), m_account.get());
    // No presence configuration: no helper, and the vote has nobody to reach.
    QVERIFY(!controller->presenceHelper());
    QVERIFY(controller->handlerState()->isKnown());
    // Without a manager every box stays below the windows kept on top.
    QVERIFY(!controller->isAnyCommunicationsWindowOnTop());
}

// Each row gives a configuration and the vote expected from it. The rows together say that 236,
// 237 and 395 must all be on, along with at least one service such as 241 or 246, and that the
// account must be online and have a configuration object.
void TestUiController::serviceActionsVote_data()
{
    QTest::addColumn<Values>("configuration");
    QTest::addColumn<bool>("withConfiguration");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("enabled");
    const Values required{{236, true}, {237, true}, {395, true}};
    Values withOne = required;
    withOne.insert(241, true);
    Values withLast = required;
    withLast.insert(246, true);
    // Keeps service 241 on and turns off one required value, so {236, 395, 241} on with 237 off
    // must disable the actions. This shows that a service does not make up for a missing
    // requirement.
    Values missingOne = withOne;
    missingOne.insert(237, false);
    QTest::newRow("required, none of the services") << required << true << true << false;
    QTest::newRow("required and 241") << withOne << true << true << true;
    QTest::newRow("required and 246") << withLast << true << true << true;
    QTest::newRow("237 off") << missingOne << true << true << false;
    QTest::newRow("only 241") << Values{{241, true}} << true << true << false;
    // The values are the same as in the enabled row "required and 241"; just the configuration
    // object or the online state differs in these last two rows, so a false result can come from
    // nothing else.
    QTest::newRow("no configuration object") << withOne << false << true << false;
    QTest::newRow("offline account") << withOne << true << false << false;
}

// Two actions are attached to one binder to show that a single vote reaches both. A new QAction is
// enabled, so the rows that expect false prove that the vote was really taken and applied.
void TestUiController::serviceActionsVote()
{
    QFETCH(Values, configuration);
    QFETCH(bool, withConfiguration);
    QFETCH(bool, online);
    QFETCH(bool, enabled);
    m_account = makeAccount(configuration);
    if (!withConfiguration)
        m_account->dropConfiguration();
    m_account->setOnline(online);
    UiController *controller = makeController();
    QAction incoming(QStringLiteral("incoming"));
    QAction outgoing(QStringLiteral("outgoing"));
    controller->actionStateBinder()->attachToAction(&incoming);
    controller->actionStateBinder()->attachToAction(&outgoing);

    // The report makes the controller vote again. It comes after both actions are attached, so
    // that they receive the result.
    m_account->serviceSettings()->reportChange();
    QCOMPARE(incoming.isEnabled(), enabled);
    QCOMPARE(outgoing.isEnabled(), enabled);
}

// Follows one attached action through on, off and on again, first by configuration and then by the
// state of the account's service.
void TestUiController::serviceActionsVoteFollowsChanges()
{
    m_account = makeAccount({{236, true}, {237, true}, {395, true}, {241, true}});
    UiController *controller = makeController();
    QAction action(QStringLiteral("incoming"));
    controller->actionStateBinder()->attachToAction(&action);
    m_account->serviceSettings()->reportChange();
    QVERIFY(action.isEnabled());

    // Turning off 241, the one service configured here, leaves the three required values without a
    // service, so the vote turns to disabled. The value lives in static state and the change is
    // announced by the reportChange() call that follows.
    CoreControl::setConfigurationValue(241, false);
    m_account->serviceSettings()->reportChange();
    QVERIFY(!action.isEnabled());

    CoreControl::setConfigurationValue(241, true);
    m_account->serviceSettings()->reportChange();
    QVERIFY(action.isEnabled());
    // The account's service goes down, then comes back.
    m_account->servicePart(2)->setState(CoreStatePart::Degraded);
    QVERIFY(!action.isEnabled());
    m_account->servicePart(2)->setState(CoreStatePart::Ready);
    QVERIFY(action.isEnabled());
}

// The removed column lists the item ids that the action must reach, in order. An item link counts
// as a member of a list but not as a target by itself, and a list of kind 7 yields no items
// although it holds two.
void TestUiController::actionTargets_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QList<int>>("removed");
    QTest::newRow("item") << "item" << QList<int>{1};
    QTest::newRow("entry link") << "entry" << QList<int>{1};
    QTest::newRow("item link alone") << "itemlink" << QList<int>{};
    QTest::newRow("list of an item, a link and a session") << "list" << QList<int>{1, 2};
    QTest::newRow("selection of sessions") << "selection" << QList<int>{1, 2};
    QTest::newRow("list of kind 7") << "list7" << QList<int>{};
    QTest::newRow("nothing") << "none" << QList<int>{};
}

// Passes the same two items to one action in different wrappings and reads back which ids were
// removed from the list. Both items are marked as listed first, so that a removal has something to
// act on.
void TestUiController::actionTargets()
{
    QFETCH(QString, shape);
    QFETCH(QList<int>, removed);
    UiController *controller = makeController();
    CoreService *service = m_account->coreService();
    CoreItem *first = service->addItem(1, QStringLiteral("First"), QStringLiteral("first@lumeris.test"));
    CoreItem *second = service->addItem(2, QStringLiteral("Second"), QStringLiteral("second@lumeris.test"));
    first->setListed(true);
    second->setListed(true);
    // The sessions, links and tracker are declared before target and provider because those refer
    // to them by pointer; locals are destroyed in reverse order, so the referenced objects go
    // last.
    CommunicationSession firstSession;
    firstSession.setItem(first);
    CommunicationSession secondSession;
    secondSession.setItem(second);
    CoreItemLink secondLink(0, second);
    CoreEntryLink firstEntry(0, first);
    CoreSecondSelectionTracker tracker(nullptr, nullptr);
    tracker.addList({&firstSession, &secondSession});

    // Stays null for the shape "none", so that row triggers the action with no target at all. The
    // shape "item" is a kind 0 list holding one item, not the bare item.
    std::unique_ptr<QObject> target;
    if (shape == QLatin1String("item"))
        target = std::make_unique<CoreObjectList>(0, QList<QObject *>{first});
    else if (shape == QLatin1String("entry"))
        target = std::make_unique<CoreEntryLink>(0, first);
    else if (shape == QLatin1String("itemlink"))
        target = std::make_unique<CoreItemLink>(0, first);
    else if (shape == QLatin1String("list"))
        target = std::make_unique<CoreObjectList>(0, QList<QObject *>{first, &secondLink, &secondSession});
    else if (shape == QLatin1String("selection"))
        target = std::make_unique<CoreSelection>(&tracker);
    else if (shape == QLatin1String("list7"))
        target = std::make_unique<CoreObjectList>(7, QList<QObject *>{first, second});

    std::unique_ptr<CoreActionsProvider> provider(controller->createActionsProvider(nullptr, false, QVariant()));
    // For the shape "list" the members are item 1, a link to item 2 and a session of item 2, yet
    // the expected result is {1, 2}: an item reached twice is removed once.
    provider->trigger(CoreActionValue(CoreAction::RemoveFromFavourites, 0, QVariant()), target.get());
    QCOMPARE(service->listRemovals(), removed);
}

// One row is one action id run on a number of items, followed by what must be left in each place
// an action can write to. The columns an action does not concern are checked too, so a side effect
// in the wrong place fails the row.
void TestUiController::coreActions_data()
{
    QTest::addColumn<int>("actionId");
    QTest::addColumn<int>("itemCount");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("choiceFlag");
    // What the action left behind.
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<QList<int>>("followed");
    QTest::addColumn<QList<int>>("opened");
    QTest::addColumn<int>("choices");
    QTest::addColumn<QList<int>>("operations");
    const QList<int> none;
    const QVariant noValue;
    // Items 1 to 3: item 2 is listed already; item 1 has field 5 "+4930", can
    // be opened with a choice and has an address unlike its name; item 3
    // has no address; item 1 and 2 are followed by nobody.
    QTest::newRow("15 copies the field") << 15 << 1 << noValue << false << "+4930" << none << none << none << 0 << none;
    QTest::newRow("15 on two items") << 15 << 2 << noValue << false << "before" << none << none << none << 0 << none;
    QTest::newRow("15 empty field") << 15 << -1 << noValue << false << "before" << none << none << none << 0 << none;
    // Of three items, item 2 is already listed, so 1 and 3 are added. Just item 1 ends up
    // followed, and the next row shows that the choice flag suppresses even that while the adding
    // stays the same.
    QTest::newRow("16 adds the unlisted") << 16 << 3 << noValue << false << "before" << QList<int>{1, 3}
                                          << QList<int>{1} << none << 0 << none;
    QTest::newRow("16 with the choice flag") << 16 << 3 << noValue << true << "before" << QList<int>{1, 3} << none
                                             << none << 0 << none;
    QTest::newRow("20 without a value offers the choice") << 20 << 1 << noValue << false << "before" << none
                                                          << none << QList<int>{1} << 1 << none;
    QTest::newRow("20 with true offers the choice") << 20 << 1 << QVariant(true) << false << "before" << none
                                                    << none << QList<int>{1} << 1 << none;
    // The item is opened in this row as in the two before it; the value false takes away the
    // choice and nothing else.
    QTest::newRow("20 with false") << 20 << 1 << QVariant(false) << false << "before" << none << none
                                   << QList<int>{1} << 0 << none;
    QTest::newRow("20 on two items") << 20 << 2 << noValue << false << "before" << none << none << none << 0 << none;
    QTest::newRow("21 follows") << 21 << 1 << noValue << false << "before" << none << QList<int>{1} << none << 0
                                << none;
    QTest::newRow("21 on two items") << 21 << 2 << noValue << false << "before" << none << none << none << 0 << none;
    // Runs without a box because coreActions() stores false in setting 35 before the controller is
    // made. The question itself is tested in itemOperationConfirmation().
    QTest::newRow("24 without confirmation") << 24 << 1 << noValue << false << "before" << none << none << none << 0
                                             << QList<int>{1};
    // These last two rows expect no trace anywhere: the controller's provider must leave such ids
    // alone instead of treating them as one of its own actions.
    QTest::newRow("core's own call action") << int(CoreAction::Call) << 1 << noValue << false << "before" << none
                                            << none << none << 0 << none;
    QTest::newRow("another id") << int(CoreAction::ShowProfile) << 1 << noValue << false << "before" << none
                                << none << none << 0 << none;
}

// Builds the three items, triggers one action on a selection of them and compares everything an
// action could have changed with the row.
void TestUiController::coreActions()
{
    QFETCH(int, actionId);
    QFETCH(int, itemCount);
    QFETCH(QVariant, value);
    QFETCH(bool, choiceFlag);
    QFETCH(QString, clipboard);
    QFETCH(QList<int>, added);
    QFETCH(QList<int>, followed);
    QFETCH(QList<int>, opened);
    QFETCH(int, choices);
    QFETCH(QList<int>, operations);
    m_account = makeAccount();
    writeAccountSetting(m_account.get(), 35, false);
    UiController *controller = makeController();
    CoreActionsProvider::setChoiceFlag(choiceFlag);
    CoreService *service = m_account->coreService();
    CoreItem *first = service->addItem(1, QStringLiteral("First"), QStringLiteral("first@lumeris.test"));
    first->setField(5, QStringLiteral("+4930"));
    first->setCanOpenWithChoice(true);
    CoreItem *second = service->addItem(2, QStringLiteral("Second"), QStringLiteral("second@lumeris.test"));
    second->setListed(true);
    CoreItem *third = service->addItem(3, QStringLiteral("Third"), QString());
    QList<QObject *> items{first, second, third};
    // -1 takes the third item alone.
    items = itemCount > 0 ? items.mid(0, itemCount) : items.mid(items.size() + itemCount, 1);
    CoreObjectList target(0, items);

    std::unique_ptr<CoreActionsProvider> provider(controller->createActionsProvider(nullptr, false, QVariant()));
    // The second argument is 5 in every row; the copying action reads it as the number of the
    // field to copy, and item 1 holds "+4930" there.
    provider->trigger(CoreActionValue(actionId, 5, value), &target);

    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(service->listAdds(), added);
    QList<int> followedIds;
    for (CoreItem *item : {first, second, third}) {
        if (item->isFollowed())
            followedIds.append(item->id());
    }
    QCOMPARE(followedIds, followed);
    QCOMPARE(service->openedItems(), opened);
    QCOMPARE(m_account->choiceService()->choices().size(), choices);
    QCOMPARE(service->itemOperations(), operations);
    // No action in this table may ask anything. shownBoxes() also runs the event loop, so a box
    // with a delayed show would be caught.
    QVERIFY(shownBoxes().isEmpty());

    // The follow state set by this action is undone through the same provider, which shows that
    // the pair works on the same item flag.
    if (actionId == CoreAction::BlockContact && itemCount == 1) {
        provider->trigger(CoreActionValue(CoreAction::UnblockContact, 0, QVariant()), &target);
        QVERIFY(!first->isFollowed());
    }
}

// Checks when an address choice is offered, for which object, with which kinds, and what happens
// to the object when the choice is cancelled or made.
void TestUiController::addressChoiceAppliesTheChosenValue()
{
    UiController *controller = makeController();
    CoreService *service = m_account->coreService();
    // Name and address differ only in the case of one letter, and this must count as the same
    // text, so there is no separate address to offer.
    CoreItem *plain = service->addItem(1, QStringLiteral("same@lumeris.test"), QStringLiteral("Same@lumeris.test"));
    plain->setCanOpenWithChoice(true);
    CoreItem *listed = service->addItem(2, QStringLiteral("Listed"), QString());
    listed->setCanOpenWithChoice(true);
    listed->setAddressList({{3, QStringLiteral("+4930")}, {5, QStringLiteral("listed@lumeris.test")}});
    // Item 2 now has an opened object with its own address. The choice must be made for that
    // object, so its kinds are {34} and not the {3, 5} of the list set on the item just above.
    CoreItem *opened = service->setOpenedObject(2, 20, QStringLiteral("Opened"), QStringLiteral("open@lumeris.test"));
    std::unique_ptr<CoreActionsProvider> provider(controller->createActionsProvider(nullptr, false, QVariant()));

    // An address that is only the name again, and no list: nothing to choose.
    provider->trigger(CoreActionValue(CoreAction::AddContact, 0, QVariant()), plain);
    QVERIFY(m_account->choiceService()->choices().isEmpty());

    // The choice is made for the opened object, with its own address.
    provider->trigger(CoreActionValue(CoreAction::AddContact, 0, QVariant()), listed);
    QCOMPARE(m_account->choiceService()->choices().size(), 1);
    CoreChoice *choice = m_account->choiceService()->choices().first();
    QCOMPARE(choice->target(), opened);
    QCOMPARE(choice->kinds(), QList<int>{34});
    // Text typed before a choice must not survive it: cancelling applies nothing, while choosing
    // empties the text and applies the chosen address.
    opened->setText(QStringLiteral("typed"));
    choice->cancel();
    QCOMPARE(opened->applyCount(), 0);
    choice->choose(QStringLiteral("open@lumeris.test"));
    QCOMPARE(opened->text(), QString());
    QCOMPARE(opened->appliedValue(), QVariant(QStringLiteral("open@lumeris.test")));

    // Without an opened object the item's own address list is offered, and
    // the alternate text joins it under the choice flag.
    service->addItem(4, QStringLiteral("Other"), QString());
    CoreItem *other = service->item(4).item();
    // This item differs from the two before it: it offers a choice without being marked as
    // openable with one, and the action is triggered with the value false. A choice is expected
    // all the same.
    other->setOffersChoice(true);
    other->setAddressList({{3, QStringLiteral("+4930")}});
    other->setAlternateText(QStringLiteral("alt"));
    CoreActionsProvider::setChoiceFlag(true);
    provider->trigger(CoreActionValue(CoreAction::AddContact, 0, QVariant(false)), other);
    // The count is 2 because the service keeps the earlier choice in its list even after it was
    // made; the new one is therefore read with last().
    QCOMPARE(m_account->choiceService()->choices().size(), 2);
    CoreChoice *listChoice = m_account->choiceService()->choices().last();
    QCOMPARE(listChoice->target(), other);
    // Kind 3 comes from the address list entry, and 47 is added for the alternate text, which is
    // offered because the choice flag was set above.
    QCOMPARE(listChoice->kinds(), (QList<int>{3, 47}));
    QVERIFY(listChoice->kindsFromList());
}

void TestUiController::openLinkAction_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("https") << "https://portal.lumeris.test/a?b=c" << QStringList{"https://portal.lumeris.test/a?b=c"};
    QTest::newRow("http") << "http://portal.lumeris.test" << QStringList{"http://portal.lumeris.test"};
    QTest::newRow("mailto") << "mailto:help@lumeris.test" << QStringList{"mailto:help@lumeris.test"};
    QTest::newRow("without a scheme") << "portal.lumeris.test" << QStringList{"http://portal.lumeris.test"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("file") << "file:///etc/passwd" << QStringList{};
    QTest::newRow("javascript") << "javascript:alert(1)" << QStringList{};
    QTest::newRow("custom scheme") << "lumeris://run" << QStringList{};
}

void TestUiController::openLinkAction()
{
    QFETCH(QString, value);
    QFETCH(QStringList, opened);
    UrlRecorder recorder;
    // The schemes that must not be opened get a handler as well. If the controller let one
    // through, the recorder would catch it and the comparison would fail, and no outside program
    // would start during the test.
    const QStringList schemes{"http", "https", "mailto", "file", "javascript", "lumeris"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    UiController *controller = makeController();
    std::unique_ptr<CoreActionsProvider> provider(controller->createActionsProvider(nullptr, false, QVariant()));
    provider->trigger(CoreActionValue(CoreAction::WebPop, 0, value), nullptr);
    // Opened on the next turn of the event loop, not within the action.
    QVERIFY(recorder.urls.isEmpty());
    // Two turns are run so that work queued by the first turn is carried out as well before the
    // result is read.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QStringList urls;
    for (const QUrl &url : recorder.urls)
        urls.append(url.toString());
    // The handlers are removed before the comparison, because a failing QCOMPARE leaves the method
    // at once and the registrations are global to the process.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(urls, opened);
}

// The answer is a standard button, with NoButton standing for a box that is closed without one.
// Only Yes applies the operation. Names are shown whole up to 30 characters; with 31, the first 30
// are followed by "...", and an empty name is replaced by the address.
void TestUiController::itemOperationConfirmation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<bool>("applied");
    const QString thirty(30, QLatin1Char('n'));
    QTest::newRow("yes") << "Short" << int(QDialogButtonBox::Yes) << "Short" << true;
    QTest::newRow("no") << "Short" << int(QDialogButtonBox::No) << "Short" << false;
    QTest::newRow("closed") << "Short" << int(QDialogButtonBox::NoButton) << "Short" << false;
    QTest::newRow("30 characters shown whole") << thirty << int(QDialogButtonBox::Yes) << thirty << true;
    QTest::newRow("31 characters cut") << thirty + "x" << int(QDialogButtonBox::Yes) << thirty + "..." << true;
    QTest::newRow("no name: the address") << "" << int(QDialogButtonBox::Yes) << "item@lumeris.test" << true;
}

void TestUiController::itemOperationConfirmation()
{
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(QString, shownName);
    QFETCH(bool, applied);
    UiController *controller = makeController();
    CoreItem *item = m_account->coreService()->addItem(1, name, QStringLiteral("item@lumeris.test"));
    std::unique_ptr<CoreActionsProvider> provider(controller->createActionsProvider(nullptr, false, QVariant()));
    // Has to exist before the trigger: the question is modal and trigger() does not return until
    // it has been answered, so there is no later point at which to press a button.
    ModalBoxAnswerer answerer(static_cast<QDialogButtonBox::StandardButton>(answer));
    provider->trigger(CoreActionValue(CoreAction::DeleteContact, 0, QVariant()), item);
    QVERIFY(answerer.answered());
    QVERIFY(answerer.text().contains(shownName));
    // Guards against a name cut too late. For the row of 30 letters, a text with one more "n"
    // directly after the shown name would fail here.
    QVERIFY(!answerer.text().contains(shownName + QLatin1Char('n')));
    QCOMPARE(m_account->coreService()->itemOperations(), applied ? QList<int>{1} : QList<int>{});
}

// The controller is destroyed while trigger() is still waiting inside its question. When Yes
// arrives afterwards, the code must notice that the controller is gone, return cleanly and leave
// the item untouched.
void TestUiController::signOutDuringTheItemQuestion()
{
    UiController *controller = makeController();
    CoreItem *item = m_account->coreService()->addItem(1, QStringLiteral("Asked About"),
                                                       QStringLiteral("item@lumeris.test"));
    std::unique_ptr<CoreActionsProvider> provider(controller->createActionsProvider(nullptr, false, QVariant()));
    // Signing out releases the controller while its question is open; the
    // answer comes after that.
    bool answered = false;
    // The box runs its own event loop inside trigger(), so a timer is the means to act while it is
    // open. It keeps polling until the box is visible.
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&] {
        MessageBoxDialog *box = visibleMessageBox();
        if (!box)
            return;
        // Stopping first keeps a later timeout from finding the same box and running these steps a
        // second time. The controller is then released before the click; with the click first, the
        // operation would simply be confirmed.
        poll.stop();
        m_controller.reset();
        answered = true;
        press(box, QDialogButtonBox::Yes);
    });
    poll.start();
    provider->trigger(CoreActionValue(CoreAction::DeleteContact, 0, QVariant()), item);
    // Without this check the test would also pass if no question had ever appeared, since the list
    // of operations would be empty then too.
    QVERIFY(answered);
    QVERIFY(!m_controller);
    QVERIFY(m_account->coreService()->itemOperations().isEmpty());
}

// Kinds 1, 4 and 5 follow setting 36: when it is false the action runs at once without a box. Kind
// 7 asks regardless of it and its box is not application modal. Kind 0 neither asks nor runs
// anything. In the rows with a box, Yes is the one answer that executes.
void TestUiController::confirmationKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("setting36");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<bool>("applicationModal");
    QTest::addColumn<int>("executed");
    for (const int kind : {1, 4, 5}) {
        const QByteArray name = "kind " + QByteArray::number(kind);
        QTest::newRow(name + ", yes") << kind << QVariant() << "yes" << true << true << 1;
        QTest::newRow(name + ", no") << kind << QVariant() << "no" << true << true << 0;
        QTest::newRow(name + ", closed") << kind << QVariant() << "close" << true << true << 0;
        QTest::newRow(name + ", finish()") << kind << QVariant() << "finish" << true << true << 0;
        QTest::newRow(name + ", not asked") << kind << QVariant(false) << "" << false << false << 1;
    }
    QTest::newRow("kind 7, yes") << 7 << QVariant() << "yes" << true << false << 1;
    QTest::newRow("kind 7, no") << 7 << QVariant() << "no" << true << false << 0;
    QTest::newRow("kind 7 asks whatever 36 says") << 7 << QVariant(false) << "yes" << true << false << 1;
    QTest::newRow("kind 7, finish()") << 7 << QVariant(false) << "finish" << true << false << 0;
    QTest::newRow("kind 0") << 0 << QVariant() << "" << false << false << 0;
}

// Calls the provider's confirmation directly with a list of the given kind. Unlike the item
// question, requestConfirmation() returns while the box is open, so the test can look at the box
// and answer it afterwards.
void TestUiController::confirmationKinds()
{
    QFETCH(int, kind);
    QFETCH(QVariant, setting36);
    QFETCH(QString, answer);
    QFETCH(bool, boxShown);
    QFETCH(bool, applicationModal);
    QFETCH(int, executed);
    m_account = makeAccount();
    writeAccountSetting(m_account.get(), 36, setting36);
    UiController *controller = makeController();
    CoreObjectList target(kind, {});
    std::unique_ptr<CoreActionsProvider> provider(controller->createActionsProvider(nullptr, true, QVariant()));
    provider->requestConfirmation(&target, CoreActionValue(CoreAction::Call, 0, QVariant()), nullptr);

    const QList<MessageBoxDialog *> boxes = shownBoxes();
    QCOMPARE(boxes.size(), boxShown ? 1 : 0);
    if (boxShown) {
        MessageBoxDialog *box = boxes.first();
        QCOMPARE(box->windowModality() == Qt::ApplicationModal, applicationModal);
        // Nothing may have run while the question is still open; the execution has to come from
        // the answer.
        QCOMPARE(CoreActionsProvider::executions().size(), 0);
        if (answer == QLatin1String("yes"))
            press(box, QDialogButtonBox::Yes);
        else if (answer == QLatin1String("no"))
            press(box, QDialogButtonBox::No);
        else if (answer == QLatin1String("finish"))
            box->finish();
        else
            box->closeBox();
        QTRY_VERIFY(shownBoxes().isEmpty());
    }
    const QList<CoreActionsProvider::Execution> runs = CoreActionsProvider::executions();
    QCOMPARE(runs.size(), executed);
    // The run must carry the same target object and action id that went into the request, not
    // copies or defaults.
    for (const CoreActionsProvider::Execution &run : runs) {
        QCOMPARE(run.target.data(), &target);
        QCOMPARE(run.actionId, int(CoreAction::Call));
    }
}

// The target of a pending confirmation can be deleted before the answer. Kind 4 is used because it
// asks by default; after the list is destroyed, Yes must execute nothing instead of using the dead
// pointer.
void TestUiController::confirmationDropsAGoneTarget()
{
    UiController *controller = makeController();
    auto target = std::make_unique<CoreObjectList>(4, QList<QObject *>{});
    std::unique_ptr<CoreActionsProvider> provider(controller->createActionsProvider(nullptr, true, QVariant()));
    provider->requestConfirmation(target.get(), CoreActionValue(CoreAction::Call, 0, QVariant()), nullptr);
    const QList<MessageBoxDialog *> boxes = shownBoxes();
    QCOMPARE(boxes.size(), 1);
    target.reset();
    press(boxes.first(), QDialogButtonBox::Yes);
    QVERIFY(CoreActionsProvider::executions().isEmpty());
}

// An empty answer means finish() when a box is shown, and an empty shownTitle means that no box is
// expected. As with item names, 30 characters are shown whole, while 31 become the first 30
// followed by "...".
void TestUiController::accountOperation_data()
{
    QTest::addColumn<QVariant>("setting34");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QList<int>>("operations");
    const QString thirty(30, QLatin1Char('t'));
    QTest::newRow("continue") << QVariant() << "Line" << "Continue" << "Line" << QList<int>{7};
    QTest::newRow("cancel") << QVariant() << "Line" << "Cancel" << "Line" << QList<int>{};
    QTest::newRow("finish()") << QVariant() << "Line" << "" << "Line" << QList<int>{};
    QTest::newRow("30 characters") << QVariant() << thirty << "Continue" << thirty << QList<int>{7};
    QTest::newRow("31 characters") << QVariant() << thirty + "x" << "Continue" << thirty + "..." << QList<int>{7};
    QTest::newRow("not asked") << QVariant(false) << "Line" << "" << "" << QList<int>{7};
}

// Drives the slot through a real QAction, since the slot takes the account id from the data of the
// action that triggered it. Calling the slot directly would leave it without that id.
void TestUiController::accountOperation()
{
    QFETCH(QVariant, setting34);
    QFETCH(QString, title);
    QFETCH(QString, answer);
    QFETCH(QString, shownTitle);
    QFETCH(QList<int>, operations);
    m_account = makeAccount();
    writeAccountSetting(m_account.get(), 34, setting34);
    UiController *controller = makeController();
    m_account->coreService()->addAccount(7, title);
    QAction command(QStringLiteral("operation"));
    command.setData(7);
    connect(&command, &QAction::triggered, controller, &UiController::onConfirmAccountAction);
    command.trigger();

    const QList<MessageBoxDialog *> boxes = shownBoxes();
    QCOMPARE(boxes.size(), shownTitle.isEmpty() ? 0 : 1);
    if (!boxes.isEmpty()) {
        MessageBoxDialog *box = boxes.first();
        QVERIFY(boxText(box).contains(shownTitle));
        // For the title of 30 letters this fails if the box shows a 31st "t" right after them.
        QVERIFY(!boxText(box).contains(shownTitle + QLatin1Char('t')));
        // The operation may not run while the box is open, even though the command has already
        // been triggered.
        QVERIFY(m_account->coreService()->accountOperations().isEmpty());
        if (answer.isEmpty()) {
            box->finish();
        } else {
            QPushButton *button = buttonWithText(box, answer);
            QVERIFY(button);
            button->click();
        }
        QTRY_VERIFY(shownBoxes().isEmpty());
    }
    QCOMPARE(m_account->coreService()->accountOperations(), operations);

    // A command without data, or for an account that is gone, does nothing.
    command.setData(QVariant());
    command.trigger();
    command.setData(8);
    command.trigger();
    QVERIFY(shownBoxes().isEmpty());
    // Compared with the same list as before: a row that ended with {7} must still have exactly one
    // 7, so neither of the two extra triggers may repeat the operation.
    QCOMPARE(m_account->coreService()->accountOperations(), operations);
}

// Opens the account's text dialog from an action, submits an edited text, and then checks that a
// second dialog disappears with the controller without sending an answer.
void TestUiController::accountTextView()
{
    // The dialog is not handed out by the controller, so it is looked up among the top-level
    // widgets. The result is null when none is visible.
    const auto shownDialog = []() -> AccountErrorDialog * {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<AccountErrorDialog *>(widget);
            if (dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    };
    UiController *controller = makeController();
    m_account->coreService()->addAccount(7, QStringLiteral("Office line"));
    QAction command(QStringLiteral("name"));
    command.setData(7);
    connect(&command, &QAction::triggered, controller, &UiController::onShowAccountErrorAction);
    command.trigger();

    // QPointer turns null when the dialog is deleted, which is how the test sees that it is really
    // gone and not merely hidden.
    QPointer<AccountErrorDialog> dialog = shownDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->form()->entryEdit->text(), QStringLiteral("Office line"));
    // The blanks around the text must be trimmed: "  Home line  " arrives at the account as "Home
    // line".
    dialog->form()->entryEdit->setText(QStringLiteral("  Home line  "));
    dialog->submit();
    QTRY_VERIFY(!dialog);
    const QStringList answers{QStringLiteral("Home line")};
    QCOMPARE(m_account->coreService()->account(7).account()->textAnswers(), answers);

    // An open dialog goes with the controller, and answers no one.
    command.trigger();
    dialog = shownDialog();
    QVERIFY(dialog);
    m_controller.reset();
    QTRY_VERIFY(!dialog);
    // Still the single answer from the first dialog; closing the second one must not add an empty
    // or unchanged text.
    QCOMPARE(m_account->coreService()->account(7).account()->textAnswers(), answers);
}

// Both slots read the value from the action's data and the target items from a property on the
// action. The test passes that property in the three forms accepted: a QVariantList, a QList<int>
// and a single int.
void TestUiController::itemValueAndFlagCommands()
{
    UiController *controller = makeController();
    CoreService *service = m_account->coreService();
    CoreItem *first = service->addItem(1, QStringLiteral("First"), QString());
    CoreItem *second = service->addItem(2, QStringLiteral("Second"), QString());
    QAction value(QStringLiteral("value"));
    value.setData(4);
    // No item has id 9. It sits in the middle so that the test shows an unknown id being skipped
    // while item 2 behind it still gets the value.
    value.setProperty(UiController::itemIdsProperty, QVariantList{1, 9, 2});
    connect(&value, &QAction::triggered, controller, &UiController::onItemValueAction);
    value.trigger();
    QCOMPARE(first->itemValue(), 4);
    QCOMPARE(second->itemValue(), 4);
    // The group entries of the menus hand their keys over as ints.
    value.setData(5);
    value.setProperty(UiController::itemIdsProperty, QVariant::fromValue(QList<int>{2, 9}));
    value.trigger();
    // Item 1 keeps its 4 because the second trigger names just 2 and 9; the ids from the first
    // trigger must not linger.
    QCOMPARE(first->itemValue(), 4);
    QCOMPARE(second->itemValue(), 5);

    QAction flag(QStringLiteral("flag"));
    flag.setData(6);
    flag.setProperty(UiController::itemIdsProperty, 2);
    connect(&flag, &QAction::triggered, controller, &UiController::onItemFlagAction);
    flag.trigger();
    QCOMPARE(first->itemFlag(), 0);
    QCOMPARE(second->itemFlag(), 6);

    // Without data nothing is applied.
    flag.setData(QVariant());
    flag.setProperty(UiController::itemIdsProperty, 1);
    flag.trigger();
    QCOMPARE(first->itemFlag(), 0);
}

// The text depends on both columns: a moved count of 0 gives the sentence without a number,
// whereas a failed move states the count even when it is 0.
void TestUiController::countNoticeTexts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("text");
    QTest::newRow("moved, 3") << 3 << true << "3 session(s) were moved to this device.";
    QTest::newRow("moved, 0") << 0 << true << "The session was moved to this device.";
    QTest::newRow("not moved, 0") << 0 << false << "0 session(s) could not be moved to this device.";
}

void TestUiController::countNoticeTexts()
{
    QFETCH(int, count);
    QFETCH(bool, flag);
    QFETCH(QString, text);
    // The returned pointer is not needed, but the controller must exist before the notice is
    // raised, as it is the one that turns the notice into a box.
    makeController();
    m_account->sessionRegistry()->raiseCountNotice(count, flag);
    // The notice arrives queued, and its box shows on a later turn.
    QVERIFY(messageBoxes().isEmpty());
    QTRY_COMPARE(shownBoxes().size(), 1);
    QCOMPARE(boxText(shownBoxes().first()), text);
}

// Takes the first question through its three endings: answered in the box, skipped because an
// answer is stored, and closed because the answer came from another place. The answer lives in the
// global setting 82.
void TestUiController::firstQuestion()
{
    UiController *controller = makeController();
    controller->askFirstRunQuestion();
    QList<MessageBoxDialog *> boxes = shownBoxes();
    QCOMPARE(boxes.size(), 1);
    press(boxes.first(), QDialogButtonBox::No);
    QCOMPARE(localSetting(82), QVariant(false));
    QTRY_VERIFY(shownBoxes().isEmpty());

    // Answered: not asked again.
    controller->askFirstRunQuestion();
    QVERIFY(shownBoxes().isEmpty());

    // An answer stored from elsewhere closes a box still open.
    writeLocalSetting(82, QVariant());
    controller->askFirstRunQuestion();
    QCOMPARE(shownBoxes().size(), 1);
    m_account->firstQuestionReceiver()->answer(true);
    QTRY_VERIFY(shownBoxes().isEmpty());
    QCOMPARE(localSetting(82), QVariant(true));
}

// A missing 68 leads to the question only if 225 is on, and a missing 67 only if 416 and 12 are
// both on. If neither case applies, the step passes at once, so passed is 1 without a box. When
// asked, Yes passes, while No and finish() do not.
void TestUiController::secondQuestion_data()
{
    QTest::addColumn<Values>("configuration");
    QTest::addColumn<QVariant>("setting67");
    QTest::addColumn<QVariant>("setting68");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("passed");
    const Values all{{225, true}, {416, true}, {12, true}};
    QTest::newRow("yes") << all << QVariant() << QVariant() << "yes" << true << 1;
    QTest::newRow("no") << all << QVariant() << QVariant() << "no" << true << 0;
    QTest::newRow("finish()") << all << QVariant() << QVariant() << "finish" << true << 0;
    // Here 68 is stored as false and the step still passes: what counts is that an answer exists,
    // not which one it is.
    QTest::newRow("both answered") << all << QVariant(true) << QVariant(false) << "" << false << 1;
    QTest::newRow("68 missing, 225 on") << Values{{225, true}} << QVariant(true) << QVariant() << "yes" << true << 1;
    QTest::newRow("68 missing, 225 off") << Values{{416, true}, {12, true}} << QVariant(true) << QVariant() << ""
                                         << false << 1;
    QTest::newRow("67 missing, 416 and 12 on") << Values{{416, true}, {12, true}} << QVariant() << QVariant(true)
                                               << "no" << true << 0;
    QTest::newRow("67 missing, 12 off") << Values{{416, true}} << QVariant() << QVariant(true) << "" << false << 1;
    QTest::newRow("nothing configured") << Values{} << QVariant() << QVariant() << "" << false << 1;
}

// Counts secondQuestionPassed with a spy. The signal must not come while the box is open, must
// come once for Yes, and must come straight away when there is nothing to ask.
void TestUiController::secondQuestion()
{
    QFETCH(Values, configuration);
    QFETCH(QVariant, setting67);
    QFETCH(QVariant, setting68);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(int, passed);
    m_account = makeAccount(configuration);
    writeAccountSetting(m_account.get(), 67, setting67);
    writeAccountSetting(m_account.get(), 68, setting68);
    UiController *controller = makeController();
    QSignalSpy passedSpy(controller, &UiController::secondQuestionPassed);
    controller->askSecondFirstRunQuestion();
    const QList<MessageBoxDialog *> boxes = shownBoxes();
    QCOMPARE(boxes.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(passedSpy.count(), 0);
        if (answer == QLatin1String("yes"))
            press(boxes.first(), QDialogButtonBox::Yes);
        else if (answer == QLatin1String("no"))
            press(boxes.first(), QDialogButtonBox::No);
        else
            boxes.first()->finish();
        QTRY_VERIFY(shownBoxes().isEmpty());
        if (answer != QLatin1String("finish")) {
            // Both answers are stored, so the question is not asked again.
            const QVariant yes(answer == QLatin1String("yes"));
            // One answer is written to both settings, even over a value that was already there: in
            // the row "67 missing, 416 and 12 on", setting 68 starts as true and is false after
            // No.
            QCOMPARE(accountSetting(m_account.get(), 67), yes);
            QCOMPARE(accountSetting(m_account.get(), 68), yes);
            controller->askSecondFirstRunQuestion();
            QVERIFY(shownBoxes().isEmpty());
            // The second call finds both answers stored and passes without asking. After No the
            // count goes from 0 to 1, after Yes from 1 to 2, which is why this branch returns
            // before the plain comparison at the end.
            QCOMPARE(passedSpy.count(), passed + 1);
            return;
        }
    }
    // Reached by the rows without a box and by the finish() row, where the dismissed question must
    // not have let the step pass.
    QCOMPARE(passedSpy.count(), passed);
}

QTEST_MAIN(TestUiController)
#include "tst_uicontroller.moc"
