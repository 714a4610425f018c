// The chat input's spell checking over a small dictionary: which words are
// underlined (the word at the cursor spared), the interval of that word and
// when it ends, the word at a position, corrections, and the automatic
// capitals of sentence starts as the user types, deletes and pastes.

#include "commscore/CommsCore.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "menus/actions/ConfigValueEntry.h"
#include "tests/support/SignedInCore.h"
#include "ui/sessions/spelling/SpellCheckHighlighter.h"
#include "ui/sessions/spelling/SpellChecker.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace {

// Drives a highlighter attached to a QTextDocument and reads back its underlines, its spared
// interval and the text it changes. The settings behind it are picked by these numbers: the first
// two are written for the signed-in account, the third in the global scope. The signed-in core and
// the speller's shared instance live through the whole run, so the dictionary is put in place
// once, before the first highlighter, while language and capitals are reset before each test. The
// spell checking switch is written each time a highlighter is made.
constexpr int spellCheckSetting = 45;
constexpr int capitalizeSetting = 46;
constexpr int uiLanguageSetting = 61;

// The underlined words as "word@position".
QStringList underlined(const QTextDocument &document)
{
    QStringList words;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The underlines are read from the block's layout and not from the text's own character
        // formats, because a highlighter marks words there without changing the document.
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            // A range starts relative to its block, so the block's position is added: in
            // "teh\nteh" the second word has start 0 in a block at 4 and is listed as "teh@4".
            if (range.format.underlineStyle() != QTextCharFormat::NoUnderline)
                words.append(block.text().mid(range.start, range.length) + QLatin1Char('@')
                             + QString::number(block.position() + range.start));
        }
    }
    return words;
}

// Types text at the end, a character at a time, as a keyboard would.
void type(QTextDocument *document, const QString &text)
{
    for (QChar c : text) {
        // A new cursor for each character finds the end again even if the highlighter has changed
        // the text in between, and makes each character a separate edit.
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QString(c));
    }
}

// A word of its own for each number.
QString lettersOf(int number)
{
    QString word = QStringLiteral("w");
    // Writes the number in base 26 with the lowest digit first: 0 gives "wa", 25 gives "wz" and 26
    // gives "wab". The loop runs at least once, so 0 gets a letter too, and no two numbers share a
    // word.
    do {
        word.append(QChar('a' + number % 26));
        number /= 26;
    } while (number > 0);
    return word;
}

void backspace(QTextDocument *document, int count)
{
    // A count of 0 leaves the document alone, which lets rows without a deletion share the same
    // path.
    for (int i = 0; i < count; ++i) {
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::End);
        cursor.deletePreviousChar();
    }
}

} // namespace

class tst_SpellCheckHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void underlines_data();
    void underlines();
    void spellCheckingSwitchedOff();
    void ignoreInterval_data();
    void ignoreInterval();
    void closestWord_data();
    void closestWord();
    void corrections();
    void documentHandOver();
    void autoCapitalize_data();
    void autoCapitalize();
    void longInputKeepsTheCacheBounded();

private:
    void setLanguage(const QString &language);
    // A highlighter of the account over the document, with spell checking
    // on or off.
    std::unique_ptr<SpellCheckHighlighter> highlighter(QTextDocument *document, bool spellCheck = true);

    // Started once in initTestCase and used by every test, so account settings stay as the last
    // test left them unless init() or highlighter() writes them again.
    SignedInCore m_core;
};

// Must finish before any test runs: the dictionary files have to be in place before the speller's
// shared instance is first used, and later tests count on it having been read.
void tst_SpellCheckHighlighter::initTestCase()
{
    QVERIFY(m_core.start());
    // The small dictionary in the place of the client's.
    const QString folder = CommsCore::dataDirectory();
    QVERIFY(QDir().mkpath(folder));
    for (const char *extension : {"aff", "dic"}) {
        const QString target = folder + QStringLiteral("/en_US.") + QLatin1String(extension);
        // QFile::copy refuses to overwrite, so a file left by an earlier run has to go first. The
        // result is ignored because there may be none.
        QFile::remove(target);
        QVERIFY(QFile::copy(QStringLiteral(SPELLING_TEST_DATA "/words.") + QLatin1String(extension), target));
    }
    // A highlighter's first use starts reading it; it underlines once read.
    QTextDocument document;
    document.setPlainText(QStringLiteral("teh "));
    auto checker = highlighter(&document);
    // Polls while the event loop runs, since the dictionary is read in the background and the word
    // is underlined only after that.
    QTRY_COMPARE(underlined(document), QStringList{QStringLiteral("teh@0")});
    QVERIFY(SpellChecker::instance()->hasDictionary());
}

