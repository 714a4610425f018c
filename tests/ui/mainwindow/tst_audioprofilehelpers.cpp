// The audio-device and profile-picture helpers over the stand-in core: the
// device mode kept across runs in global stored setting 45 (never replaced
// by 0 when the device went first), the headset and switch values, the
// helpers the UI controller makes by the configuration, and the
// show-pictures choice in the account's stored setting 1.

#include "ui/mainwindow/badges/ProfilePictureHelper.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/MediaAudioHelper.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/media/CoreAudioDevice.h"
#include "commscore/settings/CoreSettingsStore.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Values = QHash<int, QVariant>;

// An invalid value comes back when nothing is stored under the key, which lets the tests tell
// "never stored" from a stored 0.
QVariant globalSetting(int key)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(key), QVariant());
}

// Writing an invalid value serves as clearing the key: globalSetting() then reads it as not
// stored.
void writeGlobalSetting(int key, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    scope.write(scope.makeKey(key), value);
}

} // namespace

// One core guard serves the whole run, and each test makes its own account. The global store is
// shared between the tests, so the device mode is cleared before each one. Where the end of a
// helper matters, it is held by a pointer or an inner block, because its destructor is what writes
// the mode.
class TestAudioProfileHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstRunKeepsTheDeviceModeAndStoresIt();
    void storedModeGoesBackOnTheDevice();
    void deviceGoneBeforeDestructionKeepsTheStoredMode();
    void withoutDeviceEverythingIsOff();
    void headsetAndSwitch();
    void controllerMakesTheHelpersByConfiguration_data();
    void controllerMakesTheHelpersByConfiguration();
    void profilePicturesChoice();

private:
    std::unique_ptr<CoreAccount> makeAccount(const Values &configuration = {});

    // Declared before the account, so that it is destroyed after it.
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<CoreAccount> m_account;
};

void TestAudioProfileHelpers::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void TestAudioProfileHelpers::init()
{
    // Without this, a mode stored by one test, such as the 3 of the first run, would be put on the
    // device of the next.
    writeGlobalSetting(MediaAudioHelper::DeviceModeSetting, QVariant());
}

void TestAudioProfileHelpers::cleanup()
{
    // The account goes first, so no account of this test is left when the core control is reset.
    m_account.reset();
    CoreControl::reset();
}

std::unique_ptr<CoreAccount> TestAudioProfileHelpers::makeAccount(const Values &configuration)
{
    return std::make_unique<CoreAccount>(QStringLiteral("audio@lumeris.test"), QStringLiteral("Audio"),
                                         configuration, Values());
}

void TestAudioProfileHelpers::firstRunKeepsTheDeviceModeAndStoresIt()
{
    m_account = makeAccount();
    CoreAudioDevice *device = m_account->audioDevice();
    QVERIFY(device);
    auto helper = std::make_unique<MediaAudioHelper>(device);
    // With nothing stored the helper must leave the device's own mode alone.
    QCOMPARE(device->mode(), CoreAudioDevice::DefaultMode);
    QCOMPARE(helper->deviceMode(), CoreAudioDevice::DefaultMode);

    QSignalSpy modeChanged(helper.get(), &MediaAudioHelper::deviceModeChanged);
    // Set on the device and not through the helper, so the signal shows that the helper passes on
    // changes it did not make.
    device->setMode(3);
    QCOMPARE(modeChanged.count(), 1);
    QCOMPARE(modeChanged.first().value(0).toInt(), 3);
    // The mode goes to the store only at the end.
    QVERIFY(!globalSetting(MediaAudioHelper::DeviceModeSetting).isValid());
    // The device is still there at this point, so the destructor can read its mode, 3, and store
    // it.
    helper.reset();
    QCOMPARE(globalSetting(MediaAudioHelper::DeviceModeSetting).toInt(), 3);
}

void TestAudioProfileHelpers::storedModeGoesBackOnTheDevice()
{
    // Stored before the helper is made, because the helper puts the mode on the device in its
    // constructor: 2 is already there on the next check.
    writeGlobalSetting(MediaAudioHelper::DeviceModeSetting, 2);
    m_account = makeAccount();
    MediaAudioHelper helper(m_account->audioDevice());
    QCOMPARE(m_account->audioDevice()->mode(), 2);
    helper.setDeviceMode(4);
    QCOMPARE(m_account->audioDevice()->mode(), 4);
}

void TestAudioProfileHelpers::deviceGoneBeforeDestructionKeepsTheStoredMode()
{
    writeGlobalSetting(MediaAudioHelper::DeviceModeSetting, 2);
    m_account = makeAccount();
    auto helper = std::make_unique<MediaAudioHelper>(m_account->audioDevice());
    // The device is deleted under a living helper. The account's pointer to it turns null, and the
    // helper has to notice the loss as well.
    delete m_account->audioDevice();
    QVERIFY(!m_account->audioDevice());

    QSignalSpy headset(helper.get(), &MediaAudioHelper::usingHeadsetChanged);
    // From here on the getters answer 0 or false, and the setters change and announce nothing.
    QCOMPARE(helper->deviceMode(), 0);
    QVERIFY(!helper->deviceSwitch());
    QVERIFY(!helper->usingHeadset());
    helper->setIsUsingHeadset(true);
    // This 5 must be dropped. At the end the store holds neither it nor the 0 that deviceMode()
    // reports, but still the 2 from before.
    helper->setDeviceMode(5);
    QCOMPARE(headset.count(), 0);

    helper.reset();
    QCOMPARE(globalSetting(MediaAudioHelper::DeviceModeSetting).toInt(), 2);
}

