#pragma once

// The UI language of this run: the first code of the language table among
// the user's choice in the settings, stored setting 61 (the code last used),
// the system's code and its two-letter form; the default code when none of
// them is in the table. The result goes to the core's services and is kept
// in stored setting 61.

#include <QMap>
#include <QString>

class UiLanguageChoice
{
public:
    UiLanguageChoice() = delete;

    // The system's first UI language as a full code (language and territory,
    // "de_DE"); logged, since it explains the choice.
    static QString systemCode();

    // The code every table falls back to; it needs no table entry.
    static const char defaultCode[];

    // The choice alone, without reading or writing anything.
    static QString choose(const QString &chosen, const QString &storedCode,
                          const QString &systemCode, const QMap<QString, QString> &table);

    // Reads setting 61, chooses, hands the result to CoreServices and writes
    // it to setting 61 unless it is stored there already.
    static QString apply(const QString &chosen, const QString &systemCode,
                         const QMap<QString, QString> &table);
};
