#pragma once

// Whether the client is the computer's default application for calls (the
// one that telephone links open). The state is kept in global setting 82,
// so whoever watches that setting follows every change, made here or by
// another program. Made by the account on first use (CoreAccount::defaultCallApp); GUI thread.

#include <QObject>

class CoreAccount;

class CoreDefaultCallApp : public QObject
{
    Q_OBJECT

public:
    ~CoreDefaultCallApp() override;

    // The global setting that holds the state.
    static constexpr int StateSetting = 82;

    bool isDefault() const;

public slots:
    void makeDefault();
    void clearDefault();

private:
    // Made by the account (CoreAccount::defaultCallApp).
    friend class CoreAccount;
    explicit CoreDefaultCallApp(CoreAccount *account);
    void store(bool isDefault);
};
