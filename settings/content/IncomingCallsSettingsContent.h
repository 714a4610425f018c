#pragma once

// The content of the Incoming Calls settings page: the account's call
// services as the provider holds them (do not disturb, the rejection of
// anonymous calls, call waiting, the remote office with its number, the call
// forwardings in one group) and the address the
// client may open for an incoming call, kept in the account's settings.
// Every change the user makes goes to the service at once; what a service
// announces is only shown, never sent back. A request under way shows the
// item busy; a failed one shows the error under the item and, while another
// page is shown, in one message box.

#include "settings/model/SettingsPageContent.h"

#include <QPointer>
#include <QString>

class CallService;
class CallServiceManager;
class CoreAccount;
class MessageBoxDialog;
class SettingsItem;
class SettingsSection;
class VoteAggregator;

class IncomingCallsSettingsContent : public SettingsPageContent
{
    Q_OBJECT

public:
    explicit IncomingCallsSettingsContent(QObject *parent);
    ~IncomingCallsSettingsContent() override;

    void setActive(bool active) override;
    void fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent) override;
    QString description(SettingsItem *item, bool retranslate) override;
    QString inactiveText(SettingsItem *item) override;
    QString errorText(SettingsItem *item, bool retranslate) override;
    QString value(SettingsItem *item, bool retranslate) override;
    bool valueEdited(SettingsItem *item, const QString &text) override;
    QStringList values(SettingsItem *item, bool retranslate) override;

    // The service an item's text id or error text id stands for; null
    // without a manager or for other ids.
    CallService *serviceForText(int id) const;
    // Whether an address may be kept and opened for an incoming call: an
    // http or https address with a host (surrounding spaces aside).
    static bool isAcceptableAddress(const QString &text);
    // The settings key of that address.
    static constexpr int IncomingCallAddressKey = 82;
    // The message box of the last failure while another page was shown.
    MessageBoxDialog *failureBox() const;

public slots:
    void onServicesReady();
    void onForwardingGroupOpened(bool open);
    void updateForwardingSummary();
    void refreshSenderService();
    void dropEmptyForwardingGroup();
    void onAddressEdited(const QString &text);

private:
    void prepare(const SettingsContext &context);
    void buildSection(const SettingsContext &context);
    SettingsItem *addServiceSwitch(int kind, int textId, int errorTextId);
    void addRemoteOffice();
    void addForwardingGroup(const SettingsContext &context);
    void addForwardingItem(int kind, int textId, int errorTextId);
    void addAddressSwitch(const SettingsContext &context);
    // Busy state, failure text (and message box when showsFailure) and the
    // item's deletion with its service.
    void bindServiceItem(SettingsItem *item, CallService *service, int errorTextId, bool showsFailure);
    bool anyForwardingActive() const;
    void showFailure(const QString &title, const QString &text);
    QString storedAddress() const;
    QString serviceErrorText(int errorTextId) const;

    QPointer<CoreAccount> m_account;
    QPointer<VoteAggregator> m_availabilityVote;
    QPointer<CallServiceManager> m_manager;
    QPointer<SettingsItem> m_forwardingGroup;
    QPointer<SettingsItem> m_remoteOfficeField;
    QPointer<SettingsItem> m_addressSwitch;
    QPointer<SettingsItem> m_addressField;
    QPointer<MessageBoxDialog> m_messageBox;
    QPointer<SettingsSection> m_section;
    bool m_addressEnabled = false;
    // Typed text that did not pass its check, shown until the next edit.
    QString m_typedRemoteOffice;
    QString m_typedAddress;
    bool m_filled = false;
};
