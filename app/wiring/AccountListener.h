#pragma once

#include "commscore/account/CoreAccountListener.h"

// The application's listener of the signed-in account: a child of the
// account's add-in part, which ends it with the account. It only records
// the events it hears.
class AccountListener : public CoreAccountListener
{
    Q_OBJECT

public:
    explicit AccountListener(QObject *addinParent);
    ~AccountListener() override;

    void accountEvent(int event) override;
    int eventCount() const { return m_eventCount; }

private:
    int m_eventCount = 0;
};
