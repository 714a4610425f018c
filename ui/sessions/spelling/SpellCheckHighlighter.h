#pragma once

// The spell checking of one session's chat input. It watches the input's
// text document: misspelt words are underlined, except the
// word at the text cursor, which the user may still be typing; it answers
// the input's context menu with the word at a position and its corrections;
// and, when the user has switched it on, it capitalizes the first word of a
// sentence as soon as the word is complete.
//
// Two account settings switch it: 45 spell checking, 46 automatic
// capitalization. Words are runs of letters (with their combining marks) and
// apostrophes. With the English user interface, the product's name and a few
// abbreviations ("e.g.", "Mr.") are never marked, and an abbreviation does
// not end a sentence.
//
// Verdicts are cached per word for the life of the document (the cache is
// emptied when it grows past a bound), and moving the cursor re-highlights
// only the lines the cursor's word was and is on, so that typing stays
// quick in a long text.

#include <QHash>
#include <QPointer>
#include <QSyntaxHighlighter>
#include <QVariantMap>

class ConfigValueEntry;
class SpellChecker;
class CoreSettingValue;
class QTextCursor;
class QTextDocument;

class SpellCheckHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
    Q_PROPERTY(QString wordName READ wordName CONSTANT)
    Q_PROPERTY(QString beginName READ beginName CONSTANT)
    Q_PROPERTY(QString endName READ endName CONSTANT)

public:
    // `account` holds settings 45 and 46; without one they are the local
    // settings of the same numbers.
    SpellCheckHighlighter(QObject *account, QObject *parent);
    ~SpellCheckHighlighter() override;

    // The keys of the map closestWord returns.
    QString wordName() const;
    QString beginName() const;
    QString endName() const;

    // Attaches the highlighter to the text document of a Qt Quick text item
    // (its textDocument) or to a text document; null detaches it.
    Q_INVOKABLE void setDocument(QObject *document);
    // Up to five corrections of a misspelt word; empty for a correct word
    // and while spell checking is off.
    Q_INVOKABLE QStringList checkAndSuggest(const QString &word) const;
    // The word around position: {word, begin, end}, the word being the
    // characters [begin, end); empty when position touches no word.
    Q_INVOKABLE QVariantMap closestWord(int position) const;
    // Forgets the counted words and the cached verdicts (after sending).
    Q_INVOKABLE void clearWordsCount();
    // Marks the word at the cursor again once the cursor has left it.
    Q_INVOKABLE void clearIgnoreHighlightInterval(int cursorPosition);

    // The interval of the word at the cursor that is not marked; -1 when
    // none.
    int ignoreBegin() const { return m_ignoreBegin; }
    int ignoreEnd() const { return m_ignoreEnd; }

    // Whether c belongs to a word.
    static bool isWordChar(QChar c);

    // The cache of verdicts is emptied when it holds more words than this.
    static constexpr int maxCachedVerdicts = 20000;

public slots:
    void onSpellCheckSettingChanged(bool on);
    void onCursorPositionChanged(const QTextCursor &cursor);
    void autoCapitalize();

protected:
    void highlightBlock(const QString &text) override;

private:
    bool spellCheckOn() const;
    bool capitalizeOn() const;
    bool fixedLanguage() const;
    bool misspelt(const QString &word);
    // The process's checker, followed from the first use on.
    SpellChecker *checker();
    // Re-highlights the lines of the document that hold characters
    // [begin, end); nothing for -1.
    void rehighlightRange(int begin, int end);
    void setIgnoreInterval(int begin, int end);
    void resetDocumentState();
    void capitalizeLastWord(QTextDocument *doc, const QString &text);

    ConfigValueEntry *m_spellCheckSetting = nullptr;
    ConfigValueEntry *m_capitalizeSetting = nullptr;
    CoreSettingValue *m_languageSetting = nullptr;
    bool m_spellCheckOn = false;
    QString m_language;

    bool m_lastCharWasWordChar = true;
    bool m_followsChecker = false;
    // The highlighter's own edit is under way.
    bool m_capitalizing = false;
    int m_wordCount = -1;
    int m_ignoreBegin = -1;
    int m_ignoreEnd = -1;
    // Word -> misspelt.
    QHash<QString, bool> m_verdicts;
};
