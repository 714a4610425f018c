#pragma once

// The contact groups of the signed-in user as the Contacts view shows them:
// one row per group, in the order of the core's group list (which the
// group menu's Move commands change), each with its member count, and
// below an expanded group one row per member, by name. Groups start
// collapsed; a group's member rows exist only while it is expanded.
//
// The counts come from one index of the contacts that are in a group, built
// once on the event-loop turn after construction (not during start-up), or
// after the window's first frame when one is named, and kept up as contacts
// join, leave, arrive and go; expanding a group reads
// that index, never the whole directory per member. A change of one member
// finds its row through the group's own index of places, never by a scan of
// the group.

#include <QAbstractListModel>
#include <QCollator>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVector>

class AccountContext;
class Contact;
class CoreGroupEntry;
class CoreGroupList;
class QQuickWindow;

class ContactGroupsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum RowKind { GroupRow = 0, MemberRow = 1 };
    Q_ENUM(RowKind)

    enum Role {
        RowKindRole = Qt::UserRole + 1,
        GroupRole,
        GroupIdRole,
        MemberCountRole,
        ExpandedRole,
        ContactRole,
        DisplayNameRole,
        AddressRole,
        PresenceStateRole
    };

    explicit ContactGroupsModel(AccountContext *context, QObject *parent = nullptr);
    ~ContactGroupsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The number of groups (rows of kind GroupRow).
    int groupCount() const { return m_groups.size(); }
    // Whether the member counts are known yet.
    bool isIndexed() const { return m_indexed; }
    // Builds the index once `window` has drawn its first frame (or after a
    // while when it does not draw, as when it starts hidden), so that the
    // frame does not wait for a pass over a large directory.
    void indexAfterFirstFrameOf(QQuickWindow *window);

    // Expands or collapses the group of a group row; other rows are ignored.
    Q_INVOKABLE void setExpanded(int row, bool expanded);
    Q_INVOKABLE void toggleExpanded(int row);

signals:
    // The member counts became known.
    void indexedChanged();

private:
    struct Group
    {
        QPointer<CoreGroupEntry> entry;
        int id = 0;
        int count = 0;
        bool expanded = false;
        // The members by name, while expanded.
        QVector<Contact *> members;
        // By member, its place in members: right for the places before
        // indexedPlaces, the rest written again by the next look-up that
        // needs it. A run of joins costs nothing here, and a change of a
        // member already placed is found at once.
        QHash<const Contact *, int> placeOf;
        int indexedPlaces = 0;
    };

    void buildIndex();
    void dropAll();
    void addGroup(CoreGroupEntry *entry);
    void removeGroup(CoreGroupEntry *entry);
    void onGroupRenamed();
    void onOrderChanged();
    void onContactAdded(Contact *contact);
    void onContactChanged(Contact *contact);
    void onContactDeleted(const Contact *contact);
    void memberJoined(Contact *contact, int groupId);
    void memberLeft(const Contact *contact, int groupId);

    // The row of a group's header and the group a row belongs to.
    int headerRow(int groupPosition) const;
    int groupAt(int row, int *memberPosition) const;
    int positionOfId(int groupId) const;
    // Where a group goes in the order (before the first that the core's
    // list holds after it).
    int sortedPosition(const CoreGroupEntry *entry) const;
    int coreIndex(const CoreGroupEntry *entry) const;
    // Moves the group at a position, with its member rows, to another.
    void moveGroup(int from, int to);
    int memberPosition(const QVector<Contact *> &members, const Contact *contact) const;
    // The place of a member in an expanded group's members, -1 for none.
    int placeOfMember(Group &group, const Contact *contact) const;
    // Moves a renamed member to its place by name; returns the place.
    int keepInOrder(int groupPosition, int member);

    QPointer<AccountContext> m_context;
    QPointer<CoreGroupList> m_list;
    QList<Group> m_groups;
    // The groups of each contact that is in at least one.
    QHash<const Contact *, QList<int>> m_membership;
    bool m_indexed = false;
    QTimer m_indexTimer;
    QMetaObject::Connection m_firstFrame;
    QCollator m_collator;
};
