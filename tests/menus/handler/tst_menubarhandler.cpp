// The menu-bar handler's tree: every window type's definitions, filtered by
// a few configurations, build into entries that each have a text, a place in
// the lookup table and an id their enumeration knows; the texts follow a
// language switch; entries that go while the tree is rebuilt (a menu given
// a new list, the presence menu replaced) leave the table and are no error;
// a communications window wires the commands it can serve, follows its
// session's actions and leaves the rest disabled; the window commands
// follow the tab source; the call control and step commands follow the
// account's call control; menu texts are shortened as menus need; shortcuts
// whose key needs Shift run from the key presses a real keyboard sends.

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreCallFeature.h"
#include "commscore/actions/CoreCallLevel.h"
#include "commscore/actions/CoreCallModes.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreUiControllerBase.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/CallModeMenu.h"
#include "menus/actions/TwoChoiceMenu.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/definitions/MenuDefinitionFilter.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/CorePropertyBinding.h"
#include "menus/handler/CorePropertyCondition.h"
#include "menus/handler/ElideMenuText.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/handler/MenuNodeController.h"
#include "menus/handler/MenuShortcutDispatcher.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/DynamicListId.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarTextId.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuDefinitionNode.h"
#include "menus/model/MenuModel.h"
#include "menus/model/StateVoteSource.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/framework/window/CallbackObject.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/framework/window/WindowServices.h"

#include <QAction>
#include <QMetaEnum>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QWindow>

#include <functional>

namespace {

using Kind = MenuDefinitionNode::Kind;

// A session's window: it offers the session's call-menu actions by id.
class SessionWindow : public QmlWindow
{
    Q_OBJECT

public:
    SessionWindow()
        : QmlWindow(false, false, false, nullptr)
    {
    }

    // Answers null for an id that has no action, as QHash::value returns a default-made pointer.
    // The Hold entry of communicationsWindowCommands depends on that answer. Q_INVOKABLE makes the
    // function callable by name through the meta-object, so code that knows the window only as a
    // QObject can still reach it.
    Q_INVOKABLE QObject *callAction(int id) const { return actions.value(id); }

    // The hash does not own its actions. The tests give each action the window as its parent and
    // insert it before the handler is built.
    QHash<int, QAction *> actions;
};

// The main window as a call window's menus know it: the window whose
// call-settings menu they share.
class MainWindowStandIn : public QWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *callSettingsToolbarHelper MEMBER callSettings CONSTANT)

public:
    // Keeps the filters in the order they were asked for, so a test sees both that the call
    // arrived and what it carried.
    Q_INVOKABLE void showCallHistoryWithFilter(int filter) { shownFilters << filter; }

    // The property built on this member is CONSTANT and has no change signal, so the pointer must
    // be set before a handler reads it. The object stays the property of the test that sets it.
    QObject *callSettings = nullptr;
    QList<int> shownFilters;
};

// The audio helper as the audio-device menu knows it.
class AudioHelper : public QObject
{
    Q_OBJECT

public:
    // Fixed at true, so the result does not depend on the sound devices of the machine that runs
    // the test.
    Q_INVOKABLE bool isHeadsetConnected() const { return true; }
    // Keeps no state of its own: a choice is only reported through the signal, and the same choice
    // made twice is reported twice.
    Q_INVOKABLE void setIsUsingHeadset(bool headset) { emit usingHeadsetChanged(headset); }

signals:
    void usingHeadsetChanged(bool headset);
};

// Every menu text of the handler in another "language": the source text in
// angle quotes.
class QuotingTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would call itself empty.
    // QCoreApplication::installTranslator would then return false and send no LanguageChange
    // event, and textsFollowTheLanguage would fail at its first step.
    bool isEmpty() const override { return false; }
    // Only the MenuDefinitions context gets a translation. For other contexts a null string makes
    // Qt ask the next translator and fall back to the source text in the end, so those texts stay
    // as they were.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "MenuDefinitions") != 0)
            return QString();
        // The ampersand of a mnemonic stays inside the quotes: &Copy becomes «&Copy». The language
        // test can therefore build the expected text from the one it read before the switch.
        return QStringLiteral("\u00ab%1\u00bb").arg(QString::fromUtf8(sourceText));
    }
};

// Gives every id from 0 to CoreConfiguration::MaximumId, both included, the same switch value and
// then replaces three of them by texts. QHash::insert overwrites an existing key, so the text
// lines have to stay after the loop.
QHash<int, QVariant> configurationWith(bool allOn)
{
    QHash<int, QVariant> all;
    for (int id = 0; id <= CoreConfiguration::MaximumId; ++id)
        all.insert(id, allOn);
    // Text values that keep every rule that reads them satisfied.
    all.insert(34, QStringLiteral("company"));
    // Follows the switch: a text when everything is on, an empty text when everything is off. Ids
    // 34 and 358 keep their texts in both cases, so "all off" does not empty them.
    all.insert(156, allOn ? QStringLiteral("*98") : QString());
    all.insert(358, QStringLiteral("full"));
    return all;
}

// QMetaEnum::valueToKey answers null for a number that is no enumerator, so a gap between two ids
// is refused as well, which a range check would let through.
bool enumKnows(const QMetaEnum &meta, int value)
{
    return meta.valueToKey(value) != nullptr;
}

// Every node's id belongs to its kind's id space.
void checkIds(const QList<MenuDefinitionNode> &nodes, int windowType)
{
    // QVERIFY2 and QFAIL leave only the function they stand in. After a failure in a nested call
    // the outer loop goes on with its next node, so the caller has to ask
    // QTest::currentTestFailed() when this returns.
    for (const MenuDefinitionNode &node : nodes) {
        const QString where = QStringLiteral("kind %1 id %2").arg(int(node.kind)).arg(node.id);
        switch (node.kind) {
        case Kind::Command:
            QVERIFY2(enumKnows(QMetaEnum::fromType<MenuBarActionId::ActionId>(), node.id), qPrintable(where));
            break;
        case Kind::Submenu:
            QVERIFY2(enumKnows(QMetaEnum::fromType<MenuBarMenuId::MenuId>(), node.id), qPrintable(where));
            checkIds(node.children, windowType);
            break;
        case Kind::TextItem:
            QVERIFY2(enumKnows(QMetaEnum::fromType<MenuBarTextId::TextId>(), node.id), qPrintable(where));
            break;
        // Registry ids are checked as a range with both ends included, not by asking an
        // enumeration. An action with an id outside these two ends needs the range widened before
        // a menu may use it.
        case Kind::RegistryAction:
            QVERIFY2(node.id >= ActionRegistry::ActionAbout && node.id <= ActionRegistry::ActionCheckVoiceMail,
                     qPrintable(where));
            break;
        // The node only names another menu set. The set must have at least one node for the same
        // kind of window, which is why windowType is handed down through the recursion.
        case Kind::IncludedSet:
            QVERIFY2(!MenuDefinitions(windowType, node.id).isEmpty(), qPrintable(where));
            break;
        // Both ends count: 196 and 206 pass, 195 and 207 do not. listsAndSetsWithoutTheirProvider
        // takes 207 as its unknown list, so a new list id has to be changed in both places.
        case Kind::DynamicList:
            QVERIFY2(node.id >= 196 && node.id <= 206, qPrintable(where));
            break;
        // Accepts the four ids 208 to 211. Id 209 is the one that entryOfANodeIsRegisteredByKind
        // builds by hand.
        case Kind::SpecialItem:
            QVERIFY2(node.id >= 208 && node.id <= 211, qPrintable(where));
            break;
        // These two are accepted with whatever id they carry.
        case Kind::CoreAction:
        case Kind::Separator:
            break;
        // A kind that is added to the enumeration lands here and fails until it gets a rule of its
        // own above.
        default:
            QFAIL(qPrintable(QStringLiteral("unexpected node: ") + where));
        }
    }
}

// Every node that makes a registered entry finds it in the table.
void checkRegistered(const QList<MenuDefinitionNode> &nodes, const MenuBarHandler &handler)
{
    for (const MenuDefinitionNode &node : nodes) {
        // The call-mode submenu is the application's menu; these bars have none.
        if (node.kind == Kind::Submenu && node.id == MenuBarMenuId::ECallMode) {
            // The lookup must answer null here, and the continue passes over the node's children
            // too, since there is no submenu that could hold them.
            QVERIFY(!handler.getMenuItem(node.id));
            continue;
        }
        // Text items and separators are left out because the table does not answer for them, as
        // entryOfANodeIsRegisteredByKind shows.
        if (node.kind == Kind::Command || node.kind == Kind::Submenu || node.kind == Kind::RegistryAction
            || node.kind == Kind::SpecialItem) {
            auto *item = qobject_cast<MenuBarItem *>(handler.getMenuItem(node.id));
            QVERIFY2(item, qPrintable(QStringLiteral("kind %1 id %2").arg(int(node.kind)).arg(node.id)));
            // The entry carries the id of its definition as user data. Comparing it shows that the
            // table did not hand out the entry of some other node.
            QCOMPARE(item->userData().toInt(), node.id);
        }
        // One table serves the whole bar, so nested entries are looked up in the same handler as
        // those of the top level.
        if (node.kind == Kind::Submenu)
            checkRegistered(node.children, handler);
    }
}

// Every entry that shows has a text; every submenu has its list.
void checkShownEntries(const MenuModel *model, const QString &path)
{
    for (MenuBarItem *item : model->itemList()) {
        // A separator has no text and a hidden entry may lack one, so neither is checked. What
        // lies inside a hidden submenu is passed over with it.
        if (item->isSeparator() || !item->isVisible())
            continue;
        // The path starts empty and grows by one id per level, so a failure names each menu on the
        // way down to the entry.
        const QString where = path + QLatin1Char('/') + QString::number(item->userData().toInt());
        // Mnemonic signs and blanks do not count as text: an entry that reads only "& " fails.
        QVERIFY2(!item->text().remove(QLatin1Char('&')).trimmed().isEmpty(), qPrintable(where));
        if (item->itemType() == 3) {
            // Has to come first, because the lines below use the list without asking for it again.
            QVERIFY2(item->menuModel(), qPrintable(where));
            // A menu that can be opened offers something.
            if (item->isEnabled()) {
                const MenuModel::Summary summary = item->menuModel()->summarize(false);
                QVERIFY2(summary.anyVisible, qPrintable(where + QStringLiteral(" opens empty")));
            }
            // Done for a disabled submenu too: it may be empty, but each entry that shows in it
            // still needs a text.
            checkShownEntries(item->menuModel(), where);
        }
    }
}

// Answers null both for an id the table does not know and for an object that is no MenuBarItem,
// since qobject_cast passes null through. One QVERIFY on the result covers both cases.
MenuBarItem *entry(const MenuBarHandler &handler, int id)
{
    return qobject_cast<MenuBarItem *>(handler.getMenuItem(id));
}

} // namespace

