#include "platform/SingleInstance.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QLocalSocket>

SingleInstance::SingleInstance(const QString &applicationId, QObject *parent)
    : QObject(parent)
    , m_channel(FramedLocalServer::socketPathFor(QStringLiteral("lmrs-si-"), applicationId), "instance", this)
{
    if (m_channel.socketPath().isEmpty()) {
        // Without a private folder there is nothing safe to coordinate through;
        // this process then behaves as the only one.
        LOG_CAT(4, "instance") << "No private runtime folder for the single-instance lock";
        return;
    }
    CHECKED_CONNECT(&m_channel, &FramedLocalServer::frameReceived, this, &SingleInstance::onFrameReceived);
    takeLockAndListen();
}

SingleInstance::~SingleInstance()
{
    m_channel.stop();
}

void SingleInstance::release()
{
    if (m_running || !m_channel.holdsLock())
        return;
    m_channel.stop();
    LOG_CAT(1, "instance") << "Single-instance lock released";
}

void SingleInstance::takeOver()
{
    if (m_running || m_channel.holdsLock() || m_channel.socketPath().isEmpty())
        return;
    takeLockAndListen();
}

void SingleInstance::takeLockAndListen()
{
    switch (m_channel.start()) {
    case FramedLocalServer::Start::Listening:
        LOG_CAT(1, "instance") << "Listening for single-instance messages";
        break;
    case FramedLocalServer::Start::NotListening:
        break;
    case FramedLocalServer::Start::HeldByAnother:
        m_running = true;
        LOG_CAT(2, "instance") << "Another instance is running";
        break;
    case FramedLocalServer::Start::NoLock: {
        // The lock cannot be made at all; ask the socket instead.
        QLocalSocket probe;
        probe.connectToServer(m_channel.socketPath());
        m_running = probe.waitForConnected(200);
        probe.abort();
        break;
    }
    }
}

bool SingleInstance::isRunning() const
{
    return m_running;
}

QString SingleInstance::serverName() const
{
    return m_channel.socketPath();
}

QString SingleInstance::lockFileName() const
{
    return m_channel.socketPath().isEmpty() ? QString() : FramedLocalServer::lockPathFor(m_channel.socketPath());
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
    // The first instance may hold the lock but not listen yet while it starts,
    // or have all its places for clients taken: the exchange tries again
    // until the time is up.
    QByteArray answer;
    QString error;
    const auto result = FramedLocalServer::exchange(
        m_channel.socketPath(), payload, timeoutMs, true,
        [](const QByteArray &received) { return received.contains(Acknowledgement); }, &answer, &error);
    if (result != FramedLocalServer::Exchange::Answered) {
        LOG_CAT(4, "instance") << "The running instance did not take the message in time:" << error;
        return false;
    }
    LOG_CAT(1, "instance") << "Sent a single-instance message of" << payload.size() << "bytes";
    return true;
}

void SingleInstance::onFrameReceived(QLocalSocket *client, const QByteArray &payload)
{
    // The client hears that the frame was taken before the message is
    // handed on.
    m_channel.reply(client, QByteArray(1, Acknowledgement), false);
    const QString message = QString::fromUtf8(payload);
    LOG_CAT(1, "instance") << "Received a single-instance message of" << message.size() << "characters";
    emit messageReceived(message);
}
