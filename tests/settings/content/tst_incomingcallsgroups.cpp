// The simultaneous-ring and remote-locations groups of the Incoming Calls
// page over a signed-in core with its real content: which rows show, what
// the user's numbers and edits send and what the provider's answers
// (granted, refused, left unanswered) leave on the page, changes from the
// other side while the page is shown, the replacement of a location's
// number (a refused one keeps the old location; a rebuild while it is on
// its way keeps the waiting values), and both groups in the settings view
// (any QML warning fails).

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/control/CoreControl.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/RemoteLocation.h"
#include "commscore/services/callservices/RemoteLocationModel.h"
#include "commscore/services/callservices/RemoteLocationService.h"
#include "commscore/services/callservices/SimultaneousRingEntry.h"
#include "commscore/services/callservices/SimultaneousRingService.h"
#include "settings/content/AnywhereLocationItem.h"
#include "settings/content/IncomingCallsSettingsContent.h"
#include "settings/content/SettingsContents.h"
#include "settings/content/SimultaneousRingDetailItem.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSection.h"
#include "tests/settings/content/SettingsViewHost.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/SignedInCore.h"
#include "translations/LumerisTranslations.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using QuickItems::findItem;
using namespace SettingsItemTextId;

namespace {

// load() lists this number in refusedNumbers, so a change that carries it is answered with error
// 403. A test that expects a number to be granted must use another one.
const QString refusedNumber = QStringLiteral("+1 900 555 0199");
// init() loads home first and switched on, office second and switched off. The tests rely on that
// order when they take location row 0 or 1.
const QString home = QStringLiteral("+1 555 0166");
const QString office = QStringLiteral("+1 555 0167");
// The answer confirmation of the numbers.
constexpr int confirmationConfiguration = 247;

// An empty string in the list is passed on as an entry without a number, which ringRows() uses on
// purpose. The option of the state keeps its default.
SimultaneousRingService::State ringWith(const QStringList &numbers, bool active = true)
{
    SimultaneousRingService::State state;
    state.active = active;
    for (const QString &number : numbers)
        state.numbers.append({number, false});
    return state;
}

// The call control and divert values keep their defaults here. The edit tests switch them on
// later, so a value that got lost on the way shows up.
RemoteLocation::Values locationValues(const QString &number, const QString &description, bool active)
{
    RemoteLocation::Values values;
    values.number = number;
    values.description = description;
    values.active = active;
    return values;
}

// Searches depth first and gives up on a whole branch as soon as its top item is invisible, so an
// item that exists inside a closed pane counts as absent. With several rows of the same kind the
// first one found is returned. A null root gives null.
QQuickItem *shownItem(QQuickItem *root, const QString &name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    // The visual children are walked, not the QObject children, because items made by a view's
    // delegates need not have the QObject parent that matches their place on the screen.
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = shownItem(child, name))
            return found;
    }
    return nullptr;
}

// Whether a shown item of that name shows a text with part in it.
bool shownTextContaining(QQuickItem *root, const QString &name, const QString &part)
{
    if (!root || !root->isVisible())
        return false;
    // A name match with another text does not end the search, since several items may share the
    // name. The walk goes on through its children and the remaining branches.
    if (root->objectName() == name && root->property("text").toString().contains(part))
        return true;
    const QList<QQuickItem *> children = root->childItems();
    return std::any_of(children.cbegin(), children.cend(),
                       [&](QQuickItem *child) { return shownTextContaining(child, name, part); });
}

// The search has to reach nested items too: the option and the switch of the ring group are
// children of the group and are fetched through here. It returns null if no section has the item,
// and many callers use the result without a check.
SettingsItem *findItemOf(SettingsPage *page, int textId)
{
    for (SettingsSection *section : page->sections()) {
        if (SettingsItem *item = section->findItem(textId))
            return item;
    }
    return nullptr;
}

// The rows are the children of the group's fourth child, after the description, the option and the
// switch. The free row is among them, so nine numbers give ten rows. A group that is missing or
// has fewer children gives an empty list.
QList<SimultaneousRingDetailItem *> ringRowsOf(SettingsPage *page)
{
    QList<SimultaneousRingDetailItem *> rows;
    SettingsItem *group = findItemOf(page, SimultaneousRing);
    if (!group || group->childCount() < 4)
        return rows;
    for (SettingsItem *child : group->childAt(3)->childItems())
        rows.append(qobject_cast<SimultaneousRingDetailItem *>(child));
    return rows;
}

// A row without an entry is the free one, and only the last row is looked at. With ten numbers the
// last row has an entry, so the result is null, which is also what a page without the group gives.
SimultaneousRingDetailItem *freeRingRow(SettingsPage *page)
{
    const QList<SimultaneousRingDetailItem *> rows = ringRowsOf(page);
    return !rows.isEmpty() && !rows.last()->entry() ? rows.last() : nullptr;
}

