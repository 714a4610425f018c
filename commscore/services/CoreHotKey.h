#pragma once

// The account's hot key that calls the phone number selected in any
// application. The client's settings store whether it is on (account
// setting 63) and which key combination it is (account setting 64, the
// key's portable text); update() reads both and registers the key anew.
// This stand-in keeps the registration and counts the updates; it calls
// nothing. Made on first use as a child of the account; GUI thread.

#include <QObject>
#include <QString>

class CoreAccount;

class CoreHotKey : public QObject
{
    Q_OBJECT

public:
    // The account's hot key; null without an account.
    static CoreHotKey *forAccount(CoreAccount *account);
    ~CoreHotKey() override;

    bool isRegistered() const { return m_registered; }
    QString keySequence() const { return m_keySequence; }
    int updateCount() const { return m_updates; }

public slots:
    void update();

signals:
    void changed();

private:
    explicit CoreHotKey(CoreAccount *account);

    CoreAccount *const m_account;
    bool m_registered = false;
    QString m_keySequence;
    int m_updates = 0;
};
