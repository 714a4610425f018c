#pragma once

// The account's alerting lines: one row per communication session that
// alerts the user (an incoming call that rings), oldest first. countChanged
// follows every change of the number of rows, so that a receiver can tell
// when the last alert is over. Made by the account on first use and owned
// by it (CoreAccount::alertingList).

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class CommunicationSession;
class CoreCommunicationsManager;

class CoreAlertingListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { SessionIdRole = Qt::UserRole + 1 };

    // manager may be null: the list then stays empty.
    explicit CoreAlertingListModel(CoreCommunicationsManager *manager, QObject *parent = nullptr);
    ~CoreAlertingListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    // Takes the rows of the sessions that stopped alerting out and adds
    // the ones that started, keeping the order of the manager.
    void synchronize();

    QPointer<CoreCommunicationsManager> m_manager;
    QVector<QPointer<CommunicationSession>> m_sessions;
};
