#pragma once

// The content of the Services settings page: hub access, the busy-lamp-field
// options, forwarding by presence state, the agent state with its
// memberships, and the call-control mode, one section each. This class holds
// what the sections share: the account it is bound to and its two votes
// (forwarding and agent state), the columns the sections build, the item
// texts of the whole page and the refresh when the page is shown.

#include "settings/content/ToneList.h"
#include "settings/model/SettingsPageContent.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

class AgentMembership;
class AgentStateService;
class CallControlService;
class CoreAccount;
class PresenceRule;
class PresenceRuleWatcher;
class SettingsItem;
class VoteAggregator;
struct ServicesMainWindowHooks;

class ServicesSettingsContent : public SettingsPageContent
{
    Q_OBJECT

public:
    explicit ServicesSettingsContent(QObject *parent);
    ~ServicesSettingsContent() override;

    void setActive(bool active) override;
    void fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent) override;
    QString description(SettingsItem *item, bool retranslate) override;
    QString errorText(SettingsItem *item, bool retranslate) override;
    QString value(SettingsItem *item, bool retranslate) override;
    bool valueEdited(SettingsItem *item, const QString &text) override;
    QStringList values(SettingsItem *item, bool retranslate) override;

    // Takes the context's account; a context without one keeps the account
    // held before. Run at the start of every fill.
    void bindAccount(const SettingsContext &context);
    CoreAccount *account() const;
    VoteAggregator *forwardingVote() const;
    VoteAggregator *agentVote() const;

    // The vote kinds: forwarding by presence follows kind 1, the agent
    // state kind 2.
    static constexpr int ForwardingVoteKind = 1;
    static constexpr int AgentVoteKind = 2;

    // ---- Forwarding by presence (section 17) and the agent state (18).
    // The client configuration that offers forwarding to voice mail.
    static constexpr int ForwardingToVoiceMailConfiguration = 18;
    // The option ids of a forwarding rule's kind (12, 7, 19 or 2), in
    // order: no forwarding, to a number, and to voice mail when offered.
    QList<int> optionsForRuleKind(int kind) const;
    // The name of the presence state a forwarding group is for (ids 113,
    // 118, 123 and 128).
    static QString forwardingGroupName(int groupId);
    PresenceRuleWatcher *ruleWatcher() const;
    // The message of the chosen agent state; empty when none is chosen.
    QString agentStateMessage() const;
    // The membership an agent row's item is for; null when none.
    static AgentMembership *membershipOfItem(const SettingsItem *item);
    // How an agent state with a reason is named: the state, the separator
    // and the reason's name.
    static constexpr const char *ReasonSeparator = "::";
    static QString reasonStateIdentifier(const QString &state, const QString &reasonName);
    // One choice of the agent state drop-down: what is sent, what is
    // shown, and the message shown while it is chosen.
    struct AgentStateEntry
    {
        QString identifier;
        QString displayText;
        QString messageText;
    };
    QList<AgentStateEntry> agentStateEntries() const { return m_agentStateEntries; }
    bool currentIndexEdited(SettingsItem *item, int index) override;
    // ---- End of sections 17 and 18.

signals:
    void alertTonePlayBlocked(bool blocked);
    void alertTonesChanged(const QStringList &names);
    void alertToneChanged(const QString &name);
    void alertToneFileRequested(const QString &title, const QString &path, const QStringList &nameFilters);
    void forwardingRulesRequested();
    void agentStateMessageChanged(const QString &text);

public slots:
    void fillBusyLampFieldColumn(bool ready);
    void onAlertToneFileSelected(const QUrl &url);
    void playAlertTone();
    void onForwardingRulesChanged();
    void onForwardingChoiceChanged();
    void onAgentServiceReady(bool ready);
    void onMembershipsChanged(const QList<AgentMembership *> &memberships);
    void onMembershipUpdated(const QString &id, const QVariant &value);
    void rebuildAgentState();
    void onAgentStateChosen();
    void applyAgentState();
    void onAgentStateApplied(bool ok);
    void refreshForwardingRules();
    void refreshAgentState();
    void updateCallControlAvailability();

