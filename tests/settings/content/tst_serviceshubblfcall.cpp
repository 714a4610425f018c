// The hub, busy-lamp-field and call-control sections of the Services page
// over a signed-in core with the real content: each section's round trip
// through the stored settings and the account's objects (the list of
// monitored lines, the alert player, the call-control service and the calls)
// with the answers the simulated provider scripts, nothing the core
// announces going back to it, and the page in the settings view (any QML
// warning fails).

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/media/CoreAlertPlayer.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/services/callservices/CallControlService.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "settings/content/ServicesMainWindowHooks.h"
#include "settings/content/ServicesSettingsContent.h"
#include "settings/content/SettingsContents.h"
#include "settings/content/ToneList.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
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
#include "ui/framework/style/UiStyle.h"

#include <QDir>
#include <QPointer>
#include <QQuickItemGrabResult>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

using QuickItems::findItem;
using namespace SettingsItemTextId;
using Content = ServicesSettingsContent;

namespace {

// Saves the view into the folder LUMERIS_SCREENSHOT_DIR names (nothing
// without it), for looking at the page in the light and the dark style.
void saveScreenshot(QQuickItem *view, const QString &name)
{
    const QString folder = qEnvironmentVariable("LUMERIS_SCREENSHOT_DIR");
    if (folder.isEmpty() || !view)
        return;
    // Gives the view time to finish loading and drawing before it is grabbed.
    QTest::qWait(200);
    // The grab is asynchronous: the image exists only after ready(), and the shared pointer has to
    // be held until then.
    const QSharedPointer<QQuickItemGrabResult> result = view->grabToImage();
    QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
    // Waits up to ten seconds. A failure here returns from this helper only; the calling case is
    // marked as failed but runs on.
    QVERIFY(result && ready.wait(10000));
    QVERIFY(result->image().save(QDir(folder).filePath(name)));
}

} // namespace

// Apart from the last case, which builds a whole model, the cases fill a single section with a
// content of their own through fill() and reach its items through item(). The signed-in core is
// shared by all of them, so init() clears the stored settings and the provider's state before
// each.
class TestServicesHubBlfCall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hubSwitchFollowsItsSetting();
    void hubLinkShowsTheHub();
    void busyLampFieldNeedsItsList();
    void busyLampFieldShowsWhenReady_data();
    void busyLampFieldShowsWhenReady();
    void busyLampFieldEarlierKeys_data();
    void busyLampFieldEarlierKeys();
    void busyLampFieldOptionsRoundTrip();
    void alertToneChoice();
    void alertToneFile();
    void alertTonePlay();
    void callControlModes();
    void callControlNumber_data();
    void callControlNumber();
    void callControlDuringACall();
    void pageInTheSettingsView();

private:
    CoreAccount *account() const { return m_core.account(); }
    SettingsContext context() const { return SettingsContext::forAccount(account()); }
    // A section of the kind filled by a content of the test's own.
    SettingsSection *fill(int kind);
    // Gives an invalid QVariant when no value is stored, which the cases use to prove that
    // something was not written.
    QVariant stored(int id) const;
    void store(int id, const QVariant &value);
    // Looks in the section of the latest fill(). Before the first one, or once m_page is gone, the
    // result is null.
    SettingsItem *item(int textId) const { return m_section ? m_section->findItem(textId) : nullptr; }

    SignedInCore m_core{QStringLiteral("services.sections@lumeris.test"), QStringLiteral("Sections Tester")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    // Parent of the content and the sections. Resetting it deletes them all and turns the two
    // guarded pointers below null.
    std::unique_ptr<QObject> m_page;
    QPointer<ServicesSettingsContent> m_content;
    QPointer<SettingsSection> m_section;
    // Each call of the list option hook in order, so a case can check how often it was called as
    // well as with what.
    QList<bool> m_listOptions;
    int m_hubViews = 0;
};

void TestServicesHubBlfCall::initTestCase()
{
    CoreControl::reset();
    // The lambda fills m_warnings while the core starts. When the start fails, Qt Test skips the
    // cases, so they use account() unchecked.
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, &registerQmlTypes); }));
    registerSettingsContents();
    initialiseLumerisTranslations();
}

