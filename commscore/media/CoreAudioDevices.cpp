/*
 * Keeps one list of playback and capture devices, filtered by direction on request, and simulates
 * a level meter from a running clock. Changes to the list are announced by devicesChanged, after
 * which listeners fetch the devices again.
 */
#include "commscore/media/CoreAudioDevices.h"

#include "platform/Log.h"

#include <QtMath>

const char CoreAudioDevices::HeadsetOutputId[] = "headset-out";
const char CoreAudioDevices::HeadsetInputId[] = "headset-in";

CoreAudioDevices::CoreAudioDevices(QObject *parent)
    : QObject(parent)
{
    // What a laptop has built in.
    m_devices = {{Playback, {QByteArrayLiteral("speakers"), QStringLiteral("Built-in Speakers")}},
                 {Playback, {QByteArrayLiteral("hdmi"), QStringLiteral("HDMI Output")}},
                 {Capture, {QByteArrayLiteral("microphone"), QStringLiteral("Built-in Microphone")}},
                 {Capture, {QByteArrayLiteral("array"), QStringLiteral("Microphone Array")}}};
}

CoreAudioDevices::~CoreAudioDevices() = default;

QByteArray CoreAudioDevices::defaultDeviceId()
{
    return QByteArrayLiteral("default");
}

bool CoreAudioDevices::devices(Direction direction, QList<CoreMediaDeviceInfo> &list) const
{
    // Checked before the clear, so a caller keeps its earlier list on failure.
    if (m_failing)
        return false;
    list.clear();
    for (const Device &device : m_devices) {
        if (device.direction == direction)
            list.append(device.info);
    }
    return true;
}

void CoreAudioDevices::startLevelMetering(int channel)
{
    LOG_CAT(1, "core") << "Level meter starts on channel" << channel;
    // One clock serves all channels: a start on any channel restarts the wave, and a stop on any
    // channel ends it.
    m_meterClock.start();
}

void CoreAudioDevices::stopLevelMetering(int channel)
{
    LOG_CAT(1, "core") << "Level meter stops on channel" << channel;
    m_meterClock.invalidate();
}

int CoreAudioDevices::level(int channel) const
{
    Q_UNUSED(channel)
    if (!m_meterClock.isValid())
        return 0;
    // A voice-like rise and fall: a fast wave under a slow one.
    const double seconds = m_meterClock.elapsed() / 1000.0;
    // Moves the sine from -1..1 to 0..1.
    const double fast = (qSin(seconds * 9.0) + 1.0) / 2.0;
    const double slow = qSin(seconds * 1.7);
    // Squaring the slow wave keeps the product from going negative. With fast 1.0 and slow -0.5
    // the level is 1.0 * 0.25 * 32768 = 8192.
    return qBound(0, int(fast * slow * slow * MaximumLevel), MaximumLevel);
}

bool CoreAudioDevices::addDevice(Direction direction, const QByteArray &id, const QString &name)
{
    // The default id stands for whichever device the system picks, so no listed device may carry
    // it. Ids are unique across both directions, which lets removeDevice stop at its first match.
    if (id.isEmpty() || id == defaultDeviceId() || hasDevice(id))
        return false;
    m_devices.append({direction, {id, name}});
    emit devicesChanged();
    return true;
}

bool CoreAudioDevices::removeDevice(const QByteArray &id)
{
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i).info.id == id) {
            m_devices.removeAt(i);
            emit devicesChanged();
            return true;
        }
    }
    return false;
}

bool CoreAudioDevices::hasDevice(const QByteArray &id) const
{
    for (const Device &device : m_devices) {
        if (device.info.id == id)
            return true;
    }
    return false;
}

void CoreAudioDevices::setHeadsetPresent(bool present)
{
    const QByteArray output(HeadsetOutputId);
    const QByteArray input(HeadsetInputId);
    // The playback entry alone decides whether the headset counts as present; without a change
    // there is no signal.
    if (present == hasDevice(output))
        return;
    if (present) {
        m_devices.append({Playback, {output, QStringLiteral("Headset Earphones")}});
        m_devices.append({Capture, {input, QStringLiteral("Headset Microphone")}});
    } else {
        // Counting down keeps the indexes still to be visited valid, since removeAt shifts only
        // the entries behind i.
        for (int i = m_devices.size() - 1; i >= 0; --i) {
            if (m_devices.at(i).info.id == output || m_devices.at(i).info.id == input)
                m_devices.removeAt(i);
        }
    }
    // One signal covers both entries, so listeners do not see half a headset.
    emit devicesChanged();
}
