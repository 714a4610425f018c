#pragma once

#include <QQmlComponent>

// The component a window loads its page through. A class of its own so that
// a window's page component can be told apart from the engine's components.
class QmlWindowComponent : public QQmlComponent
{
    Q_OBJECT

public:
    QmlWindowComponent(QQmlEngine *engine, const QUrl &url, QObject *parent);
};
