#pragma once

// The user's own share in a session: it starts idle, runs once the user has
// picked what to share (start(true)) and ends by stop, after which its
// session lets go of it.

#include "commscore/session/ShareBase.h"

class OwnShare : public ShareBase
{
    Q_OBJECT

public:
    explicit OwnShare(QObject *parent = nullptr);
    ~OwnShare() override;

    bool isOwnShare() const override { return true; }
    // Whether the share presents now (running, or running while the user
    // picks another target).
    bool isPresenting() const;
    // Ends the share: it stops presenting and is over.
    Q_INVOKABLE void stop();
};
