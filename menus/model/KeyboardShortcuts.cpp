/*
 * Resolves shortcut ids to key sequences, and key presses to the candidate sequences a window
 * compares with them. keySequenceFor spells a chord the way a shortcut is written, while
 * sequencesForKeyPress adds to what the keyboard sent the spellings that undo the effect of Shift.
 * The report and the conflict check both go through keySequenceFor, so they see the same
 * platform-dependent bindings as its other callers.
 */
#include "menus/model/KeyboardShortcuts.h"

#include "menus/model/EnumText.h"
#include "platform/Log.h"

#include <QHash>
#include <QKeyEvent>
#include <QMetaEnum>

namespace {

// These share their bit values with Qt::ControlModifier and its siblings, which lets
// sequencesForKeyPress mix them with the modifiers of a key event. On macOS, Qt by default takes
// Ctrl for the Command key and Meta for the Control key.
constexpr int Ctrl = Qt::CTRL;
constexpr int Alt = Qt::ALT;
constexpr int Shift = Qt::SHIFT;
constexpr int Meta = Qt::META;

// One chord: modifier bits plus one key code.
QKeySequence chord(int modifiers, int key)
{
    // Key codes lie below the modifier bits, so the two never overlap: Ctrl (0x04000000) with N
    // (0x4E) gives 0x0400004E.
    return QKeySequence(modifiers | key);
}

// What Shift makes of the digit keys 1 to 5 where the layouts of the
// client's languages (English US and UK, German, Spanish, Italian) agree on
// the key; a French keyboard sends the digit itself with Shift. Digits 6 to 0
// are left out: their shifted symbols differ between those layouts ("&" is
// Shift+7 in English and Shift+6 in German).
int digitOfShiftedSymbol(int key)
{
    switch (key) {
    case Qt::Key_Exclam:
        return Qt::Key_1;
    case Qt::Key_At:
    case Qt::Key_QuoteDbl:
        return Qt::Key_2;
    // Shift+3 is "#" on the US layout, the section sign on the German, the pound sign on the UK
    // and Italian, and the middle dot on the Spanish.
    case Qt::Key_NumberSign:
    case Qt::Key_section:
    case Qt::Key_sterling:
    case Qt::Key_periodcentered:
        return Qt::Key_3;
    case Qt::Key_Dollar:
        return Qt::Key_4;
    case Qt::Key_Percent:
        return Qt::Key_5;
    default:
        return 0;
    }
}

// A key whose symbol Shift may have made: printable, and neither a letter
// (Shift+A is still A) nor a digit or the space bar.
bool isShiftableSymbol(int key)
{
    // Qt::Key_Escape (0x01000000) starts the codes of keys without a character. Arrows and
    // function keys lie above it, so Ctrl+Shift+F11 gets no second spelling without Shift.
    if (key <= Qt::Key_Space || key >= Qt::Key_Escape)
        return false;
    // If digits passed, Ctrl+Shift+1 from a French keyboard would also be offered as Ctrl+1 and
    // could run the wrong shortcut.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return false;
    return !QChar(key).isLetter();
}

} // namespace

// The exact press comes first and looser readings follow, so callers must keep the order.
// Ctrl+Shift+1 on a US keyboard arrives as Ctrl+Shift+! and yields Ctrl+Shift+!, Ctrl+! and
// Ctrl+Shift+1; the last is the sequence of CtrlShift1.
QVector<QKeySequence> KeyboardShortcuts::sequencesForKeyPress(const QKeyEvent &event)
{
    const int key = event.key();
    if (key == 0 || key == Qt::Key_unknown || key == Qt::Key_Control || key == Qt::Key_Shift
        || key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr)
        return {};
    // The keypad and a layout group change no shortcut.
    const int modifiers = static_cast<int>(event.modifiers()
                                           & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier
                                              | Qt::MetaModifier));
    QVector<QKeySequence> sequences{QKeySequence(modifiers | key)};
    if (key == Qt::Key_Backtab) {
        // Shortcuts are written with Tab, as CtrlShiftTab is, so Ctrl+Shift+Backtab has to be
        // offered as Ctrl+Shift+Tab too. Shift is added even if the event lacks it, since Backtab
        // implies it.
        sequences.append(QKeySequence(modifiers | Shift | Qt::Key_Tab));
        return sequences;
    }
    if (!(modifiers & Shift) || !isShiftableSymbol(key))
        return sequences;
    // The symbol is the shortcut's key (Ctrl+> pressed as Ctrl+Shift+.), or
    // Shift made it of a digit that the shortcut names with Shift.
    sequences.append(QKeySequence((modifiers & ~Shift) | key));
    // Shift stays in this candidate, unlike the one before: Ctrl+Shift+% becomes Ctrl+Shift+5, not
    // Ctrl+5.
    if (const int digit = digitOfShiftedSymbol(key))
        sequences.append(QKeySequence(modifiers | digit));
    return sequences;
}