// Text typed into the free row is left out, as that row has no entry. The list therefore holds
// numbers with an entry behind them and not what the user is still typing.
QStringList ringRowNumbers(SettingsPage *page)
{
    QStringList numbers;
    for (SimultaneousRingDetailItem *row : ringRowsOf(page)) {
        if (row->entry())
            numbers << row->phoneNumber();
    }
    return numbers;
}

// This group is laid out differently from the ring group: the locations are the children of its
// third child, and the free row is the fourth child itself. The result therefore does not include
// the free row.
QList<AnywhereLocationItem *> locationRows(SettingsPage *page)
{
    QList<AnywhereLocationItem *> rows;
    SettingsItem *group = findItemOf(page, AnywhereLocations);
    if (!group || group->childCount() < 4)
        return rows;
    for (SettingsItem *child : group->childAt(2)->childItems())
        rows.append(qobject_cast<AnywhereLocationItem *>(child));
    return rows;
}

// Exactly four children are expected. If the layout of the group grows, this returns null and the
// tests that use the free row have to be adapted together with locationRows().
AnywhereLocationItem *freeLocationRow(SettingsPage *page)
{
    SettingsItem *group = findItemOf(page, AnywhereLocations);
    return group && group->childCount() == 4 ? qobject_cast<AnywhereLocationItem *>(group->childAt(3)) : nullptr;
}

QStringList locationRowNumbers(SettingsPage *page)
{
    QStringList numbers;
    for (AnywhereLocationItem *row : locationRows(page))
        numbers << row->phoneNumber();
    return numbers;
}

// The order is the provider's and can differ from the one on the page. After home is replaced the
// provider holds office and then the new number, while the page shows the new number first.
QStringList providerLocationNumbers(const RemoteLocationService *service)
{
    QStringList numbers;
    for (const RemoteLocation::Values &values : service->providerState().locations)
        numbers << values.number;
    return numbers;
}

} // namespace

// Each test starts from the state that init() loads, or loads its own before buildPage(), then
// edits rows or changes the provider's side, waits until the service is idle and compares the page
// with what the service holds. The signed-in core is shared by all tests and the model is made
// anew for each. Rows are mostly fetched again after an answer, because an answer may rebuild
// them.
class TestIncomingCallsGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ringRows_data();
    void ringRows();
    void ringAddition_data();
    void ringAddition();
    void typedRingNumbersAreChecked_data();
    void typedRingNumbersAreChecked();
    void ringEntryEdits();
    void ringFromTheOtherSide();
    void ringIncomplete();
    void locationRowsAndOrder();
    void locationAddition_data();
    void locationAddition();
    void locationEdits();
    void numberChangeReplacesTheLocation_data();
    void numberChangeReplacesTheLocation();
    void rebuildDuringAReplacement();
    void locationsFromTheOtherSide();
    void groupsInTheSettingsView();

private:
    void load(const SimultaneousRingService::State &ring, const QVector<RemoteLocation::Values> &locations);
    SettingsPage *buildPage();
    // This and the two shortcuts below go through the account at each call, so they are for use
    // after initTestCase() has started the core.
    CallServiceManager *manager() const { return m_core.account()->callServiceManager(); }
    SimultaneousRingService *ring() const { return manager()->simultaneousRingService(); }
    RemoteLocationService *locations() const { return manager()->remoteLocationService(); }

    // Declared before the model so that it is destroyed after it: members go in reverse order, and
    // the model is built for this core's account.
    SignedInCore m_core{QStringLiteral("rings@lumeris.test"), QStringLiteral("Ring Tester")};
    // Filled by setUpPages() during the start of the core. It collects over the whole run, so a
    // test that judges the warnings has to clear it first.
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<SettingsModel> m_model;
};

void TestIncomingCallsGroups::initTestCase()
{
    CoreControl::reset();
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, &registerQmlTypes); }));
    // Contents and translations are set up once, ahead of every page: pages come only from
    // buildPage(), which the tests call after this function.
    registerSettingsContents();
    initialiseLumerisTranslations();
}

// QtTest calls this before every data row, too. The base state is one ringing number with the ring
// active, and two locations of which only home is on.
void TestIncomingCallsGroups::init()
{
    CoreControl::setConfigurationValue(236, true);
    load(ringWith({QStringLiteral("+1 555 0123")}),
         {locationValues(home, QStringLiteral("Home"), true), locationValues(office, QStringLiteral("Office"), false)});
}

void TestIncomingCallsGroups::cleanup()
{
    // The model goes first, and then the deletions that were put off are carried out at once.
    // Without the second step objects released with deleteLater() could live on into the next test
    // and react to the state it loads.
    m_model.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Both values are overwritten with an invalid QVariant, so the confirmation that one test
    // switched on does not reach the next one.
    for (const int id : {236, confirmationConfiguration})
        CoreControl::setConfigurationValue(id, QVariant());
}

