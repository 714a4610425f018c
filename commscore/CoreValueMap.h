#pragma once

// Values by integer key, kept as one list sorted by key. Core objects that
// come one per row of a large list (contacts, list items) hold a handful of
// values each: a flat list costs a fraction of a hash table per object.
// Look-ups are a binary search; an insert moves the later values, which is
// cheap for the few an object holds.

#include <QPair>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <initializer_list>

class CoreValueMap
{
public:
    CoreValueMap() = default;
    // Holds these values from the start, in one allocation: an object made
    // with its values needs no growing per value. A key given twice keeps
    // its last value.
    CoreValueMap(std::initializer_list<QPair<int, QVariant>> values)
    {
        m_entries.reserve(int(values.size()));
        for (const auto &value : values)
            insert(value.first, value.second);
    }

    // The value of a key, or fallback when the key was never set. A key set
    // to an invalid value answers that value, not the fallback.
    QVariant value(int key, const QVariant &fallback = QVariant()) const
    {
        const auto found = std::lower_bound(m_entries.cbegin(), m_entries.cend(), key, keyBefore);
        return found != m_entries.cend() && found->first == key ? found->second : fallback;
    }

    bool contains(int key) const
    {
        const auto found = std::lower_bound(m_entries.cbegin(), m_entries.cend(), key, keyBefore);
        return found != m_entries.cend() && found->first == key;
    }

    void insert(int key, const QVariant &value)
    {
        const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), key, keyBefore);
        if (found != m_entries.end() && found->first == key) {
            found->second = value;
            return;
        }
        const int place = int(found - m_entries.begin());
        // Room for this one value only: most objects never grow again.
        m_entries.reserve(m_entries.size() + 1);
        m_entries.insert(place, qMakePair(key, value));
    }

    int size() const { return m_entries.size(); }

private:
    static bool keyBefore(const QPair<int, QVariant> &entry, int key) { return entry.first < key; }

    QVector<QPair<int, QVariant>> m_entries;
};
