// The settings pages over a signed-in core with the real page contents: the
// pages a context has by its client configuration, the General page's
// switches bound to the account's stored settings, its sign-in, password
// and mode sections, the help topic of the focused item, and the pages in
// the settings view (any QML warning fails).

#include "app/language/UiLanguageTable.h"
#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/extensions/CoreExtension.h"
#include "commscore/extensions/CoreExtensionList.h"
#include "commscore/account/CoreModeService.h"
#include "commscore/account/signin/CoreCredentialStore.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/LoginControl.h"
#include "commscore/services/CoreDocuments.h"
#include "commscore/settings/CoreSettingsReport.h"
#include "menus/actions/ConfigValueEntry.h"
#include "platform/MemoryLogAppender.h"
#include "settings/content/GeneralSettingsContent.h"
#include "settings/content/StartWithWindowsRegistration.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/MachineSettingKey.h"
#include "platform/Registry.h"
#include "settings/content/SettingsContents.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"
#include "tests/settings/content/SettingsViewHost.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/SignedInCore.h"
#include "translations/LumerisTranslations.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/text/SharedTextFunctions.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using QuickItems::findItem;

namespace {

// The configuration values that decide the page list.
const QList<int> pageConfigurationIds{157, 124, 131, 236, 412, 253, 364, 459, 189, 16, 484, 499};

// Reads the kinds through the model's data and TypeRole, not from the pages themselves, so a
// comparison with the result checks both the order of the rows and what a view is given.
QList<int> rowTypes(const SettingsModel &model)
{
    QList<int> types;
    for (int row = 0; row < model.rowCount(); ++row)
        types << model.data(model.index(row), SettingsModel::TypeRole).toInt();
    return types;
}

// Asks the sections in page order and takes the first match, null when none has the item. Nested
// items are found as well: the password fields come back from here though they are children of the
// ChangePassword item.
SettingsItem *findItemOf(SettingsPage *page, int textId)
{
    for (SettingsSection *section : page->sections()) {
        if (SettingsItem *item = section->findItem(textId))
            return item;
    }
    return nullptr;
}

// Null when the page has no section of that kind. Callers either check for it or pass it to
// topTextIds, which accepts null.
SettingsSection *findSection(SettingsPage *page, int kind)
{
    for (SettingsSection *section : page->sections()) {
        if (section->type() == kind)
            return section;
    }
    return nullptr;
}

QList<int> topTextIds(SettingsSection *section)
{
    QList<int> ids;
    // A missing section gives an empty list, so a test comparing the result fails with both lists
    // printed and doesn't crash on a null pointer.
    if (section) {
        for (SettingsItem *item : section->items())
            ids << item->textId();
    }
    return ids;
}

// Every item below root (visual children) with that object name.
void collectItems(QQuickItem *root, const QString &name, QList<QQuickItem *> *found)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            found->append(child);
        // The search goes on below a match too, so an item of the same name nested in another one
        // is counted separately. Hidden items are included, unlike in collectCutTexts.
        collectItems(child, name, found);
    }
}

// The shown texts below root that are cut (elided) for want of room, as
// "name: text".
void collectCutTexts(QQuickItem *root, QStringList *cut)
{
    for (QQuickItem *child : root->childItems()) {
        // A hidden item is skipped with everything below it: in Qt Quick the children of an
        // invisible item are not shown either, and an unseen text may be cut without harm.
        if (!child->isVisible())
            continue;
        // An item that has no "truncated" property returns an invalid QVariant, which reads as
        // false, so plain items and layouts need no check of their type.
        if (child->property("truncated").toBool())
            cut->append(child->objectName() + QStringLiteral(": ") + child->property("text").toString());
        collectCutTexts(child, cut);
    }
}

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    collectItems(root, name, &found);
    return found;
}

// Global settings of the General page's sign-in and mode switches.
const QList<int> generalGlobalSettings{26, 27, 28, 91};

// The default is what comes back when nothing is stored. To prove that a value was really written,
// pass the opposite of the one expected: storedGlobal(28, true) compared with false fails both
// when true is stored and when the key is absent.
bool storedGlobal(int id, bool defaultValue)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(id), defaultValue).toBool();
}

QString storedGlobalText(int id)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // An absent key reads as an empty text, so a comparison with a language code such as "fr"
    // fails when nothing is stored.
    return scope.read(scope.makeKey(id), QString()).toString();
}

// Writes past the page, straight into the store. The tests use it to prepare a state before a page
// is built and to act as another part of the program while one exists; cleanup passes an invalid
// QVariant instead of a value.
void storeGlobal(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    scope.write(scope.makeKey(id), value);
}

// The General page of a fresh signed-in build, shown as the active page.
struct GeneralPage
{
    // The page takes its state from the settings while it is built, so configuration, stored
    // values and sign-in modes have to be set before this is constructed. The list is built whole
    // and the General page picked from it. A missing page leaves both pointers null, and content
    // is null as well when the page has content of another type. A test that depends on the page
    // being active calls activatePage itself.
    explicit GeneralPage(CoreAccount *account)
    {
        model.rebuildPages(SettingsContext::forAccount(account));
        page = model.findPage(SettingsPageType::General);
        content = page ? qobject_cast<GeneralSettingsContent *>(page->content()) : nullptr;
    }
    // Looks the item up again on each call. After a refresh of the page a pointer kept from before
    // may be out of date, so fetch the item anew then, as modeChoiceFollowsTheService does.
    SettingsItem *item(int textId) const { return page ? findItemOf(page, textId) : nullptr; }

    // Holds the pages the two pointers below refer to. They are plain pointers and are not updated
    // when the model builds its pages anew.
    SettingsModel model{nullptr, nullptr};
    SettingsPage *page = nullptr;
    GeneralSettingsContent *content = nullptr;
};

} // namespace

// Qt Test runs initTestCase once, then each test slot, once per row where a slot with the same
// name and "_data" supplies rows, with cleanup after every run. All tests share one signed-in core
// and the process-wide settings behind CoreControl, LoginControl and the settings store, so a
// value a test changes must be put back, by cleanup or by the test itself.
class TestSettingsPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pageListByConfiguration_data();
    void pageListByConfiguration();
    void servicesTitleIsTheSharedText();
    void generalSwitchesFollowTheStore_data();
    void generalSwitchesFollowTheStore();
    void pageRebuiltWhileShown();
    void signInSwitchesByLoginMode_data();
    void signInSwitchesByLoginMode();
    void signInSwitchesFollowTheStore_data();
    void signInSwitchesFollowTheStore();
    void rememberPasswordGovernsAutomaticSignIn();
    void passwordChangeChecksItsFields_data();
    void passwordChangeChecksItsFields();
    void passwordChangeAnswer_data();
    void passwordChangeAnswer();
    void modeChoiceFollowsTheService_data();
    void modeChoiceFollowsTheService();
    void modeSwitchFollowsTheOfferAndService();
    void modeNamesFollowTheLanguage();
    void refilledModeSectionFollowsTheServiceOnce();
    void startSwitchRegistersTheClient();
    void helpTopicFollowsTheFocus_data();
    void helpTopicFollowsTheFocus();
    void generalPageInTheView();
    void pagesShowTheirTextsWhole_data();
    void pagesShowTheirTextsWhole();
    void pagesLoadWithoutErrors_data();
    void pagesLoadWithoutErrors();
    void languageChangeMakesNoChoice();

private:
    // Constructed with the test object but started in initTestCase, when the application object
    // exists. The tests take the account, the session and the provider from it.
    SignedInCore m_core{QStringLiteral("pages@lumeris.test"), QStringLiteral("Page Tester")};
    // Handed to setUpPages while the core starts, and shared by all tests. A test that loads pages
    // clears it first, so that it answers for its own warnings alone, and checks it last.
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

namespace {

// The language services the pages get in these tests: the client's table,
// English as the default, nothing installed.
SettingsLanguageHooks testLanguageHooks()
{
    // The hooks for installing translators and for storing the choice stay unset here.
    // languageChangeMakesNoChoice adds both to a copy of this set to record the calls.
    SettingsLanguageHooks hooks;
    hooks.languages = &uiLanguageList;
    hooks.defaultCode = QStringLiteral("en");
    return hooks;
}

} // namespace

