/*
 * Stores rows by id in two places: an array, where an id's distance from m_firstId is its index,
 * and a hash for ids that do not fit there. Look-ups go through stored(), both insert() overloads
 * pick the place, and take() empties it. An id may sit in one place only. Sources are numbered
 * from 1 in m_sources, which is never shortened, so a row's number keeps its meaning.
 */
#include "commscore/services/CoreItemRows.h"

#include "commscore/presence/CorePresenceSource.h"

const CoreItemRows::Stored *CoreItemRows::stored(int id) const
{
    // Computed in 64 bits, as the distance between two int ids can overflow an int.
    const qint64 place = qint64(id) - m_firstId;
    if (place >= 0 && place < m_consecutive.size()) {
        const Stored &row = m_consecutive.at(int(place));
        // An unused entry is a hole that take() left; it counts as no row.
        return row.used ? &row : nullptr;
    }
    const auto other = m_others.constFind(id);
    return other == m_others.cend() ? nullptr : &other.value();
}

bool CoreItemRows::address(int id, CoreTextView *address) const
{
    const Stored *row = stored(id);
    if (row)
        *address = row->texts.view(AddressText);
    return row;
}

bool CoreItemRows::contactId(int id, CoreTextView *contactId) const
{
    const Stored *row = stored(id);
    if (row)
        *contactId = row->texts.view(ContactIdText);
    return row;
}

CorePresenceSource *CoreItemRows::presences(int id) const
{
    const Stored *row = stored(id);
    // Number 1 stands for m_sources[0]. The guarded pointer gives null once the source is
    // destroyed.
    return row && row->source ? m_sources.at(int(row->source - 1)).data() : nullptr;
}

quint32 CoreItemRows::placeOf(CorePresenceSource *presences)
{
    if (!presences)
        return 0;
    for (int i = 0; i < m_sources.size(); ++i) {
        if (m_sources.at(i) == presences)
            return quint32(i + 1);
    }
    m_sources.append(presences);
    return quint32(m_sources.size());
}

void CoreItemRows::insert(int id, const Row &row)
{
    Stored *place = stored(id);
    if (!place) {
        // Only an empty store may choose a new first id; with rows present, a change would shift
        // the index of each one.
        if (m_consecutive.isEmpty() && m_count == 0)
            m_firstId = id;
        // An id already in m_others was found by stored() and is replaced there, so the array
        // cannot grow over it. With ids 10 and 12 stored, 11 is appended, but a new row for 12
        // stays in the hash.
        if (qint64(id) - m_firstId == m_consecutive.size()) {
            // The next id of a list being filled: the row is made in place.
            m_consecutive.append(Stored{row.displayName, row.texts, placeOf(row.presences), true});
            ++m_count;
            return;
        }
        const qint64 within = qint64(id) - m_firstId;
        // With m_firstId 10 and four entries, id 12 refills the hole at index 2, while 9 and 20 go
        // to m_others.
        place = within >= 0 && within < m_consecutive.size() ? &m_consecutive[int(within)] : &m_others[id];
        ++m_count;
    }
    place->displayName = row.displayName;
    place->texts = row.texts;
    place->source = placeOf(row.presences);
    place->used = true;
}

void CoreItemRows::insert(int id, const QString &displayName, const CoreTextBlock &texts, bool withFirstSource)
{
    // Number 1 has no entry in m_sources until setFirstSource() names it, so that call must come
    // before presences() or take() reads such a row.
    const quint32 source = withFirstSource ? 1 : 0;
    if (m_consecutive.isEmpty() && m_count == 0)
        m_firstId = id;
    const qint64 within = qint64(id) - m_firstId;
    if (within == m_consecutive.size()) {
        m_consecutive.append(Stored{displayName, texts, source, true});
    } else {
        Stored &place = within >= 0 && within < m_consecutive.size() ? m_consecutive[int(within)] : m_others[id];
        Q_ASSERT(!place.used);
        place = Stored{displayName, texts, source, true};
    }
    ++m_count;
}

bool CoreItemRows::setFirstSource(CorePresenceSource *presences)
{
    // Once a source is listed, number 1 already means that one and cannot be given to another.
    if (!m_sources.isEmpty())
        return false;
    m_sources.append(presences);
    return true;
}

bool CoreItemRows::take(int id, Row *row)
{
    Stored *place = stored(id);
    if (!place)
        return false;
    row->displayName = std::move(place->displayName);
    row->texts = std::move(place->texts);
    row->presences = place->source ? m_sources.at(int(place->source - 1)).data() : nullptr;
    const qint64 within = qint64(id) - m_firstId;
    // The entry is blanked, not removed: removing it would move the later rows away from their
    // index.
    if (within >= 0 && within < m_consecutive.size())
        m_consecutive[int(within)] = Stored();
    else
        m_others.remove(id);
    if (--m_count == 0) {
        // The rows a reservation made room for may still come: a row taken
        // as soon as it came (the first contact's, when it has a line the
        // list follows) must not cost the room of all the others.
        if (m_consecutive.size() < m_reservedEnd) {
            // Room for 1000 rows, of which one came and was taken, leaves an empty array with 999
            // still expected. clear() keeps the capacity for them.
            m_reservedEnd -= m_consecutive.size();
            m_consecutive.clear();
        } else {
            // A fresh vector gives the memory back, which clear() would not do.
            m_consecutive = QVector<Stored>();
            m_reservedEnd = 0;
        }
        m_others.clear();
    }
    return true;
}

void CoreItemRows::reserve(int count)
{
    if (count <= 0)
        return;
    m_reservedEnd = m_consecutive.size() + count;
    m_consecutive.reserve(m_reservedEnd);
}

QVector<int> CoreItemRows::ids() const
{
    QVector<int> ids;
    ids.reserve(m_count);
    for (int i = 0; i < m_consecutive.size(); ++i) {
        // Holes are skipped, so the result has m_count ids.
        if (m_consecutive.at(i).used)
            ids.append(m_firstId + i);
    }
    for (auto it = m_others.cbegin(); it != m_others.cend(); ++it)
        ids.append(it.key());
    return ids;
}
