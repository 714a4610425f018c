#pragma once

// Values filed by the hash of a key, in one flat table. A large directory
// files every row under a key or two in several indexes; a hash table with a
// node per entry pays for the node, its link, a copy of the key and the
// allocator's share of each, several times the value it files. This index
// keeps the hash and the value only: several values may share a hash or a
// key, and the caller, which holds the keys anyway, tells the values it finds
// apart by them. Open addressing with linear probing; a removal moves the
// later entries of its run back, so that no tombstones build up and the
// look-ups stay short however many entries come and go.
//
// T is a value that compares with ==: a pointer, an int, or a small record
// that compares by the part that makes it unique.

#include <QVector>

#include <utility>

template <typename T>
class CoreHashIndex
{
public:
    // The hash to file an object under by its address, in place of
    // qHash(pointer), which keeps the address's low bits as they are. The
    // allocator spaces objects made one after another evenly, and the
    // multiplication that picks a slot (home) leaves such a stride in long
    // runs: the address's bits are mixed through each other first.
    static uint addressHash(const void *address)
    {
        quint64 bits = quint64(quintptr(address));
        bits ^= bits >> 33;
        bits *= 0xff51afd7ed558ccdULL;
        bits ^= bits >> 33;
        bits *= 0xc4ceb9fe1a85ec53ULL;
        bits ^= bits >> 33;
        return uint(bits);
    }

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    // Room for count entries without growing again.
    void reserve(int count)
    {
        if (count <= 0)
            return;
        int wanted = minimumCapacity;
        while (overLoaded(count, wanted))
            wanted *= 2;
        if (wanted > capacity())
            rehash(wanted);
    }

    void insert(uint hash, const T &value) { insert(hash, T(value)); }
    // The same, the value moved into the index.
    void insert(uint hash, T &&value)
    {
        if (overLoaded(m_size + 1, capacity()))
            rehash(capacity() ? capacity() * 2 : minimumCapacity);
        place(stored(hash), std::move(value));
        ++m_size;
    }

    // Removes one entry of this hash and value; false when there is none.
    bool remove(uint hash, const T &value)
    {
        if (m_slots.isEmpty())
            return false;
        const quint32 wanted = stored(hash);
        for (int i = home(wanted); m_slots.at(i).hash; i = next(i)) {
            if (m_slots.at(i).hash == wanted && m_slots.at(i).value == value) {
                erase(i);
                return true;
            }
        }
        return false;
    }

    // Calls visit(value) for each value filed under this hash (hash 0 shares
    // its values with hash 1), in no particular order, until visit answers
    // true. The index must not change meanwhile.
    template <typename Visit>
    void find(uint hash, Visit visit) const
    {
        if (m_slots.isEmpty())
            return;
        const quint32 wanted = stored(hash);
        for (int i = home(wanted); m_slots.at(i).hash; i = next(i)) {
            if (m_slots.at(i).hash == wanted && visit(m_slots.at(i).value))
                return;
        }
    }

    // Calls visit(value) for every value, in no particular order. The index
    // must not change meanwhile.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (const Slot &slot : m_slots) {
            if (slot.hash)
                visit(slot.value);
        }
    }

    // Calls visit(hash, value) for every entry, in no particular order,
    // with a hash that files the value in the same place again (hash 0 is
    // given as 1). The index must not change meanwhile.
    template <typename Visit>
    void forEachEntry(Visit visit) const
    {
        for (const Slot &slot : m_slots) {
            if (slot.hash)
                visit(uint(slot.hash), slot.value);
        }
    }

    void clear()
    {
        m_slots = QVector<Slot>();
        m_size = 0;
        m_shift = 32;
    }

private:
    struct Slot
    {
        // Zero marks an empty slot.
        quint32 hash = 0;
        T value = T();
    };

    static constexpr int minimumCapacity = 8;

    static quint32 stored(uint hash) { return hash ? quint32(hash) : 1u; }
    // Seven eighths full at most: the runs stay short with the spread below,
    // and a table just past a power of two wastes less than at one half.
    static bool overLoaded(int count, int capacity) { return qint64(count) * 8 > qint64(capacity) * 7; }
    int capacity() const { return m_slots.size(); }
    // The home slot: the hash spread by a multiplication, its top bits
    // taken, so that keys whose hashes differ in high bits only (pointers,
    // counters) still land apart.
    int home(quint32 hash) const { return int((hash * 2654435769u) >> m_shift); }
    int next(int i) const { return (i + 1) & (capacity() - 1); }

    void place(quint32 hash, T value)
    {
        int i = home(hash);
        while (m_slots.at(i).hash)
            i = next(i);
        Slot &slot = m_slots[i];
        slot.hash = hash;
        slot.value = std::move(value);
    }

    void rehash(int newCapacity)
    {
        const QVector<Slot> old = std::exchange(m_slots, QVector<Slot>(newCapacity));
        m_shift = 32;
        for (int c = newCapacity; c > 1; c /= 2)
            --m_shift;
        for (const Slot &slot : old) {
            if (slot.hash)
                place(slot.hash, slot.value);
        }
    }

    void erase(int hole)
    {
        const int mask = capacity() - 1;
        for (int i = next(hole); m_slots.at(i).hash; i = next(i)) {
            // The entry may fill the hole when the hole lies on its way
            // from its home slot to where it is.
            const int from = home(m_slots.at(i).hash);
            if (((i - from) & mask) >= ((i - hole) & mask)) {
                m_slots[hole] = m_slots.at(i);
                hole = i;
            }
        }
        m_slots[hole] = Slot();
        --m_size;
    }

    QVector<Slot> m_slots;
    int m_size = 0;
    // 32 less the table's bits (a power of two).
    int m_shift = 32;
};
