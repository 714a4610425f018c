#pragma once

// The simulated provider's page for the demo account's first web button:
// it offers a link that the page opens in a new window, which the client
// shows as a web tab ("/tab"). `lumeris-provider web-button-page on` serves
// it and points the button at it; `off` stops it and gives the button its
// own address back.

#include "commscore/provider/ProviderLocalPages.h"

class ProviderWebButtonPage : public ProviderLocalPages
{
    Q_OBJECT

public:
    explicit ProviderWebButtonPage(QObject *parent = nullptr);

    // The button's page ("http://127.0.0.1:<port>/services"); empty while
    // it is not served.
    QString address() const { return addressOf(QStringLiteral("/services")); }
    // The page the button's page opens as a tab.
    QString tabAddress() const { return addressOf(QStringLiteral("/tab")); }

protected:
    QByteArray page(const QByteArray &path) const override;
};
