#pragma once

// The filter that narrows the conversation lists of the provider's messaging
// service (all, unread, spaces and so on).

#include <QObject>

class ConferaConversationsFilter : public QObject
{
    Q_OBJECT

public:
    explicit ConferaConversationsFilter(QObject *parent = nullptr);
    ~ConferaConversationsFilter() override;
};
