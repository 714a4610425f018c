/*
 * Builds the node tree that describes a window's menu bar or one of the reusable menu sets, and
 * supplies captions for the menu and command ids. The constructor derives a set from the window
 * type unless one is given, defineSet() lists the top-level nodes, and buildSubmenu() fills each
 * menu, calling itself for nested ones. Two inputs shape the entries: m_windowType, which must be
 * set before a submenu is built, and the build context, which is handed down unchanged. Dynamic
 * lists and included sets stay in the tree as placeholders, and the counting and collecting
 * methods walk it as it stands, so their answers change once it has been filtered.
 */
#include "menus/definitions/MenuDefinitions.h"

#include "commscore/CoreVariant.h"
#include "commscore/services/CoreDocuments.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "platform/Log.h"

#include <QCoreApplication>

namespace {

using Kind = MenuDefinitionNode::Kind;

// Fields not set here keep the defaults of MenuDefinitionNode; setId and visibilityContext are
// filled in afterwards by the few places that need them. A shortcutId of 0 is what a node gets
// when its builder names no shortcut.
MenuDefinitionNode makeNode(Kind kind, int id, int shortcutId = 0)
{
    MenuDefinitionNode node;
    node.kind = kind;
    node.id = id;
    node.shortcutId = shortcutId;
    return node;
}

MenuDefinitionNode command(int id, int shortcutId = 0)
{
    return makeNode(Kind::Command, id, shortcutId);
}

MenuDefinitionNode registryAction(int id, int shortcutId = 0)
{
    return makeNode(Kind::RegistryAction, id, shortcutId);
}

MenuDefinitionNode coreAction(int id, int shortcutId = 0)
{
    return makeNode(Kind::CoreAction, id, shortcutId);
}

MenuDefinitionNode textItem(int id)
{
    return makeNode(Kind::TextItem, id);
}

MenuDefinitionNode dynamicList(int id)
{
    return makeNode(Kind::DynamicList, id);
}

// Refers to another set by its number instead of copying its nodes. The entries of that set are
// therefore not part of this tree: countNodes() and collectItemNodes() do not see them, and the
// configuration filter keeps the placeholder without looking inside.
MenuDefinitionNode includedSet(int id, int shortcutId = 0)
{
    return makeNode(Kind::IncludedSet, id, shortcutId);
}

MenuDefinitionNode specialItem(int id)
{
    return makeNode(Kind::SpecialItem, id);
}

// Serves as the starting point of buildSubmenu() and as the finished node for menus filled at run
// time, such as ECallMode or EPresence. Use it directly for the latter, because buildSubmenu() has
// no case for them and would log an error.
MenuDefinitionNode emptySubmenu(int id)
{
    return makeNode(Kind::Submenu, id);
}

// Relies on the default state of MenuDefinitionNode, so a change to the defaults of that type
// changes every separator in the menus.
MenuDefinitionNode separator()
{
    return MenuDefinitionNode{};
}

// The core's answer to its global feature query (the provider's cloud
// messaging service); some entries exist only with or without it.
bool coreFeature()
{
    // Asked while the tree is being built, so the entries that depend on the answer are fixed from
    // then on.
    return CoreVariant::isConferaVariant();
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    for (int candidate : values) {
        if (candidate == value)
            return true;
    }
    return false;
}

// Flattens the tree depth first, in menu order. A submenu with children is replaced by its
// contents and does not appear itself. The flag swaps two kinds: with forItems, childless submenus
// are collected and special items are not; without it, the other way round.
void collectIn(const QList<MenuDefinitionNode> &nodes, QList<MenuDefinitionNode> &out, bool forItems)
{
    for (const MenuDefinitionNode &node : nodes) {
        switch (node.kind) {
        case Kind::CoreAction:
        case Kind::RegistryAction:
        case Kind::Command:
        case Kind::TextItem:
            out.append(node);
            break;
        case Kind::Submenu:
            // Childless covers more than the menus filled at run time: a submenu whose entries
            // were all removed by the filter, or the Help menu built without a help document, is
            // treated the same way.
            if (node.children.isEmpty()) {
                if (forItems)
                    out.append(node);
            } else {
                collectIn(node.children, out, forItems);
            }
            break;
        case Kind::SpecialItem:
            if (!forItems)
                out.append(node);
            break;
        // These kinds stand for no single entry of their own, so they are dropped in both modes.
        case Kind::None:
        case Kind::DynamicList:
        case Kind::IncludedSet:
        case Kind::Separator:
        case Kind::Unset:
            break;
        }
    }
}

int countIn(const QList<MenuDefinitionNode> &nodes, Kind kind, int id)
{
    int count = 0;
    for (const MenuDefinitionNode &node : nodes) {
        // The kind is compared together with the id because the kinds number their entries
        // separately: core action 3 and text item 3 are different entries. A submenu that matches
        // counts as one and its children are not searched.
        if (node.kind == kind && node.id == id)
            ++count;
        else if (node.kind == Kind::Submenu)
            count += countIn(node.children, kind, id);
    }
    return count;
}

} // namespace

