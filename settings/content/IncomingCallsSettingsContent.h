#pragma once

// The content of the Incoming Calls settings page: the account's call
// services as the provider holds them (do not disturb, the rejection of
// anonymous calls, call waiting, the remote office with its number, the call
// forwardings in one group, simultaneous ring with its numbers, the remote
// locations) and the address the client may open for an incoming call, kept in the account's settings.
// Every change the user makes goes to the service at once; what a service
// announces is only shown, never sent back. A request under way shows the
// item busy; a failed one shows the error under the item and, while another
// page is shown, in one message box.

#include "commscore/services/ErrorDetail.h"
#include "settings/model/SettingsPageContent.h"

#include <QPointer>
#include <QSet>
#include <QString>

class AnywhereLocationItem;
class CallService;
class CoreConfiguration;
class RemoteLocation;
class RemoteLocationService;
class SimultaneousRingService;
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

    // Simultaneous ring.
    void rebuildSimultaneousRingNumbers();
    void onNewSimultaneousRingNumber(const QString &number);
    void onSimultaneousRingUpdated();
    void onSimultaneousRingFailed(int code, const ErrorDetail &detail);
    void onSimultaneousRingActiveChanged(bool active);

    // Remote locations.
    void onLocationsGroupOpened(bool open);
    void rebuildLocations();
    void onLocationAdded(RemoteLocation *location);
    void onLocationRemoved(RemoteLocation *location);
    void onLocationChanged(RemoteLocation *location);
    void onNewLocationNumber();
    void updateLocationsSummary();
    void onLocationItemEdited();
    void onLocationRequestSucceeded(RemoteLocation *location);
    void onLocationRequestFailed(RemoteLocation *location, int code, const ErrorDetail &detail);

private:
    void prepare(const SettingsContext &context);
    void buildSection(const SettingsContext &context);
    SettingsItem *addServiceSwitch(int kind, int textId, int errorTextId);
    void addRemoteOffice();
    void addForwardingGroup(const SettingsContext &context);
    void addForwardingItem(int kind, int textId, int errorTextId);
    void addAddressSwitch(const SettingsContext &context);
    void addSimultaneousRingColumn();
    void bindSimultaneousRing();
    void buildSimultaneousRing();
    void updateSimultaneousRingError();
    void addLocationsColumn();
    void bindLocations();
    void buildLocations();
    // A row for the location, appended (index -1) or at index of the list.
    void addLocationRow(RemoteLocation *location, int index);
    void bindLocationItem(AnywhereLocationItem *row);
    QList<AnywhereLocationItem *> locationRows(const RemoteLocation *location) const;
    void setLocationError(RemoteLocation *location, int errorTextId);
    bool anyLocationActive() const;
    // The text of a failed request: the provider's words with its number,
    // or the client's own.
    QString failureText(int code, const ErrorDetail &detail) const;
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
    QPointer<CoreConfiguration> m_configuration;
    QPointer<SimultaneousRingService> m_simultaneousRing;
    QPointer<SettingsItem> m_simultaneousRingColumn;
    QPointer<SettingsItem> m_simultaneousRingGroup;
    QPointer<SettingsItem> m_simultaneousRingNumbers;
    int m_simultaneousRingErrorCode = 0;
    ErrorDetail m_simultaneousRingErrorDetail;
    // A number typed into the free row is on its way to the provider.
    bool m_addingNumber = false;
    QPointer<RemoteLocationService> m_remoteLocations;
    QPointer<SettingsItem> m_locationsColumn;
    QPointer<SettingsItem> m_locationsGroup;
    QPointer<SettingsItem> m_locationsList;
    int m_locationErrorCode = 0;
    ErrorDetail m_locationErrorDetail;
    QPointer<AnywhereLocationItem> m_newLocationRow;
    // A row's number changed: the values wait (owned) for the location the
    // provider adds with the new number, which then takes the old one's
    // place; the old location goes only once the new one is there.
    QPointer<RemoteLocation> m_pendingLocation;
    QPointer<RemoteLocation> m_replacedLocation;
    int m_pendingLocationRow = 0;
    // The locations whose change signals the page follows (once each).
    QSet<const RemoteLocation *> m_followedLocations;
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
