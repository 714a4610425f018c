#pragma once

// What the mail-client integration asks of the core besides the account's
// integration object: whether the mail client (the host) is installed, the
// account's two-integer query, whether the client's plug-in is recorded as
// registered for a program path, and the hand-over of a plug-in
// registration request to the updater (its plug-in registration mode).
//
// A request that the updater ran with exit code 0 counts: the registration
// ("--outlook") registers the plug-in, the record update
// ("--outlook_instOptUpdate") records it for the installed path.

#include <QString>
#include <QStringList>

class QObject;

namespace CoreIntegrationQueries {

bool hostAvailable();
// The account's query of a setting (id) of one of its parts (kind): 83 of
// kind 3 is whether the account's mail integration is enabled; any other
// pair is false.
bool accountQuery(QObject *account, int id, int kind);
bool pluginRegistered();
bool pluginRegisteredFor(const QString &programPath);
// Runs the updater with the request (fixed option texts, separated by
// blanks) and waits for it; false when it could not run or failed.
bool handOverPluginRequest(const QString &request);

// Control API.
void setHostAvailable(bool available);
void setPluginRegistered(bool registered);
void setPluginRecorded(bool recorded);
// The paths the registration query was asked about since the last reset.
QStringList registrationQueries();
void reset();

} // namespace CoreIntegrationQueries
