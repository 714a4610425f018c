#pragma once

// The content of the Outgoing Calls settings page: the account's outgoing
// call services (automatic callback, hiding the own number), the hot key
// that calls a selected number, one stored option, and whether the client
// is the computer's default application for calls. A service switch passes
// every change to its service and shows its busy state and failure; what a
// service or the store announces is only shown, never sent back.

#include "settings/model/SettingsPageContent.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class CallService;
class CallServiceManager;
class ConfigValueEntry;
class CoreDefaultCallApp;
class SettingsItem;
class VoteAggregator;

class OutgoingCallsSettingsContent : public SettingsPageContent
{
    Q_OBJECT

public:
    explicit OutgoingCallsSettingsContent(QObject *parent);
    ~OutgoingCallsSettingsContent() override;

    void setActive(bool active) override;
    void fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent) override;
    QString description(SettingsItem *item, bool retranslate) override;
    QString errorText(SettingsItem *item, bool retranslate) override;
    QString value(SettingsItem *item, bool retranslate) override;
    bool valueEdited(SettingsItem *item, const QString &text) override;
    // The hot-key drop-down names its choice by index.
    bool currentIndexEdited(SettingsItem *item, int index) override;
    QStringList values(SettingsItem *item, bool retranslate) override;

    // The service an item's text id or error text id stands for; null
    // without a manager or for other ids.
    CallService *serviceForText(int id) const;
    // The hot keys offered, in their portable text form.
    static QStringList offeredHotKeys();
    bool isDefaultApp() const { return m_isDefaultApp; }

    // Stored settings of the page: the hot key on (account), the hot key
    // chosen (account, text), the call option (global) and whether the
    // client is the default application for calls (global, kept by the core).
    static constexpr int HotKeySetting = 63;
    static constexpr int HotKeyChoiceSetting = 64;
    static constexpr int CallOptionSetting = 73;
    static constexpr int DefaultAppSetting = 82;

public slots:
    void refreshDefaultAppState();
    void onDefaultAppButtonClicked();

private:
    void prepare(SettingsSection *section, const SettingsContext &context);
    void addServiceSwitch(int kind, int textId, int errorTextId, SettingsSection *section, QObject *parent);
    void addHotKeyOption(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void addStoredOption(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void buildDefaultAppColumn(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void fillDefaultAppColumn();
    void rebuildDefaultAppColumn();

    QPointer<VoteAggregator> m_availabilityVote;
    QPointer<CallServiceManager> m_manager;
    QString m_hotKeyText;
    QStringList m_hotKeyTexts;
    QPointer<SettingsItem> m_hotKeyChoice;
    QPointer<CoreDefaultCallApp> m_defaultAppObject;
    bool m_isDefaultApp = false;
    QPointer<SettingsItem> m_defaultAppColumn;
    // The one watcher of the default-application setting, however often
    // the section is filled.
    QPointer<ConfigValueEntry> m_defaultAppWatcher;
};
