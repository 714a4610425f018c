#pragma once

// The remote locations of the account, one row per RemoteLocation in the
// provider's order; a row's data follows its location's changes. The model
// does not own the locations (the RemoteLocationService does). GUI thread.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

class RemoteLocation;

class RemoteLocationModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { NumberRole = Qt::UserRole + 1, DescriptionRole, ActiveRole, LocationRole };

    explicit RemoteLocationModel(QObject *parent = nullptr);
    ~RemoteLocationModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<RemoteLocation *> locations() const;
    RemoteLocation *locationAt(int row) const;
    int rowOf(const RemoteLocation *location) const;
    void append(RemoteLocation *location);
    void remove(const RemoteLocation *location);

private:
    void onLocationChanged();
    void dropGone();

    QList<QPointer<RemoteLocation>> m_locations;
};
