#pragma once

#include <QString>

// The colour names a recoloured icon takes in each of its states, and the
// stored image it is drawn from (relative to the icon folder).
struct IconColorGroup
{
    QString normalColor;
    QString activeColor;
    QString hoverColor;
    QString activeHoverColor;
    QString sourcePath;

    // The colour name for the state that a requested icon path names by its
    // ending: "_active.png", "_active_hover.png", "_hover.png", else normal.
    QString colorNameFor(const QString &requestedPath) const;
};
