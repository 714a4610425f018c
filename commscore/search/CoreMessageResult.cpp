/*
 * Holds one message hit as a copy that never changes.
 */
#include "commscore/search/CoreMessageResult.h"

CoreMessageResult::CoreMessageResult(const Data &data)
    : m_data(data)
{
}

CoreMessageResult::~CoreMessageResult() = default;
