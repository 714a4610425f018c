#pragma once

// The core library's notifier: the object through which the core announces
// notices to the client. It carries no notices yet; the client may already
// hold and connect to it.

#include <QObject>

class CoreNotifier : public QObject
{
    Q_OBJECT

public:
    explicit CoreNotifier(QObject *parent = nullptr);
    ~CoreNotifier() override;
};
