#pragma once

// A provider switch of the signed-in account that may change while the
// client runs (CoreControl::setLiveSwitch); the configuration switches
// follow it. Owned by the account (CoreAccount::liveSwitch).

#include <QObject>

class CoreLiveSwitch : public QObject
{
    Q_OBJECT

public:
    explicit CoreLiveSwitch(QObject *parent = nullptr);
    ~CoreLiveSwitch() override;

    bool value() const { return m_value; }
    // valueChanged follows a change.
    void setValue(bool on);

signals:
    void valueChanged(bool on);

private:
    bool m_value = false;
};
