// The configuration filter of the menu definitions: what the main window
// keeps with nothing switched on, the rules of single commands and submenus
// that depend on the window type, the session flag or a text value, and the
// parts of a tree it leaves alone.

#include "commscore/settings/CoreConfiguration.h"
#include "menus/definitions/MenuDefinitionFilter.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "tests/menus/definitions/MenuDefinitionOutline.h"

#include <QTest>

namespace {

using Kind = MenuDefinitionNode::Kind;

// Every client-configuration value off, then the given ones set.
QHash<int, QVariant> configurationWith(const QVariantMap &values)
{
    // Ids run from 0 to MaximumId inclusive and each gets an explicit false, so a rule that reads
    // an id in this range finds a value and not a gap.
    QHash<int, QVariant> all;
    for (int id = 0; id <= CoreConfiguration::MaximumId; ++id)
        all.insert(id, false);
    // Keys arrive as decimal text and go back to int here: "412" becomes 412. insert() replaces
    // the false stored above, and the value is passed on unchanged, so a setting may hold text as
    // well as true. toInt() gives 0 for a key that is no number, which would set id 0 instead of
    // reporting the mistake.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        all.insert(it.key().toInt(), it.value());
    return all;
}

// Builds the map that configurationWith() reads, with ids as text because QVariantMap is keyed by
// QString: on({412, 107}) gives "107" and "412", both true. The data tables use this form because
// the column type is QVariantMap.
QVariantMap on(std::initializer_list<int> ids)
{
    QVariantMap values;
    for (int id : ids)
        values.insert(QString::number(id), true);
    return values;
}

// Only kind and id are set; the other fields keep the defaults of MenuDefinitionNode.
MenuDefinitionNode commandNode(int id)
{
    MenuDefinitionNode node;
    node.kind = Kind::Command;
    node.id = id;
    return node;
}

} // namespace

// Each test builds a configuration and a definition tree, runs filterAll(), which changes the tree
// in place, and then reads the same tree again. The filter is a temporary given pointers to both,
// so both are locals that outlive the call.
class TestMenuDefinitionFilter : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowWithEverythingOff();
    void commandRules_data();
    void commandRules();
    void submenuRules_data();
    void submenuRules();
    void keepsSeparatorsEmptySubmenusAndUnknownKinds();
    void withoutConfigurationEverythingConditionalGoes();
};

void TestMenuDefinitionFilter::mainWindowWithEverythingOff()
{
    // An existing configuration with all its switches off; the null pointer case has its own test
    // at the end.
    CoreConfiguration configuration(configurationWith({}));
    MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
    MenuDefinitionFilter(&configuration, &definitions, 0).filterAll();

    // The unfiltered bar is S67 S68 S69 S70 S71 S74 S75, so here S70 and S71 are removed as whole
    // menus.
    QCOMPARE(menuOutline(definitions.nodes()), QStringLiteral("S67 S68 S69 S74 S75"));
    // Index 3 is S74 only because S70 and S71 are gone; in the unfiltered bar it stands at index
    // 5. A change to the rules of those two menus moves it.
    const MenuDefinitionNode &view = definitions.nodes().at(3);
    // Separators are not merged when the entries between them go. S85 S84 S86 A136 and A137 to
    // A142 vanish as whole groups, which leaves the run "| | |" before R10002.
    QCOMPARE(menuOutline(view.children), QStringLiteral("A128 | A125 A126 A127 | A167 | A132 | A134 | | | R10002"));
    // Nothing in the application and edit menus depends on a switch.
    QCOMPARE(menuOutline(definitions.nodes().at(0).children), QStringLiteral("R10000 A194 | R10017 R10001 | A99 A98"));
    QCOMPARE(definitions.nodes().at(1).children.size(), 4);
}

