/*
 * Gives widget windows an empty help topic unless they override it.
 */
#include "ui/framework/window/WidgetWindowBase.h"

WidgetWindowBase::WidgetWindowBase(QWidget *parent)
    : QWidget(parent)
{
}

WidgetWindowBase::~WidgetWindowBase() = default;

QString WidgetWindowBase::helpTopic() const
{
    return QString();
}