// Runs before each case and each data row. The hooks are in place before the content is made.
void TestServicesHubBlfCall::init()
{
    m_listOptions.clear();
    m_hubViews = 0;
    ServicesMainWindowHooks hooks;
    // The hooks stand in for the main window and write into this object, which is why cleanup()
    // takes them away again.
    hooks.setListOption = [this](bool on) { m_listOptions << on; };
    hooks.showHubView = [this] { ++m_hubViews; };
    ServicesSettingsContent::setMainWindowHooks(hooks);
    m_page = std::make_unique<QObject>();
    m_content = new ServicesSettingsContent(m_page.get());
    // Here an invalid value is written rather than the key removed; stored() then returns an
    // invalid value, which the cases read as "nothing stored".
    for (const int id : {21, 22, 23, 24, 25, 26, 27, 28, 31, 66, 72})
        store(id, QVariant());
    SignedInCore::setGlobalSetting(Content::HubSetting, QVariant());
    account()->callControlService()->resetProvider();
    // alertTonePlay() ends with the player unblocked, but a case that stops early could leave it
    // blocked and the play button disabled for the next.
    account()->alertPlayer()->setBlocked(false);
    account()->alertPlayer()->stop();
    // Both call-control modes are offered by default; callControlNumber() sets this anew for each
    // of its rows.
    CoreControl::setConfigurationValue(Content::CallControlChoiceConfiguration, true);
}

void TestServicesHubBlfCall::cleanup()
{
    // The content and its watchers go first, while the hooks still exist, so nothing is left to
    // react when hooks and configuration are put back.
    m_page.reset();
    // Finishes the objects released with deleteLater(), which would otherwise live on into the
    // next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ServicesSettingsContent::setMainWindowHooks({});
    for (const int id : {96, 459, 189, 499})
        CoreControl::setConfigurationValue(id, QVariant());
}

// Makes a new section under m_page and lets the case's content fill it. Whatever the section
// should find at its making, such as stored settings, configuration or the readiness of the lines,
// has to be set before this call.
SettingsSection *TestServicesHubBlfCall::fill(int kind)
{
    m_section = new SettingsSection(kind, m_page.get());
    m_section->fill(m_content, context());
    return m_section;
}

QVariant TestServicesHubBlfCall::stored(int id) const
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account());
    return scope.read(scope.makeKey(id), QVariant());
}

// Writes past the page, as another part of the client would. An invalid value is written like any
// other.
void TestServicesHubBlfCall::store(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account());
    scope.write(scope.makeKey(id), value);
}

void TestServicesHubBlfCall::hubSwitchFollowsItsSetting()
{
    SignedInCore::setGlobalSetting(Content::HubSetting, false);
    fill(SettingsSectionType::HubAccess);
    SettingsItem *hub = item(HubSwitch);
    QVERIFY(hub);
    // The switch is the only top item; the description and the link are its two children.
    QCOMPARE(m_section->items(), QList<SettingsItem *>{hub});
    QVERIFY(!hub->isOn());
    QCOMPARE(hub->childCount(), 2);
    SettingsItem *description = item(LinkHubDesc);
    SettingsItem *link = item(LinkHub);
    // Hidden by the switch, yet enabled until the switch first moves.
    QVERIFY(description->isEnabled() && link->isEnabled());

    hub->setOn(true);
    // The setting is written within setOn(), but the list option follows on a later turn of the
    // event loop, hence the retry on the next line.
    QCOMPARE(SignedInCore::globalSetting(Content::HubSetting), QVariant(true));
    // Comparing the whole list proves a single call; a repeated one would make it {true, true}.
    QTRY_COMPARE(m_listOptions, QList<bool>{true});
    QCOMPARE(stored(Content::ListOptionSetting), QVariant(true));
    hub->setOn(false);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QTRY_COMPARE(m_listOptions, (QList<bool>{true, false}));
    QCOMPARE(stored(Content::ListOptionSetting), QVariant(false));
    // Once the switch has moved, its children follow it, unlike right after the fill, when they
    // were enabled although it was off.
    QVERIFY(!description->isEnabled() && !link->isEnabled());

    // Another part of the client writes the setting: the switch, the list
    // option and the main window follow.
    SignedInCore::setGlobalSetting(Content::HubSetting, true);
    // The page did not make this change, so it arrives through the watcher and needs the event
    // loop.
    QTRY_VERIFY(hub->isOn());
    QTRY_COMPARE(stored(Content::ListOptionSetting), QVariant(true));
    QCOMPARE(m_listOptions.constLast(), true);
    QVERIFY(link->isEnabled());

    // A refill leaves no watcher of the old switch behind.
    m_section->fill(m_content, context());
    // Cleared so that only calls after the refill count. A watcher left from the old switch would
    // call the hook as well and give {false, false}.
    m_listOptions.clear();
    SignedInCore::setGlobalSetting(Content::HubSetting, false);
    // Looked up anew, because hub points to an item from before the refill.
    QTRY_VERIFY(!item(HubSwitch)->isOn());
    QTRY_COMPARE(m_listOptions, QList<bool>{false});
}

