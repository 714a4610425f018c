/*
 * Maps core objects to sessions by address and passes notices on as signals. The map owns neither
 * side: a destroyed session reads as null through its QPointer, though its entry stays until the
 * key is set again.
 */
#include "commscore/session/CoreSessionRegistry.h"

#include "commscore/session/CommunicationSession.h"

CoreSessionRegistry::CoreSessionRegistry(QObject *parent)
    : QObject(parent)
{
}

CoreSessionRegistry::~CoreSessionRegistry() = default;

CommunicationSession *CoreSessionRegistry::sessionFor(const QObject *object) const
{
    return object ? m_sessions.value(object).data() : nullptr;
}

void CoreSessionRegistry::setSessionFor(const QObject *object, CommunicationSession *session)
{
    m_sessions.insert(object, session);
}

void CoreSessionRegistry::raiseCountNotice(int count, bool flag)
{
    emit countNotice(count, flag);
}

void CoreSessionRegistry::raiseListNotice(const QStringList &texts)
{
    emit listNotice(texts);
}
