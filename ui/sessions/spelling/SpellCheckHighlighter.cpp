/*
 * Reacts to three things in one document: Qt highlighting a block, the cursor moving and the
 * contents changing. highlightBlock cuts a block into words, skips the one that starts at the
 * ignore position and asks misspelt, which answers from the verdict cache or the shared checker.
 * Cursor movement shifts the ignore position and re-highlights the lines concerned. Content
 * changes go to autoCapitalize, which compares the number of finished words and the kind of the
 * last character with the previous call to notice a word just completed. Positions and counts
 * belong to the current document, so setDocument resets them before attaching another.
 */
#include "ui/sessions/spelling/SpellCheckHighlighter.h"

#include "commscore/settings/CoreSettingValue.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "menus/actions/ConfigValueEntry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/sessions/spelling/SpellChecker.h"

#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr int spellCheckSetting = 45;
constexpr int capitalizeSetting = 46;
constexpr int uiLanguageSetting = 61;

// The language whose exception word, abbreviations and always-capitalized
// word apply (the dictionary's).
const char fixedLanguage[] = "en";
// Not in the dictionary, never marked.
const char exceptionWord[] = "lumeris";
const char alwaysCapitalized[] = "i";

const char wordKey[] = "word";
const char beginKey[] = "begin";
const char endKey[] = "end";

// Abbreviations that end in a full stop without ending the sentence: those
// of the language, then those shared by the client's languages.
const char *const languageAbbreviations[] = {"e.g.", "e. g.", "i.e.", "i. e."};
const char *const sharedAbbreviations[] = {"Mr.", "Mrs.", "Dr."};

// Whether text ends in an abbreviation, or in the start of one (while it
// is being typed), that stands at the start of the text or after a
// character of no word.
bool matchesAbbreviation(const QString &text)
{
    static const QStringList abbreviations = [] {
        QStringList all;
        for (const char *abbreviation : languageAbbreviations)
            all.append(QString::fromLatin1(abbreviation));
        for (const char *abbreviation : sharedAbbreviations)
            all.append(QString::fromLatin1(abbreviation));
        return all;
    }();
    for (const QString &abbreviation : abbreviations) {
        // Tries the whole abbreviation first, then ever shorter starts of it, so "e.g." is also
        // matched by a text ending in "e.g", "e." or "e".
        for (int length = abbreviation.size(); length > 0; --length) {
            if (length > text.size() || !text.endsWith(abbreviation.leftRef(length), Qt::CaseInsensitive))
                continue;
            // Index of the character before the match. In "Ask Dr." (7 characters, match of 3) it
            // is 3, a space, so the match counts; in "Xdr." it is 0, a letter, so it does not. A
            // negative index means the match starts the text.
            const int before = text.size() - length - 1;
            if (before < 0 || !SpellCheckHighlighter::isWordChar(text.at(before)))
                return true;
        }
    }
    return false;
}

// The last character that ends a sentence.
const QRegularExpression &sentenceEndPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[.!?]"));
    return pattern;
}

// Characters that may stand between a sentence's end and its first word.
bool sentenceGap(QChar c)
{
    static const QString quotes = QStringLiteral("\"“”‘’«»„([{");
    return c.isSpace() || quotes.contains(c);
}

bool hasLetter(const QString &word)
{
    for (QChar c : word) {
        if (c.isLetter())
            return true;
    }
    return false;
}

// Calls found(start, length) for each word of text, in order.
template<typename Found>
void forEachWord(const QString &text, Found found)
{
    const int size = text.size();
    int i = 0;
    while (i < size) {
        if (!SpellCheckHighlighter::isWordChar(text.at(i))) {
            ++i;
            continue;
        }
        // For "it's 4 u" the calls are (0, 4) and (7, 1): digits belong to no word.
        const int start = i;
        while (i < size && SpellCheckHighlighter::isWordChar(text.at(i)))
            ++i;
        found(start, i - start);
    }
}

// Words of the text, the one still being typed (touching its end) left out.
int completedWords(const QString &text)
{
    int count = 0;
    forEachWord(text, [&count](int, int) { ++count; });
    // "one two" gives 1 and "one two " gives 2. The count cannot drop below 0, since a word
    // character at the end means at least one word was found.
    if (!text.isEmpty() && SpellCheckHighlighter::isWordChar(text.back()))
        --count;
    return count;
}

} // namespace

