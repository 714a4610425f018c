// The Audio and Video page over a signed-in core with its real content and
// the stand-in's media devices, changed through the provider's control
// commands: the sections each context gets, the device choices and the
// stored settings (a refresh stores nothing; a user's pick does, with the
// input re-matched to a picked output), the level meter with the page, the
// ring tone list with its file pick and its preview, the cameras and their
// video quality, the meeting-guest switches, and the page in the settings
// view (any QML warning fails).

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/media/CoreAudioDevices.h"
#include "commscore/media/CoreItemSource.h"
#include "commscore/media/CoreMediaDevices.h"
#include "commscore/media/CoreSound.h"
#include "commscore/media/CoreSourceItem.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/UserSettingKey.h"
#include "menus/model/ActionRegistry.h"
#include "settings/content/GeneralSettingsContent.h"
#include "settings/content/MediaSettingsContent.h"
#include "settings/content/MediaSettingsHooks.h"
#include "settings/content/SettingsContents.h"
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
#include "ui/sessions/uidata/CoreResourceHandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

using QuickItems::findItem;
using namespace SettingsItemTextId;
using Content = MediaSettingsContent;

namespace {

// Keeps the order of the rows, so comparing the result with a list checks their order as well as
// their presence.
QList<int> idsOf(const QList<SettingsItem *> &items)
{
    QList<int> ids;
    for (const SettingsItem *item : items)
        ids << item->textId();
    return ids;
}

// Device ids are stored as lower-case hexadecimal text, so an expected setting goes through here
// first: "o2" becomes "6f32".
QByteArray hex(const char *id)
{
    return QByteArray(id).toHex();
}

// The client configuration that offers the video section.
constexpr int VideoConfiguration = 131;

// What fills or refills the device lists in refreshStoresNothing(). FirstFill needs no step beyond
// building the page, so it falls to the default branch there.
enum Refresh { FirstFill, DeviceGone, DeviceBack, HeadsetPluggedIn, LanguageChange };

} // namespace

// One signed-in core serves all the cases, while each case builds its own model on it. Settings,
// configuration, devices and sounds would outlast a case, so init() and cleanup() put them back
// between any two cases or data rows.
class TestMediaPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sectionsByContext_data();
    void sectionsByContext();
    void refreshStoresNothing_data();
    void refreshStoresNothing();
    void userPick_data();
    void userPick();
    void manyDevicesAndFastChanges();
    void levelMeterFollowsThePage();
    void levelMeterWithoutAudioDevices();
    void ringTonePick_data();
    void ringTonePick();
    void ringToneFile_data();
    void ringToneFile();
    void ringToneFileGone();
    void ringTonePlay();
    void camerasAndQuality();
    void cameraGoneAndTwins();
    void alternateModeSwitches();
    void commandButton();
    void pageInTheSettingsView();

private:
    SettingsPage *buildPage(const SettingsContext &context);
    SettingsPage *buildPage() { return buildPage(SettingsContext::forAccount(m_core.account())); }
    Content *content() const;
    SettingsSection *section(int kind) const;
    SettingsItem *item(int textId) const;
    // Asked for at each call and not kept in a member, because cleanup() deletes the object this
    // returns.
    CoreMediaDevices *devices() const { return CoreMediaDevices::forObject(m_core.account()); }
    QString stored(int id) const;
    bool holds(int id) const;
    void store(int id, const QVariant &value);
    static QString run(const QString &command, const QStringList &arguments);

    SignedInCore m_core{QStringLiteral("media@lumeris.test"), QStringLiteral("Media Tester")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<SettingsModel> m_model;
    // Becomes null when the page is destroyed, so content(), section() and item() then return null
    // instead of reaching into a dead page.
    QPointer<SettingsPage> m_page;
    // Lives as long as the test object, so files made by one data row are still there for the
    // next.
    QTemporaryDir m_dir;
    std::unique_ptr<ActionRegistry> m_registry;
};

void TestMediaPage::initTestCase()
{
    CoreControl::reset();
    // The collector is handed over here to be filled during the start; pageInTheSettingsView()
    // later uses it without a null check.
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, &registerQmlTypes); }));
    registerSettingsContents();
    initialiseLumerisTranslations();
    QVERIFY(m_dir.isValid());
    CoreMediaService::setAvailable(true);
    m_registry = std::make_unique<ActionRegistry>(nullptr);
    MediaSettingsHooks hooks;
    // The tone goes through a shared handle, which lets ringTonePlay() and cleanup() find it again
    // in sharedHandles(). The result tells whether the handle reports that it is playing.
    hooks.playTone = [](const QString &path, QObject *owner) {
        return CoreResourceHandle::acquireShared(path, owner, true)->isPlaying();
    };
    // Reads the member at each call, so the hook follows whatever registry m_registry holds at
    // that moment.
    hooks.actionRegistry = [this] { return m_registry.get(); };
    MediaSettingsContent::setHooks(hooks);
}

