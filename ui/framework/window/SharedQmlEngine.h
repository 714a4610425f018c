#pragma once

#include <QQmlEngine>

// The class of the process's one QML engine. It adds nothing to the
// framework's engine; its own type tells the shared engine apart from the
// private engines that tests and tools may make.
class SharedQmlEngine : public QQmlEngine
{
    Q_OBJECT

public:
    explicit SharedQmlEngine(QObject *parent = nullptr);
};
