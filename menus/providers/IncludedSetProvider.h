#pragma once

// Brings the entries of an included menu set to life (the contact edit set,
// the meeting set, the nested set of a voice-mail history list): binds every
// core-action entry to the action of the same id of a core command binding,
// so that choosing the entry runs the action and the entry is shown and
// enabled only while the action is there and enabled; an action with places
// to go (a contact's numbers) becomes a submenu with one entry per place,
// the first keeping the entry's shortcut. It decides the state of the
// multi-contact, add-contact and chat commands and of the two contact-group
// submenus from the objects the actions apply to, and does all of this again
// whenever the core reports a change. It never makes the set's entries: it
// finds them in the handler's item table.
//
// Two ways to make it: over a handler (its session's binding, or a binding
// of its own that follows the account), or for a given session and UI
// controller, whose binding works on whatever attachSource hands it (the
// participant and meeting menus use that one on its own).

#include "menus/definitions/MenuDefinitions.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class CoreAccount;
class CoreCommandBinding;
class MenuBarHandler;
class MenuBarItem;
class MenuModel;

class IncludedSetProvider : public QObject
{
    Q_OBJECT

public:
    // What one subject of the actions brings along: the objects to watch and
    // its kind (0 a plain object, 1 and 2 an entry whose address is a chat
    // or a phone address, 3 a contact group whose members are listed).
    struct RelatedObjects
    {
        QList<QObject *> objects;
        int kind = 0;
    };

    // Over the handler: uses its session's binding when it has one,
    // otherwise makes its own through the handler's UI controller.
    IncludedSetProvider(MenuBarHandler *handler, const MenuDefinitions &definitions, QObject *parent);
    // For a session (coreSession: its account) with its own binding made
    // through bindingOwner; its source is given later with attachSource.
    IncludedSetProvider(MenuBarHandler *handler, const MenuDefinitions &definitions, CoreAccount *coreSession,
                        QObject *bindingOwner, QObject *parent);
    ~IncludedSetProvider() override;

    // Runs the whole set's rules again (refreshOnly: only the group
    // submenus, the watch list and the bound entries stay).
    virtual void rebuildItems(bool refreshOnly);

    CoreCommandBinding *binding() const;
    CoreCommandBinding *ownBinding() const;
    bool commandsEnabled() const { return m_commandsEnabled; }
    QList<QObject *> watchedObjects() const;
    // The objects the binding's source designates: a selection's objects,
    // else the source itself.
    QList<QObject *> currentSubjects() const;
    RelatedObjects relatedObjects(QObject *subject) const;
    bool subjectsArePlain() const;
    bool watchedObjectsUsable() const;
    // Binds the entry to the binding's action of that id; false when the
    // action is missing or may not be bound now.
    bool bindItemToAction(MenuBarItem *item, int coreActionId);

    // The dynamic property of a target entry: its position among the
    // action's targets.
    static const char *const TargetIndexProperty;

    // The session whose window shows the entries (a core session; null:
    // none): the core shows there what its entries ask to show.
    void setSessionContext(QObject *session);

public slots:
    void attachSource(QObject *source);
    void onActionsChanged();
    void refresh();
    void forgetWatchedObject(QObject *object);

protected:
    virtual bool watchObjects(const RelatedObjects &related);
    bool event(QEvent *event) override;

    MenuBarHandler *handler() const;
    CoreAccount *coreSession() const;
    QObject *ownerObject() const { return m_ownerObject; }
    void setCommandsEnabled(bool enabled) { m_commandsEnabled = enabled; }
    MenuBarItem *findItem(int key) const;

private:
    // The entry's child menu of targets, one row per target.
    void fillTargetMenu(MenuBarItem *item, QObject *action, int coreActionId);
    void unbindItem(MenuBarItem *item);
    void fillGroupSubmenus(MenuBarItem *addItem, MenuBarItem *removeItem);
    static bool contactUsable(const QObject *object);
    void voteItem(MenuBarItem *item, bool ok);

    QPointer<MenuBarHandler> m_handler;
    const MenuDefinitions m_definitions;
    QPointer<CoreAccount> m_coreSession;
    QPointer<QObject> m_ownerObject;
    QPointer<CoreCommandBinding> m_ownBinding;
    QPointer<CoreCommandBinding> m_binding;
    bool m_commandsEnabled = true;
    // In the order watched; a destroyed object stays as a null pointer until
    // the next rebuild. The set answers membership for long selections.
    QList<QPointer<QObject>> m_watchedObjects;
    QSet<const QObject *> m_watchedSet;
    // The action each entry is bound to, so that binding it again first
    // lets go of the earlier one.
    QHash<MenuBarItem *, QPointer<QObject>> m_boundActions;
};
