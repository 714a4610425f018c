/*
 * Checks a dialog window and its variant with a content column: window flags, closing, deferred
 * showing, content replacement, shortcuts and dismissal by the relay. Each test builds its own
 * dialogs. The stored always-on-top setting and the installed window services outlive a test, so
 * cleanup() resets both. Dialogs expected to delete themselves are made on the heap and watched
 * through a QPointer; those on the stack are not closed, refuse to close, or have delete-on-close
 * turned off where they are shown.
 */
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/KeyboardShortcuts.h"
#include "ui/framework/dialogs/WidgetDialogBase.h"
#include "ui/framework/window/WindowDismissalRelay.h"
#include "ui/framework/window/WindowServices.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QTest>

#include <memory>

namespace {

// Refuses to close, which also lets a test keep it on the stack although delete-on-close is set.
class KeptDialog : public WidgetDialog
{
public:
    using WidgetDialog::WidgetDialog;
    bool canClose() override { return false; }
};

void storeAlwaysOnTop(bool on)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // alwaysOnTop() expects a new dialog to pick up this global value. A failed QVERIFY marks the
    // test as failed but returns only from this helper.
    QVERIFY(scope.write(scope.makeKey(97), on));
}

// Window shortcuts are matched in the active window, so a key press is sent only after this
// returned true. It returns false if the window does not become active within the wait.
bool showActive(QWidget *widget)
{
    widget->show();
    widget->activateWindow();
    QApplication::setActiveWindow(widget);
    return QTest::qWaitForWindowActive(widget);
}

} // namespace

class TestWidgetDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowBasics();
    void alwaysOnTop_data();
    void alwaysOnTop();
    void ctrlWClosesTheActiveDialogOnly();
    void refusedCloseKeepsTheDialog();
    void showDeferred();
    void showDeferredOnADeletedDialogDoesNothing();
    void showDeferredRestoresAMinimisedDialog();
    void resizable_data();
    void resizable();
    void titleText();
    void content_data();
    void content();
    void applicationShortcutsAndDismissal();
    void noApplicationNoTableShortcuts();
};

void TestWidgetDialog::cleanup()
{
    // The installed hooks point to locals of the test function, which are already destroyed here.
    // They have to go before the next test makes a dialog.
    WindowServices::uninstall();
    storeAlwaysOnTop(false);
}

void TestWidgetDialog::windowBasics()
{
    QWidget parent;
    // On the heap, because close() deletes it. The parent on the stack would delete it if the test
    // stopped early.
    QPointer<WidgetDialog> dialog = new WidgetDialog(&parent, false, false);
    // A window of its own even with a parent widget.
    QVERIFY(dialog->isWindow());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog->windowTitle(), WidgetDialog::defaultTitle());
    QCOMPARE(dialog->maximumSize(), QGuiApplication::primaryScreen()->availableGeometry().size());
    QCOMPARE(dialog->helpTopic(), QString());

    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(dialog->close());
    // close() only schedules the deletion, so the pointer turns null in a later turn of the event
    // loop.
    QTRY_VERIFY(dialog.isNull());
}

// Expected is "argument or setting": either one alone is enough to keep the dialog on top.
void TestWidgetDialog::alwaysOnTop_data()
{
    QTest::addColumn<bool>("argument");
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("expected");
    QTest::newRow("neither") << false << false << false;
    QTest::newRow("stored setting") << false << true << true;
    QTest::newRow("argument") << true << false << true;
}

void TestWidgetDialog::alwaysOnTop()
{
    QFETCH(bool, argument);
    QFETCH(bool, setting);
    QFETCH(bool, expected);
    // Stored before the dialog is made, since the flag is checked right after construction.
    storeAlwaysOnTop(setting);
    WidgetDialog dialog(nullptr, argument, false);
    QCOMPARE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint), expected);

    // An explicit call overrides both sources, in either direction. For "stored setting" it turns
    // the flag off although the setting is still on.
    dialog.setStaysOnTop(!expected);
    QCOMPARE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint), !expected);
    // Changing the flags must not drop the window type.
    QVERIFY(dialog.isWindow());
}

