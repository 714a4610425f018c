#pragma once

// The QML singleton Logger, through which pages write to the client's log
// and which gathers the QML engine's warnings for the QML logger window.
// The engine creates one instance on its first use by a page.
//
// Each distinct warning text of the shared engine is announced once for
// the life of the process (qmlWarningMessageAdded).

#include <QList>
#include <QObject>
#include <QQmlError>
#include <QString>

class Logger : public QObject
{
    Q_OBJECT

public:
    // Record levels 0 to 5 of the log (Logger.ETrace and so on).
    enum Level { ETrace = 0, EDebug = 1, EInfo = 2, EWarning = 3, EError = 4, EFatal = 5 };
    Q_ENUM(Level)

    // Listens to the shared engine's warnings; without a shared engine the
    // missed connection is logged and the logger stays usable.
    explicit Logger(QObject *parent = nullptr);
    ~Logger() override;

signals:
    void qmlWarningMessageAdded(const QString &message);

public slots:
    void onEngineWarnings(const QList<QQmlError> &warnings);
};
