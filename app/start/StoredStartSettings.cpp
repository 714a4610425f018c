/*
 * Seeds the two stored logging settings at start and reports whether detailed logging is on. A
 * forced start writes both as on, whatever the channel; otherwise the channel and the values
 * already stored decide.
 */
#include "app/start/StoredStartSettings.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

const char StoredStartSettings::resetChannel[] = "nightly";
const char StoredStartSettings::quietChannel[] = "stable";
const char StoredStartSettings::previewChannel[] = "preview";
const char StoredStartSettings::diagnosticChannel[] = "diagnostic";

QString StoredStartSettings::buildChannel()
{
#ifdef LUMERIS_BUILD_CHANNEL
    return QStringLiteral(LUMERIS_BUILD_CHANNEL);
#else
    return QString();
#endif
}

bool StoredStartSettings::apply(bool forceDetailedLogging, const QString &channel)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const StoredSettingKey detailedKey = scope.makeKey(detailedLoggingSetting);
    const StoredSettingKey diagnosticKey = scope.makeKey(diagnosticOptionSetting);

    // The second setting is not tried once the first write fails. A failure is only logged, and
    // apply still answers what the store then holds.
    auto writeBoth = [&](bool detailed, bool diagnostic) {
        CoreSettingsBatch batch;
        if (!scope.write(detailedKey, detailed) || !scope.write(diagnosticKey, diagnostic))
            LOG(4) << "The logging defaults could not be stored";
    };

    if (forceDetailedLogging) {
        writeBoth(true, true);
    } else {
        // Either key counts as a choice. With only 56 stored, the preview channel writes nothing,
        // and the read at the end answers its default, true.
        const bool stored = scope.exists(detailedKey) || scope.exists(diagnosticKey);
        // A user's choice stands, except on the channel that resets it.
        if (channel == QLatin1String(resetChannel))
            writeBoth(false, false);
        else if (!stored && channel == QLatin1String(quietChannel))
            writeBoth(false, false);
        else if (!stored && channel == QLatin1String(previewChannel))
            writeBoth(true, false);
        else if (!stored && channel == QLatin1String(diagnosticChannel))
            writeBoth(true, true);
    }
    return scope.read(detailedKey, true).toBool();
}
