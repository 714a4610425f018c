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
