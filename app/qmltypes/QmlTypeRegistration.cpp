/*
 * Names the client's C++ types for QML pages in two steps. registerQmlTypes enters creatable
 * types, then uncreatable types and enumeration holders, then singletons, through small helpers
 * that fix the module name and version. registerLateQmlTypes loads a separate library and lets it
 * add its types under the same module. A flag for each step makes it run once per process; the
 * flags are plain variables without a lock, so the calls belong on one thread. A type must be
 * registered before a page that names it is loaded.
 */
#include "app/qmltypes/QmlTypeRegistration.h"

#include "platform/Log.h"

// Item types and singletons of the window framework.
#include "ui/framework/images/FutureImage.h"
#include "ui/framework/items/AppInfo.h"
#include "ui/framework/items/AttachmentPreview.h"
#include "ui/framework/items/CenteredFlow.h"
#include "ui/framework/items/CircularProgressBar.h"
#include "ui/framework/items/CornerShade.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/framework/items/DragArea.h"
#include "ui/framework/items/Logger.h"
#include "ui/framework/items/OptionListModel.h"
#include "ui/framework/items/OutsideItemPressArea.h"
#include "ui/framework/items/PresenceWatcherContext.h"
#include "ui/framework/items/QmlClipboardAdapter.h"
#include "ui/framework/items/Video.h"
#include "ui/framework/items/ViewShareUss.h"
#include "ui/framework/style/UxConstants.h"
#include "ui/framework/text/SpaceRemoverRegExpValidator.h"
#include "ui/framework/text/TabRemoverRegExpValidator.h"
#include "ui/framework/text/TextSelectionFocusItem.h"
#include "ui/framework/window/QmlHelper.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/framework/window/ToolTip.h"
#include "ui/windows/FullScreenVideo.h"

// Main window, sessions, conversations and search.
#include "models/chat/ChatMessageModel.h"
#include "models/search/SearchHitLines.h"
#include "models/search/SearchManager.h"
#include "models/search/SearchPagesModel.h"
#include "ui/mainwindow/ConfigXML.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/notifications/CommsNotification.h"
#include "ui/sessions/uidata/CommsUIDefs.h"
#include "ui/sessions/uidata/ContactCardModes.h"

// Menus and actions.
#include "menus/actions/UiAction.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarTextId.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuItemType.h"
#include "menus/model/MenuModel.h"

// Settings.
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"

// The communications core.
#include "commscore/account/signin/IdPListModel.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/account/signin/QvSmartCard.h"
#include "commscore/actions/ConnectorData.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/WebButtonLink.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/ConferaConversation.h"
#include "commscore/chat/ConferaConversationsFilter.h"
#include "commscore/chat/ConferaSpaceActions.h"
#include "commscore/chat/FileTransfer.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/FieldData.h"
#include "commscore/contacts/GroupsModel.h"
#include "commscore/contacts/WebGroupsModel.h"
#include "commscore/CorePropertyWatcher.h"
#include "commscore/presence/PresenceDuration.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/Communication.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/meetings/LiveMeeting.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/session/meetings/RoomApprovalState.h"
#include "commscore/session/ShareBase.h"
#include "commscore/session/SubSession.h"
#include "commscore/settings/CoreSettingValue.h"
#include "commscore/timeline/TimelineEntry.h"
#include "commscore/timeline/TimelineEntryVoiceMail.h"

// The capture library behind the picture items.
#include "commscore/capture/CaptureImageResult.h"
#include "commscore/capture/CaptureSource.h"

#include "app/start/ProgramModule.h"

#include <QAbstractItemModel>
#include <QMenu>
#include <QQmlEngine>
#include <QString>
#include <QtQml>

#ifndef LUMERIS_XMPPTYPES_MODULE_BUILD_PATH
// The build may define this path itself; the fallback keeps the file compiling when it does not.
#define LUMERIS_XMPPTYPES_MODULE_BUILD_PATH ""
#endif

