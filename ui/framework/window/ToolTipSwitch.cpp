/*
 * Swallows tooltip events on their way to widgets while tooltips are switched off. Account and
 * setting are looked up at each such event, so a change counts from the next tooltip on.
 */
#include "ui/framework/window/ToolTipSwitch.h"

#include "platform/Log.h"
#include "ui/framework/window/ToolTip.h"

#include <QEvent>

ToolTipSwitch::ToolTipSwitch(QObject *application)
    : QObject(application)
{
    if (application)
        application->installEventFilter(this);
    else
        LOG(4) << "No application to filter; widget tooltips ignore the tooltip setting";
}

bool ToolTipSwitch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()
        && !ToolTip::tooltipsShownFor(ToolTip::signedInAccount()))
        return true;
    return QObject::eventFilter(watched, event);
}
