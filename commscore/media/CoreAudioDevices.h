#pragma once

// The audio device interface of an account's media devices: the playback
// and capture devices the calls can use (each with an id and a name, in the
// system's order), the level of the capture device while a meter runs, and
// the two steps that take the client's stored device choices into use. The
// stand-in has no sound hardware: the devices are a list the control API
// changes (a device plugged in or out, the headset following the account's
// audio device), and the level is a wave computed from the time the meter
// has run, so reading it costs nothing. GUI thread.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

struct CoreMediaDeviceInfo
{
    QByteArray id;
    QString name;
};

class CoreAudioDevices : public QObject
{
    Q_OBJECT

public:
    enum Direction { Playback, Capture };

    // The highest level the meter reads.
    static constexpr int MaximumLevel = 32768;

    explicit CoreAudioDevices(QObject *parent = nullptr);
    ~CoreAudioDevices() override;

    // The id that stands for the system's default device.
    static QByteArray defaultDeviceId();

    // The devices of a direction; false (the list untouched) while the
    // system does not answer.
    bool devices(Direction direction, QList<CoreMediaDeviceInfo> &list) const;

    // Takes up the stored device choices, then applies them; counted.
    void reloadDeviceSettings() { ++m_reloadCount; }
    void applyDeviceSettings() { ++m_applyCount; }
    int reloadCount() const { return m_reloadCount; }
    int applyCount() const { return m_applyCount; }

    // The level meter of a channel (1: the input device of the calls).
    void startLevelMetering(int channel);
    void stopLevelMetering(int channel);
    bool isMetering() const { return m_meterClock.isValid(); }
    // 0 to MaximumLevel; 0 while no meter runs.
    int level(int channel) const;

    // The control API's side: a device comes or goes (devicesChanged
    // follows); an id listed already is refused.
    bool addDevice(Direction direction, const QByteArray &id, const QString &name);
    bool removeDevice(const QByteArray &id);
    bool hasDevice(const QByteArray &id) const;
    // The headset's two devices come (true) or go.
    void setHeadsetPresent(bool present);
    // The system stops answering for the device lists (true) or answers again.
    void setFailing(bool failing) { m_failing = failing; }

    static const char HeadsetOutputId[];
    static const char HeadsetInputId[];

signals:
    void devicesChanged();

private:
    struct Device
    {
        Direction direction;
        CoreMediaDeviceInfo info;
    };
    QList<Device> m_devices;
    QElapsedTimer m_meterClock;
    int m_reloadCount = 0;
    int m_applyCount = 0;
    bool m_failing = false;
};