namespace {

// Pages import the module by this name and the version below, so changing one of the three breaks
// every import that still uses the old value.
const char ModuleUri[] = "Quorvane";
constexpr int MajorVersion = 2;
constexpr int MinorVersion = 0;

// Set at the start of registerQmlTypes and not reset afterwards: QML registrations are global to
// the process and outlive a single engine.
bool typesRegistered = false;

// Shown by the engine when a page tries to create an uncreatable type.
QString uncreatableReason(const char *qmlName)
{
    // The text carries the QML name, not the C++ one, because that is what the page's author
    // wrote: for ChatConversation it ends in "ChatType".
    return QStringLiteral("The application provides objects of this type; a page cannot create "
                          "them: %1")
        .arg(QLatin1String(qmlName));
}

// T must be a QObject class with a default constructor, since the engine builds the object itself
// when a page declares one. The name must start with a capital letter, as QML requires of type
// names.
template<typename T>
void registerCreatable(const char *qmlName)
{
    qmlRegisterType<T>(ModuleUri, MajorVersion, MinorVersion, qmlName);
}

// Pages can still use such a type for properties, enumerations and objects handed to them from
// C++; only declaring a new one fails, with the reason text as the error. No default constructor
// is needed, so abstract classes such as QAbstractItemModel fit too.
template<typename T>
void registerUncreatable(const char *qmlName)
{
    qmlRegisterUncreatableType<T>(ModuleUri, MajorVersion, MinorVersion, qmlName,
                                  uncreatableReason(qmlName));
}

// Enumeration holders without a class of their own (namespaces).
void registerEnumHolder(const QMetaObject &metaObject, const char *qmlName)
{
    // Works from a meta-object instead of a C++ type, which is why namespaces can be registered.
    // Pages reach the enumerations declared to that meta-object through the QML name.
    qmlRegisterUncreatableMetaObject(metaObject, ModuleUri, MajorVersion, MinorVersion, qmlName,
                                     uncreatableReason(qmlName));
}

// One instance per engine, owned by the engine.
template<typename T>
void registerSingleton(const char *qmlName)
{
    // The callback runs when an engine first needs the singleton, not during registration. It
    // returns a new object without a parent, and the engine deletes it; handing out a shared or
    // static object here would end in a double delete.
    qmlRegisterSingletonType<T>(ModuleUri, MajorVersion, MinorVersion, qmlName,
                                [](QQmlEngine *, QJSEngine *) -> QObject * { return new T; });
}

// A type belongs in this list only if pages may declare it themselves. The quoted name is what
// pages use and may differ from the class: AttachmentPreview is known to them as
// ConferaAttachmentPreview. Renaming the class is free, renaming the string is not.
void registerCreatableTypes()
{
    registerCreatable<ToolTip>("ToolTip");
    registerCreatable<FutureImage>("FutureImage");
    registerCreatable<CenteredFlow>("CenteredFlow");
    registerCreatable<CornerShade>("CornerShade");
    registerCreatable<AttachmentPreview>("ConferaAttachmentPreview");
    registerCreatable<QmlClipboardAdapter>("QmlClipboardAdapter");
    registerCreatable<Video>("Video");
    registerCreatable<ViewShareUss>("ViewShareUss");
    registerCreatable<OutsideItemPressArea>("OutsideItemPressArea");
    registerCreatable<CorePropertyWatcher>("CorePropertyWatcher");
    registerCreatable<FullScreenVideo>("FullScreenVideo");
    registerCreatable<DragArea>("DragArea");
    registerCreatable<PresenceWatcherContext>("PresenceWatcherContext");
    registerCreatable<TextSelectionFocusItem>("TextSelectionFocusItem");
    registerCreatable<CircularProgressBar>("CircularProgressBar");
    registerCreatable<SpaceRemoverRegExpValidator>("SpaceRemoverRegExpValidator");
    registerCreatable<TabRemoverRegExpValidator>("TabRemoverRegExpValidator");
    registerCreatable<QmlWindow>("QmlWindow");
}

// Types whose objects reach pages from C++, mixed with enumeration holders. Several QML names
// differ from their classes, so search for the quoted string, not the class, when looking for uses
// in pages.
void registerUncreatableTypes()
{
    registerUncreatable<CommsNotification>("CommsNotification");
    registerUncreatable<CommunicationsWindowMenuActions>("CommunicationsWindowMenuActions");
    registerUncreatable<Call>("Call");
    registerUncreatable<ChatConversation>("ChatType");
    registerUncreatable<ConfigXML>("ConfigXML");
    // A Qt base class: registering it lets a page declare a property of this type and assign it
    // models of different classes.
    registerUncreatable<QAbstractItemModel>("AbstractItemModel");
    // Known to pages as WidgetMenu, which keeps the widget menu apart from the Menu type of Qt's
    // own QML controls.
    registerUncreatable<QMenu>("WidgetMenu");
    registerUncreatable<Communication>("Communication");
    registerUncreatable<FileTransfer>("FileTransfer");
    registerUncreatable<CoreAction>("Action");
    registerUncreatable<PresenceState>("IMPState");
    // Registered through the meta-object, so this name serves to read enumeration values, not to
    // type objects.
    registerEnumHolder(ContactProperties::staticMetaObject, "ContactProperties");
    // Close codes also travel through queued connections of the meeting
    // windows.
    qRegisterMetaType<LiveMeeting::CloseCode>();
    // The meta-type call before this line and this registration serve different ends: one lets
    // close codes travel as signal arguments, the other lets pages name them.
    registerEnumHolder(LiveMeeting::staticMetaObject, "LiveMeeting");
    registerUncreatable<TimelineEntry>("TimelineEntry");
    registerUncreatable<ShareBase>("ShareBase");
    registerUncreatable<CommunicationSession>("CommunicationSession");
    registerUncreatable<LoginHandler>("LoginHandler");
    registerEnumHolder(FieldData::staticMetaObject, "FieldData");
    registerUncreatable<CommsSessionParticipant>("CommsSessionParticipant");
    registerUncreatable<ChatMessageModel>("MessageModel");
    registerUncreatable<OptionListModel>("OptionListModel");
    registerUncreatable<LeftPaneButtonsModel>("LeftPaneButtonsModel");
    registerUncreatable<ConferaConversation>("ConferaConversation");
    registerUncreatable<TimelineEntryVoiceMail>("TimelineEntryVoiceMail");
    registerUncreatable<IdPListModel>("IdPListModel");
    registerEnumHolder(CommsUIDefs::staticMetaObject, "CommsUIDefs");
    registerUncreatable<ConnectorData>("ConnectorData");
    registerUncreatable<Contact>("Contact");
    registerUncreatable<QvSmartCard>("QvSmartCard");
    registerUncreatable<SubSession>("SubSession");
    registerUncreatable<ConferaSpaceActions>("ConferaSpaceActions");
    registerUncreatable<ConferaConversationsFilter>("ConferaConversationsFilter");
    registerUncreatable<CallService>("CallService");
    // The capture library's results travel as shared handles through the
    // picture items' slots.
    qRegisterMetaType<CaptureImageResult::Handle>();
    registerUncreatable<CaptureImageResult>("CaptureImageResult");
    registerUncreatable<CaptureSource>("CaptureSource");
    registerEnumHolder(RoomApprovalState::staticMetaObject, "RoomApprovalState");
    registerUncreatable<CoreSettingValue>("CoreSettingValue");
    registerEnumHolder(ContactCardModes::staticMetaObject, "ContactCardModes");
    registerUncreatable<TabbedCommunicationsModel>("TabbedCommunicationsModel");
    registerUncreatable<PresenceDuration>("PresenceDuration");
    // Pages get GroupsModel through its meta-object, while WebGroupsModel further down is
    // registered as a class.
    registerEnumHolder(GroupsModel::staticMetaObject, "GroupsModel");
    registerUncreatable<UiAction>("UiAction");
    registerUncreatable<MenuBarHandler>("MenuBarHandler");
    registerEnumHolder(MenuBarWindowType::staticMetaObject, "MenuBarWindowType");
    registerEnumHolder(MenuBarMenuId::staticMetaObject, "MenuBarMenuId");
    registerEnumHolder(MenuBarActionId::staticMetaObject, "MenuBarActionId");
    registerEnumHolder(MenuBarTextId::staticMetaObject, "MenuBarTextId");
    registerUncreatable<MenuBarItem>("MenuBarItem");
    registerUncreatable<MenuModel>("MenuModel");
    registerEnumHolder(MenuItemType::staticMetaObject, "ItemType");
    // ActionRegistry, the class that declares identifiers such as ActionExit, appears to pages as
    // MenuActionId.
    registerUncreatable<ActionRegistry>("MenuActionId");
    registerUncreatable<SearchManager>("SearchManager");
    registerUncreatable<SearchPagesModel>("SearchPagesModel");
    registerEnumHolder(SettingsPageType::staticMetaObject, "SettingsPageType");
    registerEnumHolder(SettingsSectionType::staticMetaObject, "SettingsSectionType");
    registerEnumHolder(SettingsItemType::staticMetaObject, "SettingsItemType");
    registerEnumHolder(SettingsItemTextId::staticMetaObject, "SettingsItemTextId");
    registerUncreatable<SettingsItem>("SettingsItem");
    registerUncreatable<SettingsSection>("SettingsSection");
    registerUncreatable<SettingsPage>("SettingsPage");
    registerUncreatable<WebGroupsModel>("WebGroupsModel");
    registerUncreatable<LiveMeetingSession>("LiveMeetingSession");

    // Two more types that pages name: the core library's web-button handler,
    // which the core registers in the module itself, and the creation-mode
    // list of the "new" popup.
    registerUncreatable<WebButtonLink>("WebButtonLink");
    registerUncreatable<CreationUiModes>("CreationUiModes");
}

// Each of these classes needs a default constructor, as the callback in registerSingleton creates
// it without arguments. Two engines get two separate instances, so state that must be common to
// them cannot live in the members of such an object.
void registerSingletons()
{
    registerSingleton<AppInfo>("AppInfo");
    registerSingleton<Logger>("Logger");
    registerSingleton<QmlHelper>("QmlHelper");
    registerSingleton<UxConstants>("UxConstants");
    // Pages say SearchHits, without the "Lines" of the class name.
    registerSingleton<SearchHitLines>("SearchHits");
}

} // namespace

