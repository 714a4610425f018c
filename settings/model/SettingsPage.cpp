/*
 * Puts together one settings page from the sections that belong to its type and answers its title,
 * icon and help topic. The constructor obtains the page content from a registered factory;
 * buildSections then fills a section for each suitable kind from that content and keeps those that
 * have items. On signed-in pages it also records the current values of certain items and connects
 * their later changes to the core object. Sections that become empty later are removed through
 * onSectionChanged, and the owning model learns of it by sectionsChanged. The factory has to be
 * registered before the first page is made.
 */
#include "settings/model/SettingsPage.h"

#include "commscore/CommsCore.h"
#include "commscore/CoreOperationMode.h"
#include "commscore/settings/CoreSettingsReport.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsLanguageFollower.h"
#include "settings/model/SettingsPageContent.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QSet>

namespace {

// Both hooks are shared by the whole process. The factory is used once per page, in the
// constructor, so replacing it leaves existing pages as they are; the title hook is called each
// time the Services title is asked for.
SettingsPage::ContentFactory contentFactory = nullptr;
SettingsPage::SharedTitle servicesTitle = nullptr;

// The sections whose items a signed-in page reports.
bool reportsValues(int sectionKind)
{
    using namespace SettingsSectionType;
    // Sections of other kinds are shown like these, but their items are neither recorded nor
    // connected to the core object.
    switch (sectionKind) {
    case Language:
    case AudioDevices:
    case VideoDevices:
    case ExtensionOptions:
    case Diagnostics:
        return true;
    default:
        return false;
    }
}

} // namespace

void SettingsPage::setContentFactory(ContentFactory factory)
{
    contentFactory = factory;
}

void SettingsPage::setServicesTitle(SharedTitle title)
{
    servicesTitle = title;
}