SpellCheckHighlighter::SpellCheckHighlighter(QObject *account, QObject *parent)
    : QSyntaxHighlighter(parent)
{
    m_spellCheckSetting = new ConfigValueEntry(spellCheckSetting, false, account, this);
    m_capitalizeSetting = new ConfigValueEntry(capitalizeSetting, false, account, this);
    m_languageSetting = new CoreSettingValue(GlobalSettingKey(uiLanguageSetting), QString(), nullptr, this);
    // Kept as a copy, because highlightBlock asks for it once per block; the changed signal keeps
    // it current.
    m_spellCheckOn = m_spellCheckSetting->boolValue();
    m_language = m_languageSetting->value().toString();
    CHECKED_CONNECT(m_spellCheckSetting, &ConfigValueEntry::changed, this,
                    &SpellCheckHighlighter::onSpellCheckSettingChanged);
    // A new count starts when capitalization is switched.
    CHECKED_CONNECT(m_capitalizeSetting, &ConfigValueEntry::changed, this, [this] { m_wordCount = -1; });
    CHECKED_CONNECT(m_languageSetting, &CoreSettingValue::valueChanged, this,
                    [this] { m_language = m_languageSetting->value().toString(); });
}

SpellCheckHighlighter::~SpellCheckHighlighter()
{
    // The base's own detaching would edit the document and call back into
    // this object while it is half destroyed.
    if (QTextDocument *doc = QSyntaxHighlighter::document())
        disconnect(doc, nullptr, this, nullptr);
    QSyntaxHighlighter::setDocument(nullptr);
}

QString SpellCheckHighlighter::wordName() const
{
    return QString::fromLatin1(wordKey);
}

QString SpellCheckHighlighter::beginName() const
{
    return QString::fromLatin1(beginKey);
}

QString SpellCheckHighlighter::endName() const
{
    return QString::fromLatin1(endKey);
}

bool SpellCheckHighlighter::isWordChar(QChar c)
{
    return c.isLetter() || c.isMark() || c == QLatin1Char('\'');
}

bool SpellCheckHighlighter::spellCheckOn() const
{
    return m_spellCheckOn;
}

bool SpellCheckHighlighter::capitalizeOn() const
{
    return m_capitalizeSetting->boolValue();
}

bool SpellCheckHighlighter::fixedLanguage() const
{
    // The :: reaches the constant, which this method's own name hides. Only the exact value "en"
    // matches.
    return m_language == QLatin1String(::fixedLanguage);
}

void SpellCheckHighlighter::setDocument(QObject *document)
{
    QTextDocument *textDocument = nullptr;
    if (auto *quickDocument = qobject_cast<QQuickTextDocument *>(document))
        textDocument = quickDocument->textDocument();
    else
        textDocument = qobject_cast<QTextDocument *>(document);
    // An object of another type is logged and then treated like null: the current document is
    // detached.
    if (document && !textDocument)
        LOG(4) << "The spell checker was handed no text document";
    if (textDocument == QSyntaxHighlighter::document())
        return;

    // The ignore interval holds offsets into the old document, which mean nothing in the next one.
    // Setting the same document again returned above and keeps its state.
    resetDocumentState();
    if (QTextDocument *old = QSyntaxHighlighter::document())
        disconnect(old, nullptr, this, nullptr);
    QSyntaxHighlighter::setDocument(textDocument);
    if (!textDocument)
        return;
    // At once rather than on the next turn: the input shows its marks with
    // its first frame, and the cursor's word is spared from then on.
    rehighlight();
    CHECKED_CONNECT(textDocument, &QTextDocument::contentsChanged, this, &SpellCheckHighlighter::autoCapitalize);
    CHECKED_CONNECT(textDocument, &QTextDocument::cursorPositionChanged, this,
                    &SpellCheckHighlighter::onCursorPositionChanged);
}

void SpellCheckHighlighter::resetDocumentState()
{
    m_ignoreBegin = -1;
    m_ignoreEnd = -1;
    m_wordCount = -1;
    m_verdicts.clear();
}

// A word never holds a full stop, so an abbreviation is met here as its start: "Mr" is recognized
// as the first two characters of "Mr.". Verdicts are stored under the word as written, while the
// dictionary is asked for its composed form.
bool SpellCheckHighlighter::misspelt(const QString &word)
{
    const auto known = m_verdicts.constFind(word);
    if (known != m_verdicts.constEnd())
        return known.value();
    bool wrong = false;
    if (!hasLetter(word)) {
        // An apostrophe or a mark alone is no word to judge.
    } else if (fixedLanguage()
               && (word.toLower() == QLatin1String(exceptionWord) || matchesAbbreviation(word))) {
    } else {
        wrong = !checker()->spell(word.normalized(QString::NormalizationForm_C));
    }
    // Emptied before the insertion, so the cache never holds more than maxCachedVerdicts entries.
    // The words still in use are simply judged again.
    if (m_verdicts.size() >= maxCachedVerdicts)
        m_verdicts.clear();
    m_verdicts.insert(word, wrong);
    return wrong;
}

