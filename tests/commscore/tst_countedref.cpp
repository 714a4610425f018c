// Counted references: every handle adds one reference for its lifetime, the
// last one deletes an object that asked for it, and misuse is logged but
// never refused.

#include "commscore/CountedRef.h"
#include "commscore/RefCounter.h"
#include "platform/MemoryLogAppender.h"

#include <QTest>

namespace {

// Drives the counted handle and its counter with a test object whose starting count each case
// chooses. The object embeds the counter and hands it out through refCounter(), count() reads it
// back, and the destructor writes through a caller's pointer, so a case can see the deletion
// without touching freed memory. Cases about misuse count the log records that a handle operation
// leaves at a given level.
class Counted
{
public:
    Counted(int count, bool deleteWhenUnreferenced, bool *deleted = nullptr)
        : m_counter(count, deleteWhenUnreferenced, "Counted")
        , m_deleted(deleted)
    {
    }
    virtual ~Counted()
    {
        if (m_deleted)
            *m_deleted = true;
    }
    RefCounter &refCounter() { return m_counter; }
    int count() { return m_counter.count(); }

private:
    RefCounter m_counter;
    bool *m_deleted;
};

// Only the "refcount" category counts, so records from other code do not disturb the totals. The
// cases below expect traces at level 0 and errors at level 4.
int recordsAt(const MemoryLogAppender &log, int level)
{
    int n = 0;
    for (const LogEntry &entry : log.entries()) {
        if (entry.level == level && entry.category == QLatin1String("refcount"))
            ++n;
    }
    return n;
}

} // namespace

// Qt Test runs each private slot as a case, except that a slot ending in _data fills the rows for
// the slot it is named after, which then runs once per row.
class tst_CountedRef : public QObject
{
    Q_OBJECT

private slots:
    void handlesCount();
    void moveHandsTheReferenceOver();
    void assignmentFromPointer();
    void lastHandleDeletesOnlyWhenAsked_data();
    void lastHandleDeletesOnlyWhenAsked();
    void saturatedCountsAreReported_data();
    void saturatedCountsAreReported();
    void deletedObjectIsReportedOnEveryUse();
    void nullHandleIsSilentUntilDereferenced();
    void zeroCountGoesNegativeAndIsReported();
};

void tst_CountedRef::handlesCount()
{
    bool deleted = false;
    auto *object = new Counted(0, true, &deleted);
    {
        CountedRef<Counted> a(object);
        QCOMPARE(object->count(), 1);
        {
            CountedRef<Counted> b(a);
            CountedRef<Counted> c;
            c = b;
            // One reference each for a, b and the assigned c. The inner brace releases b and c,
            // which brings the count back to 1.
            QCOMPARE(object->count(), 3);
            c = c; // self-assignment changes nothing
            QCOMPARE(object->count(), 3);
            QCOMPARE(c.get(), object);
        }
        QCOMPARE(object->count(), 1);
        QVERIFY(!deleted);
    }
    QVERIFY(deleted);
}

void tst_CountedRef::moveHandsTheReferenceOver()
{
    bool deleted = false;
    auto *object = new Counted(0, true, &deleted);
    CountedRef<Counted> a(object);
    CountedRef<Counted> b(std::move(a));
    // A move that took a reference of its own without emptying the source would give 2 here.
    QCOMPARE(object->count(), 1);
    QVERIFY(a.isNull());
    CountedRef<Counted> c;
    c = std::move(b);
    QCOMPARE(object->count(), 1);
    QVERIFY(b.isNull());

    bool otherDeleted = false;
    CountedRef<Counted> d(new Counted(0, true, &otherDeleted));
    d = std::move(c); // releases the other object
    QVERIFY(otherDeleted);
    QCOMPARE(object->count(), 1);
    // Assigning an empty handle drops the last reference, 1 to 0, and that deletes the object.
    d = CountedRef<Counted>();
    QVERIFY(deleted);
}

void tst_CountedRef::assignmentFromPointer()
{
    Counted first(0, false);
    // Both objects live on the stack, so neither may ask for deletion when its count reaches 0.
    // Starting at 2 shows that a handle adds to references already there: 2 + 1 = 3, then back to
    // 2.
    Counted second(2, false);
    CountedRef<Counted> handle(&first);
    handle = &first;
    QCOMPARE(first.count(), 1);
    handle = &second;
    QCOMPARE(first.count(), 0);
    QCOMPARE(second.count(), 3);
    handle = nullptr;
    QCOMPARE(second.count(), 2);
}

