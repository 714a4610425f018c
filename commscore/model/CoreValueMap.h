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
#include <utility>

class CoreValueMap
{
public:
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

    // The value is moved in: a value made for the call is not copied.
    void insert(int key, QVariant value)
    {
        const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), key, keyBefore);
        if (found != m_entries.end() && found->first == key) {
            found->second = std::move(value);
            return;
        }
        const int place = int(found - m_entries.begin());
        // Room for this one value only: most objects never grow again.
        m_entries.reserve(m_entries.size() + 1);
        QPair<int, QVariant> entry(key, QVariant());
        entry.second.swap(value);
        m_entries.insert(place, std::move(entry));
    }

    // Room for count values in all: an object made with several values
    // grows once.
    void reserve(int count) { m_entries.reserve(count); }

    int size() const { return m_entries.size(); }
    int capacity() const { return m_entries.capacity(); }

private:
    static bool keyBefore(const QPair<int, QVariant> &entry, int key) { return entry.first < key; }

    QVector<QPair<int, QVariant>> m_entries;
};