void TestMenuDefinitionFilter::commandRules_data()
{
    QTest::addColumn<int>("windowType");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<bool>("sessionFlag");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("kept");

    // With every id on, a row that still expects removal cannot be explained by a switch that was
    // left off.
    QVariantMap everything;
    for (int id = 0; id <= CoreConfiguration::MaximumId; ++id)
        everything.insert(QString::number(id), true);
    QTest::newRow("show app when sharing never") << 4 << everything << false << 184 << false;
    // This row and the next differ only in the window type: with nothing on, 162 stays in type 8
    // and goes in type 4.
    QTest::newRow("participants in the global window, nothing on") << 8 << QVariantMap() << false << 162 << true;
    QTest::newRow("participants in a session window, nothing on") << 4 << QVariantMap() << false << 162 << false;
    QTest::newRow("participants with group messaging") << 4 << on({157}) << false << 163 << true;
    // Setting 412 alone does not keep 164; the next row adds 107 and the command stays.
    QTest::newRow("participants with meetings but no moderation") << 2 << on({412}) << false << 164 << false;
    QTest::newRow("participants with meetings and moderation") << 2 << on({412, 107}) << false << 164 << true;
    QTest::newRow("share controls in a sharing session") << 4 << everything << true << 176 << false;
    // Two settings, 357 and 384, are enough for 176 while the session flag is off.
    QTest::newRow("share controls outside one") << 4 << on({357, 384}) << false << 176 << true;
    QTest::newRow("start share in a session needs sharing only") << 4 << on({357}) << true << 173 << true;
    // The session flag decides here: with 357 alone, 182 stays when the flag is set and goes in
    // the next row, where it is not.
    QTest::newRow("stop share in a session needs sharing only") << 4 << on({357}) << true << 182 << true;
    QTest::newRow("stop share outside a session, nothing else") << 4 << on({357}) << false << 182 << false;
    // Starts from the pair that kept 176 above and adds only setting 358, so the removal comes
    // from that value. Setting 358 takes a mode and not a plain switch.
    QVariantMap viewOnly = on({357, 384});
    viewOnly.insert(QStringLiteral("358"), MenuDefinitionFilter::shareModeNone());
    QTest::newRow("share controls in view-only mode") << 4 << viewOnly << false << 176 << false;
    // 384 is left out on purpose: in basic mode 357 is enough to keep 173 outside a session.
    QVariantMap basic = on({357});
    basic.insert(QStringLiteral("358"), MenuDefinitionFilter::shareModeBasic());
    QTest::newRow("start share in basic mode") << 4 << basic << false << 173 << true;
    // A count rule and not one fixed switch: 153 alone is too few, 153 with 124 is enough.
    QTest::newRow("mark read, one of three") << 2 << on({153}) << false << 136 << false;
    QTest::newRow("mark read, two of three") << 2 << on({153, 124}) << false << 136 << true;
    // The upper-case form checks that the comparison ignores case. The map is changed and used
    // again for the second row, which is fine because the first row already holds its own copy.
    QVariantMap directory;
    directory.insert(QStringLiteral("34"), MenuDefinitionFilter::plainDirectoryValue().toUpper());
    QTest::newRow("import with the plain directory, any case") << 4 << directory << false << 170 << false;
    directory.insert(QStringLiteral("34"), QStringLiteral("other"));
    QTest::newRow("import with another directory") << 4 << directory << false << 170 << true;
    // The two web views do not share a switch: 439 keeps 139 but not 138.
    QTest::newRow("second web view") << 2 << on({439}) << false << 139 << true;
    QTest::newRow("first web view without its switch") << 2 << on({439}) << false << 138 << false;
    QTest::newRow("my room by its second switch") << 2 << on({499}) << false << 133 << true;
    QTest::newRow("a command without a rule") << 2 << QVariantMap() << false << 99 << true;
}

// The tree holds exactly one command, so its size after filtering, 1 or 0, is the whole answer.
void TestMenuDefinitionFilter::commandRules()
{
    QFETCH(int, windowType);
    QFETCH(QVariantMap, values);
    QFETCH(bool, sessionFlag);
    QFETCH(int, id);
    QFETCH(bool, kept);
    CoreConfiguration configuration(configurationWith(values));
    MenuDefinitions definitions(windowType, 43); // no nodes of its own
    definitions.nodes() = {commandNode(id)};
    // The flag is handed over as a number, 1 for a sharing session and 0 for none.
    MenuDefinitionFilter(&configuration, &definitions, sessionFlag ? 1 : 0).filterAll();
    QCOMPARE(definitions.nodes().size(), kept ? 1 : 0);
}