void TestWidgetDialog::ctrlWClosesTheActiveDialogOnly()
{
    QPointer<WidgetDialog> dialog = new WidgetDialog(nullptr, false, false);
    dialog->resize(200, 100);
    // A plain window of the same application; it has no Ctrl+W handling of its own.
    QWidget other;
    other.resize(200, 100);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    QVERIFY(showActive(&other));
    QTest::keyClick(&other, Qt::Key_W, Qt::ControlModifier);
    // Gives a wrongly triggered close the chance to take effect before the check.
    QCoreApplication::processEvents();
    // The pointer is tested first, as a deleted dialog could not be asked whether it is visible.
    QVERIFY(dialog && dialog->isVisible());

    QVERIFY(showActive(dialog));
    QTest::keyClick(dialog, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(dialog.isNull());
}

// Both ways of closing, the shortcut and close(), have to respect canClose().
void TestWidgetDialog::refusedCloseKeepsTheDialog()
{
    KeptDialog dialog(nullptr, false, false);
    QVERIFY(showActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!dialog.close());
    // Runs pending deletions now. One scheduled in spite of the refusal would hit the dialog here
    // and not after the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isVisible());
}

void TestWidgetDialog::showDeferred()
{
    WidgetDialog dialog(nullptr, false, false);
    // The dialog is on the stack, so it must not delete itself.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.showDeferred();
    // Still hidden right after the call: showing waits for the event loop.
    QVERIFY(!dialog.isVisible());
    QTRY_VERIFY(dialog.isVisible());
}

void TestWidgetDialog::showDeferredOnADeletedDialogDoesNothing()
{
    auto *dialog = new WidgetDialog(nullptr, false, false);
    dialog->showDeferred();
    delete dialog;
    // The deferred call went with the dialog; the next turn runs nothing.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    // Counts all top-level widgets of the application, so the dialog must be gone and no other
    // window may be left behind.
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void TestWidgetDialog::showDeferredRestoresAMinimisedDialog()
{
    WidgetDialog dialog(nullptr, false, false);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.showMinimized();
    // The platform may report the minimised state late, and the restore is meaningful only once it
    // is reached.
    QTRY_VERIFY(dialog.isMinimized());
    dialog.showDeferred();
    QTRY_VERIFY(!dialog.isMinimized());
    QVERIFY(dialog.isVisible());
}

void TestWidgetDialog::resizable_data()
{
    QTest::addColumn<bool>("resizable");
    QTest::newRow("fixed") << false;
    QTest::newRow("resizable") << true;
}

void TestWidgetDialog::resizable()
{
    QFETCH(bool, resizable);
    WidgetDialog dialog(nullptr, false, false);
    // The opposite value goes first, so the call under test is a real change whatever the starting
    // state is.
    dialog.setResizable(!resizable);
    dialog.setResizable(resizable);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QCOMPARE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint), !resizable);
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), resizable);
    // Qt hides a widget whose window flags change; a dialog that was not shown must also not
    // appear through it.
    QVERIFY(!dialog.isVisible());

    dialog.setMinimizeButtonShown(true);
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    dialog.setMinimizeButtonShown(false);
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Toggling the minimise button rebuilds the flags and must keep the fixed or resizable choice
    // made before.
    QCOMPARE(dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint), !resizable);
}

