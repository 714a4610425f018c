/*
 * Checks which core actions a command binding offers, when its commands may run and what they run
 * on. A binding takes its rows from an actions source, filtered by the ids registered with it, or
 * from a subject: one contact or a selection of contacts. ListSource stands for the first and
 * makeContact() builds the second. A command that runs leaves an entry in the execution record of
 * CoreActionsProvider, and the tests count those entries to tell one run from none. The record and
 * the availability of action 26 outlast a binding, so init() and cleanup() reset them around each
 * test.
 */
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreActionsSource.h"
#include "commscore/actions/CoreCommand.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/actions/CoreMenuRow.h"
#include "commscore/actions/CoreSubjectActions.h"
#include "commscore/session/calls/CoreDialData.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/selection/CoreSelectionTracker.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

namespace {

// An actions source offering a fixed list of core actions.
class ListSource : public CoreActionsSource
{
public:
    explicit ListSource(const QList<int> &ids)
        : m_ids(ids)
    {
    }
    QList<int> coreActions() const override { return m_ids; }
    int sourceKind() const override { return 99; }
    void offer(const QList<int> &ids)
    {
        // The list is replaced before the signal goes out, because a directly connected receiver
        // that calls coreActions() during the emit would otherwise read the old ids.
        m_ids = ids;
        emit actionsChanged();
    }

private:
    QList<int> m_ids;
};

} // namespace

class TestCoreCommandBinding : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enableAndTriggerRules_data();
    void enableAndTriggerRules();
    void pairedActionsRunOnceAndFollowTheirCommand();
    void commandsActOnEveryTarget();
    void commandsFollowTheirSource();
    void subjectActions_data();
    void subjectActions();
    void subjectRowsChangeOneAtATime();
    void aSelectionIsReadOncePerChange();
    void subjectCommandsRunOnTheSubject();
    void otherObjectsAreNoSource();
    void onlyContactsAreContactSubjects();

private:
    // Made anew for each test and handed to the bindings and contacts, so that nothing of one test
    // reaches the next.
    QObject *m_owner = nullptr;
};

void TestCoreCommandBinding::init()
{
    m_owner = new QObject;
    CoreActionsProvider::clearExecutions();
}

void TestCoreCommandBinding::cleanup()
{
    delete m_owner;
    m_owner = nullptr;
    // Availability is set by a static call and outlives the bindings. enableAndTriggerRules()
    // flips it at its end, so even a case that began with the action available leaves it
    // withdrawn; without this line the next test would find action 26 disabled.
    CoreCommandBinding::setCoreActionAvailable(26, true);
    CoreActionsProvider::clearExecutions();
}

// A command exists when there is a source, the source offers the id and the id is registered.
// Whether it is enabled depends further on an active source and on the core not having withdrawn
// the action; those two leave the row in place and just disable it.
void TestCoreCommandBinding::enableAndTriggerRules_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("hasCommand");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("everything there") << true << true << true << true << true << true << true;
    QTest::newRow("no source") << false << true << true << true << true << false << false;
    QTest::newRow("account not wired") << true << false << true << true << true << true << false;
    QTest::newRow("not offered by the source") << true << true << false << true << true << false << false;
    QTest::newRow("not registered") << true << true << true << false << true << false << false;
    QTest::newRow("withdrawn by the core") << true << true << true << true << false << true << false;
    // Here the last step of the test makes the action available again, and the command must still
    // stay disabled because the source is inactive.
    QTest::newRow("inactive and withdrawn") << true << false << true << true << false << true << false;
}

