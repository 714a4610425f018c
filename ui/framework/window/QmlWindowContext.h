#pragma once

#include <QQmlContext>

// The QML context that each window owns for its page. A class of its own so
// that a window's context can be told apart from the engine's contexts.
class QmlWindowContext : public QQmlContext
{
    Q_OBJECT

public:
    explicit QmlWindowContext(QQmlContext *parentContext, QObject *parent = nullptr);
};
