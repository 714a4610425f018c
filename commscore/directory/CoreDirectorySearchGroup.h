#pragma once

// A core directory search group: the directory entries that match its query
// object's text, one row per entry, as contacts of the directory (owned by
// the group, replaced by the next search). The query object is made on the
// first queryRef and lives as long as the group.

#include "commscore/CoreHandle.h"
#include "commscore/directory/CoreDirectoryRecord.h"
#include "commscore/model/CoreListRoles.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariant>
#include <QVector>

class Contact;
class CoreConfiguration;
class CoreDirectoryQuery;

class CoreDirectorySearchGroup : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        ItemTypeRole = CoreListRoles::ItemTypeRole,
        ModelItemRole = CoreListRoles::ModelItemRole,
        ContactRole = CoreListRoles::ContactRole,
        ContactIdRole = 334,
        DisplayNameRole = 335,
        AddressRole = 336
    };
    // The item type of a directory row.
    static constexpr int DirectoryItemType = 3;

    explicit CoreDirectorySearchGroup(CoreConfiguration *configuration, QObject *parent = nullptr);
    ~CoreDirectorySearchGroup() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A reference to the group's query object. capability is what the
    // search's default group answered to the directory question; flags are
    // kept for the core's use. A null capability gives a null reference.
    CoreHandle queryRef(const QVariant &capability, int flags);
    CoreDirectoryQuery *query() const { return m_query; }
    QVariant capability() const { return m_capability; }

    // The query's side: the entries found by the last search.
    void setResults(const QList<CoreDirectoryRecord> &records);

signals:
    void countChanged();

private:
    QPointer<CoreConfiguration> m_configuration;
    CoreDirectoryQuery *m_query = nullptr;
    QVariant m_capability;
    int m_flags = 0;
    QVector<Contact *> m_results;
};
