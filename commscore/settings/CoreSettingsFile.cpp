/*
 * Keeps one file's settings in a hash by id and converts that hash to and from JSON. load fills it
 * from disk, write changes a copy and adopts it once saved (or at once when holding), and flush
 * saves what was held. Two flags steer this: m_held means memory is ahead of the file,
 * m_unreadable means the content on disk could not be taken in and must not be written over. The
 * class takes no lock itself; CoreSettingsScope calls it under settingsMutex.
 */
#include "commscore/settings/CoreSettingsFile.h"

#include "platform/FileAccess.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <climits>
#include <cmath>
#include <cstring>

namespace {

constexpr int FileFormat = 1;
constexpr std::size_t MaximumSettingsFileSize = 1024 * 1024;
// Damaged files are kept for a look; past this many the next one stays in place.
constexpr int MaximumDamagedCopies = 20;

// Any other type gives Undefined, which QJsonObject::insert treats as a removal, so it would not
// reach the file. CoreSettingsScope::write lets only these three types and the invalid value
// through.
QJsonValue toJson(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::QString:
        return value.toString();
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

QVariant fromJson(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isString())
        return value.toString();
    // JSON has a single number type, so whole numbers within the int range become int again: 3.0
    // gives 3, while 2.5 or 3000000000 gives an invalid QVariant, which load skips.
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::floor(number) == number && number >= INT_MIN && number <= INT_MAX)
            return static_cast<int>(number);
    }
    return QVariant();
}

} // namespace

CoreSettingsFile::CoreSettingsFile(const QString &path, const QString &formerPath)
    : m_path(path)
    , m_formerPath(formerPath)
{
}

QString CoreSettingsFile::sourcePath()
{
    // The former file counts only while the new one is absent. Once the new file exists it wins,
    // and the former one is no longer looked at.
    if (m_formerPath.isEmpty() || QFileInfo::exists(m_path) || !QFileInfo::exists(m_formerPath))
        return m_path;
    if (QFile::rename(m_formerPath, m_path)) {
        LOG_CAT(2, "core") << "Stored settings file" << m_formerPath << "is now kept as" << m_path;
        return m_path;
    }
    LOG_CAT(4, "core") << "Stored settings file" << m_formerPath << "cannot be renamed to" << m_path
                       << "- its values are read where they are";
    return m_formerPath;
}

void CoreSettingsFile::load()
{
    // Changes not in the file yet go there first; they stay in memory when
    // they cannot.
    if (!flush())
        return;
    // Cleared ahead of the early returns below, so a missing, unreadable or damaged file does not
    // leave values of an earlier load behind.
    m_values.clear();
    // Reset here so that the retry from write can lift the refusal; the failing branches below set
    // it again.
    m_unreadable = false;
    // Writes cut short (a kill, a power cut) leave their temporary files.
    if (const int removed = FileAccess::removeStaleTemporaries(QFile::encodeName(m_path).toStdString()))
        LOG_CAT(2, "core") << "Removed" << removed << "temporary files of interrupted settings writes";
    // sourcePath may rename the former file, so its answer is taken once and kept: setAside below
    // then moves the very file that was read.
    const std::string nativePath = QFile::encodeName(sourcePath()).toStdString();
    std::string content;
    int error = 0;
    const FileAccess::ReadResult result =
        FileAccess::readRegularFile(nativePath, MaximumSettingsFileSize, content, &error);
    // A missing file is a normal start: m_unreadable stays false, so the first write may create
    // it.
    if (result == FileAccess::ReadResult::Missing)
        return;
    if (result == FileAccess::ReadResult::Failed || result == FileAccess::ReadResult::NotRegular) {
        // Not damage: the values may be fine, they just cannot be had now.
        // Nothing is written over them until they can be read.
        LOG_CAT(4, "core") << "Stored settings file" << m_path << "cannot be read:"
                           << QString::fromStdString(FileAccess::describe(result, error))
                           << "- it is left as it is and changes are not saved";
        m_unreadable = true;
        return;
    }

    QString problem;
    QJsonObject values;
    if (result == FileAccess::ReadResult::TooLarge) {
        problem = QStringLiteral("file too large");
    } else {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(content), &parseError);
        if (parseError.error != QJsonParseError::NoError)
            problem = parseError.errorString();
        else if (!document.isObject() || !document.object().value(QStringLiteral("values")).isObject())
            problem = QStringLiteral("unexpected layout");
        else
            values = document.object().value(QStringLiteral("values")).toObject();
    }

    if (!problem.isEmpty()) {
        // With the damaged file out of the way, writes may start a new one at the path. If it
        // cannot be moved, m_unreadable makes write refuse, so the damaged content is not
        // replaced.
        const std::string aside = FileAccess::setAside(nativePath, MaximumDamagedCopies, &error);
        if (aside.empty()) {
            LOG_CAT(4, "core") << "Stored settings file" << m_path << "is damaged (" << problem
                               << ") and cannot be moved aside:" << QString::fromUtf8(std::strerror(error))
                               << "- it is left as it is and changes are not saved";
            m_unreadable = true;
        } else {
            LOG_CAT(4, "core") << "Stored settings file" << m_path << "is damaged (" << problem
                               << ") - kept as" << QFile::decodeName(aside.c_str())
                               << "and starting with no values";
        }
        return;
    }

    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        bool ok = false;
        const int id = it.key().toInt(&ok);
        const QVariant value = fromJson(it.value());
        // A bad entry costs only itself: a key such as "abc" or a value such as null is skipped
        // and the rest still load. Skipped entries are not in m_values, so the next save leaves
        // them out of the file.
        if (!ok || !value.isValid()) {
            LOG_CAT(3, "core") << "Stored settings file" << m_path << "has an unusable entry"
                               << it.key();
            continue;
        }
        m_values.insert(id, value);
    }
}

