#pragma once

// Collects every QML warning while it lives, for tests that must fail on
// any: the engine's warnings (errors, binding loops, type errors) and the
// messages written by QML code or about QML files (console.warn, the
// framework's warnings that name a .qml file).
//
//   QmlWarningCollector warnings(sharedQmlEngine());
//   ... load and use components ...
//   QVERIFY2(warnings.isEmpty(), qPrintable(warnings.text()));

#include "tests/support/WarningRecorder.h"

#include <QObject>

class QQmlEngine;

class QmlWarningCollector : public QObject, public WarningRecorder
{
    Q_OBJECT

public:
    explicit QmlWarningCollector(QQmlEngine *engine);
};
