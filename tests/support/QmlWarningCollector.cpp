#include "QmlWarningCollector.h"

#include <QQmlEngine>
#include <QQmlError>

namespace {

QmlWarningCollector *s_collector = nullptr;
QtMessageHandler s_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    const bool fromQml = category == "qml" || category == "js" || category.startsWith("qt.qml")
        || message.contains(QLatin1String(".qml")) || message.contains(QLatin1String(".js:"));
    if (s_collector && type != QtDebugMsg && type != QtInfoMsg && fromQml)
        s_collector->add(message);
    if (s_previous)
        s_previous(type, context, message);
}

} // namespace

QmlWarningCollector::QmlWarningCollector(QQmlEngine *engine)
{
    if (engine) {
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                add(error.toString());
        });
    }
    s_collector = this;
    s_previous = qInstallMessageHandler(collect);
}

QmlWarningCollector::~QmlWarningCollector()
{
    qInstallMessageHandler(s_previous);
    s_previous = nullptr;
    s_collector = nullptr;
}