void TestSettingsPages::initTestCase()
{
    CoreControl::reset();
    // The callback changes the provider's account first and sets up the pages second. The && skips
    // the set-up when the account could not be changed, and false is returned to start.
    QVERIFY(m_core.start([this](QObject *owner) {
        // A monitored line: the Services page has its busy-lamp section, with
        // the alert-tone row, only for an account that has one; the pages of
        // calls show the call services the account has, the forwarding on no
        // answer with its rings.
        const QJsonObject line{{"id", "c-line"}, {"address", "line@lumeris.test"}, {"displayName", "Lina Line"},
                               {"busyLampLine", "2101"}, {"lineState", "idle"}};
        const QJsonObject off{{"active", false}, {"number", ""}};
        // A copy, so adding the rings leaves "off" as it was. forwardNoAnswer gets active, number
        // and rings 3; the nine services of the loop below get active and number alone, which
        // makes ten in the account.
        QJsonObject noAnswer = off;
        noAnswer.insert(QStringLiteral("rings"), 3);
        QJsonObject services{{"forwardNoAnswer", noAnswer}};
        for (const char *service : {"doNotDisturb", "forwardAlways", "forwardBusy", "forwardNotReachable",
                                    "remoteOffice", "callWaiting", "anonymousCallRejection", "hideNumber",
                                    "automaticCallback"})
            services.insert(QLatin1String(service), off);
        return m_core.provider()->changeAccount({{"contacts", QJsonArray{line}}, {"callServices", services}})
            && setUpPages(owner, m_warnings, &registerQmlTypes);
    }));
    registerSettingsContents();
    initialiseLumerisTranslations();
    loadLanguageTable();
    // The set that is in force for the whole run. A test that installs other hooks has to put this
    // one back before it ends.
    GeneralSettingsContent::setLanguageHooks(testLanguageHooks());
}

