// The core's side of what the user selected: the selection trackers, the
// actions provider that acts on a tracker's objects (its rows, its target
// and its default action), and the calls its call actions start, which the
// control API can end.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionItem.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/selection/CoreSelection.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CoreDialData.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/CoreTimelineRecord.h"
#include "commscore/timeline/TimelineEntry.h"
#include "tests/support/SignedInCore.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>
#include <thread>
#include <utility>

// Drives the trackers, the actions provider and the call control API against one signed-in core,
// with trackers and providers built inside the test that uses them. The core, its session and the
// contacts added to its account live on from test to test, and so do the static lists of running
// sessions and of executed actions. A test fills a tracker or binds an item, triggers an action,
// and reads the outcome from executions() or from the session whose id CoreControl reports. Since
// those lists are compared by exact size, cleanup() has to empty them between tests and between
// data rows.
class tst_CoreSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void trackerKeepsTrackablesOnce();
    void flagHoldsTheDialTarget();
    void deletedObjectsLeave();
    void manyObjectsLeaveOneByOne();
    void trackersAndObjectsGoInAnyOrder_data();
    void trackersAndObjectsGoInAnyOrder();
    void rowsAreReadOnlyWhenAsked();
    void rowsFollowTheOfferedOrder();
    void repeatsLeaveInOnePass_data();
    void repeatsLeaveInOnePass();
    void targetFollowsTheTracker();
    void defaultAction_data();
    void defaultAction();
    void disabledItemTriggersNothing();
    void callActionStartsAnEndableCall_data();
    void callActionStartsAnEndableCall();
    void chatOfTheHistoryOpensAsAChat();
    void controlApiStartsAndEndsCalls();

private:
    // Adds new contacts to the account and returns them in the order made, under names no earlier
    // test has used.
    QList<QObject *> contacts(int count);

    SignedInCore m_core{QStringLiteral("pick@lumeris.test"), QStringLiteral("Pia Berg")};
    // Borrowed from m_core and null until initTestCase() has run; contacts() and the history test
    // dereference it without a check.
    CoreSession *m_session = nullptr;
};

void tst_CoreSelection::initTestCase()
{
    // QVERIFY returns on failure, and Qt Test then skips the test functions, so none of them meets
    // the null m_session.
    QVERIFY(m_core.start());
    m_session = m_core.session();
}

// Qt Test calls this after each test function and each data row, also when a failed check returned
// early. A test may therefore leave a session running, as controlApiStartsAndEndsCalls() does with
// its outgoing call.
void tst_CoreSelection::cleanup()
{
    for (int id : CoreControl::communicationSessionIds())
        CoreControl::endCall(id);
    // The executions are static and outlive the provider that ran them. Without this, the second
    // row of defaultAction() would count two runs where it expects one.
    CoreActionsProvider::clearExecutions();
}

QList<QObject *> tst_CoreSelection::contacts(int count)
{
    // Never reset, so identifiers stay unique over the whole run: if one test took c1 and c2, the
    // next contact is c3, named Contact 3.
    static int next = 0;
    QList<QObject *> made;
    for (int i = 0; i < count; ++i) {
        ++next;
        made.append(m_session->account()->contextHandle()->addContact(
            QStringLiteral("c%1").arg(next), QStringLiteral("sip:c%1@lumeris.test").arg(next),
            QStringLiteral("Contact %1").arg(next)));
    }
    return made;
}

