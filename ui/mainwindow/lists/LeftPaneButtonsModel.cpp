/*
 * Turns the account's configuration into the ordered buttons of the main window's left pane and
 * tracks which view is in front. The constructor fills and sorts m_entries first and then picks
 * the start view from it, so the order of those two steps matters. Later switches go through
 * setActiveView, which updates the active and previous view, emits signals and reports to
 * CoreNavigation. Each entry carries a configuration name, and that name links the buttons with
 * the provider's default button and with the view remembered in the account's settings. The
 * destructor writes that name, and the next start reads it back.
 */
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"

#include <QMetaEnum>

#include <algorithm>

namespace {

enum LeftPaneIds {
    DefaultButtonConfigId = 21,
    ServiceHomePositionId = 22,
    ContactsPositionId = 23,
    CallHistoryPositionId = 25,
    ChatHistoryPositionId = 26,
    DialpadPositionId = 27,
    DirectoryPositionId = 28,
    HubPositionId = 33,
    ChatHistoryOfferedId = 157,
    DirectoryOfferedId = 187,
    HubOfferedId = 459,
    // These last two are keys for the account's settings store; the ids above are read from
    // CoreConfiguration.
    LastViewSettingId = 7,
    DialpadOpensHistorySettingId = 41
};

// The names by which the provider's default button and the remembered view
// refer to the fixed views.
QString leftPaneConfName(int view)
{
    // Web has no name here because its entries take theirs from CoreNavigation::webButtonName. The
    // last view is stored under these strings, so after a change of spelling an already stored
    // value would no longer match an entry and the start would fall back to the first button.
    switch (view) {
    case LeftPaneButtonsModel::ConferaHome:
        return QStringLiteral("servicehome");
    case LeftPaneButtonsModel::Contacts:
        return QStringLiteral("contacts");
    case LeftPaneButtonsModel::CallHistory:
        return QStringLiteral("history");
    case LeftPaneButtonsModel::ChatHistory:
        return QStringLiteral("chat_history");
    case LeftPaneButtonsModel::Dialpad:
        return QStringLiteral("dialpad");
    case LeftPaneButtonsModel::Directory:
        return QStringLiteral("directory");
    case LeftPaneButtonsModel::Hub:
        return QStringLiteral("hubwebview");
    default:
        return QString();
    }
}

QString leftPaneIcon(int view, int buttonIndex)
{
    switch (view) {
    case LeftPaneButtonsModel::ConferaHome:
    case LeftPaneButtonsModel::ChatHistory:
        return QStringLiteral("windows/AppNav/history_chat");
    case LeftPaneButtonsModel::Contacts:
        return QStringLiteral("windows/AppNav/contacts");
    case LeftPaneButtonsModel::CallHistory:
        return QStringLiteral("windows/AppNav/history_call");
    case LeftPaneButtonsModel::Dialpad:
        return QStringLiteral("windows/AppNav/dialpad");
    case LeftPaneButtonsModel::Directory:
        return QStringLiteral("windows/AppNav/directory");
    case LeftPaneButtonsModel::Web:
        // The first web button has the icon without a number and the later ones count from 2:
        // index 0 gives extapp, index 1 gives extapp2.
        return buttonIndex > 0 ? QStringLiteral("windows/AppNav/extapp%1").arg(buttonIndex + 1)
                               : QStringLiteral("windows/AppNav/extapp");
    case LeftPaneButtonsModel::Hub:
        return QStringLiteral("windows/AppNav/hub");
    default:
        return QString();
    }
}

// A configuration value that is not a number reads as 0.
int leftPanePosition(const CoreConfiguration *configuration, int id)
{
    // buildEntries takes 0 as "place it automatically", so a button with an absent or unreadable
    // position is still shown; only an explicit -1 hides it.
    bool ok = false;
    const int value = configuration->value(id).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

LeftPaneButtonsModel::LeftPaneButtonsModel(CoreAccount *coreContext, QObject *parent)
    : QAbstractListModel(parent)
    , m_configuration(coreContext ? coreContext->configuration() : nullptr)
    , m_coreContext(coreContext)
{
    // Without a configuration the list stays empty and no start view is chosen.
    if (m_configuration) {
        buildEntries();
        chooseStartView();
    }
    UiStyle *style = UiStyle::instance();
    if (!style
        || !CHECKED_CONNECT(style, &UiStyle::colorsChanged, this, &LeftPaneButtonsModel::refreshLayout))
        LOG(4) << "Left-pane buttons will not follow style changes";
}

LeftPaneButtonsModel::~LeftPaneButtonsModel()
{
    if (!m_coreContext)
        return;
    // A view without an entry, such as Settings, has no configuration name, so an empty string is
    // stored and the next start uses the provider's default button instead.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext);
    scope.write(scope.makeKey(LastViewSettingId), confNameOf(m_activeView, m_activeWebButtonIndex));
}

void LeftPaneButtonsModel::buildEntries()
{
    // The next automatic position. It advances only when a button with position 0 is added, so
    // hidden and explicitly placed buttons use up no number. With contacts 0, call history 5 and
    // dial pad 0, the positions become 1, 5 and 2, and the pane shows contacts, dial pad, call
    // history.
    int next = 1;
    const auto add = [this, &next](int view, int position, const QString &confName, int index) {
        if (position == -1)
            return;
        if (position == 0)
            position = next++;
        m_entries.append({view, position, confName, index});
    };
    const bool serviceHome = CoreNavigation::serviceHomeAvailable();
    const auto fixed = [&](int view, int positionId) {
        add(view, leftPanePosition(m_configuration, positionId), leftPaneConfName(view), 0);
    };
    if (serviceHome)
        fixed(ConferaHome, ServiceHomePositionId);
    fixed(Contacts, ContactsPositionId);
    // Chat history gets a button only when the service home is not available; the two share one
    // icon and one tooltip.
    if (m_configuration->boolValue(ChatHistoryOfferedId) && !serviceHome)
        fixed(ChatHistory, ChatHistoryPositionId);
    fixed(CallHistory, CallHistoryPositionId);
    fixed(Dialpad, DialpadPositionId);
    if (m_configuration->boolValue(DirectoryOfferedId))
        fixed(Directory, DirectoryPositionId);
    for (int index = 0; index < CoreNavigation::WebButtonCount; ++index) {
        if (!m_configuration->boolValue(CoreNavigation::webButtonEnabledId(index)))
            continue;
        // The index stays that of the configured slot even when earlier slots are disabled, so
        // with slots 0 and 2 enabled the entries carry 0 and 2, not 0 and 1.
        add(Web, leftPanePosition(m_configuration, CoreNavigation::webButtonPositionId(index)),
            CoreNavigation::webButtonName(index), index);
    }
    if (m_configuration->boolValue(HubOfferedId)) {
        const int position = leftPanePosition(m_configuration, HubPositionId);
        // The hub is added last, so nothing needs the counter afterwards and it is not advanced.
        // An automatic hub follows the other automatic buttons but can still precede one with a
        // higher explicit position.
        if (position != -1)
            m_entries.append({Hub, position == 0 ? next : position, leftPaneConfName(Hub), 0});
    }
    // Explicit and automatic positions can coincide. The stable sort then keeps the order in which
    // the entries were added, so contacts placed automatically at 1 stays ahead of a dial pad
    // configured to 1.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry &a, const Entry &b) { return a.position < b.position; });
}

// Tries the remembered view, then the provider's default button, and finally the first entry. The
// dial pad is swapped for call history before the name is looked up, so if call history is hidden
// the first entry wins, even when the dial pad itself has a button.
void LeftPaneButtonsModel::chooseStartView()
{
    if (m_entries.isEmpty())
        return;
    QString name;
    {
        const CoreSettingsScope scope =
            CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext);
        name = scope.read(scope.makeKey(LastViewSettingId), QString()).toString();
        if (name.isEmpty())
            name = getConfDefaultButtonAsString();
        if (name == leftPaneConfName(Dialpad)
            && scope.read(scope.makeKey(DialpadOpensHistorySettingId), false).toBool())
            name = leftPaneConfName(CallHistory);
        if (!findByConfName(name))
            name = m_entries.first().confName;
    }
    const Entry *entry = findByConfName(name);
    const int view = entry ? entry->buttonType : int(Contacts);
    if (entry)
        m_activeWebButtonIndex = entry->buttonIndex;
    // The button index is already set at this point, so a slot on activeViewChanged sees a
    // matching view and index.
    m_previousView = m_activeView;
    m_activeView = view;
    emit activeViewChanged(view);
    CoreNavigation::reportViewInFront(name);
}

int LeftPaneButtonsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a row has no children, or views would nest the list
    // under every row without end.
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant LeftPaneButtonsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return QVariant();
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case IconRole: {
        const QString icon = leftPaneIcon(entry.buttonType, entry.buttonIndex);
        // A view without an icon yields an empty string, not the bare prefix, which would look
        // like a path.
        return icon.isEmpty() ? QString() : ThemedIconLoader::instance()->pathPrefix() + icon;
    }
    case ToolTipRole:
        return getToolTip(entry.buttonType);
    case ButtonTypeRole:
        return entry.buttonType;
    case PositionRole:
        return entry.position;
    case ButtonIndexRole:
        return entry.buttonIndex;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LeftPaneButtonsModel::roleNames() const
{
    // Starting from the base class's names keeps Qt's standard roles, such as display and toolTip,
    // available to QML delegates.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ButtonTypeRole, QByteArrayLiteral("buttonType"));
    names.insert(ButtonIndexRole, QByteArrayLiteral("buttonIndex"));
    return names;
}

bool LeftPaneButtonsModel::hasView(int view) const
{
    // For Web, one enabled web button is enough, whatever its index.
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [view](const Entry &entry) { return entry.buttonType == view; });
}