// Runs before each case and each data row. A case that wants another configuration or a stored
// value must set it after this and before buildPage(), as the first fill reads both.
void TestMediaPage::init()
{
    CoreControl::setConfigurationValue(Content::AudioDevicesConfiguration, true);
    CoreControl::setConfigurationValue(VideoConfiguration, true);
    // An invalid QVariant makes store() remove the key. The range takes in 47 to 52, the ids
    // userPick() compares as a complete set, so a leftover of another case would show up there as
    // an extra write.
    for (int id = 47; id <= 78; ++id)
        store(id, QVariant());
}

// The order matters: the model goes first, so that no page is left watching while the devices and
// sounds below are taken away.
void TestMediaPage::cleanup()
{
    m_model.reset();
    // Runs the pending deleteLater() calls now; no event loop turns between the cases to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // init() sets only two of these three again. MediaCommandConfiguration is reset just here,
    // after the cases that turn the command section on.
    for (const int id : {Content::AudioDevicesConfiguration, Content::MediaCommandConfiguration, VideoConfiguration})
        CoreControl::setConfigurationValue(id, QVariant());
    run(QStringLiteral("headset"), {QStringLiteral("off")});
    run(QStringLiteral("media-busy"), {QStringLiteral("off")});
    // The returned text is not checked, since a case that never added these cameras has nothing to
    // remove.
    for (const char *id : {"cam-2", "cam-3"})
        run(QStringLiteral("device-remove"), {QString::fromLatin1(id)});
    // A handle left over would keep its tone in playingSounds(), which the ring tone cases compare
    // as a whole list. Null entries do no harm, as deleting a null pointer does nothing.
    for (CoreResourceHandle *handle : CoreResourceHandle::sharedHandles())
        delete handle;
    // The next case starts with the stand-in's own audio devices.
    delete devices();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns the error text of the command. Empty means it succeeded, which is why callers compare
// the result with QString().
QString TestMediaPage::run(const QString &command, const QStringList &arguments)
{
    return ProviderCommands::run(command, arguments);
}

// Replaces the model, so section and item pointers taken from an earlier page must not be used
// afterwards. Returns null when the context has no media page, which callers check with QVERIFY.
SettingsPage *TestMediaPage::buildPage(const SettingsContext &context)
{
    m_model = std::make_unique<SettingsModel>(nullptr, nullptr);
    m_model->rebuildPages(context);
    m_page = m_model->findPage(SettingsPageType::Media);
    return m_page;
}

// Null when there is no page, and also when the page's content is of another class.
Content *TestMediaPage::content() const
{
    return m_page ? qobject_cast<Content *>(m_page->content()) : nullptr;
}

// Gives the first section of the kind, or null. sectionsByContext() compares the list of kinds
// before it dereferences the result, so a missing section fails there with a readable message.
SettingsSection *TestMediaPage::section(int kind) const
{
    if (!m_page)
        return nullptr;
    for (SettingsSection *candidate : m_page->sections()) {
        if (candidate->type() == kind)
            return candidate;
    }
    return nullptr;
}

// Searches the sections in page order and takes the first match. Rows nested in another row are
// found too: RingTone and RingTonePlay are children of RingToneRow and are reached this way.
SettingsItem *TestMediaPage::item(int textId) const
{
    if (!m_page)
        return nullptr;
    for (SettingsSection *candidate : m_page->sections()) {
        if (SettingsItem *found = candidate->findItem(textId))
            return found;
    }
    return nullptr;
}

// Reads the account's settings anew at each call. A missing key and a stored empty text both come
// back empty; holds() tells them apart.
QString TestMediaPage::stored(int id) const
{
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    return scope.read(UserSettingKey(id), QString()).toString();
}

// Looks for the key and not its value, so a stored false counts as held.
bool TestMediaPage::holds(int id) const
{
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    return scope.contains(UserSettingKey(id));
}

// An invalid QVariant removes the key, while false is a valid value and is written. Cases use this
// to tell "never chosen" from "switched off".
void TestMediaPage::store(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    if (value.isValid())
        scope.write(UserSettingKey(id), value);
    else
        scope.remove(UserSettingKey(id));
}

void TestMediaPage::sectionsByContext_data()
{
    QTest::addColumn<bool>("audio");
    QTest::addColumn<bool>("command");
    QTest::addColumn<QList<int>>("sections");

    using namespace SettingsSectionType;
    QTest::newRow("audio and command") << true << true << QList<int>{AudioDevices, VideoDevices, MediaCommand};
    QTest::newRow("audio only") << true << false << QList<int>{AudioDevices, VideoDevices};
    QTest::newRow("no audio: the cameras stay") << false << false << QList<int>{VideoDevices};
}

void TestMediaPage::sectionsByContext()
{
    QFETCH(bool, audio);
    QFETCH(bool, command);
    QFETCH(QList<int>, sections);
    // Overrides what init() has just switched on. Both values have to be in place before the page
    // is built.
    CoreControl::setConfigurationValue(Content::AudioDevicesConfiguration, audio);
    CoreControl::setConfigurationValue(Content::MediaCommandConfiguration, command);
    QVERIFY(buildPage());
    QList<int> kinds;
    for (const SettingsSection *built : m_page->sections())
        kinds << built->type();
    // Compares the whole list, so a section too many or in the wrong place fails as well as a
    // missing one.
    QCOMPARE(kinds, sections);
    if (audio) {
        QCOMPARE(idsOf(section(SettingsSectionType::AudioDevices)->items()),
                 (QList<int>{Headset, HeadsetOutputDevice, HeadsetInputDevice, Speakers, SpeakersOutputDevice,
                             SpeakersInputDevice, AudioLevel, RingDevice, RingToneRow}));
        // The tone choice and its play button share one row, so they appear among its children and
        // not in the section's own list above.
        QCOMPARE(idsOf(item(RingToneRow)->childItems()), (QList<int>{RingTone, RingTonePlay}));
    } else {
        // No audio section: no meter either.
        content()->setActive(true);
        QVERIFY(!devices()->audio()->isMetering());
    }
    QCOMPARE(idsOf(section(SettingsSectionType::VideoDevices)->items()), (QList<int>{Camera, VideoQuality}));
}

void TestMediaPage::refreshStoresNothing_data()
{
    QTest::addColumn<int>("refresh");
    // Hexadecimal text as hex() makes it. Empty means that nothing is stored before the page is
    // built.
    QTest::addColumn<QByteArray>("storedOutput");
    QTest::addColumn<QString>("shownOutput");
    QTest::addColumn<QString>("shownInput");

    const QString hdmi = QStringLiteral("HDMI Output");
    QTest::newRow("first fill, nothing stored") << int(FirstFill) << QByteArray() << "System default"
                                               << "System default";
    QTest::newRow("first fill, a stored output") << int(FirstFill) << hex("hdmi") << hdmi << "System default";
    QTest::newRow("a stored output gone: the default") << int(DeviceGone) << hex("hdmi") << "System default"
                                                       << "System default";
    QTest::newRow("and back: chosen again") << int(DeviceBack) << hex("hdmi") << hdmi << "System default";
    QTest::newRow("a headset plugged in") << int(HeadsetPluggedIn) << hex("hdmi") << hdmi << "System default";
    // Nothing is stored here, so both lists show their default entry, whose name has to follow the
    // language.
    QTest::newRow("a language change") << int(LanguageChange) << QByteArray() << "Systemstandard"
                                       << "Systemstandard";
}

void TestMediaPage::refreshStoresNothing()
{
    QFETCH(int, refresh);
    QFETCH(QByteArray, storedOutput);
    QFETCH(QString, shownOutput);
    QFETCH(QString, shownInput);
    // Written before buildPage(), because the first fill is what looks the stored device up.
    if (!storedOutput.isEmpty())
        store(Content::HeadsetOutputSetting, QString::fromLatin1(storedOutput));
    // The output comes and goes with an id of its own.
    QCOMPARE(run(QStringLiteral("device-add"), {"output", "hdmi-2", "Second HDMI"}), QString());
    QVERIFY(buildPage());
    SettingsItem *output = item(HeadsetOutputDevice);
    SettingsItem *input = item(HeadsetInputDevice);
    // Declared ahead of the switch, since C++ does not allow a jump to a later case label past its
    // construction, and it has to live until it is removed at the end.
    QTranslator german;
    switch (refresh) {
    // Both cases take the device away; only DeviceBack adds it again, under the same id, so the
    // stored "hdmi" finds its entry once more. The page is not told to refresh: it has to follow
    // the device change by itself.
    case DeviceGone:
    case DeviceBack:
        devices()->audio()->removeDevice("hdmi");
        if (refresh == DeviceBack)
            devices()->audio()->addDevice(CoreAudioDevices::Playback, "hdmi", QStringLiteral("HDMI Output"));
        break;
    case HeadsetPluggedIn:
        QCOMPARE(run(QStringLiteral("headset"), {QStringLiteral("on")}), QString());
        // Makes sure the lists really were refilled. Without this the comparisons below would also
        // pass if the page had missed the headset.
        QVERIFY(output->values().contains(QStringLiteral("Headset Earphones")));
        QVERIFY(input->values().contains(QStringLiteral("Headset Microphone")));
        break;
    case LanguageChange:
        QVERIFY(german.load(GeneralSettingsContent::cataloguePath(QStringLiteral("de"))));
        QCoreApplication::installTranslator(&german);
        // Retries while events run, so the new texts need not be there as soon as the translator
        // is installed.
        QTRY_COMPARE(output->values().value(0), QStringLiteral("Systemstandard"));
        break;
    default:
        break;
    }
    // The shown value and the entry at the current index are checked separately. After a refill
    // the text could be right while the index still points at the place the device had in the old
    // list.
    QCOMPARE(output->value(), shownOutput);
    QCOMPARE(output->values().value(output->currentIndex()), shownOutput);
    QCOMPARE(input->value(), shownInput);
    QCOMPARE(input->values().value(input->currentIndex()), shownInput);
    // A chosen device that is away is named as such.
    QCOMPARE(output->errorTextId(), int(refresh == DeviceGone ? ChosenDeviceAbsent : NoError));
    // Only the user's pick stores: what was stored stays, nothing else is.
    QCOMPARE(stored(Content::HeadsetOutputSetting).toLatin1(), storedOutput);
    // Asks holds() and not stored(), as a refresh that wrote an empty text would otherwise go
    // unnoticed.
    for (const int id : {Content::HeadsetInputSetting, Content::SpeakersOutputSetting, Content::SpeakersInputSetting,
                         Content::RingDeviceSetting, Content::OutputInUseSetting})
        QVERIFY2(!holds(id), qPrintable(QString::number(id)));
    // Has to happen before the translator goes out of scope. In the rows that never installed it
    // the call does nothing.
    QCoreApplication::removeTranslator(&german);
}

// Setting 52 is written only when the picked output belongs to the group in use: a headset output
// with headsetInUse true, or a speakers output with it false. An output pick also stores the
// matching input of its own group, 48 beside 47 and 50 beside 49.
void TestMediaPage::userPick_data()
{
    QTest::addColumn<int>("textId");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<bool>("headsetInUse");
    // The stored settings afterwards: setting -> id (hexadecimal text).
    QTest::addColumn<QVariantMap>("expected");

    const QString earphones = hex(CoreAudioDevices::HeadsetOutputId);
    const QString microphone = hex(CoreAudioDevices::HeadsetInputId);
    const QString byDefault = CoreAudioDevices::defaultDeviceId().toHex();
    QTest::newRow("headset output in use: 47, 52 and the matched input")
        << int(HeadsetOutputDevice) << "Headset Earphones" << true
        << QVariantMap{{"47", earphones}, {"52", earphones}, {"48", microphone}};
    QTest::newRow("headset output not in use: no 52")
        << int(HeadsetOutputDevice) << "Headset Earphones" << false
        << QVariantMap{{"47", earphones}, {"48", microphone}};
    QTest::newRow("speakers output not in use by the headset: 49, 52 and 50")
        << int(SpeakersOutputDevice) << "Headset Earphones" << false
        << QVariantMap{{"49", earphones}, {"52", earphones}, {"50", microphone}};
    QTest::newRow("speakers output while the headset is in use: no 52")
        << int(SpeakersOutputDevice) << "Headset Earphones" << true
        << QVariantMap{{"49", earphones}, {"50", microphone}};
    // With no input that matches, the input setting is left alone and not set to the default.
    QTest::newRow("an output nothing is close to: no input")
        << int(HeadsetOutputDevice) << "HDMI Output" << false << QVariantMap{{"47", hex("hdmi")}};
    // The matching goes one way: picking an input stores neither an output nor setting 52.
    QTest::newRow("an input alone") << int(SpeakersInputDevice) << "Microphone Array" << false
                                    << QVariantMap{{"50", hex("array")}};
    QTest::newRow("the ring device") << int(RingDevice) << "Headset Earphones" << false
                                     << QVariantMap{{"51", earphones}};
}

void TestMediaPage::userPick()
{
    QFETCH(int, textId);
    QFETCH(QString, picked);
    QFETCH(bool, headsetInUse);
    QFETCH(QVariantMap, expected);
    // Stored before the page is built and in each row, with true or false, so no row depends on
    // what the one before it left.
    store(Content::HeadsetInUseSetting, headsetInUse);
    // Puts the earphones and the microphone into the lists; the rows pick the first by name and
    // expect the second to be matched.
    QCOMPARE(run(QStringLiteral("headset"), {QStringLiteral("on")}), QString());
    QVERIFY(buildPage());
    SettingsItem *choice = item(textId);
    // Taken after the page is built, so that only what the pick itself applies is counted.
    const int applied = devices()->audio()->applyCount();
    // A name that is not listed gives index -1, which the comparison on the next line turns into a
    // failure.
    choice->setCurrentIndex(choice->values().indexOf(picked));
    QCOMPARE(choice->value(), picked);
    QVariantMap written;
    // Ids without a key are left out, so the comparison with the expected map fails for a setting
    // written too many as well as for one missing.
    for (const int id : {47, 48, 49, 50, 51, 52}) {
        if (holds(id))
            written.insert(QString::number(id), stored(id));
    }
    QCOMPARE(written, expected);
    // Demands at least one more application and leaves the exact number open, as one pick can
    // change an output and an input.
    QVERIFY(devices()->audio()->applyCount() > applied);
}

void TestMediaPage::manyDevicesAndFastChanges()
{
    QVERIFY(buildPage());
    SettingsItem *output = item(HeadsetOutputDevice);
    // Set up after the first fill, so it counts only the changes made in the two loops.
    QSignalSpy lists(output, &SettingsItem::valuesChanged);
    // The part with the tags and the space is 12 characters long, which makes the name exactly
    // 1000. It must be listed unchanged, tags included.
    const QString markup = QStringLiteral("<b>Loud</b> ") + QString(1000 - 12, QLatin1Char('x'));
    for (int i = 0; i < 64; ++i)
        QCOMPARE(run(QStringLiteral("device-add"), {"output", QStringLiteral("o%1").arg(i), i == 0 ? markup : "Twin"}),
                 QString());
    // Three entries were there before, the system default among them, so the added devices o0, o1,
    // o2 take the indexes 3, 4, 5.
    QCOMPARE(output->values().size(), 3 + 64);
    QCOMPARE(output->values().at(3), markup);
    // Two devices of one name are both listed; the pick takes the one picked.
    output->setCurrentIndex(5);
    // Index 5 is 3 + 2 and so means o2. A lookup by the name "Twin" would have found o1 first.
    QCOMPARE(stored(Content::HeadsetOutputSetting), hex("o2"));
    for (int i = 0; i < 64; ++i)
        QCOMPARE(run(QStringLiteral("device-remove"), {QStringLiteral("o%1").arg(i)}), QString());
    // 64 devices added and 64 removed give one list change each: fast changes are neither merged
    // nor reported twice.
    QCOMPARE(lists.count(), 128);
    QCOMPARE(output->value(), QStringLiteral("System default"));
    // The picked output is gone and the list shows the default, yet the store keeps the user's
    // choice.
    QCOMPARE(stored(Content::HeadsetOutputSetting), hex("o2"));
    // No input matches a device named "Twin", so the pick stored none.
    QVERIFY(!holds(Content::HeadsetInputSetting));
}

void TestMediaPage::levelMeterFollowsThePage()
{
    QVERIFY(buildPage());
    Content *page = content();
    CoreAudioDevices *audio = devices()->audio();
    SettingsItem *level = item(AudioLevel);
    // A guarded pointer, because the refill further down destroys this timer and the case checks
    // that it is gone.
    QPointer<QTimer> timer = page->levelTimer();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    QCOMPARE(level->level(), 0);

    page->setActive(true);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), Content::LevelIntervalMs);
    QVERIFY(audio->isMetering());
    // The level changes only as the timer ticks, so events have to run before it rises.
    QTRY_VERIFY(level->level() > 0);

    page->setActive(false);
    QVERIFY(!timer->isActive());
    QVERIFY(!audio->isMetering());
    // Compared without a retry: the level must drop to zero within setActive(false) itself, as no
    // further tick will come to clear it.
    QCOMPARE(level->level(), 0);

    // A refill replaces the timer; the new one starts with the page.
    page->setActive(true);
    // Refills the sections while the page is active. Rows taken before this call, such as level,
    // are not used after it.
    m_page->buildSections();
    // No events run since the refill, so the old timer has to be deleted at once; a pending
    // deleteLater() would leave the pointer set.
    QVERIFY(!timer);
    QVERIFY(page->levelTimer());
    QVERIFY(page->levelTimer()->isActive());
    QVERIFY(audio->isMetering());
    // The section going stops the meter.
    m_model.reset();
    // The audio devices do not belong to the page, so this pointer still holds after the model is
    // gone.
    QVERIFY(!audio->isMetering());
}

