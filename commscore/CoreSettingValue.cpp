/*
 * Sets up a plain QObject with no state of its own.
 */
#include "CoreSettingValue.h"

CoreSettingValue::CoreSettingValue(QObject *parent)
    : QObject(parent)
{
}

CoreSettingValue::~CoreSettingValue() = default;
