#pragma once

// The reference counter that lives inside every counted core object. The core
// sets the flags and the type name when it makes the object; holders only
// count, through CountedRef. The checks report misuse (a count at or below
// zero, an implausibly high count, an object marked deleted) but never refuse
// the operation.

#include <QAtomicInt>

class RefCounter
{
public:
    // Counts at or above this are taken for a leak or a corrupted object.
    static constexpr int SaturationCount = 10000;

    RefCounter(int initialCount, bool deleteWhenUnreferenced, const char *typeName);

    RefCounter(const RefCounter &) = delete;
    RefCounter &operator=(const RefCounter &) = delete;

    // One reference more.
    void ref();
    // One reference fewer; true when the object is now to be deleted.
    bool deref();

    int count() const { return m_count.loadRelaxed(); }
    bool deleteWhenUnreferenced() const { return m_deleteWhenUnreferenced; }
    bool isDeleted() const { return m_deleted; }
    const char *typeName() const { return m_typeName; }

    // The core marks an object it has given up; any later reference is misuse.
    void markDeleted() { m_deleted = true; }

private:
    QAtomicInt m_count;
    bool m_deleteWhenUnreferenced;
    bool m_deleted = false;
    const char *m_typeName;
};
