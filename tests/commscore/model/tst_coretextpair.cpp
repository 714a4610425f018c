// Two texts in one allocation answer each text as given, null or empty,
// Latin-1 or not, short or long; copies and replacements leave the others.

#include "commscore/model/CoreTextPair.h"

#include <QTest>

// Each row builds one pair and compares both halves with the strings it was made from. The second
// test then destroys, replaces and moves pairs while others made from them are still read.
class tst_CoreTextPair : public QObject
{
    Q_OBJECT

private slots:
    void textsReadBackAsGiven_data();
    void textsReadBackAsGiven();
    void copiesAndReplacementsStandApart();
};

void tst_CoreTextPair::textsReadBackAsGiven_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("mail and phone") << "person1@mail.lumeris.test" << "+1 555 100001";
    QTest::newRow("null and text") << QString() << "+1 555";
    QTest::newRow("text and null") << "ann@lumeris.test" << QString();
    // Both halves are empty without being null, a difference that only the isNull() checks can
    // see.
    QTest::newRow("empty, not null") << QString("") << QString("");
    QTest::newRow("Latin-1 beyond ASCII") << QString::fromUtf8("zoë@lumeris.test") << QString::fromUtf8("ß 5");
    QTest::newRow("beyond Latin-1 in the second")
        << "a@lumeris.test" << QString::fromUtf8("Łucja 😀");
    QTest::newRow("beyond Latin-1 in the first") << QString::fromUtf8("大@例え.test") << "1";
    // The halves differ in length and range: 70000 Latin-1 characters, past what 16 bits can
    // count, beside three that need more than one byte each.
    QTest::newRow("long") << QString(70000, QLatin1Char('m')) << QString(3, QChar(0x4E2D));
}

void tst_CoreTextPair::textsReadBackAsGiven()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const CoreTextPair pair(first, second);
    QCOMPARE(pair.first(), first);
    // Needed beside the comparison above, since QString treats null and empty as equal.
    QCOMPARE(pair.first().isNull(), first.isNull());
    QCOMPARE(pair.second(), second);
    QCOMPARE(pair.second().isNull(), second.isNull());
    QCOMPARE(pair.firstLength(), first.size());
    QCOMPARE(pair.secondLength(), second.size());
}

void tst_CoreTextPair::copiesAndReplacementsStandApart()
{
    // Held on the heap so that the source can be destroyed before its copy and the replaced pair
    // are read.
    auto pair = std::make_unique<CoreTextPair>(QStringLiteral("a@lumeris.test"), QStringLiteral("+1 555"));
    CoreTextPair copy = *pair;
    // Only the second text goes beyond Latin-1, and the first must come through unchanged.
    const CoreTextPair replaced = copy.withSecond(QString::fromUtf8("+1 555 ✆"));
    pair.reset();
    QCOMPARE(copy.first(), QStringLiteral("a@lumeris.test"));
    QCOMPARE(copy.second(), QStringLiteral("+1 555"));
    QCOMPARE(replaced.first(), QStringLiteral("a@lumeris.test"));
    QCOMPARE(replaced.second(), QString::fromUtf8("+1 555 ✆"));
    CoreTextPair moved = std::move(copy);
    // The moved-from pair is assigned again and must then hold its texts on its own, since the
    // other pair is emptied on the next line.
    copy = moved;
    moved = CoreTextPair();
    QCOMPARE(copy.second(), QStringLiteral("+1 555"));
    QVERIFY(moved.first().isNull() && moved.second().isNull());
    QCOMPARE(moved.firstLength() + moved.secondLength(), 0);
}

QTEST_GUILESS_MAIN(tst_CoreTextPair)
#include "tst_coretextpair.moc"
