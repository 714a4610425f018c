#pragma once

// The files picked for the next chat message of one session, in the order
// they were picked (the same file may come twice). The chat page lists them
// with name and size, each removable; sending takes their paths and empties
// the list. GUI thread.

#include <QAbstractListModel>
#include <QFileInfo>
#include <QList>
#include <QUrl>

class AttachmentsToSendModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { FileSizeRole = 318, FileNameRole = 342, AbsoluteFilePathRole = 343 };

    // The largest file that goes as an attachment, in MiB, and in bytes: a
    // file of exactly the limit is taken.
    static constexpr int MaxFileSizeMb = 2048;
    static constexpr qint64 MaxFileSizeBytes = qint64(MaxFileSizeMb) * 1024 * 1024;

    explicit AttachmentsToSendModel(QObject *parent = nullptr);
    ~AttachmentsToSendModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return m_files.size(); }

    // Appends the local file of the URL; its size is not tested here.
    Q_INVOKABLE void addAttachment(const QUrl &url);
    // Removes one row; nothing for a row that is not there.
    Q_INVOKABLE void removeAttachment(int index);
    // Drops every row in one reset.
    Q_INVOKABLE void clear();
    // The absolute paths of the rows, in order.
    QStringList absoluteFilePaths() const;

    static int maxFileSizeMb() { return MaxFileSizeMb; }
    // Whether the local file of the URL is larger than the limit; a path
    // that names no file has size 0.
    static bool isFileTooLarge(const QUrl &url);

signals:
    void countChanged();

private:
    QList<QFileInfo> m_files;
};