// Runs before every test and every data row. It undoes the German rows and keeps automatic
// capitals from changing typed text in tests that are not about them.
void tst_SpellCheckHighlighter::init()
{
    setLanguage(QStringLiteral("en"));
    ConfigValueEntry(capitalizeSetting, false, m_core.account()).setBoolValue(false);
}

void tst_SpellCheckHighlighter::setLanguage(const QString &language)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(scope.write(GlobalSettingKey(uiLanguageSetting), language));
}

std::unique_ptr<SpellCheckHighlighter> tst_SpellCheckHighlighter::highlighter(QTextDocument *document,
                                                                              bool spellCheck)
{
    // Written before the highlighter is made, so that it starts in the wanted state and a test
    // that switched checking off does not affect the next one.
    ConfigValueEntry(spellCheckSetting, false, m_core.account()).setBoolValue(spellCheck);
    // There is no parent, so the returned pointer is the only owner. The tests declare the
    // document first, which makes the highlighter go away before its document does.
    auto made = std::make_unique<SpellCheckHighlighter>(m_core.account(), nullptr);
    made->setDocument(document);
    return made;
}

void tst_SpellCheckHighlighter::underlines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor"); // -1: the cursor touches no word
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");

    const QString en = QStringLiteral("en");
    QTest::newRow("complete word") << "teh meeting " << -1 << en << QStringList{"teh@0"};
    QTest::newRow("word being typed") << "teh" << 3 << en << QStringList();
    QTest::newRow("cursor inside the word") << "teh meeting" << 1 << en << QStringList();
    QTest::newRow("cursor at the word's start") << "teh meeting" << 0 << en << QStringList();
    // Only the word touching the cursor is spared, not its spelling: the cursor at 3 touches the
    // first "teh" (0 to 3), and the same word at 12 stays underlined.
    QTest::newRow("the same word elsewhere") << "teh meeting teh" << 3 << en << QStringList{"teh@12"};
    QTest::newRow("same column of the next line") << "teh\nteh" << 3 << en << QStringList{"teh@4"};
    // The second line starts at 6 and its words span 6 to 9 and 10 to 13. The cursor at 13 touches
    // the latter, so the words at 6 and 14 remain.
    QTest::newRow("cursor on another line") << "hello\nteh teh\nteh" << 13 << en << QStringList{"teh@6", "teh@14"};
    QTest::newRow("apostrophe inside") << "don't dont " << -1 << en << QStringList{"dont@6"};
    QTest::newRow("product name") << "Lumeris lumeris " << -1 << en << QStringList();
    // The word that passes in English in both spellings is underlined here, so the exemption
    // depends on the interface language and not on the dictionary.
    QTest::newRow("product name in German") << "Lumeris " << -1 << "de" << QStringList{"Lumeris@0"};
    // A digit ends a word as a space does: "meeting" takes 0 to 7, the digit sits at 7, and "teh"
    // starts at 8.
    QTest::newRow("digits split words") << "meeting2teh 42 " << -1 << en << QStringList{"teh@8"};
    // Symbols, joiners, a lone apostrophe and digits form no word, so nothing is passed on as
    // misspelt.
    QTest::newRow("no letters") << "😀 ‍ ️ ' 123 !? " << -1 << en << QStringList();
    // The accent is a character of its own after the "e". It has to stay part of the word, so the
    // underline covers all five characters.
    QTest::newRow("combining mark in the word") << QString::fromUtf8("cafe\u0301 the ") << -1 << en
                                                << QStringList{QString::fromUtf8("cafe\u0301@0")};
    QTest::newRow("right to left") << QString::fromUtf8("the שלום ") << -1 << en
                                   << QStringList{QString::fromUtf8("שלום@4")};
    // The 500 letters are beyond what the speller judges and stay unmarked, but checking must go
    // on after them: the space is at 500 and "teh" at 501.
    QTest::newRow("very long word") << QString(500, QLatin1Char('q')) + QStringLiteral(" teh ") << -1 << en
                                    << QStringList{QStringLiteral("teh@501")};
}