// A core object with one property of each kind a condition watches.
class ConditionSubject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool flag MEMBER m_flag NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QObject *related MEMBER m_related NOTIFY changed)

signals:
    // The three properties share this signal, so it also arrives when one of the others was set,
    // and a listener has to read its own property again. For MEMBER properties with NOTIFY, Qt
    // sends the signal only if the new value differs from the old one.
    void changed();

private:
    // The start values are the "off" values of the three data rows: false, an empty text and null.
    // Setting a property to "off" at the beginning of the test is therefore no change.
    bool m_flag = false;
    QString m_title;
    QObject *m_related = nullptr;
};

// QTest runs each private slot once, or once per row if a slot with the same name and the ending
// _data exists. The slots share no members: each builds its own handler. What can reach from one
// test into the next is process-wide, namely the WindowServices hooks, the CoreControl values and
// an installed translator, and the tests that set them take them back when they run through.
class TestMenuBarHandler : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowBuildsWithoutDanglingEntries_data();
    void everyWindowBuildsWithoutDanglingEntries();
    void loginWindowsBuildTheirOwnBars_data();
    void loginWindowsBuildTheirOwnBars();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
    void entriesGoingInARebuildAreNoError();
    void communicationsWindowCommands();
    void dualStateCommandFollowsTheCallFeatures_data();
    void dualStateCommandFollowsTheCallFeatures();
    void windowCommandsFollowTheTabSource();
    void callControlAndStepCommands_data();
    void callControlAndStepCommands();
    void elideMenuText_data();
    void elideMenuText();
    void callModeSubmenuMirrorsTheApplicationsMenu();
    void callEntriesListFollowsTheRegistry_data();
    void callEntriesListFollowsTheRegistry();
    void optionsListLinksTheRegistryOptions();
    void shiftedShortcutsRunFromARealKeyboard_data();
    void shiftedShortcutsRunFromARealKeyboard();
    void disabledEntriesStayDisabledWhatAPageVotes_data();
    void disabledEntriesStayDisabledWhatAPageVotes();
    void menuTitles_data();
    void menuTitles();
    void commandAndCoreActionTexts_data();
    void commandAndCoreActionTexts();
    void entryOfANodeIsRegisteredByKind_data();
    void entryOfANodeIsRegisteredByKind();
    void callWindowSharesTheAudioDevices();
    void propertyConditionFollowsItsSubject_data();
    void propertyConditionFollowsItsSubject();
    void listsAndSetsWithoutTheirProvider_data();
    void listsAndSetsWithoutTheirProvider();
    void setsWithTheirProvider_data();
    void setsWithTheirProvider();
    void callWindowShowsTheMainWindowsVoiceMails_data();
    void callWindowShowsTheMainWindowsVoiceMails();
    void menuFlagRetitlesTheRoomEntriesQuietly();
};

void TestMenuBarHandler::everyWindowBuildsWithoutDanglingEntries_data()
{
    QTest::addColumn<int>("windowType");
    QTest::addColumn<int>("configuration");  // -1 none (not filtered), 0 all off, 1 all on
    QTest::addColumn<bool>("sharing");

    // These three windows go through the definition filter and get three rows each; with the two
    // login rows that makes eleven. The login rows carry -1, so no filter runs for them and their
    // sharing value has no effect.
    const struct
    {
        const char *name;
        int type;
    } filtered[] = {{"main window", MenuBarWindowType::EMainWindow},
                    {"communications window", MenuBarWindowType::ECommunicationsWindow},
                    {"communications window, global mode", MenuBarWindowType::EGlobalCommunicationsWindow}};
    for (const auto &window : filtered) {
        QTest::addRow("%s, everything off", window.name) << window.type << 0 << false;
        QTest::addRow("%s, everything on", window.name) << window.type << 1 << false;
        QTest::addRow("%s, everything on, sharing", window.name) << window.type << 1 << true;
    }
    QTest::newRow("login window") << int(MenuBarWindowType::ELoginWindow) << -1 << false;
    QTest::newRow("live-meeting login window") << int(MenuBarWindowType::ELiveMeetingLoginWindow) << -1 << false;
}

// Checks the tree in two forms: first as plain definitions, node by node, then as the entries of a
// live handler, which have to match those definitions in number, id and text.
void TestMenuBarHandler::everyWindowBuildsWithoutDanglingEntries()
{
    QFETCH(int, windowType);
    QFETCH(int, configuration);
    QFETCH(bool, sharing);

    // Made before the definitions, so that what is logged while they are built and filtered is
    // looked at as well.
    MemoryLogAppender log;
    MenuDefinitions definitions(windowType, MenuDefinitions::DefaultMenuSet);
    QVERIFY(!definitions.isEmpty());
    // The value 0 switches every id off and 1 switches every id on. Filtering changes the
    // definitions in place, so all checks below see the filtered tree.
    if (configuration >= 0) {
        CoreConfiguration values(configurationWith(configuration == 1));
        MenuDefinitionFilter(&values, &definitions, sharing).filterAll();
    }
    // Level 4 is what the tests in this suite count as an error; records below it are allowed
    // here.
    for (const LogEntry &record : log.entries())
        QVERIFY2(record.level < 4, qPrintable(record.message));
    checkIds(definitions.nodes(), windowType);
    // A failed check inside checkIds has only left checkIds. Without this question the test would
    // go on and build a handler from definitions already known to be bad.
    if (QTest::currentTestFailed())
        return;

    // Locals go in reverse order, so the window is gone before owner, and with it the registry
    // that was made for owner, whose actions the entries run.
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    SessionWindow window;
    // Gives the Session menu an entry that shows, because entries whose action the window does not
    // offer are hidden.
    window.actions.insert(MenuBarTextId::EParticipants, new QAction(QStringLiteral("Participants"), &window));
    TextFieldActionsHandler text(&window);
    // Left to the window, which takes the menu tree with it when it goes. The tests that delete
    // their handler by hand do so while the window still lives.
    auto *handler = new MenuBarHandler(definitions, registry, &text, &window);
    // Building takes two steps. Each test that reads the bar from menuModel() calls initialise()
    // first; the tests of single texts and single entries do without it.
    handler->initialise();
    QVERIFY(handler->menuModel());
    // One entry for each node of the top level, hidden ones included, so a position in the
    // definitions is also the position in the bar.
    QCOMPARE(handler->menuModel()->count(), definitions.nodes().size());
    checkRegistered(definitions.nodes(), *handler);
    checkShownEntries(handler->menuModel(), QString());
}

void TestMenuBarHandler::loginWindowsBuildTheirOwnBars_data()
{
    QTest::addColumn<int>("windowType");
    QTest::addColumn<QList<int>>("applicationMenu");  // node ids in order; 0 for a separator
    QTest::addColumn<QList<int>>("shownEntries");     // of the application menu, in order

    const int sep = 0;
    // Edit Server Address and Edit Access Code stand in the first list and not in the second: both
    // are built, but stay hidden in the bar of this test. Zero marks a separator, whatever id its
    // node carries.
    QTest::newRow("login window")
        << int(MenuBarWindowType::ELoginWindow)
        << QList<int>{ActionRegistry::ActionAbout, sep, ActionRegistry::ActionSettings, sep,
                      MenuBarActionId::ESignIn, MenuBarActionId::ECancelSignIn, MenuBarActionId::EEditServerAddress,
                      MenuBarActionId::EEditAccessCode, MenuBarActionId::EExit}
        << QList<int>{ActionRegistry::ActionAbout, ActionRegistry::ActionSettings, MenuBarActionId::ESignIn,
                      MenuBarActionId::ECancelSignIn, MenuBarActionId::EExit};
    // This window has no sign-in commands. Its three entries, About, Settings and Exit, are all
    // expected to show.
    QTest::newRow("live-meeting login window")
        << int(MenuBarWindowType::ELiveMeetingLoginWindow)
        << QList<int>{ActionRegistry::ActionAbout, sep, ActionRegistry::ActionSettings, sep, MenuBarActionId::EExit}
        << QList<int>{ActionRegistry::ActionAbout, ActionRegistry::ActionSettings, MenuBarActionId::EExit};
}

// Reads the definitions first and the built bar second, so a failure tells whether an entry is not
// defined at all or was only hidden by the handler.
void TestMenuBarHandler::loginWindowsBuildTheirOwnBars()
{
    QFETCH(int, windowType);
    QFETCH(QList<int>, applicationMenu);
    QFETCH(QList<int>, shownEntries);

    const MenuDefinitions definitions(windowType, MenuDefinitions::DefaultMenuSet);
    QCOMPARE(definitions.menuSet(), int(MenuDefinitions::DefaultMenuSet));
    QList<int> menus;
    for (const MenuDefinitionNode &node : definitions.nodes())
        menus << node.id;
    // The positions are used further down: 0 is the application menu and 2 the View menu, in the
    // definitions as well as in the built bar.
    QCOMPARE(menus, (QList<int>{MenuBarMenuId::EApplication, MenuBarMenuId::EEdit, MenuBarMenuId::EView,
                                MenuBarMenuId::EHelp}));
    QList<int> application;
    for (const MenuDefinitionNode &node : definitions.nodes().at(0).children)
        application << (node.kind == Kind::Separator ? 0 : node.id);
    QCOMPARE(application, applicationMenu);
    // The View menu keeps only its two separators here.
    for (const MenuDefinitionNode &node : definitions.nodes().at(2).children)
        QCOMPARE(node.kind, Kind::Separator);
    // The loop above would also pass for a menu without children, so their number is checked too.
    QCOMPARE(definitions.nodes().at(2).children.size(), 2);

    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    SessionWindow window;
    TextFieldActionsHandler text(&window);
    auto *handler = new MenuBarHandler(definitions, registry, &text, &window);
    handler->initialise();
    MenuModel *root = handler->menuModel();
    QCOMPARE(root->count(), 4);
    QVERIFY(root->itemAt(0)->isVisible());
    QVERIFY(root->itemAt(1)->isVisible());
    // A menu that holds nothing but separators keeps its place in the bar but is hidden. This is
    // why the count above is four although only three menus can show.
    QVERIFY(!root->itemAt(2)->isVisible());
    QList<int> shown;
    for (MenuBarItem *item : root->itemAt(0)->menuModel()->itemList()) {
        if (!item->isSeparator() && item->isVisible())
            shown << item->userData().toInt();
    }
    QCOMPARE(shown, shownEntries);
    // The edit commands go to the window's text fields, with the usual keys.
    MenuBarItem *copy = entry(*handler, MenuBarActionId::ECopy);
    QVERIFY(copy && copy->isVisible());
    // The standard key gives the platform's own shortcut for copying, so the expectation is not
    // tied to one key combination.
    QCOMPARE(copy->keySequence(), QKeySequence(QKeySequence::Copy));
}

