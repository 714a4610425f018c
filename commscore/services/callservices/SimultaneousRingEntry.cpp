/*
 * Holds one number with its confirmation flag as last given by the provider. The setters do not
 * touch the fields but ask the service for a change; the service calls take when the provider's
 * state is applied.
 */
#include "commscore/services/callservices/SimultaneousRingEntry.h"

#include "commscore/services/callservices/SimultaneousRingService.h"

SimultaneousRingEntry::SimultaneousRingEntry(const QString &number, bool answerConfirmation,
                                             SimultaneousRingService *service)
    : QObject(service)
    , m_number(number)
    , m_answerConfirmation(answerConfirmation)
    , m_service(service)
{
}

SimultaneousRingEntry::~SimultaneousRingEntry() = default;

// The number is trimmed first, so one made of blanks counts as empty and takes the entry away.
void SimultaneousRingEntry::setNumber(const QString &number)
{
    if (m_service)
        m_service->changeEntry(this, number.trimmed(), m_answerConfirmation);
}

void SimultaneousRingEntry::setAnswerConfirmation(bool confirmation)
{
    // Setting the value already held sends no request.
    if (m_service && confirmation != m_answerConfirmation)
        m_service->changeEntry(this, m_number, confirmation);
}

// Both fields are stored before either signal, so a handler of numberChanged already reads the new
// confirmation.
void SimultaneousRingEntry::take(const QString &number, bool answerConfirmation)
{
    const bool numberChanges = number != m_number;
    const bool confirmationChanges = answerConfirmation != m_answerConfirmation;
    m_number = number;
    m_answerConfirmation = answerConfirmation;
    if (numberChanges)
        emit numberChanged(m_number);
    if (confirmationChanges)
        emit answerConfirmationChanged(m_answerConfirmation);
}