void tst_CoreSelection::trackerKeepsTrackablesOnce()
{
    CoreSecondSelectionTracker tracker(nullptr, nullptr);
    QSignalSpy changed(&tracker, &CoreSelectionTrackerBase::changed);
    const QList<QObject *> people = contacts(2);
    QObject plain;

    // Of the four entries two stay: the plain QObject is not trackable and the last entry repeats
    // the first. The whole list is announced by a single change.
    tracker.addList({people.at(0), &plain, people.at(1), people.at(0)});
    QCOMPARE(tracker.objects(), people);
    QCOMPARE(changed.count(), 1);
    // Adding what is there already changes nothing.
    tracker.addList({people.at(1)});
    QCOMPARE(changed.count(), 1);
    // Only the contact counts here; the plain object was never tracked, so naming it is harmless
    // and adds no second change.
    tracker.removeList({people.at(0), &plain});
    QCOMPARE(tracker.objects(), QList<QObject *>{people.at(1)});
    QCOMPARE(changed.count(), 2);
    tracker.reset();
    QVERIFY(tracker.objects().isEmpty());
    // Resetting an empty tracker is silent. The three changes are the first addList, the
    // removeList and the first reset.
    tracker.reset();
    QCOMPARE(changed.count(), 3);
}

void tst_CoreSelection::flagHoldsTheDialTarget()
{
    CoreSecondSelectionTracker tracker(nullptr, nullptr);
    CoreDialData dialData(-1);
    // The second argument is the flag under which the object is held; it stays tracked until that
    // same flag is removed.
    tracker.addOne(&dialData, 1);
    // A list removal leaves an object that a flag holds.
    tracker.removeList({&dialData});
    QCOMPARE(tracker.objects(), QList<QObject *>{&dialData});
    // Flag 2 was never set on this object, so removing it must leave the hold of flag 1 alone.
    tracker.removeOne(&dialData, 2);
    QCOMPARE(tracker.objects(), QList<QObject *>{&dialData});
    tracker.removeOne(&dialData, 1);
    QVERIFY(tracker.objects().isEmpty());
}

void tst_CoreSelection::deletedObjectsLeave()
{
    CoreSelectionTracker tracker(nullptr, QStringLiteral("own"), nullptr);
    QSignalSpy changed(&tracker, &CoreSelectionTrackerBase::changed);
    auto *gone = new CoreDialData(-1);
    // Declared after the tracker and so destroyed before it: the tracker is still alive to hear of
    // this object too when the test returns.
    CoreDialData kept(-1);
    tracker.addList({gone, &kept});
    delete gone;
    QCOMPARE(tracker.objects(), QList<QObject *>{&kept});
    // One change for the list of two, one for the deletion; the tracker drops the object without
    // being asked.
    QCOMPARE(changed.count(), 2);
}

// Objects going one at a time, among many tracked, a flag-held one, and one
// let go of before it went.
void tst_CoreSelection::manyObjectsLeaveOneByOne()
{
    CoreSecondSelectionTracker tracker(nullptr, nullptr);
    QList<QObject *> all;
    for (int i = 0; i < 1000; ++i)
        all.append(new CoreDialData(-1));
    tracker.addList(all);
    // This object is now both listed and held by a flag, and its deletion below must clear both
    // holds with one change.
    tracker.addOne(all.at(1), 1);
    // The tracker lets go of index 3 here, so its later deletion must go unheard. That leaves 999
    // tracked objects.
    tracker.removeList({all.at(3)});
    // Attached after the setup, so it counts deletions only.
    QSignalSpy changed(&tracker, &CoreSelectionTrackerBase::changed);

    QList<QObject *> kept;
    int held = 0;
    for (int i = 0; i < all.size(); ++i) {
        // Every fourth object survives: 250 are kept and 750 deleted. The other entries of `all`
        // dangle after the loop, which is why only `kept` is used from there on.
        if (i % 4 == 0) {
            kept.append(all.at(i));
            continue;
        }
        // Counts the deletions the tracker should announce: 749 in the end, as index 3 was let go
        // of before.
        if (i != 3)
            ++held;
        delete all.at(i);
        // Reads the list halfway, between deletions, so that a tracker that tidies up late is
        // caught. By now 376 objects are deleted, 375 of them tracked, which leaves 624.
        if (i == 501)
            QCOMPARE(tracker.objects().size(), 999 - held);
    }
    QCOMPARE(changed.count(), held);
    QCOMPARE(tracker.objects(), kept);
    QCOMPARE(tracker.first(), kept.first());

    // A new object, possibly at a freed address, is tracked afresh.
    auto *fresh = new CoreDialData(-1);
    tracker.addList({fresh});
    QCOMPARE(tracker.objects().size(), kept.size() + 1);
    QCOMPARE(tracker.objects().last(), fresh);
    // Removing the survivors in one call must leave the newest object in place and make it the
    // first.
    tracker.removeList(kept);
    QCOMPARE(tracker.objects(), QList<QObject *>{fresh});
    QCOMPARE(tracker.first(), fresh);
    delete fresh;
    QVERIFY(tracker.objects().isEmpty());
    QVERIFY(!tracker.first());
    // The tracker does not own what it tracks; objects taken out of it still have to be deleted
    // here.
    qDeleteAll(kept);
}

