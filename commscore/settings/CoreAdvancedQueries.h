#pragma once

// The core's answers that shape the Advanced settings page: the text it
// exports (while empty the page shows every credential and the server's user
// name), whether the personal room's information is offered, and the two
// answers that together offer the diagnostics server field. Set through the
// control API; CoreControl::reset restores "nothing exported, all offered".

#include <QString>

namespace CoreAdvancedQueries {

QString exportedText();
bool roomInformationAvailable();
bool diagnosticsServerAvailable();
bool diagnosticsUploadAvailable();

// Control API.
void setExportedText(const QString &text);
void setAvailable(bool roomInformation, bool diagnosticsServer, bool diagnosticsUpload);
void reset();

} // namespace CoreAdvancedQueries
