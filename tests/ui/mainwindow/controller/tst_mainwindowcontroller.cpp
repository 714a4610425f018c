// The main window with its real page over the stand-in core: a signed-in
// account's name and own presence, the account menu with Sign Out and Exit,
// the close button that never closes, the stored place and height, and the
// minimum height the provider's configuration asks for. Any QML warning
// fails the test. With LUMERIS_SCREENSHOT_DIR set, the page is saved there.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreHandle.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactListOrder.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/model/CoreOrderProxy.h"
#include "commscore/model/CoreSortProxy.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "ui/framework/window/ToolTip.h"
#include "commscore/timeline/CoreCallLogService.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "platform/OutsideText.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/FocusHelper.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/PresenceHelper.h"

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QQmlContext>
#include <QQmlProperty>
#include <QFont>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QScreen>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

#include <memory>

namespace {

// Every Text item of the page that shows exactly `text`.
int countTexts(QQuickItem *root, const QString &text)
{
    int found = 0;
    // The class name is compared exactly. QML gives a Text that declares properties of its own a
    // generated class name, and such an item is not counted. isVisible is false as well when an
    // ancestor is hidden, but it does not need the window to be shown.
    if (qstrcmp(root->metaObject()->className(), "QQuickText") == 0
        && root->property("text").toString() == text && root->isVisible())
        ++found;
    // Walks the visual children rather than the QObject children, so it also reaches items whose
    // visual parent differs from their owner.
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        found += countTexts(child, text);
    return found;
}

QVariant readGlobalSetting(int id)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // A setting that was never stored comes back as an invalid QVariant, whose toInt() is 0.
    return scope.read(scope.makeKey(id), QVariant());
}

void writeGlobalSetting(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but the caller
    // goes on with its next line.
    QVERIFY(scope.write(scope.makeKey(id), value));
}

// The entries of `model` and its submenus that show a key sequence.
void collectShortcutEntries(MenuModel *model, QList<MenuBarItem *> *entries)
{
    // The check for null lets callers pass a menu that does not exist, which adds nothing. Entries
    // are appended, so several menus can be gathered into one list.
    for (int row = 0; model && row < model->count(); ++row) {
        MenuBarItem *item = model->itemAt(row);
        if (!item || !item->isVisible() || item->isSeparator())
            continue;
        // An entry with a submenu is only a way in: its children are collected, and a key sequence
        // of its own is passed over.
        if (item->menuModel())
            collectShortcutEntries(item->menuModel(), entries);
        else if (!item->shortcut().isEmpty())
            entries->append(item);
    }
}

bool isStandardEditKey(const QKeySequence &sequence)
{
    for (QKeySequence::StandardKey key :
         {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll}) {
        // The platform may bind several sequences to one edit command, such as Ctrl+C and
        // Ctrl+Insert for Copy, so the whole list of bindings is searched.
        if (QKeySequence::keyBindings(key).contains(sequence))
            return true;
    }
    return false;
}

} // namespace

class TestMainWindowController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void isAWindowOfItsOwn();
    void destroyWindowDeletesAtOnce();
    void pageShowsTheSignedInAccount();
    void ownPresenceFollowsTheCore();
    void listOptionIsKeptAndTold();
    void contactOrderFollowsTheOptions();
    void presenceTexts_data();
    void presenceTexts();
    void accountMenuHoldsSignOutAndExit();
    void closeButtonKeepsTheWindow();
    void placeAndHeightAreStoredAndRestored();
    void firstStartIsCentredAtTheMinimumHeight();
    void minimumHeightFollowsTheConfiguration_data();
    void minimumHeightFollowsTheConfiguration();
    void presenceMenuPublishesTheChosenState();
    void pageReachesTheFocusHelper();
    void shownShortcutsWorkInThePage();
    void tabReachesTheSearchField();
    void toolTipsTakeTheStyle();
    void toolTipsFollowTheShowTooltipsSetting();
    void availabilityFollowsTheCore();
    void advancedPresenceDialogFromThePresenceMenu_data();
    void advancedPresenceDialogFromThePresenceMenu();

private:
    std::unique_ptr<MainWindowController> makeController();
    QImage grab(QQuickItem *item);

    // The name and address are what pageShowsTheSignedInAccount expects to read on the page, down
    // to the initials.
    SignedInCore m_core{QStringLiteral("main@lumeris.test"), QStringLiteral("Morgan de Vries Lind")};
    // Created once with the core's owner and lent to the controllers, so a spy on one of its
    // actions sees that same action whichever window triggers it.
    ActionRegistry *m_registry = nullptr;
    CoreSession *m_session = nullptr;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void TestMainWindowController::initTestCase()
{
    // The inner function registers the QML types and builds the registry while the pages are being
    // set up. Both must be there before the first controller loads its page.
    QVERIFY(m_core.start([this](QObject *owner) {
        return setUpPages(owner, m_warnings, [this, owner] {
            registerQmlTypes();
            m_registry = createAppActionRegistry(owner);
        });
    }));
    // Taken after start() has succeeded, as the session comes from the started core.
    m_session = m_core.session();
}

void TestMainWindowController::cleanupTestCase()
{
    m_warnings.reset();
}

void TestMainWindowController::cleanup()
{
    // Checked after each data row, once the test's local window has been destroyed, so warnings
    // from tearing the page down count as well as those from showing it.
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
    // The presence lives in the core, not in the window. Without this the next test would start
    // with the last one's state, while several expect Available.
    CoreControl::setOwnPresence(PresenceState::Available);
    // These are the configuration values that the tests of this class set. A test that sets
    // another one has to add it here, or it will leak into the tests after it.
    for (int id : {462, 465, 418, 420, 483, 12, 13, 17, 125, 384, 497})
        CoreControl::setConfigurationValue(id, QVariant());
}

std::unique_ptr<MainWindowController> TestMainWindowController::makeController()
{
    return std::make_unique<MainWindowController>(m_session, nullptr, m_registry, nullptr, nullptr,
                                                  false);
}

QImage TestMainWindowController::grab(QQuickItem *item)
{
    return Screenshots::grabItem(item);
}

void TestMainWindowController::isAWindowOfItsOwn()
{
    // With no session, registry or UI controller, the constructor has to cope with nulls
    // throughout.
    MainWindowController controller(nullptr, nullptr, nullptr, nullptr, nullptr, false);
    QCOMPARE(controller.title(), QStringLiteral("Lumeris"));
    // As the context object, the controller lends its properties to the page under their bare
    // names. Another object here would leave the page's bindings unresolved.
    QCOMPARE(controller.windowContext()->contextObject(), &controller);
    QCOMPARE(controller.engine(), sharedQmlEngine());
    // Without an account there is nobody to show.
    QCOMPARE(controller.ownDisplayName(), QString());
    QCOMPARE(controller.ownPresenceState(), int(PresenceState::Unknown));
}

