// The speller over small dictionaries: corrections filtered by distance and
// cut at five, the dictionary's encoding, words it cannot judge, and the
// pair copied into place when missing, left alone when present, never
// written through a link; without a readable pair every word is correct.

#include "platform/MemoryLogAppender.h"
#include "ui/sessions/spelling/SpellChecker.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks a speller whose constructor takes a folder, a base name and a source path without
// extension, and which works on the .aff and .dic pair in that folder. Each test makes its own
// temporary folder and its own checker, so nothing carries over from one test or data row to the
// next. Tests either put a pair in the folder beforehand or leave it empty, so that the
// constructor has to copy the one under dataDir. SPELLING_TEST_DATA must expand to a string
// literal, since QStringLiteral takes nothing else.
const QString dataDir = QStringLiteral(SPELLING_TEST_DATA);

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file and an empty one look the
    // same to the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // WriteOnly truncates what was there, and a short or failed write returns a count other than
    // the content's size. The file is closed on return, so its bytes are on disk before a checker
    // is made.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

int levelFourRecords(const MemoryLogAppender &log)
{
    int count = 0;
    // Both conditions must hold, so records of other levels or from other source files do not
    // satisfy the test that needs a complaint from the speller.
    for (const LogEntry &entry : log.entries())
        count += entry.level == 4 && entry.file.contains(QStringLiteral("SpellChecker")) ? 1 : 0;
    return count;
}

} // namespace

class tst_SpellChecker : public QObject
{
    Q_OBJECT

private slots:
    void suggestions_data();
    void suggestions();
    void spelling_data();
    void spelling();
    void dictionaryInAnotherEncoding();
    void missingPairIsCopied();
    void presentFilesAreKeptAsTheyAre();
    void noDictionaryFindsEveryWordCorrect_data();
    void noDictionaryFindsEveryWordCorrect();
    void damagedDictionary();
    void readInTheBackground();
};

void tst_SpellChecker::suggestions_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("close") << "teh" << QStringList{"the"};
    // Two letters differ, k for c and o for a. The next row changes a third one and gets nothing,
    // while a word of nine letters may still differ in three, so the limit grows with the length
    // of the word.
    QTest::newRow("8 letters, distance 2") << "kalendor" << QStringList{"calendar"};
    QTest::newRow("8 letters, distance 3") << "kalxndor" << QStringList();
    QTest::newRow("9 letters, distance 3") << "tqlqphqne" << QStringList{"telephone"};
    QTest::newRow("9 letters, distance 4") << "tqlqphqnq" << QStringList();
    // Each letter of another case is one change.
    QTest::newRow("2 capitals") << "mckay" << QStringList{"McKay"};
    // L, T and X would all have to change, which is three changes in a five-letter word. The row
    // above needs only M and K and is still offered.
    QTest::newRow("3 capitals") << "latex" << QStringList();
    QTest::newRow("4 capitals") << "nasa" << QStringList();
    // The dictionary offers "telephone" first and six close words: the far
    // one is skipped and the sixth close one dropped.
    QTest::newRow("five of seven") << "zat" << QStringList{"rat", "cat", "mat", "pat", "hat"};
    QTest::newRow("correct word") << "calendar" << QStringList();
    // Far above the length limit, so the word counts as correct and gets no corrections.
    QTest::newRow("too long to judge") << QString(500, QLatin1Char('q')) << QStringList();
}

void tst_SpellChecker::suggestions()
{
    QFETCH(QString, word);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(dataDir + "/words.aff", dir.filePath("words.aff")));
    QVERIFY(QFile::copy(dataDir + "/words.dic", dir.filePath("words.dic")));
    // The pair is already in the folder, and the source names nothing that could be copied, so the
    // answers can only come from the two files placed above.
    SpellChecker checker(dir.path(), QStringLiteral("words"), QStringLiteral(":/none"));
    QVERIFY(checker.hasDictionary());
    QCOMPARE(checker.suggest(word), expected);
}

