#pragma once

#include <QByteArray>

#include <functional>

// Reads the system's font configuration on a thread of its own while the
// process starts. Reading it takes several milliseconds, and the first font
// the client resolves (the hidden widget of the translator set) would wait
// for all of them; the configuration is the process's one, so what the thread
// reads is what Qt's font database uses afterwards.
//
// Once the GUI application's platform exists (applicationMade(), called
// while the application object is made), the same thread also fills Qt's
// font database from that configuration: meanwhile the start finishes the
// application object, makes the QML engine and sends the first page to its
// loader, instead of filling the database itself when it first resolves a
// font. Qt guards the font database with a lock of its own, so a font
// resolved meanwhile only waits for the filling.
//
// The object that starts the reading waits for it when it goes; wait() lets
// the first user of fonts wait for it earlier. A wait before the application
// was made ends the thread after the reading: the database is then filled by
// its first user, as Qt does by itself.
//
// The reading looks up environment variables. Writing one while it runs can
// move the environment under it and crash the process, so every write to the
// environment while the process starts goes through setEnvironmentVariable().
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    // For tests: runs work in place of the font library's reading, and
    // afterApplication in place of filling the font database.
    explicit FontConfigWarmUp(std::function<void()> work, std::function<void()> afterApplication = {});
    ~FontConfigWarmUp();

    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // The GUI application's platform exists: a reading in progress goes on
    // to fill the font database. Does nothing once wait() has been called.
    static void applicationMade();

    // Returns once a reading in progress is done, with the filling of the
    // font database when the application was made before; at once when none
    // runs.
    static void wait();

    // Waits for a reading in progress, then sets the variable.
    static void setEnvironmentVariable(const char *name, const QByteArray &value);
};