void TestAudioProfileHelpers::withoutDeviceEverythingIsOff()
{
    writeGlobalSetting(MediaAudioHelper::DeviceModeSetting, 2);
    {
        // The helper lives in its own block so that its destructor has run before the store is
        // read again.
        MediaAudioHelper helper(nullptr);
        QCOMPARE(helper.deviceMode(), 0);
        QVERIFY(!helper.usingHeadset());
    }
    QCOMPARE(globalSetting(MediaAudioHelper::DeviceModeSetting).toInt(), 2);
}

void TestAudioProfileHelpers::headsetAndSwitch()
{
    m_account = makeAccount();
    CoreAudioDevice *device = m_account->audioDevice();
    MediaAudioHelper helper(device);
    QSignalSpy headset(&helper, &MediaAudioHelper::usingHeadsetChanged);
    QSignalSpy switched(&helper, &MediaAudioHelper::deviceSwitchChanged);

    helper.setIsUsingHeadset(true);
    // The same value a second time is announced again: the helper does not compare it with the
    // last one, so a caller that wants silence must check first.
    helper.setIsUsingHeadset(true);
    QCOMPARE(headset.count(), 2);
    QCOMPARE(headset.last().value(0).toBool(), true);
    QVERIFY(helper.usingHeadset());
    // The headset is removed on the device: the helper reports it once.
    device->setHeadset(false);
    // Two from the setter calls and one from the device make 3. A helper that also wrote the value
    // back would give more.
    QCOMPARE(headset.count(), 3);
    QCOMPARE(headset.last().value(0).toBool(), false);
    QVERIFY(!helper.isHeadsetConnected());

    helper.setDeviceSwitch(true);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.first().value(0).toBool(), true);
    QVERIFY(helper.deviceSwitch());
}

void TestAudioProfileHelpers::controllerMakesTheHelpersByConfiguration_data()
{
    // The columns after the two inputs say whether the controller is expected to make each helper.
    QTest::addColumn<Values>("configuration");
    QTest::addColumn<bool>("withDevice");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<bool>("presence");
    QTest::newRow("nothing configured") << Values{} << true << false << false;
    // Either of 124 and 131 is enough for the audio helper, but the account must have a device
    // too: with 124 on and no device the row expects none.
    QTest::newRow("audio calls") << Values{{124, true}} << true << true << false;
    QTest::newRow("audio device") << Values{{131, true}} << true << true << false;
    QTest::newRow("audio calls, no device") << Values{{124, true}} << false << false << false;
    // Id 12 brings the presence helper alone; the device that is present here does not bring the
    // audio helper with it.
    QTest::newRow("presence") << Values{{12, true}} << true << false << true;
}

void TestAudioProfileHelpers::controllerMakesTheHelpersByConfiguration()
{
    // The alias is needed, because QFETCH is a macro and the comma in QHash<int, QVariant> would
    // split its argument.
    QFETCH(Values, configuration);
    QFETCH(bool, withDevice);
    QFETCH(bool, audio);
    QFETCH(bool, presence);
    // Has to come before the account is made, which either gets its audio device then or goes
    // without one.
    CoreControl::setAccountsWithoutAudioDevice(!withDevice);
    m_account = makeAccount(configuration);
    UiController controller(m_account.get(), m_account->coreServiceRef(), nullptr, nullptr);
    // The configuration and the picture helper are there in every row, even with nothing
    // configured.
    QVERIFY(controller.configXml());
    QVERIFY(controller.profilePictureHelper());
    QCOMPARE(controller.mediaAudioHelper() != nullptr, audio);
    QCOMPARE(controller.presenceHelper() != nullptr, presence);
}

void TestAudioProfileHelpers::profilePicturesChoice()
{
    m_account = makeAccount();
    // Opens the store anew on each call, in the scope of this account, so it sees what was written
    // and not what a helper remembers.
    auto readStored = [this] {
        const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account.get());
        return scope.read(scope.makeKey(ProfilePictureHelper::ShowPicturesSetting), QVariant());
    };
    {
        // init() clears only the global device mode. The picture choice sits in the account's
        // scope and is cleared here, so that the first helper meets no stored choice.
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account.get());
        scope.write(scope.makeKey(ProfilePictureHelper::ShowPicturesSetting), QVariant());
    }
    ProfilePictureHelper first(m_account.get());
    QVERIFY(first.showProfilePictures());
    // The default is written back at once.
    QCOMPARE(readStored(), QVariant(true));

    QSignalSpy changed(&first, &ProfilePictureHelper::showProfilePicturesChanged);
    first.setShowProfilePictures(false);
    first.setShowProfilePictures(false);
    // Both calls are announced although the second changes nothing.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(readStored(), QVariant(false));

    // A later helper reads the choice; the controller forwards a new one.
    UiController controller(m_account.get(), m_account->coreServiceRef(), nullptr, nullptr);
    // The controller has a picture helper of its own. It can know of the false only from the
    // store, where the first helper wrote it.
    QVERIFY(!controller.profilePictureHelper()->showProfilePictures());
    controller.setShowProfilePictures(true);
    QVERIFY(controller.profilePictureHelper()->showProfilePictures());
    // The choice made through the controller must reach both its helper and the store.
    QCOMPARE(readStored(), QVariant(true));
}

QTEST_MAIN(TestAudioProfileHelpers)
#include "tst_audioprofilehelpers.moc"