void tst_CountedRef::lastHandleDeletesOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("deleteWhenUnreferenced");
    QTest::newRow("asks to be deleted") << true;
    QTest::newRow("kept by the core") << false;
}

void tst_CountedRef::lastHandleDeletesOnlyWhenAsked()
{
    QFETCH(bool, deleteWhenUnreferenced);
    bool deleted = false;
    auto *object = new Counted(0, deleteWhenUnreferenced, &deleted);
    {
        CountedRef<Counted> handle(object);
    }
    QCOMPARE(deleted, deleteWhenUnreferenced);
    // Once deleted, the object must not be touched, so its count is read only when it was kept.
    // The test then still owns it and has to free it.
    if (!deleteWhenUnreferenced) {
        QCOMPARE(object->count(), 0);
        delete object;
    }
}

void tst_CountedRef::saturatedCountsAreReported_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("traceRecords");
    QTest::addColumn<int>("errorRecords");
    // Copying at 10000: the handle's own check (above 10000) is silent, the
    // counter's (10000 and above) reports; the access reports an error.
    QTest::newRow("10000") << 10000 << 1 << 1;
    QTest::newRow("10001") << 10001 << 2 << 1;
    QTest::newRow("9998") << 9998 << 0 << 0;
}

void tst_CountedRef::saturatedCountsAreReported()
{
    QFETCH(int, count);
    QFETCH(int, traceRecords);
    QFETCH(int, errorRecords);
    // The first handle adds the missing one: for row 10000 the object starts at 9999, and the copy
    // further down takes it to 10001.
    Counted object(count - 1, false);
    CountedRef<Counted> first(&object);
    QCOMPARE(object.count(), count);

    // Created after the first handle, so the records of that reference stay out of the totals.
    MemoryLogAppender log;
    CountedRef<Counted> copy(first);
    QCOMPARE(recordsAt(log, 0), traceRecords);
    log.clear();
    QCOMPARE(copy.get(), &object);
    // The count is now one above the row's value. Row 9998 stands at 9999, still below 10000, so
    // get() must log no error; row 10000 stands at 10001 and expects one.
    QCOMPARE(recordsAt(log, 4), count + 1 >= 10000 ? errorRecords : 0);
}

void tst_CountedRef::deletedObjectIsReportedOnEveryUse()
{
    Counted object(1, false);
    object.refCounter().markDeleted();
    MemoryLogAppender log;
    CountedRef<Counted> handle(&object);
    const int afterConstruction = recordsAt(log, 0);
    QVERIFY(afterConstruction >= 2); // the handle's check and the counter's
    CountedRef<Counted> copy(handle);
    const int afterCopy = recordsAt(log, 0);
    QVERIFY(afterCopy >= afterConstruction + 2);
    copy = nullptr;
    QVERIFY(recordsAt(log, 0) >= afterCopy + 2);
    // The deleted mark does not stop the counting: 1 at the start, plus two handles, minus the one
    // released, leaves 2.
    QCOMPARE(object.count(), 2);
}

void tst_CountedRef::nullHandleIsSilentUntilDereferenced()
{
    MemoryLogAppender log;
    CountedRef<Counted> a;
    CountedRef<Counted> b(a);
    b = nullptr;
    a = b;
    QCOMPARE(a.get(), nullptr);
    // Looks at entries of every level and category, so none of the steps above, get() included,
    // may log anything.
    QCOMPARE(log.entries().size(), 0);
    QCOMPARE(a.operator->(), nullptr);
    QCOMPARE(recordsAt(log, 4), 1);
}

void tst_CountedRef::zeroCountGoesNegativeAndIsReported()
{
    Counted object(0, false);
    MemoryLogAppender log;
    QVERIFY(!object.refCounter().deref());
    QCOMPARE(object.count(), -1);
    QCOMPARE(recordsAt(log, 0), 1);
    QCOMPARE(recordsAt(log, 4), 1);
    log.clear();
    // Going up from -1 to 0 is still reported as an error, the same as the step down was.
    object.refCounter().ref();
    QCOMPARE(object.count(), 0);
    QCOMPARE(recordsAt(log, 4), 1);
}

QTEST_GUILESS_MAIN(tst_CountedRef)
#include "tst_countedref.moc"
