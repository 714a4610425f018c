#include "platform/LogSystem.h"

#include "platform/Log.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <log4cplus/callbackappender.h>
#include <log4cplus/config.hxx>
#include <log4cplus/consoleappender.h>
#include <log4cplus/fileappender.h>
#include <log4cplus/layout.h>
#include <log4cplus/logger.h>
#include <log4cplus/loglevel.h>
#include <log4cplus/spi/filter.h>
#include <log4cplus/spi/loggingevent.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(std::is_same<log4cplus::tchar, char>::value,
              "the logging layer expects a narrow-character log4cplus build");

namespace {

using MemoryCallback = void (*)(void *cookie, int level, const char *category, const char *file,
                                int line, const char *function, const char *message);

const char *const LogFileName = "lumeris.log";
const char *const LinePattern = "%D{%Y-%m-%d %H:%M:%S.%q} %-5p [%c] %t %b:%L %M - %m%n";

std::atomic<int> g_minimumLevel{2};
std::atomic<int> g_memoryAppenders{0};
// Set once the process runs its exit handlers: the logging back end may be torn
// down by then, so late records go straight to standard error.
std::atomic<bool> g_processEnding{false};

struct BackEnd
{
    std::mutex mutex; // guards the appender pointers and the path below
    log4cplus::SharedAppenderPtr console;
    log4cplus::SharedAppenderPtr file;
    QString filePath;
};

// Deliberately never destroyed: records may come from any thread and from
// destructors late in the process.
BackEnd &backEnd()
{
    static BackEnd *instance = new BackEnd;
    return *instance;
}

log4cplus::LogLevel toBackEndLevel(int level)
{
    static const log4cplus::LogLevel levels[] = {
        log4cplus::TRACE_LOG_LEVEL, log4cplus::DEBUG_LOG_LEVEL, log4cplus::INFO_LOG_LEVEL,
        log4cplus::WARN_LOG_LEVEL,  log4cplus::ERROR_LOG_LEVEL, log4cplus::FATAL_LOG_LEVEL};
    return levels[qBound(0, level, 5)];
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
        return fromBackEndLevel(event.getLogLevel()) >= g_minimumLevel.load()
            ? log4cplus::spi::NEUTRAL
            : log4cplus::spi::DENY;
    });
}

void setLineLayout(const log4cplus::SharedAppenderPtr &appender)
{
    appender->setLayout(std::make_unique<log4cplus::PatternLayout>(LinePattern));
}

// Creates the file, when missing, readable and writable by its owner only, and
// takes any wider access away from a file left by an earlier run. Never
// through a link, and only a regular file: a pipe at the path would block the
// open (or every later write) and a device would take the records anywhere.
// Opened without blocking, so a pipe is refused rather than waited on.
bool createPrivateFile(const char *path)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                          0600);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

// The back end opens a new file after each roll-over with the umask's mode;
// each file it opens is made here first, so every log file is the user's only.
class PrivateRollingFileAppender : public log4cplus::RollingFileAppender
{
public:
    using log4cplus::RollingFileAppender::RollingFileAppender;

protected:
    void open(std::ios_base::openmode mode) override
    {
        // Without the private file nothing is opened: records are dropped
        // rather than written where others may read them.
        if (createPrivateFile(filename.c_str()))
            log4cplus::RollingFileAppender::open(mode);
    }
};

void markProcessEnding()
{
    g_processEnding.store(true);
}

// The registry store has no logging of its own.
void logRegistryProblem(const std::string &message)
{
    LOG_CAT(4, "registry") << QString::fromStdString(message);
}

void ensureBackEnd()
{
    static std::once_flag once;
    std::call_once(once, [] {
        log4cplus::initialize();
        log4cplus::Logger root = log4cplus::Logger::getRoot();
        root.setLogLevel(log4cplus::TRACE_LOG_LEVEL);

        BackEnd &state = backEnd();
        std::lock_guard<std::mutex> lock(state.mutex);
        state.console = new log4cplus::ConsoleAppender(true, true);
        setLineLayout(state.console);
        addMinimumLevelFilter(state.console);
        root.addAppender(state.console);
        std::atexit(markProcessEnding);
        Registry::setReporter(logRegistryProblem);
    });
}

void writeLate(int level, const char *category, const char *file, int line,
               const QString &message)
{
    if (level < g_minimumLevel.load())
        return;
    std::fprintf(stderr, "%d [%s] %s:%d - %s\n", level, category, file ? file : "", line,
                 message.toUtf8().constData());
}

struct MemoryAttachment
{
    log4cplus::SharedAppenderPtr appender;
    MemoryCallback callback;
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

} // namespace