void tst_SpellCheckHighlighter::underlines()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    setLanguage(language);
    QTextDocument document;
    document.setPlainText(text);
    auto checker = highlighter(&document);
    // Waits until the dictionary answers. Without this, a row that expects no underlines could
    // pass just because nothing had been read yet.
    QTRY_VERIFY(checker->checkAndSuggest(QStringLiteral("teh")) == QStringList{QStringLiteral("the")});
    QTextCursor at(&document);
    // Positions in the document and the size of the string both count UTF-16 units, so the size is
    // the last valid position even for text with emoji.
    at.setPosition(cursor < 0 ? text.size() : cursor);
    // Sets the spared interval around the cursor. For rows with -1 it is cleared again right
    // after, as -1 lies in no interval, and every word is open to checking.
    checker->onCursorPositionChanged(at);
    if (cursor < 0)
        checker->clearIgnoreHighlightInterval(-1);
    QCOMPARE(underlined(document), expected);
}

void tst_SpellCheckHighlighter::spellCheckingSwitchedOff()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("teh meeting "));
    auto checker = highlighter(&document);
    QTRY_COMPARE(underlined(document), QStringList{QStringLiteral("teh@0")});

    // Changes the setting under a living highlighter, which must notice and remove the underlines
    // it has already made. The removal may come with a later event, hence the polling.
    ConfigValueEntry(spellCheckSetting, false, m_core.account()).setBoolValue(false);
    QTRY_VERIFY(underlined(document).isEmpty());
    // The same call gives "the" while checking is on, so the switch silences corrections as well
    // as underlines.
    QVERIFY(checker->checkAndSuggest(QStringLiteral("teh")).isEmpty());
    type(&document, QStringLiteral("teh "));
    QVERIFY(underlined(document).isEmpty());
}

void tst_SpellCheckHighlighter::ignoreInterval_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("movedTo");
    QTest::addColumn<bool>("kept");

    // Both ends belong to the interval: for "teh" at 0 to 3 a cursor at 3 still touches the word
    // and keeps it, while 4 ends it.
    QTest::newRow("inside, moved to its end") << "teh meeting" << 2 << 0 << 3 << 3 << true;
    QTest::newRow("at its end, moved to its start") << "teh meeting" << 3 << 0 << 3 << 0 << true;
    QTest::newRow("moved past it") << "teh meeting" << 2 << 0 << 3 << 4 << false;
    QTest::newRow("the next word") << "teh meeting" << 4 << 4 << 11 << 2 << false;
    QTest::newRow("apostrophe") << "don't go" << 5 << 0 << 5 << 1 << true;
    // With a space on each side there is no word, and the interval is empty, 4 to 4. Moving to 5
    // ends it like any other.
    QTest::newRow("between spaces") << "teh  x" << 4 << 4 << 4 << 5 << false;
    QTest::newRow("second line") << "the\nteh" << 6 << 4 << 7 << 4 << true;
}

void tst_SpellCheckHighlighter::ignoreInterval()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(int, movedTo);
    QFETCH(bool, kept);
    QTextDocument document;
    document.setPlainText(text);
    auto checker = highlighter(&document);
    QTextCursor at(&document);
    at.setPosition(cursor);
    checker->onCursorPositionChanged(at);
    QCOMPARE(checker->ignoreBegin(), begin);
    QCOMPARE(checker->ignoreEnd(), end);

    // Given the new cursor position, this keeps an interval that contains it and otherwise sets
    // both ends to -1.
    checker->clearIgnoreHighlightInterval(movedTo);
    QCOMPARE(checker->ignoreBegin(), kept ? begin : -1);
    QCOMPARE(checker->ignoreEnd(), kept ? end : -1);
}