void TestCoreCommandBinding::enableAndTriggerRules()
{
    QFETCH(bool, withSource);
    QFETCH(bool, active);
    QFETCH(bool, offered);
    QFETCH(bool, registered);
    QFETCH(bool, available);
    QFETCH(bool, hasCommand);
    QFETCH(bool, enabled);

    // Action 20 is offered and registered in each case, so a missing 26 comes from the condition
    // the case switches off and not from an empty list.
    ListSource source(offered ? QList<int>{20, 26} : QList<int>{20});
    // Both states are set before the binding exists, so it has to read them when the source is
    // attached and cannot rely on a change signal.
    source.setSourceActive(active);
    CoreCommandBinding::setCoreActionAvailable(26, available);

    auto *binding = new CoreCommandBinding(m_owner, 1, 0);
    QAbstractItemModelTester tester(binding, QAbstractItemModelTester::FailureReportingMode::QtTest);
    binding->registerActionIds(registered ? QList<int>{26, 20} : QList<int>{20});
    if (withSource)
        binding->setActionsSource(&source);

    CoreCommand *command = binding->command(26);
    QCOMPARE(command != nullptr, hasCommand);
    QCOMPARE(binding->offeredActionIds().contains(26), hasCommand);
    // Cases without a command end here, as the pointer is used from now on.
    if (!command)
        return;
    QCOMPARE(command->isEnabled(), enabled);
    // The row's role and the command object must give the same answer, since a view reads the one
    // and a caller may hold the other.
    const int row = binding->offeredActionIds().indexOf(26);
    QCOMPARE(binding->index(row).data(CoreCommandBinding::EnabledRole).toBool(), enabled);

    // Only an enabled command runs, and it runs once.
    QSignalSpy triggered(command, &CoreCommand::triggered);
    QCOMPARE(command->trigger(), enabled);
    QCOMPARE(CoreActionsProvider::executionCount(26), enabled ? 1 : 0);
    QCOMPARE(triggered.count(), enabled ? 1 : 0);

    // Withdrawing or re-offering the action later reaches the live binding.
    CoreCommandBinding::setCoreActionAvailable(26, !available);
    // The same command object follows the flip. With everything there it goes from enabled to
    // disabled, in the case withdrawn by the core from disabled to enabled, and with an inactive
    // source it stays disabled.
    QCOMPARE(command->isEnabled(), withSource && active && !available);
}

void TestCoreCommandBinding::pairedActionsRunOnceAndFollowTheirCommand()
{
    // Action 37 is offered by the source but not registered below, so it gets no command; pairing
    // it is accepted all the same when the client runs it.
    ListSource source({26, 30, 37});
    auto *binding = new CoreCommandBinding(m_owner, 1, 0);
    binding->registerActionIds({26, 30});
    QAction coreRuns;
    QAction clientRuns;
    QAction unregistered;
    int clientHandlerRuns = 0;
    connect(&clientRuns, &QAction::triggered, this, [&clientHandlerRuns] { ++clientHandlerRuns; });
    QVERIFY(binding->pairAction(&coreRuns, 26, CoreCommandBinding::CoreRuns));
    QVERIFY(binding->pairAction(&clientRuns, 30, CoreCommandBinding::ClientRuns));
    QVERIFY(binding->pairAction(&unregistered, 37, CoreCommandBinding::ClientRuns));
    QVERIFY(!binding->pairAction(nullptr, 26));
    // The pairs are made before there is a source, so attaching one has to bring the paired
    // actions up to date as well.
    binding->setActionsSource(&source);
    QCOMPARE(binding->pairedAction(30), &clientRuns);

    // Before the account is wired the core's action may not run.
    QVERIFY(!coreRuns.isEnabled());
    // A disabled QAction ignores trigger(), so no run may be recorded.
    coreRuns.trigger();
    QCOMPARE(CoreActionsProvider::executionCount(26), 0);

    source.setSourceActive(true);
    QVERIFY(coreRuns.isEnabled());
    coreRuns.trigger();
    QCOMPARE(CoreActionsProvider::executionCount(26), 1);

    // The client's handler runs its actions; the core never runs them too.
    clientRuns.trigger();
    unregistered.trigger();
    // The handler is connected to clientRuns alone, so triggering the other action adds nothing to
    // this count.
    QCOMPARE(clientHandlerRuns, 1);
    QCOMPARE(CoreActionsProvider::executionCount(30), 0);
    QCOMPARE(CoreActionsProvider::executionCount(37), 0);

    // The client decides the state of its own actions.
    clientRuns.setEnabled(false);
    // Switching the source off and on again is the moment at which a binding that treated both
    // kinds of pair alike would turn the client's action back on.
    source.setSourceActive(false);
    QVERIFY(!coreRuns.isEnabled());
    QVERIFY(!clientRuns.isEnabled());
    source.setSourceActive(true);
    QVERIFY(!clientRuns.isEnabled());

    // Paired again under another id, the action runs only that one.
    QVERIFY(binding->pairAction(&coreRuns, 30, CoreCommandBinding::CoreRuns));
    QCOMPARE(binding->pairedAction(26), nullptr);
    coreRuns.trigger();
    // Action 26 keeps the one run from before while 30 gets its first. A connection left over from
    // the old pairing would show here as a second run of 26.
    QCOMPARE(CoreActionsProvider::executionCount(26), 1);
    QCOMPARE(CoreActionsProvider::executionCount(30), 1);
}

