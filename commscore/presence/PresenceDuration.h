#pragma once

// How long a manually chosen presence stays in force before the automatic
// presence takes over again; the presence pages read it.

#include <QObject>

class PresenceDuration : public QObject
{
    Q_OBJECT

public:
    explicit PresenceDuration(QObject *parent = nullptr);
    ~PresenceDuration() override;
};
