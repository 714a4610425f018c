#include "platform/SingleInstance.h"

#include "platform/CheckedConnect.h"
#include "platform/KnownFolders.h"
#include "platform/Log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QStringList>
#include <QtEndian>

#include <climits>

#include <unistd.h>

namespace {

// sockaddr_un holds 108 bytes on Linux, less on some other systems.
constexpr int MaximumSocketPathLength = 100;
constexpr int FrameHeaderSize = 4;

QString instanceKey(const QString &applicationId)
{
    QByteArray seed = applicationId.toUtf8();
    seed.append('\0');
    seed.append(QByteArray::number(static_cast<qulonglong>(::getuid())));
    const QByteArray hash = QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("lmrs-si-") + QString::fromLatin1(hash.left(24));
}

QString privateFolderFor(const QString &key)
{
    const std::string candidates[] = {KnownFolders::userRuntimePath(), KnownFolders::userTempPath()};
    for (const std::string &candidate : candidates) {
        if (candidate.empty())
            continue;
        const QString folder = QString::fromStdString(candidate);
        const QString socketPath = folder + QLatin1Char('/') + key + QStringLiteral(".sock");
        if (QFile::encodeName(socketPath).size() <= MaximumSocketPathLength)
            return folder;
    }
    return QString();
}

} // namespace

SingleInstance::SingleInstance(const QString &applicationId, QObject *parent)
    : QObject(parent)
{
    const QString key = instanceKey(applicationId);
    const QString folder = privateFolderFor(key);
    if (folder.isEmpty()) {
        // Without a private folder there is nothing safe to coordinate through;
        // this process then behaves as the only one.
        LOG_CAT(4, "instance") << "No private runtime folder for the single-instance lock";
        return;
    }
    m_serverName = folder + QLatin1Char('/') + key + QStringLiteral(".sock");
    m_lockFileName = folder + QLatin1Char('/') + key + QStringLiteral(".lock");
    takeLockAndListen();
}

SingleInstance::~SingleInstance()
{
    stopListening();
    m_lock.reset();
}

void SingleInstance::stopListening()
{
    if (!m_server)
        return;
    // The sockets are the server's children; they must not call back into
    // this half-destroyed object while they go.
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
        QObject::disconnect(it.key(), nullptr, this, nullptr);
        delete it.value().timer;
    }
    m_pending.clear();
    QObject::disconnect(m_server, nullptr, this, nullptr);
    m_server->close();
    delete m_server;
    m_server = nullptr;
}

void SingleInstance::setClientTimeout(int milliseconds)
{
    m_clientTimeoutMs = qMax(1, milliseconds);
}

void SingleInstance::setClientDeadline(int milliseconds)
{
    m_clientDeadlineMs = qMax(1, milliseconds);
}

void SingleInstance::release()
{
    if (m_running || !m_lock)
        return;
    stopListening();
    m_lock.reset();
    LOG_CAT(1, "instance") << "Single-instance lock released";
}

void SingleInstance::takeOver()
{
    if (m_running || m_lock || m_lockFileName.isEmpty())
        return;
    takeLockAndListen();
}

void SingleInstance::takeLockAndListen()
{
    m_lock = std::make_unique<QLockFile>(m_lockFileName);
    // Only a dead owner makes the lock stale, never its age: the first
    // instance may run for weeks.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            m_running = true;
            LOG_CAT(2, "instance") << "Another instance is running";
            return;
        }
        // The lock cannot be made at all; ask the socket instead.
        LOG_CAT(4, "instance") << "Cannot create the single-instance lock, error" << int(m_lock->error());
        QLocalSocket probe;
        probe.connectToServer(m_serverName);
        m_running = probe.waitForConnected(200);
        probe.abort();
        return;
    }

    // We hold the lock, so a socket of this name can only be a leftover.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(MaximumClients);
    CHECKED_CONNECT(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (!m_server->listen(m_serverName)) {
        LOG_CAT(4, "instance") << "Cannot listen for single-instance messages:"
                               << m_server->errorString();
        return;
    }
    LOG_CAT(1, "instance") << "Listening for single-instance messages";
}

bool SingleInstance::isRunning() const
{
    return m_running;
}

QString SingleInstance::serverName() const
{
    return m_serverName;
}

QString SingleInstance::lockFileName() const
{
    return m_lockFileName;
}

