/*
 * Holds the answer to one choice: choose() and cancel() both record the outcome before they emit
 * chosen(), so a receiver can read isCancelled() and chosenValue() at once.
 */
#include "commscore/services/CoreChoice.h"

CoreChoice::CoreChoice(QObject *target, const QList<int> &kinds, bool kindsFromList, QObject *parent)
    : QObject(parent)
    , m_target(target)
    , m_kinds(kinds)
    , m_kindsFromList(kindsFromList)
{
}

CoreChoice::~CoreChoice() = default;

void CoreChoice::choose(const QVariant &value)
{
    m_chosenValue = value;
    m_cancelled = false;
    emit chosen();
}

void CoreChoice::cancel()
{
    m_cancelled = true;
    emit chosen();
}
