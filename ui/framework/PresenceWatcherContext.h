#pragma once

// Tells the core library which contacts a list currently shows, so that
// presence is watched for the visible contacts only. It draws nothing and
// takes no input.

#include <QQuickItem>

class PresenceWatcherContext : public QQuickItem
{
    Q_OBJECT

public:
    explicit PresenceWatcherContext(QQuickItem *parent = nullptr);
    ~PresenceWatcherContext() override;
};