void TestMainWindowController::destroyWindowDeletesAtOnce()
{
    // Held by a QPointer and not by a unique_ptr, because destroyWindow deletes the window itself
    // and a second owner would delete it again.
    QPointer<MainWindowController> controller =
        new MainWindowController(nullptr, nullptr, nullptr, nullptr, nullptr, false);
    QSignalSpy destroyed(controller.data(), &QObject::destroyed);
    controller->destroyWindow();
    // No event loop runs between the call and this check, so a deleteLater would fail here.
    QCOMPARE(destroyed.count(), 1);
    QVERIFY(controller.isNull());
}

void TestMainWindowController::pageShowsTheSignedInAccount()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    // The spy must stand before the context is published, because publishing is what announces the
    // click mode, once and with false.
    QSignalSpy singleClick(controller.get(), &MainWindowController::singleClickModeChanged);
    QVERIFY(controller->publishContextProperties());
    QCOMPARE(singleClick.count(), 1);
    QCOMPARE(singleClick.first().value(0).toBool(), false);
    controller->show();
    QVERIFY(QTest::qWaitForWindowExposed(controller.get()));

    QCOMPARE(controller->source(), QUrl(MainWindowController::pageUrl()));
    QCOMPARE(controller->ownDisplayName(), QStringLiteral("Morgan de Vries Lind"));
    QCOMPARE(controller->ownUserName(), QStringLiteral("main@lumeris.test"));
    // First letters of the first and the last word: Morgan and Lind give ML, and the words between
    // are left out.
    QCOMPARE(controller->ownInitials(), QStringLiteral("ML"));
    // A caller's name cleaned of an override, as it enters.
    QCOMPARE(controller->callerInitials(OutsideText::name(QStringLiteral("Eve \u202Egnp.exe"))), QStringLiteral("EG"));
    // A telephone number has no letters to take, so the result is empty rather than a digit or a
    // plus sign.
    QCOMPARE(controller->callerInitials(QStringLiteral("+1 555 0100")), QString());
    QCOMPARE(controller->ownPresenceText(), QStringLiteral("Available"));

    QQuickItem *page = controller->rootObject();
    QVERIFY(page);
    // Exactly one, so a name that appears twice on the page fails as well as one that is missing.
    QCOMPARE(countTexts(page, QStringLiteral("Morgan de Vries Lind")), 1);
    // The user name is the name's tooltip.
    QQuickItem *name = page->findChild<QQuickItem *>(QStringLiteral("ownName"));
    QVERIFY(name);
    // ToolTip is an attached property, which QObject::property cannot read. QQmlProperty finds it
    // through the imports of the item's own QML context, so that context has to be passed.
    QCOMPARE(QQmlProperty(name, QStringLiteral("ToolTip.text"), qmlContext(name)).read().toString(),
             QStringLiteral("main@lumeris.test"));
    QCOMPARE(countTexts(page, QStringLiteral("Available")), 1);
    QCOMPARE(countTexts(page, QStringLiteral("ML")), 1);

    const QImage image = grab(page);
    QVERIFY(!image.isNull());
    const QString folder = qEnvironmentVariable("LUMERIS_SCREENSHOT_DIR");
    // The picture is taken and checked for null on every run, but written only when a folder is
    // given.
    if (!folder.isEmpty())
        QVERIFY(image.save(QDir(folder).filePath(QStringLiteral("main-window.png"))));
}

void TestMainWindowController::ownPresenceFollowsTheCore()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(controller->publishContextProperties());
    // Connected after publishing, so that the count covers only the changes the test makes itself.
    QSignalSpy changed(controller.get(), &MainWindowController::ownPresenceChanged);

    // The answer tells whether the core accepted the state, not whether it changed: the same state
    // again also gives 1, while 99 gives 0.
    QCOMPARE(CoreControl::setOwnPresence(PresenceState::DoNotDisturb), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller->ownPresenceState(), int(PresenceState::DoNotDisturb));
    QCOMPARE(controller->ownPresenceText(), QStringLiteral("Do not disturb"));
    QCOMPARE(controller->ownPresenceColorName(), QStringLiteral("SymbolicRed"));
    // The controller's own values are right at once; the page's text is given time to catch up.
    // The window is never shown here, which countTexts does not mind.
    QTRY_COMPARE(countTexts(controller->rootObject(), QStringLiteral("Do not disturb")), 1);

    // The same state again, or no state at all, changes nothing.
    QCOMPARE(CoreControl::setOwnPresence(PresenceState::DoNotDisturb), 1);
    QCOMPARE(CoreControl::setOwnPresence(99), 0);
    QCOMPARE(changed.count(), 1);

    // A published custom state shows its own text in the header.
    QCOMPARE(CoreControl::setOwnPresence(PresenceState::Custom27), 1);
    // Waits for the text on the page, because a custom state brings a text that the fixed states
    // do not have.
    QTRY_COMPARE(countTexts(controller->rootObject(), QStringLiteral("Working remotely")), 1);
}

void TestMainWindowController::listOptionIsKeptAndTold()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(controller->publishContextProperties());
    QVERIFY(!controller->listOption());
    QAbstractItemModel *contacts = controller->contactsProxy();
    QVERIFY(contacts);
    // Kept to compare after the switch, because turning the option on has the list sorted and
    // refreshed and no contact may get lost.
    const int rows = contacts->rowCount();
    QSignalSpy told(controller.get(), &MainWindowController::listOptionChanged);

    controller->setListOption(true);
    QVERIFY(controller->listOption());
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toBool(), true);
    // Sorted and refreshed again, the contact list keeps every row.
    QCOMPARE(contacts->rowCount(), rows);

    controller->setListOption(false);
    QVERIFY(!controller->listOption());
    QCOMPARE(told.count(), 2);
    QCOMPARE(told.at(1).at(0).toBool(), false);
}