// Two trackers follow the same three objects; one of them (`going`) ends
// in each row's way while the other (`kept`) must hear of every object that
// goes. Under the sanitizers a tracker told after it went shows as a fault.
void tst_CoreSelection::trackersAndObjectsGoInAnyOrder_data()
{
    // This value, not the row's name, selects the branch in the test. A value that matches no
    // comparison there, such as "other thread", runs the last branch.
    QTest::addColumn<QString>("order");
    QTest::newRow("tracker first") << QStringLiteral("tracker first");
    QTest::newRow("objects first") << QStringLiteral("objects first");
    QTest::newRow("tracker deleted as it hears") << QStringLiteral("tracker deleted as it hears");
    QTest::newRow("object deleted as the tracker hears") << QStringLiteral("object deleted as it hears");
    QTest::newRow("object goes on another thread") << QStringLiteral("other thread");
}

void tst_CoreSelection::trackersAndObjectsGoInAnyOrder()
{
    QFETCH(QString, order);
    CoreSecondSelectionTracker kept(nullptr, nullptr);
    auto *going = new CoreSecondSelectionTracker(nullptr, nullptr);
    // Tells whether the tracker is gone, which the raw pointer cannot once a handler may have
    // deleted it.
    QPointer<CoreSecondSelectionTracker> goingAlive(going);
    QList<QObject *> objects;
    for (int i = 0; i < 3; ++i)
        objects.append(new CoreDialData(-1));
    going->addList(objects);
    kept.addList(objects);
    // Starts after the lists are added. Each branch then removes two of the three objects, so the
    // shared checks at the end expect two changes and one object left.
    QSignalSpy keptChanged(&kept, &CoreSelectionTrackerBase::changed);

    if (order == QLatin1String("tracker first")) {
        delete going;
        delete objects.takeFirst();
        delete objects.takeFirst();
    } else if (order == QLatin1String("objects first")) {
        delete objects.takeFirst();
        delete objects.takeFirst();
        QCOMPARE(going->objects(), objects);
        delete going;
    } else if (order == QLatin1String("tracker deleted as it hears")) {
        // Deletes the tracker from inside its own signal. It must not touch itself after emitting,
        // and `kept` must still be told of the same object.
        connect(going, &CoreSelectionTrackerBase::changed, this, [going] { delete going; });
        delete objects.takeFirst();
        QVERIFY(!goingAlive);
        delete objects.takeFirst();
    } else if (order == QLatin1String("object deleted as it hears")) {
        QObject *second = objects.at(1);
        // Deleting the second object while the first is being announced nests one change in
        // another. The handler holds a reference to a local variable, so `going` has to be deleted
        // before this block ends.
        connect(going, &CoreSelectionTrackerBase::changed, this, [&second] {
            // Its own going is heard too: it is deleted once.
            delete std::exchange(second, nullptr);
        });
        delete objects.takeFirst();
        // The handler has already deleted this object; only its dangling pointer is taken off the
        // list.
        objects.removeFirst();
        QCOMPARE(going->objects(), objects);
        delete going;
    } else {
        // Each tracker drops the object on its own next turn; `going` goes
        // before its turn comes.
        QObject *first = objects.takeFirst();
        // After the join the object is certainly gone, yet no change has been heard, because this
        // thread's event loop has not turned since.
        std::thread([first] { delete first; }).join();
        QCOMPARE(keptChanged.count(), 0);
        // Goes with its notice still pending, so that notice must not reach a deleted tracker.
        delete going;
        // Runs the event loop until the change arrives, which a plain QCOMPARE would not do.
        QTRY_COMPARE(keptChanged.count(), 1);
        delete objects.takeFirst();
    }
    QVERIFY(!goingAlive);
    QCOMPARE(kept.objects(), objects);
    QCOMPARE(keptChanged.count(), 2);
    // The last object goes while `kept` still tracks it, so the tracker has to empty itself once
    // more.
    qDeleteAll(objects);
    QVERIFY(kept.objects().isEmpty());
}

