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
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void setSourceModel(QAbstractItemModel *source) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    static bool isDialpadRow(const QModelIndex &sourceIndex);
    int acceptedSourceRows() const;
    int countDialpadRows() const;

    // The number of rows that pass the filter, counted once per sort.
    mutable int m_acceptedRows = -1;
    // The count of buttons the source had when it last changed.
    int m_watchedRows = 0;
    // The context of the connections to the current source.
    QObject *m_sourceWatch = nullptr;
};