void TestServicesHubBlfCall::hubLinkShowsTheHub()
{
    fill(SettingsSectionType::HubAccess);
    // The hook runs within the signal, so the count can be compared at once.
    emit item(LinkHub)->clicked();
    QCOMPARE(m_hubViews, 1);
    // Without a main window the link and the list option do nothing, and
    // the list option is still stored.
    ServicesSettingsContent::setMainWindowHooks({});
    emit item(LinkHub)->clicked();
    item(HubSwitch)->setOn(false);
    // Storing the list option does not depend on the main window hook: it is stored although
    // nobody can be told.
    QTRY_COMPARE(stored(Content::ListOptionSetting), QVariant(false));
    QCOMPARE(m_hubViews, 1);
    // Also shows that filling the section does not call the hook by itself.
    QVERIFY(m_listOptions.isEmpty());
}

// Runs before any case makes the account's list of monitored lines.
void TestServicesHubBlfCall::busyLampFieldNeedsItsList()
{
    // Qt Test runs the cases in the order of their declaration. This one has to stay above the
    // other busy-lamp-field cases, since they make the list and it stays with the account.
    QVERIFY(!account()->busyLampSource());
    fill(SettingsSectionType::BusyLampField);
    // Without the list the fill leaves the section without any item, not even the empty column
    // that a list which is not ready gets.
    QVERIFY(m_section->isEmpty());
    // From here on the account has its list.
    QVERIFY(account()->ensureBusyLampSource());
}

void TestServicesHubBlfCall::busyLampFieldShowsWhenReady_data()
{
    QTest::addColumn<bool>("readyAtFill");
    QTest::newRow("ready before the fill") << true;
    QTest::newRow("ready later") << false;
}

void TestServicesHubBlfCall::busyLampFieldShowsWhenReady()
{
    QFETCH(bool, readyAtFill);
    CoreBusyLampSource *lines = account()->ensureBusyLampSource();
    // The list outlives the rows, so the second row has to put it back to not ready after the
    // first left it ready.
    lines->setReady(readyAtFill);
    fill(SettingsSectionType::BusyLampField);
    QCOMPARE(m_section->items().size(), 1);
    SettingsItem *column = m_section->items().constFirst();
    // Before the lines are ready the section has its column, but the column is empty and the
    // section hidden.
    QCOMPARE(m_section->isVisible(), readyAtFill);
    QCOMPARE(column->childCount() > 0, readyAtFill);
    // In the first row this repeats the present state and must not build the items again; in the
    // second it is what builds them.
    lines->setReady(true);
    QVERIFY(m_section->isVisible());
    const QList<SettingsItem *> built = column->childItems();
    QCOMPARE(built.size(), 4);
    QCOMPARE(built.at(0)->textId(), int(BusyLampFieldWindow));
    QCOMPARE(built.at(1)->textId(), int(BusyLampFieldAlert));
    QCOMPARE(built.at(2)->textId(), int(BusyLampFieldOption31));
    QCOMPARE(built.at(3)->textId(), int(BusyLampFieldToneRow));
    // The list goes and comes again: the section stays, built once.
    lines->setReady(false);
    lines->setReady(true);
    QVERIFY(m_section->isVisible());
    // Compares the item pointers, so items built anew would fail here even with the same ids in
    // the same order.
    QCOMPARE(column->childItems(), built);
}

