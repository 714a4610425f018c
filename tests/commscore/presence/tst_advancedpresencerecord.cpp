// The advanced presence record is a plain value that keeps all nine fields
// through copies and through a queued connection from another thread.

#include "commscore/presence/AdvancedPresenceRecord.h"

#include <QSignalSpy>
#include <QThread>
#include <QTest>

namespace {

// Has the signal that the queued test emits from a worker thread, while the object itself belongs
// to the test's thread.
class PresenceEmitter : public QObject
{
    Q_OBJECT
signals:
    void presenceChanged(const AdvancedPresenceRecord &record);
};

// Keeps the last record it was given and the thread in which the slot ran, so the test can check
// both the content and where it was delivered.
class PresenceReceiver : public QObject
{
    Q_OBJECT
public:
    AdvancedPresenceRecord last;
    // Null until the first delivery, which lets the test wait on it.
    QThread *thread = nullptr;
public slots:
    void receive(const AdvancedPresenceRecord &record)
    {
        last = record;
        thread = QThread::currentThread();
    }
};

// Gives every field a value other than its default, so a field lost on the way shows up in a
// comparison. Each call builds an equal record, which lets the worker thread and the checks use
// one each without sharing.
AdvancedPresenceRecord filledRecord()
{
    AdvancedPresenceRecord record;
    record.state = 3;
    record.durationMinutes = -45;
    record.note = QStringLiteral("In a meeting");
    record.location = QStringLiteral("Room 4");
    record.activity = QStringLiteral("meeting");
    record.customStatus = QStringLiteral("Back at 3");
    record.deviceName = QStringLiteral("desk");
    record.timeZone = QStringLiteral("Europe/Berlin");
    // Holds a character beyond ASCII, given as UTF-8 bytes. The space after the last escape also
    // ends it, as a hex escape runs on over any hex digits that follow.
    record.untilText = QString::fromUtf8("15:00 \xe2\x80\x94 today");
    return record;
}

} // namespace

class tst_AdvancedPresenceRecord : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecord();
    void copiesCompareEqual();
    void metaTypeIsRegisteredOnce();
    void queuedFromAnotherThread();
};

void tst_AdvancedPresenceRecord::defaultRecord()
{
    const AdvancedPresenceRecord record;
    QCOMPARE(record.state, 0);
    QCOMPARE(record.durationMinutes, 0);
    QVERIFY(record.note.isEmpty() && record.untilText.isEmpty());
    const AdvancedPresenceRecord copy(record);
    QVERIFY(copy == record);
}

void tst_AdvancedPresenceRecord::copiesCompareEqual()
{
    const AdvancedPresenceRecord record = filledRecord();
    AdvancedPresenceRecord copy = record;
    QVERIFY(copy == record);
    // Changing one of the later fields shows that the comparison looks past the first few.
    copy.timeZone.clear();
    QVERIFY(copy != record);
}

void tst_AdvancedPresenceRecord::metaTypeIsRegisteredOnce()
{
    const int id = AdvancedPresenceRecord::metaTypeId();
    QCOMPARE(AdvancedPresenceRecord::metaTypeId(), id);
    // The lookup by name and the template lookup below must both lead to the id that metaTypeId()
    // gave, or queued signals and variants could disagree about the type.
    QCOMPARE(QMetaType::type("AdvancedPresenceRecord"), id);
    QCOMPARE(qMetaTypeId<AdvancedPresenceRecord>(), id);
}

void tst_AdvancedPresenceRecord::queuedFromAnotherThread()
{
    // A queued call stores a copy of its argument through the meta type, so the type is registered
    // before the connection is made.
    AdvancedPresenceRecord::metaTypeId();
    PresenceEmitter emitter;
    PresenceReceiver receiver;
    connect(&emitter, &PresenceEmitter::presenceChanged, &receiver, &PresenceReceiver::receive,
            Qt::QueuedConnection);
    // The spy is filled while the signal is emitted in the worker thread, so its count is read
    // only after that thread has ended.
    QSignalSpy spy(&emitter, &PresenceEmitter::presenceChanged);
    QThread *thread = QThread::create([&emitter] { emit emitter.presenceChanged(filledRecord()); });
    thread->start();
    // Waits until the emission is over. The thread object may be deleted only once its thread has
    // finished, and the lambda refers to the local emitter.
    QVERIFY(thread->wait(5000));
    delete thread;
    // The emission has only posted an event so far. Polling runs this thread's event loop, which
    // calls the slot, and the thread pointer then stops being null.
    QTRY_VERIFY(receiver.thread);
    QCOMPARE(receiver.thread, QThread::currentThread());
    QVERIFY(receiver.last == filledRecord());
    QCOMPARE(receiver.last.untilText, filledRecord().untilText);
    QCOMPARE(spy.count(), 1);
}

QTEST_GUILESS_MAIN(tst_AdvancedPresenceRecord)
#include "tst_advancedpresencerecord.moc"
