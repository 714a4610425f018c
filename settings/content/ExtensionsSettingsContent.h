#pragma once

// The content of Settings ▸ Extensions: the account's two extension options
// and the switch of its mail-client integration (which enables the
// integration and, where needed, has the updater register the client's
// plug-in); the default of the extension source; and one switch per
// extension the core knows, with its four detail lines, following the
// core's list as it grows.

#include "settings/model/SettingsPageContent.h"

#include <QModelIndex>
#include <QPointer>

class CoreAccount;
class CoreExtension;
class CoreSettingsReport;
class QAbstractItemModel;

class ExtensionsSettingsContent : public SettingsPageContent
{
    Q_OBJECT

public:
    // coreObject is kept when it is the core's settings-report object,
    // which hands out the extension list.
    ExtensionsSettingsContent(QObject *coreObject, QObject *parent);
    ~ExtensionsSettingsContent() override;

    void setActive(bool active) override;
    void fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent) override;
    QString description(SettingsItem *item, bool retranslate) override;
    QString errorText(SettingsItem *item, bool retranslate) override;
    QString value(SettingsItem *item, bool retranslate) override;
    bool valueEdited(SettingsItem *item, const QString &text) override;
    QStringList values(SettingsItem *item, bool retranslate) override;

    // The extension a row's switch or label stands for; null for any other
    // item and once the extension is gone.
    static CoreExtension *extensionOf(const QObject *item);

    // The updater requests: registering the plug-in, and recording an
    // installed registration.
    static QString registrationRequest();
    static QString recordRequest();
    // Where the registration check looks for the plug-in, below the
    // client's program folder.
    static QString pluginRelativePath();
    // The text the source of extensions gets by default (client key 60)
    // when the provider manages the extensions.
    static QString defaultSourceText();
    static QString managedSourceText();

public slots:
    void onExtensionSwitchChanged(bool on);
    void onExtensionChanged();
    void onExtensionRowsInserted(const QModelIndex &parent, int first, int last);
    void onIntegrationSwitchChanged(bool on);

private:
    void fillAccountSwitches(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void fillIntegrationSwitch(SettingsSection *section, QObject *parent);
    void fillSourceDefault(const SettingsContext &context);
    void fillExtensionList(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void addRows(int first, int last);
    void checkRegistrationOnce();
    bool extensionsShown(const SettingsContext &context) const;

    QPointer<CoreSettingsReport> m_coreObject;
    QPointer<CoreAccount> m_account;
    QPointer<QAbstractItemModel> m_extensionsModel;
    QPointer<SettingsItem> m_extensionsColumn;
    QPointer<SettingsItem> m_integrationSwitch;
    QPointer<SettingsItem> m_noExtensionsLabel;
    // Whether the account lists extensions that work with the account.
    bool m_accountExtensions = false;
};
