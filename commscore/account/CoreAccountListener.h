#pragma once

// The core's listener of one account: the client derives its own listener
// from it and makes it a child of the account's add-in part
// (CoreAccount::addinParent), which tells it of the account's events.

#include <QObject>

class CoreAccountListener : public QObject
{
    Q_OBJECT

public:
    explicit CoreAccountListener(QObject *addinParent);
    ~CoreAccountListener() override;

    // An event of the account (a core event number).
    virtual void accountEvent(int event) = 0;
};
