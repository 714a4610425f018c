#pragma once

// A list of options that a page offers for choosing. Pages are handed such
// lists by their controllers; the rows come with the controller that fills
// the list, so a new list is empty.

#include <QAbstractListModel>

class OptionListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit OptionListModel(QObject *parent = nullptr);
    ~OptionListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
