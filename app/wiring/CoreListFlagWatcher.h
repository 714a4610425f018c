#pragma once

// Follows one boolean role of every row of the signed-in account's contact
// list (the context's list model), remembers the last value per contact id
// and offers each change to acceptChange; the first accepted change of a
// notification goes to handleChange with a handle on the contact.

#include "commscore/CoreHandle.h"

#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QAbstractItemModel>

class CoreAccount;

class CoreListFlagWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int ItemIdRole = 299;

    CoreListFlagWatcher(CoreAccount *account, int flagRole, QObject *parent = nullptr);
    ~CoreListFlagWatcher() override;

    // The last value seen per contact id.
    QMap<int, bool> lastValues() const { return m_lastValues; }

protected:
    virtual void handleChange(CoreHandle item) = 0;
    // Whether a change to newValue is acted on.
    virtual bool acceptChange(bool newValue) = 0;

    // Reads rows first..last, records their values and acts on the first
    // accepted change.
    void scanRows(int first, int last);
    QAbstractItemModel *listModel() const { return m_listModel.data(); }

protected slots:
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

private:
    CoreHandle contactHandle(int id) const;

    int m_flagRole;
    QMap<int, bool> m_lastValues;
    QPointer<QAbstractItemModel> m_listModel;
    CoreHandle m_context;
};
