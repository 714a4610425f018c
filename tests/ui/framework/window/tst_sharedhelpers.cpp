// The shared helpers as tables: the edit distance, the wall-clock time at a
// UTC offset (wrapping past midnight both ways, refusing what is no offset),
// the duration text, the service-type texts and the account-setting reads.

#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "ui/framework/window/SharedHelpers.h"

#include <QFont>
#include <QSet>
#include <QTest>

// Exercises free helper functions through Qt Test, which runs each private slot as a test. A slot
// ending in _data fills a table, and the slot of the same name without that suffix then runs once
// per row. The two are tied together only by column name and type, so a renamed or retyped column
// must change in both. The remaining slots have no table and make their checks directly. The class
// has no fields, so nothing passes between tests through the object.
class tst_SharedHelpers : public QObject
{
    Q_OBJECT

private slots:
    void editDistances_data();
    void editDistances();
    void timeAtOffset_data();
    void timeAtOffset();
    void timeAtOffsetNow();
    void durations_data();
    void durations();
    void serviceTypeTexts();
    void textWidthGrowsWithText();
    void accountSettingReads();
};

void tst_SharedHelpers::editDistances_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("distance");

    // Three edits: k becomes s, e becomes i, and g is appended. The next row swaps the arguments
    // to show that the distance is symmetric.
    QTest::newRow("kitten sitting") << "kitten" << "sitting" << 3;
    QTest::newRow("sitting kitten") << "sitting" << "kitten" << 3;
    QTest::newRow("word and empty") << "abc" << "" << 3;
    QTest::newRow("empty and word") << "" << "abcd" << 4;
    QTest::newRow("both empty") << "" << "" << 0;
    // Swapping two neighbours costs two edits, as this is plain Levenshtein distance without a
    // transposition step.
    QTest::newRow("no transposition") << "ab" << "ba" << 2;
    QTest::newRow("case matters") << "Word" << "word" << 1;
    QTest::newRow("equal") << "same" << "same" << 0;
    // Dropping the leading f and appending n gives 2, where comparing position by position would
    // count 4 differences.
    QTest::newRow("insert in the middle") << "flaw" << "lawn" << 2;
    // A character outside the basic plane is two code units.
    QTest::newRow("surrogate pair") << QString::fromUtf8("a\xF0\x9F\x98\x80") << "a" << 2;
}

void tst_SharedHelpers::editDistances()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, distance);
    QCOMPARE(editDistance(a, b), distance);
}

void tst_SharedHelpers::timeAtOffset_data()
{
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QDateTime>("expected"); // invalid: refused

    const QDateTime evening(QDate(2026, 12, 13), QTime(21, 10), Qt::UTC);
    const QDateTime morning(QDate(2026, 12, 13), QTime(2, 15), Qt::UTC);
    // Builds the expected clock reading with the local-time spec, the same spec that the test
    // requires of the result.
    const auto local = [](int y, int m, int d, int h, int min) {
        return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
    };

    QTest::newRow("no sign +5:30") << morning << "05:30" << local(2026, 12, 13, 7, 45);
    // 21:10 plus 5:30 is 26:40, so the date must move on to the 14th at 02:40.
    QTest::newRow("plus 5:30 past midnight") << evening << "+05:30" << local(2026, 12, 14, 2, 40);
    QTest::newRow("minus 5:30") << evening << "-05:30" << local(2026, 12, 13, 15, 40);
    // 02:15 minus 5:30 falls 3:15 before midnight, which is 20:45 on the 12th.
    QTest::newRow("minus 5:30 before midnight") << morning << "-05:30" << local(2026, 12, 12, 20, 45);
    QTest::newRow("zero") << morning << "+00:00" << local(2026, 12, 13, 2, 15);
    QTest::newRow("minus zero") << morning << "-00:00" << local(2026, 12, 13, 2, 15);
    // The same instant as morning, but carrying the machine's local spec. The helper has to go
    // back to UTC before it shifts, or the result would depend on the time zone of the test
    // machine.
    QTest::newRow("utc given as local time") << morning.toLocalTime() << "01:00"
                                             << local(2026, 12, 13, 3, 15);
    QTest::newRow("empty") << morning << "" << QDateTime();
    QTest::newRow("sign only") << morning << "-" << QDateTime();
    QTest::newRow("words") << morning << "+ab:cd" << QDateTime();
    // The first value past each limit: 24 for hours here, 60 for minutes in the next row.
    QTest::newRow("hours too large") << morning << "+24:00" << QDateTime();
    QTest::newRow("minutes too large") << morning << "+05:60" << QDateTime();
    QTest::newRow("two signs") << morning << "+-05:30" << QDateTime();
}

void tst_SharedHelpers::timeAtOffset()
{
    QFETCH(QDateTime, utc);
    QFETCH(QString, offset);
    QFETCH(QDateTime, expected);

    const QDateTime result = dateTimeWithUtcOffset(offset, utc);
    if (!expected.isValid()) {
        QVERIFY(!result.isValid());
        return;
    }
    // The result holds the shifted clock reading labelled as local time, so it is not the same
    // instant as the input. Date and time are therefore compared as fields and not against utc.
    QCOMPARE(result.timeSpec(), Qt::LocalTime);
    QCOMPARE(result.date(), expected.date());
    QCOMPARE(result.time(), expected.time());
}