void tst_SpellCheckHighlighter::closestWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("word"); // empty: no word
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");

    QTest::newRow("first character") << "teh meeting" << 0 << "teh" << 0 << 3;
    QTest::newRow("last character") << "teh meeting" << 2 << "teh" << 0 << 3;
    // Here the position names a character and not a gap between two: 3 is the space, so no word is
    // found, although a cursor at 3 would touch "teh". The end reported for a word is the position
    // after its last character.
    QTest::newRow("space") << "teh meeting" << 3 << "" << 0 << 0;
    QTest::newRow("last word") << "teh meeting" << 10 << "meeting" << 4 << 11;
    QTest::newRow("past the end") << "teh meeting" << 11 << "" << 0 << 0;
    // Positions outside the text, on either side, must give an empty result and not the nearest
    // word.
    QTest::newRow("far past the end") << "teh meeting" << 500 << "" << 0 << 0;
    QTest::newRow("before the start") << "teh meeting" << -1 << "" << 0 << 0;
    // The apostrophe belongs to the word when letters surround it, so position 5 finds the whole
    // of "don't", from 2 to 7.
    QTest::newRow("on the apostrophe") << "I don't" << 5 << "don't" << 2 << 7;
    QTest::newRow("second line") << "the\nteh" << 5 << "teh" << 4 << 7;
    QTest::newRow("punctuation") << "teh, the" << 3 << "" << 0 << 0;
    QTest::newRow("empty text") << "" << 0 << "" << 0 << 0;
}

void tst_SpellCheckHighlighter::closestWord()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, word);
    QFETCH(int, begin);
    QFETCH(int, end);
    QTextDocument document;
    document.setPlainText(text);
    auto checker = highlighter(&document);
    const QVariantMap found = checker->closestWord(position);
    // Rows without a word expect an empty map, so their begin and end are placeholders and are not
    // compared. On failure the message shows the word that was found.
    if (word.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found.value(checker->wordName()).toString()));
        return;
    }
    QCOMPARE(found.value(checker->wordName()).toString(), word);
    QCOMPARE(found.value(checker->beginName()).toInt(), begin);
    QCOMPARE(found.value(checker->endName()).toInt(), end);
}

void tst_SpellCheckHighlighter::corrections()
{
    QTextDocument document;
    auto checker = highlighter(&document);
    QTRY_COMPARE(checker->checkAndSuggest(QStringLiteral("teh")), QStringList{QStringLiteral("the")});
    QVERIFY(checker->checkAndSuggest(QStringLiteral("meeting")).isEmpty());
    // The highlighter passes on the speller's list with its limit of five. Which words they are is
    // checked in the speller's own test.
    QVERIFY(checker->checkAndSuggest(QStringLiteral("zat")).size() == 5);
}

void tst_SpellCheckHighlighter::documentHandOver()
{
    QTextDocument first;
    first.setPlainText(QStringLiteral("teh "));
    QTextDocument second;
    second.setPlainText(QStringLiteral("meeting teh "));
    auto checker = highlighter(&first);
    QTRY_COMPARE(underlined(first), QStringList{QStringLiteral("teh@0")});

    // The new document must be checked within this call, as the comparison does not wait. "meeting
    // " takes eight characters, so "teh" is at 8.
    checker->setDocument(&second);
    QCOMPARE(underlined(second), QStringList{QStringLiteral("teh@8")});
    // The first document no longer reports to it.
    QTextCursor cursor(&first);
    cursor.setPosition(1);
    // An edit in a document still being watched could set a spared interval around the "x". The
    // start staying at -1 shows that the first document was let go.
    cursor.insertText(QStringLiteral("x"));
    QCOMPARE(checker->ignoreBegin(), -1);

    // Having no document is a valid state, in which looking up a word finds nothing.
    checker->setDocument(nullptr);
    QVERIFY(!checker->document());
    QVERIFY(checker->closestWord(1).isEmpty());
}

