/*
 * Sets and reads the core's process-wide switches and puts them back with reset(). The plain
 * setters write into the shared CoreProcessState or CoreColorState, where the value stays for
 * later readers; setConfigurationValue() and publishBranding() also tell the objects concerned at
 * once. Some settings are optional overrides, for which unset differs from a set 0 or false.
 * reset() restores the starting values one by one, so a switch added here needs its own line
 * there.
 */
#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreAdvancedQueries.h"
#include "commscore/extensions/CoreExtensionList.h"
#include "commscore/extensions/CoreIntegrationQueries.h"

#include <QMutexLocker>

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreUserRequests.h"
#include "commscore/account/signin/CorePasswordExpiry.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/account/signin/MeetingAccount.h"
#include "commscore/account/sources/CoreConnectionState.h"
#include "commscore/account/sources/CoreErrorSource.h"
#include "commscore/account/sources/CoreErrorStatus.h"
#include "commscore/account/sources/CoreRefreshSuspendSource.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreAddinConnectors.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "commscore/chat/ParticipantKeySource.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsChangeSource.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/control/CoreControlTargets.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreItem.h"
#include "commscore/CoreItemRef.h"
#include "commscore/CoreNetwork.h"
#include "commscore/CoreNotices.h"
#include "commscore/CoreProcessState.h"
#include "commscore/media/CoreAudioDevice.h"
#include "commscore/media/CoreColorSource.h"
#include "commscore/media/CoreColorState.h"
#include "commscore/media/CoreDeviceCheckSource.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/provider/ProviderAccountState.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/services/CoreServices.h"
#include "commscore/services/CoreUpdateService.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/CoreFormRecord.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/CoreSessionListModel.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/session/SubSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreLiveSwitch.h"
#include "commscore/timeline/CoreTimelineChangeSource.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"

#include <QPair>
#include <QPointer>

using namespace CoreControlTargets;

bool CoreControl::loadProviderFile(const QString &path)
{
    return state()->loadProvider(path);
}

void CoreControl::setApplicationMode(int mode)
{
    // This is an override, not the mode itself; reset() withdraws it instead of choosing a mode.
    state()->applicationModeOverride = mode;
}

void CoreControl::setConfigurationValue(int id, const QVariant &value)
{
    // Both ends are valid: 0 and MaximumId pass, while -1 and MaximumId + 1 are logged and
    // ignored.
    if (id < 0 || id > CoreConfiguration::MaximumId) {
        LOG_CAT(4, "core") << "Control: configuration id" << id << "is out of range";
        return;
    }
    CoreProcessState *s = state();
    // The old values have to be collected before the overrides change; read afterwards, value(id)
    // could already reflect the new override, and overrideChanged() could not be told what was
    // there before.
    QList<QPair<QPointer<CoreConfiguration>, QVariant>> before;
    for (CoreConfiguration *configuration : qAsConst(s->configurations))
        before.append({configuration, configuration->value(id)});

    // An invalid QVariant withdraws the override, which is how reset() uses this method.
    if (value.isValid())
        s->configurationOverrides.insert(id, value);
    else
        s->configurationOverrides.remove(id);

    // A receiver of changed() may delete another configuration.
    for (const auto &entry : qAsConst(before)) {
        if (entry.first)
            entry.first->overrideChanged(id, entry.second);
    }
}

void CoreControl::setGlobalMode(bool on)
{
    // Both true and false count as set; reset() clears the value altogether.
    state()->globalMode = on;
}

void CoreControl::setGlobalFeatures(bool first, bool second)
{
    // The two features are set together, so a caller that wants to change one has to pass the
    // present value of the other as well.
    state()->globalFeature = first;
    state()->secondFeature = second;
}

void CoreControl::setSearchFollowsContacts(bool on)
{
    state()->searchFollowsContacts = on;
}

void CoreControl::setStepInterval(int ms)
{
    // A negative interval becomes 0, so -50 is stored as 0. Zero is kept as an override and does
    // not bring back the default.
    state()->stepIntervalOverride = qMax(0, ms);
}

int CoreControl::stepInterval()
{
    return state()->stepInterval();
}

void CoreControl::setRingCycle(int ms)
{
    state()->ringCycleOverride = qMax(0, ms);
}

int CoreControl::ringCycle()
{
    // Falls back to the default only while no override is set; after setRingCycle(0) the answer is
    // 0.
    return state()->ringCycleOverride.value_or(CoreProcessState::DefaultRingCycleMs);
}

void CoreControl::setCoreItemCount(int count)
{
    state()->services()->setItemCount(count);
}

void CoreControl::setColorSyncEnabled(bool on)
{
    // Writes the shared colour state only; unlike publishBranding(), this method calls no colour
    // source.
    CoreColorState::instance().colorSyncEnabled = on;
}

