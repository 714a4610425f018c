// The QML module "Quorvane" 2.0 as pages see it: every type name that pages
// use resolves, enumerations read the values the client relies on, creatable
// types are created and uncreatable ones refused with their name, singletons
// are one object per engine, and a second registration changes nothing.
// Any QML warning fails the test. The list models behind registered types
// also go through QAbstractItemModelTester.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/signin/IdPListModel.h"
#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "models/chat/ChatMessageModel.h"
#include "models/search/SearchPagesModel.h"
#include "tests/support/WarningRecorder.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/framework/items/Logger.h"
#include "ui/framework/items/OptionListModel.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QValidator>
#include <QTest>
#include <QSignalSpy>

#include <memory>

namespace {

const char Module[] = "Quorvane";

QByteArray page(const QByteArray &body)
{
    return "import QtQml 2.15\nimport Quorvane 2.0\n" + body + "\n";
}

// Makes one of the list models behind the registered types.
using ModelFactory = QAbstractItemModel *(*)(QObject *owner);

// Gives -1 for a name that is not registered, the value the tests below look for.
int typeId(const char *qmlName)
{
    return qmlTypeId(Module, 2, 0, qmlName);
}

} // namespace

// A test data column needs a type known to the meta-type system, and a plain function pointer is
// not one until it is declared.
Q_DECLARE_METATYPE(ModelFactory)

class TestQmlTypeRegistration : public QObject
{
    Q_OBJECT

private slots:
    // These four are Qt Test's own hooks and not tests: the first and last run once, while init
    // and cleanup run around every test function and around each of its data rows.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void secondCallRegistersNothing();
    void registersInTableOrder();
    void enumerationsResolve_data();
    void enumerationsResolve();
    void objectTypesResolve_data();
    void objectTypesResolve();
    void creatableTypesAreCreated_data();
    void creatableTypesAreCreated();
    void uncreatableTypeIsRefusedByName_data();
    void uncreatableTypeIsRefusedByName();
    void singletonsAreOnePerEngine_data();
    void singletonsAreOnePerEngine();
    void loggerIsOneObjectAcrossPages();
    void appInfoFollowsTheCoreNetwork();
    void pagesReachMenuItemsAndTheirModels();
    void validatorsCleanTheirInput_data();
    void validatorsCleanTheirInput();
    void registeredModelsAreSound_data();
    void registeredModelsAreSound();
    void creationModesFollowTheConfiguration();

private:
    // Creates the page; null (with the errors in errors) when it fails.
    std::unique_ptr<QObject> create(const QByteArray &body, QList<QQmlError> *errors = nullptr);

    // Owns the shared engine; m_engine below is only borrowed from it and must not be used after
    // cleanupTestCase has reset this.
    std::unique_ptr<QmlEngineHolder> m_holder;
    QQmlEngine *m_engine = nullptr;
    // Every warning or worse that Qt reports fails the test that caused it.
    std::unique_ptr<WarningRecorder> m_warnings;
};

void TestQmlTypeRegistration::initTestCase()
{
    m_warnings = std::make_unique<WarningRecorder>();
    m_holder = std::make_unique<QmlEngineHolder>();
    m_engine = sharedQmlEngine();
    QVERIFY(m_engine);
    // Registration belongs to the whole process and is not undone between tests, so the state
    // before it can be seen only here.
    QVERIFY(!qmlTypesRegistered());
    registerQmlTypes();
    QVERIFY(qmlTypesRegistered());
    // The XMPP library's types come from their module, after the first frame.
    QCOMPARE(typeId("QXmppLogger"), -1);
    // Called here for all tests, since several of them use QXmppLogger, which resolves only after
    // this second step.
    registerLateQmlTypes();
    QVERIFY(typeId("QXmppLogger") != -1);
}

void TestQmlTypeRegistration::init()
{
    // Starts each test with an empty recorder, so a warning is charged to the test, and the data
    // row, that caused it.
    m_warnings->clear();
}

