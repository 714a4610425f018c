#pragma once

// The level control of the call that the account's call control follows: a
// level between LowerLimit and UpperLimit that the user steps up and down,
// and whether the control is switched on.

#include <QObject>

class CoreCallLevel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool on READ isOn NOTIFY onChanged)

public:
    static constexpr int LowerLimit = 0;
    static constexpr int UpperLimit = 10;

    explicit CoreCallLevel(QObject *parent = nullptr);
    ~CoreCallLevel() override;

    int value() const { return m_value; }
    bool isOn() const { return m_on; }

    // Control API: the provider's side sets the level (kept within the
    // limits) and switches the control.
    void setValue(int value);
    void setOn(bool on);

public slots:
    // One step towards a limit; nothing at the limit.
    void stepUp();
    void stepDown();

signals:
    void valueChanged(int value);
    void onChanged(bool on);

private:
    int m_value = (LowerLimit + UpperLimit) / 2;
    bool m_on = false;
};
