// The searches' own case-insensitive matching of plain ASCII texts against
// QString's: a text holds a searched text, and a word begins with it,
// exactly where QString's case-insensitive search says so, also for
// characters beyond ASCII that fold to ASCII letters, surrogate pairs and
// word boundaries of other scripts.

#include "commscore/search/CoreFoldedText.h"
#include "commscore/search/CoreSearchedText.h"
#include "commscore/search/CoreWordPrefix.h"

#include <QTest>

// Checks the folded text search and the word prefix search against a table of texts, needles and
// expected results, and checks which texts can be folded as plain ASCII at all. A row's
// expectation is first held against QString's own search, then against the searches under test,
// with and without a needle folded beforehand. The tests are plain string work and share no state.
class TestCoreFoldedText : public QObject
{
    Q_OBJECT

private slots:
    void matchesAsQStringDoes_data();
    void matchesAsQStringDoes();
    void onlyPlainAsciiIsFolded_data();
    void onlyPlainAsciiIsFolded();
};

void TestCoreFoldedText::matchesAsQStringDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("holds");
    // Index, in UTF-16 units, of the first word that begins with the needle, or -1 when none does,
    // even if the text holds it elsewhere.
    QTest::addColumn<int>("word");

    QTest::newRow("inside a word") << "Sam Okafor" << "kaf" << true << -1;
    QTest::newRow("second word") << "Sam Okafor" << "OKA" << true << 4;
    QTest::newRow("first word, any case") << "joanna Ann" << "JoA" << true << 0;
    // The hit at index 2, inside "Joanna", must be passed over and the search carried on to index
    // 7.
    QTest::newRow("later word after an earlier hit") << "Joanna Ann" << "ann" << true << 7;
    QTest::newRow("after a dash") << "x-ann" << "ann" << true << 2;
    // A digit counts as part of the word, so no word begins after it.
    QTest::newRow("after a digit") << "2ann" << "ann" << true << -1;
    QTest::newRow("after an accented letter") << QString::fromUtf8("éann") << "ann" << true << -1;
    QTest::newRow("after a non-breaking space") << QString::fromUtf8("\u00a0ann") << "ann" << true << 1;
    QTest::newRow("at the very end") << "Lena Berg" << "erg" << true << -1;
    QTest::newRow("needle longer than the text") << "An" << "ann" << false << -1;
    QTest::newRow("empty text") << QString() << "a" << false << -1;
    QTest::newRow("not there") << "Ravi Menon" << "zz" << false << -1;
    QTest::newRow("Kelvin sign folds to k") << QString::fromUtf8("\u212aate") << "KAT" << true << 0;
    QTest::newRow("long s folds to s") << QString::fromUtf8("Mi\u017fs") << "iss" << true << -1;
    QTest::newRow("dotted capital I is not i") << QString::fromUtf8("\u0130stanbul") << "ist" << false << -1;
    QTest::newRow("sharp s is not ss") << QString::fromUtf8("Stra\u00dfe") << "strasse" << false << -1;
    QTest::newRow("accented letters are not plain") << QString::fromUtf8("María") << "mari" << false << -1;
    // The character before "ab" takes two UTF-16 units, hence 2 and not 1.
    QTest::newRow("after a surrogate pair") << QString::fromUtf8("\U0001d400ab") << "ab" << true << 2;
    QTest::newRow("after a lone surrogate") << QString(QChar(0xd800)) + "ab" << "ab" << true << 1;
    // The hit starts at index 5, on the last digit of 555, and so inside a word.
    QTest::newRow("digits") << "+1 555 0142" << "5 01" << true << -1;
    QTest::newRow("needle beyond ASCII") << QString::fromUtf8("Tomáš Novák") << QString::fromUtf8("NOVÁ") << true
                                         << 6;
}

void TestCoreFoldedText::matchesAsQStringDoes()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(bool, holds);
    QFETCH(int, word);

    // QString's own answers are the measure; the rows' expectations keep
    // the table honest about what they try.
    QCOMPARE(text.contains(needle, Qt::CaseInsensitive), holds);
    QCOMPARE(CoreSearchedText(needle).holds(text), holds);
    // An empty folded needle is what asciiFolded() gives for a needle beyond ASCII, so the prefix
    // search has to find the same word without it.
    QCOMPARE(CoreWordPrefix::atFolded(text, needle, QString()), word);
    QCOMPARE(CoreWordPrefix::at(text, needle), word);
    QCOMPARE(CoreWordPrefix::atFolded(text, needle, CoreFoldedText::asciiFolded(needle)), word);
}

void TestCoreFoldedText::onlyPlainAsciiIsFolded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("letters and signs") << "Ann-Marie 2B" << "ann-marie 2b";
    QTest::newRow("empty") << QString() << QString();
    // One character beyond ASCII rules out the whole text, not just that character.
    QTest::newRow("beyond ASCII") << QString::fromUtf8("Émile") << QString();
    // Though it folds to a plain k when matching, the sign itself is not ASCII, so the text is not
    // folded.
    QTest::newRow("Kelvin sign") << QString::fromUtf8("\u212a") << QString();
}

void TestCoreFoldedText::onlyPlainAsciiIsFolded()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(CoreFoldedText::asciiFolded(text), folded);
}

// No application object is made, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestCoreFoldedText)
#include "tst_corefoldedtext.moc"
