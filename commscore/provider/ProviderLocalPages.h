#pragma once

// Test pages of the simulated provider, served on this machine only
// (127.0.0.1) over plain HTTP: one page per path, each request answered and
// the connection closed. A subclass says what each path shows.

#include <QObject>
#include <QTcpServer>

class ProviderLocalPages : public QObject
{
    Q_OBJECT

public:
    ~ProviderLocalPages() override;

    // Serves the pages at that port (0: any free one); true when it listens.
    bool start(quint16 port = 0);
    void stop();
    bool isListening() const { return m_server.isListening(); }
    // "http://127.0.0.1:<port><path>"; empty while the pages are not served.
    QString addressOf(const QString &path) const;

protected:
    // what: the pages' name in the log.
    ProviderLocalPages(const char *what, QObject *parent);
    // The page at a request's path (as the request spells it).
    virtual QByteArray page(const QByteArray &path) const = 0;

private:
    void serve();

    const char *m_what;
    QTcpServer m_server;
};