void SpellCheckHighlighter::highlightBlock(const QString &text)
{
    if (!spellCheckOn()) {
        setFormat(0, text.size(), QTextCharFormat());
        return;
    }
    // Qt Quick draws a single underline only (a spell-check wave would not
    // show at all): in the style's colour for errors.
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    if (const UiStyle *style = UiStyle::instance())
        underline.setUnderlineColor(style->getColor(QStringLiteral("SymbolicRed")));
    const int blockStart = currentBlock().position();
    forEachWord(text, [&](int start, int length) {
        // Word offsets count from the block, the ignore position from the document: in a block at
        // 10, a word at offset 4 is compared as 14. Only the start is compared, so a word that
        // grows while being typed stays spared.
        if (blockStart + start == m_ignoreBegin)
            return;
        if (misspelt(text.mid(start, length)))
            setFormat(start, length, underline);
    });
}

SpellChecker *SpellCheckHighlighter::checker()
{
    SpellChecker *speller = SpellChecker::instance();
    // The flag keeps this to one connection however many words are checked; a second one would
    // re-highlight the whole document twice.
    if (!m_followsChecker) {
        m_followsChecker = true;
        // Words judged while the dictionary was still being read were all
        // found correct.
        CHECKED_CONNECT(speller, &SpellChecker::dictionaryLoaded, this, [this] {
            m_verdicts.clear();
            if (QSyntaxHighlighter::document())
                rehighlight();
        });
    }
    return speller;
}

void SpellCheckHighlighter::onSpellCheckSettingChanged(bool on)
{
    // Must be set before rehighlight(), which reads it through highlightBlock to draw or remove
    // the underlines.
    m_spellCheckOn = on;
    rehighlight();
}

void SpellCheckHighlighter::rehighlightRange(int begin, int end)
{
    QTextDocument *doc = QSyntaxHighlighter::document();
    if (!doc || begin < 0)
        return;
    // A begin left over from a longer text finds no valid block, and the loop does not run.
    QTextBlock block = doc->findBlock(begin);
    const QTextBlock last = doc->findBlock(qMax(begin, end));
    while (block.isValid()) {
        rehighlightBlock(block);
        if (block == last)
            break;
        block = block.next();
    }
}

void SpellCheckHighlighter::setIgnoreInterval(int begin, int end)
{
    const int oldBegin = m_ignoreBegin;
    const int oldEnd = m_ignoreEnd;
    // Stored before any re-highlighting, because highlightBlock reads the new start to decide
    // which word to spare.
    m_ignoreBegin = begin;
    m_ignoreEnd = end;
    // Only the lines of the old and the new word can change.
    rehighlightRange(oldBegin, oldEnd);
    // When both words share a line, the call above has already redrawn it. The document is not
    // null here: a begin of 0 or more comes only from onCursorPositionChanged, which has checked
    // it.
    if (begin >= 0 && (oldBegin < 0 || QSyntaxHighlighter::document()->findBlock(begin)
                                              != QSyntaxHighlighter::document()->findBlock(oldBegin)))
        rehighlightRange(begin, end);
}

void SpellCheckHighlighter::onCursorPositionChanged(const QTextCursor &cursor)
{
    QTextDocument *doc = QSyntaxHighlighter::document();
    if (!doc)
        return;
    const int position = cursor.position();
    // Searches outwards from the cursor, starting with the character before it, so a cursor right
    // after a word still belongs to it. In "ab cd" with the cursor at 4 the result is [3, 5).
    // Touching no word, it is empty at the cursor, which is where a word typed next would start.
    int begin = position - 1;
    int end = position;
    while (begin >= 0 && isWordChar(doc->characterAt(begin)))
        --begin;
    ++begin;
    while (end < doc->characterCount() && isWordChar(doc->characterAt(end)))
        ++end;
    setIgnoreInterval(begin, end);
}

void SpellCheckHighlighter::clearIgnoreHighlightInterval(int cursorPosition)
{
    if (m_ignoreBegin == -1)
        return;
    // The end is included: with [3, 5) a cursor at 5 still touches the word.
    if (m_ignoreBegin <= cursorPosition && cursorPosition <= m_ignoreEnd)
        return;
    setIgnoreInterval(-1, -1);
}

QStringList SpellCheckHighlighter::checkAndSuggest(const QString &word) const
{
    if (!spellCheckOn())
        return {};
    // The cast is needed because checker() may connect to the checker's signal on first use, which
    // changes this object.
    SpellChecker *speller = const_cast<SpellCheckHighlighter *>(this)->checker();
    const QString normalized = word.normalized(QString::NormalizationForm_C);
    if (speller->spell(normalized))
        return {};
    return speller->suggest(normalized);
}

