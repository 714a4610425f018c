#pragma once

// The third image provider, "renderer": used only while the core's 2D
// renderer is on, for pictures the software scene graph draws itself. It
// answers plain tiles of the requested size in the colour the id names
// ("image://renderer/rrggbb", hexadecimal), transparent for anything else.

#include <QQuickImageProvider>

class OptionalImageProvider : public QQuickImageProvider
{
public:
    static const char providerId[];

    OptionalImageProvider();
    ~OptionalImageProvider() override;

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

// The process-wide optional provider, made on the first call and again after
// an engine deleted the previous one (the engine owns a provider it holds).
OptionalImageProvider *optionalImageProvider();
