#pragma once

// What LogSystem and the logging library's module say to each other.
//
// The logging library starts threads and builds its registries as soon as it
// is mapped, so it lives in a module of its own (liblumeris_logbackend.so,
// beside the program) that LogSystem loads on first need, or later still when
// the program asks it to hold its records (LogSystem::holdBackEnd). Plain C
// types only: the module and the program are built apart from each other's
// objects.

extern "C" {

struct LogBackEndHost
{
    // The minimum level of the file and standard error, read at each record.
    int (*minimumLevel)();
    // Makes the file at path, when missing, for its owner only; false when
    // it is not a regular file or cannot be made.
    bool (*createPrivateFile)(const char *path);
};

struct LogBackEndRecord
{
    int level;
    const char *category;
    const char *file;
    int line;
    const char *function;
    const char *message; // UTF-8
    // A record written on a thread and at a time of its own: the thread's
    // name and the microseconds since the epoch. Null and 0: the calling
    // thread, now.
    const char *thread;
    long long microsecondsSinceEpoch;
};

using LogBackEndMemoryCallback = void (*)(void *cookie, int level, const char *category,
                                          const char *file, int line, const char *function,
                                          const char *message);

struct LogBackEndFunctions
{
    // The rotating file takes the place of standard error, or of the file
    // opened before.
    void (*openFile)(const char *path, long maximumFileSize, int backupCount);
    // Standard error again.
    void (*closeFile)();
    void (*write)(const LogBackEndRecord *record);
    void *(*attachMemory)(LogBackEndMemoryCallback callback, void *cookie);
    // Returns once no call of the callback is running any more.
    void (*detachMemory)(void *attachment);
};

// The module's only export.
using LogBackEndEntry = const LogBackEndFunctions *(*)(const LogBackEndHost *host);
#define LUMERIS_LOG_BACK_END_ENTRY "lumerisLogBackEnd"

} // extern "C"
