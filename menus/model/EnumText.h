#pragma once

#include <QString>

class QMetaEnum;

// Readable text of an enumeration value for log records, such as
// "ActionRegistry::MenuActionId::ActionExit". A value without a key is
// written as its decimal number in place of the key, so that a stray id
// still shows which enumeration it was meant for.
class EnumText
{
public:
    EnumText() = delete;

    static QString describe(const QMetaEnum &metaEnum, int value);
};
