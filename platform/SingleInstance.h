#pragma once

// One running instance per user and application id.
//
// The first instance takes a lock file and listens on a local socket, both in
// the user's private runtime folder and both named from a hash of the
// application id and the user. Any later instance (another process, or
// another object in the same process) finds the lock taken, reports
// isRunning() and can hand text to the first one with sendMessage(). A lock
// left behind by a process that died is recovered, and a socket it left
// behind is removed before listening.
//
// Messages travel as frames of UTF-8 over a FramedLocalServer, with its
// framing and limits (MaximumMessageSize is its frame limit). The receiving
// side emits messageReceived() once for each whole frame, in the order each
// client sent them.
//
// The receiving side answers each whole frame it takes with one
// acknowledgement byte before it hands the message on; sendMessage() counts a
// message as delivered only when that byte arrives. A sender that finds
// every place for clients taken tries again until its time is up. An empty
// frame is an empty message, but it gives its client no more time.

#include "platform/FramedLocalServer.h"

#include <QObject>
#include <QString>

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumMessageSize = FramedLocalServer::MaximumFrameSize;
    static constexpr int MaximumClients = FramedLocalServer::MaximumClients;
    static constexpr int DefaultClientTimeoutMs = FramedLocalServer::DefaultClientTimeoutMs;
    static constexpr int DefaultClientDeadlineMs = FramedLocalServer::DefaultClientDeadlineMs;
    static constexpr char Acknowledgement = '\x06';

    explicit SingleInstance(const QString &applicationId, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another instance holds the lock, so this one should hand over
    // its message and end.
    bool isRunning() const;
    // Sends one message to the first instance and waits until it has taken
    // it, at most timeoutMs. False when there is no other instance, when the
    // message is too large or when the first instance did not acknowledge it
    // in time. The events of this thread run while it waits, so a first
    // instance in the same thread still takes the message.
    bool sendMessage(const QString &message, int timeoutMs);

    // How long a client may take to complete one frame before it is dropped.
    int clientTimeout() const { return m_channel.clientTimeout(); }
    void setClientTimeout(int milliseconds) { m_channel.setClientTimeout(milliseconds); }
    // How long a client may stay connected in all, from its connection on.
    int clientDeadline() const { return m_channel.clientDeadline(); }
    void setClientDeadline(int milliseconds) { m_channel.setClientDeadline(milliseconds); }

    // Gives up the lock and stops listening, so another process can become
    // the first instance (it is about to be started in this one's place).
    void release();
    // Takes the lock again after release(): this object is the first
    // instance again, or isRunning() reports the one that came meanwhile.
    void takeOver();

    // The full path of the local socket; where the lock file lies beside it.
    QString serverName() const;
    QString lockFileName() const;

signals:
    void messageReceived(const QString &message);

private:
    void takeLockAndListen();
    void onFrameReceived(QLocalSocket *client, const QByteArray &payload);

    FramedLocalServer m_channel;
    bool m_running = false;
};