void TestMenuBarHandler::textsFollowTheLanguage_data()
{
    QTest::addColumn<int>("windowType");
    QTest::newRow("main window") << int(MenuBarWindowType::EMainWindow);
    QTest::newRow("communications window") << int(MenuBarWindowType::ECommunicationsWindow);
}

void TestMenuBarHandler::textsFollowTheLanguage()
{
    QFETCH(int, windowType);
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    SessionWindow window;
    const MenuDefinitions definitions(windowType, MenuDefinitions::DefaultMenuSet);
    // No text-field handler is passed. Only texts are compared here, and Copy has its text without
    // a receiver.
    auto *handler = new MenuBarHandler(definitions, registry, nullptr, &window);
    handler->initialise();

    MenuBarItem *editMenu = entry(*handler, MenuBarMenuId::EEdit);
    MenuBarItem *copy = entry(*handler, MenuBarActionId::ECopy);
    MenuBarItem *settings = entry(*handler, ActionRegistry::ActionSettings);
    QVERIFY(editMenu && copy && settings);
    // The texts read here serve twice: quoted, as the expectation while the translator is
    // installed, and as they are, for the time after it is removed.
    const QString editText = editMenu->text();
    const QString copyText = copy->text();
    const QString settingsText = settings->text();

    QuotingTranslator translator;
    // Installing sends a LanguageChange event to the application before it returns. The
    // comparisons below follow without waiting, so the entries must have taken the new texts by
    // then.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(editMenu->text(), QStringLiteral("\u00ab%1\u00bb").arg(editText));
    QCOMPARE(copy->text(), QStringLiteral("\u00ab%1\u00bb").arg(copyText));
    // An application action brings its own text.
    QCOMPARE(settings->text(), settingsText);

    // Removing sends the same event once more, so the way back is tested with the same entries.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCOMPARE(editMenu->text(), editText);
    QCOMPARE(copy->text(), copyText);
}

void TestMenuBarHandler::entriesGoingInARebuildAreNoError()
{
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    // On the heap because the test deletes it itself at the end, while the log still listens.
    auto *window = new SessionWindow;
    MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
    CoreConfiguration values(configurationWith(true));
    MenuDefinitionFilter(&values, &definitions, false).filterAll();
    auto *handler = new MenuBarHandler(definitions, registry, nullptr, window);
    handler->initialise();
    // Listens only from here on: what the first build logs does not count, only what the changes
    // below cause.
    MemoryLogAppender log;

    // The presence menu takes the place of its empty submenu, in the View
    // menu's order.
    MenuBarItem *place = entry(*handler, MenuBarMenuId::EPresence);
    QVERIFY(place);
    // The parent of an entry is the list it stands in. This leads to the View menu's list without
    // a lookup by position.
    auto *view = qobject_cast<MenuModel *>(place->parent());
    QVERIFY(view);
    const int row = view->indexOf(place);
    // Stays the test's own object. It lives on the stack, so neither placing it in the tree nor
    // deleting the window may delete it.
    MenuBarItem presence(QStringLiteral("Presence"), nullptr, -1);
    MenuModel *states = presence.ensureMenuModel(false);
    states->insertItem(states->createItem(QStringLiteral("Away")), -1);
    handler->setPresenceMenu(&presence);
    QCOMPARE(entry(*handler, MenuBarMenuId::EPresence), &presence);
    QCOMPARE(view->indexOf(&presence), row);
    // The own-contact entry still comes directly after the presence menu. Had the empty submenu
    // stayed beside its replacement, it would be found here.
    QCOMPARE(view->itemAt(row + 1), entry(*handler, MenuBarMenuId::EOwnContact));
    // Placing it again changes nothing.
    handler->setPresenceMenu(&presence);
    // Node 5 of the main window's definitions is its View menu. The two numbers agree only if
    // placing the menu twice neither added an entry nor left one out.
    QCOMPARE(view->count(), definitions.nodes().at(5).children.size());

    // A menu gets a new list: the entries of the old one go.
    MenuBarItem *myRoom = entry(*handler, MenuBarMenuId::EMyRoom);
    QVERIFY(myRoom);
    QVERIFY(entry(*handler, ActionRegistry::ActionStartMeeting));
    myRoom->setMenuModel(new MenuModel(myRoom, MenuBarWindowType::EMainWindow));
    // The old entries may go on a later turn of the event loop, hence the wait. The table must
    // then answer null for them, not a pointer to a deleted entry.
    QTRY_VERIFY(!entry(*handler, ActionRegistry::ActionStartMeeting));
    // Needs no wait of its own: once one entry of the old list is gone, the others must be gone as
    // well.
    QVERIFY(!entry(*handler, ActionRegistry::ActionResetGuestLink));
    // Only the list was exchanged. The submenu entry itself stays the same object and stays in the
    // table.
    QCOMPARE(entry(*handler, MenuBarMenuId::EMyRoom), myRoom);

    // Closing the window takes the whole tree with it.
    delete window;
    // Stricter than the other log checks, which refuse level 4 alone: here a record of level 3
    // fails too.
    for (const LogEntry &record : log.entries())
        QVERIFY2(record.level < 3, qPrintable(record.message));
}

void TestMenuBarHandler::communicationsWindowCommands()
{
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    SessionWindow window;
    auto *participants = new QAction(QStringLiteral("Participants"), &window);
    // The only session action this window offers. Hold, the second entry of the Session menu,
    // finds none and must be hidden further down.
    window.actions.insert(MenuBarTextId::EParticipants, participants);
    const MenuDefinitions definitions(MenuBarWindowType::ECommunicationsWindow, MenuDefinitions::DefaultMenuSet);
    TextFieldActionsHandler text(&window);
    auto *handler = new MenuBarHandler(definitions, registry, &text, &window);
    handler->initialise();

    // Exit goes to the application's action, on a later turn.
    QSignalSpy exit(registry->action(ActionRegistry::ActionExit), &QAction::triggered);
    MenuBarItem *exitEntry = entry(*handler, MenuBarActionId::EExit);
    QVERIFY(exitEntry && exitEntry->isEnabled());
    exitEntry->trigger();
    // Looked at before the event loop runs again: if the entry ran the action directly, the count
    // would already be 1.
    QCOMPARE(exit.count(), 0);
    QTRY_COMPARE(exit.count(), 1);

    // Always on Top follows the window both ways (a stored choice may have
    // put the window on top already).
    MenuBarItem *onTop = entry(*handler, MenuBarActionId::EAlwaysOnTop);
    QVERIFY(onTop && onTop->isCheckable());
    const bool onTopBefore = window.isAlwaysOnTop();
    QCOMPARE(onTop->isChecked(), onTopBefore);
    onTop->trigger();
    QCOMPARE(window.isAlwaysOnTop(), !onTopBefore);
    // Sets the window itself, not the entry, to test the other direction, and at the same time
    // puts the window back as it was found.
    window.setAlwaysOnTop(onTopBefore);
    QCOMPARE(onTop->isChecked(), onTopBefore);

    // A command without a receiver here is shown disabled, without its key.
    MenuBarItem *dialpad = entry(*handler, MenuBarActionId::EShowInCallDialpad);
    QVERIFY(dialpad && !dialpad->isEnabled() && dialpad->isVisible());
    // Entries meant for the main window only stay out of this one.
    QVERIFY(!entry(*handler, MenuBarActionId::EShowCommsWindow)->isVisible());
    QVERIFY(!entry(*handler, MenuBarActionId::EOpenCommsTab)->isVisible());
    QVERIFY(entry(*handler, MenuBarActionId::EHideCommsWindow)->isVisible());

    // Session entries follow the session's actions; one it lacks is hidden.
    auto *sessionMenu = entry(*handler, MenuBarMenuId::ESession)->menuModel();
    // Taken by position, because session entries are not in the table: Participants comes first,
    // Hold second.
    MenuBarItem *first = sessionMenu->itemAt(0);
    MenuBarItem *hold = sessionMenu->itemAt(1);
    QCOMPARE(first->text(), QStringLiteral("Participants"));
    QVERIFY(first->isVisible());
    QVERIFY(!hold->isVisible());
    QSignalSpy chosen(participants, &QAction::triggered);
    first->trigger();
    // Compared without a wait, unlike Exit above: a session entry runs its action before trigger()
    // returns.
    QCOMPARE(chosen.count(), 1);
    // They are not looked up by id.
    QVERIFY(handler->getMenuItem(MenuBarTextId::EHold) != hold);

    // Votes from a page go through the entry's vote source.
    QObject voter;
    QObject *source = handler->getVoterObject(MenuBarActionId::ECloseTab, &voter);
    QVERIFY(source);
    // The same voter gets the same source again, so asking twice does not give a page two separate
    // votes on one entry.
    QCOMPARE(handler->getVoterObject(MenuBarActionId::ECloseTab, &voter), source);
    // The answer can be null, as for this command here, so a caller has to check it before voting.
    QVERIFY(!handler->getVoterObject(MenuBarActionId::ECompactTabs, &voter));
    // setProperty returns true only for a property the class declares. This line therefore also
    // fails if the source loses its "enabled" property, through which pages vote.
    QVERIFY(source->setProperty("enabled", false));
    QVERIFY(!entry(*handler, MenuBarActionId::ECloseTab)->isEnabled());
}

void TestMenuBarHandler::dualStateCommandFollowsTheCallFeatures_data()
{
    // A feature: -1 absent, 0 off, 1 on, 2 waiting for the provider.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("setBeforeBuild");
    QTest::addColumn<bool>("chooseEntry");
    QTest::addColumn<bool>("pageDisables");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("stopText");

    // Without features, or with features that are all off and not asked for, the command is
    // hidden, and a hidden command is expected to be disabled too.
    QTest::newRow("no features") << -1 << -1 << false << false << false << false << false << false;
    QTest::newRow("both off") << 0 << 0 << false << false << false << false << false << false;
    QTest::newRow("first on before the menu") << 1 << -1 << true << false << false << true << true << true;
    QTest::newRow("second turns on") << 0 << 1 << false << false << false << true << true << true;
    // A feature that waits already makes the command visible and enabled, but the text still
    // offers to start it.
    QTest::newRow("second waits") << -1 << 2 << false << false << false << true << true << false;
    // Asked for from the menu, the first feature waits as well, as the test checks, yet the
    // command already reads Stop. Who asked makes the difference to the row above.
    QTest::newRow("asked for from the menu") << 0 << -1 << false << true << false << true << true << true;
    // A page can disable the command, but its vote neither hides it nor changes its text.
    QTest::newRow("a page disables it") << 1 << -1 << false << false << true << true << false << true;
}

