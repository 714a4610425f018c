// The Outgoing Calls page over a signed-in core with its real content: the
// two service switches as the provider answers them (granted, left
// unanswered) without echoing what the services announce, the hot key with
// its stored choice, the sections by configuration, the default-application
// button and its one watcher, and the page in the settings view (any QML
// warning fails).

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/control/CoreControl.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/CoreDefaultCallApp.h"
#include "commscore/services/CoreHotKey.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/ConfigValueEntry.h"
#include "settings/content/OutgoingCallsSettingsContent.h"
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

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using QuickItems::findItem;
using namespace SettingsItemTextId;

namespace {

// Asks the page's sections in their order and returns the first hit, or nullptr when none has the
// item. The search goes below the top level: HotKeyChoice is found here although topItems() does
// not list it.
SettingsItem *findItemOf(SettingsPage *page, int textId)
{
    for (SettingsSection *section : page->sections()) {
        if (SettingsItem *item = section->findItem(textId))
            return item;
    }
    return nullptr;
}

// Collects only the items directly in the matching sections, in page order, so nested items such
// as the default-application button stay out. A page without a section of the kind gives an empty
// list.
QList<int> topItems(SettingsPage *page, int sectionKind)
{
    QList<int> ids;
    for (SettingsSection *section : page->sections()) {
        if (section->type() != sectionKind)
            continue;
        for (SettingsItem *item : section->items())
            ids << item->textId();
    }
    return ids;
}

// Writes an account setting past the page. An invalid value removes the key instead of writing it,
// which puts the setting back to "nothing stored".
void storeAccount(QObject *userSettings, int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, userSettings);
    if (value.isValid())
        scope.write(scope.makeKey(id), value);
    else
        scope.remove(scope.makeKey(id));
}

// Gives an invalid QVariant when nothing is stored, so toString() is then empty and toBool()
// false.
QVariant readAccount(QObject *userSettings, int id)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, userSettings);
    return scope.read(scope.makeKey(id), QVariant());
}

void storeGlobal(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (value.isValid())
        scope.write(scope.makeKey(id), value);
    else
        scope.remove(scope.makeKey(id));
}

} // namespace

// One signed-in core serves all the cases, so what a case changes in the provider, the settings or
// the configuration outlives it. init() puts these back to a known start, each case makes its page
// with buildPage(), and cleanup() takes the model down again.
class TestOutgoingCallsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void itemsByConfiguration_data();
    void itemsByConfiguration();
    void serviceSwitch_data();
    void serviceSwitch();
    void hotKey();
    void defaultApplication();
    void pageInTheSettingsView();

private:
    SettingsPage *buildPage();
    // Usable only once m_core has started, which initTestCase() does.
    CallServiceManager *manager() const { return m_core.account()->callServiceManager(); }

    // Declared first and so destroyed last: the model and the warning collector go before the core
    // they work with.
    SignedInCore m_core{QStringLiteral("outgoing@lumeris.test"), QStringLiteral("Outgoing Tester")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<SettingsModel> m_model;
};

void TestOutgoingCallsPage::initTestCase()
{
    CoreControl::reset();
    // The lambda runs during the start and fills m_warnings. If the start fails, Qt Test runs none
    // of the cases, so they may use the account without checking it.
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, &registerQmlTypes); }));
    registerSettingsContents();
    initialiseLumerisTranslations();
}

// Qt Test calls this before every case and every data row, so each row starts from the same
// provider, settings and configuration.
void TestOutgoingCallsPage::init()
{
    CoreControl::setConfigurationValue(412, true);
    // Both services start off at the provider; otherwise a switch left on by an earlier row would
    // have nothing to change.
    manager()->load(ProviderCallServices::allOff());
    manager()->setAnswerDelayMs(0);
    // The unanswered rows end by this timeout. At 20 ms they finish well within the five seconds
    // QTRY_VERIFY waits by default.
    manager()->setRequestTimeoutMs(20);
    manager()->setAnswering(true);
    QObject *userSettings = m_core.account()->userSettings();
    // Merely building a page with the hot key stores its first key, so without this hotKey() would
    // not find the "nothing chosen yet" state it begins with.
    for (const int id : {OutgoingCallsSettingsContent::HotKeySetting, OutgoingCallsSettingsContent::HotKeyChoiceSetting})
        storeAccount(userSettings, id, QVariant());
    for (const int id : {OutgoingCallsSettingsContent::CallOptionSetting, OutgoingCallsSettingsContent::DefaultAppSetting})
        storeGlobal(id, QVariant());
}

