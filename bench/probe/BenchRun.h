#pragma once

// Runs of a measured program, each in fresh folders: its data,
// configuration and runtime folders, so runs share no stored state and no
// single-instance name. The program prints its figures one per line
// ("<name> <value>..."), which the run collects.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

class BenchRunFolders
{
public:
    // The system environment with the folders of this run.
    QProcessEnvironment environment() const;
    bool prepare();

private:
    QString runtimeFolder() const;

    QTemporaryDir m_root;
    QTemporaryDir m_memoryRuntime{QStringLiteral("/dev/shm/lumeris-bench-XXXXXX")};
};

struct BenchRunResult
{
    bool ok = false;
    qint64 startNs = 0;
    QHash<QByteArray, QList<QByteArray>> values; // first word -> the rest of the line
};

// Runs the program to its end (two minutes at most, then it is killed).
BenchRunResult runBenchProgram(const QString &program, const QStringList &arguments,
                               const QProcessEnvironment &environment);
