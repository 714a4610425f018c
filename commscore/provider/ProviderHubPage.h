#pragma once

// The simulated provider's hub page of sessions: a test page served on this
// machine only (127.0.0.1) that lists every message it receives. The demo
// account's hub address points at it; `lumeris-provider hub-page on` starts
// it in the running client.

#include <QObject>
#include <QTcpServer>

class ProviderHubPage : public QObject
{
    Q_OBJECT

public:
    // The port the demo account's hub address names.
    static constexpr quint16 demoPort = 47466;

    explicit ProviderHubPage(QObject *parent = nullptr);
    ~ProviderHubPage() override;

    // Serves the page at that port (0: any free one); true when it listens.
    bool start(quint16 port);
    void stop();
    bool isListening() const { return m_server.isListening(); }
    // The page's address ("http://127.0.0.1:<port>/hub"); empty while it is
    // not served.
    QString address() const;

private:
    void serve();

    QTcpServer m_server;
};
