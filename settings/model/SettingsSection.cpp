/*
 * Holds a section's items and the rules that tie a section kind to its heading, its page and the
 * contexts it is built for. Those rules are static switches over the kind, so they can be asked
 * before a section exists. A live section is filled by a page content, which hands items back
 * through addItem; from then on the section follows each item's destruction to keep its list free
 * of dangling pointers. The QML view reads that list through two static callbacks and rereads it
 * on itemsChanged.
 */
#include "settings/model/SettingsSection.h"

#include "commscore/settings/CoreConfiguration.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsLanguageFollower.h"
#include "settings/model/SettingsPageContent.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSectionType.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// The delay after which an opened section takes the focus: the settings
// window has laid the page out by then.
constexpr int ActivationDelayMs = 10;

// The build of the client decides whether the Advanced page offers the
// diagnostics section; every build of this client does.
const char diagnosticsBuildTag[] = "diagnostics";

// Tests an item before its children, and its whole subtree before the next sibling. With top-level
// items A and C, where A has a child B and both B and C carry the id sought, B is returned.
SettingsItem *findDepthFirst(const QList<SettingsItem *> &items, int textId)
{
    for (SettingsItem *item : items) {
        if (item->textId() == textId)
            return item;
        if (SettingsItem *found = findDepthFirst(item->childItems(), textId))
            return found;
    }
    return nullptr;
}

} // namespace

SettingsSection::SettingsSection(int type, QObject *page)
    : QObject(page)
    , m_type(type)
{
    SettingsLanguageFollower::addObject(this);
}

SettingsSection::~SettingsSection() = default;

QString SettingsSection::header() const
{
    return headerFor(m_type);
}

// Translates on each call and caches nothing, so a heading read after a language change comes out
// in the new language.
QString SettingsSection::headerFor(int type)
{
    using namespace SettingsSectionType;
    switch (type) {
    case Language:
        return tr("Language");
    case StartAndSignIn:
        return tr("Start and sign-in");
    case SessionOptions:
        return tr("Conversations");
    case GeneralReserved:
        return tr("More options");
    case LayoutOptions:
        return tr("Layout");
    case CoreNotice:
        return tr("Notice");
    case DisplayOptions:
        return tr("Display");
    case CoreModeChoice:
        return tr("Application mode");
    case AudioDevices:
        return tr("Audio devices");
    case VideoDevices:
        return tr("Video");
    case MediaCommand:
    case IncomingCalls:
    case OutgoingCalls:
    case VoiceMail:
        // The page's title says it all.
        return QString();
    case DefaultCallApplication:
        return tr("Default call application");
    case HubAccess:
        // The hub's shared name.
        return QCoreApplication::translate("SharedTexts", "Hub", "Name of the view that gathers calls, messages and meetings");
    case BusyLampField:
        return tr("Busy lamp field");
    case PresenceForwarding:
        return tr("Forwarding by presence");
    case AgentState:
        return tr("Agent state");
    case CallControlMode:
        return tr("Call control");
    case ExtensionOptions:
        return tr("Extension options");
    case ExtensionsReserved:
        return tr("More extensions");
    case ExtensionList:
        return tr("Installed extensions");
    case Diagnostics:
        return tr("Diagnostics");
    case Proxy:
        return tr("Proxy");
    case Credentials:
        return tr("Credentials");
    case AdvancedReserved:
        return tr("More settings");
    default:
        LOG(4) << "No heading for settings section kind" << type;
        return QString();
    }
}

// Decides from its arguments alone and reads no section state. A new kind needs a case here, in
// headerFor and in a range of pageTypeOf, or it ends in their fallback branches.
bool SettingsSection::isBuiltFor(int type, const SettingsContext &context, bool coreFeature, bool coreModeQuery)
{
    using namespace SettingsSectionType;
    const CoreConfiguration *configuration = context.configuration();
    // The null test makes each option read false without a configuration. A negated test such as
    // !on(217) then reads true, so it must be paired with a positive one.
    const auto on = [configuration](int id) { return configuration && configuration->boolValue(id); };
    const bool signedIn = context.kind() == SettingsContext::Account;
    const bool local = context.kind() == SettingsContext::Local;
    switch (type) {
    case Language:
    case ExtensionsReserved:
    case ExtensionList:
        return true;
    case StartAndSignIn:
    case AudioDevices:
        return !local;
    case SessionOptions:
    case LayoutOptions:
    case DisplayOptions:
    case ExtensionOptions:
    case AdvancedReserved:
        return signedIn;
    // Needs both conditions, whereas Credentials needs either: in a Local context with coreFeature
    // true, Credentials is built and this kind is not.
    case GeneralReserved:
        return signedIn && coreFeature;
    case CoreNotice:
        return false;
    case CoreModeChoice:
        // Option 217 rules the section out whatever else is set. With 215 on and 217 off, it is
        // built when 216 is off; when 216 is on, coreModeQuery decides. Without a configuration
        // the first test already fails.
        return on(215) && !on(217) && (!on(216) || coreModeQuery);
    case VideoDevices:
        return !local && on(131);
    case MediaCommand:
        return !local && on(124) && on(109);
    case IncomingCalls:
        return on(236);
    case OutgoingCalls:
        // One of the three options is enough. With 124 on and 109 off, this section is built while
        // MediaCommand is not.
        return on(236) || on(124) || on(412);
    case DefaultCallApplication:
        // The Outgoing calls page has nothing to show without a
        // configuration.
        return configuration != nullptr;
    case VoiceMail:
        return on(253);
    case HubAccess:
        return on(459);
    case BusyLampField:
        return on(189);
    case PresenceForwarding:
        return on(16);
    case AgentState:
        return on(484);
    case CallControlMode:
        return on(499);
    case Diagnostics:
        return diagnosticsBuildTag[0] != '\0';
    case Proxy:
        return context.kind() != SettingsContext::AlternateMode;
    case Credentials:
        return signedIn || coreFeature;
    default:
        LOG(4) << "No settings section of kind" << type;
        return false;
    }
}

