#pragma once

#include <QKeySequence>
#include <QObject>
#include <QStringList>
#include <QVector>

class QKeyEvent;

// The client's keyboard shortcuts, named by a small id and resolved to a key
// sequence in one place. Menus, windows and dialogs ask here instead of
// spelling out keys, so that a shortcut changes everywhere at once.
class KeyboardShortcuts
{
    Q_GADGET

public:
    // Values 0..79 in declaration order, one key per value; the keys are what
    // the log report prints. Where the platform has a standard binding, the
    // key says which.
    enum ShortcutId {
        NoShortcut = 0,
        Undo,
        Redo,
        Copy,
        Cut,
        Paste,
        SelectAll,
        MetaCtrlSpace,
        CtrlM,
        CtrlW,
        CtrlTab,               // 10
        CtrlShiftTab,
        CtrlAltRight,
        CtrlAltLeft,
        CtrlPlus,
        CtrlMinus,
        CtrlT,
        CtrlShiftO,
        Preferences,
        HelpContents,
        CtrlShiftQ,            // 20
        CtrlN,
        CtrlShiftN,
        CtrlShiftF,
        CtrlDelete,
        CtrlShiftUp,
        CtrlShiftDown,
        CtrlP,
        CtrlShiftP,
        CtrlR,
        Save,                  // 30
        CtrlD,
        Ctrl1,
        Ctrl2,
        Ctrl3,
        Ctrl4,
        Ctrl5,
        CtrlAlt5,
        Ctrl6,
        CtrlI,
        Unassigned40,          // 40
        Unassigned41,
        Unassigned42,
        CtrlSpace,
        CtrlGreater,
        CtrlLess,
        CtrlShiftH,
        CtrlShiftI,
        CtrlShiftT,
        CtrlU,
        CtrlShiftU,            // 50
        Ctrl7,
        Ctrl8,
        Ctrl9,
        CtrlShiftS,
        CtrlAltAsterisk,
        CtrlShiftA,
        CtrlShiftY,
        CtrlShiftB,
        CtrlShiftC,
        CtrlShiftD,            // 60
        CtrlShiftE,
        CtrlShiftR,
        Find,
        CtrlF1,
        CtrlF2,
        CtrlF3,
        CtrlShiftW,
        CtrlShift1,
        CtrlShift2,
        CtrlShift3,            // 70
        FindNext,
        CtrlShiftM,
        CtrlAltShiftF11,
        CtrlShiftKey9D,
        CtrlAltShiftF,
        CtrlAltShiftQuestion,
        CtrlAltShiftEqual,
        CtrlAltShiftAmpersand,
        CtrlAltShiftR          // 79
    };
    Q_ENUM(ShortcutId)

    static constexpr int LastShortcutId = CtrlAltShiftR;

    KeyboardShortcuts() = delete;

    // The key sequence of a shortcut id. Ids without keys (0, 40..42) give an
    // empty sequence; an unknown id (above 79 or negative) is logged at
    // level 4 and gives an empty sequence.
    static QKeySequence keySequenceFor(int shortcutId);

    // One readable line per shortcut id 1..79, naming the id and its key
    // sequence; the whole table is also written to the log at level 0, and
    // any conflict within it at level 3.
    static QStringList shortcutReport();

    // The groups of ids among `ids` that answer the same keys (equal, not
    // empty sequences), each group in the order given: the entries of one
    // window must not share keys, or only one of them would ever run. An
    // id given twice is a conflict with itself.
    static QVector<QVector<int>> conflicts(const QVector<int> &ids);

    // The key sequences a key press stands for, the closest first, as the
    // keyboard sends them: Shift+Tab arrives as Backtab, and a key that needs
    // Shift arrives as the symbol Shift made (Ctrl+Shift+. as Ctrl+Shift+>,
    // Ctrl+Shift+1 as Ctrl+Shift+! or on other layouts Ctrl+Shift+" ...).
    // Empty for a modifier alone. Windows compare these, in order, with their
    // shortcuts' sequences, so that every window matches keys alike.
    static QVector<QKeySequence> sequencesForKeyPress(const QKeyEvent &event);

    // Text naming a shortcut id in log records.
    static QString shortcutIdName(int shortcutId);
};