// Sort by Availability orders the contact list by the contacts' presence
// (the available first), by Name by their names alone; the choice takes
// hold at once, and a contact whose presence changes moves.
void TestMainWindowController::contactOrderFollowsTheOptions()
{
    CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    const StoredSettingKey key = scope.makeKey(ContactListOrder::StoredOrderKey);
    // Starts from a stored order by name, whatever was stored before, so that the first checks do
    // not depend on a default.
    QVERIFY(scope.write(key, QLatin1String(ContactListOrder::ByName)));
    // Two contacts of their own, at both ends of the names.
    AccountContext *context = m_core.account()->contextHandle();
    QPointer<Contact> aaron = context->addContact(QStringLiteral("c-order-a"), QStringLiteral("aaron@lumeris.test"),
                                                  QStringLiteral("Aaron Aalto"));
    QPointer<Contact> zoe = context->addContact(QStringLiteral("c-order-z"), QStringLiteral("zoe@lumeris.test"),
                                                QStringLiteral("Zoe Zylka"));
    // Guards run in reverse order of declaration: first the one that restores the presences, then
    // the window goes, and last the two contacts are deleted. They therefore outlive the list that
    // shows them, and QPointer makes a contact that is already gone a harmless null.
    const auto drop = qScopeGuard([&] {
        delete aaron.data();
        delete zoe.data();
    });
    std::unique_ptr<MainWindowController> controller = makeController();
    CoreOrderProxy *contacts = controller->contactsProxy();
    QVERIFY(contacts);
    // The list may take a while to fill. Without two rows, first and last would be the same
    // contact and the comparisons below would mean nothing.
    QTRY_VERIFY(contacts->rowCount() >= 2);
    // Contacts are followed by their id, because the rows are what changes in this test.
    const auto idAt = [contacts](int row) {
        return contacts->index(row, 0).data(CoreContactsModel::ContactIdRole).toString();
    };
    const auto rowOf = [contacts, idAt](const QString &id) {
        for (int row = 0; row < contacts->rowCount(); ++row) {
            if (idAt(row) == id)
                return row;
        }
        return -1;
    };
    // True when the bands never fall from one row to the next: 0, 0, 1, 2 is in order, 0, 1, 0 is
    // not. Names inside a band are not looked at.
    const auto bandsInOrder = [contacts] {
        int previous = 0;
        for (int row = 0; row < contacts->rowCount(); ++row) {
            const int state = contacts->index(row, 0).data(CoreContactsModel::PresenceStateRole).toInt();
            const int band = CoreOrderProxy::availabilityBand(state);
            if (band < previous)
                return false;
            previous = band;
        }
        return true;
    };
    // The contacts at the two ends of the order by name are the ones to move, whoever they are.
    // Their states are kept so that the guard can put them back.
    const QString first = idAt(0);
    const QString last = idAt(contacts->rowCount() - 1);
    const int firstState = contacts->index(0, 0).data(CoreContactsModel::PresenceStateRole).toInt();
    const int lastState =
        contacts->index(contacts->rowCount() - 1, 0).data(CoreContactsModel::PresenceStateRole).toInt();
    // Runs also when a check fails half way, so that neither the stored order nor the two
    // presences reach the next test.
    const auto restore = qScopeGuard([&] {
        scope.remove(key);
        CoreControl::setContactPresence(first, firstState);
        CoreControl::setContactPresence(last, lastState);
    });
    // By name, presence moves nobody.
    QCOMPARE(CoreControl::setContactPresence(last, PresenceState::Available), 1);
    QCOMPARE(CoreControl::setContactPresence(first, PresenceState::Offline), 1);
    QCOMPARE(rowOf(first), 0);
    QCOMPARE(rowOf(last), contacts->rowCount() - 1);

    // By availability: the available before the offline, whatever their names.
    QVERIFY(scope.write(key, QLatin1String(ContactListOrder::ByAvailability)));
    // The list learns of the stored choice later, so the role is waited for. Once it has changed
    // the order must already be right, which is why the next two checks do not wait.
    QTRY_COMPARE(contacts->availabilityRole(), int(CoreContactsModel::PresenceStateRole));
    QVERIFY(bandsInOrder());
    QVERIFY(rowOf(last) < rowOf(first));

    // A presence change moves its contact into its band.
    QCOMPARE(CoreControl::setContactPresence(first, PresenceState::Available), 1);
    QTRY_VERIFY(rowOf(first) < rowOf(last));
    QVERIFY(bandsInOrder());

    QVERIFY(scope.write(key, QLatin1String(ContactListOrder::ByName)));
    // Role 0 is how the proxy says that availability plays no part in the order.
    QTRY_COMPARE(contacts->availabilityRole(), 0);
    QCOMPARE(rowOf(first), 0);
    QCOMPARE(rowOf(last), contacts->rowCount() - 1);
}

void TestMainWindowController::presenceTexts_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    QTest::newRow("available") << int(PresenceState::Available) << "Available" << "SymbolicGreen";
    // The idle variant of a state shares its text and colour with the state itself, here as well
    // as for away.
    QTest::newRow("available, idle") << int(PresenceState::AvailableIdle) << "Available" << "SymbolicGreen";
    QTest::newRow("busy") << int(PresenceState::Busy) << "Busy" << "SymbolicRed";
    QTest::newRow("in a call") << int(PresenceState::InACall) << "In a call" << "SymbolicRed";
    QTest::newRow("in a meeting") << int(PresenceState::InAMeeting) << "In a meeting" << "SymbolicRed";
    QTest::newRow("away") << int(PresenceState::Away) << "Away" << "SymbolicOrange";
    QTest::newRow("away, idle") << int(PresenceState::AwayIdle) << "Away" << "SymbolicOrange";
    QTest::newRow("out of office") << int(PresenceState::OutOfOffice) << "Out of office" << "SymbolicOrange";
    QTest::newRow("offline") << int(PresenceState::Offline) << "Offline" << "WidgetOff";
    QTest::newRow("unknown") << int(PresenceState::Unknown) << "Presence unknown" << "WidgetOff";
    // Custom states read as the presence menu names them, in the colour of
    // the menu's icon.
    QTest::newRow("custom, away") << int(PresenceState::Custom25) << "Out to lunch" << "SymbolicOrange";
    QTest::newRow("custom, busy") << int(PresenceState::Custom31) << "In a meeting" << "SymbolicRed";
    // A custom state that has no text falls back to the same text and colour as an unknown one,
    // instead of showing an empty line.
    QTest::newRow("custom without a text") << int(PresenceState::Custom22) << "Presence unknown" << "WidgetOff";
}

void TestMainWindowController::presenceTexts()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QString, color);
    // Both functions are static, so the table is checked without making a window.
    QCOMPARE(MainWindowController::presenceText(state), text);
    QCOMPARE(MainWindowController::presenceColorName(state), color);
    // Every colour name is one of the style's.
    QVERIFY(UiStyle::instance()->colorNames(2).contains(color));
}

