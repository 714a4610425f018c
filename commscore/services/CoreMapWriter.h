#pragma once

// The core library's writer of a nested text-keyed map: it writes a value at
// a key, or at a path of two or three keys (making the maps on the way),
// straight into the map it is bound to, and says at the end whether its
// writes changed the map: a value written and then written back is no
// change.

#include <QString>
#include <QVariant>
#include <QVariantMap>

class CoreMapWriter
{
public:
    // map must outlive the writer.
    explicit CoreMapWriter(QVariantMap *map) : m_map(map), m_original(*map) {}

    void set(const QString &key, const QVariant &value);
    void set(const QString &key, const QString &second, const QVariant &value);
    void set(const QString &key, const QString &second, const QString &third, const QVariant &value);

    // Whether the map differs from what it was when the writer was made.
    bool changed() const { return m_changed && *m_map != m_original; }

private:
    void write(QVariantMap *map, const QStringList &path, int at, const QVariant &value);

    QVariantMap *m_map;
    // A shared copy: it costs nothing until the first write.
    const QVariantMap m_original;
    bool m_changed = false;
};