// The three lists can be entered in a different order without harm, since registering a type
// creates no object of it. What matters is that they are complete before a page is loaded.
void registerQmlTypes()
{
    if (typesRegistered)
        return;
    // Set before the lists run, so qmlTypesRegistered already answers true while they are being
    // entered.
    typesRegistered = true;
    registerCreatableTypes();
    registerUncreatableTypes();
    registerSingletons();
    // The version is written out in this text; a change of MajorVersion or MinorVersion has to be
    // repeated here.
    LOG(1) << "QML types of module" << ModuleUri << "2.0 registered";
}

// Resolves one function from the library by name and calls it with the module name, the version
// and a reason text. Without that function the client goes on, but pages that name the late types
// cannot load.
void registerLateQmlTypes()
{
    // Separate from typesRegistered, so this step neither checks nor changes what registerQmlTypes
    // has done.
    static bool registered = false;
    if (registered)
        return;
    // Set before the library is looked up: a failed attempt is not repeated, and the types stay
    // unknown for the rest of the process.
    registered = true;
    using Register = void (*)(const char *, int, int, const QString &);
    // Static, so the module object lives on after this call; the engine keeps referring to what
    // the library registered.
    static ProgramModule xmppTypes("liblumeris_xmpptypes.so", LUMERIS_XMPPTYPES_MODULE_BUILD_PATH);
    // The cast is unchecked. The exported function must have exactly the signature of Register,
    // with the text passed as a QString reference, so both sides have to change together.
    auto registerXmppTypes = reinterpret_cast<Register>(xmppTypes.function("lumerisRegisterXmppTypes"));
    if (!registerXmppTypes) {
        LOG(3) << "The XMPP types are not registered: their module is missing";
        return;
    }
    // Passing the same name and version puts the library's types into the import that pages
    // already use. The reason text is built here, so its wording matches that of the other
    // uncreatable types.
    registerXmppTypes(ModuleUri, MajorVersion, MinorVersion, uncreatableReason("QXmppLogger"));
    LOG(1) << "Late QML types of module" << ModuleUri << "registered";
}

// Tells about the first step only; whether the late types were registered cannot be read from it.
bool qmlTypesRegistered()
{
    return typesRegistered;
}
