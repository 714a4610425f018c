/*
 * A small HTTP responder on the loopback address. After start, each new connection reaches serve,
 * which attaches handlers to the socket; once a request line has arrived, they ask the subclass's
 * page for the body, send it and disconnect. The request's method and headers play no part.
 */
#include "commscore/provider/ProviderLocalPages.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QHostAddress>
#include <QTcpSocket>

ProviderLocalPages::ProviderLocalPages(const char *what, QObject *parent)
    : QObject(parent)
    , m_what(what)
{
    CHECKED_CONNECT(&m_server, &QTcpServer::newConnection, this, &ProviderLocalPages::serve);
}

ProviderLocalPages::~ProviderLocalPages() = default;

bool ProviderLocalPages::start(quint16 port)
{
    // A second start keeps the port in use, even when another is asked for.
    if (m_server.isListening())
        return true;
    if (!m_server.listen(QHostAddress::LocalHost, port)) {
        LOG_CAT(3, "core") << "The" << m_what << "cannot listen:" << m_server.errorString();
        return false;
    }
    LOG_CAT(1, "core") << "The" << m_what << "is served at port" << m_server.serverPort();
    return true;
}

void ProviderLocalPages::stop()
{
    // Ends listening only; sockets already accepted belong to this object and can still finish.
    m_server.close();
}

QString ProviderLocalPages::addressOf(const QString &path) const
{
    return m_server.isListening() ? QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path)
                                  : QString();
}

void ProviderLocalPages::serve()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        CHECKED_CONNECT(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        CHECKED_CONNECT(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // The request line may come in pieces; readyRead fires again when more arrives.
            if (!socket->canReadLine())
                return;
            // "GET <path> HTTP/1.1": only the path chooses the page.
            const QList<QByteArray> request = socket->readLine(1024).split(' ');
            socket->readAll();
            const QByteArray body = page(request.size() >= 2 ? request.at(1) : QByteArray());
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                          "Content-Length: "
                          + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            // Closes only after the pending reply has been written.
            socket->disconnectFromHost();
        });
    }
}