bool CoreSettingsFile::write(int id, const QVariant &value, bool hold)
{
    if (m_unreadable) {
        // The file may have become readable since: its values come first.
        load();
        if (m_unreadable) {
            LOG_CAT(4, "core") << "Stored setting" << id << "not saved: the settings file" << m_path
                               << "cannot be read";
            return false;
        }
    }
    // The change is made on a copy, so a failed save leaves m_values as it was. QHash shares its
    // data until one side is modified, which keeps the unchanged case cheap.
    QHash<int, QVariant> changed = m_values;
    // An invalid value means removal. When the id was not stored, remove gives 0 and the file is
    // not touched.
    if (!value.isValid()) {
        if (!changed.remove(id))
            return true;
    } else {
        // The type is compared too because QVariant can convert when comparing: true equals 1, and
        // without the second test replacing a stored true with 1 would be dropped as no change.
        if (changed.value(id) == value && changed.value(id).userType() == value.userType())
            return true;
        changed.insert(id, value);
    }
    if (hold) {
        // True here means accepted in memory only; a failure to write the file shows up later,
        // from flush.
        m_values = changed;
        m_held = true;
        return true;
    }
    if (!save(changed))
        return false;
    m_values = changed;
    // save wrote the whole hash, so changes held earlier have reached the file along with this
    // one.
    m_held = false;
    return true;
}

bool CoreSettingsFile::flush()
{
    if (!m_held)
        return true;
    if (!save(m_values))
        return false;
    m_held = false;
    return true;
}

// Writes the complete set of values given, not a difference, and leaves m_values and m_held alone;
// the callers update those after success.
bool CoreSettingsFile::save(const QHash<int, QVariant> &values)
{
    const QFileInfo info(m_path);
    QDir directory = info.absoluteDir();
    if (!directory.exists()) {
        if (!directory.mkpath(QStringLiteral("."))) {
            LOG_CAT(4, "core") << "Cannot create the settings folder" << directory.absolutePath();
            return false;
        }
        // Done only for a folder just created here: its owner alone gets access, while a folder
        // that already existed keeps its permissions.
        QFile::setPermissions(directory.absolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QJsonObject object;
    // JSON object keys are texts, so id 12 is written as "12" and load turns it back with toInt.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        object.insert(QString::number(it.key()), toJson(it.value()));
    QJsonObject root;
    root.insert(QStringLiteral("format"), FileFormat);
    root.insert(QStringLiteral("values"), object);

    const QByteArray data = QJsonDocument(root).toJson(QJsonDocument::Indented);
    int error = 0;
    if (!FileAccess::writeAtomically(QFile::encodeName(m_path).toStdString(), data.toStdString(), 0600, &error)) {
        LOG_CAT(4, "core") << "Writing the settings file" << m_path
                           << "failed, the old file is kept:" << QString::fromUtf8(std::strerror(error));
        return false;
    }
    ++m_writeCount;
    return true;
}