void TestWidgetDialog::titleText()
{
    WidgetDialogBase dialog(QStringLiteral("Change password"), new QLabel(QStringLiteral("text")), false, false,
                            nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Change password"));
    QCOMPARE(dialog.accessibleName(), QStringLiteral("Change password"));
    // The object name is the class name, not the title.
    QCOMPARE(dialog.objectName(), QStringLiteral("WidgetDialogBase"));
    // Every dialog with a content column starts resizable.
    QVERIFY(!dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void TestWidgetDialog::content_data()
{
    QTest::addColumn<int>("bottomSpace");
    QTest::newRow("no space") << 0;
    QTest::newRow("12 pixels") << 12;
}

void TestWidgetDialog::content()
{
    QFETCH(int, bottomSpace);
    WidgetDialogBase dialog(false, false, nullptr);
    QVBoxLayout *column = dialog.contentLayout();
    int left = 0, top = 0, right = 0, bottom = 0;
    column->getContentsMargins(&left, &top, &right, &bottom);
    QCOMPARE(left, 5);
    QCOMPARE(right, 5);
    QCOMPARE(bottom, 5);

    // Watched with a QPointer, because replacing the content has to delete the old widget.
    QPointer<QLabel> first = new QLabel(QStringLiteral("first"));
    dialog.setContent(first, 7);
    auto *second = new QLabel(QStringLiteral("second"));
    dialog.setContent(second, bottomSpace);
    // The earlier content and its spacer are gone.
    QTRY_VERIFY(first.isNull());
    // With 12 pixels the column holds the label and one spacer; with 0 it holds the label alone.
    // If the 7 pixel spacer of the first content stayed, the counts would be 3 and 2.
    QCOMPARE(column->count(), bottomSpace > 0 ? 2 : 1);
    QCOMPARE(column->itemAt(0)->widget(), second);
    if (bottomSpace > 0) {
        QSpacerItem *spacer = column->itemAt(1)->spacerItem();
        QVERIFY(spacer);
        // One pixel wide and fixed both ways, so the spacer adds exactly the asked height and does
        // not stretch.
        QCOMPARE(spacer->sizeHint(), QSize(1, bottomSpace));
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }

    // The same content again stays.
    dialog.setContent(second, 0);
    // In the 12 pixel case the count drops from 2 to 1: the spacer goes, while the widget must not
    // be deleted as "earlier content".
    QCOMPARE(column->count(), 1);
    QCOMPARE(column->itemAt(0)->widget(), second);

    dialog.clearContentMargins();
    column->getContentsMargins(&left, &top, &right, &bottom);
    QCOMPARE(QList<int>({left, top, right, bottom}), QList<int>({0, 0, 0, 0}));
}

void TestWidgetDialog::applicationShortcutsAndDismissal()
{
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    WindowDismissalRelay relay;
    WindowServices::Hooks hooks;
    hooks.actionRegistry = [registry]() { return registry; };
    hooks.dismissalRelay = [&relay]() { return &relay; };
    // Installed before the dialog is built. Without hooks, the same constructor arguments leave
    // just Ctrl+W, as noApplicationNoTableShortcuts() shows.
    WindowServices::install(hooks);

    QPointer<WidgetDialog> dialog = new WidgetDialog(nullptr, false, true);
    // The spy watches the application's shared action, so a count of 1 proves that the key pressed
    // in the dialog reached it.
    QSignalSpy help(registry->action(ActionRegistry::ActionHelp), &QAction::triggered);
    QVERIFY(showActive(dialog));
    const QKeySequence helpKey = KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::HelpContents);
    QVERIFY(!helpKey.isEmpty());
    QTest::keySequence(dialog.data(), helpKey);
    QTRY_COMPARE(help.count(), 1);

    relay.dismissWindows();
    // Hidden at once, deleted in a later turn.
    QVERIFY(dialog && !dialog->isVisible());
    QTRY_VERIFY(dialog.isNull());

    // Not dismissible: the relay does not reach it.
    WidgetDialog kept(nullptr, false, false);
    kept.setAttribute(Qt::WA_DeleteOnClose, false);
    kept.show();
    relay.dismissWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(kept.isVisible());
}

void TestWidgetDialog::noApplicationNoTableShortcuts()
{
    // No hooks are installed here, since cleanup() removes them after each test.
    WidgetDialog dialog(nullptr, false, true);
    // Only Ctrl+W.
    const QList<QShortcut *> shortcuts = dialog.findChildren<QShortcut *>();
    QCOMPARE(shortcuts.size(), 1);
    QCOMPARE(shortcuts.first()->key(), QKeySequence(Qt::CTRL | Qt::Key_W));
    // The window context is what keeps Ctrl+W with the active dialog.
    QCOMPARE(shortcuts.first()->context(), Qt::WindowShortcut);
}

QTEST_MAIN(TestWidgetDialog)
#include "tst_widgetdialog.moc"
