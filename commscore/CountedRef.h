#pragma once

// A handle to a counted core object: it adds one reference while it refers
// to the object and deletes the object when it drops the last reference of
// an object that asked for that. Misuse (an object marked deleted, a count
// at zero or implausibly high, a null dereference) is logged, never refused.
//
// T must offer `RefCounter &refCounter()` for its counter part and a virtual
// destructor. Copying adds a reference; moving hands the reference over.

#include "commscore/RefCounter.h"
#include "platform/Log.h"

#include <utility>

template <typename T>
class CountedRef
{
public:
    CountedRef() = default;

    CountedRef(T *object)
        : m_pointee(object)
    {
        if (m_pointee) {
            if (counter().isDeleted() || counter().count() > RefCounter::SaturationCount)
                LOG_CAT(0, "refcount") << "Handle" << static_cast<const void *>(this)
                                       << "refers to suspicious object" << static_cast<const void *>(m_pointee);
            counter().ref();
        }
    }

    CountedRef(const CountedRef &other)
        : m_pointee(other.m_pointee)
    {
        acquire();
    }

    CountedRef(CountedRef &&other) noexcept
        : m_pointee(std::exchange(other.m_pointee, nullptr))
    {
    }

    virtual ~CountedRef() { release(); }

    CountedRef &operator=(T *object)
    {
        checkSaturation("assignment");
        if (object == m_pointee)
            return *this;
        release();
        m_pointee = object;
        acquire();
        return *this;
    }

    CountedRef &operator=(const CountedRef &other)
    {
        if (&other != this)
            *this = other.m_pointee;
        return *this;
    }

    CountedRef &operator=(CountedRef &&other) noexcept
    {
        if (&other != this) {
            release();
            m_pointee = std::exchange(other.m_pointee, nullptr);
        }
        return *this;
    }

    T *get() const
    {
        checkSaturation("access");
        return m_pointee;
    }

    T *operator->() const
    {
        checkSaturation("access");
        checkNull();
        return m_pointee;
    }

    T &operator*() const
    {
        checkSaturation("access");
        checkNull();
        return *m_pointee;
    }

    bool isNull() const { return !m_pointee; }
    explicit operator bool() const { return m_pointee != nullptr; }

private:
    RefCounter &counter() const { return m_pointee->refCounter(); }

    void checkCopy() const
    {
        if (counter().isDeleted() || counter().count() == 0
            || counter().count() > RefCounter::SaturationCount)
            LOG_CAT(0, "refcount") << "Handle" << static_cast<const void *>(this)
                                   << "holds suspicious object" << static_cast<const void *>(m_pointee)
                                   << "count" << counter().count() << counter().typeName();
    }

    void acquire()
    {
        if (!m_pointee)
            return;
        checkCopy();
        counter().ref();
    }

    void release()
    {
        if (!m_pointee)
            return;
        checkCopy();
        if (counter().deref()) {
            T *object = m_pointee;
            m_pointee = nullptr;
            delete object;
        }
        m_pointee = nullptr;
    }

    void checkSaturation(const char *operation) const
    {
        if (m_pointee && counter().count() >= RefCounter::SaturationCount)
            LOG_CAT(4, "refcount") << "Saturated count on" << operation << "of"
                                   << static_cast<const void *>(m_pointee) << counter().count()
                                   << counter().typeName();
    }

    void checkNull() const
    {
        if (!m_pointee)
            LOG_CAT(4, "refcount") << "Dereference of a null handle" << static_cast<const void *>(this);
    }

    T *m_pointee = nullptr;
};