QString LeftPaneButtonsModel::viewText(int view)
{
    const QMetaEnum meta = QMetaEnum::fromType<ButtonType>();
    // valueToKey returns null for a value outside the enum; the number is printed then.
    const char *key = meta.valueToKey(view);
    return QStringLiteral("%1::%2::%3")
        .arg(QLatin1String(meta.scope()), QLatin1String(meta.enumName()),
             key ? QString::fromLatin1(key) : QString::number(view));
}

void LeftPaneButtonsModel::setActiveView(int view, int index)
{
    // There is no check for an unchanged view: choosing the active view again emits both signals
    // and makes the previous view equal to the active one. The index changes only after
    // activeViewChanged has gone out, so a directly connected slot reading it there still gets the
    // former index.
    m_previousView = m_activeView;
    m_activeView = view;
    emit activeViewChanged(view);
    m_activeWebButtonIndex = index;
    emit activeWebButtonIndexChanged(index);
    CoreNavigation::reportViewInFront(confNameOf(view, index));
}

void LeftPaneButtonsModel::setActiveView(int view)
{
    // Index 0 suits the fixed views and the first web button; any other web button needs the
    // two-argument form.
    setActiveView(view, 0);
}

QString LeftPaneButtonsModel::getToolTip(int view) const
{
    // Web and Hub have no text here and give an empty tooltip.
    switch (view) {
    case ConferaHome:
    case ChatHistory:
        return tr("Chats");
    case Contacts:
        return tr("Contacts");
    case CallHistory:
        return tr("Call history");
    case Dialpad:
        return tr("Dial pad");
    case Directory:
        return tr("Directory");
    case Settings:
        return settingsWord();
    default:
        return QString();
    }
}

