#pragma once

// The defaults of the two stored logging settings of the global scope, given
// once per start before anything reads them: 55 (detailed logging) and 56
// (the diagnostic option that travels with it). Which defaults apply depends
// on the channel the build was made for:
//   - resetChannel: both off on every start, whatever the user chose;
//   - any channel, when the user chose either setting: nothing changes;
//   - quietChannel: both off;
//   - previewChannel: 55 on; diagnosticChannel: both on;
//   - any other channel (the shipped build's empty one): nothing written.

#include <QString>

class StoredStartSettings
{
public:
    StoredStartSettings() = delete;

    static const char resetChannel[];
    static const char quietChannel[];
    static const char previewChannel[];
    static const char diagnosticChannel[];

    // The two stored settings of the global scope.
    static constexpr int detailedLoggingSetting = 55;
    static constexpr int diagnosticOptionSetting = 56;

    // The channel of this build; empty unless the build names one.
    static QString buildChannel();

    // Writes the defaults (force: both on) and answers setting 55 as it reads
    // afterwards (default true).
    static bool apply(bool forceDetailedLogging, const QString &channel);
};
