#pragma once

// The state of one of the account's connections to a provider service, as
// the banner strip judges whether the service can be used: whether the
// connection runs at all, whether its state is watched, its state number
// (0, 1, 4 and 5: down, connecting, closing, closed) and whether it reports
// an error. Owned by the account's error status; the control API sets it.

#include <QObject>

class CoreConnectionState : public QObject
{
    Q_OBJECT

public:
    explicit CoreConnectionState(QObject *parent = nullptr);
    ~CoreConnectionState() override;

    bool isActive() const { return m_active; }
    bool isWatched() const { return m_watched; }
    int connectionState() const { return m_state; }
    bool hasError() const { return m_error; }

    // Control API. A fresh connection is active, watched, up (state 2) and
    // without an error.
    void setValues(bool active, bool watched, int state, bool error);

private:
    bool m_active = true;
    bool m_watched = true;
    int m_state = 2;
    bool m_error = false;
};
