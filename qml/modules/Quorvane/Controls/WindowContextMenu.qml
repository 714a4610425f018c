import QtQuick 2.15

// The context menu of a window's frame (Window.qml), in the frame's colours
// and font and showing its window's menu model.
ContextMenu {
    // The frame that shows this menu.
    property Item frame: null

    menuModel: frame && frame.hostWindow ? frame.hostWindow.menuModel : null
    hostWindow: frame ? frame.hostWindow : null
    fontFamily: frame && frame.uiStyle ? frame.uiStyle.fontFamily : ""
    backgroundColor: frame ? frame.styleColor("ContentBackground") : "transparent"
    borderColor: frame ? frame.styleColor("Separators") : "transparent"
    separatorColor: frame ? frame.styleColor("Separators") : "transparent"
    textColor: frame ? frame.styleColor("PrimaryText") : "transparent"
    disabledTextColor: frame ? frame.styleColor("DisabledText") : "transparent"
    highlightColor: frame ? frame.styleColor("HoverBackground") : "transparent"
    onSideStep: {
        if (frame)
            frame.menuSideStep(step)
    }
    // A source menu handed over with the request goes with the menu.
    onClosed: {
        if (frame && frame.hostWindow)
            frame.hostWindow.closeContextMenu()
        if (frame)
            frame.restoreFocusAfterMenu()
    }
}