void tst_SharedHelpers::timeAtOffsetNow()
{
    // The one-argument form starts from the current UTC time.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QDateTime result = dateTimeWithUtcOffset(QStringLiteral("-05:30"));
    const QDateTime after = QDateTime::currentDateTimeUtc();
    const auto asClock = [](const QDateTime &utc) {
        // The offset is -(5 * 60 + 30) * 60 = -19800 seconds.
        const QDateTime shifted = utc.addSecs(-(5 * 60 + 30) * 60);
        return QDateTime(shifted.date(), shifted.time(), Qt::LocalTime);
    };
    // The clock moves on during the call, so the result is bounded by readings taken before and
    // after it instead of being compared for equality.
    QVERIFY(result >= asClock(before) && result <= asClock(after));
}

void tst_SharedHelpers::durations_data()
{
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("text");

    // Empty input gives empty text, unlike the unparsable "abc" in the last row, which counts as
    // zero.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("zero") << "0" << "0 s";
    QTest::newRow("59 seconds") << "59" << "59 s";
    QTest::newRow("one minute") << "60" << "1 min";
    // The 59 left-over seconds are dropped, not rounded up to 2 min.
    QTest::newRow("minute and seconds") << "119" << "1 min";
    QTest::newRow("one hour") << "3600" << "1 h 0 min";
    QTest::newRow("one day exactly") << "86400" << "24 h 0 min";
    // 90061 is 25 * 3600 + 61, so 25 h and 1 min remain after the last second is dropped. Hours
    // are not folded into days.
    QTest::newRow("day hour minute second") << "90061" << "25 h 1 min";
    QTest::newRow("no number") << "abc" << "0 s";
}

void tst_SharedHelpers::durations()
{
    QFETCH(QString, seconds);
    QFETCH(QString, text);
    QCOMPARE(formatDuration(seconds), text);
}

void tst_SharedHelpers::serviceTypeTexts()
{
    // A set merges equal strings, so its size shows whether the texts for 0 to 3 and the fallback
    // all differ.
    QSet<QString> texts;
    for (unsigned int value = 0; value < 4; ++value)
        texts.insert(fourWayTypeText(value));
    const QString other = fourWayTypeText(4);
    texts.insert(other);
    // Five different texts, none of them empty.
    QCOMPARE(texts.size(), 5);
    // QString treats null and empty as equal, so this lookup catches both.
    QVERIFY(!texts.contains(QString()));
    // Values past 3 share one fallback text, up to the largest 32-bit value.
    QCOMPARE(fourWayTypeText(1000), other);
    QCOMPARE(fourWayTypeText(0xffffffffu), other);
    QVERIFY(!translatedFixedText().isEmpty());
}

void tst_SharedHelpers::textWidthGrowsWithText()
{
    const QFont font;
    QCOMPARE(textPixelWidth(QString(), font), 0);
    const int one = textPixelWidth(QStringLiteral("W"), font);
    QVERIFY(one > 0);
    // Compares widths only relative to each other, since pixel counts depend on the default font
    // of the machine.
    QVERIFY(textPixelWidth(QStringLiteral("WWWW"), font) > one);
}

void tst_SharedHelpers::accountSettingReads()
{
    CoreControl::discardSettingsCache();
    QObject context;
    // The context is declared before the scope that is given its address, so it is destroyed after
    // that scope.
    context.setObjectName(QStringLiteral("sharedHelpersContext"));
    CoreSettingsScope account = CoreSettingsStore::open(CoreSettingsStore::ContextScope, &context);
    QVERIFY(account.write(account.makeKey(43), true));

    QVariant value;
    // The default is the opposite of the stored value, so falling back to it by mistake would fail
    // the comparison.
    readStoredSettingInto(account, value, 43, false);
    QCOMPARE(value, QVariant(true));
    QVERIFY(storedSettingExists(account, 43));
    // value still holds true from the read above, so this also shows that a missing setting
    // overwrites the old content with the default.
    readStoredSettingInto(account, value, 44, QStringLiteral("none"));
    QCOMPARE(value, QVariant(QStringLiteral("none")));
    QVERIFY(!storedSettingExists(account, 44));
    // Outside the account family: nothing is there.
    readStoredSettingInto(account, value, 86, 7);
    QCOMPARE(value, QVariant(7));

    // The ids name account settings: a global scope does not hold them.
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // The value is really written to the global scope, so the default returned below comes from
    // the kind of scope and not from a missing entry.
    QVERIFY(global.write(global.makeKey(43), 123));
    readStoredSettingInto(global, value, 43, -1);
    QCOMPARE(value, QVariant(-1));
    QVERIFY(!storedSettingExists(global, 43));
}

// Supplies main() and the application object, which the font measurements need in a GUI build.
QTEST_MAIN(tst_SharedHelpers)
#include "tst_sharedhelpers.moc"
