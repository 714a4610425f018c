/*
 * Turns a map into JSON text by way of Qt's JSON object and its compact UTF-8 bytes.
 */
#include "commscore/services/CoreJsonWriter.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace CommsCore {

QString mapToJson(const QVariantMap &map, int options)
{
    Q_UNUSED(options)
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json);
}

} // namespace CommsCore
