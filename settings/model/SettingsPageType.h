#pragma once

// The pages of the settings window, one page per type at most. Invalid
// stands for no page.

#include <QObject>

namespace SettingsPageType {
Q_NAMESPACE

enum PageType {
    Invalid = -1,
    General = 0,
    Media = 1,
    IncomingCalls = 2,
    OutgoingCalls = 3,
    VoiceMail = 4,
    Services = 5,
    Extensions = 6,
    Advanced = 7
};
Q_ENUM_NS(PageType)

} // namespace SettingsPageType