void TestMenuBarHandler::dualStateCommandFollowsTheCallFeatures()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, setBeforeBuild);
    QFETCH(bool, chooseEntry);
    QFETCH(bool, pageDisables);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(bool, stopText);

    CoreAccount account(QStringLiteral("dual@lumeris.test"), QStringLiteral("Dana Dual"), {}, {});
    // With -1 no feature object exists at all, while 0 makes one that is left untouched. The
    // handler has to cope with both.
    auto *firstFeature = first >= 0 ? new CoreCallFeature : nullptr;
    auto *secondFeature = second >= 0 ? new CoreCallFeature : nullptr;
    CoreCallFeature::setForAccount(&account, firstFeature, secondFeature);
    // Does nothing for a null feature or for state 0, so the rows need no special cases where it
    // is called.
    const auto apply = [](CoreCallFeature *feature, int state) {
        if (feature && state == 1)
            feature->setActive(true);
        else if (feature && state == 2)
            feature->setPending(true);
    };
    // The two moments test the two ways the handler learns a state: it reads it while it builds,
    // or it hears of the change afterwards.
    if (setBeforeBuild) {
        apply(firstFeature, first);
        apply(secondFeature, second);
    }

    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    SessionWindow window;
    const MenuDefinitions definitions(MenuBarWindowType::ECommunicationsWindow, MenuDefinitions::DefaultMenuSet);
    auto *handler = new MenuBarHandler(definitions, &account, registry, nullptr, &window);
    handler->initialise();
    MenuBarItem *item = entry(*handler, MenuBarActionId::EToggleCoreCallFeature);
    QVERIFY(item);
    // The set's other entries wait for the entry they act on.
    for (int id : {MenuBarActionId::ECallOptionFirst, MenuBarActionId::ECallOptionThird}) {
        QVERIFY(entry(*handler, id));
        QVERIFY(!entry(*handler, id)->isVisible());
    }
    // In the row that uses it, the page votes before the feature turns on. The row thus shows that
    // a later change of the feature does not override a vote. The page is declared outside the
    // condition, so it still lives when the results are compared.
    QObject page;
    if (pageDisables)
        QVERIFY(handler->getVoterObject(MenuBarActionId::EToggleCoreCallFeature, &page)->setProperty("enabled", false));
    if (!setBeforeBuild) {
        apply(firstFeature, first);
        apply(secondFeature, second);
    }
    if (chooseEntry) {
        item->trigger();
        // Choosing the entry only asks for the feature: one activation is counted, and the feature
        // waits until the provider answers.
        QCOMPARE(firstFeature->activationCount(), 1);
        QVERIFY(firstFeature->isPending());
    }

    QCOMPARE(item->isVisible(), visible);
    QCOMPARE(item->isEnabled(), enabled);
    // The flag and the text have to go together: true means the text that stops the feature.
    QCOMPARE(handler->dualState(), stopText);
    QCOMPARE(item->text(), stopText ? QStringLiteral("Stop Call &Feature") : QStringLiteral("Start Call &Feature"));
}

void TestMenuBarHandler::windowCommandsFollowTheTabSource()
{
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    auto *window = new SessionWindow;
    const MenuDefinitions definitions(MenuBarWindowType::ECommunicationsWindow, MenuDefinitions::DefaultMenuSet);
    auto *handler = new MenuBarHandler(definitions, registry, nullptr, window);
    handler->initialise();
    MenuBarItem *close = entry(*handler, MenuBarActionId::ECloseTab);
    MenuBarItem *onTop = entry(*handler, MenuBarActionId::EAlwaysOnTop);
    QVERIFY(close && onTop);
    QVERIFY(close->isVisible() && close->isEnabled());
    QSignalSpy changed(handler, &MenuBarHandler::tabSourceChanged);
    // The handler's own window is its tab source from the start, so naming it again is no change
    // and sends no signal.
    handler->setTabSource(window);
    QCOMPARE(changed.count(), 0);

    // The session moves into the main window's tabs: Close is not offered
    // there, and Always on Top follows the main window alone.
    SessionWindow mainWindow;
    // Named before it becomes the tab source, because the handler treats the main window
    // differently from other hosts: Close shows for a window of the session's own, but not here.
    handler->setMainWindow(&mainWindow);
    handler->setTabSource(&mainWindow);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QObject *>(), &mainWindow);
    QVERIFY(!close->isVisible());
    QVERIFY(onTop->isVisible());
    // Remembered to show that the entry now acts on the main window and leaves this one alone.
    const bool windowOnTop = window->isAlwaysOnTop();
    QCOMPARE(onTop->isChecked(), mainWindow.isAlwaysOnTop());
    onTop->trigger();
    QCOMPARE(mainWindow.isAlwaysOnTop(), onTop->isChecked());
    QCOMPARE(window->isAlwaysOnTop(), windowOnTop);
    const bool checked = onTop->isChecked();
    // The former tab source must no longer reach the entry. If the handler still listened to it,
    // the tick would change here.
    window->setAlwaysOnTop(!windowOnTop);
    QCOMPARE(onTop->isChecked(), checked);
    mainWindow.setAlwaysOnTop(!checked);
    QCOMPARE(onTop->isChecked(), !checked);

    // Out again, in a window of its own: Close closes that window (later).
    auto *own = new SessionWindow;
    // Becomes null when the window is deleted, which is how the test sees it go. The plain pointer
    // is not used any more after the entry is triggered.
    QPointer<SessionWindow> ownGuard(own);
    own->show();
    handler->setTabSource(own);
    QVERIFY(close->isVisible() && close->isEnabled());
    close->trigger();
    // The window has to outlive the trigger() call; it may only go from the event loop.
    QVERIFY(ownGuard);
    // The window goes, and the commands are left without a tab source.
    QTRY_VERIFY(ownGuard.isNull());
    // Three changes: to the main window, to the window of its own, and to none when that window
    // went. Naming the same window at the start added nothing.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().at(0).value<QObject *>(), nullptr);
    QVERIFY(!close->isEnabled());
    QVERIFY(!handler->hostWindow());
    delete window;
}

void TestMenuBarHandler::callControlAndStepCommands_data()
{
    QTest::addColumn<bool>("hasControl");  // false: no account, so no call control
    QTest::addColumn<bool>("levelLater");
    QTest::addColumn<int>("value");  // -1: no level
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("upEnabled");
    QTest::addColumn<bool>("downEnabled");

    QTest::newRow("no call control") << false << false << -1 << false << false << false;
    QTest::newRow("no call followed") << true << false << -1 << false << false << false;
    // The level 5 lies between the two limits, so both steps are open.
    QTest::newRow("in the middle") << true << false << 5 << false << true << true;
    // At a limit only the step away from it stays enabled: at the top Up is off and Down is on, at
    // the bottom it is the other way round.
    QTest::newRow("at the top, on") << true << false << CoreCallLevel::UpperLimit << true << false << true;
    QTest::newRow("at the bottom") << true << false << CoreCallLevel::LowerLimit << false << true << false;
    // Expects the same as the row at the top, although the level arrives after the menus were
    // built: the order must not matter.
    QTest::newRow("call followed after the menus") << true << true << CoreCallLevel::UpperLimit << true << false
                                                   << true;
}

void TestMenuBarHandler::callControlAndStepCommands()
{
    QFETCH(bool, hasControl);
    QFETCH(bool, levelLater);
    QFETCH(int, value);
    QFETCH(bool, on);
    QFETCH(bool, upEnabled);
    QFETCH(bool, downEnabled);

    CoreAccount account(QStringLiteral("level@lumeris.test"), QStringLiteral("Lev Level"), {}, {});
    CoreCallControl *control = hasControl ? account.callControl() : nullptr;
    // Declared after the account, so it goes before it. The test takes it back from the control
    // with setLevel(nullptr) before it ends.
    CoreCallLevel level;
    // In the rows without a level this passes -1, which has no effect on the menus, since the
    // level is then never given to the control.
    level.setValue(value);
    level.setOn(on);
    if (control && value >= 0 && !levelLater)
        control->setLevel(&level);

    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    SessionWindow window;
    const MenuDefinitions definitions(MenuBarWindowType::ECommunicationsWindow, MenuDefinitions::DefaultMenuSet);
    // Without an account the three commands are still built and found by id, but they have nothing
    // to act on and stay disabled.
    auto *handler = new MenuBarHandler(definitions, hasControl ? &account : nullptr, registry, nullptr, &window);
    handler->initialise();
    MenuBarItem *toggle = entry(*handler, MenuBarActionId::EToggleCallControl);
    MenuBarItem *up = entry(*handler, MenuBarActionId::EStepUp);
    MenuBarItem *down = entry(*handler, MenuBarActionId::EStepDown);
    QVERIFY(toggle && up && down);
    QVERIFY(toggle->isCheckable());
    // Before a level is followed all three commands are disabled. Setting the level alone has to
    // enable them, without building the menus again.
    if (control && value >= 0 && levelLater) {
        QVERIFY(!toggle->isEnabled() && !up->isEnabled() && !down->isEnabled());
        control->setLevel(&level);
    }

    // Both are needed, a call control and a level. The toggle command is enabled exactly in that
    // case.
    const bool followed = value >= 0 && control;
    QCOMPARE(toggle->isEnabled(), followed);
    QCOMPARE(toggle->isChecked(), followed && on);
    QCOMPARE(up->isEnabled(), upEnabled);
    QCOMPARE(down->isEnabled(), downEnabled);
    if (!followed)
        return;

    // Stepping follows the level to its end; switching follows the control.
    const auto stepper = upEnabled ? up : down;
    const int end = upEnabled ? CoreCallLevel::UpperLimit : CoreCallLevel::LowerLimit;
    // From 5 this steps up to the upper limit; from the upper limit, where Up is disabled, it
    // steps down to the lower one. It ends only because the command disables itself at the limit,
    // so a command that stays enabled would keep the test running forever.
    while (stepper->isEnabled())
        stepper->trigger();
    QCOMPARE(level.value(), end);
    // At a limit exactly one of the two steps is open.
    QVERIFY(up->isEnabled() != down->isEnabled());
    toggle->trigger();
    // The entry asks the control once. The level changes through the control, and the entry's tick
    // then follows the level.
    QCOMPARE(control->toggleCount(), 1);
    QCOMPARE(level.isOn(), !on);
    QCOMPARE(toggle->isChecked(), !on);
    // Changes the level directly, as happens when the change does not come from the menu; the tick
    // must follow all the same.
    level.setOn(on);
    QCOMPARE(toggle->isChecked(), on);

    // The call ends: nothing to act on.
    control->setLevel(nullptr);
    QVERIFY(!toggle->isEnabled() && !up->isEnabled() && !down->isEnabled());
}

