/*
 * Carries length-prefixed messages over a per-user local socket, with a listening side and a
 * blocking client side. start() takes a file lock before it clears an old socket and listens, so
 * the lock decides who may serve. An accepted client gets an entry in m_pending with its buffer,
 * timer and deadline; bytes collect there until takeFrame() cuts out whole frames, which leave
 * through frameReceived. Being in m_pending is what makes a client current, so handlers look it up
 * again after a signal that may have removed it. exchange() is the client's counterpart and lets
 * its caller judge the answer.
 */
#include "platform/FramedLocalServer.h"

#include "platform/CheckedConnect.h"
#include "platform/FileLock.h"
#include "platform/KnownFolders.h"
#include "platform/Log.h"

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <climits>

#include <unistd.h>

namespace {

// sockaddr_un holds 108 bytes on Linux, less on some other systems.
constexpr int MaximumSocketPathLength = 100;
constexpr int FrameHeaderSize = 4;
const QString SocketSuffix = QStringLiteral(".sock");

} // namespace

QString FramedLocalServer::socketPathFor(const QString &prefix, const QString &applicationId)
{
    QByteArray seed = applicationId.toUtf8();
    // The zero byte keeps id and user number apart: without it, id "a1" with user 2 and id "a"
    // with user 12 would both hash "a12".
    seed.append('\0');
    seed.append(QByteArray::number(static_cast<qulonglong>(::getuid())));
    const QByteArray hash = QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex();
    const QString name = prefix + QString::fromLatin1(hash.left(24)) + SocketSuffix;
    const std::string candidates[] = {KnownFolders::userRuntimePath(), KnownFolders::userTempPath()};
    for (const std::string &candidate : candidates) {
        if (candidate.empty())
            continue;
        const QString socketPath = QString::fromStdString(candidate) + QLatin1Char('/') + name;
        // Measured in encoded bytes, as the system counts them. The hash digits and the suffix
        // take 29 bytes, so a prefix of 5 and the slash leave 65 for the folder. A longer one
        // falls through to the next folder, and an empty path is returned when none fits.
        if (QFile::encodeName(socketPath).size() <= MaximumSocketPathLength)
            return socketPath;
    }
    return QString();
}

QString FramedLocalServer::lockPathFor(const QString &socketPath)
{
    QString path = socketPath;
    // "/run/x.sock" gives "/run/x.lock"; a path without the suffix just gets ".lock" added.
    if (path.endsWith(SocketSuffix))
        path.chop(SocketSuffix.size());
    return path + QStringLiteral(".lock");
}

QByteArray FramedLocalServer::frame(const QByteArray &payload)
{
    uchar header[FrameHeaderSize];
    // The length counts the payload without the header, highest byte first: 5 bytes of payload
    // give 00 00 00 05 and a frame of 9 bytes.
    qToBigEndian<quint32>(static_cast<quint32>(payload.size()), header);
    QByteArray bytes(reinterpret_cast<const char *>(header), FrameHeaderSize);
    bytes.append(payload);
    return bytes;
}

// Cuts out the frame at offset and moves offset past it; on any other answer offset and payload
// stay as they were. In a buffer of 12 bytes that starts with a 5-byte payload's frame, the first
// call moves offset from 0 to 9, and the second finds 3 bytes, less than a header, and answers
// Incomplete.
FramedLocalServer::FrameState FramedLocalServer::takeFrame(const QByteArray &buffer, int *offset,
                                                           QByteArray *payload)
{
    if (buffer.size() - *offset < FrameHeaderSize)
        return FrameState::Incomplete;
    const quint32 length = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(buffer.constData() + *offset));
    // Checked before the payload is waited for, so an oversized frame is refused on its header
    // alone.
    if (length > quint32(MaximumFrameSize))
        return FrameState::Oversized;
    if (quint32(buffer.size() - *offset - FrameHeaderSize) < length)
        return FrameState::Incomplete;
    *payload = buffer.mid(*offset + FrameHeaderSize, int(length));
    *offset += FrameHeaderSize + int(length);
    return FrameState::Complete;
}

