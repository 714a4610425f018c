#pragma once

// Whether the owner of a room has let a waiting guest in. A session that
// has asked nothing stays Unknown, which is what the room pages expect of a
// session without a pending request.

#include <QObject>

namespace RoomApprovalState {
Q_NAMESPACE

enum State { Unknown = 0, Pending = 1, Approved = 2, Denied = 3 };
Q_ENUM_NS(State)

} // namespace RoomApprovalState
