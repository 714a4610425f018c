// The audio-device submenu over the account's audio helper: its two
// entries, the check that follows a headset plugged in or removed on the
// provider's side, the user's pick, and its texts after a language change.

#include "commscore/media/CoreAudioDevice.h"
#include "commscore/provider/ProviderCommands.h"
#include "menus/actions/TwoChoiceMenu.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "tests/support/SignedInCore.h"
#include "ui/mainwindow/MediaAudioHelper.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Answers every text of the menu with a marked copy.
class MarkingTranslator : public QTranslator
{
public:
    // A translator with no catalogue loaded calls itself empty, and installTranslator() then
    // returns false and sends no language change. Answering false gets this one installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null text means "no translation here", so texts of other contexts fall through to
        // their source text.
        if (qstrcmp(context, "TwoChoiceMenu") != 0)
            return QString();
        return QLatin1Char('<') + QString::fromUtf8(sourceText) + QLatin1Char('>');
    }
};

} // namespace

// The signed-in core and its audio device last for the whole run, while the helper and the menu
// over them are made anew for each test. The tests therefore change the state either on the
// device, through a provider command or by triggering an entry, and then compare the two checks
// with the device.
class TestAudioDeviceMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buildsOnceAndFollowsTheDevice();
    void pickingAnEntry_data();
    void pickingAnEntry();
    void followsItsStateBinder();
    void languageChangeRetitlesTheItems();

private:
    CoreAudioDevice *device() const { return m_core.account()->audioDevice(); }

    SignedInCore m_core{QStringLiteral("audio-menu@lumeris.test"), QStringLiteral("Ines Duarte")};
    // Declared before the menu, which is given a bare pointer to it, so the menu is also destroyed
    // first.
    std::unique_ptr<MediaAudioHelper> m_helper;
    std::unique_ptr<TwoChoiceMenu> m_menu;
};

void TestAudioDeviceMenu::initTestCase()
{
    // When a check fails in here Qt Test runs none of the tests, so they can use device() without
    // asking for null.
    QVERIFY(m_core.start());
    QVERIFY(device());
}

void TestAudioDeviceMenu::init()
{
    // The device outlives each test, and a row such as "headset again" leaves the headset on. It
    // is switched off before the new helper and menu look at it.
    device()->setHeadset(false);
    m_helper = std::make_unique<MediaAudioHelper>(device());
    m_menu = std::make_unique<TwoChoiceMenu>(0, m_helper.get(), nullptr);
}

void TestAudioDeviceMenu::cleanup()
{
    m_menu.reset();
    m_helper.reset();
}

void TestAudioDeviceMenu::buildsOnceAndFollowsTheDevice()
{
    MenuBarItem *root = m_menu->menuItem();
    QVERIFY(root);
    // A second call must hand back the same item, not build another submenu.
    QCOMPARE(m_menu->menuItem(), root);
    MenuModel *entries = root->menuModel();
    QVERIFY(entries);
    QCOMPARE(entries->count(), 2);
    QCOMPARE(entries->itemAt(0), m_menu->firstChoice());
    QCOMPARE(entries->itemAt(1), m_menu->secondChoice());
    QVERIFY(!root->text().isEmpty());
    QVERIFY(m_menu->firstChoice()->isCheckable());
    // Speakers to start with: no headset.
    QVERIFY(!m_menu->firstChoice()->isChecked());
    QVERIFY(m_menu->secondChoice()->isChecked());

    // The provider's side plugs a headset in, then removes it: the check
    // follows, and the helper is told nothing back.
    QSignalSpy helperAnnounced(m_helper.get(), &MediaAudioHelper::usingHeadsetChanged);
    // An empty answer from the command stands for success here; any text would fail the
    // comparison.
    QCOMPARE(ProviderCommands::run(QStringLiteral("headset"), {QStringLiteral("on")}), QString());
    QVERIFY(m_menu->firstChoice()->isChecked());
    QVERIFY(!m_menu->secondChoice()->isChecked());
    QCOMPARE(ProviderCommands::run(QStringLiteral("headset"), {QStringLiteral("off")}), QString());
    QVERIFY(!m_menu->firstChoice()->isChecked());
    QVERIFY(m_menu->secondChoice()->isChecked());
    // One announcement for "on" and one for "off". A menu that wrote the moved check back to the
    // helper would push the count above 2.
    QCOMPARE(helperAnnounced.count(), 2);
    QCOMPARE(entries->count(), 2);
}