QKeySequence KeyboardShortcuts::keySequenceFor(int shortcutId)
{
    // Compared unsigned, so that a negative id counts as unknown as well.
    if (static_cast<unsigned>(shortcutId) > static_cast<unsigned>(LastShortcutId)) {
        LOG(4) << "Unknown keyboard shortcut" << shortcutIdName(shortcutId);
        return QKeySequence();
    }

    // Built afresh on every call: a switch is cheaper than keeping a table of
    // sequences alive, and standard keys then follow the platform in force.
    switch (static_cast<ShortcutId>(shortcutId)) {
    // Ids 40 to 42 hold their places in the enumeration; taking them out would move CtrlSpace from
    // 43 to 40 and every later id with it.
    case NoShortcut:
    case Unassigned40:
    case Unassigned41:
    case Unassigned42:
        return QKeySequence();
    // A standard key takes the first binding Qt lists for the platform. There may be none, as for
    // Preferences on Windows, and the sequence is then empty like that of an unassigned id.
    case Undo:
        return QKeySequence(QKeySequence::Undo);
    case Redo:
        return QKeySequence(QKeySequence::Redo);
    case Copy:
        return QKeySequence(QKeySequence::Copy);
    case Cut:
        return QKeySequence(QKeySequence::Cut);
    case Paste:
        return QKeySequence(QKeySequence::Paste);
    case SelectAll:
        return QKeySequence(QKeySequence::SelectAll);
    case MetaCtrlSpace:
        return chord(Meta | Ctrl, Qt::Key_Space);
    case CtrlM:
        return chord(Ctrl, Qt::Key_M);
    case CtrlW:
        return chord(Ctrl, Qt::Key_W);
    case CtrlTab:
        return chord(Ctrl, Qt::Key_Tab);
    case CtrlShiftTab:
        return chord(Ctrl | Shift, Qt::Key_Tab);
    case CtrlAltRight:
        return chord(Ctrl | Alt, Qt::Key_Right);
    case CtrlAltLeft:
        return chord(Ctrl | Alt, Qt::Key_Left);
    case CtrlPlus:
        return chord(Ctrl, Qt::Key_Plus);
    case CtrlMinus:
        return chord(Ctrl, Qt::Key_Minus);
    case CtrlT:
        return chord(Ctrl, Qt::Key_T);
    case CtrlShiftO:
        return chord(Ctrl | Shift, Qt::Key_O);
    case Preferences:
        return QKeySequence(QKeySequence::Preferences);
    case HelpContents:
        return QKeySequence(QKeySequence::HelpContents);
    case CtrlShiftQ:
        return chord(Ctrl | Shift, Qt::Key_Q);
    case CtrlN:
        return chord(Ctrl, Qt::Key_N);
    case CtrlShiftN:
        return chord(Ctrl | Shift, Qt::Key_N);
    case CtrlShiftF:
        return chord(Ctrl | Shift, Qt::Key_F);
    case CtrlDelete:
        return chord(Ctrl, Qt::Key_Delete);
    case CtrlShiftUp:
        return chord(Ctrl | Shift, Qt::Key_Up);
    case CtrlShiftDown:
        return chord(Ctrl | Shift, Qt::Key_Down);
    case CtrlP:
        return chord(Ctrl, Qt::Key_P);
    case CtrlShiftP:
        return chord(Ctrl | Shift, Qt::Key_P);
    case CtrlR:
        return chord(Ctrl, Qt::Key_R);
    case Save:
        return QKeySequence(QKeySequence::Save);
    case CtrlD:
        return chord(Ctrl, Qt::Key_D);
    case Ctrl1:
        return chord(Ctrl, Qt::Key_1);
    case Ctrl2:
        return chord(Ctrl, Qt::Key_2);
    case Ctrl3:
        return chord(Ctrl, Qt::Key_3);
    case Ctrl4:
        return chord(Ctrl, Qt::Key_4);
    case Ctrl5:
        return chord(Ctrl, Qt::Key_5);
    case CtrlAlt5:
        return chord(Ctrl | Alt, Qt::Key_5);
    case Ctrl6:
        return chord(Ctrl, Qt::Key_6);
    case CtrlI:
        return chord(Ctrl, Qt::Key_I);
    case CtrlSpace:
        return chord(Ctrl, Qt::Key_Space);
    // Written without Shift. Where ">" needs Shift, the press arrives as Ctrl+Shift+> and matches
    // through the candidate that drops Shift.
    case CtrlGreater:
        return chord(Ctrl, Qt::Key_Greater);
    case CtrlLess:
        return chord(Ctrl, Qt::Key_Less);
    case CtrlShiftH:
        return chord(Ctrl | Shift, Qt::Key_H);
    case CtrlShiftI:
        return chord(Ctrl | Shift, Qt::Key_I);
    case CtrlShiftT:
        return chord(Ctrl | Shift, Qt::Key_T);
    case CtrlU:
        return chord(Ctrl, Qt::Key_U);
    case CtrlShiftU:
        return chord(Ctrl | Shift, Qt::Key_U);
    case Ctrl7:
        return chord(Ctrl, Qt::Key_7);
    case Ctrl8:
        return chord(Ctrl, Qt::Key_8);
    case Ctrl9:
        return chord(Ctrl, Qt::Key_9);
    case CtrlShiftS:
        return chord(Ctrl | Shift, Qt::Key_S);
    case CtrlAltAsterisk:
        return chord(Ctrl | Alt, Qt::Key_Asterisk);
    case CtrlShiftA:
        return chord(Ctrl | Shift, Qt::Key_A);
    case CtrlShiftY:
        return chord(Ctrl | Shift, Qt::Key_Y);
    case CtrlShiftB:
        return chord(Ctrl | Shift, Qt::Key_B);
    case CtrlShiftC:
        return chord(Ctrl | Shift, Qt::Key_C);
    case CtrlShiftD:
        return chord(Ctrl | Shift, Qt::Key_D);
    case CtrlShiftE:
        return chord(Ctrl | Shift, Qt::Key_E);
    case CtrlShiftR:
        return chord(Ctrl | Shift, Qt::Key_R);
    case Find:
        return QKeySequence(QKeySequence::Find);
    case CtrlF1:
        return chord(Ctrl, Qt::Key_F1);
    case CtrlF2:
        return chord(Ctrl, Qt::Key_F2);
    case CtrlF3:
        return chord(Ctrl, Qt::Key_F3);
    case CtrlShiftW:
        return chord(Ctrl | Shift, Qt::Key_W);
    // On layouts where Shift turns the digit into a symbol, these match only through
    // digitOfShiftedSymbol. It covers 1 to 5, so a shortcut such as Ctrl+Shift+6 would need more
    // than a new case here.
    case CtrlShift1:
        return chord(Ctrl | Shift, Qt::Key_1);
    case CtrlShift2:
        return chord(Ctrl | Shift, Qt::Key_2);
    case CtrlShift3:
        return chord(Ctrl | Shift, Qt::Key_3);
    case FindNext:
        return QKeySequence(QKeySequence::FindNext);
    case CtrlShiftM:
        return chord(Ctrl | Shift, Qt::Key_M);
    case CtrlAltShiftF11:
        return chord(Ctrl | Alt | Shift, Qt::Key_F11);
    case CtrlShiftKey9D:
        // A raw key code with no name among the framework's keys.
        return chord(Ctrl | Shift, 0x9D);
    case CtrlAltShiftF:
        return chord(Ctrl | Alt | Shift, Qt::Key_F);
    case CtrlAltShiftQuestion:
        return chord(Ctrl | Alt | Shift, Qt::Key_Question);
    case CtrlAltShiftEqual:
        return chord(Ctrl | Alt | Shift, Qt::Key_Equal);
    case CtrlAltShiftAmpersand:
        return chord(Ctrl | Alt | Shift, Qt::Key_Ampersand);
    case CtrlAltShiftR:
        return chord(Ctrl | Alt | Shift, Qt::Key_R);
    }
    // No id in range gets here, as each value from 0 to 79 has its case. With no default label, a
    // compiler that warns about unhandled enumerators can point out a forgotten id.
    return QKeySequence();
}

