/*
 * Fills the row store and two hash indexes in step, so that a row can be found by id, by contact
 * id or by address.
 */
#include "commscore/services/CoreItemRowTable.h"

void CoreItemRowTable::reserve(CoreItemRows &rows, CoreHashIndex<int> &idsByContactId,
                               CoreHashIndex<int> &idsByAddress, int count)
{
    if (count <= 0)
        return;
    rows.reserve(count);
    // The row store takes the number of further rows, the indexes a total: with 100 entries and a
    // count of 50, 150 is passed here.
    idsByContactId.reserve(idsByContactId.size() + count);
    idsByAddress.reserve(idsByAddress.size() + count);
}

void CoreItemRowTable::add(int id, const QString &displayName, const CoreTextBlock &texts, bool withPresence,
                           uint contactIdHash, uint addressHash, bool addressFolded)
{
    Q_ASSERT(!m_rows.contains(id));
    m_rows.insert(id, displayName, texts, withPresence);
    // Filed as the service files a row: one entry per row and key.
    m_idsByContactId.insert(contactIdHash, id);
    m_idsByAddress.insert(addressHash, id);
    if (!addressFolded)
        m_unfoldedIds.append(id);
}
