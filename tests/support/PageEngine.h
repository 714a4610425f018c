#pragma once

// The shared QML engine set up the way the client sets it up for its pages:
// the engine holder, the style singleton (default palette) and the themed
// icons, all owned by owner. For tests that load pages without an
// application object. True when the engine exists afterwards.

#include "QmlEngineHolder.h"
#include "ThemedIconLoader.h"
#include "UiStyle.h"

#include <QQmlEngine>

inline bool setUpPageEngine(QObject *owner)
{
    new QmlEngineHolder(owner);
    new UiStyle(true, owner);
    QQmlEngine *engine = sharedQmlEngine();
    if (!engine)
        return false;
    engine->addImageProvider(ThemedIconLoader::providerId(), ThemedIconLoader::instance());
    return true;
}
