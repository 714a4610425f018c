#pragma once

// The context object of a core menu model made for several objects at
// once: the contacts (kind 6) or the communication sessions (kind 7) the
// menu acts on. Members are not owned; a member that goes drops out.

#include <QList>
#include <QObject>
#include <QPointer>

class CoreMemberGroup : public QObject
{
    Q_OBJECT

public:
    enum Kind { ContactMembers = 6, SessionMembers = 7 };

    CoreMemberGroup(int kind, const QList<QObject *> &members, QObject *parent = nullptr);
    ~CoreMemberGroup() override;

    int kind() const { return m_kind; }
    QList<QObject *> members() const;

private:
    const int m_kind;
    QList<QPointer<QObject>> m_members;
};