// Leaves the node list empty, with a log line, when no set can be found. m_menuSet keeps the value
// that was passed in, so it still reads DefaultMenuSet when the set was derived from the window
// type.
MenuDefinitions::MenuDefinitions(int windowType, int menuSet)
    : m_windowType(windowType)
    , m_menuSet(menuSet)
{
    // An unknown window type is logged twice on this path: defaultSetFor() reports it and returns
    // NoSet, and the switch below then reports the missing definitions.
    const int set = menuSet == DefaultMenuSet ? defaultSetFor(windowType) : menuSet;
    switch (set) {
    case NoSet:
        LOG(4) << "No menu definitions for window type" << windowType;
        break;
    default:
        defineSet(set);
        break;
    }
}

// Each known window type has exactly one bar. A new window type needs a case here as well as a set
// in defineSet(), otherwise its menu bar comes out empty.
int MenuDefinitions::defaultSetFor(int windowType)
{
    switch (windowType) {
    case MenuBarWindowType::EMainWindow:
        return MainWindowBar;
    case MenuBarWindowType::ECommunicationsWindow:
        return CommunicationsWindowBar;
    case MenuBarWindowType::EGlobalCommunicationsWindow:
        return GlobalCommunicationsWindowBar;
    case MenuBarWindowType::ELoginWindow:
        return LoginWindowBar;
    case MenuBarWindowType::ELiveMeetingLoginWindow:
        return LiveMeetingLoginWindowBar;
    default:
        LOG(4) << "Window type" << windowType << "has no menu bar";
        return NoSet;
    }
}

// Can exceed 1, because some entries are listed in two places. EShowVoiceMails is both in the
// EVoiceMail submenu of the Call menu and in EVoiceMailHistory under View, so an unfiltered main
// window gives 2.
int MenuDefinitions::countNodes(MenuDefinitionNode::Kind kind, int id) const
{
    return countIn(m_nodes, kind, id);
}

// Appends to the caller's list without clearing it, so several trees can be gathered into one
// list. The reference returned is that same list.
QList<MenuDefinitionNode> &MenuDefinitions::collectItemNodes(QList<MenuDefinitionNode> &out, bool forItems) const
{
    collectIn(m_nodes, out, forItems);
    return out;
}

// Gives a tree with a single top-level node, the requested submenu, for use outside a menu bar. An
// unknown window type is logged, but the submenu is still built.
MenuDefinitions MenuDefinitions::MenuDefinitionsForSubmenu(int windowType, int menuId)
{
    MenuDefinitions definitions;
    // Has to come before buildSubmenu(), which reads the window type to choose entries.
    definitions.m_windowType = windowType;
    definitions.m_menuSet = DefaultMenuSet;
    // Built as the window's own menu bar has it: what depends on the set
    // (the contact editor's entries, say) follows the window's bar.
    definitions.m_nodes.append(definitions.buildSubmenu(menuId, defaultSetFor(windowType)));
    return definitions;
}

// Fills m_nodes for one set; the order of the ids is the order of the menus or entries. The bar
// sets append to the list and the others mostly assign it, so the method expects to run once on an
// empty list.
void MenuDefinitions::defineSet(int set)
{
    switch (set) {
    case MainWindowBar:
        // This bar has ECommunications where the communications window's bar has ESession. Both
        // carry the same title, which works because no bar lists the two together.
        for (int menu : {MenuBarMenuId::EApplication, MenuBarMenuId::EEdit, MenuBarMenuId::EContacts,
                         MenuBarMenuId::ECall, MenuBarMenuId::ECommunications, MenuBarMenuId::EView,
                         MenuBarMenuId::EHelp})
            m_nodes.append(buildSubmenu(menu, set));
        return;
    case CommunicationsWindowBar:
        for (int menu : {MenuBarMenuId::EApplication, MenuBarMenuId::EEdit, MenuBarMenuId::ECall,
                         MenuBarMenuId::ESession, MenuBarMenuId::EView, MenuBarMenuId::EHelp})
            m_nodes.append(buildSubmenu(menu, set));
        return;
    case GlobalCommunicationsWindowBar:
        for (int menu : {MenuBarMenuId::EApplication, MenuBarMenuId::EEdit, MenuBarMenuId::EMeetingView,
                         MenuBarMenuId::EMeetingCall, MenuBarMenuId::EView, MenuBarMenuId::EHelp})
            m_nodes.append(buildSubmenu(menu, set));
        return;
    case LoginWindowBar:
    case LiveMeetingLoginWindowBar:
        // The View menu keeps only its separators here, so it stays off the
        // bar; the submenus decide their entries by the window type.
        for (int menu : {MenuBarMenuId::EApplication, MenuBarMenuId::EEdit, MenuBarMenuId::EView,
                         MenuBarMenuId::EHelp})
            m_nodes.append(buildSubmenu(menu, set));
        return;
    case ContactActionsSet:
    case SessionContactActionsSet: {
        // Only the contacts variant starts with special item 208 and the four call actions. The
        // session menu already includes CallActionsSet, with the same actions 3, 4, 6 and 5, just
        // before SessionContactActionsSet, so repeating them here would show them twice.
        if (set == ContactActionsSet)
            m_nodes = {specialItem(208), coreAction(3, 32), coreAction(4, 33), coreAction(6, 34),
                       coreAction(5, 35)};
        // Appends, so that the call actions put in above survive; for the session variant the list
        // is still empty at this point. The set itself is passed as build context, and this is how
        // EContactActions learns which of its optional entries to add.
        m_nodes += {coreAction(8, 36), coreAction(9, 37), coreAction(12, 38), coreAction(13), coreAction(14),
                    buildSubmenu(MenuBarMenuId::EContactActions, set), coreAction(20)};
        return;
    }
    case ContactActionsShortSet:
        // The same first ten nodes as ContactActionsSet, without the EContactActions submenu and
        // core action 20. A change to the shared part has to be made in both places.
        m_nodes = {specialItem(208), coreAction(3, 32), coreAction(4, 33), coreAction(6, 34), coreAction(5, 35),
                   coreAction(8, 36), coreAction(9, 37), coreAction(12, 38), coreAction(13), coreAction(14)};
        return;
    case ContactEditSet:
        // Repeats the editing entries that buildSubmenu() puts into EContactActions, as a flat
        // set. EAddContact is not among them, so EContactCard adds it after including this set.
        m_nodes = {coreAction(15), separator(), coreAction(16, 23), coreAction(17),
                   emptySubmenu(MenuBarMenuId::EAddToGroup), emptySubmenu(MenuBarMenuId::ERemoveFromGroup),
                   separator(), coreAction(21), coreAction(22), coreAction(24, 24)};
        return;
    case CallOptionsSet:
        m_nodes = {command(MenuBarActionId::ECallOptionFirst, 51), command(MenuBarActionId::ECallOptionSecond, 51),
                   command(MenuBarActionId::ECallOptionThird, 52),
                   command(MenuBarActionId::EToggleCoreCallFeature, 53)};
        return;
    case CallActionsSet:
        m_nodes = {coreAction(3, 32), coreAction(4, 33), coreAction(6, 34), coreAction(5, 35)};
        return;
    case SessionCallActionsSet:
        // Core actions 4, 6 and 5 also occur in CallActionsSet, there with shortcuts 33, 34 and 35
        // instead of 40, 41 and 42. The setId stamped on each node below keeps the two groups
        // distinguishable, since kind and id are equal.
        m_nodes = {coreAction(4, 40), coreAction(6, 41), coreAction(5, 42)};
        for (MenuDefinitionNode &node : m_nodes)
            node.setId = SessionCallActionsSet;
        return;
    default:
        LOG(4) << "No menu definitions for menu set" << set;
        return;
    }
}