void TestServicesHubBlfCall::busyLampFieldEarlierKeys_data()
{
    // The map's keys are setting ids written as text, since a QVariantMap is keyed by strings; the
    // case turns them back with toInt().
    QTest::addColumn<QVariantMap>("before");
    QTest::addColumn<QList<bool>>("shown"); // alert, mode A, mode B, option
    QTest::addColumn<QVariantMap>("after");

    // An invalid value in the last column means that nothing may be stored under that id
    // afterwards.
    const QVariant none;
    // 22 is on, so mode A shows on, and 22 is gone after the fill. 25 stays unset: showing the
    // taken-over value does not store it there.
    QTest::newRow("mode A from its earlier key")
        << QVariantMap{{"22", true}, {"26", false}} << QList<bool>{true, true, false, true}
        << QVariantMap{{"22", none}, {"25", none}, {"24", none}};
    // 25 holds false and 22 true: mode A shows off, 25 keeps its value and 22 is removed although
    // it was not used.
    QTest::newRow("a stored mode A wins over the earlier key")
        << QVariantMap{{"22", true}, {"25", false}} << QList<bool>{true, false, true, true}
        << QVariantMap{{"22", none}, {"25", false}};
    // With both modes stored as off, the alert shows off too, and that result is written to 24.
    QTest::newRow("neither mode: no alert")
        << QVariantMap{{"25", false}, {"26", false}} << QList<bool>{false, false, false, true}
        << QVariantMap{{"24", false}};
    // 23 on turns the option off. The alert and mode B, stored as off, end on in the page and in
    // 24 and 26.
    QTest::newRow("option from its earlier key, inverted")
        << QVariantMap{{"23", true}, {"24", false}, {"26", false}, {"25", true}}
        << QList<bool>{true, false, true, false} << QVariantMap{{"23", none}, {"24", true}, {"26", true}};
    // Inverting false would give on, which is also the option's default, so 23 is only removed.
    QTest::newRow("earlier option off: the option's default")
        << QVariantMap{{"23", false}} << QList<bool>{true, false, true, true} << QVariantMap{{"23", none}};
}

void TestServicesHubBlfCall::busyLampFieldEarlierKeys()
{
    QFETCH(QVariantMap, before);
    QFETCH(QList<bool>, shown);
    QFETCH(QVariantMap, after);
    // Stored before the fill, because the fill is what reads the earlier keys and clears them
    // away.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        store(it.key().toInt(), it.value());
    account()->ensureBusyLampSource()->setReady(true);
    fill(SettingsSectionType::BusyLampField);
    // In the order of the "shown" column, since both lists are walked by the same index.
    const QList<int> ids{BusyLampFieldAlert, BusyLampFieldAlertModeA, BusyLampFieldAlertModeB,
                         BusyLampFieldAlertOption};
    for (int i = 0; i < ids.size(); ++i) {
        QVERIFY(item(ids.at(i)));
        // The message names the item that differs, which the bare comparison of two flags would
        // not tell.
        QVERIFY2(item(ids.at(i))->isOn() == shown.at(i), qPrintable(settingsTextIdName(ids.at(i))));
    }
    // Only the ids the row lists are compared; changes to others pass unnoticed.
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        QVERIFY2(stored(it.key().toInt()) == it.value(), qPrintable(it.key()));
}

