/*
 * Builds a list of at most two history tabs from the provider's configuration and serves their
 * icon, kind and position to views. The configuration is read in the constructor only, so another
 * set of tabs takes another model. Row lookups rest on the order sorted there, and a style change
 * makes views read the icons again without touching the tabs.
 */
#include "ui/mainwindow/lists/TimelineTabsModel.h"

#include "commscore/settings/CoreConfiguration.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"

#include <algorithm>

namespace {

enum TimelineConfigId {
    CallsTabPositionId = 261,
    VisualVoiceMailId = 153,
    VoiceMailTabPositionId = 262
};

QString timelineTabName(int kind)
{
    return kind == TimelineEntry::VoiceMail ? QStringLiteral("voice") + QStringLiteral("mail")
                                            : QStringLiteral("calls");
}

QString timelineTabIcon(int kind)
{
    return kind == TimelineEntry::VoiceMail ? QStringLiteral("mainlist/timeline_vm_tab_normal.png")
                                            : QStringLiteral("mainlist/timeline_call_tab_normal.png");
}

} // namespace

TimelineTabsModel::TimelineTabsModel(CoreConfiguration *configuration, QObject *parent)
    : QAbstractListModel(parent)
    , m_configuration(configuration)
{
    if (m_configuration) {
        int callsPosition = m_configuration->intValue(CallsTabPositionId);
        int voiceMailDefault = 1;
        // Position 0 counts as not configured. With both at 0, calls get 1 and voice mail 2. With
        // calls at 3 and voice mail at 0, voice mail gets 1 and comes first.
        if (callsPosition == 0) {
            callsPosition = 1;
            voiceMailDefault = 2;
        }
        m_tabs.append({TimelineEntry::Call, callsPosition, timelineTabName(TimelineEntry::Call)});
        if (m_configuration->boolValue(VisualVoiceMailId)) {
            int voiceMailPosition = m_configuration->intValue(VoiceMailTabPositionId);
            if (voiceMailPosition == 0)
                voiceMailPosition = voiceMailDefault;
            m_tabs.append({TimelineEntry::VoiceMail, voiceMailPosition,
                           timelineTabName(TimelineEntry::VoiceMail)});
        }
        // Equal positions keep the order of appending: calls at 0 become 1, and voice mail
        // configured as 1 still follows them.
        std::stable_sort(m_tabs.begin(), m_tabs.end(),
                         [](const Tab &a, const Tab &b) { return a.position < b.position; });
    }
    UiStyle *style = UiStyle::instance();
    if (!style || !CHECKED_CONNECT(style, &UiStyle::colorsChanged, this, &TimelineTabsModel::refresh))
        LOG(4) << "Timeline tabs will not follow style changes";
}

TimelineTabsModel::~TimelineTabsModel() = default;

int TimelineTabsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_tabs.size();
}

QVariant TimelineTabsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_tabs.size())
        return QVariant();
    const Tab &tab = m_tabs.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The prefix is asked for at each read and not stored with the tab, which is why refresh
        // only has to make views read again.
        return ThemedIconLoader::instance()->pathPrefix() + timelineTabIcon(tab.kind);
    case FilterTypeRole:
        return tab.kind;
    case PositionRole:
        return tab.position;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TimelineTabsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    // PositionRole gets no name, so QML delegates cannot read it by one; C++ code asks for it by
    // number.
    names.insert(FilterTypeRole, QByteArrayLiteral("filterType"));
    return names;
}

QString TimelineTabsModel::getToolTip(int index) const
{
    switch (filterAt(index)) {
    case TimelineEntry::Call:
        return tr("Recent calls");
    case TimelineEntry::VoiceMail:
        return tr("Voice messages");
    default:
        return QString();
    }
}

int TimelineTabsModel::filterAt(int index) const
{
    if (m_tabs.isEmpty())
        return 0;
    if (index >= 0 && index < m_tabs.size())
        return m_tabs.at(index).kind;
    return m_tabs.first().kind;
}

QString TimelineTabsModel::nameOfKind(int kind) const
{
    for (const Tab &tab : m_tabs) {
        if (tab.kind == kind)
            return tab.name;
    }
    // A kind without a tab, such as voice mail where the provider does not offer it, has an empty
    // name.
    return QString();
}

bool TimelineTabsModel::containsName(const QString &name) const
{
    return std::any_of(m_tabs.cbegin(), m_tabs.cend(),
                       [&name](const Tab &tab) { return tab.name == name; });
}

void TimelineTabsModel::refresh()
{
    // No row moves between the two signals, so the indexes views hold stay valid.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}