bool LogSystem::initialise(const QString &logDirectory, qint64 maximumFileSize, int backupCount)
{
    ensureBackEnd();

    if (logDirectory.isEmpty()) {
        LOG_CAT(4, "log") << "No log folder given";
        return false;
    }
    QDir directory(logDirectory);
    if (!directory.exists()) {
        if (!directory.mkpath(QStringLiteral("."))) {
            LOG_CAT(4, "log") << "Cannot create the log folder" << logDirectory;
            return false;
        }
        QFile::setPermissions(directory.absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    const QString path = directory.absoluteFilePath(QLatin1String(LogFileName));
    // Create the file ourselves so that it is readable by its owner only; the
    // back end then appends to it.
    const QByteArray nativePath = QFile::encodeName(path);
    // Without it the records keep going to standard error.
    if (!createPrivateFile(nativePath.constData())) {
        LOG_CAT(4, "log") << "Cannot open the log file" << path << "error" << errno;
        return false;
    }

    log4cplus::SharedAppenderPtr file(new PrivateRollingFileAppender(
        LOG4CPLUS_STRING_TO_TSTRING(nativePath.toStdString()),
        static_cast<long>(qBound<qint64>(1, maximumFileSize, 1024LL * 1024 * 1024)),
        qMax(1, backupCount), true, false));
    setLineLayout(file);
    addMinimumLevelFilter(file);

    {
        BackEnd &state = backEnd();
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
        state.filePath = path;
    }
    LOG_CAT(2, "log") << "Log opened";
    return true;
}

bool LogSystem::isInitialised()
{
    BackEnd &state = backEnd();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.file.get() != nullptr;
}

QString LogSystem::logFilePath()
{
    BackEnd &state = backEnd();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.filePath;
}

void LogSystem::setMinimumLevel(int level)
{
    g_minimumLevel.store(qBound(0, level, 5));
}

int LogSystem::minimumLevel()
{
    return g_minimumLevel.load();
}

bool LogSystem::isActive(int level)
{
    return level >= g_minimumLevel.load() || g_memoryAppenders.load() > 0;
}

namespace {

struct LoggerThresholds
{
    std::mutex mutex;
    std::map<QString, int> values;
};

// Never destroyed, like the back end: loggers may be asked late in the process.
LoggerThresholds &loggerThresholds()
{
    static LoggerThresholds *instance = new LoggerThresholds;
    return *instance;
}

} // namespace

void LogSystem::setLoggerThreshold(const QString &loggerName, int threshold)
{
    LoggerThresholds &thresholds = loggerThresholds();
    std::lock_guard<std::mutex> lock(thresholds.mutex);
    thresholds.values[loggerName] = threshold;
}

void LogSystem::clearLoggerThreshold(const QString &loggerName)
{
    LoggerThresholds &thresholds = loggerThresholds();
    std::lock_guard<std::mutex> lock(thresholds.mutex);
    thresholds.values.erase(loggerName);
}

int LogSystem::loggerThreshold(const QString &loggerName)
{
    {
        LoggerThresholds &thresholds = loggerThresholds();
        std::lock_guard<std::mutex> lock(thresholds.mutex);
        const auto found = thresholds.values.find(loggerName);
        if (found != thresholds.values.end())
            return found->second;
    }
    return thresholdOfLevel(g_minimumLevel.load());
}

int LogSystem::thresholdOfLevel(int level)
{
    static const int thresholds[] = {ThresholdTrace, ThresholdDebug,   ThresholdInfo,
                                     ThresholdWarning, ThresholdError, ThresholdFatal};
    return thresholds[qBound(0, level, 5)];
}

void LogSystem::flush()
{
    {
        BackEnd &state = backEnd();
        std::lock_guard<std::mutex> lock(state.mutex);
        // The file appender writes through at once; what may still wait is in
        // the C library's buffers.
        std::fflush(nullptr);
    }
}

void LogSystem::shutdown()
{
    BackEnd &state = backEnd();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.file)
        return;
    log4cplus::Logger root = log4cplus::Logger::getRoot();
    root.addAppender(state.console);
    root.removeAppender(state.file);
    state.file->close();
    state.file = nullptr;
    state.filePath.clear();
}

void LogSystem::write(int level, const char *category, const char *file, int line,
                      const char *function, const QString &message)
{
    if (!category || !*category)
        category = LUMERIS_LOG_CATEGORY_DEFAULT;
    if (g_processEnding.load()) {
        writeLate(level, category, file, line, message);
        return;
    }
    ensureBackEnd();
    log4cplus::Logger::getInstance(LOG4CPLUS_C_STR_TO_TSTRING(category))
        .forcedLog(toBackEndLevel(level), LOG4CPLUS_STRING_TO_TSTRING(message.toStdString()),
                   file ? file : "", line, function ? function : "");
}

void *LogSystem::attachMemoryAppender(MemoryCallback callback, void *cookie)
{
    ensureBackEnd();
    auto *attachment = new MemoryAttachment{log4cplus::SharedAppenderPtr(), callback, cookie};
    attachment->appender = new log4cplus::CallbackAppender(forwardToMemory, attachment);
    // Count first: a record made while the appender goes in must not be dropped
    // as inactive.
    g_memoryAppenders.fetch_add(1);
    log4cplus::Logger::getRoot().addAppender(attachment->appender);
    return attachment;
}

void LogSystem::detachMemoryAppender(void *handle)
{
    auto *attachment = static_cast<MemoryAttachment *>(handle);
    if (!attachment)
        return;
    // Removing waits for appends in progress on other threads, so the callback
    // is not called any more once this returns.
    log4cplus::Logger::getRoot().removeAppender(attachment->appender);
    attachment->appender->close();
    attachment->appender = nullptr;
    g_memoryAppenders.fetch_sub(1);
    delete attachment;
}
