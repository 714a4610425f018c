#pragma once

#include <QObject>

// Base of the start-up state object: the signals its listeners connect to and
// the two notifications it reacts to.
class StartupStateBase : public QObject
{
    Q_OBJECT

public:
    explicit StartupStateBase(QObject *parent = nullptr);
    ~StartupStateBase() override;

signals:
    // Always emitted with true.
    void changed(bool);
    void secondaryChanged();

public slots:
    virtual void onCoreEvent() = 0;
    virtual void onSecondaryEvent() = 0;
};
