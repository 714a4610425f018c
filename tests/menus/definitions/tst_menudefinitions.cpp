// The static menu definitions of the main window and the item sets: the
// main window's bar whichever way its set is named, what a submenu holds in
// each window type and build context, and the nodes that carry a set or a
// visibility of their own; one submenu's definitions, the flattened entries
// of a set and the log texts of the menu ids.

#include "menus/definitions/MenuDefinitions.h"
#include "menus/definitions/MenuIdText.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "platform/MemoryLogAppender.h"
#include "tests/menus/definitions/MenuDefinitionOutline.h"

#include <QTest>

namespace {

using Kind = MenuDefinitionNode::Kind;

// Depth-first search that returns the first match, or null when there is none. The pointer leads
// into the given list, so it holds only while the MenuDefinitions object that owns the nodes lives
// and is not changed.
const MenuDefinitionNode *findSubmenu(const QList<MenuDefinitionNode> &nodes, int id)
{
    for (const MenuDefinitionNode &node : nodes) {
        // Other kinds are skipped before the id is looked at, since each kind has its own
        // numbering and a command may share its number with a submenu.
        if (node.kind != Kind::Submenu)
            continue;
        if (node.id == id)
            return &node;
        // A submenu is compared before its children are searched. For id 80, S70 in the main
        // window's bar does not match, and the search then finds S80 among its children.
        if (const MenuDefinitionNode *inner = findSubmenu(node.children, id))
            return inner;
    }
    return nullptr;
}

} // namespace

// These trees are not run through MenuDefinitionFilter, so entries that depend on the
// configuration, such as S70 and S71, are expected here. An outline shows one level only; deeper
// menus are reached with findSubmenu() and compared on their own.
class TestMenuDefinitions : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowBarWhicheverSetIsNamed_data();
    void mainWindowBarWhicheverSetIsNamed();
    void submenuContents_data();
    void submenuContents();
    void setsCarryTheirOwnMarks();
    void unknownWindowTypeAndSetAreEmpty_data();
    void unknownWindowTypeAndSetAreEmpty();
    void countsNodesInNestedSubmenus();
    void definitionsForOneSubmenu_data();
    void definitionsForOneSubmenu();
    void collectsTheEntriesOfASet_data();
    void collectsTheEntriesOfASet();
    void idTexts_data();
    void idTexts();
};

void TestMenuDefinitions::mainWindowBarWhicheverSetIsNamed_data()
{
    QTest::addColumn<int>("set");
    // The cast matters: QTest checks the type of each value against its column, and an enumerator
    // is not an int to it.
    QTest::newRow("default set") << int(MenuDefinitions::DefaultMenuSet);
    QTest::newRow("main window bar") << 44;
}

void TestMenuDefinitions::mainWindowBarWhicheverSetIsNamed()
{
    QFETCH(int, set);
    const MenuDefinitions definitions(MenuBarWindowType::EMainWindow, set);
    QCOMPARE(definitions.windowType(), int(MenuBarWindowType::EMainWindow));
    // All seven menus of the bar, before any filtering.
    QCOMPARE(menuOutline(definitions.nodes()), QStringLiteral("S67 S68 S69 S70 S71 S74 S75"));
    // The trees agree node for node, down to the shortcuts.
    const MenuDefinitions other(MenuBarWindowType::EMainWindow, set == 44 ? 56 : 44);
    // The outline leaves out children and shortcuts, so the node comparison covers what the line
    // above cannot. Each row is checked against the tree of the other number: 44 against 56, the
    // default set against 44.
    QVERIFY(definitions.nodes() == other.nodes());
}

