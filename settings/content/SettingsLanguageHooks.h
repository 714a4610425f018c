#pragma once

// What the General page needs of the application to change the language of
// the user interface. The application lives in a layer above the page
// contents, so it hands these in at start-up (GeneralSettingsContent::
// setLanguageHooks); without them the page offers no language.

#include <functional>

#include <QMap>
#include <QString>

struct SettingsLanguageHooks
{
    // The languages the client offers: code -> the language's own name.
    std::function<QMap<QString, QString>()> languages;
    // The code every choice falls back to.
    QString defaultCode;
    // Keeps the user's choice of language for the next start.
    std::function<void(const QString &code)> storeChoice;
    // Installs the translators of a language as the start routine does;
    // false when there is no application to install them in.
    std::function<bool(const QString &code)> installTranslators;
};
