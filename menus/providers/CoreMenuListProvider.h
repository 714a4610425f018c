#pragma once

// Fills the main window's contact-groups submenu: one submenu entry per
// contact group of the signed-in user, in the groups' order, each titled
// with the group's name and opening the group's own actions (copy or move
// the selection there, move the group up or down the list).
//
// It follows the account's group list by itself: groups added and removed,
// renamed, and moved (any change of a group re-sorts the entries once, on
// the next turn of the event loop). A group's actions depend on whether it
// stands first or last, so the submenus of the groups at either end are
// rebuilt whenever the ends may have changed. A child of the list's model.

#include <QList>
#include <QObject>
#include <QPointer>

class AccountContext;
class CoreGroupEntry;
class CoreGroupList;
class MenuModel;
class NativeMenuBuilder;
class QTimer;

class CoreMenuListProvider : public QObject
{
    Q_OBJECT

public:
    // owner: the object that takes the actions copying or moving the
    // selection to a group (the UI controller); may be null.
    CoreMenuListProvider(MenuModel *target, AccountContext *context, QObject *owner, QObject *parent);
    ~CoreMenuListProvider() override;

    // The groups shown, in row order.
    QList<CoreGroupEntry *> entries() const;

    // Rebuilds the submenu of one shown group.
    void rebuildEntryMenu(CoreGroupEntry *entry);
    // Rebuilds the submenus that a change at these rows touches (the rows
    // at either end and their neighbours); when removing, the rows go.
    void updateNeighbourMenus(const QList<int> &rows, bool removing);
    // Moves one entry and its row.
    void moveEntry(int from, int to);

public slots:
    void addEntry(CoreGroupEntry *entry);
    void removeEntry(CoreGroupEntry *entry);
    void resort();

protected:
    bool event(QEvent *event) override;

private:
    int indexOf(const CoreGroupEntry *entry) const;
    void rebuildEndMenus();

    QPointer<MenuModel> m_menuModel;
    NativeMenuBuilder *m_menuBuilder = nullptr;
    QList<QPointer<CoreGroupEntry>> m_entries;
    QTimer *m_resortTimer = nullptr;
};
