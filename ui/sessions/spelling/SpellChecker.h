#pragma once

// The process-wide speller of the chat input: is a word spelt correctly, and
// which close corrections to offer. It reads one affix file and one
// dictionary file of the core's data folder; the client carries both among
// its resources and copies each there when it is missing (a file the user
// put there is used as it is and never overwritten). It knows nothing of
// documents or sessions: the highlighter of every chat input asks it word by
// word, on the GUI thread only.
//
// Without a readable pair of files it has no dictionary and finds every word
// correct, so nothing is marked and nothing is offered. The process's
// checker reads its dictionary (about a tenth of a second) on a thread of
// its own: until dictionaryLoaded it finds every word correct.

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <future>
#include <memory>

class Hunspell;
class QTextCodec;

class SpellChecker : public QObject
{
    Q_OBJECT

public:
    // The checker of the process, built on the first call over the pair in
    // the core's data folder.
    static SpellChecker *instance();

    // A checker over <directory>/<name>.aff and .dic, each first copied from
    // the built-in file beside it in `sourcePrefix` (".aff", ".dic") when no
    // file is at that path. instance() passes the core's data folder and the
    // client's resources.
    // With inBackground the files are copied and read on another thread,
    // and dictionaryLoaded tells when that is done.
    SpellChecker(const QString &directory, const QString &name, const QString &sourcePrefix,
                 QObject *parent = nullptr, bool inBackground = false);
    ~SpellChecker() override;

    // True when the word is spelt correctly, when there is no dictionary,
    // and for words the dictionary cannot judge: longer than
    // maxWordLength or not writable in the dictionary's encoding.
    bool spell(const QString &word) const;
    // At most maxSuggestions corrections of a misspelt word, in the
    // dictionary's order, each within an edit distance of 2 (words of up to
    // 8 UTF-16 code units) or 3 (longer words); empty for a correct word.
    QStringList suggest(const QString &word) const;

    // Whether a dictionary was loaded.
    bool hasDictionary() const;

signals:
    // The dictionary read in the background is in use (or none could be
    // read): earlier answers may have been wrong.
    void dictionaryLoaded();

public:
    static constexpr int maxSuggestions = 5;
    static constexpr int maxWordLength = 100;

private:
    struct Loaded
    {
        std::unique_ptr<Hunspell> dictionary;
        QByteArray encoding;
    };
    static Loaded load(const QString &directory, const QString &name, const QString &sourcePrefix);
    void use(Loaded loaded);
    // Takes the background result once it is there.
    Q_INVOKABLE void takeLoaded();

    // The word as the dictionary reads it; false when it cannot be written
    // in the dictionary's encoding.
    bool encode(const QString &word, std::string *encoded) const;
    QString decode(const std::string &text) const;

    std::future<Loaded> m_loading;
    std::unique_ptr<Hunspell> m_dictionary;
    // Null for UTF-8.
    QTextCodec *m_codec = nullptr;
};
