#include "ui/framework/window/QuickWindowBase.h"

#include "platform/Log.h"
#include "ui/framework/window/QmlEngineHolder.h"

namespace {

QQmlEngine *engineForNewWindow()
{
    QQmlEngine *engine = sharedQmlEngine();
    if (!engine)
        LOG(4) << "No shared QML engine; the window gets an engine of its own";
    return engine;
}

} // namespace

QuickWindowBase::QuickWindowBase(QWindow *parent)
    : QQuickView(engineForNewWindow(), parent)
{
    // An engine of the window's own is as guarded as the shared one.
    if (engine() != sharedQmlEngine())
        guardPageEngine(engine());
}

QString QuickWindowBase::helpTopic() const
{
    return QString();
}