void TestServicesHubBlfCall::busyLampFieldOptionsRoundTrip()
{
    account()->ensureBusyLampSource()->setReady(true);
    fill(SettingsSectionType::BusyLampField);
    SettingsItem *window = item(BusyLampFieldWindow);
    SettingsItem *modeA = item(BusyLampFieldAlertModeA);
    SettingsItem *modeB = item(BusyLampFieldAlertModeB);
    // With nothing stored the window option and mode B are on and mode A is off; the steps below
    // start from this.
    QVERIFY(window->isOn() && !modeA->isOn() && modeB->isOn());

    window->setOn(false);
    QCOMPARE(stored(Content::BlfWindowSetting), QVariant(false));
    // The two modes are one choice.
    modeA->setOn(true);
    // Choosing mode A switches mode B off, and both new values are stored, not just the one
    // clicked.
    QVERIFY(!modeB->isOn());
    QCOMPARE(stored(Content::BlfModeASetting), QVariant(true));
    QCOMPARE(stored(Content::BlfModeBSetting), QVariant(false));
    // The watchers see the page's own writes on the next turn.
    QCoreApplication::processEvents();

    // The busy-lamp-field window changes a setting: the page follows and
    // writes nothing back.
    store(Content::BlfOption31Setting, false);
    // Mode A is still stored as on, so both modes are now on in the settings, a state the page
    // itself would not produce.
    store(Content::BlfModeBSetting, true);
    QTRY_VERIFY(!item(BusyLampFieldOption31)->isOn());
    QTRY_VERIFY(modeB->isOn());
    // The page shows both as they are stored. Applying its one-choice rule here would switch mode
    // A off and write that back over the other window's change.
    QVERIFY(modeA->isOn());
    QCOMPARE(stored(Content::BlfModeASetting), QVariant(true));
}

void TestServicesHubBlfCall::alertToneChoice()
{
    account()->ensureBusyLampSource()->setReady(true);
    fill(SettingsSectionType::BusyLampField);
    SettingsItem *tone = item(BusyLampFieldTone);
    QVERIFY(tone);
    const QStringList names = tone->values();
    // The first entry opens the file dialog and the last one means no tone, so three entries
    // guarantee at least one real tone between them.
    QVERIFY(names.size() >= 3);
    const TonePairs tones = m_content->alertTones();
    // Nothing stored: the tone file's default alert tone is shown.
    QVERIFY(!tone->value().isEmpty());
    QCOMPARE(tone->value(), m_content->alertTone());

    QSignalSpy dialogs(tone, &SettingsItem::openFileDialog);
    // Choosing the first entry is a request for a file and not a tone: the signal goes out and
    // nothing is stored.
    tone->setValue(names.constFirst());
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(!stored(Content::AlertToneChosenSetting).isValid());
    QVERIFY(!stored(Content::AlertTonePathSetting).isValid());
    // The row's browse button asks the same.
    emit tone->clicked();
    QCOMPARE(dialogs.size(), 2);

    // The entry before the closing "no tone" one; with three names that is index 1.
    const QString lastTone = names.at(names.size() - 2);
    tone->setValue(lastTone);
    QCOMPARE(tone->value(), lastTone);
    QCOMPARE(stored(Content::AlertToneChosenSetting), QVariant(true));
    // The setting holds the tone's value from the pairs, not the name shown in the list.
    QCOMPARE(stored(Content::AlertTonePathSetting).toString(), valueForName(lastTone, tones));

    tone->setValue(names.constLast());
    QCOMPARE(tone->value(), names.constLast());
    // Choosing no tone only clears the chosen flag. The path of the tone before it stays stored,
    // as the next line checks.
    QCOMPARE(stored(Content::AlertToneChosenSetting), QVariant(false));
    QCOMPARE(stored(Content::AlertTonePathSetting).toString(), valueForName(lastTone, tones));
}

