#include "ui/framework/window/WindowShortcutTable.h"

#include "menus/model/ActionRegistry.h"
#include "menus/model/KeyboardShortcuts.h"

const QVector<WindowShortcutTable::Entry> &WindowShortcutTable::entries()
{
    // Settings, exit and help work from whichever window has the focus.
    static const QVector<Entry> table = {
        {ActionRegistry::ActionSettings, KeyboardShortcuts::Preferences},
        {ActionRegistry::ActionExit, KeyboardShortcuts::CtrlShiftQ},
        {ActionRegistry::ActionHelp, KeyboardShortcuts::HelpContents},
    };
    return table;
}
