/*
 * Every change of level, including the steps, passes through setValue, which clamps first and then
 * compares.
 */
#include "commscore/actions/CoreCallLevel.h"

#include <QtGlobal>

CoreCallLevel::CoreCallLevel(QObject *parent)
    : QObject(parent)
{
}

CoreCallLevel::~CoreCallLevel() = default;

void CoreCallLevel::setValue(int value)
{
    // At level 10, stepUp asks for 11, gets 10 back and emits nothing.
    value = qBound(LowerLimit, value, UpperLimit);
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(value);
}

void CoreCallLevel::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    emit onChanged(on);
}

void CoreCallLevel::stepUp()
{
    setValue(m_value + 1);
}

void CoreCallLevel::stepDown()
{
    setValue(m_value - 1);
}
