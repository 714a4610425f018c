#pragma once

// Texts of menu ids for log records: the id's key with the name of its
// enumeration ("MenuBarActionId::ActionId::EExit"), or its number in the
// key's place when the enumeration has no key for it. The isKnown tests tell
// whether an enumeration has a key for the value, so that a log record can
// name an id whose enumeration the caller does not know.

#include <QString>

QString enumTextWindowType(int value);
QString enumTextSetId(int value);
QString enumTextKind(int value);
QString enumTextMenuId(int value);
QString enumTextActionId(int value);
QString enumTextListId(int value);
QString enumTextTextId(int value);

bool isKnownSetId(int value);
bool isKnownKind(int value);
bool isKnownMenuId(int value);
bool isKnownActionId(int value);
bool isKnownListId(int value);
bool isKnownTextId(int value);