void tst_SpellChecker::spelling_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");

    QTest::newRow("known") << "meeting" << true;
    QTest::newRow("capitalized") << "Meeting" << true;
    QTest::newRow("misspelt") << "teh" << false;
    QTest::newRow("mixed case word in lower case") << "latex" << false;
    // This row and the next pin both sides of the limit: a word of exactly maxWordLength letters
    // is still judged and found wrong, and one letter more makes it pass unjudged.
    QTest::newRow("longest judged") << QString(SpellChecker::maxWordLength, QLatin1Char('q')) << false;
    QTest::newRow("too long to judge") << QString(SpellChecker::maxWordLength + 1, QLatin1Char('q')) << true;
    QTest::newRow("empty") << QString() << true;
}

void tst_SpellChecker::spelling()
{
    QFETCH(QString, word);
    QFETCH(bool, correct);
    QTemporaryDir dir;
    // The folder is empty here, so the checker must first copy the pair from the test data and
    // then read it before the constructor returns.
    SpellChecker checker(dir.path(), QStringLiteral("words"), dataDir + QStringLiteral("/words"));
    QCOMPARE(checker.spell(word), correct);
}

void tst_SpellChecker::dictionaryInAnotherEncoding()
{
    // latin1.dic holds "café", "naïve" and "tea" in ISO 8859-1.
    QTemporaryDir dir;
    SpellChecker checker(dir.path(), QStringLiteral("latin1"), dataDir + QStringLiteral("/latin1"));
    QVERIFY(checker.spell(QStringLiteral("café")));
    QVERIFY(checker.spell(QStringLiteral("naïve")));
    // The accent counts: the unaccented form is wrong, and the suggestion has to come back decoded
    // from ISO 8859-1 to match the expected string.
    QVERIFY(!checker.spell(QStringLiteral("cafe")));
    QCOMPARE(checker.suggest(QStringLiteral("cafe")), QStringList{QStringLiteral("café")});
    // Not writable in the dictionary's encoding: nothing to judge.
    QVERIFY(checker.spell(QStringLiteral("日本")));
    QVERIFY(checker.suggest(QStringLiteral("日本")).isEmpty());
}

void tst_SpellChecker::missingPairIsCopied()
{
    QTemporaryDir dir;
    // Neither "data" nor "folder" exists yet, so the constructor has to create the whole path
    // before it can copy.
    const QString folder = dir.filePath(QStringLiteral("data/folder"));
    SpellChecker checker(folder, QStringLiteral("words"), dataDir + QStringLiteral("/words"));
    QCOMPARE(contentOf(folder + "/words.aff"), contentOf(dataDir + "/words.aff"));
    QCOMPARE(contentOf(folder + "/words.dic"), contentOf(dataDir + "/words.dic"));
    QVERIFY(checker.hasDictionary());
    QVERIFY(!checker.spell(QStringLiteral("teh")));
    // No temporary copy is left beside them.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void tst_SpellChecker::presentFilesAreKeptAsTheyAre()
{
    // The user's own dictionary knows only "teh".
    QTemporaryDir dir;
    const QByteArray affix = "SET UTF-8\n";
    // The first line of a .dic file is its number of words. This one reverses the verdicts of the
    // test data, where "teh" is wrong and "meeting" is known, so the two checks at the end show
    // which pair was read.
    const QByteArray dictionary = "1\nteh\n";
    QVERIFY(writeFile(dir.filePath("words.aff"), affix));
    QVERIFY(writeFile(dir.filePath("words.dic"), dictionary));
    SpellChecker checker(dir.path(), QStringLiteral("words"), dataDir + QStringLiteral("/words"));
    QCOMPARE(contentOf(dir.filePath("words.aff")), affix);
    QCOMPARE(contentOf(dir.filePath("words.dic")), dictionary);
    QVERIFY(checker.spell(QStringLiteral("teh")));
    QVERIFY(!checker.spell(QStringLiteral("meeting")));
}

void tst_SpellChecker::noDictionaryFindsEveryWordCorrect_data()
{
    QTest::addColumn<QString>("setUp");

    QTest::newRow("no built-in pair") << "none";
    QTest::newRow("folder in the dictionary's place") << "folder";
    QTest::newRow("dangling link in the dictionary's place") << "link";
}

// Each row blocks the dictionary in a different way, and all must end alike: no dictionary, every
// word correct, no suggestions and at least one log record. The link's target is never created by
// the test, so if it exists at the end, the copy was written through the link.
void tst_SpellChecker::noDictionaryFindsEveryWordCorrect()
{
    QFETCH(QString, setUp);
    QTemporaryDir dir;
    QString source = dataDir + QStringLiteral("/words");
    if (setUp == QLatin1String("none"))
        source = dir.filePath(QStringLiteral("missing"));
    else if (setUp == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("words.dic")));
    else
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere.dic")), dir.filePath(QStringLiteral("words.dic"))));

    // Created before the checker, because the failure is logged while the constructor runs.
    MemoryLogAppender log;
    SpellChecker checker(dir.path(), QStringLiteral("words"), source);
    QVERIFY(!checker.hasDictionary());
    QVERIFY(checker.spell(QStringLiteral("teh")));
    QVERIFY(checker.suggest(QStringLiteral("teh")).isEmpty());
    QVERIFY(levelFourRecords(log) >= 1);
    // The copy does not go through the link.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("elsewhere.dic"))));
}

