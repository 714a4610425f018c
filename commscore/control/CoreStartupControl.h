#pragma once

// The control API's share for the start-up registration: the answers of the
// system queries and which updater program runs. CoreControl::reset restores
// the defaults: no configuration-tool records, 64-bit as the machine is, the
// updater beside the client, a wait of 20 seconds.

#include <QString>
#include <QStringList>

class CoreStartupControl
{
public:
    static void setKeepsMsconfigRecords(bool on);
    static void setSystem64Bit(bool on);
    // An empty path names the updater beside the client again.
    static void setUpdaterProgram(const QString &path);
    static void setUpdaterWaitMs(int ms);
    // The argument texts of the updater runs since the last reset, oldest first.
    static QStringList updaterRuns();
    static void resetStartup();
};
