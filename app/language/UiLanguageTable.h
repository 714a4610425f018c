#pragma once

// The user-interface languages the client offers, read from the language
// data file compiled into the client (":/languages.json": language code ->
// [Windows locale id, the language's own name]). Only codes of the client's
// allowed list enter the table. GUI thread only.

#include <QMap>
#include <QString>

// Fills the table from the data file; a missing or malformed file adds
// nothing. A second call reads the file again and overwrites equal entries.
void loadLanguageTable();

// Language code -> the language's own name, sorted by code.
QMap<QString, QString> uiLanguageList();

// The Windows locale id (decimal text) of a code of the table; empty for a
// code the table does not hold.
QString uiLanguageLcid(const QString &code);

// The language the user chose in the settings, kept in the registry of the
// current user as the locale id of the language. storedUiLanguage answers
// the code of the table whose locale id is stored, empty when nothing usable
// is stored; storeUiLanguage stores the id of a code of the table and leaves
// the stored value alone for any other code.
QString storedUiLanguage();
void storeUiLanguage(const QString &code);

// Where the choice is kept (current user's root, default view).
extern const char uiLanguageRegistryKey[];
extern const char uiLanguageRegistryValue[];
