/*
 * Keeps a folder path and an on/off flag for an account object; the slots store what they are
 * given without comparing it or emitting anything, and changed comes from announceChange alone.
 */
#include "commscore/account/CoreFolderConsumer.h"

#include "platform/Log.h"

namespace {
const char consumerObjectName[] = "coreFolderConsumer";
}

CoreFolderConsumer::CoreFolderConsumer(QObject *parent)
    : QObject(parent)
{
    // forAccount finds the object again by this name; without it each call would make another
    // consumer.
    setObjectName(QLatin1String(consumerObjectName));
}

CoreFolderConsumer::~CoreFolderConsumer() = default;

CoreFolderConsumer *CoreFolderConsumer::forAccount(QObject *account)
{
    if (!account)
        return nullptr;
    // Direct children only, so a consumer further down the object tree is not taken for this
    // account's own.
    if (auto *existing = account->findChild<CoreFolderConsumer *>(
            QLatin1String(consumerObjectName), Qt::FindDirectChildrenOnly))
        return existing;
    return new CoreFolderConsumer(account);
}

void CoreFolderConsumer::announceChange()
{
    emit changed();
}

void CoreFolderConsumer::refresh()
{
    ++m_refreshCount;
}

void CoreFolderConsumer::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

void CoreFolderConsumer::setFolderPath(const QString &path)
{
    m_folderPath = path;
    LOG_CAT(1, "core") << "Folder consumer uses a folder of" << path.size() << "characters";
}