void tst_SpellCheckHighlighter::autoCapitalize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("deleted"); // characters taken back after typed
    QTest::addColumn<QString>("typedAgain");
    QTest::addColumn<QString>("expected");

    const QString en = QStringLiteral("en");
    QTest::newRow("sentence starts") << en << "hello. how are you" << 0 << "" << "Hello. How are you";
    // A word gets its capital only when a character after it completes it, so a lone "hello" stays
    // as typed.
    QTest::newRow("first word, once complete") << en << "hello" << 0 << "" << "hello";
    QTest::newRow("three sentence ends") << en << "wait! what? yes " << 0 << "" << "Wait! What? Yes ";
    QTest::newRow("comma") << en << "hello, world " << 0 << "" << "Hello, world ";
    // The number takes the place of the sentence's first word, so "apples" after it gets no
    // capital.
    QTest::newRow("digits after the end") << en << "ok. 3 apples " << 0 << "" << "Ok. 3 apples ";
    QTest::newRow("quoted start") << en << "ok. \"yes\" " << 0 << "" << "Ok. \"Yes\" ";
    QTest::newRow("abbreviation") << en << "see e.g. the list " << 0 << "" << "See e.g. the list ";
    // The abbreviation is recognised with a space inside it too, so neither "e" nor "the" counts
    // as a sentence start.
    QTest::newRow("spaced abbreviation") << en << "see i. e. the list " << 0 << "" << "See i. e. the list ";
    QTest::newRow("title") << en << "ask Mr. jones " << 0 << "" << "Ask Mr. jones ";
    QTest::newRow("the pronoun") << en << "so i think " << 0 << "" << "So I think ";
    // Sentence starts are capitalized in both languages, but the single "i" only in English.
    QTest::newRow("the pronoun in German") << "de" << "so i think " << 0 << "" << "So i think ";
    // The English abbreviations do not apply in German, so each full stop ends a sentence: "g"
    // follows the first one and "the" the second, and both get a capital.
    QTest::newRow("abbreviation in German") << "de" << "see e.g. the " << 0 << "" << "See e.G. The ";
    // The count of words does not rise again: the word stays as typed.
    QTest::newRow("word deleted and typed again") << en << "hello. how " << 4 << "how " << "Hello. how ";
    // Deleting only the space keeps "How". The words typed next raise the count from two to four,
    // so "you" after the full stop is capitalized as usual.
    QTest::newRow("next word after a deletion") << en << "hello. how " << 1 << " are. you " << "Hello. How are. You ";
    // Three words were complete and the deletion leaves one. Typing "how " makes two, still below
    // the three reached before, so it stays in lower case.
    QTest::newRow("two words deleted, one typed again") << en << "hello. how are " << 8 << "how " << "Hello. how ";
    // One insertion brings in all the words at once and is left as it is. An empty "typed" column
    // is what selects this path in the test.
    QTest::newRow("pasted at once") << en << "" << 0 << "hello. how are you " << "hello. how are you ";
}

void tst_SpellCheckHighlighter::autoCapitalize()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(int, deleted);
    QFETCH(QString, typedAgain);
    QFETCH(QString, expected);
    setLanguage(language);
    ConfigValueEntry(capitalizeSetting, false, m_core.account()).setBoolValue(true);
    QTextDocument document;
    // Spell checking is off here, which shows that automatic capitals do not depend on it.
    auto checker = highlighter(&document, false);
    type(&document, typed);
    backspace(&document, deleted);
    if (typed.isEmpty()) {
        QTextCursor(&document).insertText(typedAgain);
    } else {
        type(&document, typedAgain);
    }
    // Compared without waiting, so capitals have to be set during the edit that completes the
    // word.
    QCOMPARE(document.toPlainText(), expected);
}

void tst_SpellCheckHighlighter::longInputKeepsTheCacheBounded()
{
    // More distinct words than the cache holds, then typing at the end:
    // every word is judged and the underlines stay right.
    QStringList words;
    // Ten distinct words more than the cache may hold, each on a line of its own, force it past
    // its limit while the document is first checked.
    for (int i = 0; i < SpellCheckHighlighter::maxCachedVerdicts + 10; ++i)
        words.append(lettersOf(i));
    QTextDocument document;
    document.setPlainText(words.join(QLatin1Char('\n')));
    auto checker = highlighter(&document);
    type(&document, QStringLiteral(" teh the "));
    const QStringList marked = underlined(document);
    // characterCount() includes the final paragraph mark. With L characters before typing, the
    // nine typed ones make it L + 10, so "teh" at L + 1 is the count less 9, and "the" at L + 5 is
    // the count less 5. Only these two are looked up, as the generated words may be underlined as
    // well.
    QVERIFY(marked.contains(QStringLiteral("teh@") + QString::number(document.characterCount() - 9)));
    QVERIFY(!marked.contains(QStringLiteral("the@") + QString::number(document.characterCount() - 5)));
}

// Text layouts need fonts and a GUI application, so the variant without a GUI would not do here.
QTEST_MAIN(tst_SpellCheckHighlighter)
#include "tst_spellcheckhighlighter.moc"