SettingsPage::SettingsPage(int type, const SettingsContext &context, QObject *coreObject, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_context(context)
    , m_coreObject(qobject_cast<CoreSettingsReport *>(coreObject))
{
    SettingsLanguageFollower::addObject(this);
    if (!isPageType(type)) {
        LOG(4) << "No settings page content for page type" << type;
        // The page stays usable without content: sectionKinds returns an empty list for such a
        // type, and onActivePageChanged checks for null.
        return;
    }
    if (contentFactory)
        m_content = contentFactory(type, coreObject, this);
    if (!m_content)
        LOG(4) << "Settings page" << type << "has no content";
}

SettingsPage::~SettingsPage()
{
    // Sections first: their items still ask the content for their texts.
    qDeleteAll(m_sections);
    m_sections.clear();
}

SettingsPageContent *SettingsPage::content() const
{
    return m_content.data();
}

QString SettingsPage::title() const
{
    return titleFor(m_type);
}

QList<int> SettingsPage::sectionKinds(int type, const SettingsContext &context)
{
    QList<int> kinds;
    if (!isPageType(type)) {
        LOG(4) << "No sections for settings page type" << type;
        return kinds;
    }
    // A page shows its sections in the order of their kinds.
    const bool coreFeature = CommsCore::hasGlobalFeature();
    // Both core queries are made once before the loop, so that every kind is judged by the same
    // answers.
    const bool coreModeQuery = CommsCore::isOperationModeAvailable();
    // A new section kind has to lie between these two enumerators, or no page will ever show it.
    // Each kind is tried once, so a page has at most one section of a kind.
    for (int kind = SettingsSectionType::Language; kind <= SettingsSectionType::AdvancedReserved; ++kind) {
        if (SettingsSection::pageTypeOf(kind) == type
            && SettingsSection::isBuiltFor(kind, context, coreFeature, coreModeQuery))
            kinds << kind;
    }
    return kinds;
}

void SettingsPage::buildSections()
{
    // SettingsModel calls this once on a new page, before connecting to sectionsChanged, so
    // neither signal sent from here reaches it. On a page that already has sections, listeners are
    // told of the empty list first and of the new sections afterwards.
    if (!m_sections.isEmpty()) {
        qDeleteAll(m_sections);
        m_sections.clear();
        emit sectionsChanged();
    }
    for (const int kind : sectionKinds(m_type, m_context)) {
        auto *section = new SettingsSection(kind, this);
        section->fill(m_content, m_context);
        if (m_context.kind() == SettingsContext::Account && !section->isEmpty() && reportsValues(kind))
            collectReportedValues(section);
        // An empty section was never listed or connected, so it is deleted directly.
        // onSectionChanged is connected only after filling, so item changes during fill cannot
        // remove the section early.
        if (section->isEmpty()) {
            delete section;
            continue;
        }
        CHECKED_CONNECT(section, &SettingsSection::itemsChanged, this, &SettingsPage::onSectionChanged);
        m_sections.append(section);
    }
    if (!m_sections.isEmpty())
        emit sectionsChanged();
}

void SettingsPage::collectReportedValues(SettingsSection *section)
{
    for (SettingsItem *item : section->items()) {
        const int itemType = item->type();
        // A plain Switch is skipped: it has no reporting value, unlike SwitchWithColumn.
        if (itemType != SettingsItemType::DropDown && itemType != SettingsItemType::SwitchWithColumn)
            continue;
        // The starting value is recorded before the core object is checked, so the model gets it
        // even when nobody takes later changes. Two items with the same key leave only the later
        // value.
        m_reportedValues.insert(SettingsItem::textIdName(item->textId()), item->reportingValue());
        if (!m_coreObject) {
            LOG(4) << "No core object takes the reported value of" << settingsTextIdName(item->textId());
            continue;
        }
        CHECKED_CONNECT(item, &SettingsItem::valueReported, m_coreObject.data(),
                        &CoreSettingsReport::reportValue);
    }
}

void SettingsPage::activateItem(int sectionType, int itemTextId)
{
    if (sectionType == -1)
        return;
    // A kind that this page does not show is ignored without a log record.
    for (SettingsSection *section : qAsConst(m_sections)) {
        if (section->type() == sectionType) {
            section->activateItem(itemTextId);
            return;
        }
    }
}

void SettingsPage::onActivePageChanged(SettingsPage *page)
{
    if (!m_content) {
        LOG(4) << "Settings page" << m_type << "has no content to tell it is shown";
        return;
    }
    // The model's signal reaches each connected page, and each compares the pointer with itself. A
    // null page, as sent by activatePage(-1), therefore tells all of them that they are not shown.
    m_content->setActive(page == this);
}

void SettingsPage::onSectionChanged()
{
    auto *section = qobject_cast<SettingsSection *>(sender());
    if (!section || !section->isEmpty())
        return;
    // A section can signal again between its removal and its deferred deletion; it is no longer
    // found then, and nothing is announced twice.
    if (!m_sections.removeOne(section))
        return;
    // The list is already shorter at this point, so the model's onPageChanged can see whether the
    // last section has gone.
    emit sectionsChanged();
    // The section's signal is still on the stack.
    section->deleteLater();
}

bool SettingsPage::event(QEvent *event)
{
    // SettingsLanguageFollower sends this event. title() looks the text up anew on each call, so
    // the signal carries the text in the new language.
    if (event->type() == QEvent::LanguageChange)
        emit titleChanged(title());
    return QObject::event(event);
}

QQmlListProperty<SettingsSection> SettingsPage::sectionList()
{
    // The second "this" is the data pointer that the two callbacks cast back to the page. No
    // append or clear function is given, so QML can only read the list.
    return QQmlListProperty<SettingsSection>(this, this, &SettingsPage::sectionCount, &SettingsPage::sectionAt);
}

int SettingsPage::sectionCount(QQmlListProperty<SettingsSection> *list)
{
    return static_cast<SettingsPage *>(list->data)->m_sections.size();
}

SettingsSection *SettingsPage::sectionAt(QQmlListProperty<SettingsSection> *list, int index)
{
    // An index out of range gives null.
    return static_cast<SettingsPage *>(list->data)->m_sections.value(index, nullptr);
}

QString SettingsPage::contextTopic() const
{
    return contextTopicFor(QGuiApplication::focusObject());
}

QString SettingsPage::contextTopicFor(QObject *focus) const
{
    // The focused item takes precedence over the page: with text id 52 in focus the topic is
    // "callforwarding" on whichever page it is. An item without a topic falls back to the page's
    // own.
    const QString item = itemTopic(focusedTextId(focus));
    if (!item.isEmpty())
        return item;
    switch (m_type) {
    case SettingsPageType::General:
        return QStringLiteral("general");
    case SettingsPageType::Media:
        return QStringLiteral("media");
    case SettingsPageType::IncomingCalls:
        return QStringLiteral("incomingcalls");
    case SettingsPageType::OutgoingCalls:
        return QStringLiteral("outgoingcalls");
    case SettingsPageType::VoiceMail:
        return QStringLiteral("voicemail");
    case SettingsPageType::Services:
        return QStringLiteral("services");
    case SettingsPageType::Extensions:
        return QStringLiteral("extensions");
    case SettingsPageType::Advanced:
        return QStringLiteral("advanced");
    default:
        LOG(4) << "Settings page type" << m_type << "has no help topic";
        return QString();
    }
}

int SettingsPage::focusedTextId(QObject *focus)
{
    const char *property = "settingsTextId";
    for (QObject *object = focus; object;) {
        bool isNumber = false;
        const int id = object->property(property).toInt(&isNumber);
        // A missing property fails the number conversion, and a number without a key is passed
        // over too, so the search goes on outwards. enumerator(0) is the first enum registered in
        // the namespace, so TextId has to remain first there.
        if (isNumber && id != SettingsItemTextId::Invalid
            && SettingsItemTextId::staticMetaObject.enumerator(0).valueToKey(id))
            return id;
        LOG(0) << "No" << property << "on" << object;
        // A QML item's visual parent is the control around it; other objects
        // have only their owner.
        QObject *visualParent = object->property("parent").value<QObject *>();
        object = visualParent ? visualParent : object->parent();
    }
    LOG(0) << "The focus is in no settings item";
    return SettingsItemTextId::Invalid;
}

// A number without a key is appended as digits, so 500 would end in "TextId::500". Unqualified
// calls inside this class, as in collectReportedValues, reach this member and not the free
// function of the same name in SettingsItem.h.
QString SettingsPage::settingsTextIdName(int textId)
{
    const QMetaEnum meta = QMetaEnum::fromType<SettingsItemTextId::TextId>();
    const QString scope = QStringLiteral("%1::%2::").arg(QLatin1String(meta.scope()), QLatin1String(meta.name()));
    const char *key = meta.valueToKey(textId);
    return scope + (key ? QString::fromLatin1(key) : QString::number(textId));
}

QString SettingsPage::itemTopic(int textId)
{
    using namespace SettingsItemTextId;
    // This set and the range check decide only about the log record; the result comes from the
    // comparisons below. Id 69 is logged and gives an empty topic, while 48 gives an empty topic
    // silently.
    static const QSet<int> withoutTopic{24, 25, 31, 32, 33, 34, 35, 36, 46, 69, 99, 101, 102, 139, 140, 141, 143, 147,
                                        156, 170};
    if (textId != Invalid && (textId < 1 || textId > 173 || withoutTopic.contains(textId)))
        LOG(4) << "Settings item" << SettingsPage::settingsTextIdName(textId) << "has no help topic";
    if (textId == 49)
        return QStringLiteral("donotdisturb");
    if (textId == 50)
        return QStringLiteral("anonymouscallrejection");
    // The ranges include both ends: 55 still belongs to call forwarding, and 56 starts the next
    // topic.
    if (textId >= 51 && textId <= 55)
        return QStringLiteral("callforwarding");
    if (textId >= 56 && textId <= 60)
        return QStringLiteral("simultaneousringpersonal");
    if (textId >= 61 && textId <= 63)
        return QStringLiteral("remoteoffice");
    if (textId == 64)
        return QStringLiteral("callwaiting");
    if (textId >= 65 && textId <= 68)
        return QStringLiteral("callanywhereplaces");
    if (textId == 70)
        return QStringLiteral("automaticcallback");
    if (textId >= 71 && textId <= 74)
        return QStringLiteral("speeddialhotkey");
    if (textId == 75)
        return QStringLiteral("hidenumber");
    if (textId == 76)
        return QStringLiteral("defaultcallapp");
    if (textId == 77 || textId == 78)
        return QStringLiteral("outgoingcalloptions");
    return QString();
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
        // Until a title is registered the Services page has an empty title, and each request for
        // it is logged.
        if (!servicesTitle) {
            LOG(4) << "No shared title of the Services page is registered";
            return QString();
        }
        return servicesTitle();
    case SettingsPageType::Extensions:
        return tr("Extensions");
    case SettingsPageType::Advanced:
        return tr("Advanced");
    default:
        LOG(4) << "Settings page type" << type << "has no title";
        return QString();
    }
}