void TestCoreCommandBinding::commandsActOnEveryTarget()
{
    ListSource source({20});
    source.setSourceActive(true);
    auto *binding = new CoreCommandBinding(m_owner, 1, 0);
    binding->registerActionIds({20});
    binding->setActionsSource(&source);
    CoreCommand *command = binding->command(20);
    QVERIFY(command);

    // Without a target the action runs once, without one.
    QVERIFY(command->trigger());
    QCOMPARE(CoreActionsProvider::executions().size(), 1);
    QVERIFY(!CoreActionsProvider::executions().constFirst().hadTarget);

    auto *target = new QObject(m_owner);
    // The spy starts before the target is set, since the command already exists and has to
    // announce the change itself.
    QSignalSpy targetsChanged(command, &CoreCommand::targetsChanged);
    binding->setCommandTarget(target);
    QCOMPARE(targetsChanged.count(), 1);
    QCOMPARE(command->targets(), QList<QObject *>{target});
    // Drops the run without a target, so that the first entry in the record is the one made on the
    // target.
    CoreActionsProvider::clearExecutions();
    QVERIFY(command->trigger());
    QCOMPARE(CoreActionsProvider::executions().size(), 1);
    QCOMPARE(CoreActionsProvider::executions().constFirst().target.data(), target);

    // Only its own targets.
    QObject stranger;
    // An object that is not among the targets is refused and leaves no entry: the 2 below is one
    // run from trigger() and one from triggerOn(target).
    QVERIFY(!command->triggerOn(&stranger));
    QVERIFY(command->triggerOn(target));
    QCOMPARE(CoreActionsProvider::executions().size(), 2);

    // A target that goes is no longer acted on.
    delete target;
    // The deleted object must leave the list of its own accord, as nobody calls setCommandTarget()
    // again.
    QVERIFY(command->targets().isEmpty());
}

void TestCoreCommandBinding::commandsFollowTheirSource()
{
    ListSource source({26, 27});
    source.setSourceActive(true);
    auto *binding = new CoreCommandBinding(m_owner, 1, 0);
    QAbstractItemModelTester tester(binding, QAbstractItemModelTester::FailureReportingMode::QtTest);
    binding->registerActionIds({27, 26, 27});
    binding->setActionsSource(&source);
    // In the order registered, each once.
    QCOMPARE(binding->offeredActionIds(), (QList<int>{27, 26}));
    QCOMPARE(binding->index(0).data(CoreCommandBinding::CommandIdRole).toInt(), 27);

    CoreCommand *command = binding->command(26);
    QVERIFY(command && command->isEnabled());
    // Action 26 loses its row while the test still holds its command. The binding no longer
    // answers it, yet the object can still be called and has to refuse to run.
    source.offer({27});
    QCOMPARE(binding->rowCount(), 1);
    QCOMPARE(binding->command(26), nullptr);
    QVERIFY(!command->isEnabled());
    QVERIFY(!command->trigger());

    // A source that goes takes its commands with it.
    {
        // Declared in a block of its own so that it is destroyed at the closing brace while it is
        // the binding's source.
        ListSource other({27});
        other.setSourceActive(true);
        binding->setActionsSource(&other);
        command = binding->command(27);
        QVERIFY(command && command->isEnabled());
    }
    // The first source is still alive and offers 27, but the binding does not fall back to it: it
    // has no source and no rows.
    QCOMPARE(binding->actionsSource(), nullptr);
    QCOMPARE(binding->rowCount(), 0);
    QVERIFY(!command->isEnabled());
}