void CoreControl::setColorCustomizationEnabled(bool on)
{
    CoreColorState::instance().colorCustomizationEnabled = on;
}

void CoreControl::setLegacyColorSwitch(bool on)
{
    CoreColorState::instance().legacyColors = on;
}

bool CoreControl::publishBranding(const QVariantMap &colors, const QString &logoPath)
{
    // The path goes into the shared state first, so it is in place when the source publishes the
    // colours. It stays there even when there is no source and the answer is false.
    CoreColorState::instance().offeredLogoPath = logoPath;
    CoreColorSource *source = CoreColorSource::instance();
    if (!source) {
        LOG_CAT(3, "core") << "Control: no colour source for the branding";
        return false;
    }
    source->publishBranding(colors);
    return true;
}

int CoreControl::colorSyncRefreshCount()
{
    return CoreColorState::instance().refreshCount;
}

int CoreControl::configurationRefreshCount()
{
    // reset() does not assign this counter itself, so measure a change as the difference between
    // two readings.
    return state()->configurationRefreshCount;
}

void CoreControl::discardSettingsCache()
{
    state()->discardSettingsFiles();
}

int CoreControl::settingsFileWriteCount(const QString &path)
{
    return state()->settingsFileWriteCount(path);
}

int CoreControl::settingsWriteRequestCount()
{
    CoreProcessState *core = state();
    // The counter is guarded by settingsMutex; the lock is held until the return value has been
    // read.
    QMutexLocker locker(&core->settingsMutex);
    return core->settingsWriteRequestCount;
}

void CoreControl::setLeaveDetailedLoggingRefused(bool on)
{
    state()->leaveDetailedLoggingRefused = on;
}

void CoreControl::raiseCoreNotice(const QString &text)
{
    state()->notices()->raise(text);
}

// Puts the switches back to their starting values, which are not all false: the guest name
// question, platform support, search following contacts and automatic presence start as true. The
// provider is loaded last, after the settings files were discarded and the provider's account
// state forgotten, so the load comes after that clearing.
void CoreControl::reset()
{
    CoreNavigation::reset();
    CoreRoom::setGuestLobbyEnabled(false);
    CoreProcessState *s = state();
    s->accountKind = 0;
    s->signOutWithoutConfirmation = false;
    s->accountsWithoutSessionControl = false;
    s->secondLinkEnabled = false;
    s->meetingKeepsClientOpen = false;
    s->meetingAsksGuestName = true;
    s->addinAttachRefused = false;
    s->loginTokensRefused = false;
    // The add-ins that reported themselves go; windows keep the model.
    s->addinConnectors()->clear();
    s->leaveDetailedLoggingRefused = false;
    s->signInDetailsManaged = false;
    s->deviceProblem = false;
    s->platformSupported = true;
    s->applicationModeOverride.reset();
    // The ids are copied first, because each call in the loop removes its entry from the
    // overrides. Going through setConfigurationValue() instead of clearing them directly lets live
    // configurations hear of the change.
    const QList<int> overridden = s->configurationOverrides.keys();
    for (int id : overridden)
        setConfigurationValue(id, QVariant());
    s->forcedSignInFailure.clear();
    s->commands.clear();
    s->commandRewrites.clear();
    CoreColorState::instance().reset();
    s->globalMode.reset();
    ParticipantKeySource::setSessionNamesParticipants(true);
    s->globalFeature = false;
    setPasswordChangesAccepted(false);
    s->secondFeature = false;
    s->searchFollowsContacts = true;
    s->managedUpdateInstall = false;
    resetStartup();
    CoreAdvancedQueries::reset();
    CoreIntegrationQueries::reset();
    CoreExtensionList::instance()->clear();
    s->headlessAccounts = false;
    s->accountsWithoutAudioDevice = false;
    CoreActionsProvider::setChoiceFlag(false);
    CoreActionsProvider::clearExecutions();
    s->presenceRequestDropping = CorePresenceRequestModel::DropAtOnce;
    s->messagingPresenceVariant = false;
    s->automaticPresenceByPolicy = true;
    s->stepIntervalOverride.reset();
    s->ringCycleOverride.reset();
    // Goes through the network object, as setNetworkAvailable() does, instead of setting a field.
    s->network()->setNetworkAvailable(true);
    s->accessCode.clear();
    s->services()->setItemCount(0);
    s->discardSettingsFiles();
    // The simulated provider starts again from its files.
    ProviderAccountState::forgetAll();
    s->loadProvider(QString());
}

void CoreControl::setNetworkAvailable(bool available)
{
    state()->network()->setNetworkAvailable(available);
}

void CoreControl::setCommandRewrite(const QString &from, const QString &to)
{
    // Pairs for different commands add up over several calls until reset() clears them.
    state()->commandRewrites.insert(from, to);
}

void CoreControl::setAccessCode(const QString &code)
{
    state()->accessCode = code;
}