// Replaces the whole state on the provider's side and also resets how it answers. It has to run
// before buildPage() in a test that wants other numbers than those of init().
void TestIncomingCallsGroups::load(const SimultaneousRingService::State &ringState,
                                   const QVector<RemoteLocation::Values> &locationList)
{
    ProviderCallServices data;
    data.services.insert(CallService::SimultaneousRing, CallService::State());
    data.services.insert(CallService::RemoteLocations, CallService::State());
    data.simultaneousRing = ringState;
    data.remoteLocations = {true, locationList};
    data.refusedNumbers << refusedNumber;
    manager()->load(data);
    // No delay still does not mean an answer within the call: the tests see the waiting state
    // right after sending. The 20 ms limit ends an unanswered request long before the QTRY checks
    // give up.
    manager()->setAnswerDelayMs(0);
    manager()->setRequestTimeoutMs(20);
    // Needed on every load, since the rows for unanswered requests leave the provider silent when
    // they end.
    manager()->setAnswering(true);
}

// The page is reached through m_model, so the pointer is good until the next buildPage() or
// cleanup(). A service that stays busy only gives a warning here, and the checks of the test then
// decide.
SettingsPage *TestIncomingCallsGroups::buildPage()
{
    m_model = std::make_unique<SettingsModel>(nullptr, nullptr);
    m_model->rebuildPages(SettingsContext::forAccount(m_core.account()));
    SettingsPage *page = m_model->findPage(SettingsPageType::IncomingCalls);
    // The rows ask the provider for each location's details first.
    if (locations() && !QTest::qWaitFor([this] { return locations()->isIdle(); }, 5000))
        qWarning("The remote locations stayed busy");
    return page;
}

void TestIncomingCallsGroups::ringRows_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<bool>("confirmationOffered");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("freeRow");

    QStringList nine;
    // Gives +1 555 0110 to +1 555 0118. The rows below add 0120 and more to cross the limit of
    // ten: nine numbers leave room for a free row, ten fill the list, and of twelve only ten are
    // shown.
    for (int i = 0; i < 9; ++i)
        nine << QStringLiteral("+1 555 01%1").arg(10 + i);
    QTest::newRow("none") << QStringList() << false << 0 << true;
    QTest::newRow("nine numbers") << nine << false << 9 << true;
    QTest::newRow("ten numbers") << (nine + QStringList{"+1 555 0120"}) << false << 10 << false;
    QTest::newRow("twelve numbers") << (nine + QStringList{"+1 555 0120", "+1 555 0121", "+1 555 0122"}) << false
                                    << 10 << false;
    // Three entries, of which the middle one has no number, give two rows with a number and the
    // free row, so three rows in all.
    QTest::newRow("an entry without a number") << QStringList{"+1 555 0110", "", "+1 555 0111"} << false << 2
                                               << true;
    QTest::newRow("confirmation offered") << QStringList{"+1 555 0110", "+1 555 0111"} << true << 2 << true;
}

void TestIncomingCallsGroups::ringRows()
{
    QFETCH(QStringList, numbers);
    QFETCH(bool, confirmationOffered);
    QFETCH(int, rows);
    QFETCH(bool, freeRow);

    // Set before the page is built, so the rows are made with the confirmation already offered or
    // not.
    CoreControl::setConfigurationValue(confirmationConfiguration, confirmationOffered);
    load(ringWith(numbers), {});
    SettingsPage *page = buildPage();
    SettingsItem *group = findItemOf(page, SimultaneousRing);
    QVERIFY(group);
    // ringRowsOf() relies on this layout. A child added before the rows breaks the helper as well
    // as this check.
    QCOMPARE(group->childCount(), 4);
    QCOMPARE(group->childAt(0)->textId(), int(SimultaneousRingDesc));
    QCOMPARE(group->childAt(1)->textId(), int(SimultaneousRingOption));
    QCOMPARE(group->childAt(2)->textId(), int(SimultaneousRingActive));

    const QList<SimultaneousRingDetailItem *> shown = ringRowsOf(page);
    // The free row counts as a shown row: nine numbers give 9 + 1 = 10, and ten give 10 + 0.
    QCOMPARE(shown.size(), rows + (freeRow ? 1 : 0));
    QCOMPARE(bool(freeRingRow(page)), freeRow);
    for (SimultaneousRingDetailItem *row : shown) {
        // Only a row with an entry has the box.
        QCOMPARE(row->showAnswerConfirmation(), confirmationOffered && row->entry());
        if (row->entry())
            QVERIFY(!row->phoneNumber().isEmpty());
    }
}

