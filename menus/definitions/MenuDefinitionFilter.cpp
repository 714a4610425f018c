/*
 * Walks a window's menu tree and cuts out the nodes whose switches are off. filterAll() hands the
 * top-level list to filterList(), which asks accepts() about each node and descends into the
 * submenus it keeps; accepts() picks the rule by node kind and passes commands and submenus on to
 * two tables of configuration ids. The rules read the configuration, the core feature, the window
 * type and the session flag, not the neighbours of a node, so each verdict stands alone. The
 * definitions are held by plain pointer and must outlive the filter.
 */
#include "menus/definitions/MenuDefinitionFilter.h"

#include "commscore/CoreVariant.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "platform/Log.h"

namespace {

using FilterNode = MenuDefinitionNode;
using FilterKind = MenuDefinitionNode::Kind;

bool filterCoreFeature()
{
    return CoreVariant::isConferaVariant();
}

} // namespace

MenuDefinitionFilter::MenuDefinitionFilter(CoreConfiguration *configuration, MenuDefinitions *definitions,
                                           int sessionFlag)
    : m_configuration(configuration)
    , m_definitions(definitions)
    , m_sessionFlag(sessionFlag != 0)
{
    if (!configuration)
        LOG(4) << "Menu definitions filtered without a client configuration: every switch reads as off";
}

QString MenuDefinitionFilter::plainDirectoryValue()
{
    return QStringLiteral("directory");
}

QString MenuDefinitionFilter::localDirectoryValue()
{
    return QStringLiteral("localdirectory");
}

QString MenuDefinitionFilter::shareModeBasic()
{
    return QStringLiteral("app");
}

QString MenuDefinitionFilter::shareModeNone()
{
    return QStringLiteral("view");
}

// The QPointer turns null if the configuration is destroyed; from then on each switch reads as
// off, with no further log line.
bool MenuDefinitionFilter::cfg(int id) const
{
    return m_configuration && m_configuration->boolValue(id);
}

QString MenuDefinitionFilter::text(int id) const
{
    return m_configuration ? m_configuration->stringValue(id) : QString();
}

void MenuDefinitionFilter::filterAll()
{
    if (!m_definitions) {
        LOG(4) << "No menu definitions to filter";
        return;
    }
    filterList(m_definitions->nodes());
}

void MenuDefinitionFilter::filterList(QList<MenuDefinitionNode> &nodes)
{
    // The index advances only past a kept node. Removing b from a, b, c moves c to index 1, which
    // must be looked at next; stepping on would skip it.
    for (int i = 0; i < nodes.size();) {
        if (!accepts(nodes.at(i))) {
            LOG(0) << "Menu node" << int(nodes.at(i).kind) << nodes.at(i).id << "removed by the configuration";
            nodes.removeAt(i);
            continue;
        }
        // Children are visited only after their submenu was accepted, since a rejected submenu has
        // already taken its whole subtree with it.
        if (nodes.at(i).kind == FilterKind::Submenu)
            filterList(nodes[i].children);
        ++i;
    }
}

bool MenuDefinitionFilter::accepts(const MenuDefinitionNode &node) const
{
    switch (node.kind) {
    case FilterKind::CoreAction:
    case FilterKind::TextItem:
    case FilterKind::IncludedSet:
    case FilterKind::SpecialItem:
    case FilterKind::Separator:
        return true;
    case FilterKind::RegistryAction:
        if (node.id == ActionRegistry::ActionIncomingCallSettings
            || node.id == ActionRegistry::ActionOutgoingCallSettings)
            return cfg(236) && !cfg(427);
        if (node.id == ActionRegistry::ActionEmailGuestInvitation)
            return cfg(102);
        // MenuDefinitions builds ids 10025 to 10031 as one run, but 10025 lies outside this range
        // and is kept without the core feature.
        if (node.id >= 10026 && node.id <= 10031)
            return filterCoreFeature();
        return true;
    case FilterKind::Command:
        return isActionEnabledByConfig(node.id);
    case FilterKind::DynamicList:
        if (node.id == 197)
            return cfg(426);
        if (node.id == 203)
            return cfg(483);
        return true;
    case FilterKind::Submenu:
        return isSubmenuEnabledByConfig(node.id);
    case FilterKind::None:
    case FilterKind::Unset:
        break;
    }
    LOG(4) << "Menu node of kind" << int(node.kind) << "is not known to the filter";
    LOG(4) << "The node" << node.id << "is kept";
    return true;
}

