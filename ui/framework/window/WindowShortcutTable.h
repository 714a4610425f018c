#pragma once

#include <QPair>
#include <QVector>

// The application actions that every top-level window answers by keyboard,
// QML windows and widget dialogs alike: (action id of the action registry,
// keyboard-shortcut id) pairs, in the order the windows register them.
class WindowShortcutTable
{
public:
    using Entry = QPair<int, int>;

    WindowShortcutTable() = delete;

    // Built once, on first use, and only read afterwards.
    static const QVector<Entry> &entries();
};
