/*
 * Makes C++ types known to QML under one module name and version. registerQmlTypes() does the main
 * batch through small helpers, one for each way a type can appear: creatable item, uncreatable
 * type, enumeration holder or singleton. registerLateQmlTypes() separately loads a shared library
 * and lets it register its types in the same module. Registration is process-wide and needs no
 * engine, but it must come before a page that uses the types is loaded. Each of the two functions
 * does its work once and ignores further calls.
 */
#include "QmlTypeRegistration.h"

#include "Log.h"

// Item types and singletons of the window framework.
#include "AppInfo.h"
#include "AttachmentPreview.h"
#include "CenteredFlow.h"
#include "CircularProgressBar.h"
#include "CornerShade.h"
#include "CreationUiModes.h"
#include "DragArea.h"
#include "FullScreenVideo.h"
#include "FutureImage.h"
#include "Logger.h"
#include "OptionListModel.h"
#include "OutsideItemPressArea.h"
#include "PresenceWatcherContext.h"
#include "QmlClipboardAdapter.h"
#include "QmlHelper.h"
#include "QmlWindow.h"
#include "SpaceRemoverRegExpValidator.h"
#include "TabRemoverRegExpValidator.h"
#include "TextSelectionFocusItem.h"
#include "ToolTip.h"
#include "UxConstants.h"
#include "Video.h"
#include "ViewShareUss.h"

// Main window, sessions, conversations and search.
#include "ChatMessageModel.h"
#include "CommsNotification.h"
#include "CommsUIDefs.h"
#include "CommunicationsWindowMenuActions.h"
#include "ConfigXML.h"
#include "ContactCardModes.h"
#include "LeftPaneButtonsModel.h"
#include "SearchManager.h"
#include "SearchPagesModel.h"
#include "TabbedCommunicationsModel.h"

// Menus and actions.
#include "ActionRegistry.h"
#include "MenuBarActionId.h"
#include "MenuBarHandler.h"
#include "MenuBarItem.h"
#include "MenuBarMenuId.h"
#include "MenuBarTextId.h"
#include "MenuBarWindowType.h"
#include "MenuItemType.h"
#include "MenuModel.h"
#include "UiAction.h"

// Settings.
#include "SettingsItem.h"
#include "SettingsItemTextId.h"
#include "SettingsItemType.h"
#include "SettingsPageType.h"
#include "SettingsSection.h"
#include "SettingsSectionType.h"

// The communications core.
#include "Call.h"
#include "CallService.h"
#include "ChatConversation.h"
#include "CommsSessionParticipant.h"
#include "Communication.h"
#include "CommunicationSession.h"
#include "ConferaConversation.h"
#include "ConferaConversationsFilter.h"
#include "ConferaSpaceActions.h"
#include "ConnectorData.h"
#include "Contact.h"
#include "ContactProperties.h"
#include "CoreAction.h"
#include "CorePropertyWatcher.h"
#include "CoreSettingValue.h"
#include "FieldData.h"
#include "FileTransfer.h"
#include "GroupsModel.h"
#include "IdPListModel.h"
#include "LiveMeeting.h"
#include "LiveMeetingSession.h"
#include "LoginHandler.h"
#include "PresenceDuration.h"
#include "PresenceState.h"
#include "QvSmartCard.h"
#include "RoomApprovalState.h"
#include "ShareBase.h"
#include "SubSession.h"
#include "TimelineEntry.h"
#include "TimelineEntryVoiceMail.h"
#include "WebButtonLink.h"
#include "WebGroupsModel.h"

// The capture library behind the picture items.
#include "CaptureImageResult.h"
#include "CaptureSource.h"

#include "ProgramModule.h"

#include <QAbstractItemModel>
#include <QMenu>
#include <QQmlEngine>
#include <QString>
#include <QtQml>

#ifndef LUMERIS_XMPPTYPES_MODULE_BUILD_PATH
// This default applies only when the build has not already defined the macro;
// registerLateQmlTypes() hands it to the module loader.
#define LUMERIS_XMPPTYPES_MODULE_BUILD_PATH ""
#endif

