#pragma once

// The list of the communications under way, one row per session of the
// account's communications manager, oldest first. Rows answer the roles
// every list of the main window answers (item type 2: a session) and the
// session itself under role 347.
//
// changed follows every row added, removed or changed; selectRequested
// follows a session whose call has just connected, so that the list can
// select it.

#include "commscore/model/CoreListRoles.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class CommunicationSession;
class CoreCommunicationsManager;

class CoreActiveCommunicationsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY changed)

public:
    enum Role {
        ItemTypeRole = CoreListRoles::ItemTypeRole,
        ModelItemRole = CoreListRoles::ModelItemRole,
        ContactRole = CoreListRoles::ContactRole,
        SessionRole = CoreListRoles::SessionRole,
        SessionIdRole = 360,
        StateRole = 361,
        DisplayNameRole = 362,
        HasCallRole = 363
    };
    static constexpr int SessionItemType = 2;

    explicit CoreActiveCommunicationsModel(CoreCommunicationsManager *manager, QObject *parent = nullptr);
    ~CoreActiveCommunicationsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    CommunicationSession *sessionAt(int row) const;

signals:
    void changed();
    void selectRequested();

private:
    void onAdded(CommunicationSession *session);
    void onRemoved(CommunicationSession *session);
    void onChanged(CommunicationSession *session);
    // The row's name follows the caller's name that the client finds.
    void watchCaller(CommunicationSession *session);
    void onNameChanged(CommunicationSession *session);

    QPointer<CoreCommunicationsManager> m_manager;
    QVector<CommunicationSession *> m_sessions;
};
