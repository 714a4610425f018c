#pragma once

// The account's add-in part: the parent of the objects that follow the
// account on the add-ins' side, such as the client's account listener
// (CoreAccountListener). The core tells each listener of the account's
// events. Made on first use and owned by the account
// (CoreAccount::addinParent). GUI thread.

#include <QObject>

class CoreAccount;

class CoreAddinParent : public QObject
{
    Q_OBJECT

public:
    static CoreAddinParent *forAccount(CoreAccount *account);
    ~CoreAddinParent() override;

    // Control API: an account event (a core event number) reaches every
    // listener of the part, in the order they were made.
    void notifyListeners(int event);

private:
    explicit CoreAddinParent(CoreAccount *account);
};
