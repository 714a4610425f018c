#pragma once

// The core library's map-to-JSON writer.

#include <QString>
#include <QVariantMap>

namespace CommsCore {

// The map as one compact JSON object. options is reserved and must be 0.
// Texts that are not valid UTF-16 (a lone surrogate) come out with the
// replacement character in its place, so that the text is always valid JSON.
QString mapToJson(const QVariantMap &map, int options);

} // namespace CommsCore