// A list's selected rows are kept as ranges: selecting them all is one
// change and reads no row; the objects are read when asked for, after the
// objects listed one by one, each once, and follow rows that move.
void tst_CoreSelection::rowsAreReadOnlyWhenAsked()
{
    constexpr int role = Qt::UserRole + 1;
    QStandardItemModel list;
    QList<QObject *> all;
    for (int i = 0; i < 1000; ++i) {
        all.append(new CoreDialData(-1));
        auto *item = new QStandardItem;
        item->setData(QVariant::fromValue(all.last()), role);
        list.appendRow(item);
    }
    CoreSecondSelectionTracker tracker(nullptr, nullptr);
    int reads = 0;
    // Stands in for the tracker's reading of rows so that reads can be counted. A visit that
    // returns false ends the walk, which lets a question such as hasSeveral() stop early.
    tracker.setRowReader(
        [&reads](const QItemSelection &rows, int readRole, const std::function<bool(QObject *)> &visit) {
            for (const QModelIndex &index : rows.indexes()) {
                ++reads;
                if (!visit(index.data(readRole).value<QObject *>()))
                    return;
            }
        });
    QSignalSpy changed(&tracker, &CoreSelectionTrackerBase::changed);
    const auto rows = [&list](int first, int last) {
        return QItemSelection(list.index(first, 0), list.index(last, 0));
    };

    tracker.addRows(rows(0, 999), role);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reads, 0);
    // Rows 10 to 20 already lie within 0 to 999, so nothing changes.
    tracker.addRows(rows(10, 20), role);
    QCOMPARE(changed.count(), 1);
    QVERIFY(tracker.hasSeveral());
    // Two objects are enough to answer yes; reading on through the 1000 rows would defeat keeping
    // ranges.
    QVERIFY(reads <= 2);

    // Cuts the middle out of one range: rows 0 to 99 and 900 to 999 remain, 200 objects in row
    // order.
    tracker.removeRows(rows(100, 899), role);
    QCOMPARE(changed.count(), 2);
    QList<QObject *> expected = all.mid(0, 100) + all.mid(900);
    QCOMPARE(tracker.objects(), expected);

    // Object 950 is now listed by itself while its row is still selected. It appears once, at the
    // front, because single objects come before rows.
    tracker.addOne(all.at(950), 1);
    expected.removeOne(all.at(950));
    expected.prepend(all.at(950));
    QCOMPARE(tracker.objects(), expected);
    QCOMPARE(tracker.first(), all.at(950));
    QVERIFY(tracker.contains(all.at(5)));
    QVERIFY(!tracker.contains(all.at(500)));
    // Wraps the tracker instead of copying it: it shows the same objects now and is empty after
    // the reset below.
    CoreSelection selection(&tracker);
    QCOMPARE(selection.objects(), expected);

    // A row that arrives above moves the selected rows down with it.
    auto *arrived = new QStandardItem;
    auto *newcomer = new CoreDialData(-1);
    arrived->setData(QVariant::fromValue<QObject *>(newcomer), role);
    // The model takes over the item but not the object it points to. The selected rows 0 to 99
    // become 1 to 100, and the new row 0 is not selected.
    list.insertRow(0, arrived);
    QCOMPARE(tracker.objects(), expected);

    tracker.reset();
    // The four changes are the first addRows, removeRows, addOne and this reset. The inserted row
    // adds none, as the same objects stay selected.
    QCOMPARE(changed.count(), 4);
    QVERIFY(tracker.objects().isEmpty());
    QVERIFY(selection.objects().isEmpty());
    QVERIFY(!tracker.hasSeveral());
    // The items still hold raw pointers to these objects, so deleting comes after the reset, when
    // the tracker has no rows left to read.
    delete newcomer;
    qDeleteAll(all);
}

