/*
 * Adds up one field of the kernel's smaps_rollup over a process and its descendants, which are
 * found through the children files under /proc. Both public methods run the same walk and differ
 * only in the field they name. The walk is no snapshot: a process that ends before its turn adds
 * 0, and one started behind the walk is not counted.
 */
#include "bench/probe/ProcessMemory.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <unistd.h>

namespace {

// The sum of the rollup's fields with these names, in kilobytes.
qint64 rollupKb(qint64 pid, const QStringList &fields)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression line(QStringLiteral("^(\\w+):\\s+(\\d+) kB"),
                                         QRegularExpression::MultilineOption);
    qint64 total = 0;
    QRegularExpressionMatchIterator matches = line.globalMatch(QString::fromLatin1(rollup.readAll()));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // The whole name has to match: "Rss" takes 1200 from "Rss:   1200 kB" and passes over
        // "Pss:".
        if (fields.contains(match.captured(1)))
            total += match.captured(2).toLongLong();
    }
    return total;
}

QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    // The kernel lists children under the thread that started them, so reading the main thread
    // alone would lose some.
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/children")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : file.readAll().split(' ')) {
            bool ok = false;
            const qint64 childPid = child.trimmed().toLongLong(&ok);
            // The empty piece after a trailing blank does not parse and is dropped here.
            if (ok)
                children.append(childPid);
        }
    }
    return children;
}

} // namespace

namespace {

qint64 treeSumKb(qint64 pid, const QStringList &fields)
{
    if (pid <= 0)
        pid = getpid();
    qint64 total = 0;
    QList<qint64> pending{pid};
    while (!pending.isEmpty()) {
        const qint64 current = pending.takeFirst();
        total += rollupKb(current, fields);
        pending += childrenOf(current);
    }
    return total;
}

} // namespace

qint64 ProcessMemory::treeKb(qint64 pid)
{
    return treeSumKb(pid, {QStringLiteral("Rss")});
}

qint64 ProcessMemory::anonymousTreeKb(qint64 pid)
{
    return treeSumKb(pid, {QStringLiteral("Anonymous")});
}
