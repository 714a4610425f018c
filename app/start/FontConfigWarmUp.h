#pragma once

#include <QByteArray>

#include <functional>

// Reads the system's font configuration on a thread of its own while the
// process starts. Reading it takes several milliseconds, and the first font
// the client resolves (the hidden widget of the translator set) would wait
// for all of them; the configuration is the process's one, so what the thread
// reads is what Qt's font database uses afterwards.
//
// The object that starts the reading waits for it when it goes; wait() lets
// the first user of fonts wait for it earlier.
//
// The reading looks up environment variables. Writing one while it runs can
// move the environment under it and crash the process, so every write to the
// environment while the process starts goes through setEnvironmentVariable().
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    // For tests: runs work in place of the font library's reading.
    explicit FontConfigWarmUp(std::function<void()> work);
    ~FontConfigWarmUp();

    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Returns once a reading in progress is done; at once when none runs.
    static void wait();

    // Waits for a reading in progress, then sets the variable.
    static void setEnvironmentVariable(const char *name, const QByteArray &value);
};
