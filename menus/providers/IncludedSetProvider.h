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
// The contacts it follows (those the actions apply to) cost no connection
// each where their account's directory reports their changes: one
// connection to the directory serves a selection of any length. A change of
// one of many followed contacts is looked at once per turn of the event
// loop, however many of them change in it.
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

class AccountContext;
class Contact;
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
    // The contacts the actions apply to, each once, that are still alive
    // (contacts only).
    QList<QObject *> watchedObjects() const;
    // The objects the binding's source designates: a selection's objects
    // (read once per change of the selection), else the source itself.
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
    bool event(QEvent *event) override;

    // As of the last full rebuild: how many subjects there were, whether
    // they were all plain (subjectsArePlain), and what the header of the
    // set counts: one entry per related object of each subject (none for a
    // lone object listed already), one for a subject without any, and the
    // kind of the first entry.
    int subjectCount() const { return m_subjectCount; }
    bool lastSubjectsPlain() const { return m_plain; }
    int headerEntryCount() const { return m_headerEntries; }
    int firstHeaderEntryKind() const { return m_firstHeaderKind; }

    // What the last look at the followed contacts found, in one pass over
    // them: a long selection is read once per change, not once per rule.
    struct ContactScan
    {
        int contacts = 0;
        // All of them may take the multi-contact commands (none: false).
        bool usable = false;
        // Their display names (when asked for): how many are not empty,
        // the first in order and, of two, the other one (of more, the
        // second name is not kept up to date).
        int names = 0;
        QString firstName;
        QString secondName;
        // For the group submenus: the contacts' keys and the groups they
        // all share.
        QList<int> keys;
        QSet<int> sharedGroups;
    };
    const ContactScan &contactScan() const { return m_scan; }
    // The names are read only for a set that shows them.
    void setScanNames(bool scan) { m_scanNames = scan; }

    MenuBarHandler *handler() const;
    CoreAccount *coreSession() const;
    QObject *ownerObject() const { return m_ownerObject; }
    void setCommandsEnabled(bool enabled) { m_commandsEnabled = enabled; }
    MenuBarItem *findItem(int key) const;

private:
    // Makes the followed contacts those of the current subjects.
    void watchSubjects();
    // Looks at every followed contact once; follow: and follows those that
    // no directory reports on.
    void scanWatched(bool follow);
    // Adds what is asked of one contact to the scan; lists the contact in
    // unreported, when given, if no directory reports on it.
    void scanContact(ContactScan &scan, Contact *contact, QList<Contact *> *unreported) const;
    // Counts the contact's name and keeps it when it is one of the first two.
    static void scanName(ContactScan &scan, const Contact *contact);
    // Follows the unreported contacts and keeps the scan.
    void takeScan(ContactScan &scan, const QList<Contact *> &unreported);
    // Follows a contact that its account's directory does not report on.
    void followOne(Contact *contact);
    bool isWatched(const QObject *object) const;
    // A followed contact changed: a short list is looked at again at once,
    // a long one once this turn of the event loop.
    void onWatchedContactChanged();
    void followContext();

    void fillTargetMenu(MenuBarItem *item, QObject *action, int coreActionId);
    void unbindItem(MenuBarItem *item);
    void fillGroupSubmenus(MenuBarItem *addItem, MenuBarItem *removeItem);
    // Neither the user's own contact nor one outside the user's list.
    static bool contactUsable(const Contact *contact);
    void voteItem(MenuBarItem *item, bool ok);

    QPointer<MenuBarHandler> m_handler;
    const MenuDefinitions m_definitions;
    QPointer<CoreAccount> m_coreSession;
    QPointer<QObject> m_ownerObject;
    QPointer<CoreCommandBinding> m_ownBinding;
    QPointer<CoreCommandBinding> m_binding;
    bool m_commandsEnabled = true;
    // In the order watched, each once; a destroyed object stays (listed in
    // m_goneObjects) until the next rebuild, so that many going at once
    // cost no search each. The set answers membership; it is made on the
    // first question after a rebuild, since most selections are never
    // asked.
    QList<QObject *> m_watchedObjects;
    QSet<const QObject *> m_goneObjects;
    mutable QSet<const QObject *> m_watchedSet;
    mutable bool m_watchedSetMade = false;
    // The connections to contacts followed one by one: those no directory
    // reports on.
    QList<QMetaObject::Connection> m_followed;
    // The directory whose reports the provider follows.
    QPointer<AccountContext> m_context;
    bool m_refreshPending = false;
    ContactScan m_scan;
    bool m_scanNames = false;
    // Whether the set has the group submenus, which need the contacts' keys.
    bool m_hasGroupMenus = false;
    int m_subjectCount = 0;
    bool m_plain = true;
    int m_headerEntries = 0;
    int m_firstHeaderKind = 0;
    // The action each entry is bound to, so that binding it again first
    // lets go of the earlier one.
    QHash<MenuBarItem *, QPointer<QObject>> m_boundActions;
};