void TestMenuBarHandler::elideMenuText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("reserve");
    QTest::addColumn<QString>("expected");

    const QString ellipsis(QChar(0x2026));
    // Half of 10 is 5, so the reserve of 8 counts only as 5. That leaves five places: four letters
    // and the ellipsis.
    QTest::newRow("reserve kept to half") << "abcdef" << 10 << 8 << QStringLiteral("abcd") + ellipsis;
    // Ten characters in ten places: the limit itself still fits, and nothing is cut.
    QTest::newRow("fits whole") << "abcdefghij" << 10 << 0 << "abcdefghij";
    // The ellipsis takes one of the ten places, so nine letters of the eleven are left.
    QTest::newRow("one too long") << "abcdefghijk" << 10 << 0 << QStringLiteral("abcdefghi") + ellipsis;
    // The reserve of 4 is below half of 20 and counts in full: 16 places, that is 15 letters and
    // the ellipsis.
    QTest::newRow("reserve taken") << QString(20, QLatin1Char('x')) << 20 << 4
                                   << QString(15, QLatin1Char('x')) + ellipsis;
    QTest::newRow("session title of 60") << QString(60, QLatin1Char('t')) << 60 << 0 << QString(60, QLatin1Char('t'));
    // A character of two code units is kept whole or not at all.
    QTest::newRow("pair at the cut") << QStringLiteral("abc😀def") << 5 << 0 << QStringLiteral("abc") + ellipsis;
    // The cut comes after four code units: two letters and the two units of the emoji, which is
    // therefore kept. In the row above the same cut would fall inside the pair, so the pair goes
    // as a whole.
    QTest::newRow("pair before the cut") << QStringLiteral("ab😀def") << 5 << 0
                                         << QStringLiteral("ab😀") + ellipsis;
    // Even without room the answer is the ellipsis and not an empty text, so the result can be
    // longer than maxLength.
    QTest::newRow("no room") << "abc" << 0 << 0 << ellipsis;
}

void TestMenuBarHandler::elideMenuText()
{
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(int, reserve);
    QFETCH(QString, expected);
    // The leading colons are needed: inside the class the plain name means the test slot of the
    // same name, not the function under test.
    QCOMPARE(::elideMenuText(text, maxLength, reserve), expected);
}

void TestMenuBarHandler::callModeSubmenuMirrorsTheApplicationsMenu()
{
    // An account that offers all three ways of calling.
    CoreAccount account(QStringLiteral("modes@lumeris.test"), QStringLiteral("Mo Modes"),
                        {{124, true}, {131, true}, {412, true}}, {});
    CoreUiControllerBase controller(&account);
    {
        // No choice kept from an earlier run.
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account.userSettings());
        QVERIFY(scope.remove(scope.makeKey(CoreCallModes::StoredChoiceKey)));
    }
    CallModeMenu callModes(nullptr);
    callModes.attach(&controller);
    WindowServices::Hooks hooks;
    // Hands out the address of a local, so the hook must not outlive this test.
    hooks.callModeMenu = [&callModes] { return &callModes; };
    WindowServices::install(hooks);

    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    SessionWindow window;
    MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
    CoreConfiguration values(configurationWith(true));
    MenuDefinitionFilter(&values, &definitions, false).filterAll();
    auto *handler = new MenuBarHandler(definitions, registry, nullptr, &window);
    handler->initialise();
    // Taken off before the first check on the bar. A failing check returns at once and would leave
    // a hook behind that points to a local.
    WindowServices::uninstall();

    auto *submenu = qobject_cast<MenuBarItem *>(handler->getMenuItem(MenuBarMenuId::ECallMode));
    QVERIFY(submenu);
    // The definitions give this submenu no title of its own, see menuTitles; its text is that of
    // the application's menu.
    QCOMPARE(submenu->text(), callModes.menu()->title());
    MenuModel *entries = submenu->menuModel();
    QVERIFY(entries);
    QCOMPARE(entries->count(), 3);
    for (int index = 0; index < 3; ++index) {
        // The entries stand in the order of the choice numbers, so an index into the submenu is
        // also the argument of choiceText.
        QCOMPARE(entries->itemAt(index)->text(), CallModeMenu::choiceText(index));
        QVERIFY(entries->itemAt(index)->isCheckable());
        // From this computer, the first, is the choice to start with.
        QCOMPARE(entries->itemAt(index)->isChecked(), index == 0);
    }
    // Choosing in the menu bar picks the choice; the ticks follow.
    entries->itemAt(2)->trigger();
    QCOMPARE(callModes.currentChoice(), int(CallModeMenu::CallFromDeskPhone));
    QVERIFY(!entries->itemAt(0)->isChecked());
    QVERIFY(entries->itemAt(2)->isChecked());
    // Choosing the checked entry again keeps it.
    entries->itemAt(2)->trigger();
    QVERIFY(entries->itemAt(2)->isChecked());
    QCOMPARE(callModes.currentChoice(), int(CallModeMenu::CallFromDeskPhone));
    delete handler;
}

namespace {

// The visible entries of a model as registry ids (by their texts), 0 for a
// separator and -1 for anything else.
QList<int> shownIds(const MenuModel *model, const ActionRegistry *registry)
{
    QList<int> ids;
    for (const MenuBarItem *item : model->itemList()) {
        if (!item->isVisible())
            continue;
        int id = item->isSeparator() ? 0 : -1;
        // Goes by the text, so of two actions with the same text the first one wins. The test for
        // -1 ends the search at the first match and also skips it for a separator, whose id is
        // already 0.
        for (int each = ActionRegistry::FirstActionId; id == -1 && each <= ActionRegistry::LastActionId; ++each) {
            if (registry->action(each) && registry->action(each)->text() == item->text())
                id = each;
        }
        ids << id;
    }
    return ids;
}

} // namespace

void TestMenuBarHandler::callEntriesListFollowsTheRegistry_data()
{
    QTest::addColumn<QList<int>>("switchedOn");
    QTest::addColumn<QList<int>>("callWith");  // the entries of submenu 95; none: it is hidden
    QTest::addColumn<QList<int>>("direct");    // entries of the list in the Call menu itself

    // With 412 on there are two call entries, 10007 and 10008. They share the submenu, and only
    // Dial a Number, 10009, stands in the Call menu itself.
    QTest::newRow("both call entries and dial a number")
        << QList<int>{117, 118, 124, 412} << QList<int>{10007, 10008} << QList<int>{10009};
    // Without 412 a single call entry is left. It needs no submenu and follows Dial a Number
    // directly, and the submenu is hidden.
    QTest::newRow("one call entry") << QList<int>{117, 118, 124} << QList<int>() << QList<int>{10009, 10007};
    QTest::newRow("nothing to call with") << QList<int>() << QList<int>() << QList<int>();
}

void TestMenuBarHandler::callEntriesListFollowsTheRegistry()
{
    QFETCH(QList<int>, switchedOn);
    QFETCH(QList<int>, callWith);
    QFETCH(QList<int>, direct);

    CoreAccount account(QStringLiteral("calls@lumeris.test"), QStringLiteral("Cal Lee"), {}, {});
    // These values are process-wide, so each row sets all five, those it wants on and the others
    // off. Id 109 appears in no row and is off throughout.
    for (int id : {109, 117, 118, 124, 412})
        CoreControl::setConfigurationValue(id, switchedOn.contains(id));
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    // Attached after the values are set, so the registry starts from the row's state. Later
    // changes have to reach it as well, as the last part of the test shows.
    registry->attachToCore(&account);

    SessionWindow window;
    MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
    // The filter gets its own configuration with everything on, whatever the row says. The
    // definitions are therefore the same for each row, and only the state of the registry makes a
    // difference.
    CoreConfiguration values(configurationWith(true));
    MenuDefinitionFilter(&values, &definitions, false).filterAll();
    auto *handler = new MenuBarHandler(definitions, registry, nullptr, &window);
    handler->initialise();

    MenuBarItem *callMenu = entry(*handler, MenuBarMenuId::ECall);
    MenuBarItem *submenu = entry(*handler, MenuBarMenuId::ECallWith);
    QVERIFY(callMenu && submenu);
    MenuModel *entries = callMenu->menuModel();
    QCOMPARE(submenu->isVisible(), !callWith.isEmpty());
    if (!callWith.isEmpty())
        QCOMPARE(shownIds(submenu->menuModel(), registry), callWith);

    // Dial a Number stands right before the submenu; the list's entries
    // follow it, without a separator of their own at the end.
    const int submenuRow = entries->indexOf(submenu);
    MenuBarItem *before = entries->itemAt(submenuRow - 1);
    QCOMPARE(before->userData().toInt(), int(ActionRegistry::ActionCallThird));
    QCOMPARE(before->isVisible(), direct.contains(10009));
    QList<int> listed;
    for (int row = submenuRow + 1; row < entries->count(); ++row) {
        const MenuBarItem *item = entries->itemAt(row);
        // Entries of the list carry registry ids, which start at FirstActionId. The first entry
        // with a smaller id ends the list; a hidden one inside it is passed over but does not end
        // it.
        if (item->userData().toInt() < ActionRegistry::FirstActionId)
            break;
        if (item->isVisible())
            listed << item->userData().toInt();
    }
    // Joined in the order of the menu, with Dial a Number in front. In the row with one call
    // entry, 10009 and the listed 10007 give the expected pair.
    QCOMPARE(before->isVisible() ? QList<int>{10009} + listed : listed, direct);

    // The provider changes the calls while the menu is open: the entries follow.
    if (switchedOn.contains(412)) {
        // Compares only what the submenu's list shows, not whether the submenu itself is visible.
        // The change has to arrive at once, as there is no wait and no new build.
        CoreControl::setConfigurationValue(412, false);
        QCOMPARE(shownIds(submenu->menuModel(), registry), QList<int>{10007});
        CoreControl::setConfigurationValue(412, true);
        QCOMPARE(shownIds(submenu->menuModel(), registry), callWith);
        // Choosing the entry in the bar runs the registry's action.
        QSignalSpy triggered(registry->action(ActionRegistry::ActionCallSecond), &QAction::triggered);
        // Index 1 is the second call entry, 10008. It may run its action on a later turn, hence
        // the wait below.
        submenu->menuModel()->itemAt(1)->trigger();
        QTRY_COMPARE(triggered.count(), 1);
    }
    // The handler goes before the values are set back, so it does not follow that last change.
    delete handler;
    for (int id : {109, 117, 118, 124, 412})
        CoreControl::setConfigurationValue(id, QVariant());
}

