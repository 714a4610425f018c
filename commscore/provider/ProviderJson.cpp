/*
 * Strict field readers that write their result only when they return true.
 */
#include "commscore/provider/ProviderJson.h"

#include <cmath>

namespace ProviderJson {

bool readCount(const QJsonValue &value, qint64 maximum, qint64 *count)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // 3.0 passes; 3.5 and -1 do not. The range is checked before the cast, which is undefined for
    // a double that qint64 cannot hold.
    if (std::floor(number) != number || number < 0 || number > double(maximum))
        return false;
    *count = static_cast<qint64>(number);
    return true;
}

bool readOptionalText(const QJsonObject &object, const char *name, QString *text, QString *reason)
{
    const QJsonValue value = object.value(QLatin1String(name));
    // Only a missing key counts as absent: a JSON null is refused below.
    if (value.isUndefined()) {
        text->clear();
        return true;
    }
    if (!value.isString()) {
        *reason = QStringLiteral("\"%1\" is not a text").arg(QLatin1String(name));
        return false;
    }
    *text = value.toString();
    return true;
}

} // namespace ProviderJson
