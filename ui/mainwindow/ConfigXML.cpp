#include "ConfigXML.h"

ConfigXML::ConfigXML(QObject *parent)
    : QObject(parent)
{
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
    if (on == m_featureFlag)
        return;
    m_featureFlag = on;
    emit featureFlagChanged(on);
}