void TestMenuBarHandler::optionsListLinksTheRegistryOptions()
{
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    SessionWindow window;
    MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
    CoreConfiguration values(configurationWith(true));
    MenuDefinitionFilter(&values, &definitions, false).filterAll();
    auto *handler = new MenuBarHandler(definitions, registry, nullptr, &window);
    handler->initialise();

    MenuBarItem *contacts = entry(*handler, MenuBarMenuId::EContacts);
    QVERIFY(contacts);
    MenuModel *entries = contacts->menuModel();
    QList<MenuBarItem *> options;
    for (MenuBarItem *item : entries->itemList()) {
        const int id = item->userData().toInt();
        // Relies on the option ids lying next to each other, from the first order to the profile
        // pictures. An id added inside this range would change the count below.
        if (id >= ActionRegistry::ActionOptionFirstValue && id <= ActionRegistry::ActionShowProfilePictures)
            options << item;
    }
    // The positions are used below: 0 and 1 are the two orders and 2 is the entry for offline
    // contacts.
    QCOMPARE(options.size(), 4);
    // The order entries sit together, a separator before the other two.
    QCOMPARE(entries->indexOf(options.at(1)), entries->indexOf(options.at(0)) + 1);
    QVERIFY(entries->itemAt(entries->indexOf(options.at(1)) + 1)->isSeparator());
    for (MenuBarItem *item : qAsConst(options))
        QVERIFY(item->isCheckable());

    // Choosing an order in the bar checks it alone.
    options.at(0)->trigger();
    // The choice goes to the registry first and comes back from there to the entries, so each side
    // is waited for.
    QTRY_VERIFY(registry->action(ActionRegistry::ActionOptionFirstValue)->isChecked());
    QVERIFY(!registry->action(ActionRegistry::ActionOptionSecondValue)->isChecked());
    QTRY_VERIFY(options.at(0)->isChecked());
    QVERIFY(!options.at(1)->isChecked());
    // Hidden by the registry, hidden in the bar.
    registry->setActionVisible(ActionRegistry::ActionShowOfflineContacts, false);
    QVERIFY(!options.at(2)->isVisible());
    delete handler;
}

// The keys as X11 delivers them: Shift+Tab as Backtab, and the symbol that
// Shift makes of the key (US and German layouts), never the key the
// shortcut names. Both the menus' dispatcher and the window's own shortcut
// table answer them.
void TestMenuBarHandler::shiftedShortcutsRunFromARealKeyboard_data()
{
    // The sequence is looked up by this id, while the key and the modifiers are what the keyboard
    // sends. In these rows the two do not match literally, or only on one of the layouts.
    QTest::addColumn<int>("shortcutId");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("previous tab") << int(KeyboardShortcuts::CtrlShiftTab) << int(Qt::Key_Backtab) << ctrlShift;
    QTest::newRow("automatic presence, * above 8")
        << int(KeyboardShortcuts::CtrlAltAsterisk) << int(Qt::Key_Asterisk)
        << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // The keypad has the asterisk without Shift, but adds a keypad modifier that the shortcut does
    // not name. It must not keep the shortcut from running.
    QTest::newRow("automatic presence, keypad *")
        << int(KeyboardShortcuts::CtrlAltAsterisk) << int(Qt::Key_Asterisk)
        << int(Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier);
    QTest::newRow("Ctrl+>") << int(KeyboardShortcuts::CtrlGreater) << int(Qt::Key_Greater) << ctrlShift;
    QTest::newRow("Ctrl+< (US)") << int(KeyboardShortcuts::CtrlLess) << int(Qt::Key_Less) << ctrlShift;
    // A German keyboard has a key of its own for this sign, so Shift is not held. The same
    // shortcut must run with Shift and without it.
    QTest::newRow("Ctrl+< (German)") << int(KeyboardShortcuts::CtrlLess) << int(Qt::Key_Less)
                                     << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+1 (US, German)") << int(KeyboardShortcuts::CtrlShift1) << int(Qt::Key_Exclam) << ctrlShift;
    // Shift+2 gives @ on a US keyboard and a double quote on a German one. The event never names
    // the digit, so both symbols have to lead to the same shortcut.
    QTest::newRow("Ctrl+Shift+2 (US)") << int(KeyboardShortcuts::CtrlShift2) << int(Qt::Key_At) << ctrlShift;
    QTest::newRow("Ctrl+Shift+2 (German)") << int(KeyboardShortcuts::CtrlShift2) << int(Qt::Key_QuoteDbl) << ctrlShift;
    QTest::newRow("Ctrl+Shift+3 (US)") << int(KeyboardShortcuts::CtrlShift3) << int(Qt::Key_NumberSign) << ctrlShift;
    QTest::newRow("Ctrl+Shift+3 (German)") << int(KeyboardShortcuts::CtrlShift3) << int(Qt::Key_section) << ctrlShift;
}

void TestMenuBarHandler::shiftedShortcutsRunFromARealKeyboard()
{
    QFETCH(int, shortcutId);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const QKeySequence sequence = KeyboardShortcuts::keySequenceFor(shortcutId);

    // A menu entry with the shortcut, and a neighbour that must stay quiet.
    QmlWindow menuWindow(false, false, false, nullptr);
    auto *dispatcher = new MenuShortcutDispatcher(&menuWindow);
    MenuModel menu(nullptr, 0);
    MenuBarItem *entry = menu.insertItem(menu.createItem(QStringLiteral("Entry")), -1);
    // In this test the local name hides the helper function entry().
    entry->setKeySequence(sequence);
    MenuBarItem *other = menu.insertItem(menu.createItem(QStringLiteral("Other")), -1);
    // Also uses Ctrl and Shift, as many of the rows do. A dispatcher that looked at the modifiers
    // alone would run this entry too.
    other->setKeySequence(KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlShiftA));
    dispatcher->addMenu(&menu);
    QSignalSpy ran(entry, &MenuBarItem::deferredTrigger);
    QSignalSpy otherRan(other, &MenuBarItem::deferredTrigger);
    menuWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menuWindow));
    QTest::keyClick(&menuWindow, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Counted directly after the key press: the dispatcher has to find the entry while it handles
    // the key event.
    QCOMPARE(ran.count(), 1);
    QCOMPARE(otherRan.count(), 0);

    // The window's own table.
    QmlWindow window(false, false, false, nullptr);
    int calls = 0;
    // This second window has no menu dispatcher, so only its own shortcut table can answer the
    // key. The callback counts in a local by reference and may run on a later turn, hence the wait
    // below.
    window.addComponent(sequence, new CallbackObject([&calls]() { ++calls; }, &window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(calls, 1);
}

// The .moc file is included because classes with Q_OBJECT are declared in this source file and not
// in a header. Slots defined further down are still run, since QTest finds them through the class
// declaration.
QTEST_MAIN(TestMenuBarHandler)
#include "tst_menubarhandler.moc"

void TestMenuBarHandler::disabledEntriesStayDisabledWhatAPageVotes_data()
{
    QTest::addColumn<int>("windowType");

    QTest::newRow("main window") << int(MenuBarWindowType::EMainWindow);
    QTest::newRow("communications window") << int(MenuBarWindowType::ECommunicationsWindow);
    QTest::newRow("communications window, global mode") << int(MenuBarWindowType::EGlobalCommunicationsWindow);
    QTest::newRow("login window") << int(MenuBarWindowType::ELoginWindow);
}

void TestMenuBarHandler::disabledEntriesStayDisabledWhatAPageVotes()
{
    QFETCH(int, windowType);

    MenuDefinitions definitions(windowType, MenuDefinitions::DefaultMenuSet);
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    // A window without the receivers of most commands.
    SessionWindow window;
    auto *handler = new MenuBarHandler(definitions, registry, nullptr, &window);
    handler->initialise();

    // A page's voter may only take an enabled entry's vote away: an entry
    // that has nothing to run stays disabled when the page votes on it, and
    // one the page disabled comes back.
    QObject page;
    int disabled = 0;
    QList<int> ids;
    // A std::function, because the lambda calls itself for nested menus; a lambda held by auto
    // could not name itself.
    std::function<void(const MenuModel *)> collect = [&](const MenuModel *model) {
        for (MenuBarItem *item : model->itemList()) {
            if (item->isSeparator())
                continue;
            // Takes an entry only if the table answers with this very object. The vote below goes
            // by id, so with two entries of one id it would reach the other one.
            if (handler->getMenuItem(item->userData().toInt()) == item)
                ids << item->userData().toInt();
            if (item->menuModel())
                collect(item->menuModel());
        }
    };
    collect(handler->menuModel());
    QVERIFY(!ids.isEmpty());
    for (int id : qAsConst(ids)) {
        auto *item = entry(*handler, id);
        const bool enabledBefore = item->isEnabled();
        disabled += enabledBefore ? 0 : 1;
        auto *voter = qobject_cast<StateVoteSource *>(handler->getVoterObject(id, &page));
        // An entry the table knows must have a vote source, submenus included.
        QVERIFY(voter);
        voter->setFirstVote(false);
        QVERIFY2(!item->isEnabled(), qPrintable(QString::number(id)));
        voter->setFirstVote(true);
        // The page's yes brings back the state from before, not simply "enabled". An entry that
        // was disabled at the start must still be disabled here.
        QVERIFY2(item->isEnabled() == enabledBefore, qPrintable(QString::number(id)));
    }
    // If the window had no disabled entry, the loop would not have tested the case this is about.
    QVERIFY(disabled > 0);
}

void TestMenuBarHandler::menuTitles_data()
{
    QTest::addColumn<int>("menuId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("errors");

    QTest::newRow("a menu of the bar") << int(MenuBarMenuId::ECall) << "C&all" << 0;
    QTest::newRow("the session menu shares the communications title")
        << int(MenuBarMenuId::ESession) << "C&ommunications" << 0;
    QTest::newRow("contact card") << int(MenuBarMenuId::EContactCard) << "Contact &Card" << 0;
    QTest::newRow("call with") << int(MenuBarMenuId::ECallWith) << "Call &With" << 0;
    // An empty title without an error: the text comes with the menu that is put there, as
    // callModeSubmenuMirrorsTheApplicationsMenu checks.
    QTest::newRow("call mode brings its own") << int(MenuBarMenuId::ECallMode) << "" << 0;
    QTest::newRow("presence brings its own") << int(MenuBarMenuId::EPresence) << "" << 0;
    // An id without a title gives an empty text and two error records for the one question. An id
    // that is no menu at all is answered in the same way.
    QTest::newRow("participant has none") << int(MenuBarMenuId::EParticipant) << "" << 2;
    QTest::newRow("a command is no menu") << int(MenuBarActionId::EExit) << "" << 2;
}

void TestMenuBarHandler::menuTitles()
{
    QFETCH(int, menuId);
    QFETCH(QString, title);
    QFETCH(int, errors);

    MemoryLogAppender log;
    // Static, so no handler is needed. No translator is installed in this test, so the source text
    // comes back, with its mnemonic sign.
    QCOMPARE(MenuBarHandler::menuTitle(menuId), title);
    int logged = 0;
    for (const LogEntry &record : log.entries())
        logged += record.level == 4 ? 1 : 0;
    QCOMPARE(logged, errors);
}

void TestMenuBarHandler::commandAndCoreActionTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    // The menu set in which a core action is asked for. Command rows fill the column too, but the
    // test does not pass it on for them.
    QTest::addColumn<int>("setId");
    QTest::addColumn<QString>("text");

    const int command = int(Kind::Command);
    const int core = int(Kind::CoreAction);
    QTest::newRow("exit") << command << int(MenuBarActionId::EExit) << 56 << "E&xit";
    QTest::newRow("call feature while off") << command << int(MenuBarActionId::EToggleCoreCallFeature) << 56
                                            << "Start Call &Feature";
    QTest::newRow("a submenu is no command") << command << int(MenuBarMenuId::ECall) << 56 << "";
    QTest::newRow("chat") << core << 3 << 56 << "Send Message";
    QTest::newRow("call") << core << 4 << 56 << "Call from This Computer";
    // Asked for in set 54 instead of 56, the same action has the same text.
    QTest::newRow("call of the session's call entries") << core << 4 << 54 << "Call from This Computer";
    QTest::newRow("desk phone call") << core << 5 << 56 << "Call from Desk Phone";
    QTest::newRow("video call") << core << 6 << 56 << "Video Call";
    QTest::newRow("send e-mail") << core << 12 << 56 << "Send Email";
    // %1: the shared text of a true choice.
    QTest::newRow("presence") << core << 13 << 56 << "Presence Shown: %1";
    QTest::newRow("profile") << core << 14 << 56 << "Profile Shown: %1";
    QTest::newRow("delete contact") << core << 24 << 56 << "Delete Contact";
    // An action without an entry text answers empty and is logged as an error, in contrast to the
    // rows above, which must log none.
    QTest::newRow("share screen has no entry") << core << 7 << 56 << "";
    QTest::newRow("copy address has no entry") << core << 23 << 56 << "";
}

void TestMenuBarHandler::commandAndCoreActionTexts()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(int, setId);
    QFETCH(QString, text);
    // The rows hold only the pattern. The word for "true" is put in from the same shared function
    // here, so the expectation holds no copy of it.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(trChoice(true));

    MemoryLogAppender log;
    // Made without a registry, text fields or window and not initialised: the texts depend on none
    // of these. With no window to take it down, it lives on the stack.
    MenuBarHandler handler(MenuDefinitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet),
                           nullptr, nullptr, nullptr);
    if (kind == int(Kind::Command))
        QCOMPARE(handler.actionText(id), text);
    else
        QCOMPARE(handler.coreActionText(id, setId), text);
    int logged = 0;
    // Leaves out errors that say "without a window", because they come from the way this test
    // builds its handler. Only errors about the text itself are counted.
    for (const LogEntry &record : log.entries())
        logged += record.level == 4 && !record.message.contains(QLatin1String("without a window")) ? 1 : 0;
    // An empty answer must come with two error records and a real text with none, so an unknown id
    // cannot pass unnoticed.
    QCOMPARE(logged, text.isEmpty() ? 2 : 0);
}