void TestMainWindowController::accountMenuHoldsSignOutAndExit()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(controller->publishContextProperties());
    controller->show();
    QVERIFY(QTest::qWaitForWindowExposed(controller.get()));

    // A click on the page's menu button opens it below the button; the
    // button's tooltip then goes and stays away while the pointer rests on
    // the button, so that it never covers the menu.
    auto *button = controller->rootObject()->findChild<QQuickItem *>(QStringLiteral("accountMenuButton"));
    QVERIFY(button);
    const QQmlProperty tooltipShown(button, QStringLiteral("ToolTip.visible"), qmlContext(button));
    // The centre is mapped to the scene, whose coordinates are those of the window, because the
    // mouse functions of Qt Test take a position in the window.
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseMove(controller.get(), centre);
    // The tooltip has to be up before the click. Otherwise the check that it is gone afterwards
    // would hold without the menu having done anything.
    QTRY_VERIFY(tooltipShown.read().toBool());
    QTest::mouseClick(controller.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(controller->rootObject()->property("contextMenuOpen").toBool());
    QVERIFY(!tooltipShown.read().toBool());
    MenuModel *model = controller->menuModel();
    QVERIFY(model);
    // The whole application's menu, which ends with leaving.
    const int count = model->count();
    QVERIFY(count > 2);
    // Counted from the end, so entries added further up do not disturb the test. For a menu of
    // nine rows these are rows 7 and 8.
    QCOMPARE(model->itemAt(count - 2)->property("text").toString(), QStringLiteral("Sign Out"));
    QCOMPARE(model->itemAt(count - 1)->property("text").toString(), QStringLiteral("Exit"));
    QStringList texts;
    for (int row = 0; row < count; ++row)
        texts << model->itemAt(row)->property("text").toString();
    QVERIFY2(texts.contains(QStringLiteral("Options")), qPrintable(texts.join(QLatin1Char(','))));
    const QString folder = qEnvironmentVariable("LUMERIS_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        // Time for the opening menu to settle before the picture, spent only when a picture is
        // wanted.
        QTest::qWait(300);
        // The menu is drawn in the window's popup layer and not inside the page, so the page alone
        // would show no menu.
        const QImage image = grab(controller->contentItem());
        QVERIFY(image.save(QDir(folder).filePath(QStringLiteral("main-window-menu.png"))));
    }

    // The entries are the registry's actions themselves.
    QAction *signOut = m_registry->action(ActionRegistry::ActionSignOut);
    QAction *exit = m_registry->action(ActionRegistry::ActionExit);
    // The spies sit on the registry's actions while the calls go to the controller. One signal
    // each shows that the controller triggers those very actions and no copies.
    QSignalSpy signOutTriggered(signOut, &QAction::triggered);
    QSignalSpy exitTriggered(exit, &QAction::triggered);
    controller->triggerSignOut();
    controller->triggerExit();
    QCOMPARE(signOutTriggered.count(), 1);
    QCOMPARE(exitTriggered.count(), 1);
}

void TestMainWindowController::closeButtonKeepsTheWindow()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(controller->publishContextProperties());
    controller->show();
    QVERIFY(QTest::qWaitForWindowExposed(controller.get()));
    // Turns null if closing deletes the window, which the unique_ptr would not notice.
    QPointer<MainWindowController> guard = controller.get();

    // close() gives false when the window refuses the close event.
    QVERIFY(!controller->close());
    // Lets whatever the refused close has queued run before the guard is asked.
    QCoreApplication::processEvents();
    QVERIFY(!guard.isNull());
    // No system tray headless: the window is minimised rather than hidden.
    QTRY_VERIFY(controller->windowStates() & Qt::WindowMinimized);
}

void TestMainWindowController::placeAndHeightAreStoredAndRestored()
{
    // Pulled inside the screen when it is stored (the test screen is small).
    QPoint stored;
    {
        // The inner block ends the first window's life. The settings are read after it, so they
        // may be written as late as the destructor.
        std::unique_ptr<MainWindowController> controller = makeController();
        QVERIFY(controller->publishContextProperties());
        controller->show();
        QVERIFY(QTest::qWaitForWindowExposed(controller.get()));
        controller->setPosition(70, 60);
        controller->resize(MainWindowController::MaxWidthExcludingTabs, 700);
        // The platform may apply a move or a new size with a delay, so both are awaited before the
        // values to be stored are worked out.
        QTRY_COMPARE(controller->position(), QPoint(70, 60));
        QTRY_COMPARE(controller->height(), 700);
        controller->setCommunicationAreaWidth(500);
        // Worked out while the window still exists, by the placement rules' own function. The x of
        // 70 must come through unchanged; y may be pulled up on a low screen, so it is compared
        // with the clamped value rather than with 60.
        stored = clampedWindowPosition(controller.get());
        QCOMPARE(stored.x(), 70);
    }
    QCOMPARE(readGlobalSetting(39).toInt(), stored.x());
    QCOMPARE(readGlobalSetting(40).toInt(), stored.y());
    QCOMPARE(readGlobalSetting(42).toInt(), 700);
    // The stored width is that of the left area alone. The communication area's width has a
    // setting of its own, read on the next line.
    QCOMPARE(readGlobalSetting(41).toInt(), int(MainWindowController::MaxWidthExcludingTabs));
    QCOMPARE(readGlobalSetting(43).toInt(), 500);
    QCOMPARE(readGlobalSetting(47).toInt(), 2);

    // A second window, which knows the place and sizes only from the settings the first one left
    // behind.
    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(controller->publishContextProperties());
    // The stored height, as far as the (low) test screen has room for it,
    // and no lower than the page can work in.
    QVERIFY(controller->height() <= 700);
    QVERIFY(controller->height() >= controller->compactMinimumHeight());
    QVERIFY(controller->height() <= controller->screen()->availableGeometry().height());
    QCOMPARE(controller->width(), int(MainWindowController::MaxWidthExcludingTabs));
    QCOMPARE(controller->communicationAreaWidth(), 500);
    // Where it goes on the screen is the placement rules' affair (the test
    // screen is smaller than the window's minimum height).
}