// Sends one request and runs a local event loop until answered() accepts the bytes, the connection
// ends or the time is up. With retry, each round opens a new socket and sends the whole request
// again, so a server may see it more than once.
FramedLocalServer::Exchange FramedLocalServer::exchange(
    const QString &socketPath, const QByteArray &payload, int timeoutMs, bool retry,
    const std::function<bool(const QByteArray &)> &answered, QByteArray *answer, QString *error)
{
    const QByteArray request = frame(payload);
    const QDeadlineTimer deadline(timeoutMs < 0 ? qint64(QDeadlineTimer::Forever) : qint64(timeoutMs));
    for (;;) {
        QLocalSocket socket;
        QEventLoop loop;
        bool connected = false;
        bool done = false;
        QByteArray received;
        QObject::connect(&socket, &QLocalSocket::connected, &loop, [&] {
            connected = true;
            socket.write(request);
        });
        QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
            received.append(socket.readAll());
            // An answer can arrive in several parts, so the test gets everything received in this
            // round, not just the newest bytes.
            if (answered(received)) {
                done = true;
                loop.quit();
            }
        });
        QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
        QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        if (!deadline.isForever())
            timer.start(int(qBound<qint64>(0, deadline.remainingTime(), INT_MAX)));

        socket.connectToServer(socketPath);
        // A connect that fails at once has emitted its error before the loop runs; that quit() is
        // lost, and exec() would sit until the timer fires.
        if (socket.state() != QLocalSocket::UnconnectedState)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (done) {
            socket.disconnectFromServer();
            *answer = received;
            return Exchange::Answered;
        }
        if (error)
            *error = socket.errorString();
        connected = connected || socket.state() == QLocalSocket::ConnectedState;
        socket.abort();
        const qint64 remaining = deadline.remainingTime();
        if (!retry || remaining == 0) {
            *answer = received;
            // The flag belongs to the last round alone: if that one finds no server, the answer is
            // NoServer even when an earlier round had connected.
            return connected ? Exchange::NoAnswer : Exchange::NoServer;
        }
        QThread::msleep(static_cast<unsigned long>(remaining < 0 ? 50 : qMin<qint64>(50, remaining)));
    }
}

FramedLocalServer::FramedLocalServer(const QString &socketPath, const char *logCategory, QObject *parent)
    : QObject(parent), m_socketPath(socketPath), m_logCategory(logCategory)
{
}

FramedLocalServer::~FramedLocalServer()
{
    stop();
}