// Builds one menu with everything nested in it. The result depends on m_windowType, on the core
// feature, on the help document and on buildContext, which matters only to EContactActions but
// must be handed on by every nested call to reach it. No menu may contain itself, directly or
// through another, or the recursion would not end.
MenuDefinitionNode MenuDefinitions::buildSubmenu(int menuId, int buildContext) const
{
    namespace A = MenuBarActionId;
    namespace M = MenuBarMenuId;
    using R = ActionRegistry;
    const int type = m_windowType;
    MenuDefinitionNode menu = emptySubmenu(menuId);
    // An alias for the children of the node that is returned, so whatever is streamed into c ends
    // up in the menu.
    QList<MenuDefinitionNode> &c = menu.children;
    switch (menuId) {
    case M::EApplication:
        c << registryAction(R::ActionAbout);
        // The window type picks the entries from here on. The login window ends up with About,
        // Settings, the four sign-in commands and Exit; the main window with About, Open Room, the
        // web portal, Settings, Sign Out and Exit.
        if (!isOneOf(type, {MenuBarWindowType::ELoginWindow, MenuBarWindowType::ELiveMeetingLoginWindow}))
            c << command(A::EOpenRoom);
        c << separator();
        if (!isOneOf(type, {MenuBarWindowType::EGlobalCommunicationsWindow, MenuBarWindowType::ELoginWindow,
                            MenuBarWindowType::ELiveMeetingLoginWindow}))
            c << registryAction(R::ActionWebPortal);
        c << registryAction(R::ActionSettings, 18) << separator();
        if (type == MenuBarWindowType::ECommunicationsWindow)
            c << command(A::ECloseTab, 9);
        // Signing in and signing out exclude each other: the login window gets the first group,
        // the main and communications windows get Sign Out. The global communications and live
        // meeting login windows get neither, only Exit.
        if (type == MenuBarWindowType::ELoginWindow)
            c << command(A::ESignIn) << command(A::ECancelSignIn) << command(A::EEditServerAddress)
              << command(A::EEditAccessCode);
        else if (!isOneOf(type, {MenuBarWindowType::EGlobalCommunicationsWindow,
                                 MenuBarWindowType::ELiveMeetingLoginWindow}))
            c << command(A::ESignOut, 17);
        c << command(A::EExit, 20);
        break;
    case M::EEdit:
        c << command(A::ECut, 4) << command(A::ECopy, 3) << command(A::EPaste, 5) << command(A::ESelectAll, 6);
        break;
    case M::EContacts:
        // The entries for the selected contacts come in by reference to ContactActionsSet, so the
        // optional parts of EContactActions follow that set and not the bar this menu is built
        // for.
        c << command(A::ENewContact) << command(A::ENewContactGroup) << buildSubmenu(M::EContactGroups, buildContext)
          << separator() << dynamicList(201) << separator() << includedSet(ContactActionsSet);
        break;
    case M::ECall:
        // The filter ties the first three commands to one switch, 124, so they come and go
        // together. ECallMode and ECallWith are left empty because their entries are added at run
        // time.
        c << command(A::EToggleCallControl, 43) << command(A::EStepUp, 44) << command(A::EStepDown, 45)
          << separator() << dynamicList(197) << separator() << registryAction(R::ActionIncomingCallSettings)
          << registryAction(R::ActionOutgoingCallSettings) << emptySubmenu(M::ECallMode)
          << includedSet(CallOptionsSet) << separator() << emptySubmenu(M::ECallWith) << dynamicList(198)
          << separator() << buildSubmenu(M::ECallAs, buildContext) << separator()
          << buildSubmenu(M::EVoiceMail, buildContext) << separator() << registryAction(R::ActionCheckVoiceMail);
        break;
    case M::ECommunications:
        // ENewSpace is listed unconditionally here and removed by the filter when the core feature
        // is absent. EMarkHistoryRead in the View menu is handled the other way, at build time.
        c << command(A::ENewGroupChat, 21) << command(A::ENewSpace, 22) << separator() << command(A::EOpenMyRoom, 62)
          << buildSubmenu(M::EMyRoom, buildContext) << separator() << specialItem(209) << dynamicList(202);
        break;
    case M::EMeetingView:
        // Both halves of each pair are listed, entering and leaving full screen, showing and
        // hiding the participants; which of them applies at a given moment is not decided here.
        c << command(A::EEnterFullScreen) << command(A::EExitFullScreen) << command(A::EViewParticipants)
          << command(A::EHideParticipants);
        break;
    case M::EMeetingCall:
        // Shares the call control commands and dynamic list 197 with the ECall menu, which the bar
        // of the global communications window does not have.
        c << command(A::EToggleAudioCall, 33) << command(A::EToggleCallControl, 43) << command(A::EStepUp, 44)
          << command(A::EStepDown, 45) << separator() << dynamicList(197) << command(A::EShowVideoPreview)
          << command(A::EHideVideoPreview) << buildSubmenu(M::ESharing, buildContext) << separator()
          << command(A::EEndMeeting);
        break;
    case M::EView:
        // The login windows fail this test and the ones below it, which leaves their View menu
        // with just the two unconditional separators.
        if (isOneOf(type, {MenuBarWindowType::EMainWindow, MenuBarWindowType::ECommunicationsWindow,
                           MenuBarWindowType::EGlobalCommunicationsWindow}))
            c << command(A::EAlwaysOnTop, 16);
        c << separator();
        // Shortcut 9 belongs to ECompactTabs here and to ECloseTab in the Application menu. The
        // two never meet in one tree, as the first is built for the main window and the second for
        // the communications window.
        if (type == MenuBarWindowType::EMainWindow)
            c << command(A::ECompactTabs, 9) << command(A::ENextTab, 10) << command(A::EPreviousTab, 11);
        // Phrased as an exclusion: the communications window gets the way back to the main window,
        // and so would a window type added later, unless it is listed here.
        if (!isOneOf(type, {MenuBarWindowType::EMainWindow, MenuBarWindowType::EGlobalCommunicationsWindow,
                            MenuBarWindowType::ELoginWindow, MenuBarWindowType::ELiveMeetingLoginWindow}))
            c << command(A::EShowMainWindow, 72);
        c << separator();
        // The entries that open views and histories exist in the main window only. The filter
        // later thins them out one by one but keeps the separators, so several separators can end
        // up next to each other.
        if (type == MenuBarWindowType::EMainWindow) {
            c << command(A::ERequestCall) << emptySubmenu(M::EPresence) << buildSubmenu(M::EOwnContact, buildContext)
              << separator() << command(A::EStartSearch, 63) << separator() << command(A::EShowContacts, 59)
              << command(A::EShowDirectory, 61) << separator() << buildSubmenu(M::EChatHistory, buildContext)
              << buildSubmenu(M::ECallHistory, buildContext) << buildSubmenu(M::EVoiceMailHistory, buildContext);
            // Built only without the core feature, and then the filter still asks for two of the
            // switches 153, 157 and 124. Both conditions must hold for the command to appear.
            if (!coreFeature())
                c << command(A::EMarkHistoryRead);
            c << separator() << command(A::EShowDialpad, 60) << command(A::EShowWebViewFirst, 67)
              << command(A::EShowWebViewSecond, 68) << command(A::EShowWebViewThird, 69)
              << command(A::EShowWebViewFourth, 70) << command(A::EShowHub, 71) << separator()
              << command(A::EShowBusyLampField) << registryAction(R::ActionServiceSettings);
        }
        break;
    case M::EHelp:
        // Without a help document the menu keeps its place on the bar with no children; the filter
        // has no rule for EHelp and leaves it there.
        if (CoreDocuments::hasHelpDocument())
            c << registryAction(R::ActionHelp, 19);
        break;
    case M::ESession: {
        // Text items are kept by the filter in every case, so these entries do not depend on the
        // configuration, unlike the submenus between them.
        c << textItem(1) << textItem(3) << buildSubmenu(M::ETransferTo, buildContext)
          << buildSubmenu(M::EConferenceWith, buildContext) << textItem(8)
          << buildSubmenu(M::ECallRecording, buildContext) << command(A::EShowInCallDialpad) << separator();
        // This node and the next carry the main window as their visibility context, while
        // EHideCommsWindow beside them keeps the default. The value is only recorded: both nodes
        // are built for every window type and the filter ignores it.
        MenuDefinitionNode showComms = command(A::EShowCommsWindow);
        showComms.visibilityContext = MenuBarWindowType::EMainWindow;
        MenuDefinitionNode openTab = command(A::EOpenCommsTab);
        openTab.visibilityContext = MenuBarWindowType::EMainWindow;
        c << showComms << openTab << command(A::EHideCommsWindow) << textItem(12) << separator()
          << command(A::EShowLMCommsWindow, 54) << buildSubmenu(M::ESharing, buildContext) << separator()
          << includedSet(CallActionsSet) << separator() << includedSet(SessionContactActionsSet, 39) << separator()
          << textItem(24) << separator() << command(A::ECopyMyRoomAttendees) << separator()
          << command(A::ELockAudioConference) << command(A::EUnlockAudioConference)
          << command(A::EViewParticipants) << command(A::EHideParticipants) << command(A::EDismissAllParticipants)
          << command(A::EMuteAllParticipants) << command(A::EUnmuteAllParticipants) << separator()
          << specialItem(210) << dynamicList(206);
        break;
    }
    case M::EContactCard:
        // ContactEditSet has no add command of its own, hence the extra entry. The menu is not on
        // any bar; MenuDefinitionsForSubmenu() can build it alone.
        c << includedSet(ContactEditSet) << command(A::EAddContact);
        break;
    case M::EContactGroups:
        c << dynamicList(196);
        break;
    case M::ECallAs:
        c << specialItem(211) << dynamicList(199);
        break;
    case M::EVoiceMail:
        c << command(A::EShowVoiceMails) << separator() << dynamicList(200);
        break;
    case M::ESharing:
        // The filter tells these commands apart by sharing mode: starting has the mildest rule,
        // while pausing, fitting and zooming need switch 384 and no session flag.
        // EShowAppWhenSharing is listed but removed each time the tree is filtered.
        c << command(A::EStartShare) << command(A::EPauseShare) << command(A::EResumeShare) << command(A::EStopShare)
          << command(A::EStopParticipantShare) << separator() << command(A::EShowAppWhenSharing)
          << command(A::EAllowParticipantShare) << separator() << command(A::EFitToScreenShare) << separator()
          << command(A::E50PercentShare) << command(A::E100PercentShare) << command(A::E200PercentShare)
          << separator() << command(A::EZoomInShare) << command(A::EZoomOutShare);
        break;
    case M::ETransferTo:
        // ETransferToMeeting and dynamic list 203 hang on the same switch, 483. With it off, list
        // 204 and text item 5 remain, along with all three separators.
        c << command(A::ETransferToMeeting) << separator() << dynamicList(203) << separator() << dynamicList(204)
          << separator() << textItem(5);
        break;
    case M::EConferenceWith:
        c << dynamicList(205) << separator() << textItem(7);
        break;
    case M::ECallHistory:
        c << command(A::EShowCallHistory, 65) << command(A::EClearCallHistory);
        break;
    case M::EChatHistory:
        c << command(A::EShowChatHistory, 64);
        if (!coreFeature())
            c << command(A::EMarkChatHistoryRead);
        c << separator();
        // Seven ids in one run. The filter drops 10026 to 10031 without the core feature, so the
        // menu then holds EShowChatHistory, EMarkChatHistoryRead, the separator and 10025; with
        // the feature it holds EShowChatHistory, the separator and all seven.
        for (int id = 10025; id <= 10031; ++id)
            c << registryAction(id);
        break;
    case M::EVoiceMailHistory:
        c << command(A::EShowVoiceMails, 66) << command(A::EClearVoiceMailHistory);
        break;
    case M::EContactActions:
        c << coreAction(18, 39) << coreAction(19);
        // Saving, cancelling and importing belong to the session's contact entries only. Built
        // from a menu bar's context, for instance inside EParticipant, the submenu gets neither
        // these three nor ERemoveContacts below.
        if (buildContext == SessionContactActionsSet)
            c << command(A::ESaveContact, 30) << command(A::ECancelContactEdit) << command(A::EImportFromDirectory);
        c << coreAction(15) << separator() << coreAction(16, 23) << coreAction(17) << emptySubmenu(M::EAddToGroup)
          << emptySubmenu(M::ERemoveFromGroup) << separator() << coreAction(21) << coreAction(22) << separator()
          << command(A::EAddContact) << coreAction(24, 24);
        // Removal is offered only where the menu was built for ContactActionsSet, the set that the
        // main window's EContacts menu includes.
        if (buildContext == ContactActionsSet)
            c << command(A::ERemoveContacts, 24);
        break;
    case M::ECallRecording:
        c << textItem(10) << textItem(11);
        break;
    case M::EMyRoom:
        // The submenu has its own switches in the filter, and within it the e-mail invitation also
        // needs 102. The other registry actions here have no rule and stay as long as the submenu
        // does.
        c << registryAction(R::ActionStartMeeting) << registryAction(R::ActionCopyMeetingLink)
          << registryAction(R::ActionEmailMeetingLink) << separator() << registryAction(R::ActionCopyGuestInvitation)
          << registryAction(R::ActionEmailGuestInvitation) << registryAction(R::ActionResetGuestLink);
        break;
    case M::EOwnContact:
        c << command(A::EChangeLocation) << command(A::EChangePicture);
        break;
    case M::EParticipant:
        // Muting and the presenter role are listed as pairs of opposite commands. No set contains
        // this menu, so it is obtained through MenuDefinitionsForSubmenu(), and its contact
        // submenu is then built in the context of the window's own bar.
        c << command(A::EMuteParticipant) << command(A::EUnmuteParticipant) << command(A::EParticipantInfo)
          << command(A::EDismissParticipant) << command(A::EGrantRole) << command(A::ERevokeRole)
          << separator() << buildSubmenu(M::EContactActions, buildContext);
        break;
    default:
        // Filled at run time (groups, call mode, call with, presence).
        LOG(4) << "Submenu" << menuId << "has no static definition";
        break;
    }
    return menu;
}