void TestMediaPage::levelMeterWithoutAudioDevices()
{
    QVERIFY(buildPage());
    // Taken away only after the page is built, so the section and its filled lists exist while the
    // devices behind them do not.
    devices()->removeAudio();
    content()->setActive(true);
    // The timer exists but must not run when there is nothing to measure.
    QVERIFY(!content()->levelTimer()->isActive());
    // Refreshes and picks without devices change nothing.
    SettingsItem *output = item(HeadsetOutputDevice);
    const QStringList before = output->values();
    content()->refreshAudioDevices();
    // Without devices to ask, a refresh keeps the old entries and does not empty the list.
    QCOMPARE(output->values(), before);
}

void TestMediaPage::ringTonePick_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("path");
    // Has three states: true or false is the value expected in the store, and an invalid QVariant
    // means that nothing may be stored at all.
    QTest::addColumn<QVariant>("chosen");

    QTest::newRow("a listed tone") << "Bright" << ":/commscore/sounds/ring_bright.wav" << QVariant(true);
    QTest::newRow("no tone: the path stays") << "No tone" << "" << QVariant(false);
    QTest::newRow("browse: the dialog, nothing stored") << "Choose a file…" << "" << QVariant();
}

void TestMediaPage::ringTonePick()
{
    QFETCH(QString, picked);
    QFETCH(QString, path);
    QFETCH(QVariant, chosen);
    QVERIFY(buildPage());
    SettingsItem *tone = item(RingTone);
    // The shipped tones as the busy-lamp field's alert tone row lists them.
    QCOMPARE(tone->values(), (QStringList{"Choose a file…", "Classic", "Bright", "Soft", "Chime", "Pulse", "No tone"}));
    QSignalSpy dialog(tone, &SettingsItem::openFileDialog);
    // Picks by the shown text, as a user would from the list.
    tone->setValue(picked);
    QCOMPARE(dialog.count(), chosen.isValid() ? 0 : 1);
    QCOMPARE(holds(Content::RingToneChosenSetting), chosen.isValid());
    if (chosen.isValid())
        QCOMPARE(stored(Content::RingToneChosenSetting), chosen.toString());
    QCOMPARE(stored(Content::RingTonePathSetting), path);
    // After "Choose a file…" the row shows the default tone again and not the browse entry, since
    // opening the dialog is no choice by itself.
    QCOMPARE(tone->value(), chosen.isValid() ? picked : QStringLiteral("Chime"));
}

