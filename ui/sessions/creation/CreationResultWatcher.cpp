/*
 * Holds a session and a text of contact keys until the user decides: apply checks the keys and
 * adds the people, clear drops both. The session is held weakly, since it may end while the
 * question is open.
 */
#include "ui/sessions/creation/CreationResultWatcher.h"

#include "commscore/session/CommunicationSession.h"
#include "platform/Log.h"
#include "ui/sessions/manager/DragDropHandlerBase.h"

#include <QStringList>

CreationResultWatcher::CreationResultWatcher(QObject *parent)
    : QObject(parent)
{
}

void CreationResultWatcher::setTarget(CommunicationSession *target)
{
    m_target = target;
}

void CreationResultWatcher::setText(const QString &text)
{
    m_text = text;
}

void CreationResultWatcher::apply()
{
    CommunicationSession *target = m_target.data();
    if (!target) {
        LOG(3) << "The session to add people to is gone";
        return;
    }
    // The text comes from a drag: only contact keys, and not too many.
    const QStringList keys = DragDropHandlerBase::validatedKeys(m_text);
    if (keys.isEmpty()) {
        LOG(3) << "No contact keys to add to the session";
        return;
    }
    // Sends the checked keys rather than the raw text, so keys a and b go out as "a,b". Target and
    // text stay set until clear.
    target->addParticipants(keys.join(QLatin1Char(',')), QString());
    emit applied();
}

void CreationResultWatcher::clear()
{
    m_target.clear();
    m_text.clear();
    emit cleared();
}
