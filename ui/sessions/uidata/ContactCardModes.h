#pragma once

// What a contact card is doing: showing a contact, taking a new one,
// editing one, or showing one that cannot be changed.

#include <QObject>

namespace ContactCardModes {
Q_NAMESPACE

enum Mode { None = 0, ViewMode = 1, AddMode = 2, EditMode = 3, ReadOnlyMode = 4 };
Q_ENUM_NS(Mode)

} // namespace ContactCardModes