// Qt Test calls this after every test function and every data row, also when a QVERIFY has left
// the test early, so what is listed here is put back in any case. A test that changes something
// not listed, such as configuration value 421 or global setting 61, puts it back itself. When a
// new test sets another value, add it here.
void TestSettingsPages::cleanup()
{
    for (const int id : pageConfigurationIds)
        CoreControl::setConfigurationValue(id, QVariant());
    // Kept apart from the page list because this value is a text, not a switch:
    // pageListByConfiguration sets the switches in a loop and 155 from a column of its own.
    CoreControl::setConfigurationValue(155, QVariant());
    for (const int id : {487, 212, 215, 216, 217, 95, 469, 240, 489, 490, 364, 225, 416, 12})
        CoreControl::setConfigurationValue(id, QVariant());
    // pagesLoadWithoutErrors appends two extensions for its "extensions" row; left in the list
    // they would show in the pages of later tests.
    CoreExtensionList::instance()->clear();
    CoreControl::setGlobalFeatures(false, false);
    CoreControl::setPasswordChangesAccepted(false);
    // These three calls restore what the mode tests start from: modeChoiceFollowsTheService
    // expects a page built with modes 0 and 1, and modeSwitchFollowsTheOfferAndService expects the
    // first of them to be selected and the switch enabled.
    CoreControl::setOfferedModes({0, 1});
    CoreControl::setModeAvailable(true);
    CoreControl::reportMode(0);
    // With all three off the page has the switches for the remembered password and the automatic
    // sign-in, the state rememberPasswordGovernsAutomaticSignIn relies on without setting it.
    LoginControl::setSignInModes(false, false, false);
    for (const int id : generalGlobalSettings)
        storeGlobal(id, QVariant());
    // Replaced pages go by deferred deletion, which processEvents does not carry out when no event
    // loop is running around it. Sending the pending events here ends those objects before the
    // next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSettingsPages::pageListByConfiguration_data()
{
    // A row names the context, the settings that are on, the text for configuration value 155 and
    // the page kinds expected, in the order of the model's rows. Settings not named are switched
    // off explicitly by the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("on");
    QTest::addColumn<QString>("voiceMailText");
    QTest::addColumn<QList<int>>("pages");

    using namespace SettingsPageType;
    const QList<int> none;
    // The same three settings are also on in the row with everything on, where the list is much
    // longer; signed out, they add nothing to General and Advanced.
    QTest::newRow("signed out") << int(SettingsContext::Local) << QList<int>{157, 236, 253} << QString()
                                << QList<int>{General, Advanced};
    // The meeting guest has no proxy of its own, and without a client
    // configuration its Audio and Video page has nothing to show: Advanced
    // keeps its logging.
    QTest::newRow("meeting guest") << int(SettingsContext::AlternateMode) << none << QString()
                                   << QList<int>{Advanced};
    // Services is made but has no section, so it is left out.
    QTest::newRow("signed in, nothing on") << int(SettingsContext::Account) << none << QString()
                                           << QList<int>{General, Advanced};
    // Six of the twelve settings are enough for all eight pages of this row. The expected list
    // also fixes their order, with General first and Advanced last.
    QTest::newRow("signed in, everything on")
        << int(SettingsContext::Account) << QList<int>{157, 124, 236, 253, 364, 459} << QString()
        << QList<int>{General, Media, IncomingCalls, OutgoingCalls, VoiceMail, Services, Extensions, Advanced};
    // 253 is on as in the row above, yet the text "none" in 155 keeps the voice mail page out.
    // Services comes from 459 and shows that the rest of the list is not affected.
    QTest::newRow("voice mail turned off by its text")
        << int(SettingsContext::Account) << QList<int>{253, 459} << QStringLiteral("none")
        << QList<int>{General, Services, Advanced};
    // 412 brings the outgoing calls without the incoming ones; in the row with everything on,
    // where 412 is off, both pages are there.
    QTest::newRow("outgoing calls alone") << int(SettingsContext::Account) << QList<int>{412} << QString()
                                          << QList<int>{General, OutgoingCalls, Advanced};
    // The page the third configuration makes has no section of its own.
    QTest::newRow("media by its page configuration alone")
        << int(SettingsContext::Account) << QList<int>{157} << QString() << QList<int>{General, Advanced};
    // Media appears here with 157 off, while in the row above 157 alone doesn't bring it.
    QTest::newRow("media by video alone") << int(SettingsContext::Account) << QList<int>{131, 459} << QString()
                                          << QList<int>{General, Media, Services, Advanced};
}

void TestSettingsPages::pageListByConfiguration()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, on);
    QFETCH(QString, voiceMailText);
    QFETCH(QList<int>, pages);
    // Each id is set to true or to false and none left unset, so the expected list does not depend
    // on the defaults the core has for them.
    for (const int id : pageConfigurationIds)
        CoreControl::setConfigurationValue(id, on.contains(id));
    CoreControl::setConfigurationValue(155, voiceMailText);

    // The alternate mode's context takes two objects, and plain ones are enough to get the page
    // list. They are declared before the context and the model and so outlive both.
    QObject meetingService;
    QObject meetingStore;
    SettingsContext context;
    if (kind == SettingsContext::Local)
        context = SettingsContext::forLocal(m_core.session()->loginHandler());
    else if (kind == SettingsContext::AlternateMode)
        context = SettingsContext::forAlternateMode(&meetingService, &meetingStore);
    else
        context = SettingsContext::forAccount(m_core.account());
    // Makes sure the factory gave the context the row asks for, so that a wrong page list further
    // down is the model's doing.
    QCOMPARE(context.kind(), kind);

    CoreSettingsReport report;
    SettingsModel model(&report, nullptr);
    // Checks the model's signals against its rows at each change and reports a mismatch as a
    // failure of this test. It has to exist before the first rebuild to see the rows come in.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy collected(&model, &SettingsModel::collectedValuesReady);
    model.rebuildPages(context);
    QCOMPARE(rowTypes(model), pages);

    // A signed-in rebuild hands over the reported values once, the language
    // by its code; the others hand over nothing.
    QCOMPARE(collected.count(), kind == SettingsContext::Account ? 1 : 0);
    if (kind == SettingsContext::Account) {
        // The values come in one map, keyed by the name of the text id. The language is "en", the
        // code, whereas the item on the page shows the language's name, "English".
        const QVariantMap values = collected.at(0).at(0).toMap();
        QCOMPARE(values.value(SettingsItem::textIdName(SettingsItemTextId::UiLanguage)).toString(),
                 QStringLiteral("en"));
        // The model keeps no copy after handing the values over, so a receiver has to take them
        // from the signal.
        QVERIFY(model.collectedValues().isEmpty());
    }

    // A second rebuild gives the same rows, the old pages going later.
    model.rebuildPages(context);
    QCOMPARE(rowTypes(model), pages);
    // Deletes the pages of the first rebuild while the model and its tester still exist, so a row
    // still leaning on an old page would show up in this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSettingsPages::servicesTitleIsTheSharedText()
{
    // Without 459 the Services page has no section and is left out of the list, and findPage below
    // would find nothing.
    CoreControl::setConfigurationValue(459, true);
    SettingsModel model(nullptr, nullptr);
    model.rebuildPages(SettingsContext::forAccount(m_core.account()));
    SettingsPage *services = model.findPage(SettingsPageType::Services);
    QVERIFY(services);
    // The busy-lamp-field dialog sends the user to the page by this name.
    QCOMPARE(services->title(), trFixedTextB());

    QTranslator german;
    QVERIFY(german.load(GeneralSettingsContent::cataloguePath(QStringLiteral("de"))));
    QSignalSpy titles(services, &SettingsPage::titleChanged);
    QCoreApplication::installTranslator(&german);
    // The new title need not be there when installTranslator returns, so the test waits for the
    // signal and then looks at the last title reported.
    QTRY_VERIFY(titles.count() > 0);
    // Compared with the German word itself. A comparison with trFixedTextB alone would also hold
    // if the catalogue had no entry, as both sides would then stay English.
    QCOMPARE(titles.last().at(0).toString(), QStringLiteral("Anrufdienste"));
    // The row is looked up by kind because its number depends on which other pages the
    // configuration brings.
    const int row = rowTypes(model).indexOf(SettingsPageType::Services);
    QCOMPARE(model.data(model.index(row), SettingsModel::TitleRole).toString(), trFixedTextB());
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSettingsPages::generalSwitchesFollowTheStore_data()
{
    // With "inverted" the switch shows the opposite of the stored value. Setting 8 has the default
    // true, so with nothing stored its switch is off, and turning it on stores false.
    QTest::addColumn<int>("textId");
    QTest::addColumn<int>("settingId");
    QTest::addColumn<bool>("defaultOn");
    QTest::addColumn<bool>("inverted");

    using namespace SettingsItemTextId;
    QTest::newRow("ask before deleting") << int(AccountSetting35) << 35 << true << false;
    QTest::newRow("presence note, inverted") << int(AccountSetting8Off) << 8 << true << true;
    QTest::newRow("dark mode") << int(AccountSetting43) << 43 << false << false;
    QTest::newRow("tooltips") << int(AccountSetting40) << 40 << true << false;
}

void TestSettingsPages::generalSwitchesFollowTheStore()
{
    QFETCH(int, textId);
    QFETCH(int, settingId);
    QFETCH(bool, defaultOn);
    QFETCH(bool, inverted);
    // Not among the values cleanup resets, so the test takes it back itself in its last line.
    CoreControl::setConfigurationValue(421, true);

    SettingsModel model(nullptr, nullptr);
    model.rebuildPages(SettingsContext::forAccount(m_core.account()));
    SettingsPage *page = model.findPage(SettingsPageType::General);
    QVERIFY(page);
    SettingsItem *item = findItemOf(page, textId);
    QVERIFY(item);
    // Reads and writes the same account setting without going through the page, which lets the
    // test see what the item stored and also make a change from outside.
    ConfigValueEntry stored(settingId, defaultOn, m_core.account());
    QCOMPARE(item->isOn(), inverted ? !stored.boolValue() : stored.boolValue());

    // The user's change is stored at once ...
    const bool before = stored.boolValue();
    item->setOn(!item->isOn());
    // Flipping the switch flips the stored value whether or not the row is inverted. Inverted with
    // true stored: the switch goes from off to on and false is stored.
    QCOMPARE(stored.boolValue(), !before);
    // The store reports the write on a later turn.
    QCoreApplication::processEvents();

    // ... and a change made elsewhere shows, without being written back.
    stored.setBoolValue(before);
    // The change from outside arrives with a later turn of the event loop, hence the wait. The
    // pending report of the item's own write was let through before it, so it cannot be mixed up
    // with this one.
    QTRY_COMPARE(item->isOn(), inverted ? !before : before);
    // Read again after the item has changed: had the item answered the report with a write of its
    // own, an inverted row could end with the wrong value in the store.
    QCOMPARE(stored.boolValue(), before);
    CoreControl::setConfigurationValue(421, QVariant());
}

void TestSettingsPages::pageRebuiltWhileShown()
{
    QQmlEngine *engine = sharedQmlEngine();
    m_warnings->clear();
    const SettingsContext context = SettingsContext::forAccount(m_core.account());
    CoreSettingsReport report;
    // Declared before the view's host, so at the end of the test the view is destroyed first and
    // never has a model that is already gone.
    SettingsModel model(&report, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.rebuildPages(context);

    SettingsViewHost host(engine, QSize(400, 700));
    QVERIFY2(host.view(), qPrintable(host.errorString()));
    QQuickItem *view = host.view();
    QQuickWindow &window = host.window();
    view->setProperty("model", QVariant::fromValue<QObject *>(&model));
    window.show();
    // An unexposed window is neither laid out nor drawn, and the heights checked below would stay
    // 0.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Shown without a page asked for: the list of pages.
    view->setProperty("shown", true);
    QVERIFY(view->property("listShown").toBool());
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsPages")));

    // Opened at the General page, the page's sections show.
    model.activatePage(SettingsPageType::General);
    QTRY_VERIFY(!view->property("listShown").toBool());
    // A QPointer, because the test must see both that the page survives its replacement for a
    // moment and that it is deleted afterwards; a plain pointer could not tell.
    QPointer<SettingsPage> old = model.activePage();
    QVERIFY(old);
    QQuickItem *pageView = findItem(view, QStringLiteral("settingsPage"));
    QVERIFY(pageView);
    // A height above 0 is the sign that the sections have been created and laid out in the page,
    // not just that the page item exists.
    QTRY_VERIFY(pageView->property("implicitHeight").toReal() > 0);

    // Built anew while shown: the view first lets go of the old page, then
    // shows the new one; the old page goes only after that.
    QSignalSpy active(&model, &SettingsModel::activePageChanged);
    SettingsPage *fresh = model.createPage(context, SettingsPageType::General);
    QVERIFY(fresh && fresh != old);
    // Exactly two signals, null and then the new page. The null step makes the view drop its
    // bindings to the old page before that page is deleted; without it they could still be reading
    // from it.
    QCOMPARE(active.count(), 2);
    QCOMPARE(active.at(0).at(0).value<SettingsPage *>(), nullptr);
    QCOMPARE(active.at(1).at(0).value<SettingsPage *>(), fresh);
    QCOMPARE(model.activePage(), fresh);
    // Still alive right after the replacement, since its deletion is only queued. It goes when the
    // deferred deletions are sent below.
    QVERIFY(old);
    QCOMPARE(model.findPage(SettingsPageType::General), fresh);
    // The new page takes the place of the old one and adds no row. With none of the page settings
    // on, the list is General and Advanced, hence 2.
    QCOMPARE(model.rowCount(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QCOMPARE(view->property("page").value<QObject *>(), fresh);
    QTRY_VERIFY(pageView->property("implicitHeight").toReal() > 0);

    // The whole list built anew while shown, then the view hidden.
    model.rebuildPages(context);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A rebuild of the whole list leaves a page active, so the view goes on showing a page and
    // does not fall back to nothing.
    QVERIFY(model.activePage());
    view->setProperty("shown", false);
    // Hiding the view also clears the model's active page, and -1 stands for none.
    QCOMPARE(model.activeType(), -1);
    // Gives bindings and delayed deletions a moment to run, so that a warning they raise is
    // collected before the check.
    QTest::qWait(50);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void TestSettingsPages::signInSwitchesByLoginMode_data()
{
    // The three flags go to setSignInModes in this order. A saved login decides over the first
    // sign-in mode, as the third row shows; without it, either mode leaves the start switch alone.
    QTest::addColumn<bool>("saveLogin");
    QTest::addColumn<bool>("firstMode");
    QTest::addColumn<bool>("secondMode");
    QTest::addColumn<QList<int>>("items");

    using namespace SettingsItemTextId;
    QTest::newRow("password remembered") << false << false << false
                                         << QList<int>{RememberPassword, SignInAutomatically, StartWithWindows};
    QTest::newRow("login saved") << true << false << false << QList<int>{SaveLogin, StartWithWindows};
    QTest::newRow("login saved in a sign-in mode") << true << true << false << QList<int>{SaveLogin, StartWithWindows};
    QTest::newRow("first sign-in mode") << false << true << false << QList<int>{StartWithWindows};
    QTest::newRow("second sign-in mode") << false << false << true << QList<int>{StartWithWindows};
}

void TestSettingsPages::signInSwitchesByLoginMode()
{
    QFETCH(bool, saveLogin);
    QFETCH(bool, firstMode);
    QFETCH(bool, secondMode);
    QFETCH(QList<int>, items);
    // Set before the page is built below, because the section gets its items according to the
    // sign-in mode at that time.
    QCOMPARE(LoginControl::setSignInModes(saveLogin, firstMode, secondMode), 1);

    GeneralPage general(m_core.account());
    QVERIFY(general.page);
    QCOMPARE(topTextIds(findSection(general.page, SettingsSectionType::StartAndSignIn)), items);
}

void TestSettingsPages::signInSwitchesFollowTheStore_data()
{
    // saveLogin picks the set of switches that holds the row's item: SaveLogin exists only with it
    // on, the other two only with it off.
    QTest::addColumn<bool>("saveLogin");
    QTest::addColumn<int>("textId");
    QTest::addColumn<int>("settingId");

    using namespace SettingsItemTextId;
    QTest::newRow("remember password") << false << int(RememberPassword) << 28;
    QTest::newRow("sign in automatically") << false << int(SignInAutomatically) << 26;
    QTest::newRow("save login") << true << int(SaveLogin) << 27;
}

void TestSettingsPages::signInSwitchesFollowTheStore()
{
    QFETCH(bool, saveLogin);
    QFETCH(int, textId);
    QFETCH(int, settingId);
    LoginControl::setSignInModes(saveLogin, false, false);
    // The automatic sign-in can be changed only with the password remembered.
    storeGlobal(28, true);

    // Built after setting 28 has been stored. In the first row that is the tested setting itself,
    // so its switch starts on; the other two start off, as cleanup leaves nothing on for 26 and
    // 27.
    GeneralPage general(m_core.account());
    SettingsItem *item = general.item(textId);
    QVERIFY(item);
    QCOMPARE(item->isOn(), storedGlobal(settingId, false));
    QVERIFY(item->isEnabled());

    // The user's change is stored at once; one made elsewhere shows.
    item->setOn(true);
    QCOMPARE(storedGlobal(settingId, false), true);
    // Lets the store's report of the switch's own write pass before the next write, so the wait
    // below can only be ended by the change from outside.
    QCoreApplication::processEvents();
    storeGlobal(settingId, false);
    QTRY_VERIFY(!item->isOn());
    // Read with the default true, so the check holds only if false is really stored.
    QCOMPARE(storedGlobal(settingId, true), false);
}

void TestSettingsPages::rememberPasswordGovernsAutomaticSignIn()
{
    // Both settings are on before the page is built, as the test starts with the automatic sign-in
    // on and able to be changed.
    storeGlobal(28, true);
    storeGlobal(26, true);
    CoreCredentialStore *store = m_core.account()->credentialStore();
    QVERIFY(store);
    GeneralPage general(m_core.account());
    SettingsItem *remember = general.item(SettingsItemTextId::RememberPassword);
    SettingsItem *automatic = general.item(SettingsItemTextId::SignInAutomatically);
    QVERIFY(remember && automatic);
    QVERIFY(remember->isOn() && automatic->isOn() && automatic->isEnabled());

    // Off, the password is forgotten by the store, and the automatic
    // sign-in goes off and cannot be switched on.
    const int writes = store->recordWrites();
    // One change by the user has three effects to check: the item for the automatic sign-in, the
    // two stored settings and the credential store.
    remember->setOn(false);
    QVERIFY(!automatic->isOn());
    QVERIFY(!automatic->isEnabled());
    QCOMPARE(storedGlobal(28, true), false);
    QCOMPARE(storedGlobal(26, true), false);
    QVERIFY(!store->rememberPassword());
    // Both settings went off, yet the record is written exactly once more. A second write would
    // mean that the change reached the store twice.
    QCOMPARE(store->recordWrites(), writes + 1);

    // On again, it can be switched on but stays off until it is.
    remember->setOn(true);
    QVERIFY(store->rememberPassword());
    QVERIFY(automatic->isEnabled());
    QVERIFY(!automatic->isOn());
}

void TestSettingsPages::passwordChangeChecksItsFields_data()
{
    // The fields the user fills and leaves, in order.
    QTest::addColumn<QList<int>>("fields");
    // Goes with the fields by position: texts[i] is typed into fields[i], and a field named twice
    // is filled twice. In the first row the new password gets a text and is then emptied.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<int>("newError");
    QTest::addColumn<int>("confirmationError");

    using namespace SettingsItemTextId;
    const QString secret = QStringLiteral("Lumeris-demo-2026");
    const QString other = QStringLiteral("An0ther-secret");
    QTest::newRow("new password cleared") << QList<int>{CurrentPassword, NewPassword, NewPassword}
                                          << QStringList{secret, other, QString()} << false
                                          << int(NewPasswordEmpty) << int(NoError);
    QTest::newRow("confirmation differs") << QList<int>{CurrentPassword, NewPassword, ConfirmNewPassword}
                                          << QStringList{secret, other, QStringLiteral("typo")} << false
                                          << int(NoError) << int(NewPasswordMismatch);
    // The mismatch shows on the confirmation only when that was left.
    QTest::newRow("differs, new password left last")
        << QList<int>{CurrentPassword, ConfirmNewPassword, NewPassword}
        << QStringList{secret, QStringLiteral("typo"), other} << false << int(NoError) << int(NoError);
    // Both new passwords agree, but no request goes out and no error shows while the current
    // password is missing.
    QTest::newRow("current password empty") << QList<int>{NewPassword, ConfirmNewPassword}
                                            << QStringList{other, other} << false << int(NoError) << int(NoError);
    // The one row that leads to a request: the current password is given and the two new ones
    // agree.
    QTest::newRow("complete") << QList<int>{CurrentPassword, NewPassword, ConfirmNewPassword}
                              << QStringList{secret, other, other} << true << int(NoError) << int(NoError);
}

void TestSettingsPages::passwordChangeChecksItsFields()
{
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, texts);
    QFETCH(bool, requested);
    QFETCH(int, newError);
    QFETCH(int, confirmationError);
    // With 487 on the page has the ChangePassword item and its fields; the test cannot go on
    // without it.
    CoreControl::setConfigurationValue(487, true);

    using namespace SettingsItemTextId;
    GeneralPage general(m_core.account());
    SettingsItem *change = general.item(ChangePassword);
    QVERIFY(change);
    SettingsItem *current = general.item(CurrentPassword);
    SettingsItem *fresh = general.item(NewPassword);
    SettingsItem *confirmation = general.item(ConfirmNewPassword);
    QVERIFY(current && fresh && confirmation);
    QCOMPARE(change->childAt(0), current);
    QCOMPARE(change->childAt(change->childCount() - 1), confirmation);
    // The new password and its confirmation stay closed until something is typed as the current
    // password.
    QVERIFY(!fresh->isEnabled() && !confirmation->isEnabled());

    QSignalSpy requests(general.content, &GeneralSettingsContent::passwordChangeRequested);
    change->setOn(true);
    // As the view does: typing sets the edited text, leaving the field its
    // value.
    for (int i = 0; i < fields.size(); ++i) {
        // Two steps with different effects. The edited text opens the other fields while the user
        // is still typing; the value, set when the field is left, triggers the checks and, once
        // the three fields are complete, the request.
        SettingsItem *field = general.item(fields.at(i));
        field->setEditedText(texts.at(i));
        field->setValue(texts.at(i));
    }
    QCOMPARE(fresh->isEnabled(), !current->editedText().isEmpty());

    QCOMPARE(requests.count(), requested ? 1 : 0);
    if (requested) {
        QCOMPARE(requests.at(0).at(0).toString(), texts.at(0));
        QCOMPARE(requests.at(0).at(1).toString(), texts.at(1));
        // The request is out and the answer comes on a later turn, so the item has to be waiting
        // right now.
        QVERIFY(change->isWaiting());
    }
    QCOMPARE(fresh->errorTextId(), newError);
    QCOMPARE(confirmation->errorTextId(), confirmationError);
    QCOMPARE(fresh->errorText().isEmpty(), newError == NoError);
    QCOMPARE(confirmation->errorText().isEmpty(), confirmationError == NoError);

    // Switched off, the typed passwords and the errors go, and the fields
    // close again.
    change->setOn(false);
    for (SettingsItem *field : {current, fresh, confirmation}) {
        QVERIFY(field->value().isEmpty());
        QCOMPARE(field->errorTextId(), int(NoError));
    }
    QVERIFY(!fresh->isEnabled() && !confirmation->isEnabled());
    // Switching off must not send anything, not even in the complete row, where the count stays at
    // the 1 from before.
    QCOMPARE(requests.count(), requested ? 1 : 0);
    // In the complete row an answer is still on its way though the switch is off. Waiting for it
    // here lets it arrive while the page exists.
    QTRY_VERIFY(!change->isWaiting());
}

void TestSettingsPages::passwordChangeAnswer_data()
{
    // errorCode 0 means the change went through; any other number is expected to appear in the
    // error text. passwordSaved and saveLogin set up what is stored before the change.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("passwordSaved");
    QTest::addColumn<bool>("saveLogin");
    QTest::addColumn<int>("errorCode");

    QTest::newRow("wrong current password") << true << QStringLiteral("wrong") << true << false << 3;
    QTest::newRow("provider refuses") << false << m_core.provider()->password() << true << false << 4;
    QTest::newRow("changed, password saved") << true << m_core.provider()->password() << true << false << 0;
    QTest::newRow("changed, nothing saved") << true << m_core.provider()->password() << false << false << 0;
    QTest::newRow("changed, login saved") << true << m_core.provider()->password() << false << true << 0;
}

void TestSettingsPages::passwordChangeAnswer()
{
    QFETCH(bool, accepted);
    QFETCH(QString, current);
    QFETCH(bool, passwordSaved);
    QFETCH(bool, saveLogin);
    QFETCH(int, errorCode);
    CoreControl::setConfigurationValue(487, true);
    CoreControl::setPasswordChangesAccepted(accepted);
    LoginControl::setSignInModes(saveLogin, false, false);
    CoreCredentialStore *store = m_core.account()->credentialStore();
    const QString user = store->currentUser();
    QVERIFY(!user.isEmpty());
    // The store and its record are put in the row's state before the page is built. The three
    // texts of the record are the user, an empty one and the password, which is read back below at
    // RecordPassword.
    store->setRememberPassword(passwordSaved);
    // Differs from both the current and the new password, so the record shows afterwards whether
    // it was left alone, replaced or emptied.
    const QString saved = passwordSaved ? QStringLiteral("saved-before") : QString();
    QVERIFY(store->writeRecord(user, {user, QString(), saved}));

    using namespace SettingsItemTextId;
    GeneralPage general(m_core.account());
    SettingsItem *change = general.item(ChangePassword);
    SettingsItem *save = general.item(SaveLogin);
    QVERIFY(change);
    // The SaveLogin item is on the page only when the sign-in mode saves the login; the pointer is
    // therefore checked again before its use further down.
    QCOMPARE(save != nullptr, saveLogin);
    change->setOn(true);
    const QString fresh = QStringLiteral("N3w-password");
    // Only values are set here, not edited texts. The request depends on the values, and the third
    // of them sends it, which is why the item is waiting right after.
    general.item(CurrentPassword)->setValue(current);
    general.item(NewPassword)->setValue(fresh);
    general.item(ConfirmNewPassword)->setValue(fresh);
    QVERIFY(change->isWaiting());
    QTRY_VERIFY(!change->isWaiting());

    QStringList record;
    QVERIFY(store->readRecord(user, &record));
    if (errorCode != 0) {
        // Refused: the reason and code show; the typed texts stay to correct.
        QCOMPARE(change->errorTextId(), int(PasswordChangeFailed));
        // Looks for the number alone, as the words around it are a translated text and may change.
        QVERIFY(change->errorText().contains(QString::number(errorCode)));
        // After a refusal the fields keep their content and the saved password stays as it was;
        // the user can correct one field and try again.
        QCOMPARE(general.item(NewPassword)->value(), fresh);
        QCOMPARE(record.at(CoreCredentialStore::RecordPassword), saved);
    } else {
        QCOMPARE(change->errorTextId(), int(NoError));
        // Only a saved password is replaced; none is saved anew.
        QCOMPARE(record.at(CoreCredentialStore::RecordPassword), passwordSaved ? fresh : QString());
        // The item exists in the last row alone. Once the password has been changed it can no
        // longer be operated.
        if (save)
            QVERIFY(!save->isEnabled());
        // No password stays in the page once it is changed.
        for (const int field : {CurrentPassword, NewPassword, ConfirmNewPassword}) {
            QVERIFY(general.item(field)->value().isEmpty());
            QVERIFY(general.item(field)->editedText().isEmpty());
        }
        // Closed again because the current password has been emptied, the same rule that holds
        // before anything is typed.
        QVERIFY(!general.item(NewPassword)->isEnabled());
    }
    // The credential store belongs to the shared core and cleanup does not touch it, so the test
    // turns remembering off again.
    store->setRememberPassword(false);
}

void TestSettingsPages::modeChoiceFollowsTheService_data()
{
    QTest::addColumn<QList<int>>("modes");
    // The number of entries expected in the drop-down. 0 means no drop-down at all, which is the
    // case with fewer than two named modes.
    QTest::addColumn<int>("names");

    QTest::newRow("one mode") << QList<int>{1} << 0;
    // Offered out of order on purpose: the entries must come sorted by kind, so {2, 0, 1} gives
    // the names of 0, 1 and 2.
    QTest::newRow("three modes") << QList<int>{2, 0, 1} << 3;
    // A kind without a name is left out, so one mode is left.
    QTest::newRow("a kind without a name") << QList<int>{0, 3} << 0;
    // The kinds have a gap, so the place in the list is not the kind: the second entry, index 1,
    // is the name of kind 2.
    QTest::newRow("two modes") << QList<int>{0, 2} << 2;
}

void TestSettingsPages::modeChoiceFollowsTheService()
{
    QFETCH(QList<int>, modes);
    QFETCH(int, names);
    // Both settings are needed: with 212 alone the page has no section for the mode, as
    // modeSwitchFollowsTheOfferAndService shows.
    for (const int id : {212, 215})
        CoreControl::setConfigurationValue(id, true);

    // Built with the provider's two modes, shown as the active page.
    GeneralPage general(m_core.account());
    // The page has to be the active one, because the refresh this test waits for comes when it
    // stops being active.
    general.model.activatePage(SettingsPageType::General);
    SettingsItem *modeSwitch = general.item(SettingsItemTextId::ModeSwitch);
    QVERIFY(modeSwitch);
    // ModeChoice is missing from this list though the page has it: the drop-down is nested in a
    // top item, and topTextIds does not go below those.
    QCOMPARE(topTextIds(findSection(general.page, SettingsSectionType::CoreModeChoice)),
             (QList<int>{SettingsItemTextId::ModeSwitch, SettingsItemTextId::NoText}));
    SettingsItem *choice = general.item(SettingsItemTextId::ModeChoice);
    QVERIFY(choice);
    QCOMPARE(choice->values(),
             (QStringList{GeneralSettingsContent::modeName(0), GeneralSettingsContent::modeName(1)}));

    // A new offer renames at once; the drop-down comes or goes only with the
    // next refresh of the page.
    CoreControl::setOfferedModes(modes);
    // The same object as before the new offer, even where the drop-down will have to go. The view
    // may be showing it, so it is not removed under the user's hand.
    QCOMPARE(general.item(SettingsItemTextId::ModeChoice), choice);
    // Leaves the page without opening another, which has its items refreshed; the queued deletions
    // sent next finish that.
    general.model.activatePage(-1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Fetched anew because the refresh may have removed or replaced the item, and the old pointer
    // must not be used any more.
    choice = general.item(SettingsItemTextId::ModeChoice);
    QCOMPARE(choice != nullptr, names > 1);
    if (names > 1) {
        QCOMPARE(choice->values().size(), names);
        QStringList expected;
        QList<int> sorted = modes;
        std::sort(sorted.begin(), sorted.end());
        for (const int kind : sorted)
            expected << GeneralSettingsContent::modeName(kind);
        QCOMPARE(choice->values(), expected);
    }
}

void TestSettingsPages::modeSwitchFollowsTheOfferAndService()
{
    CoreControl::setConfigurationValue(212, true);
    CoreModeService *service = m_core.account()->modeService();
    storeGlobal(91, true);

    // Without the offer (215) the page has no such section; filled all the
    // same, the switch is off and disabled, and the stored choice stays.
    {
        // This page lives in a block of its own, so it is gone before 215 is switched on and the
        // second page is built.
        GeneralPage general(m_core.account());
        QVERIFY(!findSection(general.page, SettingsSectionType::CoreModeChoice));
        // Made by hand, as the page has no such section here. It is declared after the page and so
        // destroyed before it, while the page and content it was filled from still exist.
        SettingsSection section(SettingsSectionType::CoreModeChoice, general.page);
        section.fill(general.content, SettingsContext::forAccount(m_core.account()));
        SettingsItem *modeSwitch = section.findItem(SettingsItemTextId::ModeSwitch);
        QVERIFY(modeSwitch);
        QVERIFY(!modeSwitch->isOn());
        QVERIFY(!modeSwitch->isEnabled());
        // The disabled switch shows off, but true is still stored in 91. Showing the state must
        // not write it back, or the user's choice would be lost when the mode is offered later.
        QCOMPARE(storedGlobal(91, false), true);
    }

    CoreControl::setConfigurationValue(215, true);
    GeneralPage general(m_core.account());
    SettingsItem *modeSwitch = general.item(SettingsItemTextId::ModeSwitch);
    SettingsItem *choice = general.item(SettingsItemTextId::ModeChoice);
    QVERIFY(modeSwitch && choice);
    // The value stored at the start of the test shows now that both settings are on.
    QVERIFY(modeSwitch->isOn() && modeSwitch->isEnabled());
    QCOMPARE(choice->currentIndex(), 0);

    // The user's choice reaches the service; choosing it again sends nothing.
    QSignalSpy chosen(general.content, &GeneralSettingsContent::modeChosen);
    choice->setCurrentIndex(1);
    QCOMPARE(service->mode(), 1);
    QCOMPARE(chosen.count(), 1);
    // Called on the content directly with the name already chosen, so it is the content's own
    // comparison with the service that has to hold the repeat back, not the item's.
    general.content->valueEdited(choice, GeneralSettingsContent::modeName(1));
    QCOMPARE(chosen.count(), 1);
    // A text that names no mode is refused with false and leaves the service alone.
    QVERIFY(!general.content->valueEdited(choice, QStringLiteral("no such mode")));
    QCOMPARE(chosen.count(), 1);
    // The service's own change shows without going back to it.
    CoreControl::reportMode(0);
    // The drop-down follows the service, and the count of chosen modes stays at 1: the content
    // must not take its own update of the item for a choice of the user, or the two would answer
    // each other.
    QCOMPARE(choice->currentIndex(), 0);
    QCOMPARE(chosen.count(), 1);

    // Unavailable: off, disabled and stored off; available again it stays off.
    CoreControl::setModeAvailable(false);
    QVERIFY(!modeSwitch->isOn());
    QVERIFY(!modeSwitch->isEnabled());
    // Read with the default true, so false must really have been written. That is also why the
    // switch stays off when the mode becomes available again.
    QCOMPARE(storedGlobal(91, true), false);
    QVERIFY(!service->isEnabled());
    CoreControl::setModeAvailable(true);
    QVERIFY(modeSwitch->isEnabled());
    QVERIFY(!modeSwitch->isOn());
}

void TestSettingsPages::modeNamesFollowTheLanguage()
{
    for (const int id : {212, 215})
        CoreControl::setConfigurationValue(id, true);
    GeneralPage general(m_core.account());
    SettingsItem *choice = general.item(SettingsItemTextId::ModeChoice);
    QVERIFY(choice);
    // Kept to compare with twice: the names must differ from these in German and must be these
    // again once the translator is gone.
    const QStringList english = choice->values();

    QTranslator german;
    QVERIFY(german.load(GeneralSettingsContent::cataloguePath(QStringLiteral("de"))));
    QSignalSpy names(choice, &SettingsItem::valuesChanged);
    QCoreApplication::installTranslator(&german);
    QTRY_VERIFY(names.count() > 0);
    QCOMPARE(choice->values(),
             (QStringList{GeneralSettingsContent::modeName(0), GeneralSettingsContent::modeName(1)}));
    // The comparison above takes both sides from the same function and would hold with
    // untranslated names too; this one proves that the language did change them.
    QVERIFY(choice->values() != english);
    QCoreApplication::removeTranslator(&german);
    // Waits for the names to return, so the translator's removal has been handled before the page
    // and the translator go.
    QTRY_COMPARE(choice->values(), english);
}

void TestSettingsPages::refilledModeSectionFollowsTheServiceOnce()
{
    for (const int id : {212, 215})
        CoreControl::setConfigurationValue(id, true);
    GeneralPage general(m_core.account());
    QVERIFY(general.content);
    // The page's sections built anew twice over the same content.
    general.page->buildSections();
    // The section has now been filled three times, once with the new page and twice here, over one
    // content object. A connection added by each filling would bring every report three times.
    general.page->buildSections();
    QVERIFY(general.item(SettingsItemTextId::ModeChoice));

    // Each report of the service and each choice of the user is handled once.
    QSignalSpy names(general.content, &GeneralSettingsContent::modeNamesChanged);
    CoreControl::setOfferedModes({0, 1, 2});
    // Exactly 1 for the new offer. A content that connects to the service again at each filling
    // would report the names more than once.
    QCOMPARE(names.count(), 1);
    CoreModeService *service = m_core.account()->modeService();
    QVERIFY(service);
    QSignalSpy chosen(general.content, &GeneralSettingsContent::modeChosen);
    // Chosen by name, as the drop-down does. Kind 2 was not offered when the section was built, so
    // this also shows that the new offer has reached the item.
    general.item(SettingsItemTextId::ModeChoice)->setValue(GeneralSettingsContent::modeName(2));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(service->mode(), 2);
}

void TestSettingsPages::startSwitchRegistersTheClient()
{
    using namespace SettingsItemTextId;
    const std::string run = StartWithWindowsRegistration::runKey().toStdString();
    // Starts from an unregistered client, whatever an earlier run has left under the key.
    Registry::removeValue(Registry::Root::CurrentUser, Registry::View::Default, run, "Lumeris");
    {
        GeneralPage general(m_core.account());
        SettingsItem *start = general.item(StartWithWindows);
        QVERIFY(start);
        QVERIFY(!start->isOn());
        start->setOn(true);
        QCOMPARE(start->errorTextId(), int(NoError));
        std::string value;
        // Checks that a value is there at all; what it contains is not compared.
        QVERIFY(Registry::readString(Registry::Root::CurrentUser, Registry::View::Default, run, "Lumeris", value));
    }
    {
        // Opened again, the page shows the real state; an installation for
        // all users whose updater fails keeps it and says so.
        GeneralPage general(m_core.account());
        SettingsItem *start = general.item(StartWithWindows);
        // On without any setting stored by this test: the new page reads the registration made by
        // the first one.
        QVERIFY(start->isOn());
        CoreSettingsScope machine = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
        // Marks the installation as one for all users, which sends the switch through the updater
        // program and not through the user's own key.
        machine.write(MachineSettingKey(5), true);
        QTemporaryDir scripts;
        const QString updater = scripts.filePath(QStringLiteral("upkeeper"));
        QFile file(updater);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An updater that does nothing and ends with 1, the exit code of a failure.
        file.write("#!/bin/sh\nexit 1\n");
        // Closed before it is used, so that the text is on disk; Linux also refuses to run a file
        // that is still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        CoreControl::setUpdaterProgram(updater);
        start->setOn(false);
        // The switch was set to off and is on again, because it shows the state that holds and not
        // the one asked for.
        QVERIFY(start->isOn());
        QCOMPARE(start->errorTextId(), int(StartWithWindowsFailed));
        QVERIFY(!start->errorText().isEmpty());
        // The machine setting and the updater are not among the things cleanup restores, so both
        // are put back here. The switch then works on the user's key again, and a success clears
        // the earlier error.
        machine.write(MachineSettingKey(5), false);
        CoreControl::setUpdaterProgram(QString());
        start->setOn(false);
        QVERIFY(!start->isOn());
        QCOMPARE(start->errorTextId(), int(NoError));
    }
}

void TestSettingsPages::helpTopicFollowsTheFocus_data()
{
    QTest::addColumn<QVariant>("focusId");
    QTest::addColumn<QVariant>("parentId");
    QTest::addColumn<int>("pageType");
    QTest::addColumn<QString>("topic");

    // An invalid QVariant means that the object does not get the property at all, which is not the
    // same as a property holding an unusable value such as -1 or "x".
    const QVariant none;
    using namespace SettingsPageType;
    QTest::newRow("nothing focused") << none << none << int(General) << "general";
    // The rows follow one search: the focused object's id, then its parent's, then the page's own
    // topic. An id that leads to no topic passes the search on, so 22 under a parent with 77 gives
    // the parent's topic.
    QTest::newRow("an item of its own") << QVariant(5) << none << int(General) << "general";
    QTest::newRow("the parent's item") << none << QVariant(52) << int(IncomingCalls) << "callforwarding";
    QTest::newRow("own before parent") << QVariant(71) << QVariant(52) << int(OutgoingCalls) << "speeddialhotkey";
    QTest::newRow("no item, up to the parent") << QVariant(-1) << QVariant(64) << int(IncomingCalls)
                                               << "callwaiting";
    QTest::newRow("not a text id") << QVariant(22) << QVariant(77) << int(OutgoingCalls) << "outgoingcalloptions";
    QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << QVariant(49) << int(IncomingCalls)
                                  << "donotdisturb";
    // 31 belongs to no topic and there is no parent id, so the answer is the topic of the Media
    // page.
    QTest::newRow("no topic of its own") << QVariant(31) << none << int(Media) << "media";
    QTest::newRow("extensions") << none << none << int(Extensions) << "extensions";
}

void TestSettingsPages::helpTopicFollowsTheFocus()
{
    QFETCH(QVariant, focusId);
    QFETCH(QVariant, parentId);
    QFETCH(int, pageType);
    QFETCH(QString, topic);

    // A page on its own, without a model, is enough: the topic depends on its kind and on the
    // object passed in.
    SettingsPage page(pageType, SettingsContext::forAccount(m_core.account()), nullptr, nullptr);
    // Declared before its child, so the child is destroyed first and takes itself out of the
    // parent. The other way round the parent would delete an object on the stack.
    QObject parent;
    QObject focus(&parent);
    if (focusId.isValid())
        focus.setProperty("settingsTextId", focusId);
    if (parentId.isValid())
        parent.setProperty("settingsTextId", parentId);
    const bool nothing = !focusId.isValid() && !parentId.isValid();
    // With neither id set null is passed, the case of a window in which nothing has the focus.
    QCOMPARE(page.contextTopicFor(nothing ? nullptr : &focus), topic);
}

void TestSettingsPages::generalPageInTheView()
{
    QQmlEngine *engine = sharedQmlEngine();
    m_warnings->clear();
    // 487 brings the password fields, 212 and 215 the mode section, so the view has to load the
    // controls of both.
    for (const int id : {487, 212, 215})
        CoreControl::setConfigurationValue(id, true);
    GeneralPage general(m_core.account());
    QVERIFY(general.item(SettingsItemTextId::ModeChoice));
    QVERIFY(general.item(SettingsItemTextId::CurrentPassword));

    SettingsViewHost host(engine, QSize(400, 900));
    QVERIFY2(host.view(), qPrintable(host.errorString()));
    QQuickItem *view = host.view();
    QQuickWindow &window = host.window();
    // Set before the view is shown, as the icons of the page list are loaded from below this path.
    view->setProperty("iconPrefix", ThemedIconLoader::instance()->pathPrefix());
    view->setProperty("model", QVariant::fromValue<QObject *>(&general.model));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Every page of the list has its icon.
    view->setProperty("shown", true);
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsPageIcon")));
    const QList<QQuickItem *> icons = itemsNamed(view, QStringLiteral("settingsPageIcon"));
    // One icon for each row. The loop alone would not notice a page without an icon item, since it
    // only visits those that exist.
    QCOMPARE(icons.size(), general.model.rowCount());
    for (QQuickItem *icon : icons)
        QTRY_COMPARE(icon->property("status").toInt(), 1); // Image.Ready

    // The General page with the password fields open: a field's control
    // names its item, and the topic is the page's.
    general.model.activatePage(SettingsPageType::General);
    general.item(SettingsItemTextId::ChangePassword)->setOn(true);
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsField")));
    QQuickItem *field = findItem(view, QStringLiteral("settingsField"));
    // The first field found belongs to the first child of ChangePassword, the current password.
    // The id is read from the control, the way it is for the focused item when help is asked for.
    QCOMPARE(SettingsPage::focusedTextId(field), int(SettingsItemTextId::CurrentPassword));
    QCOMPARE(general.page->contextTopicFor(field), QStringLiteral("general"));
    // The help link is there when the core has the page.
    QCOMPARE(findItem(view, QStringLiteral("settingsLink")) != nullptr,
             !CoreDocuments::passwordHelpPagePath().isEmpty());

    view->setProperty("shown", false);
    QTest::qWait(50);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void TestSettingsPages::pagesShowTheirTextsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");

    // German and Polish texts run up to 40 % longer than English ones; the
    // settings show in the main window's pane (narrow, narrowest with the
    // window at its least width) and in a window of their own.
    for (const char *language : {"en", "de", "pl"}) {
        // Three languages at three widths make nine rows, each with its language and width in its
        // name, so a failure tells both.
        for (const int width : {340, 400, 560})
            QTest::addRow("%s, %d wide", language, width) << QString::fromLatin1(language) << width;
    }
}

// Every page with everything the provider can offer on it: no text of the
// client is cut short, in any language, at either width.
void TestSettingsPages::pagesShowTheirTextsWhole()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    m_warnings->clear();
    // Switches on all twelve values that decide the page list; those set after it add sections and
    // items within the pages.
    for (const int id : pageConfigurationIds)
        CoreControl::setConfigurationValue(id, true);
    for (const int id : {487, 212, 215, 216, 217})
        CoreControl::setConfigurationValue(id, true);
    // The Incoming calls page's forwarding group and its web page address.
    for (const int id : {240, 489, 490})
        CoreControl::setConfigurationValue(id, true);
    QTranslator texts;
    QTranslator pageTexts;
    // The texts come from two catalogues, one for the C++ side and one for the QML files. With one
    // missing, half the texts would be measured in English.
    QVERIFY(texts.load(GeneralSettingsContent::cataloguePath(language)));
    QVERIFY(pageTexts.load(QStringLiteral(":/translations/lumeris_qml_%1.qm").arg(language)));
    // Installed before the model and the view are created, so everything is built in the tested
    // language from the start. Should a check end the test early, a QTranslator leaves the
    // application by itself when it is destroyed.
    QCoreApplication::installTranslator(&texts);
    QCoreApplication::installTranslator(&pageTexts);
    {
        SettingsModel model(nullptr, nullptr);
        model.rebuildPages(SettingsContext::forAccount(m_core.account()));
        SettingsViewHost host(sharedQmlEngine(), QSize(width, 1600));
        QQuickItem *view = host.view();
        QVERIFY2(view, qPrintable(host.errorString()));
        QVERIFY(host.showModel(&model));
        QStringList cut;
        const QList<int> pages = rowTypes(model);
        // Guards the loop below: with the configuration not taking effect the list would shrink to
        // a page or two, and the test would pass having looked at hardly anything.
        QVERIFY(pages.size() > 5);
        for (const int type : pages) {
            QMetaObject::invokeMethod(view, "openPage", Q_ARG(QVariant, type));
            QTRY_VERIFY(findItem(view, QStringLiteral("settingsPage")));
            // Every group of the page open, the groups inside them too.
            QSet<QQuickItem *> opened;
            // Opening a group can bring further headers into view, so the tree is walked again
            // until a pass finds nothing new. With one group inside another, the first pass clicks
            // the outer header, the second the inner one, and the third ends the loop.
            for (bool more = true; more;) {
                more = false;
                QList<QQuickItem *> pending{view};
                while (!pending.isEmpty()) {
                    QQuickItem *item = pending.takeFirst();
                    if (!item->isVisible())
                        continue;
                    // A second click would close the group again, hence the set of headers already
                    // opened.
                    if (item->objectName() == QLatin1String("settingsGroupHeader") && !opened.contains(item)) {
                        opened.insert(item);
                        QMetaObject::invokeMethod(item, "clicked");
                        more = true;
                    }
                    pending += item->childItems();
                }
                // Lets the opened groups create and show their content before the next pass looks
                // for headers in it.
                QCoreApplication::processEvents();
            }
            // The spy is made before the update is asked for, so the frame cannot be missed. Once
            // it has been swapped, the items have been laid out at the current width.
            QSignalSpy frames(&host.window(), &QQuickWindow::frameSwapped);
            host.window().update();
            QVERIFY(frames.wait());
            // Answers of the provider settle and the layout with them: a
            // text cut for good stays cut.
            QStringList onPage;
            // Empties the list at each call, so after a timeout it holds the texts still cut at
            // the last look and none that were cut for a moment.
            const auto wholeTexts = [&] {
                onPage.clear();
                collectCutTexts(view, &onPage);
                return onPage.isEmpty();
            };
            if (!QTest::qWaitFor(wholeTexts)) {
                // Collected and not failed at once, so that one run names the cut texts of all the
                // pages.
                for (const QString &text : qAsConst(onPage))
                    cut << QStringLiteral("page %1, %2").arg(type).arg(text);
            }
            // Back to the list through the view's own button, as a user would go, before the next
            // page is opened.
            QMetaObject::invokeMethod(findItem(view, QStringLiteral("settingsBackButton")), "clicked");
        }
        view->setProperty("shown", false);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
    // The model and the view went at the end of the block above, so they don't have to follow this
    // change of language.
    QCoreApplication::removeTranslator(&pageTexts);
    QCoreApplication::removeTranslator(&texts);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void TestSettingsPages::pagesLoadWithoutErrors_data()
{
    QTest::addColumn<int>("type");

    // Both hold a column without a text of its own: the mode choice and the
    // default call application.
    QTest::newRow("general") << int(SettingsPageType::General);
    QTest::newRow("outgoing calls") << int(SettingsPageType::OutgoingCalls);
    // The proxy, credentials and room information have controls of their own.
    QTest::newRow("advanced") << int(SettingsPageType::Advanced);
    // The account's options, the integration and extension rows with
    // marked-up and very long names.
    QTest::newRow("extensions") << int(SettingsPageType::Extensions);
}

void TestSettingsPages::pagesLoadWithoutErrors()
{
    QFETCH(int, type);
    m_warnings->clear();
    // One set for all rows, bringing in the sections with controls of their own; cleanup takes
    // back each of these values.
    for (const int id : {212, 215, 236, 124, 95, 469, 364, 225, 416, 12})
        CoreControl::setConfigurationValue(id, true);
    if (type == SettingsPageType::Extensions) {
        // The first name would show as bold text and a link if a row took it for markup; the
        // second, 10000 characters long, tests a layout that must not grow with its text.
        for (const QString &name : {QStringLiteral("<b>Team</b> <a href=\"http://x.test\">board</a>"),
                                    QString(10000, QLatin1Char('n'))})
            CoreExtensionList::instance()->append(new CoreExtension(name));
    }
    // Outside the block, so it also collects what is logged while the view and the model are
    // destroyed.
    MemoryLogAppender log;
    {
        CoreSettingsReport report;
        SettingsModel model(&report, nullptr);
        model.rebuildPages(SettingsContext::forAccount(m_core.account()));
        QVERIFY(model.findPage(type));
        SettingsViewHost host(sharedQmlEngine(), QSize(560, 1600));
        QQuickItem *view = host.view();
        QVERIFY2(view, qPrintable(host.errorString()));
        QVERIFY(host.showModel(&model));
        QMetaObject::invokeMethod(view, "openPage", Q_ARG(QVariant, type));
        QTRY_VERIFY(findItem(view, QStringLiteral("settingsPage")));
        QSignalSpy frames(&host.window(), &QQuickWindow::frameSwapped);
        host.window().update();
        QVERIFY(frames.wait());
        // Hidden while the model is still there, so the view lets go of its page in the ordinary
        // way before both are destroyed.
        view->setProperty("shown", false);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList errors;
    for (const LogEntry &entry : log.entries()) {
        // Entries below level 4 are passed over; from 4 on each one fails the test, with all their
        // messages joined in the output.
        if (entry.level >= 4)
            errors << entry.message;
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

// The language drop-down re-reads its texts on every language change; only
// the user's choice stores a language and installs its translators.
void TestSettingsPages::languageChangeMakesNoChoice()
{
    QStringList installed;
    QStringList kept;
    SettingsLanguageHooks hooks = testLanguageHooks();
    // Both hooks hold references to lists of this test, so they must be replaced before the test
    // returns. The true reports that the translators were installed.
    hooks.installTranslators = [&installed](const QString &code) {
        installed << code;
        return true;
    };
    hooks.storeChoice = [&kept](const QString &code) { kept << code; };
    GeneralSettingsContent::setLanguageHooks(hooks);
    // Stored before the page is built, which then shows "English": the item's values are the names
    // of the languages, the store holds their codes.
    storeGlobal(61, QStringLiteral("en"));
    {
        GeneralPage general(m_core.account());
        SettingsItem *language = general.item(SettingsItemTextId::UiLanguage);
        QVERIFY(language);
        QCOMPARE(language->value(), QStringLiteral("English"));

        // Another part of the program stores another language meanwhile:
        // the page's shown choice is no longer the stored one.
        storeGlobal(61, QStringLiteral("fr"));
        QSignalSpy rereads(language, &SettingsItem::valueChanged);
        QTranslator german;
        QVERIFY(german.load(GeneralSettingsContent::cataloguePath(QStringLiteral("de"))));
        QCoreApplication::installTranslator(&german);
        QTRY_VERIFY(!rereads.isEmpty());
        // The page goes on showing its own choice, though "fr" is stored. The same signal serves
        // for re-reading and for a choice, so taking this one for a choice would store "en" over
        // "fr".
        QCOMPARE(rereads.last().at(0).toString(), QStringLiteral("English"));
        rereads.clear();
        QCoreApplication::removeTranslator(&german);
        // Removing the translator is a second change of language and has to be as free of effects
        // as the first.
        QTRY_VERIFY(!rereads.isEmpty());
        QVERIFY(installed.isEmpty());
        QVERIFY(kept.isEmpty());
        QCOMPARE(storedGlobalText(61), QStringLiteral("fr"));

        // The user's choice, as the drop-down makes it.
        language->setValue(QStringLiteral("Deutsch"));
        // One entry in each list: the choice "Deutsch" is turned into its code, installed once and
        // stored once.
        QCOMPARE(installed, QStringList{QStringLiteral("de")});
        QCOMPARE(kept, QStringList{QStringLiteral("de")});
        QCOMPARE(storedGlobalText(61), QStringLiteral("de"));
        QCOMPARE(language->value(), QStringLiteral("Deutsch"));
    }
    // Puts back the hooks without references to this test's lists, then clears the language
    // setting, which cleanup does not cover.
    GeneralSettingsContent::setLanguageHooks(testLanguageHooks());
    storeGlobal(61, QVariant());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Creates the application object before the test object and runs the slots. The moc file has to be
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestSettingsPages)
#include "tst_settingspages.moc"
