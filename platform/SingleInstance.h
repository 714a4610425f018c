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
// Messages travel as frames: a 32-bit big-endian length and that many bytes
// of UTF-8 (the layout QDataStream uses for a QByteArray). Frames above
// MaximumMessageSize are refused on both sides. The receiving side reads
// without blocking and emits messageReceived() once for each whole frame, in
// the order each client sent them.
//
// The receiving side answers each whole frame it takes with one
// acknowledgement byte before it hands the message on; sendMessage() counts a
// message as delivered only when that byte arrives. A client that has not
// completed its frame within clientTimeout() is dropped, and so is one still
// connected after clientDeadline() however much it sends, so idle, slow or
// chatty peers cannot hold the limited places for clients for long; a sender
// that finds every place taken tries again until its time is up. An empty
// frame is an empty message, but it gives its client no more time.

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class QTimer;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumMessageSize = 1024 * 1024;
    static constexpr int MaximumClients = 16;
    static constexpr int DefaultClientTimeoutMs = 2000;
    static constexpr int DefaultClientDeadlineMs = 5000;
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
    int clientTimeout() const { return m_clientTimeoutMs; }
    void setClientTimeout(int milliseconds);
    // How long a client may stay connected in all, from its connection on.
    int clientDeadline() const { return m_clientDeadlineMs; }
    void setClientDeadline(int milliseconds);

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
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    void onDisconnected(QLocalSocket *socket);
    void dropClient(QLocalSocket *socket);
    void restartClientTimer(QLocalSocket *socket);
    void stopListening();

    QString m_serverName;
    QString m_lockFileName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    struct Client {
        QByteArray buffer;
        QTimer *timer = nullptr;
        QDeadlineTimer deadline;
    };
    QHash<QLocalSocket *, Client> m_pending;
    bool m_running = false;
    int m_clientTimeoutMs = DefaultClientTimeoutMs;
    int m_clientDeadlineMs = DefaultClientDeadlineMs;
};
