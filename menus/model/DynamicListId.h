#pragma once

// The lists of menu entries that providers fill while the client runs
// (sessions, participants, contact groups, calling identities and so on),
// named after what each list shows.

#include <QObject>

namespace DynamicListId {
Q_NAMESPACE

enum ListId {
    EContactGroupMenusList = 196,
    ECallDevicesList = 197,
    ECallWithList = 198,
    ECallAsIdentitiesList = 199,
    EVoiceMailHistoryList = 200,
    EOptionsList = 201,
    ECommunicationsList = 202,
    ETransferTargetsList = 203,
    ETransferSessionsList = 204,
    EConferenceSessionsList = 205,
    EParticipantsList = 206
};
Q_ENUM_NS(ListId)

} // namespace DynamicListId
