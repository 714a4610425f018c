#pragma once

// One communication session of the signed-in user (a call, a chat, a meeting
// or several of these with one party). The client gives each session its
// UI data object and shows it as a tab or a window; pages act on the session
// through that object. The stand-in core reports no sessions yet.

#include <QObject>

class CommunicationSession : public QObject
{
    Q_OBJECT

public:
    explicit CommunicationSession(QObject *parent = nullptr);
    ~CommunicationSession() override;
};
