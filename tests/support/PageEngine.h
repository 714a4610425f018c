#pragma once

// The shared QML engine set up the way the client sets it up for its pages:
// the engine holder, the style singleton (default palette), the themed
// icons and the logo, all owned by owner. For tests that load pages without an
// application object. True when the engine exists afterwards.

#include "tests/support/QmlWarningCollector.h"
#include "ui/framework/images/LogoImageProvider.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QQmlEngine>

#include <functional>
#include <memory>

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

// setUpPageEngine, then the QML types the pages name (registerTypes, when given) and
// a collector of the engine's warnings into warnings: the step a test of
// pages over a signed-in core runs before the sign-in.
inline bool setUpPages(QObject *owner, std::unique_ptr<QmlWarningCollector> &warnings,
                       const std::function<void()> &registerTypes = {})
{
    if (!setUpPageEngine(owner))
        return false;
    if (registerTypes)
        registerTypes();
    warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    return true;
}