void tst_CoreSelection::rowsFollowTheOfferedOrder()
{
    CoreActionsProvider provider(m_core.owner(), true, QVariantList{6, 3, 4});
    QCOMPARE(provider.rowCount(), 3);
    // Roles are looked up by name here, so the test depends on the names and not on their numbers.
    const QHash<int, QByteArray> names = provider.roleNames();
    QList<int> ids;
    for (int row = 0; row < provider.rowCount(); ++row)
        ids << provider.index(row).data(names.key("actionId")).toInt();
    QCOMPARE(ids, (QList<int>{6, 3, 4}));
    QCOMPARE(provider.index(0).data(names.key("text")).toString(), CoreAction::menuText(6));
    auto *action = qobject_cast<CoreAction *>(provider.index(2).data(CoreActionsProvider::ActionRole).value<QObject *>());
    QVERIFY(action);
    QCOMPARE(action->id(), 4);

    // Rows are enabled only while there is a target and the action may run.
    const int enabled = names.key("enabled");
    // Nothing is bound yet, so even an action that was never disabled shows as not enabled.
    QVERIFY(!provider.index(0).data(enabled).toBool());
    CoreDialData target(-1);
    provider.bindItem(&target);
    QVERIFY(provider.index(0).data(enabled).toBool());
    QSignalSpy dataChanged(&provider, &QAbstractItemModel::dataChanged);
    provider.setActionEnabled(6, false);
    // Disabling one action announces its data once instead of resetting the rows.
    QCOMPARE(dataChanged.count(), 1);
    QVERIFY(!provider.index(0).data(enabled).toBool());
}

void tst_CoreSelection::targetFollowsTheTracker()
{
    CoreActionsProvider provider(m_core.owner(), true, QVariantList{4});
    CoreSecondSelectionTracker tracker(nullptr, nullptr);
    CoreDialData bound(-1);
    provider.bindItem(&bound);
    provider.setTracker(&tracker);
    // With a tracker, its objects are the target, not the bound item.
    QCOMPARE(provider.currentTarget(), nullptr);
    QVERIFY(provider.currentActionIds().isEmpty());
    const QList<QObject *> people = contacts(2);
    tracker.addList({people.at(0)});
    // A single tracked object is the target itself; from two on, the target is a CoreSelection
    // that holds them.
    QCOMPARE(provider.currentTarget(), people.at(0));
    QCOMPARE(provider.currentActionIds(), QList<int>{4});
    tracker.addList({people.at(1)});
    auto *selection = qobject_cast<CoreSelection *>(provider.currentTarget());
    QVERIFY(selection);
    QCOMPARE(selection->objects(), people);
    // The bound item was only set aside while a tracker was present, and becomes the target again.
    provider.setTracker(nullptr);
    QCOMPARE(provider.currentTarget(), &bound);
}

void tst_CoreSelection::defaultAction_data()
{
    QTest::addColumn<QVariantList>("offered");
    QTest::addColumn<QList<int>>("disabled");
    // 0 means that no call action was chosen; in the next column it means that no default exists
    // and nothing runs.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("expected");
    // Action 3 is offered first but is no call action, so the choice falls on 5, the first call
    // action in the offered order.
    QTest::newRow("first call action in the provider's order")
        << QVariantList{3, 5, 4, 6} << QList<int>{} << 0 << 5;
    QTest::newRow("a disabled call action is passed over") << QVariantList{3, 5, 4} << QList<int>{5} << 0 << 4;
    QTest::newRow("the chosen call action") << QVariantList{3, 4, 6} << QList<int>{} << 6 << 6;
    // The disabled choice 6 is dropped and the search starts over as if nothing were chosen: 3 is
    // skipped as no call action, 4 is taken.
    QTest::newRow("a chosen one that may not run") << QVariantList{3, 4, 6} << QList<int>{6} << 6 << 4;
    QTest::newRow("no call action: the first that may run") << QVariantList{18, 3} << QList<int>{18} << 0 << 3;
    QTest::newRow("nothing may run") << QVariantList{4} << QList<int>{4} << 0 << 0;
}