void TestOutgoingCallsPage::cleanup()
{
    // Dropping the model only queues the objects released with deleteLater(). Sending the deferred
    // deletes for all receivers finishes them here, so no object of this case reacts to the next
    // one.
    m_model.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const int id : {124, 412, 236})
        CoreControl::setConfigurationValue(id, QVariant());
}

// Makes a fresh model and returns its page, or null when the configuration gives none. m_model is
// replaced by each call, so pages and items from an earlier call must not be used afterwards.
SettingsPage *TestOutgoingCallsPage::buildPage()
{
    m_model = std::make_unique<SettingsModel>(nullptr, nullptr);
    m_model->rebuildPages(SettingsContext::forAccount(m_core.account()));
    return m_model->findPage(SettingsPageType::OutgoingCalls);
}

void TestOutgoingCallsPage::itemsByConfiguration_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QList<int>>("items");

    // 236 makes the page without offering the hot key.
    QTest::newRow("hot key offered") << 412 << QList<int>{CallServiceKind12, CallServiceKind9, HotKey, OutgoingCallsOption};
    // Differs from the row above in the hot key alone; the other three items keep their order.
    QTest::newRow("no hot key") << 236 << QList<int>{CallServiceKind12, CallServiceKind9, OutgoingCallsOption};
}

void TestOutgoingCallsPage::itemsByConfiguration()
{
    QFETCH(int, configuration);
    QFETCH(QList<int>, items);
    // init() has switched 412 on, so it goes off first and then the row's own id goes on. For 412
    // that ends as on; for 236 it leaves 412 off and the page without its hot key.
    CoreControl::setConfigurationValue(412, false);
    CoreControl::setConfigurationValue(configuration, true);
    SettingsPage *page = buildPage();
    QVERIFY(page);
    QCOMPARE(topItems(page, SettingsSectionType::OutgoingCalls), items);
    // The section has a single top item without a text in both rows; the button sits inside it.
    QCOMPARE(topItems(page, SettingsSectionType::DefaultCallApplication), QList<int>{NoText});
}

void TestOutgoingCallsPage::serviceSwitch_data()
{
    QTest::addColumn<int>("textId");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<int>("errorTextId");
    // The state the switch should end in once the request is over. The case then lets the provider
    // change to the opposite.
    QTest::addColumn<bool>("on");

    // The casts matter: Qt Test requires the streamed type to be the column's own, and an
    // enumerator would not count as int.
    QTest::newRow("hide my number") << int(CallServiceKind9) << true << int(NoError) << true;
    QTest::newRow("hide my number, no answer") << int(CallServiceKind9) << false << int(CallServiceKind9Failed)
                                               << false;
    QTest::newRow("automatic callback") << int(CallServiceKind12) << true << int(NoError) << true;
    QTest::newRow("automatic callback, no answer")
        << int(CallServiceKind12) << false << int(CallServiceKind12Failed) << false;
}

