#pragma once

// The page's helper for one web button of the main window, paired with the
// button's handler: what the page shows for the button (its address, title
// and icon, and whether it can show at all) and what becomes of a link the
// user clicks in it. A link of the client's command scheme asks the window to
// run its command (commandRequested); an http or https link asks to open in
// a web tab (openLinkRequested); any other link is refused. A button whose
// page opens in a tab opens it there when activated (handleLink()).
// Pages load inside the client only from http and https addresses.
//
// Addresses handed over by kind (handleLink() and handleLink(address,
// inside)) may need a login token of the account: they wait for the
// handler's token and open only once it arrives; a refused token opens
// nothing. Resolved addresses carry the token, so they are never logged;
// unresolvedUrl is the form that may be shown.

#include "ui/mainwindow/web/WebButtonHandler.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

class WebButtonUiHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
    Q_PROPERTY(QString unresolvedUrl READ unresolvedUrl NOTIFY unresolvedUrlChanged)
    Q_PROPERTY(bool loginTokenRefused READ loginTokenRefused NOTIFY urlChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString iconSource READ iconSource CONSTANT)
    Q_PROPERTY(bool canShow READ canShow NOTIFY changed)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(bool opensInTab READ opensInTab NOTIFY changed)

public:
    // The scheme of links that carry a command of the client
    // ("lumeris-command:<command>").
    static QString commandScheme();

    WebButtonUiHelper(WebButtonHandler *handler, QObject *parent);
    ~WebButtonUiHelper() override;

    // Where an address opens: the system's opener, inside the client (the
    // button's view, or the client's own command for an own link), or a web
    // tab.
    enum LinkKind { SystemLink = 0, InsideLink = 1, TabLink = 2 };

    WebButtonHandler *handler() const { return m_handler.data(); }
    // The address the button's view shows: the last address opened inside
    // it, else the button's page while that needs no login token (empty
    // while the button cannot show).
    QString url() const;
    // The last address handed over by kind, before any token was added.
    QString unresolvedUrl() const { return m_unresolvedUrl; }
    // The page for the button's view got no login token.
    bool loginTokenRefused() const { return m_loginTokenRefused; }
    // The button's tooltip, else a numbered default title.
    QString title() const;
    // The button's icon path below the theme's prefix, without its ending
    // (as the left pane names it).
    QString iconSource() const;
    // The handler is there and its address is a web address.
    bool canShow() const;
    int index() const { return m_index; }
    // The button's page opens as a web tab instead of in the left pane.
    bool opensInTab() const;

    // Whether an address may load inside the client: its scheme (the text
    // before the first ':', case-sensitive) is http or https.
    static bool delegatesLocallyAllowed(const QString &address);
    // Whether an address is an own link of the client ("lmrs:<command>").
    Q_INVOKABLE static bool isLmrs(const QString &address);
    Q_INVOKABLE bool isLoginTokenRequired(const QString &address) const;

    // A link the user clicked in the button's page. True when it was taken
    // (a command or a web address), false when refused.
    Q_INVOKABLE bool handleLink(const QString &link);
    // The button itself was activated: a button whose page opens in a tab
    // asks for a web tab of its address (openLinkRequested); false, with
    // nothing asked, for any other button or one that cannot show.
    Q_INVOKABLE bool handleLink();
    // An address that opens inside the client (inside) or in the system's
    // opener; an inside address that may not load inside goes to the
    // opener's rule (http, https and mailto only).
    Q_INVOKABLE void handleLink(const QString &address, bool inside);
    Q_INVOKABLE QString getTooltip() const { return title(); }

signals:
    void changed();
    void linkRefused(const QString &scheme);
    // Declaration order matters: the main window connects these two as the
    // helper's third and fourth signal.
    void commandRequested(const QString &command);
    void openLinkRequested(const QString &url);
    void urlChanged();
    void unresolvedUrlChanged();
    // An own link of the client, to run its command.
    void ownLinkRequested(const QString &address);
    // An address for the system's opener (http, https or mailto).
    void externalLinkRequested(const QUrl &url);

public slots:
    void onLoginTokenReady(int requestId, const QString &token);
    void onLoginTokenRefused(int requestId);

private:
    // Hands the address over by kind once its token, if any, is there;
    // true when it opens (or will open) in a web tab.
    bool handle(const QString &address, int kind);
    void open(const QString &address, int kind);
    void openOutside(const QString &address);
    void onHandlerChanged();

    QPointer<WebButtonHandler> m_handler;
    int m_index = -1;
    QString m_url;
    QString m_unresolvedUrl;
    // Addresses waiting for their login token, with their kind.
    QHash<int, QPair<QString, int>> m_pending;
    bool m_loginTokenRefused = false;
};
