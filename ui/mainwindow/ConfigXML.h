#pragma once

// The provider's client configuration as ready-made feature switches for the
// pages: the main window publishes it as configXml, every session's UI data
// as configXML, and pages bind to its properties by name and compare the
// transfer kind with ConfigXML.NoCT and so on. Only the feature flag follows
// the core at run time; every other switch is fixed once it is made.
//
// The switches are read once, when the UI controller that owns this object
// is built, from the signed-in account's configuration; later changes of the
// configuration are not followed. Without an account or configuration every
// switch is off, there is no transfer kind and no banner. The banner's
// loader, when the provider configures one, is made and triggered once here.

#include <QObject>
#include <QPointer>
#include <QStringList>

class CoreAccount;
class CoreConfiguration;
class UiAction;

class ConfigXML : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool locationEnabled READ locationEnabled CONSTANT)
    Q_PROPERTY(bool voiceMailEnabled READ voiceMailEnabled CONSTANT)
    Q_PROPERTY(bool conferenceBridgeAutoDetect READ conferenceBridgeAutoDetect CONSTANT)
    Q_PROPERTY(bool roomsUseOSTRA READ roomsUseOSTRA CONSTANT)
    Q_PROPERTY(bool conferenceModeratorControls READ conferenceModeratorControls CONSTANT)
    Q_PROPERTY(int callTransferType READ callTransferType CONSTANT)
    Q_PROPERTY(bool presenceEnabled READ presenceEnabled CONSTANT)
    Q_PROPERTY(bool offlineMsgIndicatorEnabled READ offlineMsgIndicatorEnabled CONSTANT)
    Q_PROPERTY(bool isConferaOnlyChat READ isConferaOnlyChat CONSTANT)
    Q_PROPERTY(bool myRoomEnabled READ myRoomEnabled CONSTANT)
    Q_PROPERTY(bool crossLaunchRoomEnabled READ crossLaunchRoomEnabled CONSTANT)
    Q_PROPERTY(bool featureFlag READ featureFlag NOTIFY featureFlagChanged)
    Q_PROPERTY(bool visualVoiceMailEnabled READ visualVoiceMailEnabled CONSTANT)
    Q_PROPERTY(QObject *bannerUrlLoader READ bannerUrlLoader CONSTANT)
    Q_PROPERTY(int bannerHeight READ bannerHeight CONSTANT)
    Q_PROPERTY(bool xmppEnabled READ xmppEnabled CONSTANT)
    Q_PROPERTY(bool messagingEnabled READ messagingEnabled CONSTANT)
    Q_PROPERTY(bool isOcpOnly READ isOcpOnly CONSTANT)
    Q_PROPERTY(bool config172Enabled READ config172Enabled CONSTANT)
    Q_PROPERTY(bool audioCallsEnabled READ audioCallsEnabled CONSTANT)
    Q_PROPERTY(bool transferButtonEnabled READ transferButtonEnabled CONSTANT)
    Q_PROPERTY(bool conferenceButtonEnabled READ conferenceButtonEnabled CONSTANT)
    Q_PROPERTY(bool callParkButtonEnabled READ callParkButtonEnabled CONSTANT)
    Q_PROPERTY(bool groupMessagingEnabled READ groupMessagingEnabled CONSTANT)
    Q_PROPERTY(int config175Value READ config175Value CONSTANT)
    Q_PROPERTY(int config254Value READ config254Value CONSTANT)
    Q_PROPERTY(int config255Value READ config255Value CONSTANT)
    Q_PROPERTY(QStringList contactsNameReplaceKeywords READ contactsNameReplaceKeywords CONSTANT)
    Q_PROPERTY(bool config176Enabled READ config176Enabled CONSTANT)
    Q_PROPERTY(bool groupMessagingUseSynergoStyleParticipantManagement READ
                   groupMessagingUseSynergoStyleParticipantManagement CONSTANT)

