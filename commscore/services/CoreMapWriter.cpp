/*
 * Writes a value into a nested map by recursion, one key of the path per level. A level that is
 * not the last takes the inner map out of its slot, passes it down and stores it back.
 */
#include "commscore/services/CoreMapWriter.h"

#include <QStringList>

void CoreMapWriter::set(const QString &key, const QVariant &value)
{
    write(m_map, {key}, 0, value);
}

void CoreMapWriter::set(const QString &key, const QString &second, const QVariant &value)
{
    write(m_map, {key, second}, 0, value);
}

void CoreMapWriter::set(const QString &key, const QString &second, const QString &third, const QVariant &value)
{
    write(m_map, {key, second, third}, 0, value);
}

void CoreMapWriter::write(QVariantMap *map, const QStringList &path, int at, const QVariant &value)
{
    const QString &key = path.at(at);
    if (at == path.size() - 1) {
        auto found = map->find(key);
        if (found != map->end() && found.value() == value)
            return;
        map->insert(key, value);
        m_changed = true;
        return;
    }
    // A value on the way that is no map becomes one.
    QVariant &slot = (*map)[key];
    if (slot.type() != QVariant::Map) {
        slot = QVariantMap();
        m_changed = true;
    }
    QVariantMap nested = slot.toMap();
    // Emptying the slot drops its share of the inner map, so the write below need not copy the map
    // on its account.
    slot = QVariant();
    write(&nested, path, at + 1, value);
    slot = nested;
}
