#pragma once

// Fills a session window's participant list: one submenu per participant of
// the session, in the list's order, titled with the participant's name and
// holding the participant actions bound to that participant (through a small
// menu handler of its own and an included-set provider). Entries are kept by
// participant id, so that a row the list cannot show never shifts another
// participant's entry; a participant who leaves, or whose object goes,
// leaves the menu. The entries show only while the session is a live
// meeting; a participant whose contact is not in the user's list (contact
// key 0) keeps a hidden entry. A child of the list's model.

#include "menus/definitions/MenuDefinitions.h"

#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QStringList>

class CommsSessionParticipant;
class CommunicationSession;
class CoreAccount;
class MenuBarHandler;
class MenuBarItem;
class MenuModel;
class QAbstractItemModel;

class ParticipantListProvider : public QObject
{
    Q_OBJECT

public:
    // handler: the session window's own (its registry and text-field
    // actions serve the entries); ownerObject: the UI controller the
    // entries' bindings are made through; commsSession: the session whose
    // participants these are (without it the entries always show).
    ParticipantListProvider(MenuModel *menuModel, QAbstractItemModel *participantModel, MenuBarHandler *handler,
                            CoreAccount *account, QObject *ownerObject, CommunicationSession *commsSession,
                            QObject *parent);
    ~ParticipantListProvider() override;

    // The ids of the participants listed, in menu order.
    QStringList participantIds() const { return m_order; }
    // The entry of a participant id, or null.
    MenuBarItem *itemFor(const QString &participantId) const;
    // Text of an entry of a participant without a name.
    static QString unnamedText();

public slots:
    void insertRows(const QModelIndex &parent, int first, int last);
    void removeRows(const QModelIndex &parent, int first, int last);
    void resetRows();

signals:
    void languageChanged();

protected:
    bool event(QEvent *event) override;

private:
    struct Entry
    {
        QPointer<MenuBarHandler> wiring;
        QPointer<MenuBarItem> item;
    };

    CommsSessionParticipant *participantAt(int row) const;
    void addParticipant(CommsSessionParticipant *participant);
    void removeParticipant(const QString &id);
    // Puts the entries in the order of the model's rows.
    void sortEntries();
    void setupText(MenuBarItem *item, CommsSessionParticipant *participant);
    // Gives the entries of a participant's row their texts again when the
    // language changes.
    void followTheLanguage(MenuBarItem *item, MenuBarHandler *wiring);
    // Shows the entry only while the session is a live meeting.
    void followMeeting(MenuBarItem *item);

    QPointer<MenuModel> m_menuModel;
    QPointer<QAbstractItemModel> m_participantModel;
    QPointer<MenuBarHandler> m_handler;
    QPointer<CoreAccount> m_account;
    QPointer<QObject> m_ownerObject;
    QPointer<CommunicationSession> m_commsSession;
    MenuDefinitions m_definitions;
    // The participant actions themselves (the submenu's entries), which
    // each participant's handler builds under its entry.
    MenuDefinitions m_entryDefinitions;
    QHash<QString, Entry> m_entries;
    QStringList m_order;
};