void TestIncomingCallsGroups::ringAddition_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<QStringList>("numbersAfter");
    QTest::addColumn<int>("errorTextId");
    QTest::addColumn<QString>("errorPart");

    QTest::newRow("granted") << "+1 555 0130" << true << QStringList{"+1 555 0123", "+1 555 0130"} << int(NoError)
                             << QString();
    QTest::newRow("refused") << refusedNumber << true << QStringList{"+1 555 0123"} << int(SimultaneousRingFailed)
                             << "cannot ring with your calls. – The provider refused the change (error 403)";
    // This is the number init() has loaded, so the provider already holds it and answers with 409
    // instead of 403.
    QTest::newRow("a number that rings already")
        << "+1 555 0123" << true << QStringList{"+1 555 0123"} << int(SimultaneousRingFailed) << "(error 409)";
    QTest::newRow("left unanswered") << "+1 555 0130" << false << QStringList{"+1 555 0123"}
                                     << int(SimultaneousRingFailed) << "did not answer in time";
}

void TestIncomingCallsGroups::ringAddition()
{
    QFETCH(QString, number);
    QFETCH(bool, answering);
    QFETCH(QStringList, numbersAfter);
    QFETCH(int, errorTextId);
    QFETCH(QString, errorPart);

    SettingsPage *page = buildPage();
    SettingsItem *group = findItemOf(page, SimultaneousRing);
    // The waiting state and the error of an addition are kept by the group's parent and not by the
    // free row, so both are read from there.
    SettingsItem *column = qobject_cast<SettingsItem *>(group->parent());
    QVERIFY(column);
    // The provider falls silent only after buildPage(), because the page's own questions about the
    // locations need their answers first.
    manager()->setAnswering(answering);
    SimultaneousRingDetailItem *freeRow = freeRingRow(page);
    QVERIFY(freeRow);
    // The request is sent within this call. That is why the waiting state can be checked on the
    // next line without running the event loop.
    freeRow->setPhoneNumber(number);
    QVERIFY(column->isWaiting());
    // The row waits for the answer: typing again sends nothing more.
    freeRow->setPhoneNumber(QStringLiteral("+1 555 0131"));
    QCOMPARE(ring()->requests().size(), 1);
    QTRY_VERIFY(ring()->isIdle());

    QVERIFY(!column->isWaiting());
    QCOMPARE(ringRowNumbers(page), numbersAfter);
    QCOMPARE(column->errorTextId(), errorTextId);
    QVERIFY2(column->errorText().contains(errorPart), qPrintable(column->errorText()));
    // A free row is there for the next number, also after a failure.
    QVERIFY(freeRingRow(page));
    QVERIFY(freeRingRow(page)->phoneNumber().isEmpty());
    // In the failing rows +1 555 0123 still rings and the ring is still active, yet the group is
    // expected to lose its active mark together with the error.
    QCOMPARE(group->isActive(), errorTextId == NoError);
}

void TestIncomingCallsGroups::typedRingNumbersAreChecked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("errorTextId");

    // Empty and blank input in the free row is no mistake, as there is nothing to add. The other
    // rows hold text that must be rejected before it is sent.
    QTest::newRow("empty") << "" << int(NoError);
    QTest::newRow("blanks") << "   " << int(NoError);
    QTest::newRow("letters") << "call me" << int(InvalidPhoneNumber);
    QTest::newRow("two digits") << "12" << int(InvalidPhoneNumber);
    QTest::newRow("plus inside") << "555+0100" << int(InvalidPhoneNumber);
}

void TestIncomingCallsGroups::typedRingNumbersAreChecked()
{
    QFETCH(QString, typed);
    QFETCH(int, errorTextId);

    SettingsPage *page = buildPage();
    SimultaneousRingDetailItem *freeRow = freeRingRow(page);
    freeRow->setPhoneNumber(typed);
    QCOMPARE(freeRow->errorTextId(), errorTextId);
    // The same check holds on a row with a number.
    SimultaneousRingDetailItem *numberRow = ringRowsOf(page).first();
    // An emptied number would remove the entry, as ringEntryEdits() shows, so the empty and blank
    // rows type an x here. The number row thus gets invalid text in every data row.
    numberRow->setPhoneNumber(typed.trimmed().isEmpty() ? QStringLiteral("x") : typed);
    QCOMPARE(numberRow->errorTextId(), int(InvalidPhoneNumber));
    // The entry keeps its number while the row shows the error: rejected text does not reach the
    // entry.
    QCOMPARE(numberRow->entry()->number(), QStringLiteral("+1 555 0123"));
    QVERIFY(ring()->isIdle());
    QVERIFY(ring()->requests().isEmpty());
    // A free row that got a good number after all sends it.
    freeRow->setPhoneNumber(QStringLiteral("+1 555 0140"));
    QCOMPARE(freeRow->errorTextId(), int(NoError));
    // The count of one also proves that none of the rejected texts before it was sent.
    QCOMPARE(ring()->requests().size(), 1);
}

