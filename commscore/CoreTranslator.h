#pragma once

// The core library's own translator: the texts the core shows (its prompts
// and notices) in the UI language the client stored (setting 61 of the global
// scope). The client installs one into the application and asks it to reload
// after a language change.

#include <QTranslator>

class CoreTranslator : public QTranslator
{
    Q_OBJECT

public:
    explicit CoreTranslator(QObject *parent = nullptr);
    ~CoreTranslator() override;

    // Loads the translations of the stored UI language again; false when the
    // core has none for it (its English texts are shown then).
    bool reload();

    int reloadCount() const { return m_reloadCount; }
    QString languageCode() const { return m_languageCode; }

private:
    int m_reloadCount = 0;
    QString m_languageCode;
};
