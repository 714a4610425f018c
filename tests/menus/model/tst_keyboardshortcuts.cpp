/*
 * Checks the table that gives each shortcut id its keys, the report made from it, the search for
 * entries that share keys, and the matching of key presses to shortcuts. Expected keys are written
 * out in data rows, while other tests walk through ids 1 to 79. A MemoryLogAppender created before
 * the call under test catches what that call logs. The search for clashes is tried on small lists
 * first and then run over the whole table and the main window's menu definitions, so a clash in
 * the real data fails as well.
 */
#include "menus/definitions/MenuDefinitions.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuBarWindowType.h"
#include "platform/MemoryLogAppender.h"

#include <QKeyEvent>
#include <QSet>
#include <QTest>

#include <climits>

namespace {

// Counts one exact level, so the level 0 record of the report is not mistaken for the level 4
// entry that an unknown id leaves.
int countAtLevel(const QList<LogEntry> &entries, int level)
{
    int count = 0;
    for (const LogEntry &entry : entries) {
        if (entry.level == level)
            ++count;
    }
    return count;
}

// Portable text does not depend on the platform's or the language's key names, so the rows read
// the same everywhere.
QKeySequence portable(const char *text)
{
    return QKeySequence::fromString(QString::fromLatin1(text), QKeySequence::PortableText);
}

using Ids = QVector<int>;
using Groups = QVector<QVector<int>>;

// Goes depth first, each node before its children, and appends without clearing the list. Id 0
// means no shortcut and is left out. An id used by two nodes is added twice, which lets conflicts
// see the clash.
void collectShortcuts(const QList<MenuDefinitionNode> &nodes, Ids *ids)
{
    for (const MenuDefinitionNode &node : nodes) {
        if (node.shortcutId)
            ids->append(node.shortcutId);
        collectShortcuts(node.children, ids);
    }
}

} // namespace

class TestKeyboardShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void keySequenceFor_data();
    void keySequenceFor();
    void reportHasOneLinePerId();
    void reportIsLogged();
    void conflicts_data();
    void conflicts();
    void noWindowSharesKeysBetweenEntries_data();
    void noWindowSharesKeysBetweenEntries();
    void keyPressesStandForTheirShortcuts_data();
    void keyPressesStandForTheirShortcuts();
};

void TestKeyboardShortcuts::keySequenceFor_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QKeySequence>("expected");
    QTest::addColumn<bool>("logged");

    QTest::newRow("0 none") << 0 << QKeySequence() << false;
    // A known id without keys gives the same empty sequence as an unknown one; only the missing
    // log entry tells them apart.
    QTest::newRow("40 unassigned") << 40 << QKeySequence() << false;
    QTest::newRow("41 unassigned") << 41 << QKeySequence() << false;
    QTest::newRow("42 unassigned") << 42 << QKeySequence() << false;

    // Standard keys follow whatever the platform binds.
    QTest::newRow("1 undo") << 1 << QKeySequence(QKeySequence::Undo) << false;
    QTest::newRow("6 select all") << 6 << QKeySequence(QKeySequence::SelectAll) << false;
    QTest::newRow("18 preferences") << 18 << QKeySequence(QKeySequence::Preferences) << false;
    QTest::newRow("19 help") << 19 << QKeySequence(QKeySequence::HelpContents) << false;
    QTest::newRow("30 save") << 30 << QKeySequence(QKeySequence::Save) << false;
    QTest::newRow("63 find") << 63 << QKeySequence(QKeySequence::Find) << false;
    QTest::newRow("71 find next") << 71 << QKeySequence(QKeySequence::FindNext) << false;

    QTest::newRow("7") << 7 << portable("Meta+Ctrl+Space") << false;
    // The first plus separates, the second is the key itself.
    QTest::newRow("14 plus") << 14 << portable("Ctrl++") << false;
    QTest::newRow("29") << 29 << portable("Ctrl+R") << false;
    QTest::newRow("37") << 37 << portable("Ctrl+Alt+5") << false;
    QTest::newRow("39") << 39 << portable("Ctrl+I") << false;
    QTest::newRow("43") << 43 << portable("Ctrl+Space") << false;
    QTest::newRow("44 greater") << 44 << portable("Ctrl+>") << false;
    QTest::newRow("55 asterisk") << 55 << portable("Ctrl+Alt+*") << false;
    QTest::newRow("73") << 73 << portable("Ctrl+Alt+Shift+F11") << false;
    // Written as a number because the key is given as a raw code; modifiers and key are combined
    // into the single int that QKeySequence takes.
    QTest::newRow("74 raw key") << 74 << QKeySequence(int(Qt::CTRL) | int(Qt::SHIFT) | 0x9D) << false;
    QTest::newRow("76 question") << 76 << portable("Ctrl+Alt+Shift+?") << false;
    QTest::newRow("79 last") << 79 << portable("Ctrl+Alt+Shift+R") << false;

    // The last id is 79, so 80 is the first past the end. The negative rows test the other bound,
    // down to a value that cannot be negated in an int.
    QTest::newRow("80 unknown") << 80 << QKeySequence() << true;
    QTest::newRow("negative") << -1 << QKeySequence() << true;
    QTest::newRow("most negative") << INT_MIN << QKeySequence() << true;
}

