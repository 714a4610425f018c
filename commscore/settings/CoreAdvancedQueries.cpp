/*
 * Reads and writes the page's answers in the process-wide CoreProcessState, so callers share one
 * set. No change is signalled; a reader has to ask again.
 */
#include "commscore/settings/CoreAdvancedQueries.h"

#include "commscore/CoreProcessState.h"

namespace CoreAdvancedQueries {

namespace {

// Returned by reference, so that the setters write into the shared state and not into a copy.
CoreProcessState::AdvancedQueries &answers()
{
    return CoreProcessState::instance()->advanced;
}

} // namespace

QString exportedText()
{
    return answers().exportedText;
}

bool roomInformationAvailable()
{
    return answers().roomInformation;
}

bool diagnosticsServerAvailable()
{
    return answers().diagnosticsServer;
}

bool diagnosticsUploadAvailable()
{
    return answers().diagnosticsUpload;
}

void setExportedText(const QString &text)
{
    answers().exportedText = text;
}

void setAvailable(bool roomInformation, bool diagnosticsServer, bool diagnosticsUpload)
{
    answers().roomInformation = roomInformation;
    answers().diagnosticsServer = diagnosticsServer;
    answers().diagnosticsUpload = diagnosticsUpload;
}

void reset()
{
    // A newly constructed value brings back the defaults that AdvancedQueries itself defines.
    answers() = CoreProcessState::AdvancedQueries();
}

} // namespace CoreAdvancedQueries