QStringList KeyboardShortcuts::shortcutReport()
{
    static const QString linePattern = QStringLiteral("%1 = %2");
    static const QString noSequence = QStringLiteral("(no key sequence bound to this shortcut)");

    QStringList lines;
    const int enumIndex = staticMetaObject.indexOfEnumerator("ShortcutId");
    if (enumIndex < 0)
        return lines;
    // The loop uses ids as a count of keys, which holds while the values run from 0 without gaps
    // or duplicates: 80 keys give ids 1 to 79.
    const QMetaEnum shortcutEnum = staticMetaObject.enumerator(enumIndex);

    // Index 0 is "no shortcut" and has nothing to report.
    for (int id = 1; id < shortcutEnum.keyCount(); ++id) {
        QString text = keySequenceFor(id).toString(QKeySequence::PortableText);
        if (text.isEmpty())
            text = noSequence;
        lines.append(linePattern.arg(QString::fromLatin1(shortcutEnum.valueToKey(id)), text));
    }

    LOG(0) << "Keyboard shortcuts:\n" + lines.join(QLatin1Char('\n'));

    // This checks all ids as if one window used them, so a clash logged here does harm only where
    // those ids really meet in one window.
    QVector<int> ids;
    for (int id = 1; id <= LastShortcutId; ++id)
        ids.append(id);
    const QVector<QVector<int>> clashes = conflicts(ids);
    for (const QVector<int> &group : clashes) {
        QStringList names;
        for (int id : group)
            names.append(shortcutIdName(id));
        LOG(3) << "Keyboard shortcuts with the same keys:" << names.join(QStringLiteral(", "));
    }
    return lines;
}

