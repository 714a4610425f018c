#pragma once

#include <QString>

// What the context-help action asks of the focused window: the topic of the
// help page that belongs to it.
class HelpTopicProvider
{
public:
    virtual ~HelpTopicProvider();

    virtual QString helpTopic() const = 0;
};
