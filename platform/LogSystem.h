#pragma once

// The process-wide logging back end behind Log.h.
//
// Until initialise() succeeds, records at or above the minimum level (2 by
// default) go to standard error. initialise() sends them to a rotating file
// "lumeris.log" in the given folder instead; shutdown() closes the file and
// returns to standard error. Records below the minimum level are neither
// formatted nor written, unless a MemoryLogAppender is alive: it sees every
// record at every level, while the file and standard error still keep to the
// minimum level. All functions may be called from any thread.
//
// The logging library itself is loaded on the first record (see
// LogBackEnd.h), or, after holdBackEnd(), when loadBackEnd() is called: until
// then records wait in memory with the thread and time they were made on,
// except errors and fatal records, which load it at once. flush() and
// shutdown() load it too when records wait, and records still waiting when
// the process ends go to standard error.

#include <QtGlobal>

#include <limits>

class QString;

class LogSystem
{
public:
    static constexpr qint64 DefaultMaximumFileSize = 5 * 1024 * 1024;
    static constexpr int DefaultBackupCount = 5;

    // Opens (or reopens) "lumeris.log" in logDirectory, creating the folder
    // with owner-only access when it does not exist. The file rolls over to
    // lumeris.log.1 .. lumeris.log.<backupCount> when it reaches
    // maximumFileSize (the back end enforces a floor of 200 KiB). Returns false
    // and keeps writing to standard error when the file cannot be opened.
    static bool initialise(const QString &logDirectory,
                           qint64 maximumFileSize = DefaultMaximumFileSize,
                           int backupCount = DefaultBackupCount);
    static bool isInitialised();

    // For a start that must not wait for the logging library before its first
    // window: records wait in memory until loadBackEnd().
    static void holdBackEnd();
    static void loadBackEnd();
    // The path of the open log file; empty before initialise().
    static QString logFilePath();

    static void setMinimumLevel(int level);
    static int minimumLevel();

    // Whether a record at this level would be written anywhere.
    static bool isActive(int level);

    // Thresholds of named loggers, on the logging library's own scale: a
    // logger passes records at or above its threshold. A logger without a
    // threshold of its own follows the minimum level (level n: the threshold
    // of n). Any int may be set; readers decide what to do with values off
    // the scale.
    static constexpr int ThresholdAll = std::numeric_limits<int>::min();
    static constexpr int ThresholdTrace = 5000;
    static constexpr int ThresholdDebug = 10000;
    static constexpr int ThresholdInfo = 20000;
    static constexpr int ThresholdWarning = 30000;
    static constexpr int ThresholdError = 40000;
    static constexpr int ThresholdFatal = 50000;
    static constexpr int ThresholdOff = std::numeric_limits<int>::max();
    static void setLoggerThreshold(const QString &loggerName, int threshold);
    // Back to following the minimum level.
    static void clearLoggerThreshold(const QString &loggerName);
    static int loggerThreshold(const QString &loggerName);
    // The threshold that corresponds to a record level 0..5.
    static int thresholdOfLevel(int level);

    // Pushes what was written so far to the file and standard error.
    static void flush();

    // Closes the log file; later records go to standard error again.
    static void shutdown();

private:
    friend class LogRecord;
    friend class MemoryLogAppender;

    static void write(int level, const char *category, const char *file, int line,
                      const char *function, const QString &message);
    // Every attached memory appender keeps all levels active.
    static void *attachMemoryAppender(void (*callback)(void *cookie, int level,
                                                       const char *category, const char *file,
                                                       int line, const char *function,
                                                       const char *message),
                                      void *cookie);
    static void detachMemoryAppender(void *attachment);
};