QString SettingsPage::iconBaseFor(int type)
{
    switch (type) {
    case SettingsPageType::General:
        return QStringLiteral("windows/Settings/settings_general");
    case SettingsPageType::Media:
        return QStringLiteral("windows/Settings/settings_media");
    case SettingsPageType::IncomingCalls:
        return QStringLiteral("windows/Settings/settings_incomingcalls");
    case SettingsPageType::OutgoingCalls:
        return QStringLiteral("windows/Settings/settings_outgoingcalls");
    case SettingsPageType::VoiceMail:
        return QStringLiteral("windows/Settings/settings_voicemail");
    case SettingsPageType::Services:
        return QStringLiteral("windows/Settings/settings_services");
    case SettingsPageType::Extensions:
        return QStringLiteral("windows/Settings/settings_extensions");
    case SettingsPageType::Advanced:
        return QStringLiteral("windows/Settings/settings_advanced");
    default:
        // A new page type needs a case here, in titleFor and in contextTopicFor; without one each
        // returns an empty text and logs it.
        LOG(4) << "Settings page type" << type << "has no icon";
        return QString();
    }
}

bool SettingsPage::isPageType(int type)
{
    // The test relies on the page types being numbered without gaps from General to Advanced. A
    // type placed after Advanced would be refused here and get neither content nor sections.
    return type >= SettingsPageType::General && type <= SettingsPageType::Advanced;
}