void TestOutgoingCallsPage::serviceSwitch()
{
    QFETCH(int, textId);
    QFETCH(bool, answering);
    QFETCH(int, errorTextId);
    QFETCH(bool, on);

    SettingsPage *page = buildPage();
    QVERIFY(page);
    // The page carries its content as a general object. The cast also proves that the registered
    // content is the one this page got.
    auto *content = qobject_cast<OutgoingCallsSettingsContent *>(page->content());
    QVERIFY(content);
    CallService *service = content->serviceForText(textId);
    QVERIFY(service);
    SettingsItem *item = findItemOf(page, textId);
    QVERIFY(item);
    // Set only after the page is built, so the row's silence concerns the switch's request alone.
    manager()->setAnswering(answering);

    // The request starts inside setOn(), but its end needs the event loop even with a delay of 0.
    // That is why the waiting state can be checked on the next line.
    item->setOn(true);
    QVERIFY(item->isWaiting());
    // The service becomes idle either by the answer or by the timeout, so one wait serves both
    // kinds of row.
    QTRY_VERIFY(service->isIdle());
    // Not retried: the item must have left its waiting state by the time the service is idle.
    QVERIFY(!item->isWaiting());
    QCOMPARE(item->errorTextId(), errorTextId);
    QCOMPARE(item->errorText().isEmpty(), errorTextId == NoError);
    // Without an answer the switch falls back: it was set on, the 20 ms pass, and it shows off
    // again with the failure text.
    QCOMPARE(item->isOn(), on);
    // One request: what the service announced did not go back to it.
    QCOMPARE(manager()->requests(service->kind()).size(), 1);

    // The other side changes it: shown, not sent.
    QVERIFY(manager()->setProviderActive(service->kind(), !on));
    // Checked without waiting, as the change reaches the item within setProviderActive(). In an
    // answered row the switch goes from on to off, in an unanswered one from off to on.
    QCOMPARE(item->isOn(), !on);
    // Still the one request from setOn(true). A second one would mean that showing the provider's
    // change was taken for a click by the user.
    QCOMPARE(manager()->requests(service->kind()).size(), 1);
}

void TestOutgoingCallsPage::hotKey()
{
    QObject *userSettings = m_core.account()->userSettings();
    CoreHotKey *hotKey = m_core.account()->hotKey();
    // The hot key object belongs to the account and has counted the pages of earlier cases too, so
    // the count is compared with this start and not with a fixed number.
    const int updates = hotKey->updateCount();
    SettingsPage *page = buildPage();
    SettingsItem *choice = findItemOf(page, HotKeyChoice);
    SettingsItem *hotKeySwitch = findItemOf(page, HotKey);
    QVERIFY(choice && hotKeySwitch);
    const QStringList keys = OutgoingCallsSettingsContent::offeredHotKeys();
    // The indexes used below, up to keys.at(4), rely on this size.
    QCOMPARE(keys.size(), 5);
    QCOMPARE(choice->values(), keys);

    // Nothing chosen yet: the first key is shown, stored and registered.
    QCOMPARE(choice->value(), QStringLiteral("Ctrl+Shift+C"));
    QCOMPARE(choice->currentIndex(), 0);
    QCOMPARE(readAccount(userSettings, OutgoingCallsSettingsContent::HotKeyChoiceSetting).toString(), keys.at(0));
    // Building the page registers the key exactly once, although it both shows and stores it.
    QCOMPARE(hotKey->updateCount(), updates + 1);

    // The user chooses another key and switches the hot key on.
    choice->setCurrentIndex(2);
    // The choice is written and registered within setCurrentIndex(), so no wait is needed here.
    QCOMPARE(readAccount(userSettings, OutgoingCallsSettingsContent::HotKeyChoiceSetting).toString(), keys.at(2));
    QCOMPARE(hotKey->keySequence(), keys.at(2));
    hotKeySwitch->setOn(true);
    QVERIFY(readAccount(userSettings, OutgoingCallsSettingsContent::HotKeySetting).toBool());
    QVERIFY(hotKey->isRegistered());

    // A key stored elsewhere is shown without being written or registered.
    const int before = hotKey->updateCount();
    // This write goes past the page, which learns of it through its watcher on a later turn of the
    // event loop; hence the retry that follows.
    storeAccount(userSettings, OutgoingCallsSettingsContent::HotKeyChoiceSetting, keys.at(4));
    QTRY_COMPARE(choice->value(), keys.at(4));
    QCOMPARE(choice->currentIndex(), 4);
    // Means something only after the wait above, when the foreign key has arrived. Another update
    // would show that the page treated it as the user's choice.
    QCOMPARE(hotKey->updateCount(), before);

    // A page made with a stored key shows it.
    SettingsPage *again = buildPage();
    // The second buildPage() has replaced the model, so choice and hotKeySwitch must not be
    // touched from here on.
    QCOMPARE(findItemOf(again, HotKeyChoice)->value(), keys.at(4));
    QVERIFY(findItemOf(again, HotKey)->isOn());
}

