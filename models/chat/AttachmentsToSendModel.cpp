#include "models/chat/AttachmentsToSendModel.h"

#include "platform/Log.h"


AttachmentsToSendModel::AttachmentsToSendModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

AttachmentsToSendModel::~AttachmentsToSendModel() = default;

int AttachmentsToSendModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_files.size();
}

QVariant AttachmentsToSendModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_files.size()) {
        LOG(4) << "No attachment in row" << index.row();
        return QVariant();
    }
    const QFileInfo &file = m_files.at(index.row());
    switch (role) {
    case FileSizeRole:
        return file.size();
    case FileNameRole:
        return file.fileName();
    case AbsoluteFilePathRole:
        return file.absoluteFilePath();
    default:
        LOG(4) << "Attachments have no role" << role;
        return QVariant();
    }
}

QHash<int, QByteArray> AttachmentsToSendModel::roleNames() const
{
    return {{FileSizeRole, "fileSize"}, {FileNameRole, "fileName"}, {AbsoluteFilePathRole, "absoluteFilePath"}};
}

void AttachmentsToSendModel::addAttachment(const QUrl &url)
{
    const int row = m_files.size();
    beginInsertRows(QModelIndex(), row, row);
    m_files.append(QFileInfo(url.toLocalFile()));
    endInsertRows();
    emit countChanged();
}

void AttachmentsToSendModel::removeAttachment(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    m_files.removeAt(index);
    endRemoveRows();
    emit countChanged();
}

void AttachmentsToSendModel::clear()
{
    const bool hadRows = !m_files.isEmpty();
    beginResetModel();
    m_files.clear();
    endResetModel();
    if (hadRows)
        emit countChanged();
}

QStringList AttachmentsToSendModel::absoluteFilePaths() const
{
    QStringList paths;
    for (int row = 0; row < m_files.size(); ++row)
        paths.append(data(index(row), AbsoluteFilePathRole).toString());
    return paths;
}

bool AttachmentsToSendModel::isFileTooLarge(const QUrl &url)
{
    const QString path = url.toLocalFile();
    return !path.isEmpty() && QFileInfo(path).size() > MaxFileSizeBytes;
}
