#pragma once

// A key the core hands out for one of its requests (a guest waiting to join,
// for one): a handle and a number. Copied by value; it travels in queued
// signals, so it is a registered meta type.

#include <QHashFunctions>
#include <QMetaType>
#include <QtGlobal>

struct CoreKey
{
    qint64 handle = 0;
    int number = 0;

    bool isValid() const { return handle != 0; }
    bool operator==(const CoreKey &other) const { return handle == other.handle && number == other.number; }
    bool operator!=(const CoreKey &other) const { return !(*this == other); }
};

inline uint qHash(const CoreKey &key, uint seed = 0)
{
    return qHash(key.handle, seed) ^ uint(key.number);
}

Q_DECLARE_METATYPE(CoreKey)
