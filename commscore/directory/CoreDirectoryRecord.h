#pragma once

// One entry the core's directory lookup answers with. The address travels
// as the core encodes command texts: UTF-8 in Base64.

#include <QMetaType>
#include <QString>

struct CoreDirectoryRecord
{
    QString id;
    QString encodedAddress;
    QString displayName;
};

Q_DECLARE_METATYPE(CoreDirectoryRecord)
