/*
 * Holds the palette as constant tables and hands each out as a vector: the default colours, the
 * rules by which some colours follow others, the replacements for the earlier look, and the pairs
 * that need enough contrast. The tables are joined only by colour name, written as text, so the
 * compiler does not notice a misspelt or renamed entry. A name changed in one table has to change
 * in every row of the others that uses it. Derived defaults repeat what the rules yield in light
 * mode, so a new base value has to be copied to its followers by hand.
 */
#include "ui/framework/style/DefaultPalette.h"

namespace {

using Choice = DefaultPalette::Choice;

// Values of derived colours are what their rule gives in light mode, so the
// defaults and the rules agree.
const DefaultPalette::Color defaultColors[] = {
    // Base colours: they have no rule.
    {"PureWhite", "#FFFFFF", 2},
    {"PureBlack", "#000000", 2},
    {"Gray10", "#F4F5F7", 2},
    {"Gray20", "#E6E8EC", 2},
    {"Gray30", "#CDD1D7", 2},
    {"Gray40", "#A6ADB7", 2},
    {"Gray50", "#808894", 2},
    {"Gray60", "#5C6370", 2},
    {"Gray70", "#434952", 2},
    {"Gray80", "#30343B", 2},
    {"Gray90", "#222529", 2},
    {"Gray100", "#16181B", 2},
    {"PrimaryButton", "#1D5FC2", 0},
    {"AccentLight", "#8AB4F8", 2},
    {"SymbolicGreen", "#2E9E4F", 1},
    {"SymbolicOrange", "#D97706", 1},
    {"SymbolicRed", "#D02E2E", 1},
    {"SymbolicRedLight", "#FF8A80", 2},
    {"CallButton", "#1B7A3C", 1},
    {"FileAvatarBackground", "#56677F", 2},
    {"AppNotification", "#5E45B8", 2},
    {"SharingBarBackground", "#B3261E", 2},
    {"LoginBackground", "#12325E", 0},
    // Followers: each has a rule below.
    {"MainBackground", "#F4F5F7", 0},
    {"ContentBackground", "#FFFFFF", 0},
    {"PrimaryBackground", "#FFFFFF", 2},
    {"ChatBackground", "#F4F5F7", 1},
    {"CallBackground", "#222529", 1},
    {"SearchBackground", "#E6E8EC", 2},
    {"SearchBackgroundFocus", "#FFFFFF", 1},
    {"HighlightedBackground", "#E6E8EC", 1},
    {"Overlay", "#000000", 2},
    {"HoverBackground", "#000000", 1},
    {"DisabledBackground", "#E6E8EC", 2},
    {"ErrorBackground", "#D02E2E", 2},
    {"NotificationBackground", "#FFFFFF", 2},
    {"NotificationOutline", "#CDD1D7", 2},
    {"ToasterBackground", "#222529", 2},
    {"ToasterOutline", "#30343B", 2},
    {"TooltipBackground", "#30343B", 2},
    {"AppNotificationBackground", "#5E45B8", 2},
    {"UnselectedTabBackground", "#E6E8EC", 2},
    {"CellSelectedBackground", "#1D5FC2", 2},
    {"ListHoverBackground", "#000000", 2},
    {"ListSelectedBackground", "#1D5FC2", 1},
    {"ActiveListBackgroundMask", "#000000", 2},
    {"ActiveListHoverBackground", "#000000", 2},
    {"ActiveListSelectedBackground", "#1D5FC2", 2},
    {"SelectedNavIconBackground", "#1D5FC2", 2},
    {"AvatarBackground", "#CDD1D7", 2},
    {"BadgeBackground", "#1D5FC2", 2},
    {"ScrollBar", "#808894", 2},
    {"WidgetOn", "#1D5FC2", 2},
    {"WidgetOff", "#808894", 2},
    {"WidgetReverse", "#FFFFFF", 2},
    {"FocusRing", "#1D5FC2", 2},
    {"PrimaryText", "#16181B", 0},
    {"SecondaryText", "#434952", 0},
    {"DimmedText", "#5C6370", 2},
    {"DisabledText", "#A6ADB7", 1},
    {"Headers", "#16181B", 1},
    {"PrimaryContentText", "#16181B", 2},
    {"SecondaryContentText", "#434952", 2},
    {"AccentText", "#1D5FC2", 1},
    {"AccentSearchResults", "#1D5FC2", 2},
    {"AccentUnread", "#1D5FC2", 2},
    {"AccentMissedCalls", "#D02E2E", 2},
    {"ErrorText", "#D02E2E", 2},
    {"IncomingChatText", "#16181B", 2},
    {"OutgoingChatText", "#16181B", 2},
    {"NotificationText", "#16181B", 2},
    {"ToasterText", "#FFFFFF", 2},
    {"TooltipText", "#FFFFFF", 2},
    {"AppNotificationText", "#FFFFFF", 2},
    {"SharingBarText", "#FFFFFF", 2},
    {"BadgeText", "#FFFFFF", 2},
    {"UnselectedTabText", "#434952", 2},
    {"SelectedTab", "#1D5FC2", 2},
    {"PrimaryLoginText", "#FFFFFF", 1},
    {"SecondaryLoginText", "#E6E8EC", 2},
    {"LoginCellBackground", "#FFFFFF", 2},
    {"LoginTextSelected", "#1D5FC2", 2},
    {"Icon", "#434952", 1},
    {"SelectedIcon", "#1D5FC2", 1},
    {"NavIcon", "#5C6370", 1},
    {"SelectedNavIcon", "#1D5FC2", 1},
    {"AvatarIcon", "#5C6370", 2},
    {"MainHeaderButton", "#E6E8EC", 2},
    {"MainHeaderButtonIcon", "#30343B", 2},
    {"PrimaryButtonReverse", "#FFFFFF", 2},
    {"CallButtonReverse", "#FFFFFF", 2},
    {"ChatButton", "#1D5FC2", 2},
    {"ChatButtonReverse", "#FFFFFF", 2},
    {"InfoButton", "#5C6370", 2},
    {"InfoButtonReverse", "#FFFFFF", 2},
    {"CallControlButton", "#FFFFFF", 2},
    {"CallControlButtonReverse", "#FFFFFF", 2},
    {"CallControlButtonSelected", "#FFFFFF", 2},
    {"ActiveSpeaker", "#2E9E4F", 2},
    {"Separators", "#E6E8EC", 1},
    {"PrimarySeparator", "#CDD1D7", 2},
};

// The choice decides how the names after it are read. ByDarkMode takes the light name, then the
// dark one: MainBackground is Gray10 (#F4F5F7) in light mode and Gray100 (#16181B) in dark. Fixed
// follows one name, so HoverBackground changes with Overlay, from PureBlack to PureWhite. Contrast
// names a background first and then two candidates for use on it. Names a choice does not need are
// null. The last number is not reflected in the default table: HoverBackground stands there as
// plain #000000 although its rule carries 0.06.
const DefaultPalette::Rule derivationRules[] = {
    {"MainBackground", Choice::ByDarkMode, "Gray10", "Gray100", nullptr, nullptr, 1.0},
    {"ContentBackground", Choice::ByDarkMode, "PureWhite", "Gray90", nullptr, nullptr, 1.0},
    {"PrimaryBackground", Choice::Fixed, "ContentBackground", nullptr, nullptr, nullptr, 1.0},
    {"ChatBackground", Choice::ByDarkMode, "Gray10", "Gray100", nullptr, nullptr, 1.0},
    {"CallBackground", Choice::ByDarkMode, "Gray90", "Gray100", nullptr, nullptr, 1.0},
    {"SearchBackground", Choice::ByDarkMode, "Gray20", "Gray80", nullptr, nullptr, 1.0},
    {"SearchBackgroundFocus", Choice::ByDarkMode, "PureWhite", "Gray70", nullptr, nullptr, 1.0},
    {"HighlightedBackground", Choice::ByDarkMode, "Gray20", "Gray80", nullptr, nullptr, 1.0},
    {"Overlay", Choice::ByDarkMode, "PureBlack", "PureWhite", nullptr, nullptr, 1.0},
    {"HoverBackground", Choice::Fixed, "Overlay", nullptr, nullptr, nullptr, 0.06},
    {"DisabledBackground", Choice::ByDarkMode, "Gray20", "Gray80", nullptr, nullptr, 1.0},
    {"ErrorBackground", Choice::ByDarkMode, "SymbolicRed", "SymbolicRedLight", nullptr, nullptr, 0.06},
    {"NotificationBackground", Choice::ByDarkMode, "PureWhite", "Gray80", nullptr, nullptr, 1.0},
    {"NotificationOutline", Choice::ByDarkMode, "Gray30", "Gray70", nullptr, nullptr, 1.0},
    {"ToasterBackground", Choice::ByDarkMode, "Gray90", "Gray20", nullptr, nullptr, 1.0},
    {"ToasterOutline", Choice::ByDarkMode, "Gray80", "Gray40", nullptr, nullptr, 1.0},
    {"TooltipBackground", Choice::ByDarkMode, "Gray80", "Gray20", nullptr, nullptr, 1.0},
    {"AppNotificationBackground", Choice::Fixed, "AppNotification", nullptr, nullptr, nullptr, 1.0},
    {"UnselectedTabBackground", Choice::ByDarkMode, "Gray20", "Gray80", nullptr, nullptr, 1.0},
    {"CellSelectedBackground", Choice::ByDarkMode, "PrimaryButton", "AccentLight", nullptr, nullptr, 0.14},
    {"ListHoverBackground", Choice::Fixed, "Overlay", nullptr, nullptr, nullptr, 0.05},
    {"ListSelectedBackground", Choice::ByDarkMode, "PrimaryButton", "AccentLight", nullptr, nullptr, 0.12},
    {"ActiveListBackgroundMask", Choice::Fixed, "PureBlack", nullptr, nullptr, nullptr, 0.35},
    {"ActiveListHoverBackground", Choice::Fixed, "Overlay", nullptr, nullptr, nullptr, 0.07},
    {"ActiveListSelectedBackground", Choice::ByDarkMode, "PrimaryButton", "AccentLight", nullptr, nullptr, 0.18},
    {"SelectedNavIconBackground", Choice::ByDarkMode, "PrimaryButton", "AccentLight", nullptr, nullptr, 0.14},
    {"AvatarBackground", Choice::ByDarkMode, "Gray30", "Gray70", nullptr, nullptr, 1.0},
    {"BadgeBackground", Choice::ByDarkMode, "PrimaryButton", "AccentLight", nullptr, nullptr, 1.0},
    {"ScrollBar", Choice::Fixed, "Gray50", nullptr, nullptr, nullptr, 0.6},
    {"WidgetOn", Choice::ByDarkMode, "PrimaryButton", "AccentLight", nullptr, nullptr, 1.0},
    {"WidgetOff", Choice::Fixed, "Gray50", nullptr, nullptr, nullptr, 1.0},
    {"WidgetReverse", Choice::ByDarkMode, "PureWhite", "Gray100", nullptr, nullptr, 1.0},
    {"FocusRing", Choice::ByDarkMode, "PrimaryButton", "AccentLight", nullptr, nullptr, 1.0},
    {"PrimaryText", Choice::ByDarkMode, "Gray100", "Gray10", nullptr, nullptr, 1.0},
    {"SecondaryText", Choice::ByDarkMode, "Gray70", "Gray30", nullptr, nullptr, 1.0},
    {"DimmedText", Choice::ByDarkMode, "Gray60", "Gray40", nullptr, nullptr, 1.0},
    {"DisabledText", Choice::ByDarkMode, "Gray40", "Gray60", nullptr, nullptr, 1.0},
    {"Headers", Choice::ByDarkMode, "Gray100", "PureWhite", nullptr, nullptr, 1.0},
    {"PrimaryContentText", Choice::ByDarkMode, "Gray100", "Gray10", nullptr, nullptr, 1.0},
    {"SecondaryContentText", Choice::Fixed, "SecondaryText", nullptr, nullptr, nullptr, 1.0},
    {"AccentText", Choice::DarkModeContrast, "PrimaryButton", "AccentLight", nullptr, nullptr, 1.0},
    {"AccentSearchResults", Choice::Fixed, "AccentText", nullptr, nullptr, nullptr, 1.0},
    {"AccentUnread", Choice::DarkModeContrast, "PrimaryButton", "AccentLight", nullptr, nullptr, 1.0},
    {"AccentMissedCalls", Choice::DarkModeContrast, "SymbolicRed", "SymbolicRedLight", nullptr, nullptr, 1.0},
    {"ErrorText", Choice::DarkModeContrast, "SymbolicRed", "SymbolicRedLight", nullptr, nullptr, 1.0},
    {"IncomingChatText", Choice::ByDarkMode, "Gray100", "Gray10", nullptr, nullptr, 1.0},
    {"OutgoingChatText", Choice::ByDarkMode, "Gray100", "Gray10", nullptr, nullptr, 1.0},
    {"NotificationText", Choice::ByDarkMode, "Gray100", "Gray10", nullptr, nullptr, 1.0},
    {"ToasterText", Choice::Contrast, "ToasterBackground", "PureWhite", "Gray100", nullptr, 1.0},
    {"TooltipText", Choice::Contrast, "TooltipBackground", "PureWhite", "Gray100", nullptr, 1.0},
    {"AppNotificationText", Choice::Contrast, "AppNotificationBackground", "PureWhite", "Gray100", nullptr, 1.0},
    {"SharingBarText", Choice::Contrast, "SharingBarBackground", "PureWhite", "Gray100", nullptr, 1.0},
    {"BadgeText", Choice::Contrast, "BadgeBackground", "PureWhite", "Gray100", nullptr, 1.0},
    {"UnselectedTabText", Choice::ByDarkMode, "Gray70", "Gray30", nullptr, nullptr, 1.0},
    {"SelectedTab", Choice::ByDarkMode, "PrimaryButton", "AccentLight", nullptr, nullptr, 1.0},
    {"PrimaryLoginText", Choice::Contrast, "LoginBackground", "PureWhite", "Gray100", nullptr, 1.0},
    {"SecondaryLoginText", Choice::Contrast, "LoginBackground", "Gray20", "Gray70", nullptr, 1.0},
    {"LoginCellBackground", Choice::ByDarkMode, "PureWhite", "Gray90", nullptr, nullptr, 1.0},
    {"LoginTextSelected", Choice::Equality, "LoginCellBackground", "PrimaryButton", "AccentLight", "PrimaryButton", 0.3},
    {"Icon", Choice::ByDarkMode, "Gray70", "Gray30", nullptr, nullptr, 1.0},
    {"SelectedIcon", Choice::ByDarkMode, "PrimaryButton", "AccentLight", nullptr, nullptr, 1.0},
    {"NavIcon", Choice::ByDarkMode, "Gray60", "Gray40", nullptr, nullptr, 1.0},
    {"SelectedNavIcon", Choice::ByDarkMode, "PrimaryButton", "AccentLight", nullptr, nullptr, 1.0},
    {"AvatarIcon", Choice::ByDarkMode, "Gray60", "Gray30", nullptr, nullptr, 1.0},
    {"MainHeaderButton", Choice::ByDarkMode, "Gray20", "Gray80", nullptr, nullptr, 1.0},
    {"MainHeaderButtonIcon", Choice::ByDarkMode, "Gray80", "Gray20", nullptr, nullptr, 1.0},
    {"PrimaryButtonReverse", Choice::Contrast, "PrimaryButton", "PureWhite", "Gray100", nullptr, 1.0},
    {"CallButtonReverse", Choice::Contrast, "CallButton", "PureWhite", "Gray100", nullptr, 1.0},
    {"ChatButton", Choice::Fixed, "PrimaryButton", nullptr, nullptr, nullptr, 1.0},
    {"ChatButtonReverse", Choice::Contrast, "ChatButton", "PureWhite", "Gray100", nullptr, 1.0},
    {"InfoButton", Choice::ByDarkMode, "Gray60", "Gray50", nullptr, nullptr, 1.0},
    {"InfoButtonReverse", Choice::Contrast, "InfoButton", "PureWhite", "Gray100", nullptr, 1.0},
    {"CallControlButton", Choice::Fixed, "PureWhite", nullptr, nullptr, nullptr, 0.14},
    {"CallControlButtonReverse", Choice::Fixed, "PureWhite", nullptr, nullptr, nullptr, 1.0},
    {"CallControlButtonSelected", Choice::Fixed, "PureWhite", nullptr, nullptr, nullptr, 0.3},
    {"ActiveSpeaker", Choice::Fixed, "SymbolicGreen", nullptr, nullptr, nullptr, 1.0},
    {"Separators", Choice::ByDarkMode, "Gray20", "Gray80", nullptr, nullptr, 1.0},
    {"PrimarySeparator", Choice::ByDarkMode, "Gray30", "Gray70", nullptr, nullptr, 1.0},
};

// The earlier client generation's look: a deeper brand blue, a cooler main
// background and slightly softer text.
const DefaultPalette::LegacyPair legacyColors[] = {
    {"PrimaryButton", "#1D5FC2", "#0B5CAD"},
    {"MainBackground", "#F4F5F7", "#F2F4F7"},
    {"ContentBackground", "#FFFFFF", "#FEFEFE"},
    {"PrimaryText", "#16181B", "#1F2328"},
    {"SecondaryText", "#434952", "#4B525C"},
    {"LoginBackground", "#12325E", "#0D3B70"},
};

// Minimum contrast ratios for the pairs below; these two are the WCAG minimums for normal text and
// for graphical parts such as icons. By that formula DimmedText (#5C6370) on MainBackground
// (#F4F5F7) has a ratio of about 5.5 and meets this one. Making a grey text lighter or its light
// background darker lowers the ratio.
constexpr double Text = 4.5;
// Lower than Text because shapes are easier to make out than letters. WidgetOff (#808894) on
// ContentBackground (#FFFFFF) has a ratio of about 3.6: enough for a switch, but the same grey
// would fall short as text.
constexpr double Graphic = 3.0;

// Each row gives a foreground, the background it is shown on, an optional colour beneath that
// background, and the minimum ratio. The third name is present exactly where the background's rule
// carries a number below 1.0, because the colour beneath then matters to the result:
// ListSelectedBackground, with 0.12, is paired with ContentBackground, while SearchBackground,
// with 1.0, needs none. The same background can appear over different colours, as HoverBackground
// does over ContentBackground and MainBackground. A rule whose number drops below 1.0 needs a
// third name added to its rows here.
const DefaultPalette::ReadablePair readable[] = {
    {"PrimaryText", "MainBackground", nullptr, Text},
    {"PrimaryText", "ContentBackground", nullptr, Text},
    {"PrimaryText", "PrimaryBackground", nullptr, Text},
    {"SecondaryText", "MainBackground", nullptr, Text},
    {"SecondaryText", "ContentBackground", nullptr, Text},
    {"DimmedText", "MainBackground", nullptr, Text},
    {"DimmedText", "ContentBackground", nullptr, Text},
    {"Headers", "MainBackground", nullptr, Text},
    {"Headers", "ContentBackground", nullptr, Text},
    {"PrimaryContentText", "ContentBackground", nullptr, Text},
    {"SecondaryContentText", "ContentBackground", nullptr, Text},
    {"AccentText", "ContentBackground", nullptr, Text},
    {"AccentText", "MainBackground", nullptr, Text},
    {"AccentSearchResults", "ContentBackground", nullptr, Text},
    {"AccentUnread", "MainBackground", nullptr, Text},
    {"AccentUnread", "ContentBackground", nullptr, Text},
    {"AccentMissedCalls", "ContentBackground", nullptr, Text},
    {"AccentMissedCalls", "MainBackground", nullptr, Text},
    {"ErrorText", "ContentBackground", nullptr, Text},
    {"ErrorText", "ErrorBackground", "ContentBackground", Text},
    {"PrimaryText", "HoverBackground", "ContentBackground", Text},
    {"PrimaryText", "HoverBackground", "MainBackground", Text},
    {"PrimaryText", "ListHoverBackground", "ContentBackground", Text},
    {"PrimaryText", "ListSelectedBackground", "ContentBackground", Text},
    {"SecondaryText", "ListSelectedBackground", "ContentBackground", Text},
    {"PrimaryText", "CellSelectedBackground", "ContentBackground", Text},
    {"PrimaryText", "HighlightedBackground", nullptr, Text},
    {"PrimaryText", "ActiveListHoverBackground", "MainBackground", Text},
    {"PrimaryText", "ActiveListSelectedBackground", "MainBackground", Text},
    {"SecondaryText", "ActiveListSelectedBackground", "MainBackground", Text},
    {"PrimaryText", "SearchBackground", nullptr, Text},
    {"SecondaryText", "SearchBackground", nullptr, Text},
    {"PrimaryText", "SearchBackgroundFocus", nullptr, Text},
    {"IncomingChatText", "ChatBackground", nullptr, Text},
    {"OutgoingChatText", "ChatBackground", nullptr, Text},
    {"NotificationText", "NotificationBackground", nullptr, Text},
    {"ToasterText", "ToasterBackground", nullptr, Text},
    {"TooltipText", "TooltipBackground", nullptr, Text},
    {"AppNotificationText", "AppNotificationBackground", nullptr, Text},
    {"SharingBarText", "SharingBarBackground", nullptr, Text},
    {"BadgeText", "BadgeBackground", nullptr, Text},
    {"UnselectedTabText", "UnselectedTabBackground", nullptr, Text},
    {"PrimaryButtonReverse", "PrimaryButton", nullptr, Text},
    {"CallButtonReverse", "CallButton", nullptr, Text},
    {"ChatButtonReverse", "ChatButton", nullptr, Text},
    {"InfoButtonReverse", "InfoButton", nullptr, Text},
    {"PrimaryLoginText", "LoginBackground", nullptr, Text},
    {"SecondaryLoginText", "LoginBackground", nullptr, Text},
    {"PrimaryText", "LoginCellBackground", nullptr, Text},
    {"CallControlButtonReverse", "CallBackground", nullptr, Text},
    {"PureWhite", "FileAvatarBackground", nullptr, Text},
    {"Icon", "ContentBackground", nullptr, Graphic},
    {"Icon", "MainBackground", nullptr, Graphic},
    {"NavIcon", "MainBackground", nullptr, Graphic},
    {"SelectedIcon", "ContentBackground", nullptr, Graphic},
    {"SelectedNavIcon", "SelectedNavIconBackground", "MainBackground", Graphic},
    {"FocusRing", "ContentBackground", nullptr, Graphic},
    {"FocusRing", "MainBackground", nullptr, Graphic},
    {"WidgetOn", "ContentBackground", nullptr, Graphic},
    {"WidgetOff", "ContentBackground", nullptr, Graphic},
    {"WidgetReverse", "WidgetOn", nullptr, Graphic},
    {"AvatarIcon", "AvatarBackground", nullptr, Graphic},
    {"MainHeaderButtonIcon", "MainHeaderButton", nullptr, Graphic},
    {"CallControlButtonReverse", "CallControlButton", "CallBackground", Graphic},
    {"CallControlButtonReverse", "CallControlButtonSelected", "CallBackground", Graphic},
    {"SymbolicRed", "ContentBackground", nullptr, Graphic},
    {"SymbolicGreen", "ContentBackground", nullptr, Graphic},
    {"SymbolicOrange", "ContentBackground", nullptr, Graphic},
    {"ActiveSpeaker", "CallBackground", nullptr, Graphic},
};

// Copies a table into a vector in the order it is written. Taking the array by reference keeps its
// length in the type, so N is deduced from the rows and a table can grow or shrink without a count
// to maintain. A plain pointer parameter would lose that length.
template <typename T, int N>
QVector<T> toVector(const T (&items)[N])
{
    return QVector<T>(std::begin(items), std::end(items));
}

} // namespace

