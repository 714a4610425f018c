/*
 * Opens a QML page for one web address and works out the cache folder that the page reads. Both
 * values are set before the page loads and have no change signal, so they stay fixed for the
 * window's life.
 */
#include "ui/windows/BrowserWindow.h"

#include "platform/Log.h"

namespace {

// Shared by all browser windows; a change affects only those constructed afterwards.
bool s_browserLoadsPage = true;

// Below the storage path, the folder of the portal's own web profile.
const QString &browserCachePathPattern()
{
    static const QString pattern = QStringLiteral("%1/WebPortalCache");
    return pattern;
}

} // namespace

BrowserWindow::BrowserWindow(const QString &storagePath, const QUrl &url, QWindow *parent)
    : QmlWindow(parent)
    , m_url(url)
    , m_webCachePath(cachePathFor(storagePath))
{
    resize(400, 300);
    if (s_browserLoadsPage && !loadBrowserPage())
        LOG(4) << "The browser page did not load; the window stays empty";
}

BrowserWindow::~BrowserWindow() = default;

QString BrowserWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/BrowserWindow/BrowserWindow.qml");
}

QString BrowserWindow::cachePathFor(const QString &storagePath)
{
    // "/data/app" gives "/data/app/WebPortalCache". The empty case is kept apart because the
    // pattern would otherwise yield "/WebPortalCache", a folder at the file system's root.
    return storagePath.isEmpty() ? QString() : browserCachePathPattern().arg(storagePath);
}

bool BrowserWindow::loadBrowserPage()
{
    return loadPage(pageUrl(), false);
}

void BrowserWindow::setLoadOnConstruction(bool load)
{
    s_browserLoadsPage = load;
}
