#pragma once

// The core library's colour sync: it exists only while the colour-sync switch
// is on (CommsCore::isColorSyncEnabled) and keeps the branding files in the
// core's data folder up to date. syncBranding copies the logo the provider
// offers to CommsCore::logoFileUrl and then reports the sync as done.

#include <QObject>

class CoreColorSync : public QObject
{
    Q_OBJECT

public:
    explicit CoreColorSync(QObject *parent = nullptr);

public slots:
    // Brings the branding files up to date: emits logoReplaced when the logo
    // file was replaced, then syncFinished in every case.
    void syncBranding();

signals:
    // The logo file was replaced.
    void logoReplaced();
    // The sync has finished.
    void syncFinished();

private:
    bool copyOfferedLogo(const QString &sourcePath);
};
