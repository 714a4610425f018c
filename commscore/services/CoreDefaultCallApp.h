#pragma once

// Whether the client is the computer's default application for calls (the
// one that telephone links open). The state is kept in global setting 82,
// so whoever watches that setting follows every change, made here or by
// another program. Made on first use as a child of the account; GUI thread.

#include <QObject>

class CoreAccount;

class CoreDefaultCallApp : public QObject
{
    Q_OBJECT

public:
    // The account's default-application object; null without an account.
    static CoreDefaultCallApp *forAccount(CoreAccount *account);
    ~CoreDefaultCallApp() override;

    // The global setting that holds the state.
    static constexpr int StateSetting = 82;

    bool isDefault() const;

public slots:
    void makeDefault();
    void clearDefault();

private:
    explicit CoreDefaultCallApp(CoreAccount *account);
    void store(bool isDefault);
};