void TestMainWindowController::firstStartIsCentredAtTheMinimumHeight()
{
    // The settings outlive the windows, so the values an earlier test stored are cleared to make
    // this a first start.
    for (int id : {39, 40, 41, 42, 43, 47})
        writeGlobalSetting(id, QVariant());
    // A stored width wider than the left area counts as the left area's.
    writeGlobalSetting(41, 900);

    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(controller->publishContextProperties());
    // The page's height, as far as the (low) test screen has room for it.
    QCOMPARE(controller->height(), std::max(std::min(controller->getMinimumHeight(), controller->maximumSize().height()),
                                            controller->minimumSize().height()));
    QCOMPARE(controller->width(), int(MainWindowController::MaxWidthExcludingTabs));
    QCOMPARE(controller->communicationAreaWidth(), int(MainWindowController::DefaultCommunicationAreaWidth));
    const QRect area = controller->screen()->availableGeometry();
    const QPoint centre = controller->frameGeometry().center();
    // Only the horizontal centre is checked. Halving odd widths can shift it by a pixel, hence the
    // small tolerance.
    QVERIFY2(qAbs(centre.x() - area.center().x()) <= 2, qPrintable(QString::number(centre.x())));
}

void TestMainWindowController::minimumHeightFollowsTheConfiguration_data()
{
    QTest::addColumn<QVariantMap>("configuration");
    QTest::addColumn<int>("header");
    QTest::newRow("default") << QVariantMap() << 56;
    // The keys are text because a QVariantMap has string keys; the test turns them back into
    // numbers.
    QTest::newRow("custom header") << QVariantMap{{"462", true}, {"465", 80}} << 80;
    // A header lower than the default does not make the window lower: 40 is raised to 56.
    QTest::newRow("custom header too low") << QVariantMap{{"462", true}, {"465", 40}} << 56;
    QTest::newRow("branded header") << QVariantMap{{"418", true}, {"420", 70}} << 70;
    QTest::newRow("custom before branded")
        << QVariantMap{{"462", true}, {"465", 60}, {"418", true}, {"420", 90}} << 60;
    // The selector adds its 28 to the header: 84, which makes the full height 616 and the compact
    // one 284, each before the system menu bar.
    QTest::newRow("executive selector") << QVariantMap{{"483", true}} << 56 + 28;
}

void TestMainWindowController::minimumHeightFollowsTheConfiguration()
{
    QFETCH(QVariantMap, configuration);
    QFETCH(int, header);
    // The configuration is in place before the window is made, since the test reads the heights
    // right after construction.
    for (auto it = configuration.cbegin(); it != configuration.cend(); ++it)
        CoreControl::setConfigurationValue(it.key().toInt(), it.value());
    std::unique_ptr<MainWindowController> controller = makeController();
    // The header, a fixed 532 for the rest of the page and the system's menu bar. With the default
    // header that is 588 and the menu bar.
    QCOMPARE(controller->getMinimumHeight(), header + 532 + systemMenuBarHeight());
    // The window's minimum is that height where the screen has room for it
    // with the window's frame; else the room, down to the compact height.
    const int room = controller->screen()->availableGeometry().height()
        - (controller->frameGeometry().height() - controller->height());
    // With a wanted height of 588 and a compact one of 256, a room of 500 gives 500, a room of 200
    // gives 256 and a room of 900 gives 588.
    QCOMPARE(controller->minimumSize().height(),
             std::max(std::min(controller->getMinimumHeight(), room), controller->compactMinimumHeight()));
    QCOMPARE(controller->compactMinimumHeight(), header + 200 + systemMenuBarHeight());
}

void TestMainWindowController::presenceMenuPublishesTheChosenState()
{
    // Presence with the automatic entry and the location entry.
    for (int id : {12, 13, 125})
        CoreControl::setConfigurationValue(id, true);
    // Declared before the window that uses it, so it is destroyed after it. The window gets only a
    // pointer.
    UiController uiController(m_session->account(), m_session->account()->coreServiceRef(), nullptr, nullptr);
    QVERIFY(uiController.presenceHelper());
    MainWindowController controller(m_session, &uiController, m_registry, nullptr, nullptr, false);
    QVERIFY(controller.publishContextProperties());
    controller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&controller));

    QQuickItem *page = controller.rootObject();
    // The page's QML functions are reached by name. invokeMethod answers false when there is no
    // such function, so renaming it in the page fails here.
    QVERIFY(QMetaObject::invokeMethod(page, "openPresenceMenu"));
    auto *menu = page->findChild<QObject *>(QStringLiteral("presenceMenu"));
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());

    // The helper's five entries, then the divider and the location entry.
    QTRY_COMPARE(menu->property("count").toInt(), 7);
    QStringList texts;
    for (int i = 0; i < 7; ++i) {
        QQuickItem *entry = nullptr;
        // The menu's C++ class is not public in Qt, hence the call by name. The return type has to
        // be given exactly as the method declares it, or the call fails.
        QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i)));
        texts.append(entry->property("text").toString());
    }
    // The empty text at index 5 is the divider. It counts as an item, which puts the location
    // entry at 6.
    QCOMPARE(texts, (QStringList{"Automatic", "Available", "Away", "Busy", "Inactive", "",
                                 "Share location..."}));
    QQuickItem *location = nullptr;
    QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, location), Q_ARG(int, 6)));
    QVERIFY(location->isVisible());

    // Choosing Busy publishes it, and the page shows the new presence.
    QQuickItem *busy = nullptr;
    QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, busy), Q_ARG(int, 3)));
    // Emits the entry's signal directly, as a click would, without depending on where the entry is
    // drawn.
    QVERIFY(QMetaObject::invokeMethod(busy, "triggered"));
    QTRY_COMPARE(m_session->account()->presenceState(), int(PresenceState::Busy));
    QCOMPARE(m_session->account()->ownPresence()->lastPublishedOptions(), 1);
    // Closes the circle: from the menu to the core, back to the window and into the header, where
    // the text must stand exactly once.
    QTRY_COMPARE(countTexts(page, QStringLiteral("Busy")), 1);

    const QImage image = grab(page);
    QVERIFY(!image.isNull());
    QVERIFY(Screenshots::save(image, QStringLiteral("main-window-presence-menu.png")));
    QVERIFY(QMetaObject::invokeMethod(menu, "close"));
}

