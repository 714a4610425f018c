/*
 * Passes a connection's validity back to the caller and logs a refused one under the caller's own
 * source position.
 */
#include "platform/CheckedConnect.h"

#include "platform/Log.h"

bool reportConnection(const QMetaObject::Connection &connection, const char *file, int line,
                      const char *function)
{
    if (connection)
        return true;
    LogRecord(4, LUMERIS_LOG_CATEGORY_DEFAULT, file, line, function) << "Connection refused";
    return false;
}