public:
    // The kinds of call transfer the provider allows; the pages show the
    // first transfer button for BlindCT and FullCT, the second for
    // TalkFirstCT and FullCT.
    enum TransferType { NoCT = 0, BlindCT = 1, FullCT = 2, TalkFirstCT = 3 };
    Q_ENUM(TransferType)

    // The texts of client-config 113 that name the transfer kinds, compared
    // without regard to case: the first gives BlindCT, then FullCT, then
    // TalkFirstCT.
    static const char *const TransferTypeTexts[3];

    // coreContext: the signed-in account, or null.
    explicit ConfigXML(CoreAccount *coreContext, QObject *parent = nullptr);
    ~ConfigXML() override;

    // Client-config 125.
    virtual bool locationEnabled() const;
    // Client-config 160.
    virtual bool voiceMailEnabled() const;
    // Client-config 105.
    virtual bool conferenceBridgeAutoDetect() const;
    // Client-config 95.
    virtual bool roomsUseOSTRA() const;
    // Client-config 107.
    virtual bool conferenceModeratorControls() const;
    // Client-config 113, as a TransferType.
    virtual int callTransferType() const;
    // Client-config 12.
    virtual bool presenceEnabled() const;
    // Client-config 421.
    virtual bool offlineMsgIndicatorEnabled() const;
    // Client-config 97.
    virtual bool isConferaOnlyChat() const;
    // Client-config 96.
    virtual bool myRoomEnabled() const;
    // Client-config 499.
    virtual bool crossLaunchRoomEnabled() const;
    // The core flag object's value, kept up to date.
    virtual bool featureFlag() const;
    // Client-config 153.
    virtual bool visualVoiceMailEnabled() const;
    // The banner's address loader, or null.
    virtual QObject *bannerUrlLoader() const;
    // Client-config 465 or 420; 0 without a banner.
    virtual int bannerHeight() const;
    // Client-config 384.
    virtual bool xmppEnabled() const;
    // Client-config 157.
    virtual bool messagingEnabled() const;
    // None of client-config 157, 124, 12 and 357 is on.
    virtual bool isOcpOnly() const;
    // Client-config 172.
    virtual bool config172Enabled() const;
    // Client-config 124.
    virtual bool audioCallsEnabled() const;
    // Client-config 195.
    virtual bool transferButtonEnabled() const;
    // Client-config 196.
    virtual bool conferenceButtonEnabled() const;
    // Client-config 197.
    virtual bool callParkButtonEnabled() const;
    // Client-config 157 and 492.
    virtual bool groupMessagingEnabled() const;
    // Client-config 175.
    virtual int config175Value() const;
    // Client-config 254.
    virtual int config254Value() const;
    // Client-config 255.
    virtual int config255Value() const;
    // Client-config 194.
    virtual QStringList contactsNameReplaceKeywords() const;
    // Client-config 176.
    virtual bool config176Enabled() const;
    // Client-config 493.
    virtual bool groupMessagingUseSynergoStyleParticipantManagement() const;

public slots:
    // Stores the feature flag; featureFlagChanged follows only a change.
    void setFeatureFlag(bool on);

signals:
    void featureFlagChanged(bool on);

private:
    void readBanner(CoreAccount *coreContext, CoreConfiguration *configuration);

    bool m_locationEnabled = false;
    bool m_voiceMailEnabled = false;
    bool m_conferenceBridgeAutoDetect = false;
    bool m_roomsUseOSTRA = false;
    bool m_conferenceModeratorControls = false;
    int m_callTransferType = NoCT;
    bool m_presenceEnabled = false;
    bool m_offlineMsgIndicatorEnabled = false;
    bool m_isConferaOnlyChat = false;
    bool m_myRoomEnabled = false;
    bool m_crossLaunchRoomEnabled = false;
    bool m_featureFlag = false;
    bool m_visualVoiceMailEnabled = false;
    QPointer<UiAction> m_bannerUrlLoader;
    int m_bannerHeight = 0;
    bool m_xmppEnabled = false;
    bool m_messagingEnabled = false;
    bool m_isOcpOnly = false;
    bool m_config172Enabled = false;
    bool m_audioCallsEnabled = false;
    bool m_transferButtonEnabled = false;
    bool m_conferenceButtonEnabled = false;
    bool m_callParkButtonEnabled = false;
    bool m_groupMessagingEnabled = false;
    int m_config175Value = 0;
    int m_config254Value = 0;
    int m_config255Value = 0;
    QStringList m_contactsNameReplaceKeywords;
    bool m_config176Enabled = false;
    bool m_groupMessagingUseSynergoStyleParticipantManagement = false;
};
