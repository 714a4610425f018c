#pragma once

// A list model the core keeps for an account's context: one row per contact
// with its id (role IdRole) and one boolean flag (role FlagRole), plus the
// name for display. The core changes it as the provider reports; tests and
// the demo use the mutators below.

#include <QAbstractListModel>
#include <QHash>
#include <QVector>

#include "commscore/CoreHandle.h"

class CoreContactList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { IdRole = 299, FlagRole = 320 };

    ~CoreContactList() override;

    // The context's list model, made as a child of the context on first use;
    // null for a null context.
    static CoreContactList *forContext(QObject *context);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A handle on the contact with that id; a null handle for an unknown id.
    CoreHandle contact(int id) const;

    // Appends a contact; refused (false) for an id already listed.
    bool addContact(int id, const QString &name, bool flag);
    bool removeContact(int id);
    // Sets the flags of several contacts and reports one data change over
    // the rows from the first to the last touched one (unknown ids ignored).
    void setFlags(const QHash<int, bool> &flags);
    void setFlag(int id, bool flag) { setFlags({{id, flag}}); }
    // Reports a data change of the row without changing anything.
    void touch(int id);

private:
    explicit CoreContactList(QObject *parent);
    int rowOf(int id) const;

    struct Entry
    {
        int id;
        QString name;
        bool flag;
        QObject *object;
    };
    QVector<Entry> m_entries;
};
