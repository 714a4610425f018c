/*
 * Takes the span from the first and last row, and therefore relies on rows sorted by time.
 */
#include "commscore/chat/CoreRangedChatMessageModel.h"

CoreRangedChatMessageModel::~CoreRangedChatMessageModel() = default;

QPair<QDateTime, QDateTime> CoreRangedChatMessageModel::loadedDateRange() const
{
    const int rows = rowCount();
    if (rows == 0)
        return {};
    return {index(0).data(UtcTimeRole).toDateTime(), index(rows - 1).data(UtcTimeRole).toDateTime()};
}
