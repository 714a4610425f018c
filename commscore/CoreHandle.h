#pragma once

// A two-word handle to a core object: it reads null once the object is gone,
// so holding one never keeps a dangling pointer. Typed handles derive from it
// and use as<T>().

#include <QObject>
#include <QPointer>

class CoreHandle
{
public:
    CoreHandle() = default;
    explicit CoreHandle(QObject *object);

    CoreHandle(const CoreHandle &) = default;
    CoreHandle &operator=(const CoreHandle &) = default;
    virtual ~CoreHandle();

    // Lets go of the object; the handle reads null afterwards.
    void release();

    QObject *object() const { return m_object.data(); }
    bool isNull() const { return m_object.isNull(); }

    template <typename T>
    T *as() const
    {
        return qobject_cast<T *>(m_object.data());
    }

private:
    QPointer<QObject> m_object;
};
