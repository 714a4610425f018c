.pragma library

// Small helpers for keyboard handling that several components share.

// Whether a key press asks for a context menu: the Menu key on its own, or
// Shift+F10.
function isContextMenuKey(key, modifiers) {
    var relevant = modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier);
    if (key === Qt.Key_Menu)
        return relevant === Qt.NoModifier;
    return key === Qt.Key_F10 && relevant === Qt.ShiftModifier;
}

// A menu text without its mnemonic markers ("&Copy" -> "Copy", "&&" -> "&"),
// as assistive technology should read it.
function plainMenuText(text) {
    if (!text)
        return "";
    return text.replace(/&(.)/g, "$1");
}