void TestKeyboardShortcuts::keySequenceFor()
{
    QFETCH(int, id);
    QFETCH(QKeySequence, expected);
    QFETCH(bool, logged);

    MemoryLogAppender log;
    const QKeySequence sequence = KeyboardShortcuts::keySequenceFor(id);
    QCOMPARE(sequence, expected);

    const QList<LogEntry> errors = log.entries();
    QCOMPARE(countAtLevel(errors, 4), logged ? 1 : 0);
    if (logged)
        QVERIFY(log.contains(QStringLiteral("KeyboardShortcuts::ShortcutId::") + QString::number(id)));
}

void TestKeyboardShortcuts::reportHasOneLinePerId()
{
    const QStringList lines = KeyboardShortcuts::shortcutReport();
    QCOMPARE(lines.size(), 79);
    QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), 79);

    const QMetaEnum ids = QMetaEnum::fromType<KeyboardShortcuts::ShortcutId>();
    // One more than the report has lines, since the enum also has a key for NoShortcut, which gets
    // no line.
    QCOMPARE(ids.keyCount(), 80);
    for (int id = 1; id <= 79; ++id) {
        // The line of an id sits one index lower: id 1 at 0, id 79 at 78.
        const QString &line = lines.at(id - 1);
        QVERIFY2(line.startsWith(QString::fromLatin1(ids.valueToKey(id))), qPrintable(line));

        const QString keys = KeyboardShortcuts::keySequenceFor(id).toString(QKeySequence::PortableText);
        if (!keys.isEmpty())
            QVERIFY2(line.endsWith(keys), qPrintable(line));
    }

    // Ids without keys still get a line, with the same placeholder text.
    const QString placeholder = lines.at(39).section(QStringLiteral(" = "), 1);
    // Index 39 is id 40, the first unassigned one. Taking the text after the equals sign leaves
    // its wording free, as long as it is not empty and ids 41 and 42 show the same.
    QVERIFY(!placeholder.isEmpty());
    QVERIFY(lines.at(40).endsWith(placeholder));
    QVERIFY(lines.at(41).endsWith(placeholder));
    QVERIFY(lines.at(28).endsWith(QStringLiteral("Ctrl+R")));
}

void TestKeyboardShortcuts::reportIsLogged()
{
    MemoryLogAppender log;
    const QStringList lines = KeyboardShortcuts::shortcutReport();

    const QList<LogEntry> records = log.entriesContaining(lines.first());
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().level, 0);
    // Finding the last line in the record that holds the first shows that the report is logged in
    // one piece and not line by line.
    QVERIFY(records.first().message.contains(lines.last()));
    QCOMPARE(countAtLevel(log.entries(), 4), 0);
}

void TestKeyboardShortcuts::conflicts_data()
{
    using K = KeyboardShortcuts;
    QTest::addColumn<Ids>("ids");
    QTest::addColumn<Groups>("expected");
    QTest::newRow("distinct keys") << Ids{K::CtrlM, K::CtrlW, K::Copy} << Groups{};
    // One id used twice is a clash as well, because two entries would answer the same keys. The
    // group names the id once for each use.
    QTest::newRow("one id twice") << Ids{K::CtrlN, K::CtrlM, K::CtrlN} << Groups{{K::CtrlN, K::CtrlN}};
    // Groups are ordered by where their keys first appear: CtrlT at index 0 comes before Save at
    // index 1, giving a group of two and then one of three.
    QTest::newRow("two groups, in order given")
        << Ids{K::CtrlT, K::Save, K::CtrlT, K::Save, K::Save}
        << Groups{{K::CtrlT, K::CtrlT}, {K::Save, K::Save, K::Save}};
    // These ids all have the empty sequence, so comparing sequences alone would put them in one
    // group of four. Entries without keys cannot get in each other's way. The same holds for the
    // unknown ids in the next row.
    QTest::newRow("empty sequences never clash")
        << Ids{K::NoShortcut, K::Unassigned40, K::Unassigned41, K::Unassigned42} << Groups{};
    QTest::newRow("unknown ids never clash") << Ids{80, 80, -1} << Groups{};
}

void TestKeyboardShortcuts::conflicts()
{
    QFETCH(Ids, ids);
    QFETCH(Groups, expected);
    QCOMPARE(KeyboardShortcuts::conflicts(ids), expected);
}