// Menu ids and command ids share this one switch, so the two numberings must not overlap; a clash
// would be a duplicate case and fail to compile. Captions are looked up on each call and so follow
// the translation installed at that time. The last argument, where given, is part of Qt's lookup
// key: altering it detaches the existing translations.
QString MenuDefinitions::textFor(int id)
{
    namespace A = MenuBarActionId;
    namespace M = MenuBarMenuId;
    switch (id) {
    case M::EApplication: {
        const QString name = QCoreApplication::applicationName();
        // The ampersand makes the next character the access key, so an application called Example
        // gets "&Example", with E as its key. An empty name would leave a bare ampersand, hence
        // the fallback title.
        return name.isEmpty() ? QCoreApplication::translate("MenuDefinitions", "&File") : QLatin1Char('&') + name;
    }
    case M::EEdit:
        return QCoreApplication::translate("MenuDefinitions", "&Edit");
    case M::EHelp:
        return QCoreApplication::translate("MenuDefinitions", "&Help");
    case M::EContacts:
        return QCoreApplication::translate("MenuDefinitions", "&Contacts", "menu title");
    case M::ECall:
        return QCoreApplication::translate("MenuDefinitions", "C&all", "menu title");
    case M::ECommunications:
    case M::ESession:
        return QCoreApplication::translate("MenuDefinitions", "C&ommunications", "menu title");
    case M::EView:
        return QCoreApplication::translate("MenuDefinitions", "&View", "menu title");
    case M::EMeetingView:
        // The meeting window's bar has the View menu too: this one arranges
        // the window's content (full screen, the participants).
        return QCoreApplication::translate("MenuDefinitions", "&Layout");
    case M::EMeetingCall:
        return QCoreApplication::translate("MenuDefinitions", "&Meeting", "menu title");
    case M::EContactCard:
        return QCoreApplication::translate("MenuDefinitions", "Contact &Card", "menu title");
    case M::EContactGroups:
        return QCoreApplication::translate("MenuDefinitions", "Contact &Groups", "menu title");
    case M::ECallAs:
        return QCoreApplication::translate("MenuDefinitions", "Call &As", "menu title");
    case M::EVoiceMail:
        return QCoreApplication::translate("MenuDefinitions", "&Voice Mail", "menu title");
    case M::ECallHistory:
        return QCoreApplication::translate("MenuDefinitions", "Call &History", "menu title");
    case M::EChatHistory:
        return QCoreApplication::translate("MenuDefinitions", "C&hat History", "menu title");
    case M::EVoiceMailHistory:
        return QCoreApplication::translate("MenuDefinitions", "Voice &Mail History", "menu title");
    case M::EMyRoom:
        return QCoreApplication::translate("MenuDefinitions", "My &Room", "menu title");
    case M::EOwnContact:
        return QCoreApplication::translate("MenuDefinitions", "&Own Contact", "menu title");
    case M::ESharing:
        return QCoreApplication::translate("MenuDefinitions", "&Sharing", "menu title");
    case M::ETransferTo:
        return QCoreApplication::translate("MenuDefinitions", "&Transfer To", "menu title");
    case M::EConferenceWith:
        return QCoreApplication::translate("MenuDefinitions", "&Conference With", "menu title");
    case M::ECallRecording:
        return QCoreApplication::translate("MenuDefinitions", "Call &Recording", "menu title");
    case M::EContactActions:
        return QCoreApplication::translate("MenuDefinitions", "&Contact", "menu title");
    case M::EAddToGroup:
        return QCoreApplication::translate("MenuDefinitions", "&Add to Group", "menu title");
    case M::ERemoveFromGroup:
        return QCoreApplication::translate("MenuDefinitions", "Re&move from Group", "menu title");
    case M::ECallWith:
        return QCoreApplication::translate("MenuDefinitions", "Call &With", "menu title");
    case A::ESignIn:
        return QCoreApplication::translate("MenuDefinitions", "&Sign In");
    case A::ECancelSignIn:
        return QCoreApplication::translate("MenuDefinitions", "&Cancel Sign-In");
    case A::ECut:
        return QCoreApplication::translate("MenuDefinitions", "Cu&t");
    case A::ECopy:
        return QCoreApplication::translate("MenuDefinitions", "&Copy");
    case A::EPaste:
        return QCoreApplication::translate("MenuDefinitions", "&Paste");
    case A::ESelectAll:
        return QCoreApplication::translate("MenuDefinitions", "Select &All");
    case A::EExit:
        return QCoreApplication::translate("MenuDefinitions", "E&xit");
    case A::ESignOut:
        return QCoreApplication::translate("MenuDefinitions", "Sign &Out");
    case A::EOpenRoom:
        return QCoreApplication::translate("MenuDefinitions", "Open &Room");
    case A::EToggleAudioCall:
        return QCoreApplication::translate("MenuDefinitions", "&Audio Call");
    case A::EToggleCallControl:
        return QCoreApplication::translate("MenuDefinitions", "Call &Controls");
    case A::EStepUp:
        return QCoreApplication::translate("MenuDefinitions", "Volume &Up");
    case A::EStepDown:
        return QCoreApplication::translate("MenuDefinitions", "Volume &Down");
    case A::ECallOptionFirst:
        return QCoreApplication::translate("MenuDefinitions", "Call Option &1");
    case A::ECallOptionSecond:
        return QCoreApplication::translate("MenuDefinitions", "Call Option &2");
    case A::ECallOptionThird:
        return QCoreApplication::translate("MenuDefinitions", "Call Option &3");
    case A::EToggleCoreCallFeature:
        return QCoreApplication::translate("MenuDefinitions", "Start Call &Feature");
    // The caption is Close Tab, whatever the id suggests. ECloseTab, the communications window's
    // command, is captioned just Close.
    case A::ECompactTabs:
        return QCoreApplication::translate("MenuDefinitions", "&Close Tab");
    case A::ENextTab:
        return QCoreApplication::translate("MenuDefinitions", "&Next Tab");
    case A::EPreviousTab:
        return QCoreApplication::translate("MenuDefinitions", "&Previous Tab");
    case A::EAlwaysOnTop:
        return QCoreApplication::translate("MenuDefinitions", "Always on &Top");
    case A::EChangeLocation:
        return QCoreApplication::translate("MenuDefinitions", "Change &Location...");
    case A::EChangePicture:
        return QCoreApplication::translate("MenuDefinitions", "Change &Picture...");
    case A::EStartSearch:
        return QCoreApplication::translate("MenuDefinitions", "&Search");
    case A::EOpenMyRoom:
        return QCoreApplication::translate("MenuDefinitions", "Open &My Room");
    case A::EShowContacts:
        return QCoreApplication::translate("MenuDefinitions", "Show &Contacts");
    case A::EShowDirectory:
        return QCoreApplication::translate("MenuDefinitions", "Show &Directory");
    case A::EMarkHistoryRead:
        return QCoreApplication::translate("MenuDefinitions", "Mark All as &Read");
    case A::EShowDialpad:
        return QCoreApplication::translate("MenuDefinitions", "Dial &Pad");
    case A::EShowWebViewFirst:
    case A::EShowWebViewSecond:
    case A::EShowWebViewThird:
    case A::EShowWebViewFourth:
        // The number comes from the id, not from the position in the menu, so the four ids must be
        // consecutive and in this order. If the filter leaves only the second page, its entry
        // still reads "Web Page 2". Translations have to keep the %1 placeholder.
        return QCoreApplication::translate("MenuDefinitions", "Web Page &%1").arg(id - A::EShowWebViewFirst + 1);
    case A::EShowHub:
        return QCoreApplication::translate("MenuDefinitions", "&Hub");
    case A::EShowBusyLampField:
        return QCoreApplication::translate("MenuDefinitions", "&Busy Lamp Field");
    case A::EShowCallHistory:
        return QCoreApplication::translate("MenuDefinitions", "Show Call &History");
    // One caption serves both commands, since each sits in its own history submenu, whose title
    // says what is cleared.
    case A::EClearCallHistory:
    case A::EClearVoiceMailHistory:
        return QCoreApplication::translate("MenuDefinitions", "C&lear History");
    case A::EShowChatHistory:
        return QCoreApplication::translate("MenuDefinitions", "Show C&hat History");
    case A::EMarkChatHistoryRead:
        return QCoreApplication::translate("MenuDefinitions", "Mark All Chats as &Read");
    case A::EShowVoiceMails:
        return QCoreApplication::translate("MenuDefinitions", "Show &Voice Mails");
    case A::ENewGroupChat:
        return QCoreApplication::translate("MenuDefinitions", "New &Group Chat");
    case A::ENewSpace:
        return QCoreApplication::translate("MenuDefinitions", "New &Space");
    case A::ENewContact:
        return QCoreApplication::translate("MenuDefinitions", "New &Contact");
    case A::ENewContactGroup:
        return QCoreApplication::translate("MenuDefinitions", "New Contact Gro&up");
    case A::ERemoveContacts:
        return QCoreApplication::translate("MenuDefinitions", "&Remove Contact");
    case A::EAddContact:
        return QCoreApplication::translate("MenuDefinitions", "A&dd to Contacts");
    case A::ERequestCall:
        return QCoreApplication::translate("MenuDefinitions", "&Request a Call");
    case A::ECloseTab:
        return QCoreApplication::translate("MenuDefinitions", "&Close");
    case A::EShowMainWindow:
        return QCoreApplication::translate("MenuDefinitions", "Show &Main Window");
    case A::EShowInCallDialpad:
        return QCoreApplication::translate("MenuDefinitions", "&Dial Pad");
    case A::EShowCommsWindow:
        return QCoreApplication::translate("MenuDefinitions", "Show in &Window");
    case A::EOpenCommsTab:
        return QCoreApplication::translate("MenuDefinitions", "Show in &Tab");
    case A::EHideCommsWindow:
        return QCoreApplication::translate("MenuDefinitions", "&Hide Window");
    case A::ELockAudioConference:
        return QCoreApplication::translate("MenuDefinitions", "&Lock Conference");
    case A::EUnlockAudioConference:
        return QCoreApplication::translate("MenuDefinitions", "&Unlock Conference");
    case A::EEnterFullScreen:
        return QCoreApplication::translate("MenuDefinitions", "Enter &Full Screen");
    case A::EExitFullScreen:
        return QCoreApplication::translate("MenuDefinitions", "Exit &Full Screen");
    case A::EViewParticipants:
        return QCoreApplication::translate("MenuDefinitions", "Show &Participants");
    case A::EHideParticipants:
        return QCoreApplication::translate("MenuDefinitions", "Hide &Participants");
    case A::EDismissAllParticipants:
        return QCoreApplication::translate("MenuDefinitions", "&Dismiss All Participants");
    case A::EMuteAllParticipants:
        return QCoreApplication::translate("MenuDefinitions", "&Mute All Participants");
    case A::EUnmuteAllParticipants:
        return QCoreApplication::translate("MenuDefinitions", "U&nmute All Participants");
    case A::EShowLMCommsWindow:
        return QCoreApplication::translate("MenuDefinitions", "Show &Meeting Window");
    case A::EStartShare:
        return QCoreApplication::translate("MenuDefinitions", "&Start Sharing");
    case A::EPauseShare:
        return QCoreApplication::translate("MenuDefinitions", "&Pause Sharing");
    case A::EResumeShare:
        return QCoreApplication::translate("MenuDefinitions", "&Resume Sharing");
    case A::EFitToScreenShare:
        return QCoreApplication::translate("MenuDefinitions", "&Fit to Window");
    // The percent signs in these three captions stay literal because arg() is not called on them.
    case A::E50PercentShare:
        return QCoreApplication::translate("MenuDefinitions", "&50%");
    case A::E100PercentShare:
        return QCoreApplication::translate("MenuDefinitions", "&100%");
    case A::E200PercentShare:
        return QCoreApplication::translate("MenuDefinitions", "&200%");
    case A::EZoomInShare:
        return QCoreApplication::translate("MenuDefinitions", "Zoom &In");
    case A::EZoomOutShare:
        return QCoreApplication::translate("MenuDefinitions", "Zoom &Out");
    case A::EStopShare:
        return QCoreApplication::translate("MenuDefinitions", "S&top Sharing");
    case A::EStopParticipantShare:
        return QCoreApplication::translate("MenuDefinitions", "Stop Participant's Shar&e");
    case A::EShowAppWhenSharing:
        return QCoreApplication::translate("MenuDefinitions", "Show the &Application While Sharing");
    case A::EAllowParticipantShare:
        return QCoreApplication::translate("MenuDefinitions", "&Allow Participants to Share");
    case A::ECopyMyRoomAttendees:
        return QCoreApplication::translate("MenuDefinitions", "&Copy Attendees");
    case A::ESaveContact:
        return QCoreApplication::translate("MenuDefinitions", "&Save Contact");
    case A::ECancelContactEdit:
        return QCoreApplication::translate("MenuDefinitions", "Cancel &Editing");
    case A::EImportFromDirectory:
        return QCoreApplication::translate("MenuDefinitions", "&Import from Directory");
    // The entries of a participant's row: its mute toggle, a message to
    // them, their dismissal and the presenter role.
    case A::EMuteParticipant:
        return QCoreApplication::translate("MenuDefinitions", "&Mute");
    case A::EUnmuteParticipant:
        return QCoreApplication::translate("MenuDefinitions", "&Unmute");
    case A::EParticipantInfo:
        return QCoreApplication::translate("MenuDefinitions", "Send &Message");
    case A::EDismissParticipant:
        return QCoreApplication::translate("MenuDefinitions", "&Dismiss");
    case A::EGrantRole:
        return QCoreApplication::translate("MenuDefinitions", "Make &Presenter");
    case A::ERevokeRole:
        return QCoreApplication::translate("MenuDefinitions", "&Revoke Presenter");
    case A::EShowVideoPreview:
        return QCoreApplication::translate("MenuDefinitions", "Show &Video Preview");
    case A::EHideVideoPreview:
        return QCoreApplication::translate("MenuDefinitions", "Hide &Video Preview");
    case A::EEndMeeting:
        return QCoreApplication::translate("MenuDefinitions", "&End Meeting");
    // Ids without a case give a null string and no log line, so a caller can test for it and take
    // the text from elsewhere. A new command or menu needs a case here to get a caption from this
    // function.
    default:
        return QString();
    }
}
