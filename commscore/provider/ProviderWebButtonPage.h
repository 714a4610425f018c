#pragma once

// The simulated provider's page for the demo account's first web button:
// served on this machine only (127.0.0.1), it offers a link that the page
// opens in a new window, which the client shows as a web tab ("/tab").
// `lumeris-provider web-button-page on` serves it and points the button at
// it; `off` stops it and gives the button its own address back.

#include <QObject>
#include <QTcpServer>

class ProviderWebButtonPage : public QObject
{
    Q_OBJECT

public:
    explicit ProviderWebButtonPage(QObject *parent = nullptr);
    ~ProviderWebButtonPage() override;

    // Serves the pages at a free port; true when it listens.
    bool start();
    void stop();
    // The button's page ("http://127.0.0.1:<port>/services"); empty while
    // it is not served.
    QString address() const;
    // The page the button's page opens as a tab.
    QString tabAddress() const;

private:
    void serve();
    QByteArray page(const QByteArray &path) const;

    QTcpServer m_server;
};
