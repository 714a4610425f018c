#pragma once

// Captures log records in memory, for tests.
//
// While an instance is alive every record at every level is made and kept
// here, whatever the minimum level; the file and standard error still keep to
// the minimum level. Records may come from any thread.

#include <QList>
#include <QMutex>
#include <QString>

struct LogEntry
{
    int level = 0;
    QString category;
    QString file;     // as the compiler named the source file (__FILE__)
    int line = 0;
    QString function;
    QString message;
};

class MemoryLogAppender
{
public:
    MemoryLogAppender();
    ~MemoryLogAppender();

    MemoryLogAppender(const MemoryLogAppender &) = delete;
    MemoryLogAppender &operator=(const MemoryLogAppender &) = delete;

    QList<LogEntry> entries() const;
    void clear();
    // Whether any captured record's message contains text.
    bool contains(const QString &text) const;
    // The captured records whose message contains text.
    QList<LogEntry> entriesContaining(const QString &text) const;

private:
    static void capture(void *cookie, int level, const char *category, const char *file, int line,
                        const char *function, const char *message);

    mutable QMutex m_mutex;
    QList<LogEntry> m_entries;
    void *m_attachment = nullptr;
};
