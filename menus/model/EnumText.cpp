#include "menus/model/EnumText.h"

#include <QMetaEnum>

QString EnumText::describe(const QMetaEnum &metaEnum, int value)
{
    // Made once and shared by every caller for the life of the process.
    static const QString pattern = QStringLiteral("%1::%2::%3");

    if (!metaEnum.isValid())
        return QString::number(value);

    const char *key = metaEnum.valueToKey(value);
    const QString keyText = key ? QString::fromLatin1(key) : QString::number(value);
    return pattern.arg(QString::fromLatin1(metaEnum.scope()), QString::fromLatin1(metaEnum.name()),
                       keyText);
}
