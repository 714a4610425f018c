#pragma once

// The file transfers of one chat, oldest first, as the core lists them; the
// list owns them. transferAdded announces each new one (notify: the user
// should hear of it). GUI thread.

#include "commscore/chat/FileTransfer.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QVector>

class CoreFileTransferList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        SenderRole = 290,    // the participant id
        TimestampRole = 291, // local time
        UtcTimeRole = 292,
        DirectionRole = 295, // FileTransfer::Direction
        MessageIdRole = 299, // the transfer id
        FileNameRole = 340,
        FileSizeRole = 341,
        ProgressRole = 342,
        TransferStateRole = 343,
        OrderRole = 344,     // the order the transfers came in
        LocalPathRole = 345,
        TransferRole = 346,  // the FileTransfer object
        FailureRole = 351    // why it failed: FileTransfer::Failure
    };

    explicit CoreFileTransferList(QObject *parent = nullptr);
    ~CoreFileTransferList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes the transfer over; false (and the transfer deleted) for an empty
    // or taken id.
    bool addTransfer(FileTransfer *transfer, bool notify);
    FileTransfer *transfer(const QString &id) const;
    // The newest transfer; null when there is none.
    FileTransfer *currentItem() const;
    int unreadCount() const { return 0; }
    // Loads the transfers of a span of time (UTC); this core holds every
    // transfer of the chat already, so the span is only kept.
    void loadRange(const QDateTime &from, const QDateTime &to);
    QPair<QDateTime, QDateTime> loadedRange() const { return m_loadedRange; }
    void clear();

signals:
    void transferAdded(FileTransfer *transfer, bool notify);
    void unreadCountChanged();

private:
    void transferChanged(FileTransfer *transfer, const QVector<int> &roles);

    QVector<FileTransfer *> m_transfers;
    QHash<QString, int> m_rowOf;
    qint64 m_nextOrder = 0;
    QHash<const FileTransfer *, qint64> m_order;
    QPair<QDateTime, QDateTime> m_loadedRange;
};
