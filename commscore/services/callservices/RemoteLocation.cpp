/*
 * Holds the values of one location and reports their changes through a single signal. Each
 * single-value setter changes one field in a copy and hands the copy to set(), which alone stores
 * and emits, so setting an equal value stays silent.
 */
#include "commscore/services/callservices/RemoteLocation.h"

bool RemoteLocation::Values::operator==(const Values &other) const
{
    // set() relies on this comparison: a field left out here could not be changed on its own.
    return number == other.number && description == other.description && active == other.active
        && dontDivertCalls == other.dontDivertCalls && answerConfirmation == other.answerConfirmation
        && callControl == other.callControl;
}

RemoteLocation::RemoteLocation(QObject *parent)
    : QObject(parent)
{
}

RemoteLocation::RemoteLocation(const Values &values, QObject *parent)
    : QObject(parent)
    , m_values(values)
{
}

RemoteLocation::~RemoteLocation() = default;

void RemoteLocation::set(const Values &values)
{
    if (values == m_values)
        return;
    // Stored before the signal, so that slots connected to changed read the new values.
    m_values = values;
    emit changed();
}

void RemoteLocation::setValues(const Values &values)
{
    set(values);
}

void RemoteLocation::setNumber(const QString &number)
{
    Values values = m_values;
    values.number = number;
    set(values);
}

void RemoteLocation::setDescription(const QString &description)
{
    Values values = m_values;
    values.description = description;
    set(values);
}

void RemoteLocation::setActive(bool active)
{
    Values values = m_values;
    values.active = active;
    set(values);
}

void RemoteLocation::setDontDivertCalls(bool dontDivert)
{
    Values values = m_values;
    values.dontDivertCalls = dontDivert;
    set(values);
}

void RemoteLocation::setAnswerConfirmation(bool confirmation)
{
    Values values = m_values;
    values.answerConfirmation = confirmation;
    set(values);
}

void RemoteLocation::setCallControl(bool callControl)
{
    Values values = m_values;
    values.callControl = callControl;
    set(values);
}
