/*
 * Passes on the connection's error flag; without a connection, or once it is deleted, there is no
 * error.
 */
#include "commscore/chat/CoreMessagingError.h"

#include "commscore/chat/CoreMessagingConnection.h"

CoreMessagingError::CoreMessagingError(CoreMessagingConnection *connection, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
{
}

CoreMessagingError::~CoreMessagingError() = default;

bool CoreMessagingError::hasError() const
{
    return m_connection && m_connection->hasError();
}