// Every id of the table has keys of its own, and within each window no two
// entries answer the same keys (only one of them would ever run).
void TestKeyboardShortcuts::noWindowSharesKeysBetweenEntries_data()
{
    QTest::addColumn<int>("windowType");
    QTest::addColumn<bool>("wholeTable");
    // The window type is not used in this row; 0 just fills the column.
    QTest::newRow("whole table") << 0 << true;
    QTest::newRow("main window") << int(MenuBarWindowType::EMainWindow) << false;
}

void TestKeyboardShortcuts::noWindowSharesKeysBetweenEntries()
{
    QFETCH(int, windowType);
    QFETCH(bool, wholeTable);
    Ids ids;
    if (wholeTable) {
        // Each id is added once, so a clash here means that two different ids share keys. In the
        // other branch it can also be one id used by two entries.
        for (int id = 1; id <= KeyboardShortcuts::LastShortcutId; ++id)
            ids.append(id);
    } else {
        const MenuDefinitions definitions(windowType, MenuDefinitions::DefaultMenuSet);
        collectShortcuts(definitions.nodes(), &ids);
        // An empty list has no clashes, so without this check the test would pass even if no
        // shortcut had been collected.
        QVERIFY(!ids.isEmpty());
    }
    const Groups clashes = KeyboardShortcuts::conflicts(ids);
    QStringList names;
    for (const QVector<int> &group : clashes) {
        for (int id : group)
            names << KeyboardShortcuts::shortcutIdName(id);
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(names.join(QStringLiteral(", "))));
}

// A key press stands for the shortcut whose keys were pressed, whatever
// symbol Shift made of the key, and for no shortcut whose keys were not.
void TestKeyboardShortcuts::keyPressesStandForTheirShortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("matches");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

    QTest::newRow("exact") << int(Qt::Key_T) << ctrl << portable("Ctrl+T") << true;
    // Qt reports Tab pressed with Shift as Key_Backtab, so the press has to be turned back into
    // Tab. Shift still counts, which is why the next row does not match.
    QTest::newRow("Backtab is Shift+Tab") << int(Qt::Key_Backtab) << ctrlShift << portable("Ctrl+Shift+Tab") << true;
    QTest::newRow("Backtab is no Ctrl+Tab") << int(Qt::Key_Backtab) << ctrlShift << portable("Ctrl+Tab") << false;
    // Where plus is typed with Shift, the press carries a Shift that the shortcut does not name,
    // so it may be dropped for a symbol. For letters and digits it may not: Ctrl+Shift+A is no
    // Ctrl+A.
    QTest::newRow("Shift made +") << int(Qt::Key_Plus) << ctrlShift << portable("Ctrl++") << true;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::KeypadModifier)
                              << portable("Ctrl++") << true;
    QTest::newRow("Shift+letter stays shifted") << int(Qt::Key_A) << ctrlShift << portable("Ctrl+A") << false;
    QTest::newRow("Shift+digit stays shifted") << int(Qt::Key_1) << ctrlShift << portable("Ctrl+1") << false;
    // A French layout types its digits with Shift, so the event holds the digit itself and not a
    // symbol; it must still match.
    QTest::newRow("French Shift+1") << int(Qt::Key_1) << ctrlShift << portable("Ctrl+Shift+1") << true;
    // The exclamation mark is Shift+1 on many layouts, but here Shift was not held, so the press
    // must not count as if it were.
    QTest::newRow("! without Shift") << int(Qt::Key_Exclam) << ctrl << portable("Ctrl+Shift+1") << false;
    // Shift+3 types the section sign on a German layout, so that sign leads back to 3, and the
    // next row makes sure it does not lead to 2.
    QTest::newRow("German Shift+3") << int(Qt::Key_section) << ctrlShift << portable("Ctrl+Shift+3") << true;
    QTest::newRow("§ is no 2") << int(Qt::Key_section) << ctrlShift << portable("Ctrl+Shift+2") << false;
    QTest::newRow("Alt missing") << int(Qt::Key_Asterisk) << ctrlShift << portable("Ctrl+Alt+*") << false;
    QTest::newRow("modifier alone") << int(Qt::Key_Shift) << ctrlShift << portable("Ctrl+Shift") << false;
}

void TestKeyboardShortcuts::keyPressesStandForTheirShortcuts()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, matches);
    const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    const QVector<QKeySequence> sequences = KeyboardShortcuts::sequencesForKeyPress(press);
    // One press can stand for several sequences, such as one with Shift and one without, so the
    // test looks for the shortcut among them.
    QCOMPARE(sequences.contains(shortcut), matches);
    // The keys as pressed come first, before any translated form, with only the keypad flag
    // removed: Ctrl and keypad plus gives Ctrl++. An empty list has no first entry to compare.
    if (!sequences.isEmpty())
        QCOMPARE(sequences.first(), QKeySequence((modifiers & ~Qt::KeypadModifier) | key));
}

QTEST_MAIN(TestKeyboardShortcuts)
#include "tst_keyboardshortcuts.moc"
