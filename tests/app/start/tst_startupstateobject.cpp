// The start-up state object: any number of core start-up events within one
// event-loop turn become one changed(true) on the next turn.

#include "app/start/StartupStateObject.h"
#include "commscore/account/CoreStartupEvents.h"

#include <QSignalSpy>
#include <QThread>
#include <QTest>

// The tests raise events through the one shared CoreStartupEvents instance, so a state object left
// alive by one test would still be there to hear the events of the next. Each test therefore ends
// the life of its own object.
class tst_StartupStateObject : public QObject
{
    Q_OBJECT

private slots:
    void eventsOfOneTurnGiveOneChange_data();
    void eventsOfOneTurnGiveOneChange();
    void laterEventGivesAnotherChange();
    void noEventNoChange();
    void eventFromAnotherThread();
    void secondaryEvent();
};

void tst_StartupStateObject::eventsOfOneTurnGiveOneChange_data()
{
    QTest::addColumn<int>("events");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

void tst_StartupStateObject::eventsOfOneTurnGiveOneChange()
{
    QFETCH(int, events);
    QObject parent;
    // The local parent owns the object and deletes it at the end of the function, after the spy,
    // which is declared later, has gone.
    StartupStateObject *state = createStartupStateObject(&parent);
    QCOMPARE(state->parent(), &parent);
    QSignalSpy changed(state, &StartupStateBase::changed);
    for (int i = 0; i < events; ++i)
        CoreStartupEvents::instance()->notifyStartupEvent();
    QCOMPARE(changed.count(), 0); // not within the same turn
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    // One more turn of the loop gives a surplus signal the chance to arrive: with three events, a
    // change queued for each of them would raise the count above 1 here.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
}

// Waiting for the first change lets the loop turn, so the second event falls into a later turn and
// must not be swallowed by the first. The object is deleted by hand because its parent, the test
// object, lives on.
void tst_StartupStateObject::laterEventGivesAnotherChange()
{
    StartupStateObject *state = createStartupStateObject(this);
    QSignalSpy changed(state, &StartupStateBase::changed);
    CoreStartupEvents::instance()->notifyStartupEvent();
    QTRY_COMPARE(changed.count(), 1);
    CoreStartupEvents::instance()->notifyStartupEvent();
    QTRY_COMPARE(changed.count(), 2);
    delete state;
}

void tst_StartupStateObject::noEventNoChange()
{
    StartupStateObject state;
    QSignalSpy changed(&state, &StartupStateBase::changed);
    QTest::qWait(50);
    QCOMPARE(changed.count(), 0);
}

// The main thread blocks in wait() while the events are raised, so a change delivered through its
// event loop can arrive only in the polling afterwards. The count is held to a range, 1 to 5, and
// not to an exact number of merged events.
void tst_StartupStateObject::eventFromAnotherThread()
{
    StartupStateObject *state = createStartupStateObject(this);
    QSignalSpy changed(state, &StartupStateBase::changed);
    QThread *thread = QThread::create([] {
        for (int i = 0; i < 5; ++i)
            CoreStartupEvents::instance()->notifyStartupEvent();
    });
    thread->start();
    QVERIFY(thread->wait(5000));
    delete thread;
    QTRY_VERIFY(changed.count() >= 1);
    QVERIFY(changed.count() <= 5);
    delete state;
}

// The secondary signal is expected directly from the call, without a turn of the event loop. The
// turn that follows shows that no delayed changed() comes with it.
void tst_StartupStateObject::secondaryEvent()
{
    StartupStateObject state;
    QSignalSpy secondary(&state, &StartupStateBase::secondaryChanged);
    QSignalSpy changed(&state, &StartupStateBase::changed);
    state.onSecondaryEvent();
    QCOMPARE(secondary.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
}

QTEST_GUILESS_MAIN(tst_StartupStateObject)
#include "tst_startupstateobject.moc"