bool MenuDefinitionFilter::isActionEnabledByConfig(int actionId) const
{
    namespace A = MenuBarActionId;
    // Each switch counts as 0 or 1: with 153 and 157 on and 124 off the sum is 2, which is enough.
    const auto atLeastTwo = [this](int a, int b, int c) { return int(cfg(a)) + int(cfg(b)) + int(cfg(c)) >= 2; };
    const bool globalWindow = m_definitions
        && m_definitions->windowType() == MenuBarWindowType::EGlobalCommunicationsWindow;
    switch (actionId) {
    case A::EToggleCallControl:
    case A::EStepUp:
    case A::EStepDown:
        return cfg(124);
    case A::EChangeLocation:
        return cfg(12);
    case A::EChangePicture:
        return cfg(12) && !filterCoreFeature();
    case A::EOpenMyRoom:
        return cfg(96) || cfg(499);
    case A::EShowDirectory:
        return cfg(187);
    case A::EMarkHistoryRead:
        return atLeastTwo(153, 157, 124);
    case A::EShowDialpad:
    case A::EShowInCallDialpad:
        return cfg(124) || cfg(412);
    case A::EShowWebViewFirst:
        return cfg(438);
    case A::EShowWebViewSecond:
        return cfg(439);
    case A::EShowWebViewThird:
        return cfg(440);
    case A::EShowWebViewFourth:
        return cfg(441);
    case A::EShowHub:
        return cfg(459);
    case A::EShowBusyLampField:
        return cfg(189);
    case A::EShowVoiceMails:
        return cfg(153);
    case A::ENewGroupChat:
        return cfg(157) && cfg(492);
    case A::ENewSpace:
        return filterCoreFeature();
    case A::EShowCommsWindow:
    case A::EOpenCommsTab:
    case A::EHideCommsWindow:
        return cfg(157) || cfg(124) || cfg(412);
    case A::ELockAudioConference:
    case A::EUnlockAudioConference:
    case A::EMuteAllParticipants:
    case A::EUnmuteAllParticipants:
    case A::EMuteParticipant:
    case A::EUnmuteParticipant:
        return cfg(107);
    case A::EViewParticipants:
    case A::EHideParticipants:
        // The global communications window keeps its participants entries whatever the switches
        // say; elsewhere they follow the same rule as the dismissal commands below.
        if (globalWindow)
            return true;
        return cfg(157) || (cfg(412) && cfg(107));
    case A::EDismissAllParticipants:
    case A::EDismissParticipant:
        return cfg(157) || (cfg(412) && cfg(107));
    case A::EImportFromDirectory: {
        // Case is ignored here, unlike in the comparisons of text 358. Without a configuration the
        // text is empty and matches neither value, so this command stays although the switches
        // read as off.
        const QString value = text(34);
        return value.compare(plainDirectoryValue(), Qt::CaseInsensitive) != 0
            && value.compare(localDirectoryValue(), Qt::CaseInsensitive) != 0;
    }
    case A::EShowLMCommsWindow:
        return cfg(205) || filterCoreFeature();
    // The three sharing rules differ in strictness. With 357 on, 384 off, text 358 equal to "app"
    // and no session flag, starting is kept while stopping, pausing and zooming go. With the
    // session flag set, 357 alone keeps start and stop, and the pause and zoom group is always
    // removed.
    case A::EStartShare:
        return cfg(357)
            && (m_sessionFlag || cfg(384) || text(358) == shareModeBasic() || text(358) == shareModeNone());
    case A::EPauseShare:
    case A::EResumeShare:
    case A::EFitToScreenShare:
    case A::E50PercentShare:
    case A::E100PercentShare:
    case A::E200PercentShare:
    case A::EZoomInShare:
    case A::EZoomOutShare:
        return !m_sessionFlag && cfg(384) && text(358) != shareModeNone() && cfg(357);
    case A::EStopShare:
        return cfg(357) && (m_sessionFlag || (cfg(384) && text(358) != shareModeNone()));
    // Switch 357 is not asked here, but the ESharing submenu that holds these commands depends on
    // it, so they go with their parent when it is off.
    case A::EStopParticipantShare:
    case A::EAllowParticipantShare:
        return cfg(384) && cfg(362) && text(358) != shareModeNone();
    // Removed under every configuration, although the ESharing submenu is built with it.
    case A::EShowAppWhenSharing:
        return false;
    case A::ETransferToMeeting:
        return cfg(483);
    case A::EParticipantInfo:
        return cfg(157);
    case A::EGrantRole:
    case A::ERevokeRole:
        return cfg(157) && cfg(97);
    case A::ECopyMyRoomAttendees:
        return cfg(96);
    default:
        return true;
    }
}

bool MenuDefinitionFilter::isSubmenuEnabledByConfig(int menuId) const
{
    namespace M = MenuBarMenuId;
    switch (menuId) {
    case M::ECall:
        return cfg(124) || cfg(412) || cfg(236);
    case M::ECommunications:
        return cfg(157) || cfg(124) || cfg(412);
    case M::ECallAs:
        return cfg(483);
    // A text in 156 is enough to keep the submenu. With 153 off, its EShowVoiceMails command is
    // still removed, leaving the separator and dynamic list 200.
    case M::EVoiceMail:
        return !text(156).isEmpty() || cfg(153);
    case M::ESharing:
        return cfg(357);
    case M::ETransferTo:
        return cfg(112);
    case M::EConferenceWith:
        // The core's action-availability check: conference calls need one of
        // the two call actions the configuration offers.
        return cfg(124) || cfg(412);
    case M::ECallHistory:
        return cfg(256);
    case M::EChatHistory:
        return cfg(157);
    case M::EVoiceMailHistory:
        return cfg(153);
    case M::ECallRecording:
        return cfg(115);
    // Stricter than the rule for EOpenMyRoom: with 96 as the only switch on, that command stays
    // and this submenu goes.
    case M::EMyRoom:
        return cfg(499) || (cfg(96) && (cfg(479) || cfg(100)));
    case M::EOwnContact:
    case M::EPresence:
        return cfg(12);
    // A choice of mode needs at least two modes: 124 and 412 on give 2 and keep the submenu, while
    // 131 alone gives 1 and removes it.
    case M::ECallMode: {
        const int count = int(cfg(124)) + int(cfg(131)) + int(cfg(412));
        const bool globalWindow = m_definitions
            && m_definitions->windowType() == MenuBarWindowType::EGlobalCommunicationsWindow;
        return count >= 2 && !globalWindow;
    }
    default:
        return true;
    }
}