void tst_CoreSelection::defaultAction()
{
    QFETCH(QVariantList, offered);
    QFETCH(QList<int>, disabled);
    QFETCH(int, chosen);
    QFETCH(int, expected);
    CoreActionsProvider provider(m_core.owner(), true, offered);
    CoreDialData target(-1);
    // No target, no default.
    QVERIFY(!provider.defaultActionItem());
    provider.bindItem(&target);
    for (int id : disabled)
        provider.setActionEnabled(id, false);
    provider.setDefaultCallAction(chosen);
    CoreActionItem *item = provider.defaultActionItem();
    // Maps a missing item to 0, so the row where nothing may run needs no separate check.
    QCOMPARE(item ? item->kind() : 0, expected);

    provider.triggerDefaultAction();
    const QList<CoreActionsProvider::Execution> runs = CoreActionsProvider::executions();
    // Triggering without a default must do nothing at all, so the list stays empty in that row.
    QCOMPARE(runs.size(), expected ? 1 : 0);
    if (expected) {
        QCOMPARE(runs.first().actionId, expected);
        QCOMPARE(runs.first().target.data(), &target);
    }
}

void tst_CoreSelection::disabledItemTriggersNothing()
{
    CoreActionsProvider provider(m_core.owner(), true, QVariantList{4, 6});
    CoreDialData target(-1);
    provider.bindItem(&target);
    // Stands for action 4, the first call action offered, and is held on to while that action gets
    // disabled.
    CoreActionItem *item = provider.defaultActionItem();
    QVERIFY(item);
    QSignalSpy changed(item, &CoreActionItem::changed);
    provider.setActionEnabled(4, false);
    QCOMPARE(changed.count(), 1);
    // The item keeps meaning action 4 and refuses to run; had it moved on to 6, which is still
    // enabled, an execution would show.
    item->trigger();
    provider.triggerAction(4);
    // Action 7 is not among those offered, so asking for it is ignored.
    provider.triggerAction(7);
    QVERIFY(CoreActionsProvider::executions().isEmpty());
}

void tst_CoreSelection::callActionStartsAnEndableCall_data()
{
    QTest::addColumn<int>("actionId");
    QTest::addColumn<bool>("viaContact");
    // Counts sessions, not calls, which is why the chat row says true as well.
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("video");
    QTest::newRow("call a contact") << 4 << true << true << false;
    QTest::newRow("video call a number") << 6 << false << true << true;
    QTest::newRow("video call a contact") << 6 << true << true << true;
    QTest::newRow("alternate call a number") << 5 << false << true << false;
    QTest::newRow("chat opens a chat, no call") << 3 << true << true << false;
}

