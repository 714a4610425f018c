#pragma once

// The core's engine of web pops, attached to the account (of): whether it is
// active on its own, the provider's option it runs with, and the user's
// switch. The Advanced page's web-pop switch follows and sets it.

#include <QObject>

class CoreWebPopEngine : public QObject
{
    Q_OBJECT

public:
    static CoreWebPopEngine *of(QObject *account);
    ~CoreWebPopEngine() override;

    // Whether the engine runs although the account's gate keeps the switch
    // closed (an engine the provider started).
    bool isActive() const { return m_active; }
    bool option() const { return m_option; }
    bool isSwitchedOn() const { return m_on; }

    void setOption(bool option);
    void setSwitchedOn(bool on);
    // Control API.
    void setActive(bool active) { m_active = active; }

private:
    explicit CoreWebPopEngine(QObject *parent);

    bool m_active = false;
    bool m_option = false;
    bool m_on = true;
};
