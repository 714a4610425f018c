#pragma once

// One conversation of the provider's messaging service (a one-to-one chat
// or a space), as the conversation lists of the main window show it.

#include <QObject>

class ConferaConversation : public QObject
{
    Q_OBJECT

public:
    explicit ConferaConversation(QObject *parent = nullptr);
    ~ConferaConversation() override;
};
