/*
 * Fills a page with a single label that carries a fixed notice. The kind of the first section
 * filled is remembered, and sections of other kinds get no item; every text request is then
 * answered with the notice, and requests for errors, values and choices come back empty.
 */
#include "settings/content/PendingSettingsContent.h"

#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"

PendingSettingsContent::PendingSettingsContent(QObject *parent)
    : SettingsPageContent(parent)
{
}

PendingSettingsContent::~PendingSettingsContent() = default;

QString PendingSettingsContent::notice()
{
    return tr("The settings of this page come with a later version of the client.");
}

void PendingSettingsContent::fillSection(SettingsSection *section, const SettingsContext &context,
                                         QObject *parent)
{
    Q_UNUSED(context)
    // Only the page's first section speaks; a refill of it speaks again.
    if (m_sectionKind == -1)
        m_sectionKind = section->type();
    if (section->type() != m_sectionKind)
        return;
    // The id names no text of its own; the sentence comes from description, which gives the notice
    // for whatever item asks.
    section->addItem(new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::NoText, parent));
}

QString PendingSettingsContent::description(SettingsItem *item, bool retranslate)
{
    Q_UNUSED(item)
    Q_UNUSED(retranslate)
    return notice();
}

// A label that only informs has nothing that could fail, so there is no error to word.
QString PendingSettingsContent::errorText(SettingsItem *item, bool retranslate)
{
    Q_UNUSED(item)
    Q_UNUSED(retranslate)
    return QString();
}

QString PendingSettingsContent::value(SettingsItem *item, bool retranslate)
{
    Q_UNUSED(item)
    Q_UNUSED(retranslate)
    return QString();
}

QStringList PendingSettingsContent::values(SettingsItem *item, bool retranslate)
{
    Q_UNUSED(item)
    Q_UNUSED(retranslate)
    return QStringList();
}
