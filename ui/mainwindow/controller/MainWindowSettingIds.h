#pragma once

// The numbers the main window controller's sources share: local settings of
// its place and sizes (global scope), account settings of its stored
// choices, client configuration ids and left-pane views.
namespace MainWindowIds {

// Local settings (global scope).
constexpr int PositionXSetting = 39;
constexpr int PositionYSetting = 40;
constexpr int LeftAreaWidthSetting = 41;
constexpr int HeightSetting = 42;
constexpr int CommunicationAreaWidthSetting = 43;
// Whether the window was maximised (or full screen) when it was stored.
constexpr int MaximisedSetting = 44;
constexpr int PlacementKindSetting = 47;
constexpr int SecondPointXSetting = 34;
constexpr int SecondPointYSetting = 35;
constexpr int UiLanguageSetting = 61;
// The placement kind the main window saves; kind 1 names a second point.
constexpr int MainWindowPlacementKind = 2;
constexpr int SecondPointPlacementKind = 1;

// Account settings.
constexpr int ShowOfflineContactsSetting = 0;
constexpr int SingleClickModeSetting = 41;
constexpr int FavoritesOnTopSetting = 42;
constexpr int DarkModeSetting = 43;

// Client configuration.
constexpr int PresenceSettingsEntryConfiguration = 16;
constexpr int VoiceMailNumbersConfiguration = 110;
constexpr int TimelineConfiguration = 153;
constexpr int TimelineModeConfiguration = 154;
constexpr int TabbedModeConfiguration = 157;
constexpr int MessagingConfiguration = 384;
constexpr int CustomHeaderConfiguration = 462;
constexpr int CustomHeaderHeightConfiguration = 465;
constexpr int BrandedHeaderConfiguration = 418;
constexpr int BrandedHeaderHeightConfiguration = 420;
constexpr int ExecutiveSelectorConfiguration = 483;

// Left-pane views (LeftPaneButtonsModel::ButtonType).
constexpr int ServiceHomeView = 0;
constexpr int ContactsView = 1;
constexpr int ServiceHomeHubView = 2;
constexpr int CallHistoryView = 3;
constexpr int ChatHistoryView = 4;
constexpr int DialpadView = 5;
constexpr int DirectoryView = 6;
constexpr int WebView = 7;
constexpr int HubView = 8;
constexpr int SettingsView = 9;

// The dial-data item that holds the voice-mail number.
constexpr int VoiceMailNumberItem = 20;
// The flag with which dial data stands in for a list selection in the
// second selection tracker.
constexpr int DialTargetFlag = 1;

// The UI language when none was chosen.
constexpr const char *DefaultLanguage = "en";

} // namespace MainWindowIds
