#pragma once

// Hands over to a newer build that the updater installed into another
// folder: when the global store names a newer version (setting 95) and an
// installation folder (setting 96) holding an executable of our name that is
// not the running file, that executable is started and the caller ends.

#include <QString>
#include <QStringList>

#include <functional>

class RelaunchRule
{
public:
    // Starts program detached with arguments in workingDirectory; sets the
    // process id and answers whether it started. Tests inject their own.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments,
                                        const QString &workingDirectory, qint64 *processId)>;

    // runningExecutable: full path of the running file; arguments: the
    // process arguments without the program path.
    RelaunchRule(const QString &runningExecutable, const QStringList &arguments,
                 const QString &version, Launcher launcher = Launcher());

    // True when another executable was started and this process must end.
    bool run() const;

    // The launcher used when none is given: a detached process start.
    static bool startDetached(const QString &program, const QStringList &arguments,
                              const QString &workingDirectory, qint64 *processId);

    // Whether two existing files are one (canonical paths, compared without
    // case where the file system ignores it).
    static bool isSameFile(const QString &first, const QString &second);

private:
    QString m_runningExecutable;
    QStringList m_arguments;
    QString m_version;
    Launcher m_launcher;
};
