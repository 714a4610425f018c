/*
 * Keeps the single logger window in s_instance, which instance() fills and the destructor empties,
 * whichever way the window is deleted. The start-up choice is not cached: reading and writing it
 * each open the settings store.
 */
#include "ui/windows/QmlLoggerWindow.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

namespace {

constexpr int alwaysShowSetting = 51;

QmlLoggerWindow *s_instance = nullptr;

} // namespace

QmlLoggerWindow::QmlLoggerWindow(QWindow *parent)
    : QmlWindow(false, true, true, parent)
{
    // A page that fails to load is logged, and the window is shown all the same.
    if (!loadPage(pageUrl(), true))
        LOG(4) << "The QML logger page" << pageUrl() << "did not load";
    resize(600, 800);
    setTitle(QStringLiteral("QML Logger"));
    QmlWindow::show();
}

QmlLoggerWindow::~QmlLoggerWindow()
{
    if (s_instance == this)
        s_instance = nullptr;
}

QmlLoggerWindow *QmlLoggerWindow::instance()
{
    // An existing window is returned as it is; showing happens in the constructor alone.
    if (!s_instance)
        s_instance = new QmlLoggerWindow();
    return s_instance;
}

QmlLoggerWindow *QmlLoggerWindow::existingInstance()
{
    return s_instance;
}

QString QmlLoggerWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/QmlLoggerWindow/QmlLoggerWindow.qml");
}

bool QmlLoggerWindow::alwaysShowOnStartup() const
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(alwaysShowSetting), true).toBool();
}

void QmlLoggerWindow::setAlwaysShowOnStartup(bool on)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (!scope.write(scope.makeKey(alwaysShowSetting), on))
        LOG(4) << "The QML logger's start-up choice was not stored";
    emit alwaysShowOnStartupChanged();
}

void destroyQmlLoggerWindow()
{
    // Deleting null does nothing, and the destructor clears s_instance, so a second call has no
    // effect.
    delete s_instance;
}
