/*
 * Copies the account's client configuration into plain members once, in the constructor, so that
 * the getters answer without going back to it. Most switches are a single flag; the transfer kind,
 * the chat-related combinations and the banner are derived from several values or from text. The
 * feature flag takes another path: it comes from the core's live switch and keeps arriving through
 * setFeatureFlag, which signals changes. The banner's loader is created and triggered during
 * construction.
 */
#include "ui/mainwindow/ConfigXML.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreLiveSwitch.h"
#include "menus/actions/UiAction.h"
#include "menus/actions/WebPopAction.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

namespace {

// Client configuration read here.
enum : int {
    RoomsId = 95,
    PersonalRoomId = 96,
    ConferaOnlyChatId = 97,
    ConferenceBridgeId = 105,
    ModeratorControlsId = 107,
    TransferTypeId = 113,
    PresenceId = 12,
    AudioCallsId = 124,
    LocationId = 125,
    VisualVoiceMailId = 153,
    MessagingId = 157,
    VoiceMailId = 160,
    Config172Id = 172,
    Config175Id = 175,
    Config176Id = 176,
    NameKeywordsId = 194,
    TransferButtonId = 195,
    ConferenceButtonId = 196,
    CallParkButtonId = 197,
    Config254Id = 254,
    Config255Id = 255,
    ServerCallControlId = 357,
    XmppId = 384,
    SecondBannerId = 418,
    SecondBannerUrlId = 419,
    SecondBannerHeightId = 420,
    OfflineIndicatorId = 421,
    FirstBannerId = 462,
    FirstBannerUrlId = 464,
    FirstBannerHeightId = 465,
    GroupMessagingId = 492,
    ParticipantStyleId = 493,
    CrossLaunchRoomId = 499
};

} // namespace

// The order is tied to the TransferType enum: the constructor adds the index to BlindCT, so moving
// a text here without moving its enum value would change the kind it selects.
const char *const ConfigXML::TransferTypeTexts[3] = {"blind", "full", "talkFirst"};

ConfigXML::ConfigXML(CoreAccount *coreContext, QObject *parent)
    : QObject(parent)
{
    CoreConfiguration *configuration = coreContext ? coreContext->configuration() : nullptr;
    // Leaving here keeps the defaults given in the class, and no live switch is connected either.
    if (!configuration)
        return;
    auto flag = [configuration](int id) { return configuration->boolValue(id); };

    m_locationEnabled = flag(LocationId);
    m_voiceMailEnabled = flag(VoiceMailId);
    m_conferenceBridgeAutoDetect = flag(ConferenceBridgeId);
    m_roomsUseOSTRA = flag(RoomsId);
    m_conferenceModeratorControls = flag(ModeratorControlsId);

    const QString transferText = configuration->stringValue(TransferTypeId);
    for (int kind = 0; kind < 3; ++kind) {
        // For the text FULL, index 1 matches and gives BlindCT + 1 = 2, which is FullCT. A text
        // that matches none of the three leaves NoCT in place.
        if (transferText.compare(QLatin1String(TransferTypeTexts[kind]), Qt::CaseInsensitive) == 0) {
            m_callTransferType = BlindCT + kind;
            break;
        }
    }

    m_presenceEnabled = flag(PresenceId);
    m_offlineMsgIndicatorEnabled = flag(OfflineIndicatorId);
    m_isConferaOnlyChat = flag(ConferaOnlyChatId);
    m_myRoomEnabled = flag(PersonalRoomId);
    m_crossLaunchRoomEnabled = flag(CrossLaunchRoomId);

    if (CoreLiveSwitch *live = coreContext->liveSwitch()) {
        // The current value is taken over first because the connection reports only later changes.
        // Nothing can be connected to this object yet, so a signal sent by this first call reaches
        // no one.
        setFeatureFlag(live->value());
        CHECKED_CONNECT(live, &CoreLiveSwitch::valueChanged, this, &ConfigXML::setFeatureFlag);
    }

    m_visualVoiceMailEnabled = flag(VisualVoiceMailId);
    // This triggers the banner's loader at once, while the switches read below still hold their
    // defaults.
    readBanner(coreContext, configuration);
    m_xmppEnabled = flag(XmppId);
    // Has to be stored before the next statement, which starts from this member instead of reading
    // the id again.
    m_messagingEnabled = flag(MessagingId);
    // Later ids are not read once one is on.
    m_isOcpOnly = !m_messagingEnabled && !flag(AudioCallsId) && !flag(PresenceId)
        && !flag(ServerCallControlId);
    m_config172Enabled = flag(Config172Id);
    m_audioCallsEnabled = flag(AudioCallsId);
    m_transferButtonEnabled = flag(TransferButtonId);
    m_conferenceButtonEnabled = flag(ConferenceButtonId);
    m_callParkButtonEnabled = flag(CallParkButtonId);
    // Group messaging needs plain messaging as well: with 492 on and 157 off the switch stays off.
    m_groupMessagingEnabled = flag(MessagingId) && flag(GroupMessagingId);
    m_config175Value = configuration->intValue(Config175Id);
    m_config254Value = configuration->intValue(Config254Id);
    m_config255Value = configuration->intValue(Config255Id);
    // toStringList gives an empty list when the value cannot be turned into one, so an unset id
    // means no keywords.
    m_contactsNameReplaceKeywords = configuration->value(NameKeywordsId).toStringList();
    m_config176Enabled = flag(Config176Id);
    m_groupMessagingUseSynergoStyleParticipantManagement = flag(ParticipantStyleId);
}

