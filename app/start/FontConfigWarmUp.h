#pragma once

// Reads the system's font configuration on a thread of its own while the
// process starts. Reading it takes several milliseconds, and the first font
// the client resolves (the hidden widget of the translator set) would wait
// for all of them; the configuration is the process's one, so what the thread
// reads is what Qt's font database uses afterwards.
//
// The object that starts the reading waits for it when it goes; wait() lets
// the first user of fonts wait for it earlier.
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();

    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Returns once a reading in progress is done; at once when none runs.
    static void wait();
};
