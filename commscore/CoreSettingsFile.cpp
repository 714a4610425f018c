/*
 * Keeps bool, int and text values by integer id in memory and mirrors them in a JSON file. load()
 * replaces what is in memory; write() changes a copy, saves it whole and adopts it only after the
 * save has succeeded. load() has to run before the first write(), because a save replaces the file
 * with just the values in memory and would drop entries that were not read.
 */
#include "CoreSettingsFile.h"

#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

#include <climits>
#include <cmath>

namespace {

constexpr int FileFormat = 1;
// One MiB, checked before the content is read into memory.
constexpr qint64 MaximumSettingsFileSize = 1024 * 1024;

// Callers have to keep to these three types: any other becomes Undefined, which
// QJsonObject::insert() does not store.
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
    if (value.isDouble()) {
        const double number = value.toDouble();
        // JSON has a single number type, so only whole numbers within the range of int are taken
        // back: 3.0 gives 3, while 2.5 and 3000000000 end as an invalid value.
        if (std::floor(number) == number && number >= INT_MIN && number <= INT_MAX)
            return static_cast<int>(number);
    }
    return QVariant();
}

} // namespace

CoreSettingsFile::CoreSettingsFile(const QString &path)
    : m_path(path)
{
}

void CoreSettingsFile::load()
{
    // Cleared before anything can fail, so an early return leaves no values from a previous load.
    m_values.clear();
    QFile file(m_path);
    if (!file.exists())
        return;

    QString problem;
    QJsonObject values;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else if (file.size() > MaximumSettingsFileSize) {
        problem = QStringLiteral("file too large");
    } else {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (parseError.error != QJsonParseError::NoError)
            problem = parseError.errorString();
        else if (!document.isObject() || !document.object().value(QStringLiteral("values")).isObject())
            problem = QStringLiteral("unexpected layout");
        else
            values = document.object().value(QStringLiteral("values")).toObject();
    }
    file.close();

    if (!problem.isEmpty()) {
        LOG_CAT(4, "core") << "Stored settings file" << m_path << "cannot be read:" << problem
                           << "- starting with no values";
        const QString aside = m_path + QStringLiteral(".damaged");
        QFile::remove(aside);
        if (!QFile::rename(m_path, aside))
            LOG_CAT(4, "core") << "Could not move the damaged settings file aside";
        return;
    }

    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        bool ok = false;
        const int id = it.key().toInt(&ok);
        const QVariant value = fromJson(it.value());
        // One bad entry costs only itself and the others still load. The next successful save then
        // writes the file without it.
        if (!ok || !value.isValid()) {
            LOG_CAT(3, "core") << "Stored settings file" << m_path << "has an unusable entry"
                               << it.key();
            continue;
        }
        m_values.insert(id, value);
    }
}

bool CoreSettingsFile::write(int id, const QVariant &value)
{
    QHash<int, QVariant> changed = m_values;
    if (!value.isValid()) {
        // Removing an id that is not held changes nothing, so the file is not written.
        if (!changed.remove(id))
            return true;
    } else {
        // The type is compared too because QVariant may convert while comparing: true and 1 can
        // count as equal, and a change from one to the other would be lost.
        if (changed.value(id) == value && changed.value(id).userType() == value.userType())
            return true;
        changed.insert(id, value);
    }
    if (!save(changed))
        return false;
    m_values = changed;
    return true;
}

bool CoreSettingsFile::save(const QHash<int, QVariant> &values) const
{
    const QFileInfo info(m_path);
    QDir directory = info.absoluteDir();
    if (!directory.exists()) {
        if (!directory.mkpath(QStringLiteral("."))) {
            LOG_CAT(4, "core") << "Cannot create the settings folder" << directory.absolutePath();
            return false;
        }
        // Access is narrowed to the owner only for a folder created here; an existing one keeps
        // its permissions.
        QFile::setPermissions(directory.absolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QJsonObject object;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        object.insert(QString::number(it.key()), toJson(it.value()));
    QJsonObject root;
    root.insert(QStringLiteral("format"), FileFormat);
    root.insert(QStringLiteral("values"), object);

    // The data goes to a temporary file that takes the target's place in commit(), so returning
    // earlier leaves the old file untouched.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        LOG_CAT(4, "core") << "Cannot write the settings file" << m_path << ":" << file.errorString();
        return false;
    }
    const QByteArray data = QJsonDocument(root).toJson(QJsonDocument::Indented);
    if (file.write(data) != data.size()) {
        LOG_CAT(4, "core") << "Writing the settings file" << m_path << "failed:" << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        LOG_CAT(4, "core") << "Replacing the settings file" << m_path << "failed:" << file.errorString();
        return false;
    }
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