void ConfigXML::readBanner(CoreAccount *coreContext, CoreConfiguration *configuration)
{
    // The first banner wins: when both are switched on, the second one's address and height are
    // not read.
    if (configuration->boolValue(FirstBannerId)) {
        m_bannerHeight = configuration->intValue(FirstBannerHeightId);
        // Passing this as the last argument, the parent, ties the loader's lifetime to this
        // object.
        m_bannerUrlLoader =
            new WebPopAction(configuration->stringValue(FirstBannerUrlId), true, coreContext, nullptr, this);
    } else if (configuration->boolValue(SecondBannerId)) {
        m_bannerHeight = configuration->intValue(SecondBannerHeightId);
        m_bannerUrlLoader =
            new UiAction(configuration->stringValue(SecondBannerUrlId), false, coreContext, this);
    } else {
        // Without a banner the loader stays null and the height 0, and there is nothing to
        // trigger.
        return;
    }
    // Reached only with a loader made by one of the two branches above; both kinds are started
    // through the shared UiAction pointer.
    m_bannerUrlLoader->trigger();
}

ConfigXML::~ConfigXML() = default;

bool ConfigXML::locationEnabled() const
{
    return m_locationEnabled;
}

bool ConfigXML::voiceMailEnabled() const
{
    return m_voiceMailEnabled;
}

bool ConfigXML::conferenceBridgeAutoDetect() const
{
    return m_conferenceBridgeAutoDetect;
}

bool ConfigXML::roomsUseOSTRA() const
{
    return m_roomsUseOSTRA;
}

bool ConfigXML::conferenceModeratorControls() const
{
    return m_conferenceModeratorControls;
}

int ConfigXML::callTransferType() const
{
    // An int rather than the enum, with values 0 to 3, so 3 stands for TalkFirstCT.
    return m_callTransferType;
}

bool ConfigXML::presenceEnabled() const
{
    return m_presenceEnabled;
}

bool ConfigXML::offlineMsgIndicatorEnabled() const
{
    return m_offlineMsgIndicatorEnabled;
}

bool ConfigXML::isConferaOnlyChat() const
{
    return m_isConferaOnlyChat;
}

bool ConfigXML::myRoomEnabled() const
{
    return m_myRoomEnabled;
}

bool ConfigXML::crossLaunchRoomEnabled() const
{
    return m_crossLaunchRoomEnabled;
}

bool ConfigXML::featureFlag() const
{
    return m_featureFlag;
}

bool ConfigXML::visualVoiceMailEnabled() const
{
    return m_visualVoiceMailEnabled;
}

QObject *ConfigXML::bannerUrlLoader() const
{
    // The member is a QPointer, so this also answers null once the loader has been deleted.
    return m_bannerUrlLoader;
}

int ConfigXML::bannerHeight() const
{
    return m_bannerHeight;
}

bool ConfigXML::xmppEnabled() const
{
    return m_xmppEnabled;
}

bool ConfigXML::messagingEnabled() const
{
    return m_messagingEnabled;
}

bool ConfigXML::isOcpOnly() const
{
    // False when there was no configuration at all, although every other feature is off then too;
    // it becomes true only when a configuration was read and all four ids were off.
    return m_isOcpOnly;
}

bool ConfigXML::config172Enabled() const
{
    return m_config172Enabled;
}

bool ConfigXML::audioCallsEnabled() const
{
    return m_audioCallsEnabled;
}

bool ConfigXML::transferButtonEnabled() const
{
    return m_transferButtonEnabled;
}

bool ConfigXML::conferenceButtonEnabled() const
{
    return m_conferenceButtonEnabled;
}

bool ConfigXML::callParkButtonEnabled() const
{
    return m_callParkButtonEnabled;
}

bool ConfigXML::groupMessagingEnabled() const
{
    return m_groupMessagingEnabled;
}

int ConfigXML::config175Value() const
{
    // Zero may mean a configured 0 or no configuration; the two cannot be told apart here.
    return m_config175Value;
}

int ConfigXML::config254Value() const
{
    return m_config254Value;
}

int ConfigXML::config255Value() const
{
    return m_config255Value;
}

QStringList ConfigXML::contactsNameReplaceKeywords() const
{
    return m_contactsNameReplaceKeywords;
}

bool ConfigXML::config176Enabled() const
{
    return m_config176Enabled;
}

bool ConfigXML::groupMessagingUseSynergoStyleParticipantManagement() const
{
    return m_groupMessagingUseSynergoStyleParticipantManagement;
}

void ConfigXML::setFeatureFlag(bool on)
{
    // Dropping an equal value keeps bindings to the property from being evaluated again for
    // nothing.
    if (on == m_featureFlag)
        return;
    // Stored before the signal, because bindings that react to it read the value back through
    // featureFlag.
    m_featureFlag = on;
    emit featureFlagChanged(on);
}
