#pragma once

// The account's attachment service: the preview of a file transfer of a
// session and the folders received and sent files go to. One per account
// (of()); the stand-in keeps every preview asked for and announces it.

#include <QList>
#include <QObject>
#include <QPointer>

class FileTransfer;

class CoreAttachmentService : public QObject
{
    Q_OBJECT

public:
    // The account's service, made on first use (null for a null account).
    static CoreAttachmentService *of(QObject *account);
    ~CoreAttachmentService() override;

    // Where received files go, and where copies of sent files are kept
    // (made on first use). Native paths.
    static QString downloadFolder();
    static QString sentFolder();

    // Opens the preview of a transfer of a session; false for a null
    // transfer.
    bool openPreview(FileTransfer *transfer, QObject *session);
    // Control API: the transfers previewed so far, in order.
    QList<QPointer<FileTransfer>> previews() const { return m_previews; }

signals:
    void previewOpened(FileTransfer *transfer, QObject *session);

private:
    explicit CoreAttachmentService(QObject *parent);

    QList<QPointer<FileTransfer>> m_previews;
};
