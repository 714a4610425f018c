#pragma once

#include <QQuickImageProvider>

#include <memory>

class QQmlEngine;
class UiStyle;

// Serves the style's logo to pages as "image://logo/<anything>". A page that
// showed the logo by its file address would make the image reader load every
// image plugin it has, which the login window's first frame would wait for;
// this provider reads the logo with its format named.
//
// The address's id is only a cache key: the provider always serves the logo
// the style names now, so nothing a page writes reaches the file system.
class LogoImageProvider : public QQuickImageProvider
{
public:
    // Follows the style's logo while the style lives.
    explicit LogoImageProvider(UiStyle *style);

    static QString providerId();

    // The logo now served, as the style's logo address ("qrc:/…" or
    // "file:///…"). Safe from the image reader's thread.
    QString logoSource() const;

    // Starts reading the logo on a worker thread, for the first request to
    // take: the first page that shows it is made while the window's first
    // frame waits, and the GUI thread readies the page's fonts meanwhile. A
    // request that comes before the read is done waits for it. A logo named
    // since, or a failed read, leaves the request to read it.
    void readAhead();
    // A read started by readAhead() is still under way.
    bool isReadingAhead() const;

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    // The image read ahead from path, once; null when there is none.
    QImage takeReadAhead(const QString &path);

    struct Source;
    // Shared with the connection to the style, which may outlive the
    // provider (the engine deletes it).
    std::shared_ptr<Source> m_source;
};

// Serves the style's images to the pages of engine: the themed icons and the
// logo. The engine owns the providers.
void addStyleImageProviders(QQmlEngine *engine, UiStyle *style);
