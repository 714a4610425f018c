#pragma once

// The address of the local start page (the password-help page that ships
// with the client), with the UI language as its query when one is chosen;
// empty when there is no such page.

#include <QString>
#include <QUrl>

QUrl makeLocalPageUrl();

// The UI language the user chose (client key 61); empty when none is kept.
QString storedLanguageSetting();
