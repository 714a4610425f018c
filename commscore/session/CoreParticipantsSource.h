#pragma once

// The source of a communication session's participants. For now it carries
// only what the client binds today: the core's choice of how the user takes
// part in the meeting (choiceMade, one of five ways, 0 to 4), which a
// session whose participants the user controls shows on its page.

#include <QObject>

class CoreParticipantsSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreParticipantsSource(QObject *parent = nullptr);
    ~CoreParticipantsSource() override;

    // Control API: the core reports a choice (any int; the client decides
    // which ones it names).
    void makeChoice(int choice) { emit choiceMade(choice); }

signals:
    void choiceMade(int choice);
};
