/*
 * Loading is kept apart from use. load() is static and touches no member, so it can run on another
 * thread; its result waits in a future until the queued takeLoaded() hands it to use() on the
 * checker's own thread and announces it. From then on spell and suggest convert each word to the
 * dictionary's encoding and ask Hunspell. Until then the dictionary pointer is null, which both
 * treat as "nothing wrong".
 */
#include "ui/sessions/spelling/SpellChecker.h"

#include "commscore/CommsCore.h"
#include "platform/Log.h"
#include "qml/LumerisResources.h"
#include "ui/framework/window/SharedHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextCodec>

#include <hunspell.hxx>

namespace {

// The pair the client carries, and its name in the data folder.
const char builtInPrefix[] = ":/dictionaries/en_US";
const char dictionaryName[] = "en_US";

constexpr int shortWordLength = 8;
constexpr int shortWordDistance = 2;
constexpr int longWordDistance = 3;

// Copies the built-in file to target when nothing is there: written under a
// temporary name in the same folder, then renamed without replacing, so that
// a file or a link that appears at target meanwhile is left alone and the
// copy never writes through a link.
void installWhenMissing(const QString &source, const QString &target)
{
    const QFileInfo targetInfo(target);
    // exists() follows links and is false for one whose target is gone, so links are tested
    // separately.
    if (targetInfo.exists() || targetInfo.isSymLink())
        return;
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        LOG(4) << "The built-in spelling file" << source << "cannot be read";
        return;
    }
    QDir().mkpath(targetInfo.absolutePath());
    QTemporaryFile output(targetInfo.absolutePath() + QStringLiteral("/.spelling-XXXXXX"));
    // A short write counts as a failure, and flush() brings out errors of buffered data before the
    // file gets its final name.
    if (!output.open() || output.write(input.readAll()) != input.size() || !output.flush()) {
        LOG(4) << "The spelling file" << targetInfo.fileName() << "could not be written";
        return;
    }
    output.close();
    if (!QFile::rename(output.fileName(), target)) {
        LOG(4) << "The spelling file" << targetInfo.fileName() << "could not be put in place";
        return;
    }
    // Switched off only after the rename: on the earlier returns the destructor still removes the
    // temporary file.
    output.setAutoRemove(false);
}

bool readableFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return false;
    // Actually opening the file also catches cases that the permission flags do not show.
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

} // namespace

SpellChecker *SpellChecker::instance()
{
    // The built-in pair is among the client's resources.
    initialiseLumerisResources();
    // Built once, so the data folder is the one reported at the first call. The resources must be
    // registered before this, since the constructor starts the thread that copies from them.
    static SpellChecker checker(CommsCore::dataDirectory(), QString::fromLatin1(dictionaryName),
                                QString::fromLatin1(builtInPrefix), nullptr, true);
    return &checker;
}

SpellChecker::SpellChecker(const QString &directory, const QString &name, const QString &sourcePrefix,
                           QObject *parent, bool inBackground)
    : QObject(parent)
{
    // Here the dictionary is ready when the constructor returns, and dictionaryLoaded is not
    // emitted.
    if (!inBackground) {
        use(load(directory, name, sourcePrefix));
        return;
    }
    // The strings are captured by value because the thread outlives the constructor's arguments.
    // takeLoaded is found by its name at run time, so renaming it means changing the string too.
    m_loading = std::async(std::launch::async, [this, directory, name, sourcePrefix] {
        Loaded loaded = load(directory, name, sourcePrefix);
        // The destructor waits for this thread, so the checker is there.
        QMetaObject::invokeMethod(this, "takeLoaded", Qt::QueuedConnection);
        return loaded;
    });
}

SpellChecker::Loaded SpellChecker::load(const QString &directory, const QString &name, const QString &sourcePrefix)
{
    Loaded loaded;
    const QString affixPath = directory + QLatin1Char('/') + name + QStringLiteral(".aff");
    const QString dictionaryPath = directory + QLatin1Char('/') + name + QStringLiteral(".dic");
    // With an empty directory the paths would point to the root folder, so nothing is copied
    // there.
    if (!directory.isEmpty()) {
        installWhenMissing(sourcePrefix + QStringLiteral(".aff"), affixPath);
        installWhenMissing(sourcePrefix + QStringLiteral(".dic"), dictionaryPath);
    }
    // Hunspell over a missing file would find every word wrong.
    if (directory.isEmpty() || !readableFile(affixPath) || !readableFile(dictionaryPath)) {
        LOG(4) << "No spelling dictionary: every word counts as correct";
        return loaded;
    }
    loaded.dictionary = std::make_unique<Hunspell>(QFile::encodeName(affixPath).constData(),
                                                   QFile::encodeName(dictionaryPath).constData());
    loaded.encoding = QByteArray::fromStdString(loaded.dictionary->get_dict_encoding()).trimmed();
    return loaded;
}

void SpellChecker::use(Loaded loaded)
{
    m_dictionary = std::move(loaded.dictionary);
    m_codec = nullptr;
    const QByteArray &encoding = loaded.encoding;
    // An empty encoding or UTF-8 in any case leaves the codec null, and encode and decode then use
    // UTF-8.
    if (m_dictionary && !encoding.isEmpty() && encoding.compare("UTF-8", Qt::CaseInsensitive) != 0) {
        m_codec = QTextCodec::codecForName(encoding);
        if (!m_codec)
            LOG(4) << "Unknown encoding of the spelling dictionary" << encoding << ": read as UTF-8";
    }
}

void SpellChecker::takeLoaded()
{
    if (!m_loading.valid())
        return;
    // The queued call can arrive just before the thread has returned its result; get() waits for
    // it and leaves the future invalid, so a second call does nothing.
    use(m_loading.get());
    emit dictionaryLoaded();
}

bool SpellChecker::hasDictionary() const
{
    return m_dictionary != nullptr;
}

SpellChecker::~SpellChecker()
{
    if (m_loading.valid())
        m_loading.wait();
}


bool SpellChecker::encode(const QString &word, std::string *encoded) const
{
    if (!m_codec) {
        *encoded = word.toStdString();
        return true;
    }
    // Without this test, characters the encoding lacks would be replaced and Hunspell would judge
    // a different word.
    if (!m_codec->canEncode(word))
        return false;
    *encoded = m_codec->fromUnicode(word).toStdString();
    return true;
}

QString SpellChecker::decode(const std::string &text) const
{
    if (!m_codec)
        return QString::fromStdString(text);
    return m_codec->toUnicode(text.data(), int(text.size()));
}

bool SpellChecker::spell(const QString &word) const
{
    if (!m_dictionary || word.isEmpty() || word.size() > maxWordLength)
        return true;
    std::string encoded;
    if (!encode(word, &encoded))
        return true;
    return m_dictionary->spell(encoded);
}

QStringList SpellChecker::suggest(const QString &word) const
{
    QStringList result;
    // spell() is also true for words that cannot be judged, so those get no suggestions either.
    if (!m_dictionary || spell(word))
        return result;
    std::string encoded;
    if (!encode(word, &encoded))
        return result;
    // "recieved" has 8 code units and allows a distance of 2; "recieving" has 9 and allows 3.
    const int limit = word.size() <= shortWordLength ? shortWordDistance : longWordDistance;
    for (const std::string &candidate : m_dictionary->suggest(encoded)) {
        const QString suggestion = decode(candidate);
        // Skips rather than stops, as a later candidate may be closer. Only accepted ones count
        // towards maxSuggestions.
        if (editDistance(word, suggestion) > limit)
            continue;
        result.append(suggestion);
        if (result.size() == maxSuggestions)
            break;
    }
    return result;
}
