#pragma once

// The window grab provider, registered only under the software renderer:
// it keeps the latest grab of a window and answers every request with it.
// A page grabs a window (grabWindowImage) and loads the address it gets
// back; every grab gets a new address, so a bound Image reloads.

#include <QImage>
#include <QObject>
#include <QQuickImageProvider>

class QQuickWindow;

class WindowGrabImageProvider : public QObject, public QQuickImageProvider
{
    Q_OBJECT

public:
    static const char providerId[];

    WindowGrabImageProvider();
    ~WindowGrabImageProvider() override;

    // The live provider, made on first use and again after an engine
    // deleted the previous one (the engine owns a provider it holds).
    static WindowGrabImageProvider *optionalImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    Q_INVOKABLE QString grabWindowImage(QQuickWindow *window);

private:
    QImage m_image;
};