QVariantMap SpellCheckHighlighter::closestWord(int position) const
{
    QVariantMap result;
    const QTextDocument *doc = QSyntaxHighlighter::document();
    if (!doc || position < 0 || position >= doc->characterCount())
        return result;
    int begin = position;
    while (begin >= 0 && isWordChar(doc->characterAt(begin)))
        --begin;
    ++begin;
    int end = position;
    while (end < doc->characterCount() && isWordChar(doc->characterAt(end)))
        ++end;
    // Without a word character at position, begin has moved one past it and end has not moved.
    if (end <= begin)
        return result;
    QTextCursor cursor(const_cast<QTextDocument *>(doc));
    cursor.setPosition(begin);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    result.insert(wordName(), cursor.selectedText());
    result.insert(beginName(), begin);
    result.insert(endName(), end);
    return result;
}

void SpellCheckHighlighter::clearWordsCount()
{
    m_wordCount = -1;
    m_verdicts.clear();
}

void SpellCheckHighlighter::autoCapitalize()
{
    if (!capitalizeOn() || m_capitalizing)
        return;
    QTextDocument *doc = QSyntaxHighlighter::document();
    if (!doc) {
        LOG(4) << "Capitalization without a document";
        return;
    }
    const QString text = doc->toPlainText();
    // Empty text counts as ending in a word, so a word inserted together with its space into an
    // emptied input can still be seen as just completed.
    const bool lastIsWord = text.isEmpty() || isWordChar(text.back());

    const int count = completedWords(text);
    bool increased = false;
    if (m_wordCount == -1) {
        // The first call only takes the starting count, so words already in the input are not
        // capitalized.
        m_wordCount = count;
    } else if (count > m_wordCount) {
        m_wordCount = count;
        increased = true;
    } else if (m_wordCount - count > 1) {
        // Stored 5 and counted 2 gives 3: the next word finished is not yet an increase, the one
        // after it is. A drop of just one leaves the count alone, so deleting the last word and
        // typing it again does not capitalize it.
        m_wordCount = count + 1;
    }

    // Holds when, for example, a space follows "hello". The rise in the count rules out edits that
    // merely change the last character without finishing a new word.
    if (m_lastCharWasWordChar && !lastIsWord && increased)
        capitalizeLastWord(doc, text);
    m_lastCharWasWordChar = lastIsWord;
}

void SpellCheckHighlighter::capitalizeLastWord(QTextDocument *doc, const QString &text)
{
    // The look-behind keeps the "t" of "don't" from counting as a start, since an apostrophe comes
    // before it.
    static const QRegularExpression wordStart(QStringLiteral("(?<![\\p{L}\\p{M}'])[\\p{L}']"));
    static const QRegularExpression wordEnd(QStringLiteral("[^\\p{L}\\p{M}']|$"));
    const int start = text.lastIndexOf(wordStart);
    if (start < 0)
        return;
    const int wordEndAt = text.indexOf(wordEnd, start);
    const QString word = text.mid(start, (wordEndAt < 0 ? text.size() : wordEndAt) - start);

    // At start 0 the search must be skipped: a from value of -1 would make lastIndexOf begin at
    // the end of the text.
    const int sentenceEnd = start > 0 ? text.lastIndexOf(sentenceEndPattern(), start - 1) : -1;
    const int boundary = sentenceEnd + 1;
    bool sentenceStart = true;
    // Everything between the sentence's end and the word must be a gap. In "Hi. 2 cats " the 2 is
    // none, so "cats" does not start a sentence. Without an earlier end the boundary is 0, the
    // start of the text.
    for (int i = boundary; i < start && sentenceStart; ++i)
        sentenceStart = !isWordChar(text.at(i)) && sentenceGap(text.at(i));
    const bool english = fixedLanguage();
    // In "Ask Dr. smith " the text up to the boundary is "Ask Dr.", so the full stop ends no
    // sentence and "smith" is left alone.
    const bool afterAbbreviation =
        sentenceStart && english && boundary > 0 && matchesAbbreviation(text.left(boundary));
    const bool always = english && word == QLatin1String(alwaysCapitalized);
    // The last test looks at the whole text: after "mr." or "e." the word just finished may belong
    // to an abbreviation and stays as typed. It outweighs the always-capitalized word too, so "i."
    // is left while "i " becomes "I ".
    if (!((sentenceStart && !afterAbbreviation) || always) || (english && matchesAbbreviation(text)))
        return;

    QString changed = word;
    changed[0] = changed.at(0).toUpper();
    // An already capitalized word, or one that starts with an apostrophe, needs no edit.
    if (changed == word)
        return;
    // insertText makes the document emit contentsChanged, which calls autoCapitalize again before
    // this method has returned; the flag turns that inner call away.
    m_capitalizing = true;
    QTextCursor cursor(doc);
    cursor.setPosition(start);
    cursor.setPosition(start + word.size(), QTextCursor::KeepAnchor);
    cursor.insertText(changed);
    m_capitalizing = false;
}
