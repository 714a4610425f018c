#pragma once

// One entry of the list of the user's current communications (calls, chats
// and meetings under way), as the active-communication views show it.

#include <QObject>

class Communication : public QObject
{
    Q_OBJECT

public:
    explicit Communication(QObject *parent = nullptr);
    ~Communication() override;
};
