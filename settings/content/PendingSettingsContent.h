#pragma once

// The content of a settings page whose settings the client does not offer
// yet: the first section the page has says so in one plain sentence, and
// the page's other sections stay empty (so they are dropped). The page
// still appears where its configuration asks for it.

#include "settings/model/SettingsPageContent.h"

class PendingSettingsContent : public SettingsPageContent
{
    Q_OBJECT

public:
    explicit PendingSettingsContent(QObject *parent);
    ~PendingSettingsContent() override;

    void fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent) override;
    QString description(SettingsItem *item, bool retranslate) override;
    QString errorText(SettingsItem *item, bool retranslate) override;
    QString value(SettingsItem *item, bool retranslate) override;
    QStringList values(SettingsItem *item, bool retranslate) override;

    // The sentence the page shows.
    static QString notice();

private:
    int m_sectionKind = -1;
};
