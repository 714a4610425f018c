#pragma once

// Why a meeting of the meeting-guest client ended or could not be joined;
// the live-meeting login window shows one text per code
// (LiveMeeting.Dismissed and so on). None means the meeting has not ended.

#include <QObject>

namespace LiveMeeting {
Q_NAMESPACE

enum CloseCode {
    None = 0,
    Dismissed = 1,
    Closed = 2,
    TimeLimitReached = 3,
    NotFound = 4,
    NotStarted = 5,
    NetworkLost = 6
};
Q_ENUM_NS(CloseCode)

} // namespace LiveMeeting
