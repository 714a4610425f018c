/*
 * Stores a switch and a set of keyed values, emitting one common changed signal when either really
 * changes.
 */
#include "commscore/actions/CoreView.h"

CoreView::CoreView(QObject *parent)
    : QObject(parent)
{
}

CoreView::~CoreView() = default;

void CoreView::setSwitchedOn(bool on)
{
    if (on == m_switchedOn)
        return;
    m_switchedOn = on;
    emit changed();
}

void CoreView::setViewProperty(int key, const QVariant &value)
{
    // An absent key reads as an invalid QVariant, so storing an invalid value there does nothing.
    if (m_properties.value(key) == value)
        return;
    m_properties.insert(key, value);
    emit changed();
}