void TestIncomingCallsGroups::ringEntryEdits()
{
    CoreControl::setConfigurationValue(confirmationConfiguration, true);
    load(ringWith({QStringLiteral("+1 555 0123"), QStringLiteral("+1 555 0124")}), {});
    SettingsPage *page = buildPage();
    SimultaneousRingDetailItem *first = ringRowsOf(page).at(0);
    // The count is read after the provider has answered, so it also shows that the granted answer
    // does not signal the same change a second time.
    QSignalSpy confirmation(first, &SimultaneousRingDetailItem::answerConfirmationChanged);

    first->setAnswerConfirmation(true);
    QTRY_VERIFY(ring()->isIdle());
    QCOMPARE(confirmation.count(), 1);
    QVERIFY(ring()->state().numbers.at(0).answerConfirmation);

    // Another number replaces it in its place; an emptied number goes.
    ringRowsOf(page).at(0)->setPhoneNumber(QStringLiteral("+1 555 0125"));
    QTRY_VERIFY(ring()->isIdle());
    QCOMPARE(ringRowNumbers(page), (QStringList{"+1 555 0125", "+1 555 0124"}));
    ringRowsOf(page).at(1)->setPhoneNumber(QString());
    QTRY_VERIFY(ring()->isIdle());
    QCOMPARE(ringRowNumbers(page), QStringList{"+1 555 0125"});
    // One request each for the confirmation, the replacement and the removal. A ring number is
    // thus replaced in a single request.
    QCOMPARE(ring()->requests().size(), 3);
}

void TestIncomingCallsGroups::ringFromTheOtherSide()
{
    SettingsPage *page = buildPage();
    SettingsItem *group = findItemOf(page, SimultaneousRing);
    SettingsItem *option = findItemOf(page, SimultaneousRingOption);
    SettingsItem *activeSwitch = findItemOf(page, SimultaneousRingActive);
    QVERIFY(activeSwitch->isOn());
    QVERIFY(group->isActive());
    // A number typed into the free row while the other side changes things
    // stays with the row.
    freeRingRow(page)->setPhoneNumber(QStringLiteral("call"));

    // Switched off elsewhere: the switch follows, the group keeps its mark.
    SimultaneousRingService::State state = ring()->state();
    state.active = false;
    ring()->takeProviderState(state);
    QVERIFY(!activeSwitch->isOn());
    QVERIFY(group->isActive());
    QCOMPARE(freeRingRow(page)->phoneNumber(), QStringLiteral("call"));
    // The option and a number from elsewhere show at once.
    state.option = true;
    state.numbers.append({QStringLiteral("+1 555 0150"), false});
    ring()->takeProviderState(state);
    QVERIFY(option->isOn());
    QCOMPARE(ringRowNumbers(page), (QStringList{"+1 555 0123", "+1 555 0150"}));
    // The ring alone being off left the mark in place above. Now the option is on as well, and
    // with both together the mark goes.
    QVERIFY(!group->isActive());
    // Nothing the provider said went back to it.
    QVERIFY(ring()->requests().isEmpty());

    // The user's changes do go.
    activeSwitch->setOn(true);
    option->setOn(false);
    // Counted before the event loop runs, so each of the two switches sends its own request
    // without waiting for the other's answer.
    QCOMPARE(ring()->requests().size(), 2);
    QTRY_VERIFY(ring()->isIdle());
    QVERIFY(ring()->isActive());
    QVERIFY(!ring()->option());
    QVERIFY(group->isActive());
}

void TestIncomingCallsGroups::ringIncomplete()
{
    // ringWith() leaves the ring active, so this is a ring that is switched on with no number to
    // call. The group itself carries the error, and the first granted number clears it.
    load(ringWith({}), {});
    SettingsPage *page = buildPage();
    SettingsItem *group = findItemOf(page, SimultaneousRing);
    QCOMPARE(group->errorTextId(), int(SimultaneousRingIncomplete));
    QVERIFY2(group->errorText().contains(QStringLiteral("Simultaneous ring")), qPrintable(group->errorText()));
    QVERIFY(!group->isActive());
    freeRingRow(page)->setPhoneNumber(QStringLiteral("+1 555 0160"));
    QTRY_VERIFY(ring()->isIdle());
    QCOMPARE(group->errorTextId(), int(NoError));
    QVERIFY(group->isActive());
}

