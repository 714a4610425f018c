/*
 * Watches the key events of the whole application and runs a diagnostic method when the held keys
 * form a known chord. Each tracked press adds to a set of keys, the set and the modifiers are
 * summed into one key sequence, and a match in the table gives the method name that
 * invokeShortcut() calls through the meta-object.
 */
#include "ui/mainwindow/controller/ApplicationShortcuts.h"

#include "menus/model/KeyboardShortcuts.h"
#include "platform/Log.h"
#include "ui/windows/QmlLoggerWindow.h"
#include "ui/windows/StyleViewWindow.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Modifier keys are left out because eventFilter() adds them separately; counting them here too
// would spoil the sum.
bool isTrackedKey(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)
           || (key >= Qt::Key_F1 && key <= Qt::Key_F35);
}

} // namespace

ApplicationShortcuts::ApplicationShortcuts(QApplication *application)
    : QObject(application)
{
    if (application)
        application->installEventFilter(this);
    else
        LOG(4) << "No application to filter; the diagnostic shortcuts are off";

    m_shortcutMethods.insert(KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlShiftKey9D),
                             QStringLiteral("showStyleView"));
    m_shortcutMethods.insert(KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlAltShiftF11),
                             QStringLiteral("showQmlLoggerWindow"));
}

QStringList ApplicationShortcuts::shortcutTexts() const
{
    return m_shortcutMethods.values();
}

void ApplicationShortcuts::showStyleView()
{
    StyleViewWindow *window = StyleViewWindow::instance();
    if (!window) {
        window = new StyleViewWindow();
        if (!window->loadPage())
            LOG(4) << "The style view page did not load";
    }
    window->show();
}

void ApplicationShortcuts::showQmlLoggerWindow()
{
    if (QmlLoggerWindow *window = QmlLoggerWindow::instance())
        window->show();
}

void ApplicationShortcuts::invokeShortcut(const QString &methodName)
{
    // The lookup goes by name, so a method in the table has to stay a slot or be invokable.
    if (!QMetaObject::invokeMethod(this, methodName.toLatin1().constData(), Qt::AutoConnection))
        LOG(4) << "No shortcut method" << methodName;
}

bool ApplicationShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (isTrackedKey(key))
            m_pressedKeys.insert(key);

        // The application-wide modifier state, not the event's own flags.
        int chord = static_cast<int>(QGuiApplication::keyboardModifiers());
        // With Ctrl and Shift down, 9 then D add 0x39 and 0x44, so the key part of the sum is
        // 0x7D. After the 9 alone it is 0x39.
        for (int pressed : qAsConst(m_pressedKeys))
            chord += pressed;
        const auto found = m_shortcutMethods.constFind(QKeySequence(chord));
        if (found != m_shortcutMethods.constEnd())
            invokeShortcut(found.value());
    } else if (event->type() == QEvent::KeyRelease) {
        // One release empties the whole set, so the keys of a chord must go down with no release
        // between them.
        m_pressedKeys.clear();
    }
    return QObject::eventFilter(watched, event);
}
