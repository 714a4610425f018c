#pragma once

// The simulated provider's commands from outside the client: what the
// provider file's scripted events and the control command (lumeris-provider)
// may make the other side of the line do. One table serves both: each
// command names its arguments, and every argument is checked (size, ids that
// exist, values in range) before the command reaches the control API.
// Nothing else of the client or the core is reachable through it. GUI thread.

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class ProviderCommands
{
public:
    // The longest text a command takes (a chat message) and the longest
    // name, address, id or number.
    static constexpr int MaximumTextSize = 2000;
    static constexpr int MaximumNameSize = 256;

    struct Command
    {
        QString name;
        // The argument names, in the order the control command takes them;
        // scripted events give them as fields of these names.
        QStringList arguments;
        QString summary;
    };
    static const QVector<Command> &commands();
    // One line per command, for the control command's "list".
    static QString listText();

    // Checks the command's arguments as far as they can be checked without
    // a signed-in account (the command exists, the count, sizes and forms);
    // an empty answer when they pass, else a plain description that never
    // repeats an argument.
    static QString check(const QString &name, const QStringList &arguments);
    // A scripted event's arguments from its fields; false (with *error) for
    // an unknown command or a missing or non-text field.
    static bool argumentsOf(const QString &name, const QVariantMap &fields, QStringList *arguments,
                            QString *error);
    // Checks and runs the command on the signed-in account: an empty answer
    // when it ran, else a plain description of why not. A command that
    // starts something the caller may name later (a call's session) says
    // what in *outcome, e.g. "session 3".
    static QString run(const QString &name, const QStringList &arguments, QString *outcome = nullptr);
};
