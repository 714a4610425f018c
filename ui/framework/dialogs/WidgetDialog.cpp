/*
 * Gives a top-level widget window the behaviour its subclasses share: flags, size limit,
 * shortcuts, title and closing. The constructor sets all of this up, with the application's
 * shortcuts and dismissal relay joined only when the window services are installed. Ctrl+W and
 * Escape both go through close(), so closeEvent and the virtual canClose decide in one place
 * whether the dialog goes away. The flag setters start from the current window flags and so can be
 * combined.
 */
#include "ui/framework/dialogs/WidgetDialog.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/KeyboardShortcuts.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/window/WindowDismissalRelay.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/framework/window/WindowShortcutTable.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace {

// Global stored setting: keep every window of the client on top.
constexpr int dialogAlwaysOnTopSetting = 97;

// Gives false when nothing is stored. The constructor reads it once, so a later change of the
// setting does not reach an open dialog through here.
bool storedAlwaysOnTop()
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(dialogAlwaysOnTopSetting), false).toBool();
}

} // namespace

WidgetDialog::WidgetDialog(QWidget *parent, bool alwaysOnTop, bool dismissible)
    : WidgetWindowBase(parent)
{
    // A dialog is a window of its own even when it has a parent widget;
    // without the flag it would be drawn inside its parent.
    setWindowFlag(Qt::Window, true);
    setAttribute(Qt::WA_DeleteOnClose);

    // Either source is enough: passing false does not override the stored setting.
    if (alwaysOnTop || storedAlwaysOnTop())
        setStaysOnTop(true);

    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(defaultTitle());

    // Without a valid screen area no limit is set; an empty one would shrink the dialog to
    // nothing.
    const QRect area = activeScreenGeometry();
    if (area.isValid())
        setMaximumSize(area.size());

    installApplicationShortcuts(dismissible);

    // Created apart from the application shortcuts, so that Ctrl+W works even when the window
    // services are not installed.
    auto *closeShortcut = new QShortcut(KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlW), this);
    closeShortcut->setContext(Qt::WindowShortcut);
    CHECKED_CONNECT(closeShortcut, &QShortcut::activated, this, &QWidget::close);

    centerWidgetOnMainWindowScreen(this);
}

WidgetDialog::~WidgetDialog() = default;

QString WidgetDialog::defaultTitle()
{
    return QStringLiteral("Lumeris");
}

// Makes one shortcut for each table entry, a pair of action id and key, and has it trigger the
// registry's action. An entry without a key or an action is logged and skipped, and the loop goes
// on with the next.
void WidgetDialog::installApplicationShortcuts(bool dismissible)
{
    // Without the client's application (tools, tests) there is no registry
    // to trigger and no relay to register with.
    if (!WindowServices::isInstalled())
        return;

    ActionRegistry *registry = WindowServices::actionRegistry();
    for (const WindowShortcutTable::Entry &entry : WindowShortcutTable::entries()) {
        const QKeySequence sequence = KeyboardShortcuts::keySequenceFor(entry.second);
        if (sequence.isEmpty()) {
            // A standard key this platform does not bind.
            LOG(1) << "No key for" << ActionRegistry::actionIdName(entry.first) << "on this platform";
            continue;
        }
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        // A null registry is treated like a missing action, so each entry with a key is then
        // logged.
        QAction *action = registry ? registry->action(entry.first) : nullptr;
        if (!action) {
            LOG(4) << "No application action" << ActionRegistry::actionIdName(entry.first)
                   << "for a dialog shortcut";
            continue;
        }
        CHECKED_CONNECT(shortcut, &QShortcut::activated, action, &QAction::trigger);
    }

    if (dismissible)
        registerForDismissal(WindowServices::dismissalRelay(), this);
}

void WidgetDialog::setStaysOnTop(bool on)
{
    // Qt hides a visible window when its flags change, so after a call on a shown dialog it has to
    // be shown again. The same holds for the button and resize setters below.
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

bool WidgetDialog::canClose()
{
    return true;
}

void WidgetDialog::setTitleText(const QString &text)
{
    setWindowTitle(text);
    setAccessibleName(text);
}

void WidgetDialog::showDeferred()
{
    // The timer is bound to the dialog: a dialog deleted before the next
    // turn takes the call with it.
    QTimer::singleShot(0, this, [this]() {
        show();
        // Raising alone does not restore a minimised window.
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    });
}

void WidgetDialog::setMinimizeButtonShown(bool shown)
{
    // With CustomizeWindowHint the title bar follows the individual button flags instead of the
    // platform's defaults; the other flags keep their values.
    Qt::WindowFlags flags = windowFlags() | Qt::CustomizeWindowHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, shown);
    setWindowFlags(flags);
}

void WidgetDialog::setMaximizeButtonShown(bool shown)
{
    Qt::WindowFlags flags = windowFlags() | Qt::CustomizeWindowHint;
    flags.setFlag(Qt::WindowMaximizeButtonHint, shown);
    setWindowFlags(flags);
}

void WidgetDialog::setResizable(bool resizable)
{
    Qt::WindowFlags flags = windowFlags() | Qt::CustomizeWindowHint;
    flags.setFlag(Qt::MSWindowsFixedSizeDialogHint, !resizable);
    setWindowFlags(flags);
    // Comes after setWindowFlags because it reads the flags afresh. setResizable(false) thus ends
    // with the fixed-size hint set and the maximise hint cleared.
    setMaximizeButtonShown(resizable);
    update();
}

void WidgetDialog::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape closes; with a modifier such as Shift the key goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    WidgetWindowBase::keyPressEvent(event);
}

void WidgetDialog::closeEvent(QCloseEvent *event)
{
    // An ignored event keeps the dialog open and also alive, since delete-on-close takes effect
    // only when the close is accepted.
    if (canClose())
        event->accept();
    else
        event->ignore();
}
