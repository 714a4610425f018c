#include "commscore/provider/ProviderWebButtonPage.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QHostAddress>
#include <QTcpSocket>

ProviderWebButtonPage::ProviderWebButtonPage(QObject *parent)
    : QObject(parent)
{
    CHECKED_CONNECT(&m_server, &QTcpServer::newConnection, this, &ProviderWebButtonPage::serve);
}

ProviderWebButtonPage::~ProviderWebButtonPage() = default;

bool ProviderWebButtonPage::start()
{
    if (m_server.isListening())
        return true;
    if (!m_server.listen(QHostAddress::LocalHost, 0)) {
        LOG_CAT(3, "core") << "The web button's test page cannot listen:" << m_server.errorString();
        return false;
    }
    LOG_CAT(1, "core") << "The web button's test page is served at port" << m_server.serverPort();
    return true;
}

void ProviderWebButtonPage::stop()
{
    m_server.close();
}

QString ProviderWebButtonPage::address() const
{
    return m_server.isListening() ? QStringLiteral("http://127.0.0.1:%1/services").arg(m_server.serverPort())
                                  : QString();
}

QString ProviderWebButtonPage::tabAddress() const
{
    return m_server.isListening() ? QStringLiteral("http://127.0.0.1:%1/tab").arg(m_server.serverPort()) : QString();
}

QByteArray ProviderWebButtonPage::page(const QByteArray &path) const
{
    const QByteArray style = "<style>body{font-family:sans-serif;margin:16px;color:#1f2933}"
                             "a{color:#1a5fc8}</style>";
    if (path == "/tab")
        return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Service details</title>" + style
               + "</head><body><h1>Service details</h1><p>This page opened as a tab.</p></body></html>";
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Services</title>" + style
           + "</head><body><h1>Services</h1><p><a id=\"tab\" href=\"" + tabAddress().toUtf8()
           + "\" target=\"_blank\">Service details</a> open in a tab.</p></body></html>";
}

void ProviderWebButtonPage::serve()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        CHECKED_CONNECT(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        CHECKED_CONNECT(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine())
                return;
            // "GET <path> HTTP/1.1": only the path chooses the page.
            const QList<QByteArray> request = socket->readLine(1024).split(' ');
            socket->readAll();
            const QByteArray body = page(request.size() >= 2 ? request.at(1) : QByteArray());
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                          "Content-Length: "
                          + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }
}
