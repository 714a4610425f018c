#pragma once

// One contact group of the signed-in user as the core keeps it: an id, a
// name and a key, its ordering key (its place in the account's group list,
// CoreGroupList), and four commands that move the group within that list:
// to the top, up, down and to the bottom. Owned by its list.

#include <QObject>
#include <QPointer>
#include <QString>

class CoreGroupList;

class CoreGroupEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)

public:
    // Ids of the core's own groups: the list of all contacts takes no group
    // action, the favourites take only the entries of the selection.
    static constexpr int AllContactsGroupId = 16777204;
    static constexpr int FavouritesGroupId = 16777203;

    CoreGroupEntry(int id, const QString &name, const QString &key, CoreGroupList *list);
    ~CoreGroupEntry() override;

    int id() const { return m_id; }
    QString name() const { return m_name; }
    QString key() const { return m_key; }
    // Where the group stands among the user's groups: lower keys come
    // first; -1 once the group is in no list.
    int orderingKey() const { return m_orderingKey; }
    // The list that holds the group; null once it is gone.
    CoreGroupList *list() const;

    // Whether the core is changing the group now (it takes no commands
    // then).
    bool isUpdating() const { return m_updating; }

    // Control API.
    void setName(const QString &name);
    void setUpdating(bool updating) { m_updating = updating; }

public slots:
    void moveToTop();
    void moveUp();
    void moveDown();
    void moveToBottom();

signals:
    void nameChanged();
    // The name or the ordering key changed.
    void changed();

private:
    friend class CoreGroupList;
    void moveTo(int offset, bool toEnd);

    const int m_id;
    QString m_name;
    const QString m_key;
    bool m_updating = false;
    // Kept by the list, so that menus sorting many groups ask it cheaply.
    int m_orderingKey = -1;
    QPointer<CoreGroupList> m_list;
};
