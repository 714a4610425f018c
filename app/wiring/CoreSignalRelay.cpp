/*
 * Applies stored settings to a folder consumer and an item source, and writes single settings to
 * the store. The constructor connects the signals first and then runs synchronize once, so both
 * objects start from the stored values; later change signals repeat the same full pass. An
 * announced item takes a shorter path that only selects it when its identity matches the stored
 * one. Settings are read from the store on each pass and not cached here. Either object may be
 * null or go away later; the guarded pointers then turn its steps into no-ops.
 */
#include "app/wiring/CoreSignalRelay.h"

#include "app/start/StartupStateBase.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreFolderConsumer.h"
#include "commscore/media/CoreItemSource.h"
#include "commscore/media/CoreSourceItem.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// Byte arrays are kept as hexadecimal text: the store holds texts, numbers
// and flags only.
QVariant storableValue(int key, const QVariant &value)
{
    // Only this key is converted: the bytes 0A FF become the text "0aff", which storedIdentity
    // turns back into the same two bytes.
    if (key == CoreSignalRelay::ItemIdentitySetting && value.type() == QVariant::ByteArray)
        return QString::fromLatin1(value.toByteArray().toHex());
    return value;
}

} // namespace

CoreSignalRelay::CoreSignalRelay(StartupStateBase *startupState, CoreFolderConsumer *folderConsumer,
                                 CoreItemSource *itemSource, CoreAccount *primaryCoreObject,
                                 QObject *parent)
    : QObject(parent)
    , m_startupState(startupState)
    , m_folderConsumer(folderConsumer)
    , m_itemSource(itemSource)
    , m_settingsContext(primaryCoreObject ? primaryCoreObject->contextHandle() : nullptr)
{
    if (folderConsumer)
        CHECKED_CONNECT(folderConsumer, &CoreFolderConsumer::changed, this, &CoreSignalRelay::synchronize);
    else
        LOG(4) << "No folder consumer to follow";
    if (itemSource) {
        CHECKED_CONNECT(itemSource, &CoreItemSource::changed, this, &CoreSignalRelay::synchronize);
        // This link runs straight from the start-up state to the item source; the relay only makes
        // it and takes no part in the signal.
        if (startupState)
            CHECKED_CONNECT(startupState, &StartupStateBase::changed, itemSource,
                            &CoreItemSource::onStartupStateChanged);
        else
            LOG(4) << "No start-up state object for the item source";
        CHECKED_CONNECT(itemSource, &CoreItemSource::itemAdded, this, &CoreSignalRelay::onItemAdded);
        CHECKED_CONNECT(itemSource, &CoreItemSource::itemRemoved, this, &CoreSignalRelay::onItemRemoved);
    } else {
        LOG(4) << "No item source: its start-up state connection is skipped";
    }
    synchronize();
}

CoreSignalRelay::~CoreSignalRelay() = default;

QString CoreSignalRelay::defaultFolderPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir::toNativeSeparators(documents) + QDir::separator()
        + tr("Lumeris Files", "Folder below the documents folder for the files the client saves");
}

QByteArray CoreSignalRelay::storedIdentity() const
{
    // With nothing stored the result is an empty array, which the callers take as "no item
    // chosen".
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_settingsContext);
    return QByteArray::fromHex(scope.read(scope.makeKey(ItemIdentitySetting), QString()).toString().toLatin1());
}

void CoreSignalRelay::synchronize()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_settingsContext);
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);

    const StoredSettingKey folderKey = scope.makeKey(FolderPathSetting);
    QString folder = scope.read(folderKey, QString()).toString();
    // The default is written back at once, so a later change of language or documents folder does
    // not move a folder already in use.
    if (folder.isEmpty()) {
        folder = defaultFolderPath();
        scope.write(folderKey, folder);
    }

    const int defaultLevel = m_itemSource ? m_itemSource->defaultLevel() : 0;
    int level = scope.read(scope.makeKey(ItemLevelSetting), defaultLevel).toInt();
    // A stored 0 counts as no level and gives way to the source's default; without a source both
    // are 0.
    if (level == 0)
        level = defaultLevel;

    const QByteArray identity = storedIdentity();
    LOG(2) << "Stored item identity" << identity.toHex();

    bool selected = false;
    if (m_itemSource && !identity.isEmpty()) {
        const QList<CoreSourceItem *> items = m_itemSource->items();
        for (CoreSourceItem *item : items) {
            LOG(2) << "Item identity" << item->identity().toHex() << "stored" << identity.toHex();
            if (item->identity() != identity)
                continue;
            // The item's own level wins unless it reports -1. With 40 stored, an item reporting 70
            // keeps 70 and one reporting -1 gets 40.
            int itemLevel = item->level(0, 0);
            if (itemLevel == -1)
                itemLevel = level;
            item->setLevel(itemLevel);
            selected = m_itemSource->selectItem(item);
            break;
        }
    }
    // Reached when no item matched or the source refused the selection: the item now in use still
    // gets the stored level.
    if (!selected && m_itemSource) {
        if (CoreSourceItem *current = m_itemSource->currentItem()) {
            LOG_SCOPE();
            current->setLevel(level);
        }
    }

    if (m_folderConsumer) {
        m_folderConsumer->refresh();
        m_folderConsumer->setEnabled(global.read(global.makeKey(FolderEnabledSetting), true).toBool());
        m_folderConsumer->setFolderPath(scope.read(folderKey, folder).toString());
    }
}

void CoreSignalRelay::onItemAdded(CoreSourceItem *item)
{
    if (!item)
        return;
    LOG(2) << "Item added" << item->name();
    const QByteArray identity = storedIdentity();
    // Unlike synchronize, this path sets no level on the item.
    if (m_itemSource && !identity.isEmpty() && item->identity() == identity) {
        LOG(2) << "Selecting the added item the user chose";
        m_itemSource->selectItem(item);
    }
}

void CoreSignalRelay::onItemRemoved(CoreSourceItem *item)
{
    // The stored identity is left alone, so the same item is selected again when the source
    // announces it anew.
    LOG(2) << "Item removed" << (item ? item->name() : QString());
}

// Only the store is changed here; the relay picks the value up the next time it reads the store.
bool writeStoredSetting(const QObject *context, int key, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, context);
    const StoredSettingKey storedKey = scope.makeKey(key);
    if (!storedKey.isValid()) {
        LOG(4) << "No stored setting" << key;
        return false;
    }
    return scope.write(storedKey, storableValue(key, value));
}
