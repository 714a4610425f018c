#pragma once

// The two INI files the client shares with the updater: the application
// settings file in the core's data folder, and the updater's dialog texts.

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

class QSettings;

class ApplicationSettingsFiles
{
public:
    using Entries = QVector<QPair<QString, QString>>;

    static QString settingsFileName();
    static QString textsFileName();

    // Moves the settings file from earlierDirectory into dataDirectory when
    // only the earlier one exists, then converts the obsolete keys. Only a
    // regular file of at most 1 MiB is read or converted; a link, a pipe, a
    // device or a larger file is left alone (level 4).
    static void moveSettingsFile(const QString &earlierDirectory, const QString &dataDirectory);

    // Replaces a boolean obsolete key by current (kept when already set).
    static void migrateLegacySetting(QSettings &settings, const QString &obsoleteKey, const QString &currentKey,
                                     bool obsoleteDefault, const QVariant &valueIfTrue,
                                     const QVariant &valueIfFalse);

    // The updater's texts, in the order it expects, in the user's language.
    static Entries updaterTexts(int updateState, const QString &applicationName, const QString &meetingUrl,
                                const QString &executableName);

    // Writes entries as UTF-8 "key=value" lines under one section line,
    // atomically (a failed write keeps the old file; a link at path is
    // replaced). Line breaks in a value become spaces, since the updater
    // reads one line per key. False (logged at level 4) when the file could
    // not be written.
    static bool writeTextsFile(const QString &path, const Entries &entries);
};
