#pragma once

// The kinds of window that show a menu bar, as bits, so that a menu entry
// can name the windows it belongs in with one mask.

#include <QObject>

namespace MenuBarWindowType {
Q_NAMESPACE

enum WindowType {
    EMainWindow = 2,
    ECommunicationsWindow = 4,
    // A communications window while the core runs in global mode.
    EGlobalCommunicationsWindow = 8,
    ELoginWindow = 16,
    ELiveMeetingLoginWindow = 32
};
Q_ENUM_NS(WindowType)

} // namespace MenuBarWindowType