namespace {

// The id also serves as the name and as the first part of the address. At most three numbers are
// set, in the order work, mobile, personal, so a count of 2 means work and mobile.
Contact *makeContact(const QString &id, bool address, int numbers, bool listed, QObject *parent)
{
    auto *contact = new Contact(id, address ? id + QStringLiteral("@lumeris.test") : QString(), id, parent);
    const int keys[] = {ContactProperties::WorkPhone, ContactProperties::MobilePhone, ContactProperties::PersonalPhone};
    for (int i = 0; i < numbers && i < 3; ++i)
        contact->setValue(keys[i], QStringLiteral("+1 555 010%1").arg(i));
    // A key other than 0 marks the contact as listed. The length of the id is enough for that,
    // though it is not unique: c0 and c1 both get 2.
    if (listed)
        contact->setContactKey(id.size());
    return contact;
}

} // namespace

// The rows column holds the ids offered, in order, and the enabled column those of them that may
// run. The last column counts the numbers that command 4 lets the user choose from.
void TestCoreCommandBinding::subjectActions_data()
{
    QTest::addColumn<int>("contacts");
    QTest::addColumn<bool>("address");
    QTest::addColumn<int>("numbers");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<int>("callTargets");

    QTest::newRow("listed contact with two numbers")
        << 1 << true << 2 << true << QList<int>{3, 4, 5, 6, 18, 19, 23, 24} << QList<int>{3, 4, 5, 6, 18, 19, 23, 24}
        << 2;
    // Without an address, actions 3 and 23 keep their rows but are disabled; the one number is
    // enough for 4, 5 and 6.
    QTest::newRow("numbers only: calls, no chat")
        << 1 << false << 1 << true << QList<int>{3, 4, 5, 6, 18, 19, 23, 24} << QList<int>{4, 5, 6, 18, 19, 24}
        << 1;
    // With no address and no number, 3 to 6 stay as disabled rows. Being unlisted changes the rows
    // themselves: 19 and 24 go and 20 appears.
    QTest::newRow("unreachable unlisted contact")
        << 1 << false << 0 << false << QList<int>{3, 4, 5, 6, 18, 20, 23} << QList<int>{18, 20} << 0;
    // More than one contact drops 18, 19 and 23. There is no choice of numbers either, so the
    // count is 0 although each contact has two.
    QTest::newRow("two listed contacts share calls and chat")
        << 2 << true << 2 << true << QList<int>{3, 4, 5, 6, 24} << QList<int>{3, 4, 5, 6, 24} << 0;
    // An address alone is enough to enable 4, 5 and 6. Action 24 goes because these contacts are
    // unlisted, and 20 is not offered for several at once.
    QTest::newRow("two unlisted contacts") << 2 << true << 0 << false << QList<int>{3, 4, 5, 6}
                                           << QList<int>{3, 4, 5, 6} << 0;
    QTest::newRow("nothing selected") << 0 << true << 0 << true << QList<int>{} << QList<int>{} << 0;
}

void TestCoreCommandBinding::subjectActions()
{
    QFETCH(int, contacts);
    QFETCH(bool, address);
    QFETCH(int, numbers);
    QFETCH(bool, listed);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, enabled);
    QFETCH(int, callTargets);

    CoreSecondSelectionTracker selection(nullptr, m_owner);
    // The selection is filled before the binding sees it, so the first rows come from reading the
    // source and not from its change signals.
    for (int i = 0; i < contacts; ++i)
        selection.addOne(makeContact(QStringLiteral("c%1").arg(i), address, numbers, listed, m_owner), 0);
    auto *binding = new CoreCommandBinding(m_owner, 1, 0);
    QAbstractItemModelTester tester(binding, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(binding->setSource(&selection));
    QCOMPARE(binding->source(), &selection);
    QCOMPARE(binding->offeredActionIds(), rows);
    QList<int> enabledIds;
    for (int id : rows) {
        // The pointer needs no check: the comparison above ends the test unless each of these ids
        // is offered.
        if (binding->command(id)->isEnabled())
            enabledIds.append(id);
    }
    QCOMPARE(enabledIds, enabled);
    CoreCommand *call = binding->command(4);
    // With nothing selected there is no command 4 at all, which counts as 0 here.
    QCOMPARE(call ? call->targetValues().size() : 0, callTargets);
}

