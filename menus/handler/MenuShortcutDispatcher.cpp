/*
 * Runs menu entries from key presses in a window. An event filter on the window turns each key
 * press into candidate key sequences and searches the added menus for them, depth first and in the
 * order they were added. The first usable entry with that sequence is triggered and the key press
 * goes no further; otherwise the window handles the key as usual.
 */
#include "menus/handler/MenuShortcutDispatcher.h"

#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "platform/Log.h"
#include "ui/framework/window/QmlWindow.h"

#include <QKeyEvent>

namespace {

MenuBarItem *findEntry(const MenuModel *model, const QKeySequence &sequence)
{
    if (!model)
        return nullptr;
    for (int row = 0; row < model->count(); ++row) {
        MenuBarItem *item = model->itemAt(row);
        // A hidden or disabled item is skipped together with its submenu, so nothing beneath it
        // answers to a shortcut.
        if (!item || !item->isVisible() || !item->isEnabled() || item->isSeparator())
            continue;
        if (item->menuModel()) {
            if (MenuBarItem *found = findEntry(item->menuModel(), sequence))
                return found;
            // An item that has a submenu is never a match itself, whatever its own sequence.
            continue;
        }
        if (item->keySequence() == sequence)
            return item;
    }
    return nullptr;
}

bool isStandardEditKey(const QKeySequence &sequence)
{
    for (QKeySequence::StandardKey key : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
                                          QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll}) {
        if (QKeySequence::keyBindings(key).contains(sequence))
            return true;
    }
    return false;
}

} // namespace

MenuShortcutDispatcher::MenuShortcutDispatcher(QmlWindow *window)
    : QObject(window)
    , m_window(window)
{
    if (!window) {
        LOG(4) << "Menu shortcuts without a window";
        return;
    }
    window->installEventFilter(this);
}

void MenuShortcutDispatcher::addMenu(MenuModel *model)
{
    if (!model) {
        LOG(3) << "No menu to take shortcuts from";
        return;
    }
    m_menus.append(model);
}

MenuBarItem *MenuShortcutDispatcher::entryFor(const QKeySequence &sequence) const
{
    // An empty sequence would equal that of an entry without a shortcut and run it.
    if (sequence.isEmpty())
        return nullptr;
    // A menu deleted since it was added reads as null here, and findEntry then finds nothing.
    for (const QPointer<MenuModel> &menu : m_menus) {
        if (MenuBarItem *found = findEntry(menu, sequence))
            return found;
    }
    return nullptr;
}

bool MenuShortcutDispatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // An entry that can run now goes before the window's own use of the key
    // (Ctrl+W closes the window, unless the menu has a tab to close).
    MenuBarItem *entry = nullptr;
    for (const QKeySequence &sequence : KeyboardShortcuts::sequencesForKeyPress(*static_cast<QKeyEvent *>(event))) {
        // Keys such as Ctrl+C stay with the window even when a menu entry carries the same
        // sequence.
        if (isStandardEditKey(sequence))
            return QObject::eventFilter(watched, event);
        if ((entry = entryFor(sequence)))
            break;
    }
    if (!entry)
        return QObject::eventFilter(watched, event);
    LOG(2) << "Shortcut runs menu entry" << entry->userData().toInt();
    // Deferred, as from a menu: the command may tear down what sent the key.
    emit entry->deferredTrigger();
    return true;
}
