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

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumMessageSize = 1024 * 1024;
    static constexpr int MaximumClients = 16;

    explicit SingleInstance(const QString &applicationId, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another instance holds the lock, so this one should hand over
    // its message and end.
    bool isRunning() const;
    // Sends one message to the first instance and waits until it is written,
    // at most timeoutMs. False when there is no other instance, when the
    // message is too large or when connecting or writing failed in time.
    bool sendMessage(const QString &message, int timeoutMs);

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

    QString m_serverName;
    QString m_lockFileName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    QHash<QLocalSocket *, QByteArray> m_pending;
    bool m_running = false;
};
