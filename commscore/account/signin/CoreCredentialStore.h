#pragma once

// Where the core keeps the credentials of the account for a later automatic
// sign-in. The client hands it the account record after a password change.
// The simulated provider signs nobody in automatically: the store keeps its
// records in memory for the process only and never logs a value.
//
// A credential record is a list of entries by number: RecordUserName,
// RecordDomain and RecordPassword (the saved password, empty when none is
// saved).

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class CoreCredentialStore : public QObject
{
    Q_OBJECT

public:
    enum RecordEntry { RecordUserName = 0, RecordDomain = 1, RecordPassword = 2, RecordEntries = 3 };

    explicit CoreCredentialStore(QObject *parent = nullptr);
    ~CoreCredentialStore() override;

    // How often a record was handed over.
    int storedCount() const { return m_storedCount; }

    // Whether the password of the current user is kept for the next sign-in.
    bool rememberPassword() const { return m_rememberPassword; }
    void setRememberPassword(bool remember);

    // The user whose record the store works on: the user name of the
    // session's signed-in account (or of its last sign-in attempt); empty
    // for a store outside a session.
    QString currentUser() const;
    // The current user's record; false (record untouched) without a
    // current user.
    bool loadCurrentRecord(QStringList *record) const;
    // Saves a record under its user name; a record without one is refused
    // (false).
    bool saveRecord(const QStringList &record);
    // The record of a user; false when the store has none for that user.
    bool readRecord(const QString &user, QStringList *record) const;
    // Writes a record back under user; false for an empty user.
    bool writeRecord(const QString &user, const QStringList &record);
    // How often a record was saved or written (no values).
    int recordWrites() const { return m_recordWrites; }

public slots:
    void storeValue(const QString &record);

signals:
    void valueStored();

private:
    int m_storedCount = 0;
    int m_recordWrites = 0;
    bool m_rememberPassword = false;
    QHash<QString, QStringList> m_records;
};
