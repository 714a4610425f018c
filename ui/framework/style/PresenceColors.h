#pragma once

// The style colour that marks a presence state in lists, cards and the
// participant pane.

#include <QString>

namespace PresenceColors {
// The style colour name of a PresenceState value.
QString nameOf(int state);
} // namespace PresenceColors
