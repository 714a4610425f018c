// The rows the core service keeps for the items of the user's list: rows
// added, replaced and taken in any order of ids (consecutive ones, gaps, ids
// before the first, an id taken and added again) answer as a table by id
// does, with each row's presence source followed until it goes.

#include "commscore/presence/CorePresenceSource.h"
#include "commscore/services/CoreItemRows.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// One step: a row added (or replaced) with presence source 0, 1 or 2 (none,
// the first, the second), or taken (source -1).
struct Step
{
    int id = 0;
    int source = 0;
};

} // namespace

Q_DECLARE_METATYPE(QVector<Step>)

class tst_CoreItemRows : public QObject
{
    Q_OBJECT

private slots:
    void rowsAnswerAsATableById_data();
    void rowsAnswerAsATableById();
    void aRowsSourceIsFollowed();
    void theReservedRoomHoldsForTheRowsToCome_data();
    void theReservedRoomHoldsForTheRowsToCome();
};

void tst_CoreItemRows::rowsAnswerAsATableById_data()
{
    QTest::addColumn<QVector<Step>>("steps");
    QVector<Step> consecutive;
    for (int id = 1; id <= 50; ++id)
        consecutive.append({id, id % 3});
    QTest::newRow("consecutive") << consecutive;
    QVector<Step> taken = consecutive;
    for (const int id : {1, 25, 50, 51, 25})
        taken.append({id, -1});
    taken.append({25, 1});
    taken.append({51, 2});
    QTest::newRow("taken and added again") << taken;
    QTest::newRow("gaps and ids before the first")
        << QVector<Step>{{10, 1}, {11, 1}, {13, 2}, {5, 0}, {12, 1}, {-3, 2}, {1000000, 1}, {14, 0}};
    QTest::newRow("replaced") << QVector<Step>{{1, 1}, {2, 1}, {1, 2}, {2, 0}, {7, 1}, {7, 2}};
    QTest::newRow("all taken, then others")
        << QVector<Step>{{1, 1}, {2, 1}, {1, -1}, {2, -1}, {40, 2}, {41, 2}, {39, 1}, {40, -1}, {42, 1}};
    QTest::newRow("extreme ids") << QVector<Step>{{INT_MAX, 1}, {INT_MIN, 2}, {0, 1}, {INT_MAX, -1}, {1, 2}};
}

void tst_CoreItemRows::rowsAnswerAsATableById()
{
    QFETCH(QVector<Step>, steps);
    CorePresenceSource first;
    CorePresenceSource second;
    CorePresenceSource *const sources[] = {nullptr, &first, &second};
    QHash<int, CoreItemRows::Row> expected;
    CoreItemRows rows;
    rows.reserve(8);
    QSet<int> ids;
    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps.at(i);
        ids.insert(step.id);
        // The id past it is asked for too, where there is one.
        if (step.id < INT_MAX)
            ids.insert(step.id + 1);
        if (step.source < 0) {
            CoreItemRows::Row taken;
            QCOMPARE(rows.take(step.id, &taken), expected.contains(step.id));
            const CoreItemRows::Row wanted = expected.take(step.id);
            QCOMPARE(taken.address(), wanted.address());
            QCOMPARE(taken.displayName, wanted.displayName);
            QCOMPARE(taken.contactId(), wanted.contactId());
            QCOMPARE(taken.presences, wanted.presences);
        } else {
            // The step's number in the texts: a replaced row answers its new
            // ones. Every third address is beyond Latin-1.
            const QString address =
                (i % 3 == 2 ? QStringLiteral("ł%1@lumeris.test") : QStringLiteral("a%1@lumeris.test")).arg(i);
            const CoreItemRows::Row row{QStringLiteral("Name %1").arg(i),
                                        CoreTextBlock{QStringLiteral("c-%1").arg(i), address}, sources[step.source]};
            rows.insert(step.id, row);
            expected.insert(step.id, row);
        }
        QCOMPARE(rows.size(), expected.size());
        for (const int id : qAsConst(ids)) {
            const auto wanted = expected.constFind(id);
            const bool known = wanted != expected.cend();
            QCOMPARE(rows.contains(id), known);
            CoreTextView address;
            CoreTextView contactId;
            QCOMPARE(rows.address(id, &address), known);
            QCOMPARE(rows.contactId(id, &contactId), known);
            if (known) {
                QCOMPARE(address.toString(), wanted->address());
                QCOMPARE(contactId.toString(), wanted->contactId());
            }
            QCOMPARE(rows.presences(id), known ? wanted->presences : nullptr);
        }
        QVector<int> listed = rows.ids();
        std::sort(listed.begin(), listed.end());
        QList<int> wantedIds = expected.keys();
        std::sort(wantedIds.begin(), wantedIds.end());
        QCOMPARE(listed.toList(), wantedIds);
    }
}

