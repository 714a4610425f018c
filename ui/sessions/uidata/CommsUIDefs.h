#pragma once

// The value sets that a session's UI data object shares with its pages:
// which information pane is open, how the session is presented and which
// view fills the session's main area (CommsUIDefs.ShownInWindow and so on).

#include <QObject>

namespace CommsUIDefs {
Q_NAMESPACE

// The pane beside the conversation.
enum InfoPaneView { None = 0, VCard = 1, RoomInfo = 2, Files = 3, Participants = 4 };
Q_ENUM_NS(InfoPaneView)

// How the session is presented. A session starts NotShown; CloseUi asks for
// its user interface to be closed.
enum UiShowMode { ShownAsTab = 4, ShownInWindow = 5, NotShown = 6, CloseUi = 7 };
Q_ENUM_NS(UiShowMode)

// The view in the session's main area, chosen by the page. CommsLocalVideo
// shows the own video large; CommsRemoteVideo is the view it falls back to.
enum CommsUIState {
    CommsNone = 0,
    CommsInit = 1,
    CommsChat = 2,
    CommsAudioCall = 3,
    CommsRemoteVideo = 4,
    CommsLocalVideo = 5,
    CommsShare = 6
};
Q_ENUM_NS(CommsUIState)

} // namespace CommsUIDefs
