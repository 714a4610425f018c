/*
 * Holds one search hit in its own copy of the data.
 */
#include "commscore/search/CoreDirectoryResult.h"

CoreDirectoryResult::CoreDirectoryResult(const Data &data)
    : m_data(data)
{
}

CoreDirectoryResult::~CoreDirectoryResult() = default;
