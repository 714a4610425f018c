#pragma once

// The page's helper for one web button of the main window, paired with the
// button's handler: what the page shows for the button (its address, title
// and icon, and whether it can show at all) and what becomes of a link the
// user clicks in it. A link of the client's command scheme asks the window to
// run its command (commandRequested); an http or https link asks to open in
// a web tab (openLinkRequested); any other link is refused. A button whose
// page opens in a tab opens it there when activated (handleLink()).
// Pages load inside the client only from http and https addresses.

#include "ui/mainwindow/web/WebButtonHandler.h"

#include <QObject>
#include <QPointer>
#include <QString>

class WebButtonUiHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url NOTIFY changed)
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

    WebButtonHandler *handler() const { return m_handler.data(); }
    // The button's page address (empty while the button cannot show).
    QString url() const;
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

    // A link the user clicked in the button's page. True when it was taken
    // (a command or a web address), false when refused.
    Q_INVOKABLE bool handleLink(const QString &link);
    // The button itself was activated: a button whose page opens in a tab
    // asks for a web tab of its address (openLinkRequested); false, with
    // nothing asked, for any other button or one that cannot show.
    Q_INVOKABLE bool handleLink();
    Q_INVOKABLE QString getTooltip() const { return title(); }

signals:
    void changed();
    void linkRefused(const QString &scheme);
    // Declaration order matters: the main window connects these two as the
    // helper's third and fourth signal.
    void commandRequested(const QString &command);
    void openLinkRequested(const QString &url);

private:
    QPointer<WebButtonHandler> m_handler;
    int m_index = -1;
};