void TestServicesHubBlfCall::alertToneFile()
{
    account()->ensureBusyLampSource()->setReady(true);
    fill(SettingsSectionType::BusyLampField);
    SettingsItem *tone = item(BusyLampFieldTone);
    QSignalSpy values(tone, &SettingsItem::valuesChanged);

    // Not a local file, so the selection is dropped: no path is stored and the list does not
    // change.
    emit tone->fileSelected(QUrl(QStringLiteral("https://example.org/tone.wav")));
    QVERIFY(!stored(Content::AlertTonePathSetting).isValid());
    QCOMPARE(values.size(), 0);

    const QString path = QStringLiteral("/home/user/Music/own tone.wav");
    // The space in the name shows that the stored path is the plain local one and not the encoded
    // form of the URL.
    emit tone->fileSelected(QUrl::fromLocalFile(path));
    QCOMPARE(stored(Content::AlertTonePathSetting).toString(), path);
    // Selecting a file writes the path alone; the chosen flag stays unset.
    QVERIFY(!stored(Content::AlertToneChosenSetting).isValid());
    QCOMPARE(values.size(), 1);
    // Listed and shown by its file name.
    QCOMPARE(tone->values().at(1), QStringLiteral("own tone.wav"));
    QCOMPARE(tone->value(), QStringLiteral("own tone.wav"));
}

void TestServicesHubBlfCall::alertTonePlay()
{
    CoreAlertPlayer *player = account()->alertPlayer();
    // Blocked before the fill, so the button has to take its first state from the player and not
    // from a later change.
    player->setBlocked(true);
    account()->ensureBusyLampSource()->setReady(true);
    fill(SettingsSectionType::BusyLampField);
    SettingsItem *play = item(BusyLampFieldTonePlay);
    SettingsItem *tone = item(BusyLampFieldTone);
    QVERIFY(!play->isEnabled());
    player->setBlocked(false);
    // Follows the player within setBlocked(), so no wait is needed.
    QVERIFY(play->isEnabled());

    const QString chosen = tone->value();
    emit play->clicked();
    // The player gets the path belonging to the shown name, here the default tone, as nothing is
    // stored.
    QCOMPARE(player->playingPath(), valueForName(chosen, m_content->alertTones()));
    QCOMPARE(player->playCount(), 1);

    player->setBlocked(true);
    QVERIFY(!play->isEnabled());
    player->setBlocked(false);
    // No tone: nothing plays.
    tone->setValue(tone->values().constLast());
    // The button is enabled again, so it is the missing tone and not the block that keeps the
    // count at 1.
    emit play->clicked();
    QCOMPARE(player->playCount(), 1);
}

void TestServicesHubBlfCall::callControlModes()
{
    CallControlService *service = account()->callControlService();
    // Set on the provider's side before the fill, so the section starts from an account with
    // neither mode.
    service->setProviderMode(CallControlService::NoMode);
    fill(SettingsSectionType::CallControlMode);
    SettingsItem *computer = item(CallControlMode1);
    SettingsItem *phone = item(CallControlMode2);
    SettingsItem *number = item(CallControlNumber);
    QVERIFY(computer && phone && number);
    QCOMPARE(phone->type(), int(SettingsItemType::RadioButtonWithEditOnSeparateLine));
    // The number is a child of the phone's button, so it is not found among the section's top
    // items.
    QCOMPARE(phone->childItems(), QList<SettingsItem *>{number});
    // Neither mode: the phone's button shows until the mode changes.
    QVERIFY(!computer->isOn() && phone->isOn());

    computer->setOn(true);
    QCOMPARE(service->mode(), int(CallControlService::ComputerMode));
    QVERIFY(!phone->isOn());

    // The phone's mode without a number: nothing is asked.
    const int requests = service->requestCount();
    // The buttons change over at once, but the service stays in the computer's mode, since without
    // a number there is nothing to ask for.
    phone->setOn(true);
    QVERIFY(!computer->isOn());
    QCOMPARE(service->mode(), int(CallControlService::ComputerMode));
    QCOMPARE(service->requestCount(), requests);
    // The number completes the choice made above: this one step gives the service both the number
    // and the mode.
    number->setValue(QStringLiteral("+1 555 0100"));
    QCOMPARE(service->number(), QStringLiteral("+1 555 0100"));
    QCOMPARE(service->mode(), int(CallControlService::NumberMode));
    QVERIFY(phone->isOn() && !computer->isOn());

    // The other side's changes are shown and not sent back.
    const int sent = service->requestCount();
    service->setProviderMode(CallControlService::NoMode);
    // Unlike right after the fill, a change to neither mode leaves both buttons off.
    QVERIFY(!computer->isOn() && !phone->isOn());
    service->setProviderMode(CallControlService::ComputerMode);
    QVERIFY(computer->isOn() && !phone->isOn());
    service->setProviderNumber(QStringLiteral("+1 555 0199"));
    QCOMPARE(number->value(), QStringLiteral("+1 555 0199"));
    // Covers all three changes made by the provider since the count was taken.
    QCOMPARE(service->requestCount(), sent);
    // The number the provider sent is shown without choosing the phone's mode.
    QCOMPARE(service->mode(), int(CallControlService::ComputerMode));
}

