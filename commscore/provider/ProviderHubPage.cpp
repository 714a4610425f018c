#include "commscore/provider/ProviderHubPage.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>

ProviderHubPage::ProviderHubPage(QObject *parent) : QObject(parent)
{
    CHECKED_CONNECT(&m_server, &QTcpServer::newConnection, this, &ProviderHubPage::serve);
}

ProviderHubPage::~ProviderHubPage() = default;

bool ProviderHubPage::start(quint16 port)
{
    if (m_server.isListening())
        return true;
    if (!m_server.listen(QHostAddress::LocalHost, port)) {
        LOG_CAT(3, "core") << "The hub test page cannot listen:" << m_server.errorString();
        return false;
    }
    LOG_CAT(1, "core") << "The hub test page is served at port" << m_server.serverPort();
    return true;
}

void ProviderHubPage::stop()
{
    m_server.close();
}

QString ProviderHubPage::address() const
{
    return m_server.isListening() ? QStringLiteral("http://127.0.0.1:%1/hub").arg(m_server.serverPort()) : QString();
}

void ProviderHubPage::serve()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        CHECKED_CONNECT(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        CHECKED_CONNECT(socket, &QTcpSocket::readyRead, socket, [socket] {
            // One page for every request; the request itself is not read.
            if (!socket->canReadLine())
                return;
            socket->readAll();
            QFile page(QStringLiteral(":/commscore/hub/index.html"));
            const QByteArray body = page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                          "Content-Length: "
                          + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }
}
