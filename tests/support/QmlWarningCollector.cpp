/*
 * Feeds one WarningRecorder from two sources: messages that fromQml accepts by category or text,
 * and the engine's warnings signal, whose errors are added without that filter.
 */
#include "tests/support/QmlWarningCollector.h"

#include <QQmlEngine>
#include <QQmlError>

namespace {

bool fromQml(const QMessageLogContext &context, const QString &message)
{
    // A null category becomes an empty array, so such a message can still match by its text.
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    return category == "qml" || category == "js" || category.startsWith("qt.qml")
        || message.contains(QLatin1String(".qml")) || message.contains(QLatin1String(".js:"));
}

} // namespace

QmlWarningCollector::QmlWarningCollector(QQmlEngine *engine)
    : WarningRecorder(fromQml)
{
    if (engine) {
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                add(error.toString());
        });
    }
}
