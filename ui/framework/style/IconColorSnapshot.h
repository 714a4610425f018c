#pragma once

#include "ui/framework/style/IconColorGroup.h"

#include <QColor>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QString>

// A copy of what the themed icon loader needs from the style: the icon colour
// groups, the palette's colours and the scale folder. Qt Quick may ask the
// loader for images on its loader thread while the GUI thread changes the
// style, so the style publishes a new copy on the GUI thread whenever it
// announces a change, and readers take it under the lock.
class IconColorSnapshot
{
public:
    struct Icon
    {
        bool found = false;
        QString sourcePath;
        QColor color;
        QString scaleFolder;
    };

    void update(const QMap<QString, IconColorGroup> &groups, const QHash<QString, QColor> &colors,
                const QString &scaleFolder);

    // The icon of a requested path (a path with a state ending, for example
    // "components/inputs/close_hover.png"); found is false without a group.
    Icon icon(const QString &requestedPath) const;

private:
    mutable QMutex m_lock;
    QMap<QString, IconColorGroup> m_groups;
    QHash<QString, QColor> m_colors;
    QString m_scaleFolder;
};
