/*
 * Registers a static callback with the logging back end and turns each record it delivers into an
 * entry of a mutex-guarded list, which the query methods read under the same lock.
 */
#include "platform/MemoryLogAppender.h"

#include "platform/LogSystem.h"

#include <QMutexLocker>

MemoryLogAppender::MemoryLogAppender()
{
    // Records may arrive from here on; the mutex and the list are already built. Null when the
    // logging module did not load: nothing is captured then.
    m_attachment = LogSystem::attachMemoryAppender(&MemoryLogAppender::capture, this);
}

MemoryLogAppender::~MemoryLogAppender()
{
    // Detached while the mutex and the list still exist, as members go after this body.
    LogSystem::detachMemoryAppender(m_attachment);
}

QList<LogEntry> MemoryLogAppender::entries() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

void MemoryLogAppender::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

bool MemoryLogAppender::contains(const QString &text) const
{
    QMutexLocker lock(&m_mutex);
    for (const LogEntry &entry : m_entries) {
        if (entry.message.contains(text))
            return true;
    }
    return false;
}

QList<LogEntry> MemoryLogAppender::entriesContaining(const QString &text) const
{
    QMutexLocker lock(&m_mutex);
    QList<LogEntry> found;
    for (const LogEntry &entry : m_entries) {
        if (entry.message.contains(text))
            found.append(entry);
    }
    return found;
}

void MemoryLogAppender::capture(void *cookie, int level, const char *category, const char *file,
                                int line, const char *function, const char *message)
{
    auto *self = static_cast<MemoryLogAppender *>(cookie);
    LogEntry entry;
    entry.level = level;
    entry.category = QString::fromUtf8(category);
    entry.file = QString::fromUtf8(file);
    entry.line = line;
    entry.function = QString::fromUtf8(function);
    entry.message = QString::fromUtf8(message);
    // The texts are converted before locking, so writing threads wait just for the append.
    QMutexLocker lock(&self->m_mutex);
    self->m_entries.append(entry);
}