void TestIncomingCallsGroups::locationRowsAndOrder()
{
    SettingsPage *page = buildPage();
    SettingsItem *group = findItemOf(page, AnywhereLocations);
    QVERIFY(group);
    QCOMPARE(group->childCount(), 4);
    QCOMPARE(group->childAt(0)->textId(), int(AnywhereLocationsDesc));
    QCOMPARE(group->childAt(1)->textId(), int(AnywhereLocationsOption));
    QVERIFY(group->childAt(1)->isOn());
    QCOMPARE(locationRowNumbers(page), (QStringList{home, office}));
    const QList<AnywhereLocationItem *> rows = locationRows(page);
    QVERIFY(rows.at(0)->isActive());
    QCOMPARE(rows.at(0)->locationDescription(), QStringLiteral("Home"));
    QVERIFY(!rows.at(1)->isActive());
    QVERIFY(rows.at(0)->allowExpansion());
    AnywhereLocationItem *freeRow = freeLocationRow(page);
    QVERIFY(freeRow);
    QVERIFY(!freeRow->allowExpansion());
    QVERIFY(!freeRow->location());
    QVERIFY(group->isActive());
    // Showing the rows and their details sent nothing.
    QCOMPARE(locations()->requestCount(), 0);
    // The tester checks the model when it is made and again on each of its signals. In this mode a
    // broken model fails the test instead of only being logged.
    QAbstractItemModelTester tester(locations()->locationModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Two rows for two locations: the free row belongs to the page and is not part of the model.
    QCOMPARE(locations()->locationModel()->rowCount(), 2);
}

void TestIncomingCallsGroups::locationAddition_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<QStringList>("rowsAfter");
    QTest::addColumn<int>("errorTextId");
    QTest::addColumn<QString>("errorPart");

    const QString added = QStringLiteral("+1 555 0180");
    QTest::newRow("granted") << added << true << QStringList{home, office, added} << int(NoError) << QString();
    QTest::newRow("refused") << refusedNumber << true << QStringList{home, office} << int(AnywhereLocationFailed)
                             << "cannot be a location of your line. – The provider refused the change (error 403)";
    QTest::newRow("a location already") << home << true << QStringList{home, office} << int(AnywhereLocationFailed)
                                        << "(error 409)";
    QTest::newRow("left unanswered") << added << false << QStringList{home, office} << int(AnywhereLocationFailed)
                                     << "did not answer in time";
    // The number typed here is the plain word home and not the constant of that name. It fails the
    // check in the row, so the reason comes from the page and nothing is sent.
    QTest::newRow("not a number") << "home" << true << QStringList{home, office} << int(InvalidPhoneNumber)
                                  << "Enter a phone number";
}

void TestIncomingCallsGroups::locationAddition()
{
    QFETCH(QString, number);
    QFETCH(bool, answering);
    QFETCH(QStringList, rowsAfter);
    QFETCH(int, errorTextId);
    QFETCH(QString, errorPart);

    SettingsPage *page = buildPage();
    AnywhereLocationItem *freeRow = freeLocationRow(page);
    manager()->setAnswering(answering);
    freeRow->setPhoneNumber(number);
    QTRY_VERIFY(locations()->isIdle());
    QCOMPARE(locationRowNumbers(page), rowsAfter);
    // Unlike in the ring group the error is on the free row itself, and the same row object is
    // used before and after the answer.
    QCOMPARE(freeRow->errorTextId(), errorTextId);
    QVERIFY2(freeRow->errorText().contains(errorPart), qPrintable(freeRow->errorText()));
    // Granted, the free row is empty for the next one; otherwise it keeps
    // the number to be tried again.
    QCOMPARE(freeRow->phoneNumber().isEmpty(), errorTextId == NoError);
    QCOMPARE(providerLocationNumbers(locations()), rowsAfter);
    if (errorTextId == InvalidPhoneNumber)
        QCOMPARE(locations()->requestCount(), 0);
}

void TestIncomingCallsGroups::locationEdits()
{
    SettingsPage *page = buildPage();
    AnywhereLocationItem *second = locationRows(page).at(1);
    // Renamed and switched on: one update each, the number stays.
    second->setLocationDescription(QStringLiteral("Desk in the lab"));
    second->setActive(true);
    second->setCallControl(true);
    // Counted before any answer can arrive: the three setters send at once and are not gathered
    // into one update.
    QCOMPARE(locations()->requestCount(), 3);
    QTRY_VERIFY(locations()->isIdle());
    const RemoteLocation::Values held = locations()->providerState().locations.at(1);
    QCOMPARE(held.description, QStringLiteral("Desk in the lab"));
    QVERIFY(held.active);
    QVERIFY(held.callControl);
    QCOMPARE(held.number, office);
    // A description longer than the provider keeps is cut.
    second->setLocationDescription(QString(500, QLatin1Char('d')));
    // The cut is made in the row itself, as the shorter text can be read back before the provider
    // has answered.
    QCOMPARE(second->locationDescription().size(), RemoteLocationService::MaximumDescriptionLength);
    QTRY_VERIFY(locations()->isIdle());

    // A refused update goes back to what the provider holds.
    manager()->setAnswering(false);
    // The provider stays silent here, so the update ends by running into the 20 ms limit. The row
    // is then back to the old value and carries the reason.
    locationRows(page).at(1)->setDontDivertCalls(true);
    QTRY_VERIFY(locations()->isIdle());
    QVERIFY(!locationRows(page).at(1)->dontDivertCalls());
    QCOMPARE(locationRows(page).at(1)->errorTextId(), int(AnywhereLocationFailed));
    // Has to be switched on again before the next update, which would otherwise run out of time as
    // well.
    manager()->setAnswering(true);

    // A later success clears the reason.
    locationRows(page).at(1)->setDontDivertCalls(true);
    QTRY_VERIFY(locations()->isIdle());
    QCOMPARE(locationRows(page).at(1)->errorTextId(), int(NoError));
    QVERIFY(locations()->providerState().locations.at(1).dontDivertCalls);

    // An emptied number removes the location.
    locationRows(page).at(0)->setPhoneNumber(QString());
    QTRY_VERIFY(locations()->isIdle());
    QCOMPARE(locationRowNumbers(page), QStringList{office});
    QCOMPARE(providerLocationNumbers(locations()), QStringList{office});
}

