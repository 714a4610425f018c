#pragma once

// What ties a contact to the core's live state of the person (their
// presence and messaging subscription): whether the tie is closed (0: open),
// whether it is ready, and the requests still pending on it. The core gives
// one to the contacts it follows; the others have none.

#include <QObject>
#include <QStringList>

class CoreContactLink : public QObject
{
    Q_OBJECT

public:
    explicit CoreContactLink(QObject *parent = nullptr);
    ~CoreContactLink() override;

    // 0 while the tie is open; the core's reason for closing it otherwise.
    int closedState() const { return m_closedState; }
    bool isReady() const { return m_ready; }
    QStringList pendingRequests() const { return m_pending; }

    // Control API.
    void setClosedState(int state) { m_closedState = state; }
    void setReady(bool ready) { m_ready = ready; }
    void setPendingRequests(const QStringList &requests) { m_pending = requests; }

private:
    int m_closedState = 0;
    bool m_ready = false;
    QStringList m_pending;
};