void TestMainWindowController::pageReachesTheFocusHelper()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(controller->publishContextProperties());
    QQmlContext *context = controller->windowContext();
    auto *helper = qvariant_cast<FocusHelper *>(context->contextProperty(QStringLiteral("focusHelper")));
    QVERIFY(helper);
    // With the window as its parent the helper lives as long as the page that uses it and is
    // deleted with it.
    QCOMPARE(helper->parent(), controller.get());
    QSignalSpy selected(helper, &FocusHelper::activeCommsItemSelected);

    // The page's delegate calls the signal itself or the slot; each call is
    // one notice.
    QQmlExpression bySignal(context, nullptr, QStringLiteral("focusHelper.activeCommsItemSelected()"));
    bySignal.evaluate();
    QVERIFY(!bySignal.hasError());
    QCOMPARE(selected.count(), 1);
    QQmlExpression bySlot(context, nullptr, QStringLiteral("focusHelper.emitActiveCommsItemSelected()"));
    bySlot.evaluate();
    bySlot.evaluate();
    QVERIFY(!bySlot.hasError());
    // One emission from the signal and two from the slot. A slot that emitted twice per call would
    // give 5.
    QCOMPARE(selected.count(), 3);

    // Publishing again keeps the helper the page has.
    QVERIFY(controller->publishContextProperties());
    // The same pointer as before: a new helper would leave this spy, and anything else connected,
    // with the old one.
    QCOMPARE(qvariant_cast<FocusHelper *>(context->contextProperty(QStringLiteral("focusHelper"))), helper);
}

void TestMainWindowController::availabilityFollowsTheCore()
{
    // A window made while the account has messaging follows its connection.
    CoreControl::setConfigurationValue(384, true);
    std::unique_ptr<MainWindowController> controller = makeController();
    CoreAccount *account = m_session->account();
    CoreMessagingConnection *messaging = account->messagingConnection();
    // The account and the session are shared with the other tests, so their state is put back
    // here, also after a failed check. cleanup resets only the presence and the configuration.
    auto restore = qScopeGuard([&] {
        account->setOnline(true);
        account->setMessagingUsableOffline(false);
        messaging->setState(CoreMessagingConnection::Disconnected);
        messaging->setError(false);
        m_session->setMessagingReady(true);
        account->setMeetingServiceConnected(false);
        account->callLogService()->setEnabled(false);
        account->coreService()->removeItem(4711);
    });

    // Without messaging the provider's lists are all there is.
    CoreControl::setConfigurationValue(384, false);
    QVERIFY(!controller->serviceAvailable());
    QVERIFY(controller->contactsAvailable());

    // With it, the service is there while online, or offline when the
    // provider relays it; the contacts wait for a loaded connection.
    CoreControl::setConfigurationValue(384, true);
    QVERIFY(controller->serviceAvailable());
    // Messaging is on but not yet connected, so the contacts are held back although the service
    // counts as available.
    QVERIFY(!controller->contactsAvailable());
    QSignalSpy serviceChanged(controller.get(), &MainWindowController::serviceAvailableChanged);
    account->setOnline(false);
    // The change is announced inside the call, with no turn of the event loop between.
    QCOMPARE(serviceChanged.count(), 1);
    QVERIFY(!controller->serviceAvailable());
    account->setMessagingUsableOffline(true);
    // Still offline: the permission to use messaging offline is enough by itself.
    QVERIFY(controller->serviceAvailable());
    account->setOnline(true);

    messaging->setState(CoreMessagingConnection::Connected);
    QVERIFY(controller->contactsAvailable());
    // The contacts need both a connected state and a session that is ready. With the connection
    // still up, taking the second away is enough to hide them.
    m_session->setMessagingReady(false);
    QVERIFY(!controller->contactsAvailable());
    // A failed connection shows its error instead of waiting.
    messaging->setError(true);
    QTRY_VERIFY(controller->xmppError());
    // The error outweighs the missing readiness, which is still false here.
    QVERIFY(controller->contactsAvailable());

    QVERIFY(!controller->conferaConnected());
    account->setMeetingServiceConnected(true);
    QVERIFY(controller->conferaConnected());

    QVERIFY(!controller->hasServiceItems());
    account->coreService()->addItem(4711, QStringLiteral("Team line"), QStringLiteral("team@lumeris.test"));
    // Knowing an item is not enough; it counts only while it is in the list. The checks after this
    // one add it to the list and take it out again.
    QVERIFY(!controller->hasServiceItems());
    account->coreService()->addToList(4711);
    QVERIFY(controller->hasServiceItems());
    account->coreService()->removeFromList(4711);
    QVERIFY(!controller->hasServiceItems());

    QVERIFY(!controller->isEnhancedCallLogsEnabled());
    account->callLogService()->setEnabled(true);
    QVERIFY(controller->isEnhancedCallLogsEnabled());
}

