#pragma once

// The audio device of the signed-in account's calls: where the call audio
// goes (headset or speakers), its mode and a switch of its own. Owned by the
// account (CoreAccount::audioDevice); the core may delete it at any time
// (CoreControl::removeAudioDevices), so hold it in a QPointer.

#include <QObject>

class CoreAudioDevice : public QObject
{
    Q_OBJECT

public:
    // The mode a new device starts in.
    static constexpr int DefaultMode = 1;

    explicit CoreAudioDevice(QObject *parent = nullptr);
    ~CoreAudioDevice() override;

    int mode() const { return m_mode; }
    // modeChanged follows a change.
    void setMode(int mode);
    // The device's switch; channel 0 is the only one the device has.
    bool switchState(int channel) const;
    // switchStateChanged follows a change.
    void setSwitchState(bool on);
    // Whether the call audio goes to the headset; headsetChanged follows a
    // change (a headset plugged in or removed, or the user's choice).
    bool isHeadset() const { return m_headset; }
    void setHeadset(bool headset);

signals:
    void switchStateChanged();
    void modeChanged();
    void headsetChanged(bool headset);

private:
    int m_mode = DefaultMode;
    bool m_switch = false;
    bool m_headset = false;
};
