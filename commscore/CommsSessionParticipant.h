#pragma once

// One participant of a communication session, as the participant lists of
// the session pages show it. The stand-in core's sessions list no
// participants yet.

#include <QObject>

class CommsSessionParticipant : public QObject
{
    Q_OBJECT

public:
    explicit CommsSessionParticipant(QObject *parent = nullptr);
    ~CommsSessionParticipant() override;
};
