#include "models/chat/ChatMessageModel.h"

ChatMessageModel::ChatMessageModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

ChatMessageModel::~ChatMessageModel() = default;

int ChatMessageModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 0;
}

QVariant ChatMessageModel::data(const QModelIndex &index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QVariant();
}

TextSelectionHelper::SelectionMap ChatMessageModel::getWholeSelection() const
{
    TextSelectionHelper::SelectionMap selection;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex at = index(row);
        if (at.data(ItemTypeRole).toInt() != TypeChatMessage)
            continue;
        const QString text = at.data(Qt::DisplayRole).toString();
        auto *range = new TextSelectionRange;
        range->set(text, 0, text.size(), QString(), at.data(DateRole).toDateTime());
        selection.insert(row, range);
    }
    return selection;
}
