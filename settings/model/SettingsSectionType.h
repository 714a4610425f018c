#pragma once

// The sections of the settings pages, in the order the pages show them.
// Each page builds the sections of its own kinds (General 0 to 7, Media 8
// to 10, and so on).

#include <QObject>

namespace SettingsSectionType {
Q_NAMESPACE

enum SectionType {
    Language = 0,
    StartAndSignIn = 1,
    SessionOptions = 2,
    GeneralReserved = 3,
    LayoutOptions = 4,
    CoreNotice = 5,
    DisplayOptions = 6,
    CoreModeChoice = 7,
    AudioDevices = 8,
    VideoDevices = 9,
    MediaCommand = 10,
    IncomingCalls = 11,
    OutgoingCalls = 12,
    DefaultCallApplication = 13,
    VoiceMail = 14,
    HubAccess = 15,
    BusyLampField = 16,
    PresenceForwarding = 17,
    AgentState = 18,
    CallControlMode = 19,
    ExtensionOptions = 20,
    ExtensionsReserved = 21,
    ExtensionList = 22,
    Diagnostics = 23,
    Proxy = 24,
    Credentials = 25,
    AdvancedReserved = 26
};
Q_ENUM_NS(SectionType)

} // namespace SettingsSectionType
