#pragma once

// Watches one named property of a core object and reports its current value
// as a flag. Pages and menu code create watchers to follow core state
// without knowing the object's class.

#include <QObject>

class CorePropertyWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CorePropertyWatcher(QObject *parent = nullptr);
    ~CorePropertyWatcher() override;
};