void TestServicesHubBlfCall::callControlNumber_data()
{
    QTest::addColumn<bool>("choice");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("number");
    // The plain value of service->mode(). Clearing the number gives 1 where both modes are offered
    // and 0 where there is only the number.
    QTest::addColumn<int>("mode");

    QTest::newRow("both modes: a number") << true << "+1 555 0100" << "+1 555 0100" << 2;
    QTest::newRow("both modes: cleared") << true << "" << "" << 1;
    QTest::newRow("number alone: a number") << false << "sip:desk@lumeris.test" << "sip:desk@lumeris.test" << 2;
    QTest::newRow("number alone: cleared") << false << "" << "" << 0;
    // The typed text is refused: the service keeps the number and the mode it had before.
    QTest::newRow("no valid address") << true << "http://[desk" << "+1 555 0142" << 2;
}

void TestServicesHubBlfCall::callControlNumber()
{
    QFETCH(bool, choice);
    QFETCH(QString, typed);
    QFETCH(QString, number);
    QFETCH(int, mode);
    CallControlService *service = account()->callControlService();
    // Each row starts from the same number and mode, set as the provider's own, so a row that
    // changes nothing still has something to compare with.
    service->setProviderNumber(QStringLiteral("+1 555 0142"));
    service->setProviderMode(CallControlService::NumberMode);
    // Has to precede the fill, which decides whether the mode buttons are made.
    CoreControl::setConfigurationValue(Content::CallControlChoiceConfiguration, choice);
    fill(SettingsSectionType::CallControlMode);
    if (!choice) {
        // A label over the number; no mode buttons.
        QCOMPARE(m_section->items().size(), 2);
        QCOMPARE(m_section->items().at(0)->type(), int(SettingsItemType::Label));
        QVERIFY(!item(CallControlMode1));
    }
    SettingsItem *field = item(CallControlNumber);
    QCOMPARE(field->value(), QStringLiteral("+1 555 0142"));
    field->setValue(typed);
    QCOMPARE(service->number(), number);
    QCOMPARE(service->mode(), mode);
}

void TestServicesHubBlfCall::callControlDuringACall()
{
    fill(SettingsSectionType::CallControlMode);
    // The section's items sit in one column, so its enabled state and error text stand for the
    // whole section.
    SettingsItem *column = m_section->items().constFirst();
    QCOMPARE(column->type(), int(SettingsItemType::Column));
    QVERIFY(column->isEnabled());
    QVERIFY(column->errorText().isEmpty());

    CommunicationSession *call = m_core.startCall(QStringLiteral("+1 555 0123"));
    QVERIFY(call && call->call());
    // The call starts outside the page, so the column follows it on a later turn of the event
    // loop.
    QTRY_VERIFY(!column->isEnabled());
    QCOMPARE(column->errorTextId(), int(CallControlBusy));
    QVERIFY(!column->errorText().isEmpty());
    QVERIFY(m_content->callInProgress());

    QVERIFY(CoreControl::endCall(call->sessionId()));
    QTRY_VERIFY(column->isEnabled());
    // The error has to go together with the lock; otherwise the enabled section would still say
    // that a call is in progress.
    QCOMPARE(column->errorTextId(), int(NoError));
    QVERIFY(column->errorText().isEmpty());
}

