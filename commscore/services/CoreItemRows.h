#pragma once

// The items of the user's list that the core service keeps as plain rows
// until someone asks for one (CoreService::addItemRow), by item id. A large
// account's list holds a row per contact: the rows of consecutive ids sit in
// one array, the few others in a table, and each row holds its display name,
// a block of its contact id and address (the contact's own, shared), and the
// place of its presence source in a small list of the sources.

#include "commscore/model/CoreTextBlock.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVector>

class CorePresenceSource;

class CoreItemRows
{
public:
    // Where a row's block holds its texts: a contact's block
    // (Contact::TextBlockIndex) serves as it is.
    enum { ContactIdText = 0, AddressText = 1 };
    struct Row
    {
        QString displayName;
        // The contact id and the address, by the indexes above.
        CoreTextBlock texts;
        // Null when the row has none, or once it went.
        CorePresenceSource *presences = nullptr;
        QString address() const { return texts.text(AddressText); }
        QString contactId() const { return texts.text(ContactIdText); }
    };

    int size() const { return m_count; }
    bool contains(int id) const { return stored(id) != nullptr; }
    // The row's address and contact id read in place; false when there is
    // no row of the id. Valid until the rows change.
    bool address(int id, CoreTextView *address) const;
    bool contactId(int id, CoreTextView *contactId) const;
    // The row's presence source; null when it has none or there is no row.
    CorePresenceSource *presences(int id) const;
    // Adds the row of the id, or replaces the one it has.
    void insert(int id, const Row &row);
    // Adds the row of an id that has none, for rows made before their
    // presence source exists (off the GUI thread): withFirstSource, the
    // row's source is the one setFirstSource names later.
    void insert(int id, const QString &displayName, const CoreTextBlock &texts, bool withFirstSource);
    // Names the source of the rows inserted withFirstSource, while the rows
    // have no source yet; false otherwise.
    bool setFirstSource(CorePresenceSource *presences);
    // Takes the row of the id out into *row; false when there is none.
    bool take(int id, Row *row);
    // Room for count more rows of ids that follow the last one. The room
    // stays while those rows come, also when every row there was taken.
    void reserve(int count);
    // How many rows of consecutive ids fit without the storage growing.
    int capacity() const { return m_consecutive.capacity(); }
    // The ids of all rows, in no particular order.
    QVector<int> ids() const;

private:
    struct Stored
    {
        QString displayName;
        CoreTextBlock texts;
        // The place of the row's presence source in m_sources, plus one;
        // 0 for none.
        quint32 source = 0;
        bool used = false;
    };
    const Stored *stored(int id) const;
    Stored *stored(int id) { return const_cast<Stored *>(static_cast<const CoreItemRows *>(this)->stored(id)); }
    quint32 placeOf(CorePresenceSource *presences);

    // Rows of the ids from m_firstId on, one per id; then any other id.
    int m_firstId = 0;
    QVector<Stored> m_consecutive;
    // The size of m_consecutive the last reservation made room for.
    int m_reservedEnd = 0;
    QHash<int, Stored> m_others;
    int m_count = 0;
    // The rows' presence sources: an account has one or two.
    QVector<QPointer<CorePresenceSource>> m_sources;
};