void TestMenuDefinitionFilter::submenuRules_data()
{
    QTest::addColumn<int>("windowType");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<int>("menu");
    QTest::addColumn<bool>("kept");

    QTest::newRow("call mode, two of three") << 2 << on({124, 131}) << 94 << true;
    QTest::newRow("call mode, one of three") << 2 << on({131}) << 94 << false;
    // The window type outweighs the switches: 124 and 131 were enough in type 2, yet adding 412
    // does not save menu 94 in type 8.
    QTest::newRow("call mode never in the global window") << 8 << on({124, 131, 412}) << 94 << false;
    // Setting 156 holds text, so the rule looks for a number and not for true: "*98" keeps menu
    // 80, a null string in the next row does not.
    QTest::newRow("voice mail by its number") << 2 << QVariantMap{{QStringLiteral("156"), QStringLiteral("*98")}}
                                              << 80 << true;
    QTest::newRow("voice mail, nothing set") << 2 << QVariantMap{{QStringLiteral("156"), QString()}} << 80 << false;
    // Both settings are needed: 96 without 479 drops menu 91 in the next row.
    QTest::newRow("my room with rooms and a link") << 2 << on({96, 479}) << 91 << true;
    QTest::newRow("my room with rooms only") << 2 << on({96}) << 91 << false;
    QTest::newRow("call menu by settings alone") << 2 << on({236}) << 70 << true;
    QTest::newRow("a menu without a rule") << 2 << QVariantMap() << 68 << true;
}

void TestMenuDefinitionFilter::submenuRules()
{
    QFETCH(int, windowType);
    QFETCH(QVariantMap, values);
    QFETCH(int, menu);
    QFETCH(bool, kept);
    CoreConfiguration configuration(configurationWith(values));
    MenuDefinitions definitions(windowType, 43);
    MenuDefinitionNode node;
    node.kind = Kind::Submenu;
    node.id = menu;
    // Only the top-level count is compared below, so what happens to this child does not affect
    // the result.
    node.children = {commandNode(MenuBarActionId::ESignOut)};
    definitions.nodes() = {node};
    MenuDefinitionFilter(&configuration, &definitions, 0).filterAll();
    QCOMPARE(definitions.nodes().size(), kept ? 1 : 0);
}

void TestMenuDefinitionFilter::keepsSeparatorsEmptySubmenusAndUnknownKinds()
{
    CoreConfiguration configuration(configurationWith({}));
    MenuDefinitions definitions(MenuBarWindowType::EMainWindow, 43);
    // A node of a kind the filter has no rule for must pass through untouched, id included; the
    // outline prints it as "?7".
    MenuDefinitionNode unset;
    unset.kind = Kind::Unset;
    unset.id = 7;
    MenuDefinitionNode layouts;
    layouts.kind = Kind::Submenu;
    layouts.id = MenuBarMenuId::EContactGroups;
    // The child goes when nothing is on, so the submenu ends up empty and shows that emptiness
    // alone does not remove it.
    layouts.children = {commandNode(MenuBarActionId::EShowHub)};
    // A default-constructed node is a separator. Of the five nodes the two commands go, and the
    // separator, the submenu and the unset node stay in their order.
    definitions.nodes() = {commandNode(MenuBarActionId::EShowHub), MenuDefinitionNode(), commandNode(MenuBarActionId::EShowDirectory),
                           layouts, unset};
    MenuDefinitionFilter(&configuration, &definitions, 0).filterAll();
    QCOMPARE(menuOutline(definitions.nodes()), QStringLiteral("| S78 ?7"));
    // Index 1 is the submenu, which moved up from index 3 when the two commands were removed.
    QVERIFY(definitions.nodes().at(1).children.isEmpty());
}

void TestMenuDefinitionFilter::withoutConfigurationEverythingConditionalGoes()
{
    MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
    // A null configuration is accepted and leaves the same five menus as one with everything off.
    MenuDefinitionFilter(nullptr, &definitions, 0).filterAll();
    QCOMPARE(menuOutline(definitions.nodes()), QStringLiteral("S67 S68 S69 S74 S75"));
}

QTEST_GUILESS_MAIN(TestMenuDefinitionFilter)
#include "tst_menudefinitionfilter.moc"
