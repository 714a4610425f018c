#pragma once

// Every session UI data object of the communications window manager,
// whatever its placement, in the order the sessions came. The main window
// publishes it as communicationsModel. The objects are not owned.

#include <QAbstractListModel>
#include <QList>

class CommsSessionUiData;

class CommsSessionListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { CommsSessionUiDataRole = 372 };

    explicit CommsSessionListModel(QObject *parent = nullptr);
    ~CommsSessionListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(CommsSessionUiData *uiData);
    void remove(CommsSessionUiData *uiData);

private:
    QList<CommsSessionUiData *> m_sessions;
};
