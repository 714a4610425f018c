/*
 * Turns the JSON tone file and two stored account settings into the rows of a tone drop-down. A
 * page first fills its entries with readEntryFileA(), then passes them to readEntryFileB(), which
 * builds the rows and finds the chosen one. Rows are known to the page by their shown name, and
 * valueForName() leads from a name back to a path.
 */
#include "settings/content/ToneList.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/UserSettingKey.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The fields of one tone in the tone file.
const char toneFileElement[] = "tone";
const char toneFileNameField[] = "name";
const char toneFilePathField[] = "path";
const char toneFileRingField[] = "defaultRingTone";
const char toneFileAlertField[] = "defaultAlertTone";

// The tone whose name is shown translated.
const char translatedBuiltInToneName[] = "Lumeris default tone";

QString trTone(const char *text)
{
    return QCoreApplication::translate("ToneList", text);
}

} // namespace

QString ToneList::toneFilePath()
{
    return QStringLiteral(":/tones.json");
}

QString ToneList::noToneMarker()
{
    return QStringLiteral("<no tone>");
}

void ToneList::readToneFile(const QString &filePath, QList<ToneEntry> &entries)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Text that is not valid JSON gives an empty document and so an empty child list: the entries
    // stay as they were.
    const QByteArray text = file.readAll();
    file.close();
    // The root holds one child per tone; children of another kind are
    // skipped, and a field a tone lacks reads empty (false for a flag).
    const QJsonArray children = QJsonDocument::fromJson(text).object().value(QStringLiteral("children")).toArray();
    for (const QJsonValue &value : children) {
        const QJsonObject child = value.toObject();
        if (child.value(QStringLiteral("element")).toString() != QLatin1String(toneFileElement))
            continue;
        ToneEntry entry;
        entry.name = child.value(QLatin1String(toneFileNameField)).toString();
        entry.path = child.value(QLatin1String(toneFilePathField)).toString();
        // Either flag is enough, so one file can mark several tones as default.
        entry.isDefault = child.value(QLatin1String(toneFileRingField)).toBool()
                          || child.value(QLatin1String(toneFileAlertField)).toBool();
        entries << entry;
    }
}

void readEntryFileA(QList<ToneEntry> &entries)
{
    ToneList::readToneFile(ToneList::toneFilePath(), entries);
}

void readEntryFileB(TonePairs &tones, QString &currentName, const QList<ToneEntry> &entries, int pathKey,
                    int chosenKey, const QObject *storeOwner)
{
    tones.clear();
    currentName.clear();
    // This row has an empty path, so an empty result of valueForName() can mean this row as well
    // as an unknown name.
    tones << qMakePair(trTone(QT_TRANSLATE_NOOP("ToneList", "Choose a file…")), QString());

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, storeOwner);
    const QString storedPath = scope.read(UserSettingKey(pathKey), QString()).toString();
    const bool chosen = scope.read(UserSettingKey(chosenKey), true).toBool();

    // The user's own file, shown by its file name; a stored path into the
    // built-in resources gets no row of its own.
    const QString ownFile = storedPath.isEmpty() ? QString() : QFileInfo(storedPath).filePath();
    if (!ownFile.isEmpty() && !ownFile.startsWith(QLatin1String(":/"))
        && !ownFile.startsWith(QLatin1String("qrc:/"))) {
        const QString shown = QFileInfo(ownFile).fileName();
        // "C:/sounds/ring.wav" is shown as "ring.wav". A path that ends in a slash has no file
        // name and is shown whole.
        tones << qMakePair(shown.isEmpty() ? ownFile : shown, ownFile);
        currentName = tones.constLast().first;
    }
    for (const ToneEntry &entry : entries) {
        const QString shown = entry.name.compare(QLatin1String(translatedBuiltInToneName), Qt::CaseInsensitive) == 0
                                  ? trTone(QT_TRANSLATE_NOOP("ToneList", "Default tone"))
                                  : entry.name;
        tones << qMakePair(shown, entry.path);
        // The default mark counts only while no path is stored. When several entries match, the
        // last one gives the name; when none does, the name set for the user's own file stays.
        if ((entry.isDefault && storedPath.isEmpty()) || entry.path == storedPath)
            currentName = shown;
    }
    tones << qMakePair(trTone(QT_TRANSLATE_NOOP("ToneList", "No tone")), ToneList::noToneMarker());
    // Comes last because it overrules a match found above: the stored path may still name a tone
    // while the tone is turned off.
    if (!chosen)
        currentName = tones.constLast().first;
}

QString valueForName(const QString &name, const TonePairs &tones)
{
    QString path;
    // The loop runs to the end on purpose: of the rows ("Bell", "C:/Bell") and ("Bell",
    // ":/bell.wav") the second gives the path.
    for (const auto &tone : tones) {
        if (tone.first == name)
            path = tone.second;
    }
    return path;
}

QStringList namesOfPairs(const TonePairs &tones)
{
    QStringList names;
    names.reserve(tones.size());
    for (const auto &tone : tones)
        names << tone.first;
    return names;
}
