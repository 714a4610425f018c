#pragma once

// The QML singleton Logger, through which pages write to the client's log
// and which gathers the QML engine's warnings for the QML logger window.
// The engine creates one instance on its first use by a page.
//
// Pages write in two ways:
//   - Logger.jsLog(level, text) for messages of embedded web content; written
//     only while stored setting 56 (web content logging) is on;
//   - console.log(Logger.encode(level, text)) after Logger.isEnabled(level):
//     the application's framework message handler hands such lines to
//     logQtMessage, which writes them at the level the page chose.
//
// toJson and toLoggable turn objects and values into text for the log; they
// never let a secret through: every property, map member or query item whose
// name holds one of the secret words of the log (LogPrivacy::isSecretName),
// at any depth of maps and lists, and the password of every address, whether
// held as an address or inside a text, are replaced by the core's masked
// form. toJson's text is always made for the log: `loggable` false does not
// let secrets through either.
//
// Each distinct warning text of the shared engine is announced once for
// the life of the process (qmlWarningMessageAdded).

#include <QList>
#include <QObject>
#include <QQmlError>
#include <QString>
#include <QVariant>

class QMessageLogContext;

class Logger : public QObject
{
    Q_OBJECT

public:
    // Record levels 0 to 5 of the log (Logger.ETrace and so on).
    enum Level { ETrace = 0, EDebug = 1, EInfo = 2, EWarning = 3, EError = 4, EFatal = 5 };
    Q_ENUM(Level)

    // The logger name (and log category) of QML records; its threshold
    // (LogSystem::loggerThreshold) decides isEnabled.
    static const char qmlLoggerName[];
    // The ten characters that mark a console line made by encode().
    static const char encodingPrefix[];

    // Listens to the shared engine's warnings; without a shared engine the
    // missed connection is logged and the logger stays usable.
    explicit Logger(QObject *parent = nullptr);
    ~Logger() override;

    // For the application's framework message handler, from any thread:
    // false when the message is not an encoded console line (the handler then
    // writes it its own way); otherwise writes it at its decoded level with
    // the context's file, line and function, and answers true.
    static bool logQtMessage(const QString &message, const QMessageLogContext &context);

    Q_INVOKABLE bool isEnabled(int level) const;
    Q_INVOKABLE void jsLog(int level, const QString &text);
    Q_INVOKABLE QString encode(int level, const QString &text) const;
    Q_INVOKABLE QString toJson(QObject *object, int depth, bool loggable) const;
    Q_INVOKABLE QString toJson(QObject *object, int depth) const;
    Q_INVOKABLE QString toJson(QObject *object) const;
    Q_INVOKABLE QVariant toLoggable(const QVariant &value) const;
    Q_INVOKABLE QVariant toLoggable(QObject *object, const QString &propertyName) const;

signals:
    void qmlWarningMessageAdded(const QString &message);

public slots:
    void onEngineWarnings(const QList<QQmlError> &warnings);
    // Pushes the log's buffered records out.
    void flushLog();

private:
    QVariantMap objectMap(QObject *object, int depth) const;
    QVariant propertyValue(QObject *object, const QString &name) const;
};
