#include "settings/model/SettingsPage.h"

#include "settings/model/SettingsPageType.h"

SettingsPage::SettingsPage(int type, const SettingsContext &context, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_context(context)
{
}

SettingsPage::~SettingsPage() = default;

QString SettingsPage::title() const
{
    return titleFor(m_type);
}

QString SettingsPage::contextTopic() const
{
    // The help pages of the settings window are named after the page; the
    // extensions page has no help page of its own.
    switch (m_type) {
    case SettingsPageType::General:
        return QStringLiteral("settings-general");
    case SettingsPageType::Media:
        return QStringLiteral("settings-audio-video");
    case SettingsPageType::IncomingCalls:
        return QStringLiteral("settings-incoming-calls");
    case SettingsPageType::OutgoingCalls:
        return QStringLiteral("settings-outgoing-calls");
    case SettingsPageType::VoiceMail:
        return QStringLiteral("settings-voicemail");
    case SettingsPageType::Services:
        return QStringLiteral("settings-call-services");
    case SettingsPageType::Advanced:
        return QStringLiteral("settings-advanced");
    default:
        return QString();
    }
}

QString SettingsPage::titleFor(int type)
{
    switch (type) {
    case SettingsPageType::General:
        return tr("General");
    case SettingsPageType::Media:
        return tr("Audio and Video");
    case SettingsPageType::IncomingCalls:
        return tr("Incoming Calls");
    case SettingsPageType::OutgoingCalls:
        return tr("Outgoing Calls");
    case SettingsPageType::VoiceMail:
        return tr("Voicemail");
    case SettingsPageType::Services:
        return tr("Call Services");
    case SettingsPageType::Extensions:
        return tr("Extensions");
    case SettingsPageType::Advanced:
        return tr("Advanced");
    default:
        return QString();
    }
}

QString SettingsPage::iconBaseFor(int type)
{
    return isPageType(type) ? QStringLiteral("navigation/settings") : QString();
}

bool SettingsPage::isPageType(int type)
{
    return type >= SettingsPageType::General && type <= SettingsPageType::Advanced;
}
