#pragma once

// A list of objects that may be deleted at any time, each with the moment
// it joined the list. A deleted object's row reads null until
// removeDeadEntries drops it.

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QVector>

class GuardedObjectListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { AddedTimeRole = 291, ObjectRole = 332 };

    explicit GuardedObjectListModel(QObject *parent = nullptr);
    ~GuardedObjectListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(QObject *object);
    void removeDeadEntries();
    // Removes every row; returns the objects that are still alive.
    QList<QObject *> takeAll();

private:
    struct Entry
    {
        QPointer<QObject> object;
        QDateTime added;
    };
    QVector<Entry> m_entries;
};
