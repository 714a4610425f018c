#pragma once

#include <QString>
#include <QStringList>

namespace CommsCore {

// Whether a build recorded under storedVersion should take over from the
// running build whose dotted version is split into runningParts: true only
// when the stored version is a well-formed dotted number strictly newer than
// the running one, so a build never hands over to itself or an older build.
bool checkRelaunchVersion(const QString &storedVersion, const QStringList &runningParts);

} // namespace CommsCore
