#pragma once

// What the other side shows in a session without a screen share of its own
// (content the provider holds for the session, such as a meeting's shared
// material). The core hands it out once the session's window shows: until
// the client says so (CommunicationSession::notifyShown), the content waits.

#include <QObject>

class CoreShareHolder : public QObject
{
    Q_OBJECT

public:
    explicit CoreShareHolder(QObject *parent = nullptr);
    ~CoreShareHolder() override;

    // Whether the provider holds content for the session.
    bool isReady() const { return m_ready; }
    // Whether the content reached the client since it became ready.
    bool isDelivered() const { return m_delivered; }
    // The session's window shows: ready content goes out. False, with
    // nothing changed, while nothing is ready.
    bool deliver();

    // Control API: the other side's content becomes ready or goes;
    // changed follows a change.
    void setReady(bool ready);

signals:
    void changed();

private:
    bool m_ready = false;
    bool m_delivered = false;
};