// The vector is built on the first call and shared by later ones; C++ guarantees that a function's
// static is initialised once even when several threads arrive together. Callers get a const
// reference, so they cannot alter the defaults for one another, and it stays valid until the
// program's statics are destroyed. Base colours come first and followers after them, the followers
// in the same order as their rules.
const QVector<DefaultPalette::Color> &DefaultPalette::colors()
{
    static const QVector<Color> table = toVector(defaultColors);
    return table;
}

// The order of the rows carries meaning: wherever a rule names another derived colour, that
// colour's own rule stands above it. AccentText comes before AccentSearchResults, and
// ToasterBackground before ToasterText. One pass from top to bottom therefore finds each source
// already worked out. A new rule belongs below the rules of the colours it uses, and its colour
// needs a row in the default table as well.
const QVector<DefaultPalette::Rule> &DefaultPalette::rules()
{
    static const QVector<Rule> table = toVector(derivationRules);
    return table;
}

// Each row holds a name, its default value and the value of the earlier look, such as
// PrimaryButton with #1D5FC2 and #0B5CAD. The middle value repeats the default table, so the two
// have to be edited together. The names are exactly those whose number in the default table is 0.
// Four of them, the two backgrounds MainBackground and ContentBackground and the two texts, also
// have a rule, while PrimaryButton and LoginBackground are base colours.
const QVector<DefaultPalette::LegacyPair> &DefaultPalette::legacyPairs()
{
    static const QVector<LegacyPair> table = toVector(legacyColors);
    return table;
}

// A foreground has one row for each background it is paired with, so a name does not identify a
// row: PrimaryText alone appears on plain, hovered and selected backgrounds. A search that stops
// at the first match would miss the remaining requirements.
const QVector<DefaultPalette::ReadablePair> &DefaultPalette::readablePairs()
{
    static const QVector<ReadablePair> table = toVector(readable);
    return table;
}

// Returns a colour's name, not its value, so the result has to be looked up among the colours.
// Gray100 is a base colour without a rule and thus does not change with dark mode. It is also the
// dark candidate in the Contrast rules, except for SecondaryLoginText, which uses Gray70.
const char *DefaultPalette::contrastReference()
{
    return "Gray100";
}

// The same figure as Text, written a second time: a change to one does not reach the other. By the
// WCAG formula PrimaryButton (#1D5FC2) has a ratio of about 2.9 to Gray100, below this figure, and
// PrimaryButtonReverse defaults to PureWhite. AccentLight (#8AB4F8), which BadgeBackground takes
// in dark mode, has about 8.4, well above it.
double DefaultPalette::contrastThreshold()
{
    return 4.5;
}
