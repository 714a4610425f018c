#pragma once

// Where the core keeps the credentials of the account for a later automatic
// sign-in. The client hands it the account record after a password change.
// The simulated provider signs nobody in automatically, so the store only
// counts what it was handed; it never keeps or logs a value.

#include <QObject>
#include <QString>

class CoreCredentialStore : public QObject
{
    Q_OBJECT

public:
    explicit CoreCredentialStore(QObject *parent = nullptr);
    ~CoreCredentialStore() override;

    // How often a record was handed over.
    int storedCount() const { return m_storedCount; }

public slots:
    void storeValue(const QString &record);

signals:
    void valueStored();

private:
    int m_storedCount = 0;
};