void tst_SpellChecker::damagedDictionary()
{
    // A dictionary cut off inside its word list, with bytes that are no
    // UTF-8: the checker answers without failing.
    QTemporaryDir dir;
    QVERIFY(QFile::copy(dataDir + "/words.aff", dir.filePath("words.aff")));
    // The length is given because the data holds a zero byte, at which a plain C string would end.
    // It adds up as 6 for "99999\n", 4 for "the\n", 3 for "mee", 3 odd bytes and 4 for "ting". The
    // count of 99999 promises far more words than follow.
    QVERIFY(writeFile(dir.filePath("words.dic"), QByteArray("99999\nthe\nmee\xff\xfe\x00ting", 20)));
    SpellChecker checker(dir.path(), QStringLiteral("words"), QStringLiteral(":/none"));
    QVERIFY(checker.spell(QStringLiteral("the")));
    QVERIFY(!checker.spell(QStringLiteral("meeting")));
    // Only the upper limit is checked, as the damaged entry leaves open what else may be offered.
    QVERIFY(checker.suggest(QStringLiteral("thw")).size() <= SpellChecker::maxSuggestions);
}

void tst_SpellChecker::readInTheBackground()
{
    QTemporaryDir dir;
    // The last argument asks for reading in the background. The tests that leave it out expect
    // answers as soon as the constructor returns.
    SpellChecker checker(dir.path(), QStringLiteral("words"), dataDir + QStringLiteral("/words"), nullptr, true);
    QSignalSpy loaded(&checker, &SpellChecker::dictionaryLoaded);
    // Until it is read, every word is correct.
    if (!checker.hasDictionary())
        QVERIFY(checker.spell(QStringLiteral("teh")));
    // wait() runs the event loop and succeeds only if the signal arrives during the wait. The
    // signal therefore has to be delivered through the event loop and not from inside the
    // constructor.
    QVERIFY(loaded.wait());
    QVERIFY(checker.hasDictionary());
    QVERIFY(!checker.spell(QStringLiteral("teh")));
    QCOMPARE(checker.suggest(QStringLiteral("teh")), QStringList{QStringLiteral("the")});
}

// An application object without a GUI is enough, as the speller needs only the event loop. The
// .moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_SpellChecker)
#include "tst_spellchecker.moc"
