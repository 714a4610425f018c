#pragma once

// The checkable list of contacts in the contact pick dialog: one row per
// contact id, showing the contact's display name (the id itself when the
// core does not know the contact), unchecked at first.

#include "commscore/services/CoreServiceRef.h"

#include <QAbstractListModel>
#include <QList>
#include <QPair>
#include <QStringList>

class ContactPickListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    ContactPickListModel(const CoreServiceRef &service, QObject *parent = nullptr);
    ~ContactPickListModel() override;

    // Appends one unchecked row per id, in order.
    void fill(const QStringList &ids);

    // The ids of the checked rows, in row order.
    QStringList checkedIds() const;
    // Removes the checked rows and answers how many rows are left.
    int removeChecked();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool isRow(const QModelIndex &index) const;

    CoreServiceRef m_service;
    QList<QPair<QString, QString>> m_entries; // (id, display name)
    QList<int> m_checkStates;
};
