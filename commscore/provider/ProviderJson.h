#pragma once

// Small readers for the fields of the provider file's JSON: each takes a
// field only in the form it must have, so a damaged entry is refused with a
// reason instead of being read as zero or empty.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace ProviderJson {

// A whole number from 0 to maximum; false for anything else.
bool readCount(const QJsonValue &value, qint64 maximum, qint64 *count);

// The raw text of an optional field: empty when the field is absent; false
// (with *reason naming the field) when it is there but not a text.
bool readOptionalText(const QJsonObject &object, const char *name, QString *text, QString *reason);

} // namespace ProviderJson
