/*
 * Holds the view text and a weak pointer to the subject, each with its own signal, which its
 * setter emits only when given a different value.
 */
#include "commscore/actions/CoreViewSource.h"

CoreViewSource::CoreViewSource(QObject *parent)
    : QObject(parent)
{
}

CoreViewSource::~CoreViewSource() = default;

void CoreViewSource::setViewText(const QString &text)
{
    if (text == m_viewText)
        return;
    m_viewText = text;
    emit viewTextChanged();
}

void CoreViewSource::setSubject(QObject *subject)
{
    if (subject == m_subject)
        return;
    m_subject = subject;
    emit subjectChanged();
}
