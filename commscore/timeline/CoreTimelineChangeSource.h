#pragma once

// The account's notice that its history changed on the provider (an entry
// came, went or was read elsewhere). The control API raises it.

#include <QObject>

class CoreTimelineChangeSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreTimelineChangeSource(QObject *parent = nullptr);
    ~CoreTimelineChangeSource() override;

    // Control API.
    void announceChange() { emit changed(); }

signals:
    void changed();
};
