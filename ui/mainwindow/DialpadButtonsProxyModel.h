#pragma once

// The dial pad's call buttons: the call, alternate call and video call
// actions of the main window's actions, ordered so that the default action
// sits in the middle of three buttons and first of two.

#include <QSortFilterProxyModel>

class DialpadButtonsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum Role { ActionRole = 345, IsDefaultActionRole = 346 };

    explicit DialpadButtonsProxyModel(QObject *parent = nullptr);
    ~DialpadButtonsProxyModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