void TestCoreCommandBinding::subjectRowsChangeOneAtATime()
{
    CoreSecondSelectionTracker selection(nullptr, m_owner);
    Contact *first = makeContact(QStringLiteral("first"), true, 1, true, m_owner);
    selection.addOne(first, 0);
    auto *binding = new CoreCommandBinding(m_owner, 1, 0);
    QAbstractItemModelTester tester(binding, QAbstractItemModelTester::FailureReportingMode::QtTest);
    binding->setSource(&selection);
    // Held in a QPointer, so that a command deleted and made again during the changes below would
    // show as null.
    QPointer<CoreCommand> chat = binding->command(3);
    QVERIFY(chat);
    // With one contact selected the subject is that contact and not the selection around it.
    QCOMPARE(chat->subject(), first);

    QSignalSpy inserted(binding, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(binding, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(binding, &QAbstractItemModel::modelReset);
    selection.addOne(makeContact(QStringLiteral("second"), true, 1, true, m_owner), 0);
    QCOMPARE(binding->offeredActionIds(), (QList<int>{3, 4, 5, 6, 24}));
    // Going from 3, 4, 5, 6, 18, 19, 23, 24 to 3, 4, 5, 6, 24 takes out three rows with one signal
    // each, even for 18 and 19, which are neighbours.
    QCOMPARE(removed.count(), 3); // details, edit, copy
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(reset.count(), 0);
    // The same command object stays, now acting on the whole selection.
    QCOMPARE(binding->command(3), chat.data());
    QCOMPARE(chat->subject(), &selection);
    QVERIFY(chat->targetValues().isEmpty());

    // One contact is left again, now the second one, and the three rows come back one by one
    // without a reset.
    selection.removeOne(first, 0);
    QCOMPARE(inserted.count(), 3);
    QCOMPARE(reset.count(), 0);
    QVERIFY(binding->command(18));
}

void TestCoreCommandBinding::aSelectionIsReadOncePerChange()
{
    QList<QObject *> people;
    for (int i = 0; i < 4; ++i)
        people.append(makeContact(QStringLiteral("row%1").arg(i), true, 0, true, m_owner));
    // Supplies valid indexes for the selection and nothing more: row n stands for people.at(n),
    // and the texts are not read.
    QStringListModel list({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    CoreSecondSelectionTracker selection(nullptr, m_owner);
    int reads = 0;
    // The reader turns selected rows into objects and stops as soon as visit() returns false. It
    // counts whole passes and not rows, so reads tells how often the selection was gone through.
    selection.setRowReader([&](const QItemSelection &rows, int, const std::function<bool(QObject *)> &visit) {
        ++reads;
        for (const QItemSelectionRange &range : rows) {
            for (int row = range.top(); row <= range.bottom(); ++row) {
                if (!visit(people.at(row)))
                    return;
            }
        }
    });
    selection.addRows(QItemSelection(list.index(0), list.index(1)), 0);
    auto *binding = new CoreCommandBinding(m_owner, 1, 0);
    QVERIFY(binding->setSource(&selection));
    QCOMPARE(binding->offeredActionIds(), (QList<int>{3, 4, 5, 6, 24}));
    QCOMPARE(binding->subjects(), people.mid(0, 2));
    QCOMPARE(binding->subjects(), people.mid(0, 2));
    // Attaching the source, asking for the actions and asking twice for the subjects share a
    // single pass, so the result is kept between calls.
    QCOMPARE(reads, 1);

    // Each change is read once more, however often asked.
    static_cast<Contact *>(people.at(3))->setContactKey(0);
    selection.addRows(QItemSelection(list.index(2), list.index(3)), 0);
    QCOMPARE(binding->subjects(), people);
    QCOMPARE(binding->offeredActionIds(), (QList<int>{3, 4, 5, 6}));
    QCOMPARE(reads, 2);
    // Rows 0 to 2 go in one call and cost one pass, leaving the contact of row 3.
    selection.removeRows(QItemSelection(list.index(0), list.index(2)), 0);
    QCOMPARE(binding->subjects(), people.mid(3));
    QCOMPARE(reads, 3);
}

void TestCoreCommandBinding::subjectCommandsRunOnTheSubject()
{
    Contact *contact = makeContact(QStringLiteral("sam"), true, 2, true, m_owner);
    auto *binding = new CoreCommandBinding(m_owner, 1, 0);
    // A contact can be the source directly, without a selection around it.
    QVERIFY(binding->setSource(contact));
    CoreCommand *call = binding->command(4);
    QVERIFY(call && call->isEnabled());

    // An entry standing for the second number runs the action there.
    QObject second;
    // Positions count from 0, so 1 stands for the second number, the mobile one.
    second.setProperty(CoreMenuRow::TargetPositionProperty, 1);
    // The renaming serves as a handy signal: the command learns which entry was used from the
    // object that sent it. The signal is sent just when the name changes, so the two names below
    // have to differ.
    QObject::connect(&second, &QObject::objectNameChanged, call, &CoreCommand::trigger);
    second.setObjectName(QStringLiteral("go"));
    QCOMPARE(CoreActionsProvider::executionCount(4), 1);
    // The record names the contact as the target, whichever number was chosen.
    QCOMPARE(CoreActionsProvider::executions().last().target.data(), contact);

    // An entry for a number the contact no longer has runs nothing.
    contact->setValue(ContactProperties::MobilePhone, QString());
    QCOMPARE(call->targetValues().size(), 1);
    second.setObjectName(QStringLiteral("again"));
    QCOMPARE(CoreActionsProvider::executionCount(4), 1);

    // A contact that goes takes its commands' state with it.
    delete contact;
    QCOMPARE(binding->rowCount(), 0);
    QVERIFY(!call->isEnabled());
    // The test still holds the command after its subject has gone, so it has to answer without
    // touching the deleted contact.
    QVERIFY(!call->trigger());
}

void TestCoreCommandBinding::otherObjectsAreNoSource()
{
    auto *binding = new CoreCommandBinding(m_owner, 1, 0);
    Contact *contact = makeContact(QStringLiteral("kept"), true, 0, true, m_owner);
    QVERIFY(binding->setSource(contact));
    QObject plain;
    // A refused object leaves the source that was set before, so a failed call does not empty the
    // binding.
    QVERIFY(!binding->setSource(&plain));
    QCOMPARE(binding->source(), contact);
    // Null is accepted, unlike a plain object, and is the way to detach the source; the rows go
    // with it.
    QVERIFY(binding->setSource(nullptr));
    QCOMPARE(binding->source(), nullptr);
    QCOMPARE(binding->rowCount(), 0);
}

// A contact is taken as one; another trackable, a plain object and none
// are not.
void TestCoreCommandBinding::onlyContactsAreContactSubjects()
{
    Contact *contact = makeContact(QStringLiteral("kept"), true, 0, true, m_owner);
    CoreDialData dialData(-1);
    QObject plain;
    QCOMPARE(CoreSubjectActions::contactOf(contact), contact);
    // The same contact passed as a plain QObject pointer is still recognised, so the answer
    // depends on the object and not on the pointer's declared type.
    QCOMPARE(CoreSubjectActions::contactOf(static_cast<QObject *>(contact)), contact);
    QCOMPARE(CoreSubjectActions::contactOf(&dialData), nullptr);
    QCOMPARE(CoreSubjectActions::contactOf(&plain), nullptr);
    QCOMPARE(CoreSubjectActions::contactOf(nullptr), nullptr);
}

// QAction belongs to the GUI side of Qt, so this test runs with more than the bare core
// application that QTEST_GUILESS_MAIN creates.
QTEST_MAIN(TestCoreCommandBinding)
#include "tst_corecommandbinding.moc"
