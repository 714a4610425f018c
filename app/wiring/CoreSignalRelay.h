#pragma once

// Keeps two objects of the signed-in account's core in step with the user's
// stored settings: the folder consumer gets its folder (by default a folder
// below the user's documents folder) and the global on/off option; the item
// source gets the item the user chose last, at the stored level, at start and
// whenever the source announces a new item. Made by the central wiring as a
// child of the application once the account arrives.

#include <QObject>
#include <QPointer>
#include <QVariant>

class CoreAccount;
class CoreFolderConsumer;
class CoreItemSource;
class CoreSourceItem;
class StartupStateBase;

class CoreSignalRelay : public QObject
{
    Q_OBJECT

public:
    // Stored settings of the account's scope, and the global on/off option.
    static constexpr int FolderPathSetting = 58;
    static constexpr int ItemLevelSetting = 76;
    static constexpr int ItemIdentitySetting = 77;
    static constexpr int FolderEnabledSetting = 3;

    CoreSignalRelay(StartupStateBase *startupState, CoreFolderConsumer *folderConsumer,
                    CoreItemSource *itemSource, CoreAccount *primaryCoreObject, QObject *parent);
    ~CoreSignalRelay() override;

    // The folder used while none is stored: the documents folder plus a
    // translated folder name.
    static QString defaultFolderPath();

public slots:
    void synchronize();
    void onItemAdded(CoreSourceItem *item);
    void onItemRemoved(CoreSourceItem *item);

private:
    QByteArray storedIdentity() const;

    QPointer<StartupStateBase> m_startupState;
    QPointer<CoreFolderConsumer> m_folderConsumer;
    QPointer<CoreItemSource> m_itemSource;
    QPointer<QObject> m_settingsContext;
};

// Writes one stored setting (key 0 to 85) of the context's scope; the
// identity of the chosen item (key 77) is stored as hexadecimal text. False
// when the key is outside the family or the store refuses the value.
bool writeStoredSetting(const QObject *context, int key, const QVariant &value);
