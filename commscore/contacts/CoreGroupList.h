#pragma once

// The contact groups of the signed-in user, in the user's order
// (CoreGroupEntry). The list answers the menus' questions about a group:
// whether group commands are blocked for now (the list is being loaded or
// saved), and whether a group stands first or last, where the commands that
// would move it further cannot run. Made on first use and owned by the
// account's context (forContext). GUI thread.

#include <QList>
#include <QObject>
#include <QVector>

class AccountContext;
class Contact;
class CoreGroupEntry;

class CoreGroupList : public QObject
{
    Q_OBJECT

public:
    static CoreGroupList *forContext(AccountContext *context);
    ~CoreGroupList() override;

    QList<CoreGroupEntry *> groups() const { return m_groups; }
    int indexOfKey(const QString &key) const;

    // The directory's contacts in the group (one pass over the directory).
    QVector<Contact *> membersOf(int groupId) const;
    bool hasMembers(int groupId) const;

    bool isBlocked() const { return m_blocked; }
    // Whether moving the group of the key up (first) or down (last) is
    // refused: it stands first or last, or no group has the key.
    bool refusesMovingUp(const QString &key) const;
    bool refusesMovingDown(const QString &key) const;

    // Moves the group of the key to a position (clamped to the list).
    void moveGroup(const QString &key, int position);

    // The user creates a group with a name and members (first and second
    // are the core's options, -1 and 0 from the client): the result code,
    // 0 when the group was made. Refused for a name that is empty once
    // trimmed (100001), while group commands are blocked, or as the
    // provider was told.
    int createGroup(const QString &name, const QList<Contact *> &members, int first, int second);

    // Control API.
    // The next createGroup is refused with the code (0: not).
    void refuseNextCreation(int resultCode) { m_refusal = resultCode; }
    CoreGroupEntry *addGroup(int id, const QString &name, const QString &key);
    void removeGroup(const QString &key);
    void setBlocked(bool blocked);

signals:
    void orderChanged();
    void groupAdded(CoreGroupEntry *group);
    void groupRemoved(CoreGroupEntry *group);

private:
    explicit CoreGroupList(AccountContext *context);
    // Gives every group its place as its ordering key.
    void renumber();

    QList<CoreGroupEntry *> m_groups;
    bool m_blocked = false;
    int m_refusal = 0;
};