void TestQmlTypeRegistration::cleanup()
{
    // This is how a QML warning fails a test whose own checks all passed; the recorded text
    // becomes the failure message.
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void TestQmlTypeRegistration::cleanupTestCase()
{
    // The engine goes while the recorder is still there, then the recorder.
    m_holder.reset();
    m_warnings.reset();
}

// Compiles the body as a page of its own and creates its root object, which the caller owns. The
// component is local, and the object outlives it.
std::unique_ptr<QObject> TestQmlTypeRegistration::create(const QByteArray &body,
                                                         QList<QQmlError> *errors)
{
    QQmlComponent component(m_engine);
    // The text is compiled from memory. The address only gives the page a name in error messages
    // and a base for relative addresses; nothing has to exist there.
    component.setData(page(body), QUrl(QStringLiteral("qrc:/test/Page.qml")));
    // Calling create() on a component that is not ready makes Qt print a warning, which would fail
    // even the tests that expect the error.
    std::unique_ptr<QObject> object(component.isReady() ? component.create() : nullptr);
    // A caller that passes a list expects a failure and checks the errors itself. For the others
    // the error goes out as a warning, so the recorder picks it up and cleanup shows the reason.
    if (errors)
        *errors = component.errors();
    else if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

void TestQmlTypeRegistration::secondCallRegistersNothing()
{
    // Names taken from the creatable types, the uncreatable ones and the singletons, so that a
    // second registration of any of these groups would show.
    const QList<const char *> names = {"ToolTip", "QmlWindow", "LoginHandler", "MenuBarActionId",
                                       "SettingsItem", "LiveMeetingSession", "CreationUiModes",
                                       "AppInfo", "Logger", "UxConstants"};
    QList<int> before;
    for (const char *name : names)
        before.append(typeId(name));
    // Without this check a name that was never registered would compare -1 with -1 and pass.
    QVERIFY(!before.contains(-1));

    registerQmlTypes();

    // A repeated registration would give the name a newer id, so equal ids show that the second
    // call did nothing.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(typeId(names.at(i)), before.at(i));
    QVERIFY(qmlTypesRegistered());
}

void TestQmlTypeRegistration::registersInTableOrder()
{
    // Creatable types first, then the uncreatable ones, then the singletons,
    // each group in its fixed order; the late types last.
    const QList<const char *> order = {"ToolTip",       "FutureImage",     "Video",
                                       "QmlWindow",     "Call",            "LoginHandler",
                                       "MessageModel",  "MenuBarHandler",  "MenuActionId",
                                       "SettingsSection", "LiveMeetingSession", "AppInfo",
                                       "Logger",        "QmlHelper",       "UxConstants",
                                       "QXmppLogger"};
    // Ids grow with each registration, so rising ids mean the same order. Starting at -1 also
    // catches an unregistered name: its id of -1 is not above any previous value.
    int previous = -1;
    for (const char *name : order) {
        const int id = typeId(name);
        QVERIFY2(id > previous, name);
        previous = id;
    }
}

// The numbers are written out instead of taken from the C++ enumerations, so a value that moves
// when an entry is inserted fails here.
void TestQmlTypeRegistration::enumerationsResolve_data()
{
    QTest::addColumn<QByteArray>("expression");
    QTest::addColumn<int>("expected");

    QTest::newRow("QXmppLogger") << QByteArray("QXmppLogger.WarningMessage") << 4;
    QTest::newRow("CommsNotification") << QByteArray("CommsNotification.ChatNotification") << 1;
    QTest::newRow("CommunicationsWindowMenuActions")
        << QByteArray("CommunicationsWindowMenuActions.ActionTransferCallNew") << 5;
    QTest::newRow("Call") << QByteArray("Call.OnHold") << 7;
    QTest::newRow("ConfigXML") << QByteArray("ConfigXML.TalkFirstCT") << 3;
    QTest::newRow("Action") << QByteArray("Action.VideoCall") << 6;
    QTest::newRow("Action call") << QByteArray("Action.Call") << 4;
    QTest::newRow("IMPState") << QByteArray("IMPState.Available") << 12;
    QTest::newRow("LoginHandler") << QByteArray("LoginHandler.SignedOut") << 5;
    QTest::newRow("MessageModel") << QByteArray("MessageModel.TypeNewMessagesBanner") << 3;
    QTest::newRow("LeftPaneButtonsModel") << QByteArray("LeftPaneButtonsModel.CallHistory") << 3;
    QTest::newRow("TabbedCommunicationsModel")
        << QByteArray("TabbedCommunicationsModel.SettingsTab") << 3;
    // Several menu and settings enumerations follow, some with a second row further along, which
    // also catches a shift that starts after the first value tested.
    QTest::newRow("MenuBarWindowType") << QByteArray("MenuBarWindowType.ELoginWindow") << 16;
    QTest::newRow("MenuBarMenuId") << QByteArray("MenuBarMenuId.ESharing") << 81;
    QTest::newRow("MenuBarMenuId recording") << QByteArray("MenuBarMenuId.ECallRecording") << 90;
    QTest::newRow("MenuBarActionId") << QByteArray("MenuBarActionId.ESignIn") << 100;
    QTest::newRow("MenuBarActionId share") << QByteArray("MenuBarActionId.E200PercentShare") << 179;
    QTest::newRow("MenuBarTextId") << QByteArray("MenuBarTextId.EParticipants") << 1;
    QTest::newRow("ItemType") << QByteArray("ItemType.EMenu") << 3;
    QTest::newRow("ItemType separator") << QByteArray("ItemType.ESeparator") << 2;
    QTest::newRow("MenuActionId") << QByteArray("MenuActionId.ActionExit") << 10015;
    QTest::newRow("SearchPagesModel") << QByteArray("SearchPagesModel.Files") << 4;
    QTest::newRow("SettingsPageType") << QByteArray("SettingsPageType.Advanced") << 7;
    QTest::newRow("SettingsSectionType") << QByteArray("SettingsSectionType.Credentials") << 25;
    QTest::newRow("SettingsItemType") << QByteArray("SettingsItemType.SwitchWithColumn") << 15;
    QTest::newRow("SettingsItemTextId") << QByteArray("SettingsItemTextId.LinkHub") << 102;
    QTest::newRow("SettingsItemTextId room")
        << QByteArray("SettingsItemTextId.MyRoomDialInNumber") << 166;
    QTest::newRow("LiveMeetingSession") << QByteArray("LiveMeetingSession.NotStarted") << 2;
    QTest::newRow("GroupsModel") << QByteArray("GroupsModel.RecentSearch") << 8;
    QTest::newRow("LiveMeeting") << QByteArray("LiveMeeting.TimeLimitReached") << 3;
    QTest::newRow("CommsUIDefs") << QByteArray("CommsUIDefs.ShownInWindow") << 5;
    QTest::newRow("FieldData") << QByteArray("FieldData.PhoneNumbersGroup") << 2;
    QTest::newRow("TimelineEntry") << QByteArray("TimelineEntry.VoiceMail") << 2;
    QTest::newRow("CreationUiModes") << QByteArray("CreationUiModes.NewConferaSpace") << 1;
    QTest::newRow("ContactCardModes") << QByteArray("ContactCardModes.EditMode") << 3;
    QTest::newRow("ContactProperties") << QByteArray("ContactProperties.WorkPhone") << 20;
    // The expected 0 is also what an int property holds when its binding fails. An unknown name
    // here would pass the comparison and be caught only by the warning it causes, in cleanup.
    QTest::newRow("RoomApprovalState") << QByteArray("RoomApprovalState.Unknown") << 0;
    QTest::newRow("Logger") << QByteArray("Logger.EError") << 4;
    // These names start in lower case, so QML cannot read them as enumeration values. They are
    // properties of the singleton object.
    QTest::newRow("UxConstants") << QByteArray("UxConstants.motionSmall") << 200;
    QTest::newRow("UxConstants easing") << QByteArray("UxConstants.easingOut") << 10;
}

void TestQmlTypeRegistration::enumerationsResolve()
{
    QFETCH(QByteArray, expression);
    QFETCH(int, expected);

    // The binding is evaluated during creation, so the value can be read at once.
    auto object = create("QtObject { property int value: " + expression + " }");
    QVERIFY(object);
    QCOMPARE(object->property("value").toInt(), expected);
}

void TestQmlTypeRegistration::objectTypesResolve_data()
{
    QTest::addColumn<QByteArray>("qmlName");

    // Types that pages use as the type of a property or a parameter.
    for (const char *name :
         {"QXmppLogger", "CommsNotification", "CommunicationsWindowMenuActions", "Call", "ChatType",
          "ConfigXML", "Communication", "FileTransfer", "Action", "IMPState", "TimelineEntry",
          "ShareBase", "CommunicationSession", "LoginHandler", "CommsSessionParticipant",
          "MessageModel", "LeftPaneButtonsModel", "ConferaConversation", "TimelineEntryVoiceMail",
          "IdPListModel", "ConnectorData", "Contact", "QvSmartCard", "SubSession",
          "ConferaSpaceActions", "ConferaConversationsFilter", "TabbedCommunicationsModel",
          "PresenceDuration", "MenuBarHandler", "SearchManager", "SearchPagesModel", "SettingsItem",
          "SettingsSection", "WebGroupsModel", "LiveMeetingSession", "WebButtonLink",
          "CreationUiModes", "UiAction", "MenuBarItem", "MenuModel", "OptionListModel"})
        QTest::newRow(name) << QByteArray(name);
}

// A type name that does not resolve is a compile error in a property declaration, so create
// returns null. No object of the type is made, which is why uncreatable types can be tested this
// way too.
void TestQmlTypeRegistration::objectTypesResolve()
{
    QFETCH(QByteArray, qmlName);

    // Null is a valid value for each of these object types, so the declaration needs no instance.
    auto object = create("QtObject { property " + qmlName + " value: null }");
    QVERIFY(object);
}

void TestQmlTypeRegistration::creatableTypesAreCreated_data()
{
    QTest::addColumn<QByteArray>("qmlName");

    for (const char *name :
         {"ToolTip", "FutureImage", "CenteredFlow", "CornerShade", "ConferaAttachmentPreview",
          "QmlClipboardAdapter", "Video", "ViewShareUss", "OutsideItemPressArea",
          "CorePropertyWatcher", "FullScreenVideo", "DragArea", "PresenceWatcherContext",
          "TextSelectionFocusItem", "CircularProgressBar", "SpaceRemoverRegExpValidator",
          "TabRemoverRegExpValidator", "QmlWindow"})
        QTest::newRow(name) << QByteArray(name);
}

// Creates the type with no properties set, so each of them must cope with its defaults without
// printing a warning.
void TestQmlTypeRegistration::creatableTypesAreCreated()
{
    QFETCH(QByteArray, qmlName);

    auto object = create(qmlName + " { }");
    QVERIFY(object);
    QCOMPARE(QByteArray(object->metaObject()->className()).isEmpty(), false);
    // The engine constructs every creatable type without a parent.
    QVERIFY(!object->parent());
}

// A mix of types registered early and late, some used for their enumerations and some for their
// objects; all must be refused with the same wording.
void TestQmlTypeRegistration::uncreatableTypeIsRefusedByName_data()
{
    QTest::addColumn<QByteArray>("qmlName");

    for (const char *name : {"LoginHandler", "Call", "MenuBarActionId", "SettingsItem",
                             "CreationUiModes", "QXmppLogger", "MessageModel", "FieldData",
                             "CaptureImageResult", "CaptureSource"})
        QTest::newRow(name) << QByteArray(name);
}

void TestQmlTypeRegistration::uncreatableTypeIsRefusedByName()
{
    QFETCH(QByteArray, qmlName);

    // Handing in the list tells create that a failure is expected, so the error is not repeated as
    // a warning that would fail the test.
    QList<QQmlError> errors;
    auto object = create(qmlName + " { }", &errors);
    QVERIFY(!object);
    // Exactly one error, so the refusal is the only thing wrong with the page and not a side
    // effect of something else.
    QCOMPARE(errors.size(), 1);
    const QString description = errors.first().description();
    // The type's name must follow the fixed text directly. A message with the wrong name, as from
    // a mistaken registration entry, does not match.
    QVERIFY2(description.contains(QStringLiteral("a page cannot create them: ") + qmlName),
             qPrintable(description));
}

void TestQmlTypeRegistration::singletonsAreOnePerEngine_data()
{
    QTest::addColumn<QByteArray>("qmlName");
    QTest::addColumn<QByteArray>("className");

    QTest::newRow("AppInfo") << QByteArray("AppInfo") << QByteArray("AppInfo");
    QTest::newRow("Logger") << QByteArray("Logger") << QByteArray("Logger");
    QTest::newRow("QmlHelper") << QByteArray("QmlHelper") << QByteArray("QmlHelper");
    QTest::newRow("UxConstants") << QByteArray("UxConstants") << QByteArray("UxConstants");
    // The one row in which the name that pages use differs from the name of the C++ class.
    QTest::newRow("SearchHits") << QByteArray("SearchHits") << QByteArray("SearchHitLines");
}

// Two separate pages read the same singleton; pointer equality shows that the engine made one
// object for both.
void TestQmlTypeRegistration::singletonsAreOnePerEngine()
{
    QFETCH(QByteArray, qmlName);
    QFETCH(QByteArray, className);

    auto first = create("QtObject { property QtObject instance: " + qmlName + " }");
    auto second = create("QtObject { property QtObject instance: " + qmlName + " }");
    QVERIFY(first && second);
    QObject *instance = first->property("instance").value<QObject *>();
    QVERIFY(instance);
    // Compares the class as well, since a singleton registered under the wrong name would still be
    // one object per engine.
    QCOMPARE(QByteArray(instance->metaObject()->className()), className);
    QCOMPARE(second->property("instance").value<QObject *>(), instance);
    // The engine owns it: it is nobody's child.
    QVERIFY(!instance->parent());
}

void TestQmlTypeRegistration::appInfoFollowsTheCoreNetwork()
{
    // Set before the page is created, so its first reading already finds the code.
    CoreControl::setAccessCode(QStringLiteral("482913"));
    auto page = create("QtObject { property bool online: AppInfo.networkAvailable;"
                       " property string code: AppInfo.accessCode;"
                       " property QtObject info: AppInfo }");
    QVERIFY(page);
    QObject *info = page->property("info").value<QObject *>();
    QVERIFY(info);
    // The object is known here only as a QObject, so the signal is named by text. A misspelt
    // signature would show only at run time.
    QSignalSpy changed(info, SIGNAL(networkAvailableChanged(bool)));
    QCOMPARE(page->property("online").toBool(), true);
    QCOMPARE(page->property("code").toString(), QStringLiteral("482913"));

    // Going from true to false is a change, so one signal is sent, and the page's binding follows
    // it without being asked.
    CoreControl::setNetworkAvailable(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
    QCOMPARE(page->property("online").toBool(), false);
    // The same state again is no change.
    CoreControl::setNetworkAvailable(false);
    QCOMPARE(changed.count(), 1);

    // Resetting makes the network available again, the second real change: true to false gave 1,
    // false to false kept it at 1, and false to true gives 2. It also clears the access code and
    // leaves the core as later tests expect it.
    CoreControl::reset();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(page->property("online").toBool(), true);
    QCOMPARE(info->property("accessCode").toString(), QString());
}

void TestQmlTypeRegistration::loggerIsOneObjectAcrossPages()
{
    // Two pages of the one engine, each in its own context as windows are.
    QQmlContext firstContext(m_engine->rootContext());
    // The contexts are siblings under the root context, so anything the two pages share has to
    // come from the engine.
    QQmlContext secondContext(m_engine->rootContext());
    QQmlComponent component(m_engine);
    component.setData(page("QtObject { property QtObject logger: Logger; "
                           "property int level: Logger.EWarning }"),
                      QUrl(QStringLiteral("qrc:/test/LoggerPage.qml")));
    std::unique_ptr<QObject> first(component.create(&firstContext));
    std::unique_ptr<QObject> second(component.create(&secondContext));
    QVERIFY(first && second);
    QObject *logger = first->property("logger").value<QObject *>();
    QVERIFY(logger);
    QCOMPARE(second->property("logger").value<QObject *>(), logger);
    // The enumeration is read through the same name as the singleton object, so Logger must serve
    // as both in one page.
    QCOMPARE(second->property("level").toInt(), 3);

    // The shared engine's warnings reach the one logger, each text once.
    auto *qmlLogger = qobject_cast<Logger *>(logger);
    QVERIFY(qmlLogger);
    QSignalSpy added(qmlLogger, &Logger::qmlWarningMessageAdded);
    // Built by hand and passed straight to the logger's slot: an actual error from the engine
    // would also be recorded as a warning and fail the test.
    QQmlError warning;
    warning.setUrl(QUrl(QStringLiteral("qrc:/test/Broken.qml")));
    warning.setLine(3);
    warning.setDescription(QStringLiteral("a repeated test warning"));
    // The same error twice in one list. The logger must announce it once, so it compares the texts
    // and does not count entries.
    qmlLogger->onEngineWarnings({warning, warning});
    QCOMPARE(added.count(), 1);
    QVERIFY(added.first().first().toString().contains(QStringLiteral("a repeated test warning")));
}

void TestQmlTypeRegistration::pagesReachMenuItemsAndTheirModels()
{
    // Menu entries reach pages as objects; their submenu models and item
    // types must resolve through the registered types.
    MenuBarItem item(QStringLiteral("Share"), nullptr, 4);
    // The item is the model's parent and lives on the stack, so the model and its entry go with it
    // at the end of the test.
    MenuModel *submenu = new MenuModel(&item, 4);
    submenu->insertItem(submenu->createItem(QStringLiteral("Stop")), 0);
    // Giving the entry a submenu is what makes its type a menu, the value the page compares with
    // ItemType.EMenu.
    item.setMenuModel(submenu);

    // The entry reaches the page by name through a context of its own, so the shared engine's root
    // context stays as it was for the other tests.
    QQmlContext context(m_engine->rootContext());
    context.setContextProperty(QStringLiteral("entry"), &item);
    QQmlComponent component(m_engine);
    // The strict comparison needs itemType and the enumeration value to arrive as the same kind of
    // number. The chain down to text needs both the model and the entry type to be known to QML.
    component.setData(page("QtObject { property bool isMenu: entry.itemType === ItemType.EMenu; "
                           "property int count: entry.menuModel.count; "
                           "property string first: entry.menuModel.getItemAt(0).text }"),
                      QUrl(QStringLiteral("qrc:/test/MenuPage.qml")));
    std::unique_ptr<QObject> object(component.create(&context));
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("isMenu").toBool(), true);
    QCOMPARE(object->property("count").toInt(), 1);
    QCOMPARE(object->property("first").toString(), QStringLiteral("Stop"));

    // QML triggers entries on a later pass, after its menu has closed.
    MenuBarItem *stop = submenu->itemAt(0);
    // Makes the trigger carry a state: the entry begins unchecked, so one trigger turns it on and
    // the signal's argument is true.
    stop->setCheckable(true);
    QSignalSpy triggered(stop, &MenuBarItem::triggered);
    emit stop->deferredTrigger();
    // Nothing may happen inside the emit itself. A direct connection would already count 1 here.
    QCOMPARE(triggered.count(), 0);
    // Waits with the event loop running, which is what delivers the postponed trigger.
    QTRY_COMPARE(triggered.count(), 1);
    QCOMPARE(triggered.first().first().toBool(), true);
    QVERIFY(stop->isChecked());
}

void TestQmlTypeRegistration::validatorsCleanTheirInput_data()
{
    QTest::addColumn<QByteArray>("validator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("state");

    // The star lets the pattern match an empty text, so three typed spaces end as an acceptable
    // empty input.
    const QByteArray digits("SpaceRemoverRegExpValidator { regExp: /[0-9]*/ }");
    const QByteArray tabs("TabRemoverRegExpValidator { }");
    QTest::newRow("spaces removed") << digits << QStringLiteral("12 34 5") << QStringLiteral("12345")
                                    << int(QValidator::Acceptable);
    QTest::newRow("spaces only: the empty text")
        << digits << QStringLiteral("   ") << QString() << int(QValidator::Acceptable);
    // The pattern judges what is left, without the spaces.
    QTest::newRow("pattern judges the rest") << digits << QStringLiteral("12 a") << QStringLiteral("12a")
                                             << int(QValidator::Invalid);
    // Only the space character is removed. The tab is left in the text, and the digits pattern
    // then refuses it.
    QTest::newRow("a tab stays with the space remover")
        << digits << QStringLiteral("1\t2") << QStringLiteral("1\t2") << int(QValidator::Invalid);
    // Each tab becomes one blank, the last one too, so the text keeps its length of four.
    QTest::newRow("tabs become blanks") << tabs << QStringLiteral("a\tb\t") << QStringLiteral("a b ")
                                        << int(QValidator::Acceptable);
    QTest::newRow("a space stays with the tab remover")
        << tabs << QStringLiteral("a b") << QStringLiteral("a b") << int(QValidator::Acceptable);
    // A line break and a no-break space are neither tabs nor plain blanks, so they pass through
    // unchanged.
    QTest::newRow("other white space stays")
        << tabs << QStringLiteral("a\nb\u00a0c") << QStringLiteral("a\nb\u00a0c") << int(QValidator::Acceptable);
}

// Calls the validator directly, without a text field, and checks both what it returns and how it
// has rewritten the text.
void TestQmlTypeRegistration::validatorsCleanTheirInput()
{
    QFETCH(QByteArray, validator);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, state);

    auto object = create("QtObject { property var validator: " + validator + " }");
    QVERIFY(object);
    auto *check = qobject_cast<QValidator *>(object->property("validator").value<QObject *>());
    QVERIFY(check);
    // validate changes its arguments in place, so it works on a copy and the typed text remains
    // for the last comparison.
    QString input = typed;
    // The cursor stands at the end, as after typing. For "12 34 5" that is 7, and it stays 7
    // although only five characters are left.
    int position = input.size();
    QCOMPARE(int(check->validate(input, position)), state);
    QCOMPARE(input, shown);
    // The position is not moved for what was removed (a refusing pattern
    // moves it itself).
    if (state != QValidator::Invalid)
        QCOMPARE(position, typed.size());
}

// Factories are stored instead of models, so each row makes a new model inside the test, under an
// owner of its own. The lambdas capture nothing, which is what lets them become plain function
// pointers.
void TestQmlTypeRegistration::registeredModelsAreSound_data()
{
    QTest::addColumn<ModelFactory>("make");

    QTest::newRow("IdPListModel") << ModelFactory(
        [](QObject *owner) -> QAbstractItemModel * { return new IdPListModel(owner); });
    QTest::newRow("OptionListModel") << ModelFactory(
        [](QObject *owner) -> QAbstractItemModel * { return new OptionListModel(owner); });
    // This and the later rows that pass null also show that the models can be built and examined
    // without the objects they normally work with.
    QTest::newRow("CreationUiModes") << ModelFactory(
        [](QObject *owner) -> QAbstractItemModel * { return new CreationUiModes(nullptr, owner); });
    QTest::newRow("LeftPaneButtonsModel") << ModelFactory(
        [](QObject *owner) -> QAbstractItemModel * { return new LeftPaneButtonsModel(nullptr, owner); });
    QTest::newRow("TabbedCommunicationsModel") << ModelFactory(
        [](QObject *owner) -> QAbstractItemModel * { return new TabbedCommunicationsModel(owner); });
    QTest::newRow("ChatMessageModel") << ModelFactory(
        [](QObject *owner) -> QAbstractItemModel * { return new ChatMessageModel(nullptr, nullptr, nullptr, nullptr, owner); });
    QTest::newRow("SearchPagesModel") << ModelFactory(
        [](QObject *owner) -> QAbstractItemModel * { return new SearchPagesModel(owner); });
}

void TestQmlTypeRegistration::registeredModelsAreSound()
{
    QFETCH(ModelFactory, make);

    // Declared first, so the tester is destroyed before the model that this owner deletes.
    QObject owner;
    QAbstractItemModel *model = make(&owner);
    // The tester checks the model at once and fails the test on a fault.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The tester can only record a failure and cannot leave this function, so the result is asked
    // for explicitly.
    QVERIFY(!QTest::currentTestFailed());
}

void TestQmlTypeRegistration::creationModesFollowTheConfiguration()
{
    // Chats need both group messaging switches; a new contact and a new
    // contact group are always offered.
    CoreConfiguration withGroups({{157, true}, {492, true}});
    CreationUiModes modes(&withGroups);
    // Stays attached for the rest of the test, so it would also notice a faulty change signal when
    // a mode is chosen further down.
    QAbstractItemModelTester tester(&modes, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Both switches are on, which gives all three rows: the new chat at index 0 and the new
    // contact group at index 2.
    QCOMPARE(modes.rowCount(), 3);
    const QModelIndex first = modes.index(0, 0);
    QCOMPARE(modes.data(first, CreationUiModes::ModeRole).value<CreationUiModes::Mode>(),
             CreationUiModes::NewChat);
    QCOMPARE(modes.data(modes.index(2, 0), CreationUiModes::ModeRole).toInt(),
             int(CreationUiModes::NewContactGroup));
    QVERIFY(!modes.data(first, Qt::DisplayRole).toString().isEmpty());
    // Pages read the mode under this name, so renaming the role would break them without a compile
    // error.
    QCOMPARE(modes.roleNames().value(CreationUiModes::ModeRole), QByteArray("mode"));

    // One switch on and one off. The chat row disappears and the others move up, so index 0 is now
    // the new contact.
    CoreConfiguration groupsOnly({{157, true}, {492, false}});
    CreationUiModes withoutGroupChats(&groupsOnly);
    QCOMPARE(withoutGroupChats.rowCount(), 2);
    const QModelIndex top = withoutGroupChats.index(0, 0);
    QCOMPARE(withoutGroupChats.data(top, CreationUiModes::ModeRole).toInt(),
             int(CreationUiModes::NewContact));

    // A click in the page comes back as the chosen mode.
    QSignalSpy selected(&modes, &CreationUiModes::modeSelected);
    // The object is offered as creationUiModes and the type is CreationUiModes. The page uses
    // both: the first to call the method, the second to read the enumeration value.
    QQmlContext context(m_engine->rootContext());
    context.setContextProperty(QStringLiteral("creationUiModes"), &modes);
    QQmlComponent component(m_engine);
    // Choosing the mode on completion stands in for a click. It runs inside create(), so the
    // signal has been counted by the time that returns.
    component.setData(page("QtObject { Component.onCompleted: "
                           "creationUiModes.setSelectedMode(CreationUiModes.NewContact) }"),
                      QUrl(QStringLiteral("qrc:/test/CreationPage.qml")));
    std::unique_ptr<QObject> object(component.create(&context));
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(selected.count(), 1);
    // The argument must arrive as the enumeration type itself, which shows that the value chosen
    // in QML was converted back to a Mode.
    QCOMPARE(selected.first().first().value<CreationUiModes::Mode>(), CreationUiModes::NewContact);
}

QTEST_MAIN(TestQmlTypeRegistration)

#include "tst_qmltyperegistration.moc"