void TestMainWindowController::advancedPresenceDialogFromThePresenceMenu_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestMainWindowController::advancedPresenceDialogFromThePresenceMenu()
{
    QFETCH(bool, dark);
    // Presence with the custom states of the advanced presence.
    for (int id : {12, 13, 17, 497})
        CoreControl::setConfigurationValue(id, true);
    CoreControl::setAdvancedPresenceAvailable(true);
    CoreOwnPresence *own = m_session->account()->ownPresence();
    // The transfer number belongs to the account, so it is emptied to give both rows the same
    // start. After Escape it must still be empty.
    own->setTransferNumber(QString());
    UiController uiController(m_session->account(), m_session->account()->coreServiceRef(), nullptr, nullptr);
    QVERIFY(uiController.presenceHelper());
    MainWindowController controller(m_session, &uiController, m_registry, nullptr, nullptr, false);
    QVERIFY(controller.publishContextProperties());
    // Set up before the dark style is switched on, so a failed check cannot leave the other tests
    // in dark colours.
    auto restoreStyle = qScopeGuard([] { UiStyle::instance()->setDarkMode(false); });
    if (dark) {
        // The style's own colours, so that the dark mode's rules apply.
        UiStyle::instance()->setDefaults(2, false);
        UiStyle::instance()->setDarkMode(true);
    }
    controller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&controller));
    QQuickItem *page = controller.rootObject();
    auto *dialog = page->findChild<QObject *>(QStringLiteral("advancedPresenceDialog"));
    QVERIFY(dialog);
    QVERIFY(!dialog->property("opened").toBool());

    // The user picks a custom state in the presence menu.
    QVERIFY(QMetaObject::invokeMethod(page, "openPresenceMenu"));
    auto *menu = page->findChild<QObject *>(QStringLiteral("presenceMenu"));
    QTRY_VERIFY(menu->property("opened").toBool());
    QQuickItem *custom = nullptr;
    // Looks for the entry by its text, because its row depends on which presence entries the
    // configuration turns on. The loop stops at the first match.
    for (int i = 0; i < menu->property("count").toInt() && !custom; ++i) {
        QQuickItem *entry = nullptr;
        QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i)));
        if (entry && entry->property("text").toString() == QLatin1String("Away from the office"))
            custom = entry;
    }
    QVERIFY(custom);
    QVERIFY(QMetaObject::invokeMethod(custom, "triggered"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    // The controller keeps its own record of the dialog. It must agree with what the page shows,
    // here and after each closing below.
    QVERIFY(controller.showNordicPresenceDialog());
    QTRY_VERIFY(!menu->property("opened").toBool());

    // It lists the recent numbers around "Do Not Transfer" and "Add a
    // Number...", from the window's model.
    auto *list = page->findChild<QQuickItem *>(QStringLiteral("transferNumberList"));
    QVERIFY(list);
    // The page's list and the window's model must have the same number of rows, the two fixed
    // entries included.
    QCOMPARE(list->property("count").toInt(), controller.recentNumbersModel()->rowCount());
    QVERIFY(controller.recentNumbersModel()->rowCount() >= 2);
    auto *state = page->findChild<QQuickItem *>(QStringLiteral("advancedPresenceState"));
    QVERIFY(state);
    QCOMPARE(state->property("text").toString(), QStringLiteral("Away from the office"));
    // The window's content holds the dialog's layer as well as the page.
    const QImage image = grab(controller.contentItem());
    QVERIFY(!image.isNull());
    QVERIFY(Screenshots::save(image, dark ? QStringLiteral("advanced-presence-dialog-dark.png")
                                          : QStringLiteral("advanced-presence-dialog.png")));

    // Escape publishes nothing and closes it.
    QTest::keyClick(&controller, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("opened").toBool());
    QVERIFY(!controller.showNordicPresenceDialog());
    QCOMPARE(own->currentTransferNumber(), QString());

    // A new number, with an alert first: "Set" publishes the custom state
    // with it, and the number joins the recent ones.
    controller.openAdvancedPresence();
    QTRY_VERIFY(dialog->property("opened").toBool());
    // The entry for adding a number is the last row. Choosing it brings up the input field, which
    // the next lines wait for.
    const int addRow = controller.recentNumbersModel()->rowCount() - 1;
    QVERIFY(dialog->setProperty("numberRow", addRow));
    auto *number = page->findChild<QQuickItem *>(QStringLiteral("newTransferNumber"));
    QVERIFY(number);
    QTRY_VERIFY(number->isVisible());
    QVERIFY(number->setProperty("text", QStringLiteral("+49 30 5550123")));
    auto *alert = page->findChild<QQuickItem *>(QStringLiteral("alertMeFirst"));
    QVERIFY(alert);
    // The box for the alert can be used only after the page has reacted to the number, so the text
    // goes in first.
    QTRY_VERIFY(alert->isEnabled());
    QVERIFY(alert->setProperty("checked", true));
    // Stands for the Set button: it accepts the dialog, which publishes and closes.
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
    QTRY_VERIFY(!dialog->property("opened").toBool());
    QVERIFY(!controller.showNordicPresenceDialog());
    QCOMPARE(own->currentTransferNumber(), QStringLiteral("+49 30 5550123"));
    QVERIFY(own->alertMeFirst());
    QCOMPARE(own->numberOfRings(), 2);
    QTRY_COMPARE(m_session->account()->presenceState(), 20);
    int row = -1;
    QVERIFY(QMetaObject::invokeMethod(controller.recentNumbersModel(), "getIndexOfNumber", Q_RETURN_ARG(int, row),
                                      Q_ARG(QString, QStringLiteral("+49 30 5550123"))));
    // Row 0 is the entry for not transferring, so a new number goes to the top of the recent ones
    // at row 1.
    QCOMPARE(row, 1);
    // cleanup does not touch the transfer number, so it is taken back here.
    own->setTransferNumber(QString());
}

void TestMainWindowController::shownShortcutsWorkInThePage()
{
    // Presence with its menu.
    for (int id : {12, 13})
        CoreControl::setConfigurationValue(id, true);
    UiController uiController(m_session->account(), m_session->account()->coreServiceRef(), nullptr, nullptr);
    QVERIFY(uiController.presenceHelper());
    MainWindowController controller(m_session, &uiController, m_registry, nullptr, nullptr, false);
    QVERIFY(controller.publishContextProperties());
    controller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&controller));
    // Kept because the shortcut run below toggles it. The last check compares with this value
    // instead of assuming that the window starts below.
    const bool onTopBefore = controller.isAlwaysOnTop();

    QList<MenuBarItem *> entries;
    QVERIFY(controller.menuBarHandler());
    // Both menus go into one list, so a shortcut shown in either is tried by the same loop.
    collectShortcutEntries(controller.menuBarHandler()->menuModel(), &entries);
    collectShortcutEntries(uiController.presenceHelper()->menuModel(), &entries);
    QStringList pressed;
    for (MenuBarItem *entry : qAsConst(entries)) {
        const QKeySequence keys = entry->keySequence();
        const QString name = entry->text() + QLatin1Char(' ') + keys.toString();
        // The focused text field answers the edit keys itself.
        if (isStandardEditKey(keys))
            continue;
        // The tab commands wait for tabs, and there are none here.
        const QList<int> tabCommands{MenuBarActionId::ECompactTabs, MenuBarActionId::ENextTab,
                                     MenuBarActionId::EPreviousTab};
        if (std::any_of(tabCommands.cbegin(), tabCommands.cend(), [&controller, entry](int id) {
                // Recognised by the item itself, found through its command id, and not by its text
                // or key, either of which may change.
                return controller.menuBarHandler()->getMenuItem(id) == entry;
            })) {
            QVERIFY2(!entry->isEnabled(), qPrintable(name));
            continue;
        }
        // A key is shown only for an entry that something answers.
        QVERIFY2(entry->isEnabled(), qPrintable(name));
        // A new spy for each entry, so that an earlier key's effect is not counted for this one.
        QSignalSpy ran(entry, &MenuBarItem::triggered);
        // The sequence's first chord as one int, split by the modifier mask into the key and the
        // modifiers that keyClick takes separately.
        const int combined = keys[0];
        QTest::keyClick(&controller, Qt::Key(combined & ~int(Qt::KeyboardModifierMask)),
                        Qt::KeyboardModifiers(combined & int(Qt::KeyboardModifierMask)));
        // Exactly one run: a key that both the page and the menu answered would run the command
        // twice and fail.
        QTRY_VERIFY2(ran.count() == 1, qPrintable(name));
        pressed.append(keys.toString());
    }
    // Those the menus show, at the least.
    for (const QString &keys : {QStringLiteral("Ctrl+F"), QStringLiteral("Ctrl+T"), QStringLiteral("Ctrl+Shift+O"), QStringLiteral("Ctrl+Shift+Q"),
                                QStringLiteral("Ctrl+Shift+A"), QStringLiteral("Ctrl+Shift+Y")})
        QVERIFY2(pressed.contains(keys), qPrintable(keys + QStringLiteral(" in ") + pressed.join(QLatin1Char(' '))));
    // What they ran: the presence left Available (its key comes first), the
    // window went on top.
    QTRY_VERIFY(m_session->account()->presenceState() != int(PresenceState::Available));
    // The opposite of the value before, so the command ran an odd number of times; together with
    // the spy's count, once.
    QCOMPARE(controller.isAlwaysOnTop(), !onTopBefore);
    controller.setAlwaysOnTop(onTopBefore);
}

