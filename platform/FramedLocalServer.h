#pragma once

// A local socket in the user's private runtime folder that takes length-framed
// requests from other processes of the same user, and the client side of it.
// The single-instance channel and the simulated provider's control socket
// both run on it, so both have the same framing and the same limits.
//
// A frame is a 32-bit big-endian length and that many bytes (the layout
// QDataStream uses for a QByteArray). Frames above MaximumFrameSize are
// refused on both sides: the server drops a client that announces one. The
// server reads without blocking and emits frameReceived() once for each
// whole frame, in the order each client sent them; the receiver answers
// through reply(). A client that has not completed its frame within
// clientTimeout() is dropped, and so is one still connected after
// clientDeadline() however much it sends, so idle, slow or chatty peers
// cannot hold the limited places for clients (MaximumClients) for long. An
// empty frame gives its client no more time.
//
// The socket and a lock file beside it are named from a hash of an
// application id and the user. The server listens only while it holds the
// lock, so a socket it finds is a leftover of a process that died and is
// removed; a lock left behind so is recovered.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QLocalSocket>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class FileLock;

class QLocalServer;
class QTimer;

class FramedLocalServer : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumFrameSize = 1024 * 1024;
    static constexpr int MaximumClients = 16;
    static constexpr int DefaultClientTimeoutMs = 2000;
    static constexpr int DefaultClientDeadlineMs = 5000;

    // The socket's full path for an application id, below the user's private
    // runtime folder (or private temporary folder when the runtime folder's
    // path is too long for a socket); empty when there is neither. prefix
    // tells the channels of one application apart.
    static QString socketPathFor(const QString &prefix, const QString &applicationId);
    // The lock file that goes with a socket path.
    static QString lockPathFor(const QString &socketPath);

    // One frame around payload.
    static QByteArray frame(const QByteArray &payload);
    enum class FrameState { Incomplete, Complete, Oversized };
    // Reads the whole frame at *offset of buffer into *payload and moves
    // *offset past it.
    static FrameState takeFrame(const QByteArray &buffer, int *offset, QByteArray *payload);

    // Sends one frame and reads until answered(received) says the answer is
    // whole, at most timeoutMs; *answer gets what was received. With retry,
    // a refused or dropped connection is tried again until the time is up
    // (a server that is just starting, or has all its places taken).
    // The events of this thread run while it waits.
    enum class Exchange { Answered, NoServer, NoAnswer };
    static Exchange exchange(const QString &socketPath, const QByteArray &payload, int timeoutMs, bool retry,
                             const std::function<bool(const QByteArray &received)> &answered,
                             QByteArray *answer, QString *error);

    // logCategory names the channel in the log.
    FramedLocalServer(const QString &socketPath, const char *logCategory, QObject *parent = nullptr);
    ~FramedLocalServer() override;

    enum class Start { Listening, HeldByAnother, NoLock, NotListening };
    // Takes the lock and listens.
    Start start();
    // Stops listening and gives the lock up.
    void stop();
    bool holdsLock() const { return m_lock != nullptr; }
    bool isListening() const;

    QString socketPath() const { return m_socketPath; }

    int clientTimeout() const { return m_clientTimeoutMs; }
    void setClientTimeout(int milliseconds);
    int clientDeadline() const { return m_clientDeadlineMs; }
    void setClientDeadline(int milliseconds);

    // Writes bytes to a client of frameReceived(); with close, the client is
    // let go once they are written and takes no further frame.
    void reply(QLocalSocket *client, const QByteArray &bytes, bool close);

signals:
    // A receiver may delete the server or reply with close.
    void frameReceived(QLocalSocket *client, const QByteArray &payload);

private:
    void stopListening();
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    void onDisconnected(QLocalSocket *socket);
    void dropClient(QLocalSocket *socket);
    void forgetClient(QLocalSocket *socket);
    void restartClientTimer(QLocalSocket *socket);

    QString m_socketPath;
    const char *m_logCategory;
    std::unique_ptr<FileLock> m_lock;
    QLocalServer *m_server = nullptr;
    struct Client {
        QByteArray buffer;
        QTimer *timer = nullptr;
        QDeadlineTimer deadline;
    };
    QHash<QLocalSocket *, Client> m_pending;
    int m_clientTimeoutMs = DefaultClientTimeoutMs;
    int m_clientDeadlineMs = DefaultClientDeadlineMs;
};
