#pragma once

// A window with one web view on a given address. With a storage path the
// view keeps its cache and cookies in a folder below it; without one it uses
// an off-the-record profile that keeps nothing. The page sets the title
// from the web page and fits the window to the page's content.

#include "ui/framework/window/QmlWindow.h"

#include <QUrl>

class BrowserWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QString webCachePath READ webCachePath CONSTANT)

public:
    BrowserWindow(const QString &storagePath, const QUrl &url, QWindow *parent = nullptr);
    ~BrowserWindow() override;

    static QString pageUrl();
    // The folder of the persistent profile for a storage path; empty for an
    // empty storage path.
    static QString cachePathFor(const QString &storagePath);

    QUrl url() const { return m_url; }
    QString webCachePath() const { return m_webCachePath; }

    // Loads the page; the constructor does, tests without a web engine
    // build the window with loadOnConstruction false.
    bool loadBrowserPage();

    // For tests: build without loading the page.
    static void setLoadOnConstruction(bool load);

private:
    QUrl m_url;
    QString m_webCachePath;
};