// Each row gives window type, set and submenu id. The string literals fit the QString column
// because QTest turns a const char pointer into a QString.
void TestMenuDefinitions::submenuContents_data()
{
    QTest::addColumn<int>("windowType");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("expected");

    QTest::newRow("application menu of the main window")
        << 2 << 56 << 67 << "R10000 A194 | R10017 R10001 | A99 A98";
    QTest::newRow("edit menu") << 2 << 56 << 68 << "A104 A105 A106 A107";
    // I49 is one node that refers to set 49; the contents of that set are not spliced into the
    // menu. L201 likewise stands for a list and not for its entries.
    QTest::newRow("contacts menu") << 2 << 56 << 69 << "A152 A153 S78 | L201 | I49";
    QTest::newRow("call menu")
        << 2 << 56 << 70 << "A110 A111 A112 | L197 | R10003 R10004 S94 I52 | S95 L198 | S79 | S80 | R10037";
    QTest::newRow("communications menu") << 2 << 56 << 71 << "A150 A151 | A133 S91 | X209 L202";
    // The stand-in core answers its feature query with false: the mark-read
    // entries are there.
    QTest::newRow("view menu")
        << 2 << 56 << 74
        << "A128 | A125 A126 A127 | A167 S96 S92 | A132 | A134 A135 | S85 S84 S86 A136 | A137 A138 A139 A140 "
           "A141 A142 | A143 R10002";
    // This menu and the two after it are not in the bar itself: S85 sits in the view menu S74, S91
    // in S71 and S80 in S70, so these rows also exercise the recursion of findSubmenu().
    QTest::newRow("chat history") << 2 << 56 << 85 << "A146 A147 | R10025 R10026 R10027 R10028 R10029 R10030 R10031";
    QTest::newRow("my room") << 2 << 56 << 91 << "R10019 R10020 R10021 | R10022 R10023 R10024";
    QTest::newRow("voice mail") << 2 << 56 << 80 << "A148 | L200";
    // The same submenu id has different contents depending on the set asked for. Set 49 ends with
    // A109 and lacks A168 A169 A170; set 55 in the next row has those three after C19 and no A109.
    QTest::newRow("contact actions inside set 49")
        << 2 << 49 << 87 << "C18 C19 C15 | C16 C17 S88 S89 | C21 C22 | A171 C24 A109";
    QTest::newRow("contact actions inside set 55")
        << 2 << 55 << 87 << "C18 C19 A168 A169 A170 C15 | C16 C17 S88 S89 | C21 C22 | A171 C24";
}

void TestMenuDefinitions::submenuContents()
{
    QFETCH(int, windowType);
    QFETCH(int, set);
    QFETCH(int, menu);
    QFETCH(QString, expected);
    // Has to stay a named local, because node points into its tree until the last comparison.
    const MenuDefinitions definitions(windowType, set);
    const MenuDefinitionNode *node = findSubmenu(definitions.nodes(), menu);
    // A failed QVERIFY returns from the test, so a missing submenu is reported here and the null
    // pointer is not dereferenced below.
    QVERIFY(node);
    QCOMPARE(menuOutline(node->children), expected);
}

void TestMenuDefinitions::setsCarryTheirOwnMarks()
{
    // Order counts in an outline: C6 stands before C5 in this set.
    const MenuDefinitions sessionCalls(MenuBarWindowType::ECommunicationsWindow, 54);
    QCOMPARE(menuOutline(sessionCalls.nodes()), QStringLiteral("C4 C6 C5"));
    for (const MenuDefinitionNode &node : sessionCalls.nodes())
        QCOMPARE(node.setId, 54);

    // A node's setId need not be the set it was asked for under: the nodes of set 52 carry 56,
    // while those of set 54 above carry 54. Code that reads setId must not take it for the number
    // passed to the constructor.
    const MenuDefinitions callOptions(MenuBarWindowType::EMainWindow, 52);
    QCOMPARE(menuOutline(callOptions.nodes()), QStringLiteral("A117 A118 A119 A120"));
    // Only the first entry's shortcut is checked; the loop below covers the marks that all four
    // nodes share.
    QCOMPARE(callOptions.nodes().first().shortcutId, 51);
    for (const MenuDefinitionNode &node : callOptions.nodes()) {
        QCOMPARE(node.setId, 56);
        QCOMPARE(node.visibilityContext, -1);
    }

    // Set 51 has much of submenu 87's contents but not C18 and C19 at the front nor A171 near the
    // end, and no separator stands between C22 and C24.
    const MenuDefinitions contactEdit(MenuBarWindowType::EMainWindow, 51);
    QCOMPARE(menuOutline(contactEdit.nodes()), QStringLiteral("C15 | C16 C17 S88 S89 | C21 C22 C24"));
}

void TestMenuDefinitions::unknownWindowTypeAndSetAreEmpty_data()
{
    QTest::addColumn<int>("windowType");
    QTest::addColumn<int>("set");
    // One input is wrong per row: type 64 comes with a valid set, and set 43 with a valid window
    // type, so both lookups are tested separately.
    QTest::newRow("window type without a bar") << 64 << 56;
    QTest::newRow("set outside the table") << 2 << 43;
}