// The search field is a Tab stop: Shift+Tab from the list reaches it.
void TestMainWindowController::tabReachesTheSearchField()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(controller->publishContextProperties());
    controller->show();
    controller->requestActivate();
    // Waits for the window to be active and not only exposed, because key focus belongs to the
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(controller.get()));
    QQuickItem *page = controller->rootObject();
    auto *search = page->findChild<QQuickItem *>(QStringLiteral("searchInput"));
    auto *people = page->findChild<QQuickItem *>(QStringLiteral("peopleList"));
    QVERIFY(search && people);
    auto *list = people->findChild<QQuickItem *>(QStringLiteral("mainListView"));
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());

    // Starts from the list with the reason a real Tab would give, so that the page treats the
    // focus as coming from the keyboard.
    list->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(list->hasActiveFocus());
    bool reached = false;
    // At most twelve steps, as the Tab chain runs in a circle and an unreachable field would
    // otherwise keep the loop going for good.
    for (int i = 0; i < 12 && !reached; ++i) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held. Key_Tab
        // with Shift is not what a keyboard sends.
        QTest::keyClick(controller.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        reached = search->hasActiveFocus();
    }
    QVERIFY2(reached, "Shift+Tab from the list never reached the search field");
}

// The pages' tooltips in the style's font, tooltip colours and radius,
// rather than the standard controls' plain frame.
void TestMainWindowController::toolTipsTakeTheStyle()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(controller->publishContextProperties());
    controller->show();
    QVERIFY(QTest::qWaitForWindowExposed(controller.get()));
    auto *button = controller->rootObject()->findChild<QQuickItem *>(QStringLiteral("accountMenuButton"));
    QVERIFY(button);
    const QQmlProperty tooltipShown(button, QStringLiteral("ToolTip.visible"), qmlContext(button));
    // Moves to a corner first, so that reaching the button is a fresh entry even if an earlier
    // test left the pointer over that spot.
    QTest::mouseMove(controller.get(), QPoint(2, controller->height() - 2));
    QTest::mouseMove(controller.get(), button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QTRY_VERIFY(tooltipShown.read().toBool());
    // The object behind the attached property is one tooltip shared by the items of the engine, so
    // its look here speaks for the other attached tooltips too.
    auto *tip = QQmlProperty(button, QStringLiteral("ToolTip.toolTip"), qmlContext(button)).read().value<QObject *>();
    QVERIFY(tip);
    UiStyle *style = UiStyle::instance();
    QVERIFY(style);
    // Awaited, since the font may reach the tooltip only after it has become visible.
    QTRY_COMPARE(tip->property("font").value<QFont>().family(), style->fontFamily());
    auto *background = tip->property("background").value<QQuickItem *>();
    auto *text = tip->property("contentItem").value<QQuickItem *>();
    QVERIFY(background && text);
    QCOMPARE(background->property("radius").toReal(), 4.0);
    QCOMPARE(background->property("color").value<QColor>(), style->getColor(QStringLiteral("TooltipBackground")));
    QCOMPARE(text->property("color").value<QColor>(), style->getColor(QStringLiteral("TooltipText")));
    // Plain text keeps names and addresses that hold markup from being rendered as formatting.
    QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
}

// "Show tooltips" off keeps the pages' tooltips away; on again, they show.
void TestMainWindowController::toolTipsFollowTheShowTooltipsSetting()
{
    QObject *account = m_session->account();
    // This is the account's own scope: key 40 here is not the 40 that the window's place uses in
    // the global scope.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    QVERIFY(scope.write(scope.makeKey(40), false));
    ToolTip::setSignedInAccount(account);
    // The tooltips' account is set globally, so it is cleared and the key removed even after a
    // failure. Otherwise the tooltips of later tests would go on following this account.
    const auto restore = qScopeGuard([&scope]() {
        ToolTip::setSignedInAccount(nullptr);
        scope.remove(scope.makeKey(40));
    });
    std::unique_ptr<MainWindowController> controller = makeController();
    QVERIFY(controller->publishContextProperties());
    controller->show();
    QVERIFY(QTest::qWaitForWindowExposed(controller.get()));
    auto *button = controller->rootObject()->findChild<QQuickItem *>(QStringLiteral("accountMenuButton"));
    QVERIFY(button);
    // Fetched before the pointer moves, so that the spies are connected before the first opening.
    auto *tip = QQmlProperty(button, QStringLiteral("ToolTip.toolTip"), qmlContext(button)).read().value<QObject *>();
    QVERIFY(tip);
    // The tooltip's class has no public C++ header, so the signals are named as text and looked up
    // at run time.
    QSignalSpy opening(tip, SIGNAL(aboutToShow()));
    QSignalSpy closed(tip, SIGNAL(closed()));
    const QPoint outside(2, controller->height() - 2);
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseMove(controller.get(), outside);
    QTest::mouseMove(controller.get(), centre);
    // The tooltip does open and is closed again at once. Waiting for the opening proves that the
    // pointer reached the button, which an absent tooltip alone would not.
    QTRY_VERIFY(opening.count() >= 1);
    // Closed again, and drawn with no opacity while it was open.
    QTRY_VERIFY(closed.count() >= 1);
    QVERIFY(!tip->property("visible").toBool());
    QCOMPARE(tip->property("opacity").toReal(), 0.0);

    // Switched on while the window stays open: the setting takes hold without a new window or a
    // new call of setSignedInAccount.
    QVERIFY(scope.write(scope.makeKey(40), true));
    // The pointer has to leave and come back, since resting on the button brings no new hover.
    QTest::mouseMove(controller.get(), outside);
    QTest::mouseMove(controller.get(), centre);
    const QQmlProperty tooltipShown(button, QStringLiteral("ToolTip.visible"), qmlContext(button));
    QTRY_VERIFY(tooltipShown.read().toBool());
    // The opacity must be back at full, or the tooltip would count as visible and still not be
    // seen.
    QCOMPARE(tip->property("opacity").toReal(), 1.0);
}

QTEST_MAIN(TestMainWindowController)
#include "tst_mainwindowcontroller.moc"
