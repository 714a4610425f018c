#pragma once

// The client's own start-up arguments, read once the core session has
// started: an argument that begins with the command prefix becomes a
// command, one that begins with the link prefix a link to open, one that
// begins with a pending-command marker a pending command (CommandLineTexts).
// Other arguments are ignored. Unlike the message of a second start, each
// argument stands alone: nothing in one argument reaches another.

#include <QObject>
#include <QStringList>

class QUrl;

class StartupArgumentHandler : public QObject
{
    Q_OBJECT

public:
    explicit StartupArgumentHandler(QObject *parent = nullptr);
    ~StartupArgumentHandler() override;

    void handleArguments(const QStringList &arguments);

signals:
    void commandRequested(const QString &command);
    void fileUrlRequested(const QUrl &url);
    void pendingCommandRequested(const QString &command);
};