bool SingleInstance::sendMessage(const QString &message, int timeoutMs)
{
    if (!m_running) {
        LOG_CAT(3, "instance") << "No other instance to send a message to";
        return false;
    }
    const QByteArray payload = message.toUtf8();
    if (payload.size() > MaximumMessageSize) {
        LOG_CAT(4, "instance") << "Single-instance message too large:" << payload.size() << "bytes";
        return false;
    }

    uchar header[FrameHeaderSize];
    qToBigEndian<quint32>(static_cast<quint32>(payload.size()), header);
    QByteArray frame(reinterpret_cast<const char *>(header), FrameHeaderSize);
    frame.append(payload);

    const QDeadlineTimer deadline(timeoutMs < 0 ? qint64(QDeadlineTimer::Forever) : qint64(timeoutMs));
    // The first instance may hold the lock but not listen yet while it starts,
    // or have all its places for clients taken: a refused or dropped
    // connection is tried again until the time is up.
    for (;;) {
        QLocalSocket socket;
        QEventLoop loop;
        bool acknowledged = false;
        QObject::connect(&socket, &QLocalSocket::connected, &loop, [&] { socket.write(frame); });
        QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
            if (socket.readAll().contains(Acknowledgement)) {
                acknowledged = true;
                loop.quit();
            }
        });
        QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
        QObject::connect(&socket, &QLocalSocket::errorOccurred,
                         &loop, &QEventLoop::quit);
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        if (!deadline.isForever())
            timer.start(int(qBound<qint64>(0, deadline.remainingTime(), INT_MAX)));

        socket.connectToServer(m_serverName);
        if (socket.state() != QLocalSocket::UnconnectedState)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (acknowledged) {
            socket.disconnectFromServer();
            LOG_CAT(1, "instance") << "Sent a single-instance message of" << payload.size() << "bytes";
            return true;
        }
        const QString error = socket.errorString();
        socket.abort();
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0) {
            LOG_CAT(4, "instance") << "The running instance did not take the message in time:" << error;
            return false;
        }
        QThread::msleep(static_cast<unsigned long>(remaining < 0 ? 50 : qMin<qint64>(50, remaining)));
    }
}

void SingleInstance::onNewConnection()
{
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket *socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        if (m_pending.size() >= MaximumClients) {
            // The sender sees the connection go without an acknowledgement
            // and tries again; the places free up as idle clients time out.
            LOG_CAT(3, "instance") << "Too many single-instance clients; one refused";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Client client;
        client.timer = new QTimer(this);
        client.timer->setSingleShot(true);
        client.deadline.setRemainingTime(m_clientDeadlineMs);
        CHECKED_CONNECT(client.timer, &QTimer::timeout, this, [this, socket] {
            LOG_CAT(3, "instance") << "A single-instance client took too long; dropped";
            dropClient(socket);
        });
        m_pending.insert(socket, client);
        restartClientTimer(socket);
        CHECKED_CONNECT(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        CHECKED_CONNECT(socket, &QLocalSocket::disconnected, this,
                        [this, socket] { onDisconnected(socket); });
        QPointer<SingleInstance> guard(this);
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
        if (!guard)
            return;
        // A client that wrote and left before we looked has already gone.
        if (m_pending.contains(socket) && socket->state() == QLocalSocket::UnconnectedState)
            onDisconnected(socket);
    }
}

void SingleInstance::dropClient(QLocalSocket *socket)
{
    auto it = m_pending.find(socket);
    if (it == m_pending.end())
        return;
    it.value().timer->stop();
    it.value().timer->deleteLater();
    m_pending.erase(it);
    QObject::disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
}

// A frame's full time, but never past the client's total deadline.
void SingleInstance::restartClientTimer(QLocalSocket *socket)
{
    const auto it = m_pending.constFind(socket);
    if (it == m_pending.constEnd())
        return;
    const qint64 remaining = qMax<qint64>(0, it.value().deadline.remainingTime());
    it.value().timer->start(int(qMin<qint64>(m_clientTimeoutMs, remaining)));
}

void SingleInstance::onReadyRead(QLocalSocket *socket)
{
    auto it = m_pending.find(socket);
    if (it == m_pending.end())
        return;
    QByteArray &buffer = it.value().buffer;
    buffer.append(socket->readAll());

    QStringList messages;
    bool refused = false;
    bool progress = false;
    int consumed = 0;
    while (buffer.size() - consumed >= FrameHeaderSize) {
        const quint32 length =
            qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(buffer.constData() + consumed));
        if (length > quint32(MaximumMessageSize)) {
            LOG_CAT(3, "instance") << "Refused a single-instance message of" << length << "bytes";
            refused = true;
            break;
        }
        if (quint32(buffer.size() - consumed - FrameHeaderSize) < length)
            break;
        messages.append(QString::fromUtf8(buffer.constData() + consumed + FrameHeaderSize, int(length)));
        progress = progress || length > 0;
        consumed += FrameHeaderSize + int(length);
    }
    buffer.remove(0, consumed);

    if (refused) {
        dropClient(socket);
    } else if (!messages.isEmpty()) {
        // Each whole frame is taken: the client hears so before the message
        // is handed on. A message gives it a frame's time again for the
        // next one, within its total deadline; empty frames do not, so a
        // client that sends only those is dropped when its time is up.
        if (progress)
            restartClientTimer(socket);
        socket->write(QByteArray(messages.size(), Acknowledgement));
        socket->flush();
    }

    // A receiver may do anything, even delete this object.
    QPointer<SingleInstance> guard(this);
    for (const QString &message : qAsConst(messages)) {
        LOG_CAT(1, "instance") << "Received a single-instance message of" << message.size()
                               << "characters";
        emit messageReceived(message);
        if (!guard)
            return;
    }
}

void SingleInstance::onDisconnected(QLocalSocket *socket)
{
    if (!m_pending.contains(socket))
        return;
    QPointer<SingleInstance> guard(this);
    if (socket->bytesAvailable() > 0)
        onReadyRead(socket);
    if (!guard)
        return;
    auto it = m_pending.find(socket);
    if (it == m_pending.end())
        return;
    if (!it.value().buffer.isEmpty())
        LOG_CAT(3, "instance") << "A single-instance client left in the middle of a message";
    it.value().timer->stop();
    it.value().timer->deleteLater();
    m_pending.erase(it);
    QObject::disconnect(socket, nullptr, this, nullptr);
    socket->deleteLater();
}
