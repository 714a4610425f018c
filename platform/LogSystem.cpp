#include "platform/LogSystem.h"

#include "platform/Log.h"
#include "platform/LogBackEnd.h"
#include "platform/ModulePath.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const LogFileName = "lumeris.log";
const char *const ModuleFileName = "liblumeris_logbackend.so";

std::atomic<int> g_minimumLevel{2};
std::atomic<int> g_memoryAppenders{0};
// Set once the process runs its exit handlers: the logging library may be torn
// down by then, so late records go straight to standard error.
std::atomic<bool> g_processEnding{false};
// The module's functions once it has loaded; records then go straight to it.
std::atomic<const LogBackEndFunctions *> g_functions{nullptr};

// A record made while the module is held back, with the thread and the time
// it was made on.
struct HeldRecord
{
    int level;
    int line;
    long long microsecondsSinceEpoch;
    std::string category;
    std::string file;
    std::string function;
    std::string message;
    std::string thread;
};

struct BackEnd
{
    std::mutex mutex; // guards everything below
    bool holding = false;
    bool loading = false;
    bool loaded = false;
    std::vector<HeldRecord> held;
    // The open log file, handed to the module when it loads.
    QString filePath;
    std::string nativePath;
    long maximumFileSize = 0;
    int backupCount = 0;
};

// Deliberately never destroyed: records may come from any thread and from
// destructors late in the process.
BackEnd &backEnd()
{
    static BackEnd *instance = new BackEnd;
    return *instance;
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

int currentMinimumLevel()
{
    return g_minimumLevel.load();
}

const LogBackEndHost host{currentMinimumLevel, createPrivateFile};

void writeLate(int level, const char *category, const char *file, int line, const char *message)
{
    if (level < g_minimumLevel.load())
        return;
    std::fprintf(stderr, "%d [%s] %s:%d - %s\n", level, category, file, line, message);
}

void markProcessEnding()
{
    g_processEnding.store(true);
    // Records still held when the process ends without loading the module
    // are not lost: standard error gets them.
    BackEnd &state = backEnd();
    std::unique_lock<std::mutex> lock(state.mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    for (const HeldRecord &record : state.held)
        writeLate(record.level, record.category.c_str(), record.file.c_str(), record.line,
                  record.message.c_str());
    state.held.clear();
}

// The registry store has no logging of its own.
void logRegistryProblem(const std::string &message)
{
    LOG_CAT(4, "registry") << QString::fromStdString(message);
}

void prepare()
{
    static std::once_flag once;
    std::call_once(once, [] {
        std::atexit(markProcessEnding);
        Registry::setReporter(logRegistryProblem);
    });
}

void writeHeld(const LogBackEndFunctions *functions, const HeldRecord &held)
{
    if (!functions) {
        writeLate(held.level, held.category.c_str(), held.file.c_str(), held.line, held.message.c_str());
        return;
    }
    const LogBackEndRecord record{held.level,           held.category.c_str(), held.file.c_str(),
                                  held.line,            held.function.c_str(), held.message.c_str(),
                                  held.thread.c_str(),  held.microsecondsSinceEpoch};
    functions->write(&record);
}

// Loads the module once and hands it the open file and the held records, in
// the order they were made. Null when it is missing: records then go to
// standard error. The module's library is mapped without the state's lock, so
// that threads writing meanwhile hold their records instead of waiting.
const LogBackEndFunctions *loadModule()
{
    static std::mutex loader;
    std::lock_guard<std::mutex> loaderLock(loader);
    BackEnd &state = backEnd();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.loaded)
            return g_functions.load();
        state.loading = true;
    }

    const QByteArray path = QFile::encodeName(modulePath(ModuleFileName, LUMERIS_LOGBACKEND_MODULE_BUILD_PATH));
    void *handle = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    const auto entry =
        handle ? reinterpret_cast<LogBackEndEntry>(::dlsym(handle, LUMERIS_LOG_BACK_END_ENTRY)) : nullptr;
    const LogBackEndFunctions *functions = entry ? entry(&host) : nullptr;
    if (functions) {
        // Again after the library's own exit handlers: this one runs first.
        std::atexit(markProcessEnding);
    } else {
        // Not through the log, which cannot write; the folder stays out, as
        // it can hold the user's name.
        std::fprintf(stderr, "The logging module %s did not load: records go to standard error\n",
                     ModuleFileName);
    }

    std::lock_guard<std::mutex> lock(state.mutex);
    if (functions && !state.nativePath.empty())
        functions->openFile(state.nativePath.c_str(), state.maximumFileSize, state.backupCount);
    for (const HeldRecord &record : state.held)
        writeHeld(functions, record);
    state.held.clear();
    state.held.shrink_to_fit();
    g_functions.store(functions);
    state.loaded = true;
    state.loading = false;
    state.holding = false;
    return functions;
}

