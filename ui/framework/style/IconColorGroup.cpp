#include "ui/framework/style/IconColorGroup.h"

QString IconColorGroup::colorNameFor(const QString &requestedPath) const
{
    // "_active.png" is tested first: "_active_hover.png" does not contain it.
    if (requestedPath.contains(QLatin1String("_active.png")))
        return activeColor;
    if (requestedPath.contains(QLatin1String("_active_hover.png")))
        return activeHoverColor;
    if (requestedPath.contains(QLatin1String("_hover.png")))
        return hoverColor;
    return normalColor;
}
