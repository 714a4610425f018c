#pragma once

// Shows a single-sign-on activation address in an embedded web view with a
// persistent web cache of its own (below the core's data folder). The
// application opens it when the login object asks for it and keeps it in a
// guarded pointer; a closed window deletes itself.
//
// Only secure web addresses (https) are shown: any other address from the
// login object is logged without its content and the page stays blank. The
// page forwards the web page's title (setWindowTitle).

#include "ui/framework/window/QmlWindow.h"

#include <QString>
#include <QUrl>

class SSOLoginActivationWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QString webCachePath READ webCachePath CONSTANT)

public:
    enum class PageLoad { Now, Later };

    // With PageLoad::Later the web page is not loaded (tests, which must not
    // create web views); loadWebPage() loads it.
    explicit SSOLoginActivationWindow(const QUrl &url, QWindow *parent = nullptr,
                                      PageLoad pageLoad = PageLoad::Now);
    ~SSOLoginActivationWindow() override;

    static QString pageUrl();
    // Whether an address may be shown in the window.
    static bool isAcceptedAddress(const QUrl &url);
    // The web cache folder for a core data folder; empty without one.
    static QString webCachePathFor(const QString &dataDirectory);

    bool loadWebPage();

    QUrl url() const { return m_url; }
    QString webCachePath() const { return m_webCachePath; }

    // The page's title changed; the window takes it when it differs.
    Q_INVOKABLE void setWindowTitle(const QString &title);

    QSize minimumSize() const override;

private:
    QUrl m_url;
    QString m_webCachePath;
};
