/*
 * Turns Qt's own messages into log records. The detailed handler offers each message to Logger
 * first and falls back to the plain handler when Logger declines it. Each path ends in endOnFatal,
 * which returns for ordinary messages and aborts the process after a fatal one.
 */
#include "app/messages/FrameworkMessageHandlers.h"

#include "platform/Log.h"
#include "platform/LogSystem.h"
#include "ui/framework/items/Logger.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdlib>

const char FrameworkMessageHandlers::category[] = "qt";

int FrameworkMessageHandlers::levelOfType(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return 1;
    case QtInfoMsg:
        return 2;
    case QtWarningMsg:
        return 3;
    case QtCriticalMsg:
        return 4;
    case QtFatalMsg:
        return 5;
    }
    // Reached by a value outside the enumeration; the switch has no default, so compilers can warn
    // when a type is not handled.
    return 0;
}

void FrameworkMessageHandlers::endOnFatal(QtMsgType type)
{
    if (type != QtFatalMsg)
        return;
    // The record explaining the end must reach the file before the process goes.
    LogSystem::flush();
    std::abort();
}

void FrameworkMessageHandlers::plainMessageHandler(QtMsgType type,
                                                   const QMessageLogContext &context,
                                                   const QString &message)
{
    // Qt leaves file and function null in builds without message context, hence the empty texts.
    // The record is a temporary that ends with this statement, before endOnFatal flushes the log.
    LogRecord(levelOfType(type), category, context.file ? context.file : "", context.line,
              context.function ? context.function : "")
        << message;
    endOnFatal(type);
}

void FrameworkMessageHandlers::silentMessageHandler(QtMsgType type,
                                                    const QMessageLogContext &context,
                                                    const QString &message)
{
    Q_UNUSED(context)
    Q_UNUSED(message)
    endOnFatal(type);
}

void FrameworkMessageHandlers::detailedMessageHandler(QtMsgType type,
                                                      const QMessageLogContext &context,
                                                      const QString &message)
{
    if (!Logger::logQtMessage(message, context)) {
        plainMessageHandler(type, context, message);
        return;
    }
    endOnFatal(type);
}
