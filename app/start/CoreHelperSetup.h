#pragma once

// Hands the core library's helper the client's companion folder, how it was
// started and which build runs, then starts it.

#include <QString>
#include <QStringList>

class CoreHelper;
class QObject;

class CoreHelperSetup
{
public:
    // Relative to the executable's folder.
    static QString companionPath();
    static QString startPath();

    // Creates the helper under parent (which owns it) and starts it;
    // arguments exclude the program path. Failures are logged only.
    static CoreHelper *start(QObject *parent, const QString &executable, const QStringList &arguments,
                             const QString &version);
};
