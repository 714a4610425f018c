#include "Logger.h"

#include "CheckedConnect.h"
#include "Log.h"
#include "QmlEngineHolder.h"

#include <QQmlEngine>
#include <QStringList>

namespace {

// Warnings already announced; kept for the life of the process so that a
// warning repeated by a later page or a new logger is not announced again.
// GUI thread only, like the engine that reports them.
QStringList &reportedWarnings()
{
    static QStringList texts;
    return texts;
}

} // namespace

Logger::Logger(QObject *parent)
    : QObject(parent)
{
    QQmlEngine *engine = sharedQmlEngine();
    if (!engine) {
        LOG(4) << "QML logger made without a shared QML engine: engine warnings are not collected";
        return;
    }
    CHECKED_CONNECT(engine, &QQmlEngine::warnings, this, &Logger::onEngineWarnings);
}

Logger::~Logger() = default;

void Logger::onEngineWarnings(const QList<QQmlError> &warnings)
{
    for (const QQmlError &warning : warnings) {
        const QString text = warning.toString();
        if (reportedWarnings().contains(text))
            continue;
        reportedWarnings().append(text);
        emit qmlWarningMessageAdded(text);
    }
}
