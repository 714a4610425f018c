#pragma once

// The messages of a group chat, which the core pages by date: besides the
// messages it names the span of time they cover, so that what belongs to the
// chat beside its messages (its file transfers) can be loaded for the same
// span. GUI thread.

#include "commscore/chat/CoreChatMessageModel.h"

#include <QDateTime>
#include <QPair>

class CoreRangedChatMessageModel : public CoreChatMessageModel
{
    Q_OBJECT

public:
    using CoreChatMessageModel::CoreChatMessageModel;
    ~CoreRangedChatMessageModel() override;

    // The times of the oldest and the newest loaded message; two null times
    // while none is loaded.
    QPair<QDateTime, QDateTime> loadedDateRange() const;
};
