#pragma once

// The core library's source of the provider's branding colours. The client
// makes one while it builds its QML engine and connects colorsChanged to its
// style. When the provider sends new branding, the source reports the colours
// and then asks the colour sync (CoreColorSync) to bring the branding files
// up to date; when the sync is done the source reports that the branding is
// ready. All signals come on the GUI thread.

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class CoreColorSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreColorSource(QObject *parent = nullptr);
    ~CoreColorSource() override;

    // The newest colour source still alive, or null.
    static CoreColorSource *instance();

    // The provider's branding arrived: emits colorsChanged(colors), then
    // brandingSyncRequested(). Used by the core's control API.
    void publishBranding(const QVariantMap &colors);

signals:
    // Colour name -> colour text, as the provider sends them.
    void colorsChanged(const QVariantMap &colors);
    // The branding files need a sync (connected to CoreColorSync::syncBranding).
    void brandingSyncRequested();
    // The branding is ready: the colour sync has finished. The client
    // connects CoreColorSync::syncFinished to this signal.
    void brandingSynced();
};
