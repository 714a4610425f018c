#pragma once

#include <QColor>
#include <QString>

// One named colour of the style's palette.
struct StyleColorEntry
{
    // The current colour, with alpha.
    QColor color;
    // The value the colour came from (default or imported text); resetting
    // to defaults returns to it.
    QString text;
    // Set from a value of its own: derivation rules leave it alone outside
    // the style's loading phase.
    bool isExplicit = false;
    // Editing level: 0 "Basic", 1 "Standard", 2 "Advanced".
    int level = 0;
};