namespace {

// Pages import the module by this name, so a change here must be made in their import lines too.
const char ModuleUri[] = "Quorvane";
constexpr int MajorVersion = 2;
// An import sees types up to its own minor version. Raising this to 1 would hide every type
// registered here from pages that import 2.0.
constexpr int MinorVersion = 0;

// A plain flag without a lock, so registerQmlTypes() must not be entered by two threads at once.
bool typesRegistered = false;

// Shown by the engine when a page tries to create an uncreatable type.
QString uncreatableReason(const char *qmlName)
{
    // The QML name fills the placeholder, so for "Call" the message ends in "them: Call".
    return QStringLiteral("The application provides objects of this type; a page cannot create "
                          "them: %1")
        .arg(QLatin1String(qmlName));
}

// The engine constructs these objects itself, so T must derive from QObject and have a default
// constructor.
template<typename T>
void registerCreatable(const char *qmlName)
{
    qmlRegisterType<T>(ModuleUri, MajorVersion, MinorVersion, qmlName);
}

// Pages cannot create T, but they can use its enumerations and name it as a property type, and
// objects handed over from C++ keep their full interface.
template<typename T>
void registerUncreatable(const char *qmlName)
{
    qmlRegisterUncreatableType<T>(ModuleUri, MajorVersion, MinorVersion, qmlName,
                                  uncreatableReason(qmlName));
}

// Enumeration holders without a class of their own (namespaces).
void registerEnumHolder(const QMetaObject &metaObject, const char *qmlName)
{
    // A namespace cannot be a template argument, so its meta-object is passed instead. Pages get
    // the enumerations declared in it, as in Name.Value.
    qmlRegisterUncreatableMetaObject(metaObject, ModuleUri, MajorVersion, MinorVersion, qmlName,
                                     uncreatableReason(qmlName));
}

// One instance per engine, owned by the engine.
template<typename T>
void registerSingleton(const char *qmlName)
{
    // The lambda captures nothing because the registration takes a plain function pointer. It runs
    // when an engine first needs the singleton, and the engine deletes the object it returns.
    qmlRegisterSingletonType<T>(ModuleUri, MajorVersion, MinorVersion, qmlName,
                                [](QQmlEngine *, QJSEngine *) -> QObject * { return new T; });
}

void registerCreatableTypes()
{
    registerCreatable<ToolTip>("ToolTip");
    registerCreatable<FutureImage>("FutureImage");
    registerCreatable<CenteredFlow>("CenteredFlow");
    registerCreatable<CornerShade>("CornerShade");
    // The QML name differs from the class name here. Pages depend only on the string, so a class
    // can be renamed freely while the string must stay.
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

// Types whose objects come from C++. Several QML names differ from their classes, such as
// "ChatType", "Action" and "IMPState", so search for the string when tracing a page back to its
// class.
void registerUncreatableTypes()
{
    registerUncreatable<CommsNotification>("CommsNotification");
    registerUncreatable<CommunicationsWindowMenuActions>("CommunicationsWindowMenuActions");
    registerUncreatable<Call>("Call");
    registerUncreatable<ChatConversation>("ChatType");
    registerUncreatable<ConfigXML>("ConfigXML");
    // Qt's own base class is registered so that pages can name it as the type of a property that
    // holds some model.
    registerUncreatable<QAbstractItemModel>("AbstractItemModel");
    registerUncreatable<QMenu>("WidgetMenu");
    registerUncreatable<Communication>("Communication");
    registerUncreatable<FileTransfer>("FileTransfer");
    registerUncreatable<CoreAction>("Action");
    registerUncreatable<PresenceState>("IMPState");
    registerEnumHolder(ContactProperties::staticMetaObject, "ContactProperties");
    // Close codes also travel through queued connections of the meeting
    // windows.
    qRegisterMetaType<LiveMeeting::CloseCode>();
    // The close code's metatype is registered just above because a queued connection must copy its
    // arguments into an event, and it drops the call when a type is unknown.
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
    // Only the meta-object is registered, so pages reach the enumerations of GroupsModel but
    // cannot use the name as an object type.
    registerEnumHolder(GroupsModel::staticMetaObject, "GroupsModel");
    registerUncreatable<UiAction>("UiAction");
    registerUncreatable<MenuBarHandler>("MenuBarHandler");
    registerEnumHolder(MenuBarWindowType::staticMetaObject, "MenuBarWindowType");
    registerEnumHolder(MenuBarMenuId::staticMetaObject, "MenuBarMenuId");
    registerEnumHolder(MenuBarActionId::staticMetaObject, "MenuBarActionId");
    registerEnumHolder(MenuBarTextId::staticMetaObject, "MenuBarTextId");
    registerUncreatable<MenuBarItem>("MenuBarItem");
    registerUncreatable<MenuModel>("MenuModel");
    // Pages know this holder as "ItemType", without the prefix of the C++ name.
    registerEnumHolder(MenuItemType::staticMetaObject, "ItemType");
    // The name looks like one of the enumeration holders around it, but this entry registers the
    // ActionRegistry class itself.
    registerUncreatable<ActionRegistry>("MenuActionId");
    registerUncreatable<SearchManager>("SearchManager");
    registerUncreatable<SearchPagesModel>("SearchPagesModel");
    registerEnumHolder(SettingsPageType::staticMetaObject, "SettingsPageType");
    registerEnumHolder(SettingsSectionType::staticMetaObject, "SettingsSectionType");
    registerEnumHolder(SettingsItemType::staticMetaObject, "SettingsItemType");
    registerEnumHolder(SettingsItemTextId::staticMetaObject, "SettingsItemTextId");
    registerUncreatable<SettingsItem>("SettingsItem");
    registerUncreatable<SettingsSection>("SettingsSection");
    registerUncreatable<WebGroupsModel>("WebGroupsModel");
    registerUncreatable<LiveMeetingSession>("LiveMeetingSession");

    // Two more types that pages name: the core library's web-button handler,
    // which the core registers in the module itself, and the creation-mode
    // list of the "new" popup.
    registerUncreatable<WebButtonLink>("WebButtonLink");
    registerUncreatable<CreationUiModes>("CreationUiModes");
}

// Each engine that uses one of these gets its own instance, so state kept in a member is not
// shared between engines.
void registerSingletons()
{
    registerSingleton<AppInfo>("AppInfo");
    registerSingleton<Logger>("Logger");
    registerSingleton<QmlHelper>("QmlHelper");
    registerSingleton<UxConstants>("UxConstants");
}

} // namespace

void registerQmlTypes()
{
    if (typesRegistered)
        return;
    // Set before the work starts, so a repeated call returns early and no type is registered
    // twice.
    typesRegistered = true;
    registerCreatableTypes();
    registerUncreatableTypes();
    registerSingletons();
    // The version is spelled out in this text and has to be kept in step with MajorVersion and
    // MinorVersion.
    LOG(1) << "QML types of module" << ModuleUri << "2.0 registered";
}

void registerLateQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the module is looked up, so a missing module is reported once and not tried again
    // in this process.
    registered = true;
    using Register = void (*)(const char *, int, int, const QString &);
    // Static, so that the module object outlives this call: the registered types go on using code
    // from that library.
    static ProgramModule xmppTypes("liblumeris_xmpptypes.so", LUMERIS_XMPPTYPES_MODULE_BUILD_PATH);
    // The compiler cannot check this cast. The exported function must take exactly the parameters
    // of Register, and since a QString crosses the boundary, both sides must be built against
    // compatible Qt libraries.
    auto registerXmppTypes = reinterpret_cast<Register>(xmppTypes.function("lumerisRegisterXmppTypes"));
    // A null result covers a missing function as well as a missing library. Start-up goes on
    // without these types, and only pages that need them are affected.
    if (!registerXmppTypes) {
        LOG(3) << "The XMPP types are not registered: their module is missing";
        return;
    }
    // The module receives the name, version and reason text as arguments, so its types land beside
    // the others without repeating these constants.
    registerXmppTypes(ModuleUri, MajorVersion, MinorVersion, uncreatableReason("QXmppLogger"));
    LOG(1) << "Late QML types of module" << ModuleUri << "registered";
}

// Reports on registerQmlTypes() alone; whether the late types were registered has no influence on
// the answer.
bool qmlTypesRegistered()
{
    return typesRegistered;
}
