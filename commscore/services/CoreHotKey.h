#pragma once

// The account's hot key that calls the phone number selected in any
// application. The client's settings store whether it is on (account
// setting 63) and which key combination it is (account setting 64, the
// key's portable text); update() reads both and registers the key anew.
// This stand-in keeps the registration and counts the updates; it calls
// nothing. Made by the account on first use (CoreAccount::hotKey); GUI thread.

#include <QObject>
#include <QString>

class CoreAccount;

class CoreHotKey : public QObject
{
    Q_OBJECT

public:
    ~CoreHotKey() override;

    bool isRegistered() const { return m_registered; }
    QString keySequence() const { return m_keySequence; }
    int updateCount() const { return m_updates; }

public slots:
    void update();

signals:
    void changed();

private:
    // Made by the account (CoreAccount::hotKey).
    friend class CoreAccount;
    explicit CoreHotKey(CoreAccount *account);

    CoreAccount *const m_account;
    bool m_registered = false;
    QString m_keySequence;
    int m_updates = 0;
};