void TestMenuBarHandler::entryOfANodeIsRegisteredByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("registered");

    QTest::newRow("command") << int(Kind::Command) << int(MenuBarActionId::ECopy) << "&Copy" << true;
    QTest::newRow("core action") << int(Kind::CoreAction) << 3 << "Send Message" << true;
    // No registry is given to the handler, so there is no action to take a text from, and the
    // entry is expected to be empty but registered.
    QTest::newRow("registry action keeps its action's text")
        << int(Kind::RegistryAction) << int(ActionRegistry::ActionAbout) << "" << true;
    QTest::newRow("submenu") << int(Kind::Submenu) << int(MenuBarMenuId::ECallAs) << "Call &As" << true;
    QTest::newRow("special entry") << int(Kind::SpecialItem) << 209 << "" << true;
    QTest::newRow("text item is the session's") << int(Kind::TextItem) << int(MenuBarTextId::EParticipants) << ""
                                                << false;
    QTest::newRow("separator") << int(Kind::Separator) << MenuDefinitionNode::SeparatorId << "" << false;
}

void TestMenuBarHandler::entryOfANodeIsRegisteredByKind()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(bool, registered);

    MenuBarHandler handler(MenuDefinitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet),
                           nullptr, nullptr, nullptr);
    MenuModel model(&handler, MenuBarWindowType::EMainWindow);
    MenuDefinitionNode node;
    node.kind = Kind(kind);
    node.id = id;
    MenuBarItem *first = handler.createItemForNode(node, &model);
    QVERIFY(first);
    QCOMPARE(first->kind(), kind);
    QCOMPARE(first->text(), text);
    // For a text item and a separator an entry is made as well, but the table must not answer for
    // it.
    QCOMPARE(handler.getMenuItem(id), registered ? first : nullptr);
    // The entry made last is the one the table answers.
    MenuBarItem *second = handler.createItemForNode(node, &model);
    QCOMPARE(handler.getMenuItem(id), registered ? second : nullptr);
    delete second;
    // The table does not fall back to the older entry: once the newest one is deleted the id
    // answers null, although the first entry still exists.
    QVERIFY(!handler.getMenuItem(id));
}

void TestMenuBarHandler::propertyConditionFollowsItsSubject_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("kindCode");
    // The type decides what counts as true: the value itself for a bool, a non-empty text for a
    // string and a non-null pointer for an object.
    QTest::addColumn<QVariant>("on");
    QTest::addColumn<QVariant>("off");

    QTest::newRow("bool") << QByteArray("flag") << int(QMetaType::Bool) << QVariant(true) << QVariant(false);
    QTest::newRow("text") << QByteArray("title") << int(QMetaType::QString) << QVariant(QStringLiteral("Call"))
                          << QVariant(QString());
    // Any live object would do here; the test object is simply at hand.
    QTest::newRow("object") << QByteArray("related") << int(QMetaType::QObjectStar)
                            << QVariant::fromValue<QObject *>(this) << QVariant::fromValue<QObject *>(nullptr);
}

void TestMenuBarHandler::propertyConditionFollowsItsSubject()
{
    QFETCH(QByteArray, property);
    QFETCH(int, kindCode);
    QFETCH(QVariant, on);
    QFETCH(QVariant, off);

    ConditionSubject subject;
    // setProperty returns false for a name the class does not declare, so a misspelt name in a row
    // fails here and not in a later comparison.
    QVERIFY(subject.setProperty(property, off));
    CorePropertyCondition condition(&subject, property, kindCode, nullptr);
    QVERIFY(!condition.state());
    QSignalSpy changed(&condition, &CorePropertyCondition::stateChanged);
    QObject target;
    // An invalid value leaves the target without such a dynamic property, so the value compared
    // below can only come from the binding.
    target.setProperty("mirror", QVariant());
    new CorePropertyBinding(&target, "mirror", &condition);

    QVERIFY(subject.setProperty(property, on));
    QVERIFY(condition.state());
    QCOMPARE(changed.count(), 1);
    // The binding passes on the value of the property itself, not just the truth of the condition:
    // for the text row the target gets "Call".
    QCOMPARE(target.property("mirror"), on);
    // The same truth again is no change.
    QVERIFY(subject.setProperty(property, on));
    QCOMPARE(changed.count(), 1);
    QVERIFY(subject.setProperty(property, off));
    QVERIFY(!condition.state());
    // One signal for each change of the truth, on and off again.
    QCOMPARE(changed.count(), 2);
}

void TestMenuBarHandler::listsAndSetsWithoutTheirProvider_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<int>("id");
    // An account and a UI controller beside the handler.
    QTest::addColumn<bool>("withContext");
    // Errors expected for one build of the node. The test multiplies them, because it includes the
    // node twice.
    QTest::addColumn<int>("failures");
    // Records that say something waits for its provider. The column is 0 in every row, so such a
    // record always fails the test.
    QTest::addColumn<int>("waits");
    // Commands of the built entries whose receiver is missing: one error
    // each time the entries are built.
    QTest::addColumn<int>("unanswered");
    // Whether a provider brings the entries to life, so that they are built.
    QTest::addColumn<bool>("provided");

    using namespace DynamicListId;
    QTest::newRow("contact groups without account")
        << false << int(EContactGroupMenusList) << false << 1 << 0 << 0 << false;
    // A window without a session of its own lists the account's.
    QTest::newRow("calling identities of the account") << false << int(ECallAsIdentitiesList) << true << 0 << 0 << 0 << false;
    QTest::newRow("transfer targets of the account")
        << false << int(ETransferTargetsList) << true << 0 << 0 << 0 << false;
    QTest::newRow("calling identities without any session")
        << false << int(ECallAsIdentitiesList) << false << 1 << 0 << 0 << false;
    QTest::newRow("transfer targets without any session")
        << false << int(ETransferTargetsList) << false << 1 << 0 << 0 << false;
    QTest::newRow("voice-mail history, no UI controller")
        << false << int(EVoiceMailHistoryList) << false << 1 << 0 << 0 << false;
    QTest::newRow("voice-mail history without window manager")
        << false << int(EVoiceMailHistoryList) << true << 1 << 0 << 0 << false;
    for (const int list : {int(ECommunicationsList), int(ETransferSessionsList), int(EConferenceSessionsList)}) {
        QTest::addRow("session list %d without account", list) << false << list << false << 1 << 0 << 0 << false;
        // The main window's handler: no window manager behind a plain UI
        // controller, and no session of its own.
        QTest::addRow("session list %d without window manager", list) << false << list << true << 1 << 0 << 0 << false;
    }
    // The main window's handler is no session's.
    QTest::newRow("participants outside a session")
        << false << int(EParticipantsList) << true << 1 << 0 << 0 << false;
    // One past the last list id that checkIds accepts. An unknown id costs two errors per build.
    QTest::newRow("unknown list") << false << 207 << true << 2 << 0 << 0 << false;

    // Remove Contacts finds no context-menu handler to go to.
    QTest::newRow("contact actions") << true << int(MenuDefinitions::ContactActionsSet) << false << 3 << 0 << 1 << true;
    QTest::newRow("short contact actions") << true << int(MenuDefinitions::ContactActionsShortSet) << false << 3 << 0 << 0
                                           << true;
    QTest::newRow("contact edit") << true << int(MenuDefinitions::ContactEditSet) << false << 3 << 0 << 0 << true;
    QTest::newRow("session call actions")
        << true << int(MenuDefinitions::SessionCallActionsSet) << true << 1 << 0 << 0 << false;
    QTest::newRow("session contact actions without account")
        << true << int(MenuDefinitions::SessionContactActionsSet) << false << 1 << 0 << 0 << false;
    // The plain UI controller makes no command binding, and the main window
    // has no session whose meeting the set follows.
    QTest::newRow("session contact actions") << true << int(MenuDefinitions::SessionContactActionsSet) << true << 3 << 0 << 0
                                             << true;
    // An unknown set logs two errors and builds nothing, even with an account and a UI controller
    // at hand.
    QTest::newRow("unknown set") << true << 48 << true << 2 << 0 << 0 << false;
}