void TestServicesHubBlfCall::pageInTheSettingsView()
{
    m_warnings->clear();
    // Switches on what the three sections expected below need; cleanup() takes these values back.
    for (const int id : {459, 189, 499})
        CoreControl::setConfigurationValue(id, true);
    account()->ensureBusyLampSource()->setReady(true);
    // The model makes a page with a content of its own, apart from m_content. Being declared
    // before the hosts, it outlives the views that show it.
    SettingsModel model(nullptr, nullptr);
    model.rebuildPages(SettingsContext::forAccount(account()));
    SettingsPage *page = model.findPage(SettingsPageType::Services);
    QVERIFY(page);
    QVERIFY(qobject_cast<ServicesSettingsContent *>(page->content()));
    QList<int> kinds;
    for (const SettingsSection *section : page->sections())
        kinds << section->type();
    // Forwarding by presence and the agent state are off in this
    // configuration and stay away.
    QCOMPARE(kinds, (QList<int>{SettingsSectionType::HubAccess, SettingsSectionType::BusyLampField,
                                SettingsSectionType::CallControlMode}));

    // Tall enough for the three sections together.
    SettingsViewHost host(sharedQmlEngine(), QSize(460, 1200));
    QQuickItem *view = host.view();
    QVERIFY2(view, qPrintable(host.errorString()));
    QVERIFY(host.showModel(&model));
    model.activatePage(SettingsPageType::Services);
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsFileChoice")));
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsLink")));
    QQuickItem *tones = findItem(view, QStringLiteral("settingsFileChoice"));
    // Index 1 is the busy-lamp-field section and index 2, used further down, the call-control one;
    // both rely on the order compared above.
    const SettingsItem *tone = page->sections().at(1)->findItem(BusyLampFieldTone);
    // The box's index must match the position of the item's value, so that it opens at the tone in
    // use.
    QCOMPARE(tones->property("currentIndex").toInt(), tone->values().indexOf(tone->value()));
    // The tone box shows the tone it holds, also as narrow as the main
    // window's side pane makes it.
    {
        // A second view on the same model; its block ends it before the screenshots are taken.
        SettingsViewHost narrow(sharedQmlEngine(), QSize(300, 1200));
        QVERIFY(narrow.showModel(&model));
        QQuickItem *box = nullptr;
        // The inner parentheses mark the assignment as intended: the macro repeats it until the
        // item exists.
        QTRY_VERIFY((box = findItem(narrow.view(), QStringLiteral("settingsFileChoice"))));
        auto *shown = box->property("contentItem").value<QQuickItem *>();
        QVERIFY(shown);
        QCOMPARE(shown->property("text").toString(), tone->value());
        // A width above zero means the text was really laid out and not only set.
        QTRY_VERIFY(shown->property("contentWidth").toReal() > 0);
    }
    saveScreenshot(view, QStringLiteral("services-page-light.png"));
    if (!qEnvironmentVariableIsEmpty("LUMERIS_SCREENSHOT_DIR")) {
        // The style's colours are read when the view is made.
        UiStyle::instance()->setDarkMode(true);
        // Made after the switch to dark, since the view already open keeps the light colours.
        SettingsViewHost dark(sharedQmlEngine(), QSize(460, 1200));
        QVERIFY(dark.showModel(&model));
        QTRY_VERIFY(findItem(dark.view(), QStringLiteral("settingsFileChoice")));
        saveScreenshot(dark.view(), QStringLiteral("services-page-dark.png"));
        // The style is shared by the whole program, so it goes back to light for what follows.
        UiStyle::instance()->setDarkMode(false);
    }
    // The call is made with the page on screen, so its locked look and the error text are drawn as
    // well.
    CommunicationSession *call = m_core.startCall(QStringLiteral("+1 555 0124"));
    QVERIFY(call);
    QTRY_VERIFY(!page->sections().at(2)->items().constFirst()->isEnabled());
    QVERIFY(CoreControl::endCall(call->sessionId()));
    // Lets the view follow the end of the call, so warnings from unlocking the section are
    // collected too.
    QTest::qWait(50);
    view->setProperty("shown", false);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

QTEST_MAIN(TestServicesHubBlfCall)
#include "tst_serviceshubblfcall.moc"