void TestOutgoingCallsPage::defaultApplication()
{
    SettingsPage *page = buildPage();
    auto *content = qobject_cast<OutgoingCallsSettingsContent *>(page->content());
    CoreDefaultCallApp *defaultApp = m_core.account()->defaultCallApp();
    QVERIFY(!defaultApp->isDefault());
    SettingsItem *button = findItemOf(page, DefaultAppButton);
    QVERIFY(button);
    // Copied now because the click below destroys the button.
    const QString makeText = button->description();

    // The guarded pointer turns null when the button is deleted, which is how the case sees that
    // the item was really replaced and not just relabelled.
    QPointer<SettingsItem> clicked(button);
    emit button->clicked();
    QVERIFY(defaultApp->isDefault());
    // Label and button are made anew once the click has returned.
    QTRY_VERIFY(!clicked);
    QVERIFY(content->isDefaultApp());
    // The old pointer is dead by now, so the new button has to be looked up again.
    button = findItemOf(page, DefaultAppButton);
    QVERIFY(button);
    QVERIFY(button->description() != makeText);
    emit button->clicked();
    QVERIFY(!defaultApp->isDefault());

    // Another program takes the place: the page follows the setting.
    storeGlobal(CoreDefaultCallApp::StateSetting, true);
    QTRY_VERIFY(content->isDefaultApp());

    // Refilling the section keeps one watcher of the setting.
    SettingsSection *section = nullptr;
    for (SettingsSection *candidate : page->sections()) {
        if (candidate->type() == SettingsSectionType::DefaultCallApplication)
            section = candidate;
    }
    QVERIFY(section);
    // Two more fills come on top of the one from building the page. If a fill left its
    // predecessor's watcher in place, the count below would exceed one.
    section->fill(content, page->context());
    section->fill(content, page->context());
    int watchers = 0;
    // Searches all descendants of the content. No event loop turn lies between the fills and this
    // search, so a watcher merely waiting for its deferred deletion would still be counted.
    for (ConfigValueEntry *entry : content->findChildren<ConfigValueEntry *>()) {
        // The id alone is not enough, since the same number can be used in another scope.
        if (entry->key().id() == CoreDefaultCallApp::StateSetting
            && entry->key().scope() == CoreSettingsStore::GlobalScope)
            ++watchers;
    }
    QCOMPARE(watchers, 1);
}

void TestOutgoingCallsPage::pageInTheSettingsView()
{
    // The collector is shared by all cases; only warnings from this one may decide the result.
    m_warnings->clear();
    SettingsPage *page = buildPage();
    QVERIFY(page);
    // The host is local and so is gone before cleanup() drops the model it shows.
    SettingsViewHost host(sharedQmlEngine(), QSize(420, 800));
    QQuickItem *view = host.view();
    QVERIFY2(view, qPrintable(host.errorString()));
    QVERIFY(host.showModel(m_model.get()));
    m_model->activatePage(SettingsPageType::OutgoingCalls);
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsPage")));
    // Both changes are made while the page is on screen, so the QML bindings of the switch and of
    // the rebuilt button run too.
    findItemOf(page, HotKey)->setOn(true);
    emit findItemOf(page, DefaultAppButton)->clicked();
    // The label and button are made anew only after the click has returned, so the view needs some
    // turns of the event loop to follow before the warnings are read.
    QTest::qWait(50);
    // Hidden before the check, so warnings raised while the page is leaving count as well.
    view->setProperty("shown", false);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

QTEST_MAIN(TestOutgoingCallsPage)
#include "tst_outgoingcallspage.moc"
