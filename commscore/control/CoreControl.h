#pragma once

// The core library's control API for tests and the demo: it drives the
// simulated provider from outside, never by reaching into the client. All
// functions act on the core process state (see CoreProcessGuard) and are for
// the GUI thread. Each domain's share lives in its own class; CoreControl
// offers them all, and keeps the provider, configuration and process-wide
// switches itself.

#include "commscore/control/CoreAccountControl.h"
#include "commscore/control/CoreCommunicationControl.h"
#include "commscore/control/CoreErrorControl.h"
#include "commscore/control/CorePresenceControl.h"
#include "commscore/control/CoreRequestControl.h"
#include "commscore/control/CoreStartupControl.h"
#include "commscore/control/CoreTimelineControl.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

class CoreControl : public CoreAccountControl,
                    public CoreCommunicationControl,
                    public CoreErrorControl,
                    public CorePresenceControl,
                    public CoreRequestControl,
                    public CoreStartupControl,
                    public CoreTimelineControl
{
public:
    // Reads the provider file at path (an empty path: LUMERIS_PROVIDER_FILE
    // or, without it, the built-in file). A missing or invalid file is logged
    // at level 4, leaves a provider without accounts (CommsCore::providerError
    // tells why) and false is returned.
    // Affects sign-ins, sessions and configurations made afterwards.
    static bool loadProviderFile(const QString &path);

    // Overrides the application mode the provider file names.
    static void setApplicationMode(int mode);

    // Overrides one client configuration value in every configuration (an
    // invalid value removes the override); each configuration whose answer
    // changes emits changed(id). Ids outside 0..499 are refused.
    static void setConfigurationValue(int id, const QVariant &value);

    static void setGlobalMode(bool on);
    // The core's two global feature tests (CommsCore::hasGlobalFeature,
    // hasSecondFeature).
    static void setGlobalFeatures(bool first, bool second);
    // Whether search groups made from now on follow the account's contact
    // changes (CommsCore::searchFollowsContacts; on by default).
    static void setSearchFollowsContacts(bool on);

    // How long each sign-in and sign-out step lasts (0: the next event-loop
    // turn), in place of the provider file's "stepDelayMs" (default 250 ms).
    // Negative values count as 0.
    static void setStepInterval(int ms);
    static int stepInterval();
    // How long one ring of a call to the user lasts at the provider: a call
    // the user's call services send elsewhere when unanswered goes after
    // that many rings (6 s each unless set).
    static void setRingCycle(int ms);
    static int ringCycle();

    // Sets the number of active core items; itemsChanged follows a change.
    static void setCoreItemCount(int count);

    // Branding switches (see CommsCore::isColorSyncEnabled and the like).
    static void setColorSyncEnabled(bool on);
    static void setColorCustomizationEnabled(bool on);
    static void setLegacyColorSwitch(bool on);

    // The provider sends new branding: the colour source (if one exists)
    // reports the colours and asks for a colour sync; the image at logoPath
    // (empty: none) is what the next sync copies to the logo file. Returns
    // false when no colour source exists.
    static bool publishBranding(const QVariantMap &colors, const QString &logoPath = QString());

    // How often the client asked for a colour sync refresh.
    static int colorSyncRefreshCount();

    // How often the client had a configuration refreshed (CoreConfigRefresh).
    static int configurationRefreshCount();

    // Forgets the stored settings read into memory, so the next access reads
    // the files again, as after a restart.
    static void discardSettingsCache();

    // How many times the settings file at path was written since it was
    // read into memory (0 when it is not in memory).
    static int settingsFileWriteCount(const QString &path);
    // How many writes of a stored setting any scope took, also those that
    // stored the value it had already (a file is written only on a change).
    static int settingsWriteRequestCount();

    // A process-wide core notice (CoreNotices::noticeRaised).
    static void raiseCoreNotice(const QString &text);

    // The core refuses (on) or agrees (off) to leave detailed logging
    // (CommsCore::leaveDetailedLogging).
    static void setLeaveDetailedLoggingRefused(bool on);

    // The network state of the core's network object (CommsCore::network);
    // available after reset.
    static void setNetworkAvailable(bool available);

    // The access code the core answers (CommsCore::accessCode); empty after
    // reset.
    static void setAccessCode(const QString &code);

    // The core rewrites a command text equal to `from` into `to`.
    static void setCommandRewrite(const QString &from, const QString &to);

    // Back to the defaults: no overrides, no forced failure, no global mode,
    // default branding switches and no offered logo,
    // default step interval, sign-in details not managed, no core items,
    // accounts not headless, presence requests dropped at once, the
    // telephony server's presence, accounts with an audio device, the
    // network available, no access code, rooms without a lobby, settings cache discarded, no
    // recorded commands or rewrites, nothing the provider kept of its accounts
    // and the provider read again (LUMERIS_PROVIDER_FILE or the built-in file).
    static void reset();
};