void TestMenuDefinitions::unknownWindowTypeAndSetAreEmpty()
{
    QFETCH(int, windowType);
    QFETCH(int, set);
    // Made before the definitions because the message is written while they are constructed.
    MemoryLogAppender log;
    const MenuDefinitions definitions(windowType, set);
    QVERIFY(definitions.isEmpty());
    // An unknown type or set is no hard error: the object is usable and empty, and the log is the
    // only sign. The filter tests rely on this when they use set 43 as an empty start.
    QVERIFY(!log.entries().isEmpty());
}

void TestMenuDefinitions::countsNodesInNestedSubmenus()
{
    const MenuDefinitions definitions(MenuBarWindowType::EMainWindow, 56);
    // Counts the node that refers to set 49, which stands inside S69 and not at the top level, so
    // the count has to go down into submenus.
    QCOMPARE(definitions.countNodes(Kind::IncludedSet, 49), 1);
    // Clear History stands in the call and the voice-mail history menus.
    QCOMPARE(definitions.countNodes(Kind::Command, MenuBarActionId::EClearCallHistory), 1);
    // The same command may stand in more than one submenu, and each occurrence is counted.
    QCOMPARE(definitions.countNodes(Kind::Command, MenuBarActionId::EShowVoiceMails), 2);
    // A command that is not in the tree gives 0.
    QCOMPARE(definitions.countNodes(Kind::Command, MenuBarActionId::ESignIn), 0);
}

void TestMenuDefinitions::definitionsForOneSubmenu_data()
{
    QTest::addColumn<int>("windowType");
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("outline");

    // The participant menu as a communications window builds it: its
    // contact actions without the editor's or the contact menu's extras.
    QTest::newRow("participant menu") << int(MenuBarWindowType::ECommunicationsWindow)
                                      << int(MenuBarMenuId::EParticipant)
                                      << "A187 A188 A189 A190 A191 A192 | S87";
    // The trailing separator is expected: the definitions keep it although nothing follows.
    QTest::newRow("view menu of a communications window")
        << int(MenuBarWindowType::ECommunicationsWindow) << int(MenuBarMenuId::EView) << "A128 | A129 |";
    // A menu whose entries come later still gets its submenu node; only the children are empty,
    // and the outline of an empty list is an empty string.
    QTest::newRow("filled at run time") << int(MenuBarWindowType::EMainWindow) << int(MenuBarMenuId::EPresence)
                                        << "";
}

void TestMenuDefinitions::definitionsForOneSubmenu()
{
    QFETCH(int, windowType);
    QFETCH(int, menu);
    QFETCH(QString, outline);

    // The result has one root, the submenu itself, with its entries as children. That differs from
    // the constructor, which puts the entries of a bar or set at the top level.
    const MenuDefinitions definitions = MenuDefinitions::MenuDefinitionsForSubmenu(windowType, menu);
    QCOMPARE(definitions.windowType(), windowType);
    // Checked before first() is called, which must not be used on an empty list.
    QCOMPARE(definitions.nodes().size(), 1);
    const MenuDefinitionNode &node = definitions.nodes().first();
    QCOMPARE(node.kind, Kind::Submenu);
    QCOMPARE(node.id, menu);
    // The root carries no shortcut, even where the menu might have one inside a bar.
    QCOMPARE(node.shortcutId, 0);
    QCOMPARE(menuOutline(node.children), outline);
    if (menu == MenuBarMenuId::EParticipant) {
        // The outline above shows the contact actions only as S87, so their entries have to be
        // fetched from the nested node.
        const MenuDefinitionNode *contact = findSubmenu(node.children, MenuBarMenuId::EContactActions);
        QVERIFY(contact);
        // Each id is looked for as a token such as "A109" in the outline text. The message carries
        // the id, because all four share one check and a failure would not tell them apart.
        for (int id : {MenuBarActionId::ESaveContact, MenuBarActionId::ECancelContactEdit,
                       MenuBarActionId::EImportFromDirectory, MenuBarActionId::ERemoveContacts})
            QVERIFY2(!menuOutline(contact->children).contains(QStringLiteral("A%1").arg(id)),
                     qPrintable(QString::number(id)));
    }
}