void TestIncomingCallsGroups::numberChangeReplacesTheLocation_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("granted") << "+1 555 0190" << true << true;
    QTest::newRow("refused") << refusedNumber << true << false;
    QTest::newRow("left unanswered") << "+1 555 0190" << false << false;
}

void TestIncomingCallsGroups::numberChangeReplacesTheLocation()
{
    QFETCH(QString, number);
    QFETCH(bool, answering);
    QFETCH(bool, replaced);

    SettingsPage *page = buildPage();
    // The description edited before goes with the number.
    locationRows(page).at(0)->setLocationDescription(QStringLiteral("Home desk"));
    // The new description has to be granted before the provider may fall silent. In the unanswered
    // row it would otherwise fail too, and the test would no longer be about the number alone.
    QTRY_VERIFY(locations()->isIdle());
    manager()->setAnswering(answering);
    locationRows(page).at(0)->setPhoneNumber(number);
    QTRY_VERIFY(locations()->isIdle());

    if (replaced) {
        // In the old one's place, with its values; the old one is gone.
        QCOMPARE(locationRowNumbers(page), (QStringList{number, office}));
        // From home, office the provider goes to office, number, as the new location comes in at
        // the end and the old one leaves. The page puts the new number where home was, which is
        // why the two lists differ and the values are read at index 1.
        QCOMPARE(providerLocationNumbers(locations()), (QStringList{office, number}));
        const RemoteLocation::Values held = locations()->providerState().locations.at(1);
        QCOMPARE(held.description, QStringLiteral("Home desk"));
        QVERIFY(held.active);
        QCOMPARE(locationRows(page).at(0)->locationDescription(), QStringLiteral("Home desk"));
    } else {
        // The old location stays as it was, shown with the reason.
        QCOMPARE(providerLocationNumbers(locations()), (QStringList{home, office}));
        QCOMPARE(locationRowNumbers(page), (QStringList{home, office}));
        QCOMPARE(locationRows(page).at(0)->errorTextId(), int(AnywhereLocationFailed));
        QVERIFY(!locationRows(page).at(0)->errorText().isEmpty());
    }
}

void TestIncomingCallsGroups::rebuildDuringAReplacement()
{
    SettingsPage *page = buildPage();
    auto *content = qobject_cast<IncomingCallsSettingsContent *>(page->content());
    AnywhereLocationItem *second = locationRows(page).at(1);
    // Gives the location a value that differs from the default, so that the check at the end can
    // tell whether it was carried over to the new number.
    second->setDontDivertCalls(true);
    QTRY_VERIFY(locations()->isIdle());
    second = locationRows(page).at(1);
    const QString number = QStringLiteral("+1 555 0191");
    second->setPhoneNumber(number);
    // The request must still be open for the rebuild to fall in between. Nothing from here to the
    // check after the rebuild runs the event loop, so the answer cannot slip in.
    QVERIFY(!locations()->isIdle());
    // The list is shown again while the addition is on its way: the rows
    // are the provider's, and the waiting values stay for the new location.
    content->rebuildLocations();
    QCOMPARE(locationRowNumbers(page), (QStringList{home, office}));
    QTRY_VERIFY(locations()->isIdle());
    // Office was the last location, so the page and the provider agree on the order here: home,
    // office, number becomes home, number.
    QCOMPARE(locationRowNumbers(page), (QStringList{home, number}));
    const RemoteLocation::Values held = locations()->providerState().locations.at(1);
    QCOMPARE(held.number, number);
    QVERIFY(held.dontDivertCalls);
    QCOMPARE(held.description, QStringLiteral("Office"));
}

