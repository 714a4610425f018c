#include "commscore/services/CoreItemRowTable.h"

void CoreItemRowTable::reserve(int count)
{
    if (count <= 0)
        return;
    m_rows.reserve(count);
    m_idsByContactId.reserve(m_idsByContactId.size() + count);
    m_idsByAddress.reserve(m_idsByAddress.size() + count);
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
