#pragma once

// The identity providers through which a user may sign in with a web
// sign-in, as the login page lists them. The simulated provider signs in
// with a user name and password only, so the list stays empty.

#include <QAbstractListModel>

class IdPListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit IdPListModel(QObject *parent = nullptr);
    ~IdPListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
