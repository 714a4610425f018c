#pragma once

// The submenus of the menu bars and of the menus built from them. Pages look
// some of them up to fill or follow them (MenuBarMenuId.ESharing and so on).

#include <QObject>

namespace MenuBarMenuId {
Q_NAMESPACE

enum MenuId {
    EApplication = 67,
    EEdit = 68,
    EContacts = 69,
    ECall = 70,
    ECommunications = 71,
    EMeetingView = 72,
    EMeetingCall = 73,
    EView = 74,
    EHelp = 75,
    ESession = 76,
    EContactCard = 77,
    EContactGroups = 78,
    ECallAs = 79,
    EVoiceMail = 80,
    ESharing = 81,
    ETransferTo = 82,
    EConferenceWith = 83,
    ECallHistory = 84,
    EChatHistory = 85,
    EVoiceMailHistory = 86,
    EContactActions = 87,
    EAddToGroup = 88,
    ERemoveFromGroup = 89,
    ECallRecording = 90,
    EMyRoom = 91,
    EOwnContact = 92,
    EParticipant = 93,
    ECallMode = 94,
    ECallWith = 95,
    EPresence = 96
};
Q_ENUM_NS(MenuId)

} // namespace MenuBarMenuId
