/*
 * Counts references atomically and tells the releasing holder whether it must delete the object;
 * the counter itself deletes nothing. The checks work on a value read before the atomic step, so
 * with several threads the logged count can differ from the real one.
 */
#include "commscore/RefCounter.h"

#include "platform/Log.h"

RefCounter::RefCounter(int initialCount, bool deleteWhenUnreferenced, const char *typeName)
    : m_count(initialCount)
    , m_deleteWhenUnreferenced(deleteWhenUnreferenced)
    , m_typeName(typeName ? typeName : "?")
{
}

void RefCounter::ref()
{
    const int before = m_count.loadRelaxed();
    if (m_deleted || before >= SaturationCount)
        LOG_CAT(0, "refcount") << "Reference to suspicious object" << static_cast<const void *>(this)
                               << "count will be" << before + 1 << m_typeName
                               << (m_deleted ? "(deleted)" : "");
    // The fetch returns the old value, so 1 is added to get the new one. A result of 0 or less
    // means the count was already negative.
    const int after = m_count.fetchAndAddOrdered(1) + 1;
    if (after <= 0)
        LOG_CAT(4, "refcount") << "Reference count of" << static_cast<const void *>(this)
                               << "is" << after << "after ref" << m_typeName;
}

bool RefCounter::deref()
{
    const int before = m_count.loadRelaxed();
    if (m_deleted || before == 0 || before >= SaturationCount)
        LOG_CAT(0, "refcount") << "Release of suspicious object" << static_cast<const void *>(this)
                               << "count will be" << before - 1 << m_typeName
                               << (m_deleted ? "(deleted)" : "");
    if (before <= 0)
        LOG_CAT(4, "refcount") << "Release of" << static_cast<const void *>(this)
                               << "with count" << before << m_typeName;
    if (before >= SaturationCount)
        LOG_CAT(4, "refcount") << "Release of" << static_cast<const void *>(this)
                               << "with saturated count" << before << m_typeName;
    // The checks only report: the count goes down in every case.
    const int after = m_count.fetchAndSubOrdered(1) - 1;
    // Decided on the atomic result, not on the earlier read, so of two threads releasing a count
    // of 2 only the one that reaches 0 gets true. A release from 0 gives -1 and answers false.
    return after == 0 && m_deleteWhenUnreferenced;
}