void tst_CoreSelection::callActionStartsAnEndableCall()
{
    QFETCH(int, actionId);
    QFETCH(bool, viaContact);
    QFETCH(bool, starts);
    QFETCH(bool, video);
    CoreActionsProvider provider(m_core.owner(), true, QVariantList{actionId});
    CoreSecondSelectionTracker tracker(nullptr, nullptr);
    provider.setTracker(&tracker);
    CoreDialData dialData(-1);
    // Gives the target the number that remoteParty() must show when no contact is involved.
    dialData.setItem(20, QStringLiteral("+4930123"));
    QObject *contact = contacts(1).first();
    tracker.addOne(viaContact ? contact : &dialData, 1);

    provider.triggerAction(actionId);
    const QList<int> ids = CoreControl::communicationSessionIds();
    QCOMPARE(ids.size(), starts ? 1 : 0);
    if (!starts)
        return;
    CommunicationSession *session = CoreSessionControl::signedIn()->session(ids.first());
    // A chat session has no call, so the call state checked further down does not apply to it.
    if (actionId == CoreAction::Chat) {
        // The contact's chat, in a session without a call.
        QVERIFY(!session->call());
        QVERIFY(session->chat());
        QCOMPARE(session->contact(), contact);
        QVERIFY(CoreControl::endCall(ids.first()));
        return;
    }
    QCOMPARE(session->state(), int(CommunicationSession::Ringing));
    QCOMPARE(session->hasVideoCall(), video);
    // Dialling a bare number leaves the session without a contact, and the number itself then
    // names the remote party.
    QCOMPARE(session->contact(), viaContact ? contact : nullptr);
    QCOMPARE(session->remoteParty(), viaContact ? qobject_cast<Contact *>(contact)->displayName()
                                                : QStringLiteral("+4930123"));
    QVERIFY(CoreControl::endCall(ids.first()));
    QVERIFY(CoreControl::communicationSessionIds().isEmpty());
    // Ending the same id again reports false, so a caller can tell that the session was already
    // gone.
    QVERIFY(!CoreControl::endCall(ids.first()));
}

void tst_CoreSelection::controlApiStartsAndEndsCalls()
{
    auto *known = qobject_cast<Contact *>(contacts(1).first());
    // The flag sets the direction: true gives a call that rings here, false one that is dialling
    // out. The contact is found by its address.
    const int incoming = CoreControl::startCall(known->address(), true);
    const int outgoing = CoreControl::startCall(QStringLiteral("+15550100"), false);
    // Ids are positive and grow with each call started, and the list below gives them in that
    // order.
    QVERIFY(incoming > 0 && outgoing > incoming);
    QCOMPARE(CoreControl::communicationSessionIds(), (QList<int>{incoming, outgoing}));
    CoreSessionControl *control = CoreSessionControl::signedIn();
    QCOMPARE(control->session(incoming)->contact(), known);
    QCOMPARE(control->session(outgoing)->contact(), nullptr);
    QCOMPARE(control->session(incoming)->call()->state(), Call::Ringing);
    QCOMPARE(control->session(outgoing)->call()->state(), Call::Dialing);
    QVERIFY(CoreControl::endCall(incoming));
    // Ending one call leaves the other running; cleanup() ends that one.
    QCOMPARE(CoreControl::communicationSessionIds(), QList<int>{outgoing});
}

void tst_CoreSelection::repeatsLeaveInOnePass_data()
{
    // Positions into a pool of objects; -1 stands for a null object.
    QTest::addColumn<QList<int>>("listed");
    QTest::addColumn<QList<int>>("kept");

    QTest::newRow("none repeats") << QList<int>{3, 1, 2, 0} << QList<int>{3, 1, 2, 0};
    // Places 2 and 0 stay, the second 2 is dropped, 1 stays, the second 0 is dropped, 3 stays and
    // the last 1 is dropped.
    QTest::newRow("repeats keep the first place") << QList<int>{2, 0, 2, 1, 0, 3, 1} << QList<int>{2, 0, 1, 3};
    // Null is treated like any other value: its first occurrence stays and the repeat goes.
    QTest::newRow("nulls too") << QList<int>{-1, 1, -1, 1} << QList<int>{-1, 1};
    QTest::newRow("one") << QList<int>{0} << QList<int>{0};
}