void tst_CoreItemRows::aRowsSourceIsFollowed()
{
    auto source = std::make_unique<CorePresenceSource>();
    CoreItemRows rows;
    rows.insert(1, {QStringLiteral("Ann"), {QStringLiteral("c-1"), QStringLiteral("ann@lumeris.test")}, source.get()});
    rows.insert(2, {QStringLiteral("Bo"), {QStringLiteral("c-2"), QStringLiteral("bo@lumeris.test")}, source.get()});
    QCOMPARE(rows.presences(2), source.get());
    source.reset();
    QCOMPARE(rows.presences(1), nullptr);
    CoreItemRows::Row taken;
    QVERIFY(rows.take(2, &taken));
    QCOMPARE(taken.presences, nullptr);
    QCOMPARE(taken.displayName, QStringLiteral("Bo"));
}

void tst_CoreItemRows::theReservedRoomHoldsForTheRowsToCome_data()
{
    // Rows of ids 1 to 100 come after room for 100 was reserved; the ids
    // listed are taken as soon as they came, as a list that follows a
    // contact's line asks for its item at once.
    QTest::addColumn<QVector<int>>("takenAtOnce");
    QTest::newRow("none") << QVector<int>{};
    QTest::newRow("the first") << QVector<int>{1};
    QTest::newRow("the first two") << QVector<int>{1, 2};
    QTest::newRow("the first and a later one") << QVector<int>{1, 40};
}

void tst_CoreItemRows::theReservedRoomHoldsForTheRowsToCome()
{
    QFETCH(QVector<int>, takenAtOnce);
    CoreItemRows rows;
    rows.reserve(100);
    const int room = rows.capacity();
    QVERIFY(room >= 100);
    for (int id = 1; id <= 100; ++id) {
        rows.insert(id, {QStringLiteral("Name %1").arg(id),
                         {QStringLiteral("c-%1").arg(id), QStringLiteral("a%1@lumeris.test").arg(id)}, nullptr});
        if (takenAtOnce.contains(id)) {
            CoreItemRows::Row taken;
            QVERIFY(rows.take(id, &taken));
            QCOMPARE(taken.contactId(), QStringLiteral("c-%1").arg(id));
        }
        QCOMPARE(rows.capacity(), room);
    }
    QCOMPARE(rows.size(), 100 - takenAtOnce.size());
    for (int id = 1; id <= 100; ++id) {
        const bool kept = !takenAtOnce.contains(id);
        QCOMPARE(rows.contains(id), kept);
        CoreTextView address;
        QCOMPARE(rows.address(id, &address), kept);
        if (kept)
            QCOMPARE(address.toString(), QStringLiteral("a%1@lumeris.test").arg(id));
    }
    // With no reservation pending, the last row taken takes the storage.
    const QVector<int> left = rows.ids();
    for (const int id : left) {
        CoreItemRows::Row taken;
        QVERIFY(rows.take(id, &taken));
    }
    QCOMPARE(rows.capacity(), 0);
}

QTEST_GUILESS_MAIN(tst_CoreItemRows)
#include "tst_coreitemrows.moc"
