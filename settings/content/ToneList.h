#pragma once

// The tone choices that the settings pages share (the ring tone and the
// busy-lamp field's alert tone): the client's tone file read into tone
// entries, and the rows of a tone drop-down built from the entries and two
// stored settings of the account: first a row that opens a file dialog,
// then the user's own file when one is stored, the built-in tones, and last
// a row for no tone. The functions keep no state; each page owns its
// entries and its list.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QObject;

// One built-in tone of the tone file.
struct ToneEntry
{
    QString name;
    QString path;
    // The file marks it as the default ring tone or the default alert tone.
    bool isDefault = false;
};

// The rows of a tone drop-down: (shown name, path).
using TonePairs = QList<QPair<QString, QString>>;

namespace ToneList {
// Where the client's tone file is.
QString toneFilePath();
// The path of the no-tone row: no file path at all.
QString noToneMarker();
// Reads a tone file; readEntryFileA reads the client's own.
void readToneFile(const QString &filePath, QList<ToneEntry> &entries);
} // namespace ToneList

// Appends one entry per tone of the tone file; a file that cannot be read
// appends nothing.
void readEntryFileA(QList<ToneEntry> &entries);
// Replaces tones with the rows for the entries and sets currentName to the
// row shown as chosen (empty: none). pathKey is the account setting
// (user key) that holds the chosen file, chosenKey the one that says
// whether any tone is chosen (default true); storeOwner opens the account's
// settings.
void readEntryFileB(TonePairs &tones, QString &currentName, const QList<ToneEntry> &entries, int pathKey,
                    int chosenKey, const QObject *storeOwner);
// The path of the last row with exactly this name; empty when none has it.
QString valueForName(const QString &name, const TonePairs &tones);
QStringList namesOfPairs(const TonePairs &tones);
