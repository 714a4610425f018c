/*
 * Adds a typed signal to a watched setting: when the base class emits valueChanged, the text is
 * read afresh and passed on in textChanged.
 */
#include "commscore/settings/CoreSettingText.h"

#include "platform/CheckedConnect.h"

CoreSettingText::CoreSettingText(const StoredSettingKey &key, const QString &defaultText,
                                 const QObject *context, QObject *parent)
    : CoreSettingValue(key, defaultText, context, parent)
{
    CHECKED_CONNECT(this, &CoreSettingValue::valueChanged, this, [this] { emit textChanged(text()); });
}

CoreSettingText::~CoreSettingText() = default;
