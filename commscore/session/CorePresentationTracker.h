#pragma once

// The account's tracker of presentations: while it reports itself active,
// the core's session records decide how a session's user interface shows
// (their show mode) and answer room approvals, and the tracker's client
// follows every change of the tracker. One per account, made on first use
// (of); it is inactive and has no client until the control side says so.

#include <QObject>
#include <QPointer>

class CorePresentationClient : public QObject
{
    Q_OBJECT

public:
    explicit CorePresentationClient(QObject *parent = nullptr);
    ~CorePresentationClient() override;

    // Brings the client up to date with its tracker; counted for tests.
    void update() { ++m_updates; }
    int updates() const { return m_updates; }

private:
    int m_updates = 0;
};

class CorePresentationTracker : public QObject
{
    Q_OBJECT

public:
    ~CorePresentationTracker() override;

    // The tracker of an account; null without one.
    static CorePresentationTracker *of(QObject *account);

    bool isActive() const { return m_active; }
    // Asks the tracker to report its state again: changed follows.
    void refresh();
    int refreshes() const { return m_refreshes; }
    // The client that follows the tracker; null while there is none.
    CorePresentationClient *client() const { return m_client.data(); }

    // Control API.
    void setActive(bool on) { m_active = on; }
    // Gives the tracker a client (owned) or takes it away.
    void setHasClient(bool on);

signals:
    void changed();

private:
    explicit CorePresentationTracker(QObject *parent);

    bool m_active = false;
    int m_refreshes = 0;
    QPointer<CorePresentationClient> m_client;
};
