/*
 * Converts between a map of colour names to values and a text file with one entry per line. Both
 * directions work on the whole file in memory and report failure through the log and the return
 * value. A failed read leaves the caller's map untouched.
 */
#include "ui/framework/style/ColorFile.h"

#include "platform/FileAccess.h"
#include "platform/Log.h"

#include <QFile>
#include <QRegularExpression>

bool ColorFile::read(const QString &path, QMap<QString, QString> *entries)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        LOG(2) << "Colour file cannot be read:" << path;
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]")),
                                         Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() != 2)
            continue;
        // The map is not cleared first: entries the caller already had stay unless the file names
        // them too. Fields are not trimmed, so a space after the comma becomes part of the value.
        entries->insert(fields.at(0), fields.at(1));
    }
    return true;
}

bool ColorFile::write(const QString &path, const QMap<QString, QString> &entries)
{
    if (path.isEmpty()) {
        LOG(3) << "Colour file has no local path";
        return false;
    }
    // A field with a comma or a line break would be read back as other
    // entries than the one written: such an entry is left out.
    const auto fitsALine = [](const QString &field) {
        return !field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('\n'))
            && !field.contains(QLatin1Char('\r'));
    };
    QByteArray data;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (!fitsALine(it.key()) || !fitsALine(it.value())) {
            LOG(3) << "Colour file entry left out: it does not fit one line";
            continue;
        }
        data += it.key().toUtf8() + ',' + it.value().toUtf8() + '\n';
    }

    // Mode 0600 lets only the owning user read and write the file.
    if (!FileAccess::writeAtomically(QFile::encodeName(path).toStdString(), data.toStdString(), 0600)) {
        LOG(3) << "Colour file cannot be written:" << path;
        return false;
    }
    return true;
}
