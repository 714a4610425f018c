#pragma once

// The three handlers of the framework's own messages (qDebug, qWarning,
// qFatal and the like, QML console lines among them), installed with
// qInstallMessageHandler:
//   - detailed: QML console lines encoded by Logger go to the log at the
//     page's level; every other message as the plain handler writes it;
//   - silent: writes nothing (detailed logging is off);
//   - plain: one log record in the framework category, at the level of the
//     message type.
// A fatal message ends the process under every handler, after its record
// (if any) is written and the log flushed.

#include <QtGlobal>

class QMessageLogContext;
class QString;

class FrameworkMessageHandlers
{
public:
    FrameworkMessageHandlers() = delete;

    // The log category of framework messages.
    static const char category[];

    // debug 1, info 2, warning 3, critical 4, fatal 5, anything else 0.
    static int levelOfType(QtMsgType type);

    static void detailedMessageHandler(QtMsgType type, const QMessageLogContext &context,
                                       const QString &message);
    static void silentMessageHandler(QtMsgType type, const QMessageLogContext &context,
                                     const QString &message);
    static void plainMessageHandler(QtMsgType type, const QMessageLogContext &context,
                                    const QString &message);

private:
    static void endOnFatal(QtMsgType type);
};