// Most pages are found by numeric range, so the order of the SettingsSectionType values matters: a
// kind moved or inserted between two bounds lands on that range's page without any change here.
int SettingsSection::pageTypeOf(int type)
{
    using namespace SettingsSectionType;
    if (type >= Language && type <= CoreModeChoice)
        return SettingsPageType::General;
    if (type >= AudioDevices && type <= MediaCommand)
        return SettingsPageType::Media;
    if (type == IncomingCalls)
        return SettingsPageType::IncomingCalls;
    if (type == OutgoingCalls || type == DefaultCallApplication)
        return SettingsPageType::OutgoingCalls;
    if (type == VoiceMail)
        return SettingsPageType::VoiceMail;
    if (type >= HubAccess && type <= CallControlMode)
        return SettingsPageType::Services;
    if (type >= ExtensionOptions && type <= ExtensionList)
        return SettingsPageType::Extensions;
    if (type >= Diagnostics && type <= AdvancedReserved)
        return SettingsPageType::Advanced;
    return SettingsPageType::Invalid;
}

void SettingsSection::fill(SettingsPageContent *content, const SettingsContext &context)
{
    if (!m_items.isEmpty()) {
        // Taken out first, so that the deletions find nothing to remove.
        const QList<SettingsItem *> items = m_items;
        m_items.clear();
        for (SettingsItem *item : items) {
            // Disconnected before the delete, so that removeItem does not run and emit
            // itemsChanged for each item; one signal after the loop covers them all.
            disconnect(item, &QObject::destroyed, this, &SettingsSection::removeItem);
            delete item;
        }
        emit itemsChanged();
    }
    // Checked after the old items are gone, so a call without content leaves the section empty.
    if (!content) {
        LOG(4) << "Settings section" << m_type << "has no page content to fill it";
        return;
    }
    content->fillSection(this, context, this);
}

SettingsItem *SettingsSection::findItem(int itemTextId) const
{
    return findDepthFirst(m_items, itemTextId);
}

void SettingsSection::activateItem(int itemTextId)
{
    // Started before the item lookup, so the section emits activated even when no item has the id.
    // With the section as the timer's context object, nothing fires if it is deleted within the
    // delay.
    QTimer::singleShot(ActivationDelayMs, this, &SettingsSection::activated);
    if (itemTextId == -1 || itemTextId == 0)
        return;
    if (SettingsItem *item = findItem(itemTextId))
        CHECKED_CONNECT(this, &SettingsSection::activated, item, &SettingsItem::activate, Qt::QueuedConnection);
}

bool SettingsSection::event(QEvent *event)
{
    // The heading is computed on reading, so announcing it is enough to make bindings fetch the
    // new text. The event still goes on to the base class.
    if (event->type() == QEvent::LanguageChange)
        emit headerChanged(header());
    return QObject::event(event);
}

void SettingsSection::addItem(SettingsItem *item)
{
    if (!item) {
        LOG(4) << "Settings section" << m_type << "was given no item";
        return;
    }
    // Keeps each item in the list at most once, which removeItem relies on: it stops at the first
    // match, and a second entry would be left pointing at a deleted item.
    if (m_items.contains(item)) {
        LOG(4) << "Settings section" << m_type << "lists item"
               << settingsTextIdName(item->textId()) << "already";
        return;
    }
    m_items.append(item);
    CHECKED_CONNECT(item, &QObject::destroyed, this, &SettingsSection::removeItem);
    emit itemsChanged();
}

void SettingsSection::setVisible(bool visible)
{
    // An unchanged value ends here, so visibleChanged reports real changes only.
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged(visible);
}

void SettingsSection::removeItem(QObject *item)
{
    // Compared as plain objects: an item that is being destroyed is no
    // longer a settings item.
    for (int index = 0; index < m_items.size(); ++index) {
        // Only the address is compared, and the item is not dereferenced, since its derived part
        // is already destroyed when destroyed is emitted.
        if (static_cast<QObject *>(m_items.at(index)) == item) {
            m_items.removeAt(index);
            break;
        }
    }
    emit itemsChanged();
}

QQmlListProperty<SettingsItem> SettingsSection::itemList()
{
    // The second argument comes back to the callbacks as list->data, which is how these static
    // functions reach the section. No append or clear callback is given, so QML can only read the
    // list.
    return QQmlListProperty<SettingsItem>(this, this, &SettingsSection::itemCount,
                                          &SettingsSection::itemAt);
}

int SettingsSection::itemCount(QQmlListProperty<SettingsItem> *list)
{
    return static_cast<SettingsSection *>(list->data)->m_items.size();
}

SettingsItem *SettingsSection::itemAt(QQmlListProperty<SettingsItem> *list, int index)
{
    // An index outside the list yields null instead of an invalid access.
    return static_cast<SettingsSection *>(list->data)->m_items.value(index, nullptr);
}