void TestMenuDefinitions::collectsTheEntriesOfASet_data()
{
    QTest::addColumn<int>("set");
    // With true, the special entry at the head is left out, as the second row shows; with false it
    // stays, as X208 does in the last row.
    QTest::addColumn<bool>("forItems");
    QTest::addColumn<QString>("outline");

    // Separators go; the group menus filled at run time stay.
    QTest::newRow("contact editor") << int(MenuDefinitions::ContactEditSet) << true
                                    << "C15 C16 C17 S88 S89 C21 C22 C24";
    // The header goes and the contact menu gives its entries in its place.
    QTest::newRow("contact actions") << int(MenuDefinitions::ContactActionsSet) << true
                                     << "C3 C4 C6 C5 C8 C9 C12 C13 C14 C18 C19 C15 C16 C17 S88 S89 C21 C22 "
                                        "A171 C24 A109 C20";
    // S87 is replaced by its entries in the row above, from C18 to A109, while S88 and S89 remain
    // as submenu nodes. This set gives only the header and the entries up to C14.
    QTest::newRow("contact actions with the header") << int(MenuDefinitions::ContactActionsShortSet) << false
                                                     << "X208 C3 C4 C6 C5 C8 C9 C12 C13 C14";
}

void TestMenuDefinitions::collectsTheEntriesOfASet()
{
    QFETCH(int, set);
    QFETCH(bool, forItems);
    QFETCH(QString, outline);

    const MenuDefinitions definitions(MenuBarWindowType::EMainWindow, set);
    // Starts with one default node, a separator, so the test can tell appending from replacing:
    // the outline must begin with "| ".
    QList<MenuDefinitionNode> out{MenuDefinitionNode{}};
    QList<MenuDefinitionNode> &result = definitions.collectItemNodes(out, forItems);
    // Compares addresses, not contents: the call has to return the caller's own list, and a copy
    // with equal nodes would fail here.
    QCOMPARE(&result, &out);
    // Appended to what the list held.
    QCOMPARE(menuOutline(out), QStringLiteral("| ") + outline);
}

void TestMenuDefinitions::idTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // True means that the isKnown function gave the right answer, not that the id exists. Rows
    // with an id out of range negate the call, so 195 passes when isKnownActionId(195) is false.
    QTest::addColumn<bool>("known");

    QTest::newRow("command") << enumTextActionId(98) << "MenuBarActionId::ActionId::EExit" << isKnownActionId(98);
    QTest::newRow("submenu") << enumTextMenuId(96) << "MenuBarMenuId::MenuId::EPresence" << isKnownMenuId(96);
    QTest::newRow("set") << enumTextSetId(52) << "MenuDefinitions::MenuSetId::CallOptionsSet" << isKnownSetId(52);
    QTest::newRow("kind") << enumTextKind(62) << "MenuDefinitionNode::Kind::Submenu" << isKnownKind(62);
    QTest::newRow("list") << enumTextListId(206) << "DynamicListId::ListId::EParticipantsList"
                          << isKnownListId(206);
    QTest::newRow("session entry") << enumTextTextId(3) << "MenuBarTextId::TextId::EHold" << isKnownTextId(3);
    // No lookup is tested for the window type, so the column is simply true.
    QTest::newRow("window type") << enumTextWindowType(8)
                                 << "MenuBarWindowType::WindowType::EGlobalCommunicationsWindow" << true;
    // A value without a key still shows which enumeration it was meant for.
    QTest::newRow("list out of range") << enumTextListId(207) << "DynamicListId::ListId::207" << !isKnownListId(207);
    // The fallback text keeps the prefix of the enumeration and puts the number where the key
    // would be: 98 gives "EExit" at the end, 195 gives "195".
    QTest::newRow("command out of range") << enumTextActionId(195) << "MenuBarActionId::ActionId::195"
                                          << !isKnownActionId(195);
    QTest::newRow("kind out of range") << enumTextKind(67) << "MenuDefinitionNode::Kind::67" << !isKnownKind(67);
}

void TestMenuDefinitions::idTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, known);
    // Both functions were already called while the table was built; this test only compares the
    // stored results.
    QCOMPARE(text, expected);
    QVERIFY(known);
}

// Runs with a QCoreApplication and no GUI, which is enough because the tests handle only
// definition data and text.
QTEST_GUILESS_MAIN(TestMenuDefinitions)
#include "tst_menudefinitions.moc"