void TestMediaPage::ringToneFile_data()
{
    // Serves as the file's name in the temporary folder and also selects how ringToneFile()
    // prepares it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("taken");

    QTest::newRow("a sound file") << "sound.wav" << true;
    QTest::newRow("upper-case type") << "LOUD.OGG" << true;
    QTest::newRow("no sound type") << "notes.txt" << false;
    QTest::newRow("a folder") << "folder.wav" << false;
    QTest::newRow("a link to a sound file") << "link.wav" << false;
    QTest::newRow("too large") << "large.mp3" << false;
    QTest::newRow("no local file") << "remote" << false;
}

void TestMediaPage::ringToneFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, taken);
    const QString path = m_dir.filePath(kind);
    // Written anew in each row: it is the file of the first row and the target of the link in
    // another.
    QFile sound(m_dir.filePath(QStringLiteral("sound.wav")));
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.write("RIFF");
    sound.close();
    QUrl url = QUrl::fromLocalFile(path);
    if (kind == QLatin1String("folder.wav")) {
        QVERIFY(QDir(m_dir.path()).mkpath(kind));
    } else if (kind == QLatin1String("link.wav")) {
        // Name and target are both acceptable, so being a link is the only reason left to refuse
        // it.
        QVERIFY(QFile::link(sound.fileName(), path));
    } else if (kind == QLatin1String("remote")) {
        url = QUrl(QStringLiteral("https://example.org/tone.wav"));
    } else if (kind != QLatin1String("sound.wav")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit for the large file, four bytes for the others. No sound data is
        // written, and LOUD.OGG is still taken, so the name's type and the size decide and not the
        // content.
        QVERIFY(file.resize(kind == QLatin1String("large.mp3") ? Content::MaximumRingToneFileSize + 1 : 4));
    }
    // With "no tone" stored beforehand, the case can tell listing a browsed file from choosing it:
    // the file joins the list while the shown value stays as it is.
    store(Content::RingToneChosenSetting, false);
    QVERIFY(buildPage());
    SettingsItem *tone = item(RingTone);
    // Takes the place of the file dialog's answer, so no dialog has to open.
    emit tone->fileSelected(url);
    QCOMPARE(stored(Content::RingTonePathSetting), taken ? path : QString());
    // The browsed file is listed by its name; no tone stays chosen until the
    // user picks it.
    QCOMPARE(tone->values().contains(QFileInfo(path).fileName()), taken);
    QCOMPARE(tone->value(), QStringLiteral("No tone"));
    // An address that is no local file is passed over without a message. The other refused kinds,
    // such as notes.txt, get the refusal text.
    QCOMPARE(tone->errorTextId(), int(taken || kind == QLatin1String("remote") ? NoError : RingToneFileRefused));
    QCOMPARE(tone->errorText().isEmpty(), tone->errorTextId() == NoError);
}

