#pragma once

// The shared QML engine set up the way the client sets it up for its pages:
// the engine holder, the style singleton (default palette), the themed
// icons and the logo, all owned by owner. For tests that load pages without an
// application object. True when the engine exists afterwards.

#include "ui/framework/images/LogoImageProvider.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/style/UiStyle.h"

#include <QQmlEngine>

inline bool setUpPageEngine(QObject *owner)
{
    new QmlEngineHolder(owner);
    auto *style = new UiStyle(true, owner);
    QQmlEngine *engine = sharedQmlEngine();
    if (!engine)
        return false;
    addStyleImageProviders(engine, style);
    return true;
}
