pragma Singleton
import QtQuick 2.15

// The spacing and sizes every component of the client shares, so that
// windows, menus and controls line up with each other.
QtObject {
    readonly property int spacingSmall: 4
    readonly property int spacingMedium: 8
    readonly property int spacingLarge: 16
    readonly property int radius: 4
    readonly property int borderWidth: 1
    readonly property int focusRingWidth: 2
    // The type scale: captions, body text (the base), subtitles and titles.
    readonly property int captionPixelSize: 11
    readonly property int fontPixelSize: 13
    readonly property int subtitlePixelSize: 15
    readonly property int titlePixelSize: 20

    readonly property int menuItemHeight: 28
    readonly property int menuItemHorizontalPadding: 12
    readonly property int menuIndicatorWidth: 16
    readonly property int menuSeparatorHeight: 9
    readonly property int menuMinimumWidth: 180
    readonly property int menuMaximumWidth: 420
    readonly property int menuVerticalPadding: 4
}
