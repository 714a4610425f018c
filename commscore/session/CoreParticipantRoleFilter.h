#pragma once

// The participants of a session's participant source whose role is one of
// a list (RoleRole holds a participant's role). An actions provider that
// is given one acts on those participants; update() applies changed roles.

#include <QList>
#include <QSortFilterProxyModel>

class CoreParticipantRoleFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum Role { RoleRole = Qt::UserRole + 40 };

    CoreParticipantRoleFilter(QAbstractItemModel *source, const QList<int> &roles, QObject *parent = nullptr);
    ~CoreParticipantRoleFilter() override;

    QList<int> roles() const { return m_roles; }

public slots:
    void update();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QList<int> m_roles;
};
