#pragma once

// The content of the General settings page: the language of the user
// interface (before and after sign-in), and for the signed-in account the
// sign-in and start-up switches with the password change, the switches of
// the conversation, layout and display options, each bound to a stored
// setting, and the switch and choice of the account's mode service. A
// change goes to the store or the account at once; a change made elsewhere
// shows at once. Passwords live in the content only while the user types
// them and are never logged.

#include "settings/content/SettingsLanguageHooks.h"
#include "settings/model/SettingsPageContent.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

class CoreAccount;
class CoreCredentialStore;
class CoreModeService;
class VoteAggregator;

class GeneralSettingsContent : public SettingsPageContent
{
    Q_OBJECT

public:
    explicit GeneralSettingsContent(QObject *parent);
    ~GeneralSettingsContent() override;

    // The application's language services; see SettingsLanguageHooks.
    static void setLanguageHooks(const SettingsLanguageHooks &hooks);
    // The catalogue whose presence decides whether a language is offered.
    static QString cataloguePath(const QString &code);

    void setActive(bool active) override;
    void fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent) override;
    QString description(SettingsItem *item, bool retranslate) override;
    QString errorText(SettingsItem *item, bool retranslate) override;
    QString value(SettingsItem *item, bool retranslate) override;
    bool valueEdited(SettingsItem *item, const QString &text) override;
    // The drop-down names its choice by index: the language of that index.
    bool currentIndexEdited(SettingsItem *item, int index) override;
    QStringList values(SettingsItem *item, bool retranslate) override;
    QString reportText(const QString &shownText) override;

    // The account the content works for; null before a signed-in fill.
    CoreAccount *boundAccount() const;
    VoteAggregator *voteAggregator() const;

    // The names of the modes the content can show, by kind (0 to 2); empty
    // for any other kind.
    static QString modeName(int kind);

signals:
    // The sign-in section asks the account for a new password.
    void passwordChangeRequested(const QString &currentPassword, const QString &newPassword);
    // The mode names changed (in ascending kind); the mode drop-down reads
    // them anew.
    void modeNamesChanged(const QStringList &names);
    // The user chose another mode.
    void modeChosen(int kind);

protected:
    bool event(QEvent *event) override;

private slots:
    // The user chose the language of that display name in the drop-down
    // (valueEdited): stores it and installs its translators.
    void onLanguageChosen(const QString &name);
    void onRememberPasswordToggled(bool on);
    void onChangePasswordToggled(bool on);
    // Empties the three password fields and the texts kept of them.
    void clearPasswordFields();
    void onPasswordFieldCommitted();
    void openPasswordHelpPage();
    void onPasswordChangeFinished(bool ok, const QString &message, int code);
    void onPasswordFieldEdited();
    void onStartWithWindowsToggled(bool on);
    void onModesChanged(const QList<int> &modes);
    void onModeChanged(int kind);
    void onModeAvailableChanged(bool available);

private:
    void bindAccount(const SettingsContext &context);
    void fillLanguageSection(SettingsSection *section, QObject *parent);
    void fillStartAndSignInSection(SettingsSection *section, const SettingsContext &context, QObject *parent);
    SettingsItem *addKeepSignInSwitch(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void addSignInAutomaticallySwitch(SettingsItem *rememberSwitch, SettingsSection *section,
                                      const SettingsContext &context, QObject *parent);
    void addStartWithWindowsSwitch(SettingsSection *section, QObject *parent);
    void refreshStartWithWindows();
    void setStartWithWindowsSilently(bool on);
    void followStartWithWindows();
    void addChangePasswordGroup(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void addPasswordField(QPointer<SettingsItem> *member, int textId);
    QString *passwordText(int textId);
    void fillCoreModeSection(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void updateModeChoice();
    void fillSessionOptionsSection(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void fillLayoutOptionsSection(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void fillDisplayOptionsSection(SettingsSection *section, const SettingsContext &context, QObject *parent);
    // A switch bound both ways to a stored setting of the account; inverted
    // shows and stores the negation.
    SettingsItem *addAccountSwitch(SettingsSection *section, const SettingsContext &context, QObject *parent,
                                   int textId, int settingId, bool defaultValue, bool inverted = false);

    QPointer<VoteAggregator> m_voteAggregator;
    // Display name -> language code, in the order of the names.
    QMap<QString, QString> m_languageNames;
    QString m_currentLanguage;
    QPointer<CoreCredentialStore> m_credentialStore;
    QPointer<SettingsItem> m_changePasswordSwitch;
    QString m_currentPassword;
    QPointer<SettingsItem> m_currentPasswordField;
    QString m_newPassword;
    QPointer<SettingsItem> m_newPasswordField;
    QString m_confirmation;
    QPointer<SettingsItem> m_confirmationField;
    QPointer<SettingsItem> m_startWithWindowsSwitch;
    QPointer<SettingsItem> m_saveLoginSwitch;
    int m_passwordErrorCode = 0;
    QString m_passwordErrorMessage;
    // Mode kind -> its name, in ascending kind.
    QMap<int, QString> m_modeNames;
    // NoMode while no mode is chosen.
    int m_currentMode;
    QPointer<SettingsItem> m_modeSwitch;
    QPointer<SettingsItem> m_modeContainer;
    QPointer<SettingsItem> m_modeDropDown;
    QPointer<CoreAccount> m_account;
    QPointer<CoreModeService> m_modeService;
    // The service whose signals this content follows (connected once).
    QPointer<CoreModeService> m_boundModeService;
};
