#pragma once

// One operation's changes of the stored settings, written together: while a
// batch is open on a thread, the writes made on that thread only change the
// values in memory (reads see them at once), and when the outermost batch
// ends every settings file with changes is written once.
//
//   {
//       CoreSettingsBatch batch;
//       scope.write(scope.makeKey(LeftAreaWidthSetting), left);
//       scope.write(scope.makeKey(HeightSetting), height);
//   } // one write of the file
//
// A write inside a batch fails only for what it fails for at once (a wrong
// key or type, a file that cannot be read); a file that cannot be written
// when the batch ends is logged at level 4 and its changes stay held for the
// next write of that file, the next flush, or the end of the core process
// state, which writes every held change. Batches nest.

class CoreSettingsBatch
{
public:
    CoreSettingsBatch();
    ~CoreSettingsBatch();

    CoreSettingsBatch(const CoreSettingsBatch &) = delete;
    CoreSettingsBatch &operator=(const CoreSettingsBatch &) = delete;

    // Whether a batch is open on the calling thread.
    static bool isOpen();

    // Writes every held change now; false when a file could not be written.
    static bool flush();
};