// Groups keep the order of their first ids. For {21, 16, 21}, Ctrl+N opens group 0, Ctrl+T opens
// group 1 and the third id joins group 0; only {21, 21} is returned.
QVector<QVector<int>> KeyboardShortcuts::conflicts(const QVector<int> &ids)
{
    // One pass: each sequence remembers the group of the ids that map to it.
    QHash<QString, int> groupOfKeys;
    QVector<QVector<int>> groups;
    for (int id : ids) {
        const QKeySequence sequence = keySequenceFor(id);
        // Ids without keys would otherwise share the empty text and be reported as a clash.
        if (sequence.isEmpty())
            continue;
        const QString keys = sequence.toString(QKeySequence::PortableText);
        const auto found = groupOfKeys.constFind(keys);
        if (found == groupOfKeys.constEnd()) {
            // The size before the append is the index the new group will get. An index stays good
            // when the vector grows, where a pointer to a group might not.
            groupOfKeys.insert(keys, groups.size());
            groups.append(QVector<int>{id});
        } else {
            groups[found.value()].append(id);
        }
    }
    QVector<QVector<int>> clashes;
    for (const QVector<int> &group : qAsConst(groups)) {
        if (group.size() > 1)
            clashes.append(group);
    }
    return clashes;
}

// Id 21 gives "KeyboardShortcuts::ShortcutId::CtrlN", while an unknown id such as 99 ends in its
// number.
QString KeyboardShortcuts::shortcutIdName(int shortcutId)
{
    return EnumText::describe(QMetaEnum::fromType<ShortcutId>(), shortcutId);
}
