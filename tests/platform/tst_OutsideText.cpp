// Outside texts where they enter: cut to a screen's length without
// splitting a character, bidirectional embedding, override and isolate
// controls removed, and a name that carried any isolated as a whole; a name
// is one line; the initials of a shown name are its letters, whatever
// invisible characters it holds.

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
    void initials_data();
    void initials();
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
    QTest::newRow("controls at both ends") << "\tAda Berg\x7f" << " Ada Berg ";
    QTest::newRow("control after other script")
        << QString::fromUtf8("Łucja Żak\n") << QString::fromUtf8("Łucja Żak ");
    QTest::newRow("empty") << "" << "";
}

void TestOutsideText::name()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The name given shares its text with others: cleaning it leaves them.
    const QString before(input.constData(), input.size());
    QCOMPARE(OutsideText::name(input), expected);
    QCOMPARE(input, before);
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

void TestOutsideText::initials_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initials");
    QTest::newRow("two words") << "Alex Morgan" << "AM";
    QTest::newRow("one word") << "alex" << "A";
    QTest::newRow("three words") << "Ana de Souza" << "AS";
    QTest::newRow("blanks around") << "  Lee   Chan  " << "LC";
    QTest::newRow("address") << "demo@lumeris.test" << "D";
    QTest::newRow("punctuation") << "(Kim) Park" << "P";
    QTest::newRow("accented") << QString::fromUtf8("émile zola") << QString::fromUtf8("ÉZ");
    QTest::newRow("a number") << "+1 555 0100" << "";
    QTest::newRow("last word no name") << "Reception 2" << "R";
    QTest::newRow("empty") << "" << "";
    // A name cleaned of an override is isolated as a whole: the isolate is
    // no letter and hides none.
    QTest::newRow("cleaned of an override")
        << OutsideText::name(QString::fromUtf8("Eve ‮gnp.exe")) << "EG";
    QTest::newRow("isolates and marks between the words")
        << QString::fromUtf8("⁨Ada⁩ ‎⁦Berg⁩") << "AB";
    QTest::newRow("joiner before a word") << QString::fromUtf8("‍Ada ​Berg") << "AB";
    QTest::newRow("only format characters") << QString::fromUtf8("⁨⁩ ‍") << "";
    // Whole characters: a letter outside the basic plane is two halves.
    QTest::newRow("letter outside the basic plane")
        << QString::fromUtf8("𐐨ada berg") << QString::fromUtf8("𐐀B");
    // Upper case that would be two letters stays one.
    QTest::newRow("sharp s") << QString::fromUtf8("ßoren") << QString::fromUtf8("ß");
    QTest::newRow("line separator between words") << QString::fromUtf8("Ada Berg") << "AB";
}

void TestOutsideText::initials()
{
    QFETCH(QString, name);
    QFETCH(QString, initials);
    QCOMPARE(OutsideText::initials(name), initials);
}

QTEST_MAIN(TestOutsideText)
#include "tst_OutsideText.moc"
