#include "ui/sessions/notifications/CommsNotification.h"

#include "commscore/session/CommunicationSession.h"

CommsNotification::CommsNotification(int type, QWindow *parent)
    : QmlWindow(false, false, true, parent)
    , m_type(type)
{
}

CommsNotification::~CommsNotification() = default;

CommunicationSession *CommsNotification::session() const
{
    return m_session.data();
}

void CommsNotification::setSession(CommunicationSession *session)
{
    m_session = session;
}
