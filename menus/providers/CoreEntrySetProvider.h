#pragma once

// Brings the entry commands of the menu bar to life (Ctrl+7 to Ctrl+9): they
// act on the one entry that the account's two call features announce as
// pending. The provider lists the pending entries of both features, shows
// and enables the first two commands (by the entry's kind) and the third
// (while the entry allows it and the first feature's gate is open) only
// while exactly one entry is pending, and connects them to that entry's
// operations. An entry leaves the list when it changes out of the state in
// which it waits, or goes.
//
// The call feature's switch of the same set is the handler's: it follows
// the features' own on and waiting states, not the entries.
//
// A child of the handler that built the entries.

#include "commscore/CountedRef.h"
#include "menus/definitions/MenuDefinitions.h"

#include <QList>
#include <QObject>
#include <QPointer>

class CoreCallFeature;
class CoreEntry;
class MenuBarHandler;

class CoreEntrySetProvider : public QObject
{
    Q_OBJECT

public:
    // Either feature may be null: it adds no entries.
    CoreEntrySetProvider(MenuBarHandler *handler, const MenuDefinitions &definitions, CoreCallFeature *firstSource,
                         CoreCallFeature *secondSource, QObject *parent);
    ~CoreEntrySetProvider() override;

    // The pending entries, oldest first.
    QList<CoreEntry *> entries() const { return m_entries; }
    bool sourceFlag() const { return m_sourceFlag; }

public slots:
    void addEntry(const CountedRef<CoreEntry> &entry);
    void onEntryChanged(QObject *entry);
    void onEntryDestroyed(QObject *entry);
    void setSourceFlag(bool flag);

private:
    void attachEntry(CoreEntry *entry);
    void detachEntry(CoreEntry *entry);
    void updateStates();
    QList<MenuDefinitionNode> commandNodes() const;

    QPointer<MenuBarHandler> m_handler;
    const MenuDefinitions m_definitions;
    // Plain pointers: an entry leaves the list when it is destroyed.
    QList<CoreEntry *> m_entries;
    bool m_sourceFlag = false;
};
