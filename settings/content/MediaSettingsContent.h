#pragma once

// The content of the Audio and Video settings page: the audio devices of
// the calls (an output and an input device for the headset and for the
// speakers), a level meter of the input, the ring device and ring tone in
// the signed-in context, the camera and its video quality, and a button
// that runs an application command. It binds to the media devices of the
// context's core object, stores every choice the user makes (device ids as
// hexadecimal text) and keeps the lists current when devices come and go or
// the language changes. A list the page refreshes by itself stores nothing:
// only a user's pick writes a device choice.

#include "settings/content/MediaDevice.h"
#include "settings/content/ToneList.h"
#include "settings/model/SettingsPageContent.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class CoreAudioDevices;
class CoreItemSource;
class CoreMediaDevices;
class CoreSettingsScope;
class QTimer;
struct MediaSettingsHooks;

class MediaSettingsContent : public SettingsPageContent
{
    Q_OBJECT

public:
    explicit MediaSettingsContent(QObject *parent);
    ~MediaSettingsContent() override;

    // The page's ways to the layers above it (tone preview, action registry).
    static void setHooks(const MediaSettingsHooks &hooks);

    void setActive(bool active) override;
    void fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent) override;
    QString description(SettingsItem *item, bool retranslate) override;
    QString errorText(SettingsItem *item, bool retranslate) override;
    QString value(SettingsItem *item, bool retranslate) override;
    bool valueEdited(SettingsItem *item, const QString &text) override;
    bool currentIndexEdited(SettingsItem *item, int index) override;
    QStringList values(SettingsItem *item, bool retranslate) override;

    // Stored settings (account key set).
    enum StoredSetting {
        HeadsetOutputSetting = 47,
        HeadsetInputSetting = 48,
        SpeakersOutputSetting = 49,
        SpeakersInputSetting = 50,
        RingDeviceSetting = 51,
        OutputInUseSetting = 52,
        HeadsetInUseSetting = 55,
        AudioSwitchSetting = 57,
        RingTonePathSetting = 70,
        RingToneChosenSetting = 71,
        VideoQualitySetting = 76,
        CameraSetting = 77,
        VideoSwitchSetting = 78
    };
    // The client configurations of the audio devices and of the command.
    static constexpr int AudioDevicesConfiguration = 124;
    static constexpr int MediaCommandConfiguration = 109;
    static constexpr int MediaCommandAction = 10037;
    static constexpr int LevelIntervalMs = 100;
    // The channel of the level meter: the input device of the calls.
    static constexpr int LevelChannel = 1;
    // A sound file of the user's own: its types and its largest size.
    static const QStringList &ringToneFileSuffixes();
    static constexpr qint64 MaximumRingToneFileSize = 5 * 1024 * 1024;
    // The width ratios of the ring tone drop-down and its play button.
    static constexpr double RingToneWidthRatio = 0.8;
    static constexpr double PlayButtonWidthRatio = 0.2;

    // Whether a local file may be a ring tone: a regular file (no link, no
    // folder) of a sound type, readable, of at most the largest size.
    static bool isAcceptableToneFile(const QString &path);

    // What the page holds, for its tests.
    QList<MediaDevice> outputDevices() const { return m_outputDevices; }
    QList<MediaDevice> inputDevices() const { return m_inputDevices; }
    QList<MediaDevice> ringDevices() const { return m_ringDevices; }
    QList<MediaDevice> cameras() const { return m_cameras; }
    QMap<int, QString> videoQualities() const { return m_videoQualities; }
    TonePairs ringTones() const { return m_ringTones; }
    QString ringTone() const { return m_ringTone; }
    QTimer *levelTimer() const { return m_levelTimer; }

    // The stored device of a device drop-down (33 to 36, 41; 45 by name).
    QString storedDeviceName(int textId) const;
    int storedDeviceIndex(int textId) const;
    // The entry of list whose name is closest to chosen's (below the
    // chosen name's length), the default entry matching only the default
    // entry; -1 when none is close enough.
    static int bestMatchingDevice(const MediaDevice &chosen, const QList<MediaDevice> &list);
    // The id of the first camera with that name; empty when none has it.
    QByteArray cameraIdForName(const QString &name) const;
    // The first quality code in ascending order with that name; 0 for none.
    int videoQualityCode(const QString &name) const;

    void rebuildRingTones();
    void retranslateVideoQualities();

