#pragma once

// The entries of a session's menus that stand for one of the session's
// call-menu actions: each value is the id of that action among the
// session's actions (CommunicationsWindowMenuActions), so an entry follows
// the action of the same number.

#include <QObject>

namespace MenuBarTextId {
Q_NAMESPACE

enum TextId {
    EEndCommunication = 0,
    EParticipants = 1,
    EMute = 2,
    EHold = 3,
    ETransferCall = 4,
    ETransferCallNew = 5,
    EAddParticipants = 6,
    EAddParticipantsNew = 7,
    ECallPark = 8,
    ECallRecordSubmenu = 9,
    ECallRecordStart = 10,
    ECallRecordStop = 11,
    EClearChatHistory = 12,
    EGroupChat = 13,
    EContactActionFirst = 14,
    EContactActionSecond = 15,
    EContactActionThird = 16,
    EContactActionFourth = 17,
    EContactActionFifth = 18,
    EContactActionSixth = 19,
    EShowWindow = 20,
    ECloseUi = 21,
    EHideWindow = 22,
    EAlwaysOnTop = 23,
    EWebPop = 24
};
Q_ENUM_NS(TextId)

} // namespace MenuBarTextId
