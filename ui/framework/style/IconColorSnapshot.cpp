/*
 * Stores and looks up the icon data under one mutex, so a lookup never mixes the groups of one
 * update with the colours of another.
 */
#include "ui/framework/style/IconColorSnapshot.h"

#include "ui/framework/style/UiStyle.h"

#include <QMutexLocker>

void IconColorSnapshot::update(const QMap<QString, IconColorGroup> &groups,
                               const QHash<QString, QColor> &colors, const QString &scaleFolder)
{
    QMutexLocker locker(&m_lock);
    m_groups = groups;
    m_colors = colors;
    m_scaleFolder = scaleFolder;
}

IconColorSnapshot::Icon IconColorSnapshot::icon(const QString &requestedPath) const
{
    // The key has lost its state ending, so one group serves each state; the colour below is
    // chosen from the unstripped path.
    const QString key = UiStyle::normalizeIconPath(requestedPath);
    Icon result;
    QMutexLocker locker(&m_lock);
    const auto group = m_groups.constFind(key);
    if (group == m_groups.cend())
        return result;
    result.found = true;
    result.sourcePath = group->sourcePath;
    result.color = m_colors.value(group->colorNameFor(requestedPath));
    result.scaleFolder = m_scaleFolder;
    return result;
}