void TestMenuBarHandler::listsAndSetsWithoutTheirProvider()
{
    QFETCH(bool, set);
    QFETCH(int, id);
    QFETCH(bool, withContext);
    QFETCH(int, failures);
    QFETCH(int, waits);
    QFETCH(int, unanswered);
    QFETCH(bool, provided);

    CoreAccount account(QStringLiteral("lists@lumeris.test"), QStringLiteral("Li Sts"), {}, {});
    // A plain QObject in the place of the UI controller: it is not null, but has none of a
    // controller's functions. Several rows with context expect errors for this reason.
    QObject uiController;
    ContextMenuHandler menus(&account, &uiController, nullptr, nullptr, nullptr, nullptr, nullptr);
    QWindow window;
    // The login window's menus include no list or set of their own.
    MenuDefinitions definitions(MenuBarWindowType::ELoginWindow, MenuDefinitions::DefaultMenuSet);
    // The main-window factory gets the account and the UI controller by way of the context-menu
    // handler; the plain constructor gets neither.
    MenuBarHandler *handler =
        withContext ? MenuBarHandler::MenuBarHandlerForMainWindow(definitions, &menus, &window)
                    : new MenuBarHandler(definitions, nullptr, nullptr, &window);
    handler->initialise();

    // A submenu made by hand that holds only what the row names, so no other entry adds to the
    // counts.
    MenuDefinitionNode submenu;
    submenu.kind = MenuDefinitionNode::Kind::Submenu;
    submenu.id = MenuBarMenuId::ECall;
    MenuDefinitionNode node;
    node.kind = set ? MenuDefinitionNode::Kind::IncludedSet : MenuDefinitionNode::Kind::DynamicList;
    node.id = id;
    // Included twice: the second time is no news.
    submenu.children = {node, node};
    MenuModel model(nullptr, -1);
    MenuBarItem item(QStringLiteral("Lists"), &model, -1);

    // Listens from here on, so what building the login window's own bar logs is not counted.
    MemoryLogAppender log;
    handler->fillSubmenu(&item, submenu);
    // The submenu gets its list even if nothing could be built into it.
    QVERIFY(item.menuModel());
    QCOMPARE(item.menuModel()->count() > 0, provided);
    int failed = 0;
    int waiting = 0;
    for (const LogEntry &record : log.entries()) {
        failed += record.level == 4 ? 1 : 0;
        waiting += record.message.contains(QLatin1String("waits for")) ? 1 : 0;
    }
    // A list is built once per node; a set's provider once per handler.
    const int times = set ? 1 : 2;
    // The contact-actions row is a set, so its provider fails once: 3 times 1, plus 1 unanswered
    // command in each of 2 builds, makes 5. The unknown list is built twice: 2 times 2 makes 4.
    QCOMPARE(failed, failures * times + unanswered * 2);
    QCOMPARE(waiting, waits * times);
}

void TestMenuBarHandler::setsWithTheirProvider_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("withContext");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("failures");

    // With an account the set brings four entries and no errors. The row below shows the same set
    // without one: no entries and a single error.
    QTest::newRow("entry commands") << int(MenuDefinitions::CallOptionsSet) << true << 4 << 0;
    QTest::newRow("entry commands without account") << int(MenuDefinitions::CallOptionsSet) << false << 0 << 1;
    // The main window has no session context: each entry says so.
    QTest::newRow("call actions") << int(MenuDefinitions::CallActionsSet) << true << 4 << 4;
}

void TestMenuBarHandler::setsWithTheirProvider()
{
    QFETCH(int, id);
    QFETCH(bool, withContext);
    QFETCH(int, entries);
    QFETCH(int, failures);

    CoreAccount account(QStringLiteral("sets@lumeris.test"), QStringLiteral("Se Ts"), {}, {});
    QObject uiController;
    ContextMenuHandler menus(&account, &uiController, nullptr, nullptr, nullptr, nullptr, nullptr);
    QWindow window;
    MenuDefinitions definitions(MenuBarWindowType::ELoginWindow, MenuDefinitions::DefaultMenuSet);
    MenuBarHandler *handler =
        withContext ? MenuBarHandler::MenuBarHandlerForMainWindow(definitions, &menus, &window)
                    : new MenuBarHandler(definitions, nullptr, nullptr, &window);
    handler->initialise();

    MenuDefinitionNode node;
    node.kind = MenuDefinitionNode::Kind::IncludedSet;
    node.id = id;
    MenuDefinitionNode submenu;
    submenu.kind = MenuDefinitionNode::Kind::Submenu;
    submenu.id = MenuBarMenuId::ECall;
    // Included once, so the numbers in the rows are compared as they stand and not multiplied as
    // in the test before.
    submenu.children = {node};
    MenuModel model(nullptr, -1);
    MenuBarItem item(QStringLiteral("Sets"), &model, -1);

    MemoryLogAppender log;
    handler->fillSubmenu(&item, submenu);
    QCOMPARE(item.menuModel()->count(), entries);
    int failed = 0;
    for (const LogEntry &record : log.entries()) {
        failed += record.level == 4 ? 1 : 0;
        // With the provider at hand, no record may say that something still waits for it.
        QVERIFY2(!record.message.contains(QLatin1String("waits for")), qPrintable(record.message));
    }
    QCOMPARE(failed, failures);
    // Every entry is the provider's: registered, with a text.
    for (MenuBarItem *entry : item.menuModel()->itemList()) {
        // Looked up by the entry's own key and not by the id of a definition, as getMenuItem does.
        QCOMPARE(handler->findItemByKey(entry->itemId()), entry);
        QVERIFY(!entry->text().isEmpty());
    }
}

void TestMenuBarHandler::callWindowSharesTheAudioDevices()
{
    CoreAccount account(QStringLiteral("audio@lumeris.test"), QStringLiteral("Audi O"), {}, {});
    AudioHelper audio;
    MainWindowStandIn mainWindow;
    MenuNodeController callSettings(&account, &audio);
    // Set before the hook is installed, because the handler reads the property while it builds its
    // menus.
    mainWindow.callSettings = &callSettings;
    WindowServices::Hooks hooks;
    hooks.mainWindow = [&mainWindow] { return &mainWindow; };
    WindowServices::install(hooks);

    // A call window's menus belong to its session.
    QObject session;
    MenuDefinitions definitions(MenuBarWindowType::ECommunicationsWindow, MenuDefinitions::DefaultMenuSet);
    CoreConfiguration values(configurationWith(true));
    MenuDefinitionFilter(&values, &definitions, false).filterAll();
    MenuBarHandler *handler =
        MenuBarHandler::MenuBarHandlerForSession(definitions, &account, nullptr, nullptr, &session);
    handler->initialise();
    // Taken off before the first check, so a failing check cannot leave a hook behind that points
    // to the local main window.
    WindowServices::uninstall();

    MenuBarItem *call = entry(*handler, MenuBarMenuId::ECall);
    QVERIFY(call && call->menuModel());
    MenuBarItem *devices = callSettings.audioDeviceMenu()->menuItem();
    // indexOf looks for this very object: the call window shows the main window's entry itself and
    // not a copy of it.
    QVERIFY(call->menuModel()->indexOf(devices) >= 0);
    QVERIFY(call->isVisible());
    // The same entries as the main window's: a choice made in one shows in
    // the other.
    MenuBarItem *speakers = devices->menuModel()->itemAt(1);
    QVERIFY(speakers);
    speakers->trigger();
    QVERIFY(speakers->isChecked());
    // The devices exclude each other: choosing the second must leave the first unticked.
    QVERIFY(!devices->menuModel()->itemAt(0)->isChecked());
}

void TestMenuBarHandler::callWindowShowsTheMainWindowsVoiceMails_data()
{
    QTest::addColumn<bool>("withMainWindow");

    QTest::newRow("with the main window") << true;
    QTest::newRow("without a main window") << false;
}

// A call window's Voice Mail entry shows the voice mails in the main
// window's history; with no main window it stays disabled.
void TestMenuBarHandler::callWindowShowsTheMainWindowsVoiceMails()
{
    QFETCH(bool, withMainWindow);

    MainWindowStandIn mainWindow;
    WindowServices::Hooks hooks;
    // Otherwise the hook stays an empty function, which stands for an application without a main
    // window.
    if (withMainWindow)
        hooks.mainWindow = [&mainWindow] { return &mainWindow; };
    WindowServices::install(hooks);
    // Takes the hooks off on each way out, the early return and a failed check included. Here they
    // stay installed while the entry runs.
    const auto uninstall = qScopeGuard([] { WindowServices::uninstall(); });
    QObject session;
    MenuDefinitions definitions(MenuBarWindowType::ECommunicationsWindow, MenuDefinitions::DefaultMenuSet);
    CoreConfiguration values(configurationWith(true));
    MenuDefinitionFilter(&values, &definitions, false).filterAll();
    MenuBarHandler *handler = MenuBarHandler::MenuBarHandlerForSession(definitions, nullptr, nullptr, nullptr, &session);
    handler->initialise();

    MenuBarItem *voiceMails = entry(*handler, MenuBarActionId::EShowVoiceMails);
    QVERIFY(voiceMails);
    // Enabled exactly when there is a main window to show the history in. The entry itself is
    // found in both rows.
    QCOMPARE(voiceMails->isEnabled(), withMainWindow);
    if (!withMainWindow)
        return;
    voiceMails->trigger();
    // The entry asks for filter 2. Comparing the whole list also shows that the call was made only
    // once.
    QTRY_COMPARE(mainWindow.shownFilters, QList<int>{2});
    // The test never shows this window itself, so being visible means that the entry brought it
    // up.
    QVERIFY(mainWindow.isVisible());
}

void TestMenuBarHandler::menuFlagRetitlesTheRoomEntriesQuietly()
{
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    SessionWindow window;
    auto *handler = new MenuBarHandler(
        MenuDefinitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet), registry, nullptr, &window);
    handler->initialise();
    MenuBarItem *room = entry(*handler, MenuBarMenuId::EMyRoom);
    QVERIFY(room && room->menuModel());
    // Read before the flag changes, as the text that must still be there afterwards.
    const QString title = room->text();

    // Starts after the build, so only records caused by the new texts are looked at.
    MemoryLogAppender log;
    handler->refreshRoomTexts(true);
    for (const LogEntry &record : log.entries())
        QVERIFY2(record.level < 4, qPrintable(record.message));
    // Only the submenu's own title is compared: it must not change with the flag, while menuFlag()
    // has to report the new value.
    QCOMPARE(room->text(), title);
    QVERIFY(handler->menuFlag());
}
