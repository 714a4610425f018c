#pragma once

// The simulated provider's hub page of sessions: a test page that lists
// every message it receives, at any path. The demo account's hub address
// points at it; `lumeris-provider hub-page on` starts it in the running
// client.

#include "commscore/provider/ProviderLocalPages.h"

class ProviderHubPage : public ProviderLocalPages
{
    Q_OBJECT

public:
    // The port the demo account's hub address names.
    static constexpr quint16 demoPort = 47466;

    explicit ProviderHubPage(QObject *parent = nullptr);

    // The page's address ("http://127.0.0.1:<port>/hub"); empty while it is
    // not served.
    QString address() const { return addressOf(QStringLiteral("/hub")); }

protected:
    QByteArray page(const QByteArray &path) const override;
};