bool hasHeldRecords()
{
    BackEnd &state = backEnd();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.holding && !state.held.empty();
}

} // namespace

void LogSystem::holdBackEnd()
{
    prepare();
    BackEnd &state = backEnd();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.loaded)
        state.holding = true;
}

void LogSystem::loadBackEnd()
{
    prepare();
    loadModule();
}

bool LogSystem::initialise(const QString &logDirectory, qint64 maximumFileSize, int backupCount)
{
    prepare();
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
    // logging library then appends to it.
    const QByteArray nativePath = QFile::encodeName(path);
    // Without it the records keep going to standard error.
    if (!createPrivateFile(nativePath.constData())) {
        LOG_CAT(4, "log") << "Cannot open the log file" << path << "error" << errno;
        return false;
    }

    {
        BackEnd &state = backEnd();
        std::lock_guard<std::mutex> lock(state.mutex);
        state.filePath = path;
        state.nativePath = nativePath.toStdString();
        state.maximumFileSize = static_cast<long>(qBound<qint64>(1, maximumFileSize, 1024LL * 1024 * 1024));
        state.backupCount = qMax(1, backupCount);
        if (const LogBackEndFunctions *functions = g_functions.load())
            functions->openFile(state.nativePath.c_str(), state.maximumFileSize, state.backupCount);
    }
    LOG_CAT(2, "log") << "Log opened";
    return true;
}

bool LogSystem::isInitialised()
{
    BackEnd &state = backEnd();
    std::lock_guard<std::mutex> lock(state.mutex);
    return !state.filePath.isEmpty();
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
    // Held records are written when asked for, as before a fatal end.
    if (hasHeldRecords())
        loadModule();
    BackEnd &state = backEnd();
    std::lock_guard<std::mutex> lock(state.mutex);
    // The file appender writes through at once; what may still wait is in
    // the C library's buffers.
    std::fflush(nullptr);
}

void LogSystem::shutdown()
{
    // Held records belong in the file that is closing.
    if (hasHeldRecords())
        loadModule();
    BackEnd &state = backEnd();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Later records load the module when they come, as without holding.
    state.holding = false;
    if (state.filePath.isEmpty())
        return;
    if (const LogBackEndFunctions *functions = g_functions.load())
        functions->closeFile();
    state.filePath.clear();
    state.nativePath.clear();
}

void LogSystem::write(int level, const char *category, const char *file, int line,
                      const char *function, const QString &message)
{
    if (!category || !*category)
        category = LUMERIS_LOG_CATEGORY_DEFAULT;
    file = file ? file : "";
    function = function ? function : "";
    const std::string text = message.toStdString();
    if (g_processEnding.load()) {
        writeLate(level, category, file, line, text.c_str());
        return;
    }
    prepare();
    const LogBackEndFunctions *functions = g_functions.load();
    if (!functions) {
        bool loaded = false;
        {
            BackEnd &state = backEnd();
            std::lock_guard<std::mutex> lock(state.mutex);
            loaded = state.loaded;
            // An error loads the module at once, unless a load is under way,
            // which writes the held records right after.
            if (!loaded && ((state.holding && level < 4) || state.loading)) {
                const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::system_clock::now().time_since_epoch());
                state.held.push_back(HeldRecord{level, line, static_cast<long long>(now.count()), category,
                                                file, function, text,
                                                std::to_string(static_cast<unsigned long>(::pthread_self()))});
                return;
            }
        }
        // A module that did not load is not tried again for every record.
        functions = loaded ? g_functions.load() : loadModule();
        if (!functions) {
            writeLate(level, category, file, line, text.c_str());
            return;
        }
    }
    const LogBackEndRecord record{level, category, file, line, function, text.c_str(), nullptr, 0};
    functions->write(&record);
}

void *LogSystem::attachMemoryAppender(LogBackEndMemoryCallback callback, void *cookie)
{
    prepare();
    const LogBackEndFunctions *functions = loadModule();
    if (!functions)
        return nullptr;
    // Count first: a record made while the appender goes in must not be dropped
    // as inactive.
    g_memoryAppenders.fetch_add(1);
    return functions->attachMemory(callback, cookie);
}

void LogSystem::detachMemoryAppender(void *attachment)
{
    const LogBackEndFunctions *functions = g_functions.load();
    if (!attachment || !functions)
        return;
    functions->detachMemory(attachment);
    g_memoryAppenders.fetch_sub(1);
}