void TestMediaPage::ringToneFileGone()
{
    const QString path = m_dir.filePath(QStringLiteral("gone.wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
    file.close();
    store(Content::RingTonePathSetting, path);
    QVERIFY(buildPage());
    SettingsItem *tone = item(RingTone);
    // The stored path alone is enough for the file to be listed and shown, by its file name and
    // without the folder.
    QCOMPARE(tone->value(), QStringLiteral("gone.wav"));
    QCOMPARE(tone->errorTextId(), int(NoError));

    // Gone before Play: nothing plays, and the row says why.
    QVERIFY(QFile::remove(path));
    // The list was filled while the file existed, so the loss is noticed only when the tone is
    // about to play.
    emit item(RingTonePlay)->clicked();
    QCOMPARE(CoreMediaService::instance()->playingSounds(), QStringList());
    QCOMPARE(tone->errorTextId(), int(RingToneNotPlayable));

    // Shown again: the default tone, with a note; the store keeps the path.
    content()->setActive(true);
    // Becoming active checks the file again, which the page did not do by itself when the file was
    // removed.
    QCOMPARE(tone->value(), QStringLiteral("Chime"));
    QVERIFY(!tone->values().contains(QStringLiteral("gone.wav")));
    QCOMPARE(tone->errorTextId(), int(RingToneFileMissing));
    QCOMPARE(stored(Content::RingTonePathSetting), path);
    // Play follows the tone that is shown, here the default, and not the missing path that is
    // still stored.
    emit item(RingTonePlay)->clicked();
    QCOMPARE(CoreMediaService::instance()->playingSounds(),
             QStringList{QStringLiteral(":/commscore/sounds/alert_chime.wav once")});
    content()->setActive(false);
}

void TestMediaPage::ringTonePlay()
{
    QVERIFY(buildPage());
    SettingsItem *tone = item(RingTone);
    SettingsItem *play = item(RingTonePlay);
    tone->setValue(QStringLiteral("Soft"));
    emit play->clicked();
    emit play->clicked();
    // Played twice: one handle, started again, not two at once.
    int live = 0;
    // Counts only the entries that are not null, so one that no longer has a handle is not taken
    // for a second tone.
    for (CoreResourceHandle *handle : CoreResourceHandle::sharedHandles())
        live += handle ? 1 : 0;
    QCOMPARE(live, 1);
    QCOMPARE(CoreMediaService::instance()->playingSounds(),
             QStringList{QStringLiteral(":/commscore/sounds/ring_soft.wav once")});
    // The provider's control command tells what plays.
    QString outcome;
    // The return value is the error text and stays empty; the answer itself comes back through the
    // last argument.
    QCOMPARE(ProviderCommands::run(QStringLiteral("sounds"), {}, &outcome), QString());
    QCOMPARE(outcome, QStringLiteral(":/commscore/sounds/ring_soft.wav once"));

    // While the core is busy with sound the button is off.
    QCOMPARE(run(QStringLiteral("media-busy"), {QStringLiteral("on")}), QString());
    // The button follows the busy state on the page as it stands, with no rebuild.
    QVERIFY(!play->isEnabled());
    QCOMPARE(run(QStringLiteral("media-busy"), {QStringLiteral("off")}), QString());
    QVERIFY(play->isEnabled());

    // No tone plays nothing.
    tone->setValue(QStringLiteral("No tone"));
    // Ends the tone played above. Only then does an empty list after the click prove that "No
    // tone" played nothing.
    for (CoreResourceHandle *handle : CoreResourceHandle::sharedHandles())
        delete handle;
    emit play->clicked();
    QCOMPARE(CoreMediaService::instance()->playingSounds(), QStringList());
}

void TestMediaPage::camerasAndQuality()
{
    QVERIFY(buildPage());
    SettingsItem *camera = item(Camera);
    SettingsItem *quality = item(VideoQuality);
    // First start: the current camera is chosen and stored with its quality.
    QCOMPARE(camera->values(), QStringList{QStringLiteral("Integrated Camera")});
    QCOMPARE(camera->value(), QStringLiteral("Integrated Camera"));
    QCOMPARE(camera->currentIndex(), 0);
    // Cameras differ from the audio lists here: the first fill does store the current camera,
    // whereas an audio refresh stores nothing.
    QCOMPARE(stored(Content::CameraSetting), hex("camera-built-in"));
    QCOMPARE(stored(Content::VideoQualitySetting).toInt(), int(CoreItemSource::DefaultLevel));
    QCOMPARE(quality->values(), (QStringList{"Low", "Standard", "High"}));
    QCOMPARE(quality->value(), QStringLiteral("Standard"));
    QCOMPARE(quality->values().value(quality->currentIndex()), QStringLiteral("Standard"));

    // A camera plugged in; the user picks it and its best quality.
    QCOMPARE(run(QStringLiteral("device-add"), {"camera", "cam-2", "USB <i>Camera</i>"}), QString());
    QCOMPARE(camera->values(), (QStringList{"Integrated Camera", "USB <i>Camera</i>"}));
    // Plugging in a camera only lengthens the list; the chosen one stays until the user picks
    // another.
    QCOMPARE(camera->value(), QStringLiteral("Integrated Camera"));
    camera->setCurrentIndex(1);
    QCOMPARE(stored(Content::CameraSetting), hex("cam-2"));
    // The pick has to reach the video device as well as the store.
    QCOMPARE(devices()->video()->currentItem()->identity(), QByteArray("cam-2"));
    // The qualities belong to the chosen camera: this one offers one more than the built-in
    // camera, so the list is refilled with the pick.
    QCOMPARE(quality->values(), (QStringList{"Low", "Standard", "High", "HD"}));
    // Read after the camera pick, so that the check below counts the quality change alone, which
    // must be applied exactly once.
    const int applied = devices()->video()->applyCount();
    quality->setCurrentIndex(3);
    // The level is stored and not the place in the list: the entry at index 3 stands for level 31.
    QCOMPARE(stored(Content::VideoQualitySetting).toInt(), 31);
    QCOMPARE(devices()->video()->currentItem()->currentLevel(), 31);
    QCOMPARE(devices()->video()->applyCount(), applied + 1);

    // A language change names the qualities anew and keeps the choice.
    QTranslator german;
    QVERIFY(german.load(GeneralSettingsContent::cataloguePath(QStringLiteral("de"))));
    QCoreApplication::installTranslator(&german);
    QTRY_COMPARE(quality->values().value(0), QStringLiteral("Niedrig"));
    QCOMPARE(quality->currentIndex(), 3);
    QCoreApplication::removeTranslator(&german);
    // Waits until the English names are back, so the translator is out of use before it goes out
    // of scope.
    QTRY_COMPARE(quality->values().value(0), QStringLiteral("Low"));
}

void TestMediaPage::cameraGoneAndTwins()
{
    // Both are added before the page is built, so the first fill lists them after the built-in
    // camera, at the indexes 1 and 2.
    QCOMPARE(run(QStringLiteral("device-add"), {"camera", "cam-2", "Twin"}), QString());
    QCOMPARE(run(QStringLiteral("device-add"), {"camera", "cam-3", "Twin"}), QString());
    QVERIFY(buildPage());
    SettingsItem *camera = item(Camera);
    // Two cameras of one name: the name stores the first one.
    camera->setCurrentIndex(2);
    // Index 2 is cam-3, but its name is looked up from the front and cam-2 comes first. The audio
    // outputs in manyDevicesAndFastChanges() go by the index instead.
    QCOMPARE(stored(Content::CameraSetting), hex("cam-2"));
    // The stored camera unplugged: the first camera is shown, nothing stored.
    QCOMPARE(run(QStringLiteral("device-remove"), {"cam-2"}), QString());
    QCOMPARE(camera->values(), (QStringList{"Integrated Camera", "Twin"}));
    QCOMPARE(camera->value(), QStringLiteral("Integrated Camera"));
    QCOMPARE(camera->currentIndex(), 0);
    // The "Twin" still listed is cam-3. It does not take the place of the stored camera, although
    // it has the same name.
    QCOMPARE(stored(Content::CameraSetting), hex("cam-2"));
}

void TestMediaPage::alternateModeSwitches()
{
    CoreAccount *account = m_core.account();
    QVERIFY(buildPage(SettingsContext::forAlternateMode(account, account->configuration())));
    // In this context a switch stands at the end of each section, in place of the ring rows and of
    // the video quality.
    QCOMPARE(idsOf(section(SettingsSectionType::AudioDevices)->items()),
             (QList<int>{Headset, HeadsetOutputDevice, HeadsetInputDevice, Speakers, SpeakersOutputDevice,
                         SpeakersInputDevice, AudioLevel, AudioSectionSwitch}));
    QCOMPARE(idsOf(section(SettingsSectionType::VideoDevices)->items()), (QList<int>{Camera, VideoSectionSwitch}));
    // No account's settings in this mode: the switches keep the local ones.
    for (const int textId : {int(AudioSectionSwitch), int(VideoSectionSwitch)}) {
        const int id = textId == AudioSectionSwitch ? Content::AudioSwitchSetting : Content::VideoSwitchSetting;
        SettingsItem *toggle = item(textId);
        QVERIFY(!toggle->isOn());
        // The store's change shows; the user's change is stored.
        CoreSettingsScope local = CoreSettingsStore::open(CoreSettingsStore::ContextScope, nullptr);
        local.write(UserSettingKey(id), true);
        // The page hears of the store's change by itself; the retry gives events time to bring it
        // to the row.
        QTRY_VERIFY(toggle->isOn());
        toggle->setOn(false);
        // The fallback is true, so a missing key would read as true and only a false that was
        // really written passes.
        QCOMPARE(local.read(UserSettingKey(id), true).toBool(), false);
        // holds() looks in the account's settings, which must stay untouched when the change goes
        // to the local ones.
        QVERIFY(!holds(id));
    }
}

void TestMediaPage::commandButton()
{
    CoreControl::setConfigurationValue(Content::MediaCommandConfiguration, true);
    QVERIFY(buildPage());
    SettingsItem *button = item(MediaCommandButton);
    QVERIFY(button);
    // The button holds no state of its own here: a click triggers this action, and the action's
    // enabled state shows on the button.
    QAction *action = m_registry->action(Content::MediaCommandAction);
    QVERIFY(action);
    QSignalSpy triggered(action, &QAction::triggered);
    action->setEnabled(true);
    emit button->clicked();
    QCOMPARE(triggered.count(), action->isEnabled() ? 1 : 0);
    action->setEnabled(false);
    // Checked in both directions and without a rebuild, so the button has to follow the action's
    // changes while the page exists.
    QVERIFY(!button->isEnabled());
    action->setEnabled(true);
    QVERIFY(button->isEnabled());
}

void TestMediaPage::pageInTheSettingsView()
{
    // Drops what earlier cases may have collected, so that only warnings from showing this page
    // count.
    m_warnings->clear();
    CoreControl::setConfigurationValue(Content::MediaCommandConfiguration, true);
    // A name of 1000 wide letters in a view 420 wide puts the layout under strain; any QML warning
    // it causes fails the case.
    QCOMPARE(run(QStringLiteral("device-add"), {"output", "usb", QString(1000, QLatin1Char('W'))}), QString());
    QVERIFY(buildPage());
    // A local object, so the view is gone before cleanup() destroys the model it shows.
    SettingsViewHost host(sharedQmlEngine(), QSize(420, 1200));
    QQuickItem *view = host.view();
    QVERIFY2(view, qPrintable(host.errorString()));
    QVERIFY(host.showModel(m_model.get()));
    m_model->activatePage(SettingsPageType::Media);
    // The view creates its rows while events run, hence the retries. Finding these two shows that
    // the meter and the file choice were really built.
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsLevel")));
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsFileChoice")));
    // The meter runs while the page is shown.
    QTRY_VERIFY(item(AudioLevel)->level() > 0);
    // Changes the device lists while the view is bound to them, which a page that is only built
    // never goes through.
    QCOMPARE(run(QStringLiteral("headset"), {QStringLiteral("on")}), QString());
    // Lets the queued updates run first, so that a warning they cause is collected before the
    // check.
    QCoreApplication::processEvents();
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

// Creates the application object before the test object, so m_core is constructed with an
// application in place. The moc file has to follow because the class with Q_OBJECT is defined in
// this source file.
QTEST_MAIN(TestMediaPage)
#include "tst_mediapage.moc"
