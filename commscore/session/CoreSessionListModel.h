#pragma once

// The core's list of the account's communication sessions, for diagnosis
// (the session debug window shows it). One row per session the core runs:
// its number, kind, remote party, state and start time. The model belongs to
// its account and goes with it; the client only reads it.
//
// Roles (QML names): sessionId, kind, remoteParty, state, started (text,
// "yyyy-MM-dd hh:mm:ss" in local time). Display role: "<kind> <remoteParty>".

#include <QAbstractListModel>
#include <QDateTime>
#include <QString>
#include <QVector>

class CoreAccount;

class CoreSessionListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { SessionIdRole = Qt::UserRole + 1, KindRole, RemotePartyRole, StateRole, StartedRole };
    Q_ENUM(Role)

    explicit CoreSessionListModel(QObject *parent = nullptr);
    ~CoreSessionListModel() override;

    // The account's model, made on first use as a child of the account; null
    // for a null account.
    static CoreSessionListModel *forAccount(CoreAccount *account);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    friend class CoreCommunicationControl;

    struct Entry
    {
        int id;
        QString kind;
        QString remoteParty;
        QString state;
        QDateTime started;
    };

    // Used by the control API: adds a session and answers its number.
    int addSession(const QString &kind, const QString &remoteParty, const QString &state);
    bool setSessionState(int id, const QString &state);
    bool removeSession(int id);
    int rowOf(int id) const;

    QVector<Entry> m_entries;
    int m_nextId = 1;
};