signals:
    void ringTonePlayBlocked(bool blocked);
    void outputDevicesChanged(const QStringList &names);
    void inputDevicesChanged(const QStringList &names);
    void headsetOutputIndexChanged(int index);
    void speakersOutputIndexChanged(int index);
    void headsetInputIndexChanged(int index);
    void speakersInputIndexChanged(int index);
    void ringDevicesChanged(const QStringList &names);
    void ringDeviceIndexChanged(int index);
    void audioLevelChanged(int level);
    void camerasChanged(const QStringList &names);
    void cameraChanged(const QString &name);
    void videoQualitiesChanged(const QStringList &names);
    void videoQualityChanged(const QString &name);
    void ringTonesChanged(const QStringList &names);
    void ringToneChanged(const QString &name);
    void ringToneFileRequested(const QString &title, const QString &path, const QStringList &nameFilters);

public slots:
    void applyAudioDevices();
    void refreshVideoQuality();
    void onVideoQualityChosen(const QString &name);
    void onRingToneFileSelected(const QUrl &url);
    void playRingTone();
    void refreshAudioDevices();
    void refreshCameras();
    void startLevelMeter();
    void stopLevelMeter();
    void readAudioLevel();
    void onCommandActionChanged();

protected:
    bool event(QEvent *event) override;

private:
    void bindToContext(const SettingsContext &context);
    void fillAudioSection(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void fillVideoSection(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void fillCommandSection(SettingsSection *section, const SettingsContext &context, QObject *parent);
    void fillRingToneRow(SettingsSection *section, QObject *parent);
    SettingsItem *addDeviceDropDown(SettingsSection *section, int textId, QObject *parent,
                                    void (MediaSettingsContent::*listSignal)(const QStringList &),
                                    void (MediaSettingsContent::*indexSignal)(int));
    SettingsItem *addStoredSwitch(SettingsSection *section, int textId, int setting, QObject *parent);
    // Runs slot when the user (not the page) gives the item a value.
    bool connectUserValue(SettingsItem *item, void (MediaSettingsContent::*slot)());
    // Shows an index the page announces (not the user's pick) as the
    // device drop-down's choice, without storing it.
    void showDeviceIndex(SettingsItem *item, int index);
    // Shows a name the page announces as the drop-down's choice.
    void showAnnouncedName(SettingsItem *item, const QString &name);
    bool refreshDeviceList(int textId, QList<MediaDevice> &list);
    // Stops the timer and the core's metering; false when it was not running.
    bool haltLevelMeter();
    // The list and stored setting of a device drop-down; null for others.
    const QList<MediaDevice> *deviceList(int textId) const;
    static int deviceSetting(int textId);
    QByteArray storedId(int setting) const;
    void storeId(CoreSettingsScope &store, int setting, const QByteArray &id);
    void pickDevice(int textId, int index);
    void pickRingTone(const QString &text);
    void setRingToneNote(int errorTextId);
    CoreAudioDevices *audioInterface(const char *operation) const;
    CoreItemSource *videoInterface(const char *operation) const;

    QPointer<CoreMediaDevices> m_mediaDevices;
    QList<MediaDevice> m_outputDevices;
    QList<MediaDevice> m_inputDevices;
    QList<MediaDevice> m_ringDevices;
    QList<MediaDevice> m_cameras;
    QMap<int, QString> m_videoQualities;
    TonePairs m_ringTones;
    QList<ToneEntry> m_toneEntries;
    QString m_ringTone;
    QTimer *m_levelTimer = nullptr;
    QPointer<SettingsItem> m_commandButton;
    QPointer<QObject> m_storeOwner;
    QPointer<SettingsItem> m_ringToneItem;
    // True while a user's pick is stored: an input re-matched to it is the
    // user's choice too and is stored; any other announced index is shown
    // without being stored.
    bool m_storingPick = false;
    bool m_signedIn = false;
};
