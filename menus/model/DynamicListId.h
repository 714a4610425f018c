#pragma once

// The lists of menu entries that providers fill while the client runs
// (sessions, participants, contact groups, voice mails and so on), named by
// the menu that shows them.

#include <QObject>

namespace DynamicListId {
Q_NAMESPACE

enum ListId {
    ERedialList = 196,
    ECallDevicesList = 197,
    ECallWithList = 198,
    EVoiceMailList = 199,
    EVoiceMailHistoryList = 200,
    EContactGroupsList = 201,
    ECommunicationsList = 202,
    ETransferTargetsList = 203,
    ETransferSessionsList = 204,
    EConferenceSessionsList = 205,
    EParticipantsList = 206
};
Q_ENUM_NS(ListId)

} // namespace DynamicListId
