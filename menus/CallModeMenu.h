#pragma once

#include <QObject>

// Lets the user choose the client's default way of calling. The application
// makes one when the core hands over the signed-in account and deletes it
// through this base.
class CallModeMenu : public QObject
{
    Q_OBJECT

public:
    explicit CallModeMenu(QObject *owner);
    ~CallModeMenu() override;
};