void TestAudioDeviceMenu::pickingAnEntry_data()
{
    QTest::addColumn<bool>("headsetBefore");
    QTest::addColumn<bool>("pickHeadset");
    QTest::addColumn<bool>("headsetAfter");
    // How often the helper announced a choice: picking the checked entry
    // again reaches no one.
    QTest::addColumn<int>("announced");

    // Traced: the headset is off, the first entry is triggered, the device then has the headset
    // on, and the helper has announced it once.
    QTest::newRow("speakers to headset") << false << true << true << 1;
    QTest::newRow("headset to speakers") << true << false << false << 1;
    // The helper announces even an unchanged value when it is set, so a count of 0 means that the
    // pick stopped in the menu.
    QTest::newRow("headset again") << true << true << true << 0;
    QTest::newRow("speakers again") << false << false << false << 0;
}

void TestAudioDeviceMenu::pickingAnEntry()
{
    QFETCH(bool, headsetBefore);
    QFETCH(bool, pickHeadset);
    QFETCH(bool, headsetAfter);
    QFETCH(int, announced);
    device()->setHeadset(headsetBefore);
    // The submenu is built after the device has its starting state and before the spy is placed,
    // so only the pick itself is counted.
    m_menu->menuItem();
    QSignalSpy helperAnnounced(m_helper.get(), &MediaAudioHelper::usingHeadsetChanged);

    MenuBarItem *picked = pickHeadset ? m_menu->firstChoice() : m_menu->secondChoice();
    picked->trigger();
    QCOMPARE(device()->isHeadset(), headsetAfter);
    QCOMPARE(helperAnnounced.count(), announced);
    // Exactly one entry stays checked, the device's.
    QCOMPARE(m_menu->firstChoice()->isChecked(), headsetAfter);
    QCOMPARE(m_menu->secondChoice()->isChecked(), !headsetAfter);
}

void TestAudioDeviceMenu::followsItsStateBinder()
{
    MenuBarItem *root = m_menu->menuItem();
    // Both votes below come from this one object, so the later true takes the place of its own
    // false.
    QObject voter;
    m_menu->stateBinder()->setFirstKindVote(false, &voter);
    QVERIFY(!root->isEnabled());
    QVERIFY(!m_menu->firstChoice()->isEnabled());
    QVERIFY(!m_menu->secondChoice()->isEnabled());
    m_menu->stateBinder()->setFirstKindVote(true, &voter);
    QVERIFY(root->isEnabled());
    QVERIFY(m_menu->secondChoice()->isEnabled());
}

void TestAudioDeviceMenu::languageChangeRetitlesTheItems()
{
    // Made over the same helper, and gone when the test returns, before cleanup() drops that
    // helper.
    TwoChoiceMenu popupMenu(1, m_helper.get(), nullptr);
    // The titles of the two menus sit at 0 and 3, the entries of the first menu at 1 and 2. The
    // checks below rely on these places.
    QList<MenuBarItem *> items{m_menu->menuItem(), m_menu->firstChoice(), m_menu->secondChoice(),
                               popupMenu.menuItem()};
    QStringList before;
    for (MenuBarItem *item : items)
        before << item->text();
    // The two creators' titles differ.
    QVERIFY(before.at(0) != before.at(3));

    // If a check below fails and returns early, the destructor still takes the translator out of
    // the application.
    MarkingTranslator translator;
    // No event loop runs between this call and the checks, so the items must have their new texts
    // by the time it returns.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    for (int index = 0; index < items.size(); ++index)
        QCOMPARE(items.at(index)->text(), QLatin1Char('<') + before.at(index) + QLatin1Char('>'));
    // Removing it is a language change as well: each text must come back without its marks, which
    // fails if an item translated its shown text instead of the source text.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    for (int index = 0; index < items.size(); ++index)
        QCOMPARE(items.at(index)->text(), before.at(index));
}

// The macro makes the application object that the translator is installed on. The moc include
// after it is needed because the test class is declared in a .cpp file.
QTEST_MAIN(TestAudioDeviceMenu)
#include "tst_audiodevicemenu.moc"