FramedLocalServer::Start FramedLocalServer::start()
{
    // The lock is kept when listening fails, so calling start() again only repeats NotListening;
    // stop() has to come first for a new attempt.
    if (m_lock)
        return isListening() ? Start::Listening : Start::NotListening;
    auto lock = std::make_unique<FileLock>();
    // Only a dead owner frees the lock, never its age: the server may run for
    // weeks.
    switch (lock->lock(QFile::encodeName(lockPathFor(m_socketPath)).toStdString())) {
    case FileLock::Result::Locked:
        break;
    case FileLock::Result::HeldElsewhere:
        return Start::HeldByAnother;
    case FileLock::Result::Failed:
        LOG_CAT(4, m_logCategory) << "Cannot create the lock of a local channel, error" << lock->error();
        return Start::NoLock;
    }
    m_lock = std::move(lock);

    // We hold the lock, so a socket of this name can only be a leftover.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(MaximumClients);
    CHECKED_CONNECT(m_server, &QLocalServer::newConnection, this, &FramedLocalServer::onNewConnection);
    if (!m_server->listen(m_socketPath)) {
        LOG_CAT(4, m_logCategory) << "Cannot listen on a local channel:" << m_server->errorString();
        return Start::NotListening;
    }
    // Qt makes a user-only socket 0700; nothing is executed through it.
    QFile::setPermissions(m_socketPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    LOG_CAT(1, m_logCategory) << "Listening on a local channel";
    return Start::Listening;
}

void FramedLocalServer::stop()
{
    // The socket goes before the lock. The other way round, another process could lock and listen
    // in between, and closing here could remove its socket file.
    stopListening();
    m_lock.reset();
}

bool FramedLocalServer::isListening() const
{
    return m_server && m_server->isListening();
}

// Takes down the server and its clients but keeps m_lock, so another server on this path still
// gets HeldByAnother.
void FramedLocalServer::stopListening()
{
    if (!m_server)
        return;
    // The sockets are the server's children; they must not call back into
    // this object while they go.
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

void FramedLocalServer::setClientTimeout(int milliseconds)
{
    // Used at the next restart of a client's timer, so it also reaches clients already connected.
    m_clientTimeoutMs = qMax(1, milliseconds);
}

void FramedLocalServer::setClientDeadline(int milliseconds)
{
    // Read once when a client is accepted; clients already connected keep the deadline they got.
    m_clientDeadlineMs = qMax(1, milliseconds);
}

void FramedLocalServer::reply(QLocalSocket *client, const QByteArray &bytes, bool close)
{
    if (!m_pending.contains(client))
        return;
    client->write(bytes);
    client->flush();
    if (!close)
        return;
    // Must come before the disconnect, which may emit disconnected at once: forgetClient() ties
    // the socket's deletion to that signal.
    forgetClient(client);
    // Closes once what was written has gone out.
    client->disconnectFromServer();
}

void FramedLocalServer::onNewConnection()
{
    // m_server is tested on each turn because a receiver reached through onReadyRead() may have
    // stopped the server.
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket *socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        if (m_pending.size() >= MaximumClients) {
            // The sender sees the connection go without an answer; the
            // places free up as idle clients time out.
            LOG_CAT(3, m_logCategory) << "Too many clients on a local channel; one refused";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Client client;
        client.timer = new QTimer(this);
        client.timer->setSingleShot(true);
        // Set once and not extended by frames, so it caps the client's whole stay.
        client.deadline.setRemainingTime(m_clientDeadlineMs);
        CHECKED_CONNECT(client.timer, &QTimer::timeout, this, [this, socket] {
            LOG_CAT(3, m_logCategory) << "A client of a local channel took too long; dropped";
            dropClient(socket);
        });
        m_pending.insert(socket, client);
        // Needs the entry to be in m_pending already, since the timer's length comes from its
        // deadline.
        restartClientTimer(socket);
        CHECKED_CONNECT(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        CHECKED_CONNECT(socket, &QLocalSocket::disconnected, this,
                        [this, socket] { onDisconnected(socket); });
        QPointer<FramedLocalServer> guard(this);
        // Bytes that arrived before readyRead was connected may bring no further signal, so they
        // are read here.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
        if (!guard)
            return;
        // A client that wrote and left before we looked has already gone.
        if (m_pending.contains(socket) && socket->state() == QLocalSocket::UnconnectedState)
            onDisconnected(socket);
    }
}

// Stops watching a client; the socket itself stays until the caller lets it go.
void FramedLocalServer::forgetClient(QLocalSocket *socket)
{
    auto it = m_pending.find(socket);
    if (it == m_pending.end())
        return;
    it.value().timer->stop();
    // Not deleted directly, because dropClient() gets here from this timer's own timeout.
    it.value().timer->deleteLater();
    m_pending.erase(it);
    QObject::disconnect(socket, nullptr, this, nullptr);
    CHECKED_CONNECT(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

void FramedLocalServer::dropClient(QLocalSocket *socket)
{
    if (!m_pending.contains(socket))
        return;
    // Leaving m_pending first matters: abort() can emit disconnected, and onDisconnected() would
    // then still deliver the client's remaining frames.
    forgetClient(socket);
    socket->abort();
    socket->deleteLater();
}

// A frame's full time, but never past the client's total deadline.
void FramedLocalServer::restartClientTimer(QLocalSocket *socket)
{
    const auto it = m_pending.constFind(socket);
    if (it == m_pending.constEnd())
        return;
    const qint64 remaining = qMax<qint64>(0, it.value().deadline.remainingTime());
    // With a frame time of 5000 ms and 1200 ms left to the deadline, the timer runs 1200 ms; a
    // deadline already past gives 0 and drops the client on the next turn of the event loop.
    it.value().timer->start(int(qMin<qint64>(m_clientTimeoutMs, remaining)));
}

void FramedLocalServer::onReadyRead(QLocalSocket *socket)
{
    auto it = m_pending.find(socket);
    if (it == m_pending.end())
        return;
    // Refers into the m_pending entry, so it must not be used once dropClient() or a receiver may
    // have removed that entry.
    QByteArray &buffer = it.value().buffer;
    buffer.append(socket->readAll());

    // Frames are collected first and emitted only after the whole buffer is checked, so good
    // frames ahead of an oversized one are not delivered either.
    QByteArrayList frames;
    bool progress = false;
    int consumed = 0;
    FrameState state = FrameState::Complete;
    while (state == FrameState::Complete) {
        QByteArray payload;
        state = takeFrame(buffer, &consumed, &payload);
        if (state == FrameState::Complete) {
            progress = progress || !payload.isEmpty();
            frames.append(payload);
        }
    }
    // Cut once for all frames: 20 bytes that start with two 9-byte frames give consumed 18 and
    // leave 2 for the next read.
    buffer.remove(0, consumed);
    if (state == FrameState::Oversized) {
        // Nothing of a client that breaks the limit is taken.
        LOG_CAT(3, m_logCategory) << "Refused an oversized frame on a local channel";
        dropClient(socket);
        return;
    }
    if (frames.isEmpty())
        return;
    // A frame gives its client a frame's time again for the next one,
    // within its total deadline; empty frames do not, so a client that
    // sends only those is dropped when its time is up.
    if (progress)
        restartClientTimer(socket);

    // A receiver may do anything, even delete this object or let the client go.
    QPointer<FramedLocalServer> guard(this);
    for (const QByteArray &payload : qAsConst(frames)) {
        emit frameReceived(socket, payload);
        if (!guard || !m_pending.contains(socket))
            return;
    }
}

void FramedLocalServer::onDisconnected(QLocalSocket *socket)
{
    if (!m_pending.contains(socket))
        return;
    QPointer<FramedLocalServer> guard(this);
    // A client may send its request and leave at once; what is still in the socket is delivered
    // before the entry goes.
    if (socket->bytesAvailable() > 0)
        onReadyRead(socket);
    if (!guard)
        return;
    // Looked up afresh, since onReadyRead() may have dropped the client or a receiver may have
    // closed it through reply().
    auto it = m_pending.find(socket);
    if (it == m_pending.end())
        return;
    if (!it.value().buffer.isEmpty())
        LOG_CAT(3, m_logCategory) << "A client of a local channel left in the middle of a frame";
    forgetClient(socket);
    // The signal that forgetClient() ties the deletion to has already been sent here, so the
    // deletion is asked for directly.
    socket->deleteLater();
}
