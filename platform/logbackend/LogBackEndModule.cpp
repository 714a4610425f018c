// The only code that links the logging library: its appenders, layout and
// level filter behind the plain functions of LogBackEnd.h. LogSystem loads
// this module and keeps it for the life of the process.

#include "platform/LogBackEnd.h"

#include <log4cplus/callbackappender.h>
#include <log4cplus/config.hxx>
#include <log4cplus/consoleappender.h>
#include <log4cplus/fileappender.h>
#include <log4cplus/helpers/timehelper.h>
#include <log4cplus/layout.h>
#include <log4cplus/logger.h>
#include <log4cplus/loglevel.h>
#include <log4cplus/spi/filter.h>
#include <log4cplus/spi/loggingevent.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <type_traits>

static_assert(std::is_same<log4cplus::tchar, char>::value,
              "the logging layer expects a narrow-character log4cplus build");

namespace {

const char *const LinePattern = "%D{%Y-%m-%d %H:%M:%S.%q} %-5p [%c] %t %b:%L %M - %m%n";

const LogBackEndHost *g_host = nullptr;

struct Appenders
{
    std::mutex mutex; // guards the two pointers
    log4cplus::SharedAppenderPtr console;
    log4cplus::SharedAppenderPtr file;
};

// Never destroyed: records may come from any thread and from destructors late
// in the process.
Appenders &appenders()
{
    static Appenders *instance = new Appenders;
    return *instance;
}

log4cplus::LogLevel toBackEndLevel(int level)
{
    static const log4cplus::LogLevel levels[] = {
        log4cplus::TRACE_LOG_LEVEL, log4cplus::DEBUG_LOG_LEVEL, log4cplus::INFO_LOG_LEVEL,
        log4cplus::WARN_LOG_LEVEL,  log4cplus::ERROR_LOG_LEVEL, log4cplus::FATAL_LOG_LEVEL};
    return levels[std::clamp(level, 0, 5)];
}

int fromBackEndLevel(log4cplus::LogLevel level)
{
    if (level >= log4cplus::FATAL_LOG_LEVEL)
        return 5;
    if (level >= log4cplus::ERROR_LOG_LEVEL)
        return 4;
    if (level >= log4cplus::WARN_LOG_LEVEL)
        return 3;
    if (level >= log4cplus::INFO_LOG_LEVEL)
        return 2;
    if (level >= log4cplus::DEBUG_LOG_LEVEL)
        return 1;
    return 0;
}

// The file and standard error keep to the minimum level even while a memory
// appender makes every level active.
void addMinimumLevelFilter(const log4cplus::SharedAppenderPtr &appender)
{
    appender->addFilter([](const log4cplus::spi::InternalLoggingEvent &event) {
        return fromBackEndLevel(event.getLogLevel()) >= g_host->minimumLevel()
            ? log4cplus::spi::NEUTRAL
            : log4cplus::spi::DENY;
    });
}

void setLineLayout(const log4cplus::SharedAppenderPtr &appender)
{
    appender->setLayout(std::make_unique<log4cplus::PatternLayout>(LinePattern));
}

// The library opens a new file after each roll-over with the umask's mode;
// each file it opens is made first, so every log file is the user's only.
class PrivateRollingFileAppender : public log4cplus::RollingFileAppender
{
public:
    using log4cplus::RollingFileAppender::RollingFileAppender;

protected:
    void open(std::ios_base::openmode mode) override
    {
        // Without the private file nothing is opened: records are dropped
        // rather than written where others may read them.
        if (g_host->createPrivateFile(filename.c_str()))
            log4cplus::RollingFileAppender::open(mode);
    }
};

void openFile(const char *path, long maximumFileSize, int backupCount)
{
    log4cplus::SharedAppenderPtr file(
        new PrivateRollingFileAppender(path, maximumFileSize, backupCount, true, false));
    setLineLayout(file);
    addMinimumLevelFilter(file);

    Appenders &state = appenders();
    std::lock_guard<std::mutex> lock(state.mutex);
    log4cplus::Logger root = log4cplus::Logger::getRoot();
    // The new file goes in before anything comes out, so no record is lost.
    root.addAppender(file);
    if (state.file) {
        root.removeAppender(state.file);
        state.file->close();
    }
    root.removeAppender(state.console);
    state.file = file;
}

void closeFile()
{
    Appenders &state = appenders();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.file)
        return;
    log4cplus::Logger root = log4cplus::Logger::getRoot();
    root.addAppender(state.console);
    root.removeAppender(state.file);
    state.file->close();
    state.file = nullptr;
}

void write(const LogBackEndRecord *record)
{
    const log4cplus::Logger logger = log4cplus::Logger::getInstance(record->category);
    if (!record->thread) {
        logger.forcedLog(toBackEndLevel(record->level), record->message, record->file,
                         record->line, record->function);
        return;
    }
    const log4cplus::helpers::Time time{
        std::chrono::microseconds(record->microsecondsSinceEpoch)};
    const log4cplus::spi::InternalLoggingEvent event(
        logger.getName(), toBackEndLevel(record->level), log4cplus::tstring(),
        log4cplus::MappedDiagnosticContextMap(), record->message, record->thread,
        log4cplus::tstring(), time, record->file, record->line, record->function);
    logger.forcedLog(event);
}

struct MemoryAttachment
{
    log4cplus::SharedAppenderPtr appender;
    LogBackEndMemoryCallback callback;
    void *cookie;
};

void forwardToMemory(void *cookie, const log4cplus_char_t *message,
                     const log4cplus_char_t *loggerName, log4cplus_loglevel_t level,
                     const log4cplus_char_t *, const log4cplus_char_t *, unsigned long long,
                     unsigned long, const log4cplus_char_t *file,
                     const log4cplus_char_t *function, int line)
{
    auto *attachment = static_cast<MemoryAttachment *>(cookie);
    attachment->callback(attachment->cookie, fromBackEndLevel(level), loggerName, file, line,
                         function, message);
}

void *attachMemory(LogBackEndMemoryCallback callback, void *cookie)
{
    auto *attachment = new MemoryAttachment{log4cplus::SharedAppenderPtr(), callback, cookie};
    attachment->appender = new log4cplus::CallbackAppender(forwardToMemory, attachment);
    log4cplus::Logger::getRoot().addAppender(attachment->appender);
    return attachment;
}

void detachMemory(void *handle)
{
    auto *attachment = static_cast<MemoryAttachment *>(handle);
    // Removing waits for appends in progress on other threads, so the callback
    // is not called any more once this returns.
    log4cplus::Logger::getRoot().removeAppender(attachment->appender);
    attachment->appender->close();
    attachment->appender = nullptr;
    delete attachment;
}

void start()
{
    log4cplus::initialize();
    log4cplus::Logger root = log4cplus::Logger::getRoot();
    root.setLogLevel(log4cplus::TRACE_LOG_LEVEL);
    Appenders &state = appenders();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.console = new log4cplus::ConsoleAppender(true, true);
    setLineLayout(state.console);
    addMinimumLevelFilter(state.console);
    root.addAppender(state.console);
}

} // namespace

extern "C" __attribute__((visibility("default"))) const LogBackEndFunctions *
lumerisLogBackEnd(const LogBackEndHost *host)
{
    static const LogBackEndFunctions functions{openFile, closeFile, write, attachMemory, detachMemory};
    static std::once_flag once;
    std::call_once(once, [host] {
        g_host = host;
        start();
    });
    return &functions;
}