protected:
    bool event(QEvent *event) override;

private:
    void fillHubAccess(SettingsSection *section);
    void fillBusyLampField(SettingsSection *section);
    void fillPresenceForwarding(SettingsSection *section);
    void fillAgentState(SettingsSection *section);
    void fillCallControlMode(SettingsSection *section);
    void rebuildAlertTones();
    void rebuildAgentStates();

    QPointer<VoteAggregator> m_forwardingVote;
    QPointer<VoteAggregator> m_agentVote;
    QPointer<SettingsItem> m_blfColumn;
    TonePairs m_alertTones;
    QString m_alertTone;
    QPointer<SettingsItem> m_forwardingColumn;
    QHash<int, QString> m_editedNumbers;
    QPointer<SettingsItem> m_agentColumn;
    QPointer<SettingsItem> m_callControlColumn;
    int m_agentStateIndex = -1;
    QPointer<CoreAccount> m_account;

    // Forwarding by presence.
    void showRuleOnItems(PresenceRule *rule);
    QPointer<PresenceRuleWatcher> m_ruleWatcher;
    QHash<int, QPointer<SettingsItem>> m_forwardingItems;
    QHash<const SettingsItem *, QPointer<PresenceRule>> m_itemRules;

    // The agent state.
    QString agentStateDescription(SettingsItem *item) const;
    QString agentStateValue(SettingsItem *item) const;
    QStringList agentStateValues(SettingsItem *item) const;
    bool agentStateEdited(SettingsItem *item, const QString &text);
    QPointer<AgentStateService> m_agentService;
    QList<AgentStateEntry> m_agentStateEntries;
    // Copies of the core's memberships, children of the content.
    QList<AgentMembership *> m_memberships;

    // Hub access, busy-lamp field and call-control mode (one source file
    // each: ServicesHubAccess.cpp, ServicesBusyLampField.cpp,
    // ServicesCallControl.cpp).
public:
    static void setMainWindowHooks(const ServicesMainWindowHooks &hooks);
    // The stored settings of the hub switch (global) and of the list option
    // that follows it (account).
    static constexpr int HubSetting = 78;
    static constexpr int ListOptionSetting = 66;
    // The account settings of the busy-lamp-field options: the window, the
    // alert with its two modes and option, the one-click option, whether an
    // alert tone is chosen and its path, and the two earlier keys.
    enum BusyLampFieldSetting {
        BlfWindowSetting = 21,
        BlfEarlierModeASetting = 22,
        BlfEarlierOptionSetting = 23,
        BlfAlertSetting = 24,
        BlfModeASetting = 25,
        BlfModeBSetting = 26,
        BlfOptionSetting = 27,
        AlertToneChosenSetting = 28,
        BlfOption31Setting = 31,
        AlertTonePathSetting = 72
    };
    // The configuration that offers both call-control modes.
    static constexpr int CallControlChoiceConfiguration = 96;
    // The width ratios of the alert tone row's drop-down and play button.
    static constexpr double AlertToneWidthRatio = 0.8;
    static constexpr double PlayButtonWidthRatio = 0.2;

    // The alert tone rows as the drop-down lists them: (name, path).
    TonePairs alertTones() const { return m_alertTones; }
    QString alertTone() const { return m_alertTone; }
    // True when a call of the account's call list is in progress.
    bool callInProgress() const;

private:
    SettingsItem *makeStoredSwitch(int type, int textId, QObject *parent, int setting, bool on);
    void onAlertToneEdited(const QString &text);
    CallControlService *callControlService() const;
    SettingsItem *createCallControlNumberField(QObject *parent);
    void setCallControlMode(bool mode1Chosen);
    void onCallControlNumberEdited(const QString &text);
    void showCallControlMode();

    QList<ToneEntry> m_alertToneEntries;
    QPointer<SettingsItem> m_callControlMode1;
    QPointer<SettingsItem> m_callControlMode2;
};