void tst_CoreSelection::repeatsLeaveInOnePass()
{
    QFETCH(QList<int>, listed);
    QFETCH(QList<int>, kept);

    QObject pool[4];
    const auto objectsAt = [&pool](const QList<int> &places) {
        QList<QObject *> objects;
        for (const int place : places)
            objects.append(place < 0 ? nullptr : &pool[place]);
        return objects;
    };
    QList<QObject *> objects = objectsAt(listed);
    // Works on the list in place; order is part of the result, so the comparison is made position
    // by position.
    CoreSelectionTrackerBase::keepFirstOfEach(objects);
    QCOMPARE(objects, objectsAt(kept));

    // Many objects, every tenth listed twice: the first of each stays.
    std::vector<std::unique_ptr<QObject>> many;
    QList<QObject *> repeated;
    QList<QObject *> distinct;
    for (int i = 0; i < 5000; ++i) {
        many.push_back(std::make_unique<QObject>());
        repeated.append(many.back().get());
        distinct.append(many.back().get());
        // At i = 9 this lists object 4 again, at i = 19 object 14, and so on: 500 repeats, so 5500
        // entries must shrink to 5000.
        if (i % 10 == 9)
            repeated.append(many.at(i - 5).get());
    }
    CoreSelectionTrackerBase::keepFirstOfEach(repeated);
    QCOMPARE(repeated, distinct);
}

// Starts a QCoreApplication without a GUI, which still provides the event loop that the test with
// another thread waits on.
QTEST_GUILESS_MAIN(tst_CoreSelection)
// Opening a chat of the history (its default action) opens the chat with
// its contact, not a call; a call of the history still calls.
void tst_CoreSelection::chatOfTheHistoryOpensAsAChat()
{
    auto *contact = qobject_cast<Contact *>(contacts(1).first());
    const QString contactId = contact->value(Contact::IdentifierValue).toString();
    CoreTimelineData *timeline = m_session->account()->timelineData();
    CoreTimelineRecord chatRecord;
    chatRecord.id = QStringLiteral("h-chat-%1").arg(contactId);
    chatRecord.kind = TimelineEntry::Chat;
    chatRecord.contactId = contactId;
    chatRecord.time = QDateTime::currentDateTime();
    // Copies the chat record, so both entries share contact and time and differ only in id and
    // kind.
    CoreTimelineRecord callRecord = chatRecord;
    callRecord.id = QStringLiteral("h-call-%1").arg(contactId);
    callRecord.kind = TimelineEntry::Call;
    TimelineEntry *chatEntry = timeline->addEntry(chatRecord, m_session->account()->contextHandle());
    TimelineEntry *callEntry = timeline->addEntry(callRecord, m_session->account()->contextHandle());
    QVERIFY(chatEntry && callEntry);

    // Call is offered before Chat, so the order alone would make the call the default. That a chat
    // opens below is due to the bound entry.
    CoreActionsProvider provider(m_core.owner(), false, QVariantList{CoreAction::Call, CoreAction::Chat});
    provider.bindItem(chatEntry);
    provider.triggerDefaultAction();
    QList<int> ids = CoreControl::communicationSessionIds();
    QCOMPARE(ids.size(), 1);
    CommunicationSession *chat = CoreSessionControl::signedIn()->session(ids.first());
    QVERIFY(chat->chat() && !chat->call());
    QCOMPARE(chat->contact(), contact);
    // The same chat again brings the running session forward.
    QSignalSpy forward(CoreSessionControl::signedIn(), &CoreSessionControl::sessionActivationRequested);
    // The contact's chat is already running, so no second session appears: the ids stay the same
    // and activation is requested once.
    provider.triggerDefaultAction();
    QCOMPARE(CoreControl::communicationSessionIds(), ids);
    QCOMPARE(forward.count(), 1);
    // The chat has to end first, or the check for a single session after the call would find two.
    QVERIFY(CoreControl::endCall(ids.first()));

    provider.bindItem(callEntry);
    // Same provider and same offered order as before; only the kind of the bound entry turns the
    // default into a call.
    provider.triggerDefaultAction();
    ids = CoreControl::communicationSessionIds();
    QCOMPARE(ids.size(), 1);
    QVERIFY(CoreSessionControl::signedIn()->session(ids.first())->call());
    QVERIFY(CoreControl::endCall(ids.first()));
    // The timeline belongs to the shared account and outlives this test, and cleanup() does not
    // touch it, so both entries are taken out here.
    QVERIFY(timeline->removeEntry(chatRecord.id));
    QVERIFY(timeline->removeEntry(callRecord.id));
}

#include "tst_coreselection.moc"
