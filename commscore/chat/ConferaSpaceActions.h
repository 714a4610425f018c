#pragma once

// What the user may do with a space of the provider's messaging service
// (join, leave, invite); the space pages read it.

#include <QObject>

class ConferaSpaceActions : public QObject
{
    Q_OBJECT

public:
    explicit ConferaSpaceActions(QObject *parent = nullptr);
    ~ConferaSpaceActions() override;
};
