#pragma once

// The content of Settings ▸ Advanced: detailed logging and its second
// switch, the web-pop switch, the data folder and sending diagnostics; the
// proxy; the account's service credentials and the personal room's
// conference information; and the diagnostics server.

#include "commscore/account/CoreAccountCredentials.h"
#include "settings/model/SettingsPageContent.h"

#include <QPointer>
#include <functional>

class CoreAccount;
class CredentialsItem;

// What the page asks of the application, set once by the application at
// start (the settings layer may not include it).
struct AdvancedSettingsHooks
{
    std::function<void(bool)> setDetailedLogging;
    std::function<void(bool)> setDiagnosticOption;
    std::function<void()> applyDiagnosticSettings;
    std::function<void()> openDataPath;
};

class AdvancedSettingsContent : public SettingsPageContent
{
    Q_OBJECT

public:
    explicit AdvancedSettingsContent(QObject *parent);
    ~AdvancedSettingsContent() override;

    static void setHooks(const AdvancedSettingsHooks &hooks);

    void fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent) override;
    QString description(SettingsItem *item, bool retranslate) override;
    QString errorText(SettingsItem *item, bool retranslate) override;
    QString value(SettingsItem *item, bool retranslate) override;
    bool valueEdited(SettingsItem *item, const QString &text) override;
    QStringList values(SettingsItem *item, bool retranslate) override;

    // The text removed from the dial-in number the provider stores.
    static QString dialInPrefix();

signals:
    void storedSetting55Changed(bool on);
    void storedSetting56Changed(bool on);
    void diagnosticsConfirmed();
    void dataFolderRequested();
    void text166Changed(const QString &text);
    void text167Changed(const QString &text);
    void text168Changed(const QString &text);
    void text169Changed(const QString &text);
    void credentialsChanged(const CoreCredentialSet &set, const CoreCredential &previous, int kind);

public slots:
    void confirmDiagnostics();
    void onCredentialsEdited();
    void onRoomInfoChanged(const QString &text1, const QString &text2, const QString &text3, const QString &text4,
                           const QVariant &fifth);

private:
    void fillDiagnostics(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void fillWebPopSwitch(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void fillCredentials(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void fillRoomInformation(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void addField(SettingsSection *section, int textId, bool readOnly, QObject *parent);

    QPointer<CoreAccount> m_account;
    QString m_text166;
    QString m_text167;
    QString m_text168;
    QString m_text169;
};
