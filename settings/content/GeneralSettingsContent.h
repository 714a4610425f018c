#pragma once

// The content of the General settings page: the language of the user
// interface (before and after sign-in), and for the signed-in account the
// switches of the conversation, layout and display options, each bound to a
// stored setting of the account. A change goes to the store at once; a
// change made elsewhere shows at once.

#include "settings/content/SettingsLanguageHooks.h"
#include "settings/model/SettingsPageContent.h"

#include <QMap>
#include <QPointer>
#include <QString>

class CoreAccount;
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

signals:
    // The sign-in section asks the account for a new password.
    void passwordChangeRequested(const QString &currentPassword, const QString &newPassword);

private slots:
    void onLanguageChosen(const QString &name);

private:
    void bindAccount(const SettingsContext &context);
    void fillLanguageSection(SettingsSection *section, QObject *parent);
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
    QPointer<CoreAccount> m_account;
};
