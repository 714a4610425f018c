#pragma once

// The account's error source for the banner strip: the state of the stored
// credentials (the provider refused them and the core signs in again with
// new ones, or that failed), their refusal cleared, a check of the settings
// the account lacks, and the current error
// records of the account's services.

#include <QObject>
#include <QStringList>

class CoreErrorSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreErrorSource(QObject *parent = nullptr);
    ~CoreErrorSource() override;

    // The current error records (plain texts of the provider); empty when
    // all is well.
    QStringList errorRecords() const { return m_records; }

    // Control API; each announces itself.
    void reportCredentialsState(bool retrying) { emit credentialsStateChanged(retrying); }
    void clearCredentials() { emit credentialsCleared(); }
    // The settings the account lacks may have been entered.
    void refreshSetup() { emit setupRefreshRequested(); }
    void setErrorRecords(const QStringList &records);

signals:
    // true while signing in again with new details, false when that failed.
    void credentialsStateChanged(bool retrying);
    void credentialsCleared();
    void setupRefreshRequested();
    void errorsChanged();

private:
    QStringList m_records;
};
