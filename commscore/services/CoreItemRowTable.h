#pragma once

// The rows of the user's list for a large account's contacts, with the
// look-up entries the core service files them under, made while the
// contacts are read (off the GUI thread, which only hands them over: see
// CoreService::addItemRows). Plain data: it may be made on one thread and
// handed to another.

#include "commscore/model/CoreHashIndex.h"
#include "commscore/services/CoreItemRows.h"

#include <QString>
#include <QVector>

class CoreItemRowTable
{
public:
    // Room for count rows.
    void reserve(int count) { reserve(m_rows, m_idsByContactId, m_idsByAddress, count); }
    // Room for count more rows and their entries in the two look-up indexes
    // (the core service keeps its own rows the same way).
    static void reserve(CoreItemRows &rows, CoreHashIndex<int> &idsByContactId, CoreHashIndex<int> &idsByAddress,
                        int count);
    // Adds the row of an id that has none (ids that follow each other are
    // kept in one array), with the contact id and the address in a block by
    // CoreItemRows' indexes and their hashes (CoreTextView::hash).
    // withPresence: the row has the presence source the service is given
    // with the table. addressFolded: the address is known to fold to itself.
    void add(int id, const QString &displayName, const CoreTextBlock &texts, bool withPresence, uint contactIdHash,
             uint addressHash, bool addressFolded);
    int size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.size() == 0; }
    bool contains(int id) const { return m_rows.contains(id); }

private:
    friend class CoreService;

    CoreItemRows m_rows;
    CoreHashIndex<int> m_idsByContactId;
    CoreHashIndex<int> m_idsByAddress;
    // The ids of the rows whose address may not fold to itself: the service
    // looks at those when it takes the table.
    QVector<int> m_unfoldedIds;
};
