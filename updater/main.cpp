#include "ExitCodeChannel.h"
#include "UpdaterLog.h"

int main()
{
    UpdaterLog::instance().initialize();
    // The modes come with the entry's dispatch; until then nothing runs.
    const int exitCode = -1;
    ExitCodeChannel::report(exitCode);
    return exitCode;
}
