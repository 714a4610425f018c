#pragma once

// Whether the account holds back taskbar alerts now (the user presents, or
// asked not to be disturbed). The client keeps an alert that would come while
// the state holds and gives it once the state clears.

#include <QObject>

class CoreAttentionState : public QObject
{
    Q_OBJECT

public:
    explicit CoreAttentionState(QObject *parent = nullptr);
    ~CoreAttentionState() override;

    bool holdsAlerts() const { return m_holds; }
    // Control API.
    void setHoldsAlerts(bool holds);

signals:
    void changed();

private:
    bool m_holds = false;
};
