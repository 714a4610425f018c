#pragma once

// The media devices of a core object (the signed-in account, or the core
// object of the meeting-guest mode): its audio device interface and its
// video device interface (the cameras, CoreItemSource), and whether the
// core is busy with sound so that nothing may be tried out (busyChanged).
// Made as a child of the core object on first use; for an account the
// headset follows the account's audio device (the `headset` control
// command). The core may take either interface away (the control API), so
// callers hold them in a QPointer. GUI thread.

#include <QObject>
#include <QPointer>

class CoreAudioDevices;
class CoreItemSource;

class CoreMediaDevices : public QObject
{
    Q_OBJECT

public:
    ~CoreMediaDevices() override;

    // The core object's media devices, made on first use; null for null.
    static CoreMediaDevices *forObject(QObject *coreObject);

    // Null once the core took them away.
    CoreAudioDevices *audio() const { return m_audio.data(); }
    CoreItemSource *video() const { return m_video.data(); }

    bool isBusy() const { return m_busy; }

    // The control API's side.
    void setBusy(bool busy);
    void removeAudio();
    void removeVideo();

signals:
    void busyChanged(bool busy);

private:
    explicit CoreMediaDevices(QObject *coreObject);

    QPointer<CoreAudioDevices> m_audio;
    QPointer<CoreItemSource> m_video;
    bool m_busy = false;
};