void TestIncomingCallsGroups::locationsFromTheOtherSide()
{
    SettingsPage *page = buildPage();
    // Lives until the end of the test and so watches the addition, both switches and the removal.
    QAbstractItemModelTester tester(locations()->locationModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    SettingsItem *group = findItemOf(page, AnywhereLocations);
    AnywhereLocationItem *freeRow = freeLocationRow(page);
    freeRow->setPhoneNumber(QStringLiteral("call"));
    QCOMPARE(freeRow->errorTextId(), int(InvalidPhoneNumber));

    // Added elsewhere: a row at the end, and the free row starts again.
    QVERIFY(locations()->providerAdd(locationValues(QStringLiteral("+1 555 0170"), QStringLiteral("<b>Cabin</b>"),
                                                    false)));
    QCOMPARE(locationRowNumbers(page), (QStringList{home, office, QStringLiteral("+1 555 0170")}));
    QCOMPARE(locationRows(page).at(2)->locationDescription(), QStringLiteral("<b>Cabin</b>"));
    QVERIFY(freeRow->phoneNumber().isEmpty());
    QCOMPARE(freeRow->errorTextId(), int(NoError));

    // Switched off elsewhere: the row follows, the summary too, and with
    // the group open its message says none is on.
    group->setOn(true);
    // Home was the only location that is on, so switching it off leaves none. Switching office on
    // below is enough to clear the message again.
    QVERIFY(locations()->providerSetActive(home, false));
    QVERIFY(!locationRows(page).at(0)->isActive());
    QVERIFY(!group->isActive());
    QCOMPARE(group->errorTextId(), int(AnywhereLocationsNoneActive));
    QVERIFY(locations()->providerSetActive(office, true));
    QVERIFY(group->isActive());
    QCOMPARE(group->errorTextId(), int(NoError));

    QVERIFY(locations()->providerRemove(home));
    QCOMPARE(locationRowNumbers(page), (QStringList{office, QStringLiteral("+1 555 0170")}));
    // None of it went back to the provider.
    QCOMPARE(locations()->requestCount(), 0);
}

void TestIncomingCallsGroups::groupsInTheSettingsView()
{
    CoreControl::setConfigurationValue(confirmationConfiguration, true);
    load(ringWith({QStringLiteral("+1 555 0123")}),
         {locationValues(home, QStringLiteral("<i>Home</i> ") + QString(10000, QLatin1Char('x')), true)});
    // Drops the warnings that earlier tests left, so the check at the end is about this view
    // alone.
    m_warnings->clear();
    SettingsPage *page = buildPage();
    QVERIFY(page);
    // A local object, gone before cleanup() releases the model it shows.
    SettingsViewHost host(sharedQmlEngine(), QSize(420, 900));
    QQuickItem *view = host.view();
    QVERIFY2(view, qPrintable(host.errorString()));
    QVERIFY(host.showModel(m_model.get()));
    m_model->activatePage(SettingsPageType::IncomingCalls);
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsPage")));

    findItemOf(page, SimultaneousRing)->setOn(true);
    findItemOf(page, AnywhereLocations)->setOn(true);
    QTRY_VERIFY(shownItem(view, QStringLiteral("settingsRingNumber")));
    QTRY_VERIFY(shownItem(view, QStringLiteral("settingsRingConfirmation")));
    QTRY_VERIFY(shownItem(view, QStringLiteral("settingsLocationNumber")));
    QQuickItem *description = shownItem(view, QStringLiteral("settingsLocationDescription"));
    QVERIFY(description);
    QCOMPARE(description->property("textFormat").toInt(), int(Qt::PlainText));
    QTRY_VERIFY(description->property("truncated").toBool());

    // The details open below the row.
    QVERIFY(!shownItem(view, QStringLiteral("settingsLocationDetailsPane")));
    QQuickItem *details = shownItem(view, QStringLiteral("settingsLocationDetails"));
    QVERIFY(details);
    // Two steps up from the button is the row that declares detailsOpen. setProperty() returns
    // false for a property that is not declared, so the check below fails if the nesting in the
    // QML changes.
    QQuickItem *row = details->parentItem()->parentItem();
    QVERIFY(row->setProperty("detailsOpen", true));
    QTRY_VERIFY(shownItem(view, QStringLiteral("settingsLocationDontDivert")));

    // A refused number shows the provider's reason under the group.
    freeRingRow(page)->setPhoneNumber(refusedNumber);
    QTRY_VERIFY(ring()->isIdle());
    SettingsItem *column = qobject_cast<SettingsItem *>(findItemOf(page, SimultaneousRing)->parent());
    QTRY_VERIFY(!column->errorText().isEmpty());
    QTRY_VERIFY(shownTextContaining(view, QStringLiteral("settingsErrorText"), QStringLiteral("error 403")));
    // The view is hidden before the warnings are read, so those raised while it is hidden count as
    // well.
    view->setProperty("shown", false);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestIncomingCallsGroups)
#include "tst_incomingcallsgroups.moc"
