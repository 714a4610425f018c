// Outside texts where they enter: cut to a screen's length without
// splitting a character, bidirectional embedding, override and isolate
// controls removed, and a name that carried any isolated as a whole; a name
// is one line.

#include "platform/OutsideText.h"

#include <QTest>

class TestOutsideText : public QObject
{
    Q_OBJECT

private slots:
    void name_data();
    void name();
    void cappedKeepsSurrogatePairs();
    void addressAndTextAreCutAndCleaned();
    void hugeNameIsCut();
};

namespace {

const QChar fsi(0x2068);
const QChar pdi(0x2069);

} // namespace

void TestOutsideText::name_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "Ada Berg" << "Ada Berg";
    QTest::newRow("markup stays text") << "<b>Ada</b>" << "<b>Ada</b>";
    QTest::newRow("right-to-left script without controls")
        << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd") << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd");
    QTest::newRow("right-to-left override")
        << QString::fromUtf8("invoice \u202egnp.exe") << QString(fsi) + "invoice gnp.exe" + pdi;
    QTest::newRow("embedding and pop") << QString::fromUtf8("\u202aAda\u202c") << QString(fsi) + "Ada" + pdi;
    QTest::newRow("isolates of its own")
        << QString::fromUtf8("\u2067Ada\u2069 Berg\u2066") << QString(fsi) + "Ada Berg" + pdi;
    QTest::newRow("line break") << "Ada\nBerg" << "Ada Berg";
    QTest::newRow("carriage return and tab") << "Ada\r\tBerg" << "Ada  Berg";
    QTest::newRow("line separator") << QString::fromUtf8("Ada\u2028Berg") << "Ada Berg";
    QTest::newRow("empty") << "" << "";
}

void TestOutsideText::name()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(OutsideText::name(input), expected);
}

void TestOutsideText::cappedKeepsSurrogatePairs()
{
    const QString emoji = QString::fromUtf8("\U0001F600");
    QCOMPARE(emoji.size(), 2);
    // The cut would fall between the two halves of the last character.
    const QString text = QString(4, QLatin1Char('a')) + emoji + QStringLiteral("bbb");
    const QString cut = OutsideText::capped(text, 6);
    QCOMPARE(cut, QStringLiteral("aaaa") + QChar(0x2026));
    QCOMPARE(OutsideText::capped(text, 7), QStringLiteral("aaaa") + emoji + QChar(0x2026));
    QCOMPARE(OutsideText::capped(text, text.size()), text);
}

void TestOutsideText::addressAndTextAreCutAndCleaned()
{
    const QString address = QString(5000, QLatin1Char('a')) + QStringLiteral("@x");
    QCOMPARE(OutsideText::address(address).size(), OutsideText::MaximumAddressLength);
    QCOMPARE(OutsideText::address(QString::fromUtf8("a\u202eb@x")), QStringLiteral("ab@x"));
    QCOMPARE(OutsideText::text(QString(20000, QLatin1Char('t'))).size(), OutsideText::MaximumTextLength);
    // A message keeps its lines.
    QCOMPARE(OutsideText::text(QStringLiteral("one\ntwo")), QStringLiteral("one\ntwo"));
}

void TestOutsideText::hugeNameIsCut()
{
    // A megabyte of overrides: what is left is the cut's mark, isolated.
    const QString huge(1024 * 1024, QChar(0x202E));
    QCOMPARE(OutsideText::name(huge), QString(fsi) + QChar(0x2026) + pdi);
    QCOMPARE(OutsideText::name(QString(1024 * 1024, QLatin1Char('M'))).size(), OutsideText::MaximumNameLength);
}

QTEST_MAIN(TestOutsideText)
#include "tst_OutsideText.moc"