QString LeftPaneButtonsModel::settingsWord()
{
    return tr("Settings");
}

QString LeftPaneButtonsModel::getConfDefaultButtonAsString() const
{
    return m_configuration ? m_configuration->stringValue(DefaultButtonConfigId) : QString();
}

// The pointer leads into m_entries and is valid only until that list changes, so use it at once
// and don't keep it. If several entries share a name, the one placed first is found.
const LeftPaneButtonsModel::Entry *LeftPaneButtonsModel::findByConfName(const QString &name) const
{
    for (const Entry &entry : m_entries) {
        if (entry.confName == name)
            return &entry;
    }
    return nullptr;
}

int LeftPaneButtonsModel::confNameToButtonType(const QString &name) const
{
    const Entry *entry = findByConfName(name);
    // An unknown name falls back to Contacts, whether or not Contacts has a button.
    // confNameToButtonIndex gives 0 for the same name, so the pair stays consistent.
    return entry ? entry->buttonType : int(Contacts);
}

int LeftPaneButtonsModel::confNameToButtonIndex(const QString &name) const
{
    const Entry *entry = findByConfName(name);
    return entry ? entry->buttonIndex : 0;
}

QString LeftPaneButtonsModel::confNameOf(int view, int index) const
{
    // Both values must match, since all web buttons share the type Web and differ only by index.
    for (const Entry &entry : m_entries) {
        if (entry.buttonType == view && entry.buttonIndex == index)
            return entry.confName;
    }
    return QString();
}

QString LeftPaneButtonsModel::getViewName(int view) const
{
    // These names are not the configuration names: chatHistory here is chat_history there, and hub
    // is hubwebview. Passing one to findByConfName can therefore miss.
    switch (view) {
    case ConferaHome:
        return QStringLiteral("serviceHome");
    case Contacts:
        return QStringLiteral("contacts");
    case ConferaHomeHub:
    case CallHistory:
        return QStringLiteral("history");
    case ChatHistory:
        return QStringLiteral("chatHistory");
    case Dialpad:
        return QStringLiteral("dialpad");
    case Directory:
        return QStringLiteral("directory");
    case Web:
        return QStringLiteral("web");
    case Hub:
        return QStringLiteral("hub");
    case Settings:
        return QStringLiteral("settings");
    default:
        return QString();
    }
}

void LeftPaneButtonsModel::refreshLayout()
{
    // Qt expects these two signals as a pair. No row moves, so no persistent index needs updating;
    // views merely lay out again and ask data() anew, which builds each icon path with the
    // loader's current prefix.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

QString LeftPaneButtonsModel::topicWord(int view)
{
    // A third set of words, hyphenated and separate from both the configuration names and
    // getViewName. ConferaHomeHub shares the call history word, as it does in getViewName.
    switch (view) {
    case ConferaHome:
        return QStringLiteral("service-home");
    case Contacts:
        return QStringLiteral("contacts");
    case ConferaHomeHub:
    case CallHistory:
        return QStringLiteral("call-history");
    case ChatHistory:
        return QStringLiteral("chat-history");
    case Dialpad:
        return QStringLiteral("dial-pad");
    case Directory:
        return QStringLiteral("directory");
    case Web:
        return QStringLiteral("web-pages");
    case Hub:
        return QStringLiteral("hub");
    case Settings:
        return QStringLiteral("settings");
    default:
        return QString();
    }
}
