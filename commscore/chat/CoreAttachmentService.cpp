/*
 * Remembers the file transfers whose preview was asked for and announces each one by signal; the
 * session is only passed along, not stored. The two folder functions are static and need no
 * account.
 */
#include "commscore/chat/CoreAttachmentService.h"

#include "commscore/CommsCore.h"
#include "commscore/CoreAttachedPart.h"
#include "commscore/chat/CoreFilePolicy.h"
#include "commscore/chat/FileTransfer.h"
#include "platform/Log.h"

#include <QDir>

CoreAttachmentService *CoreAttachmentService::of(QObject *account)
{
    return attachedPart<CoreAttachmentService>(account,
                                               [](QObject *owner) { return new CoreAttachmentService(owner); });
}

CoreAttachmentService::CoreAttachmentService(QObject *parent)
    : QObject(parent)
{
}

CoreAttachmentService::~CoreAttachmentService() = default;

QString CoreAttachmentService::downloadFolder()
{
    return CoreFilePolicy::downloadFolder();
}

QString CoreAttachmentService::sentFolder()
{
    const QString folder = QDir(CommsCore::dataDirectory()).filePath(QStringLiteral("Sent files"));
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}

bool CoreAttachmentService::openPreview(FileTransfer *transfer, QObject *session)
{
    if (!transfer)
        return false;
    // Appended before the signal, so a slot already finds the transfer in previews(). Entries are
    // guarded pointers: a destroyed transfer leaves a null entry, which readers must check for.
    m_previews.append(transfer);
    LOG_CAT(2, "core") << "Preview of a file transfer opened";
    emit previewOpened(transfer, session);
    return true;
}
