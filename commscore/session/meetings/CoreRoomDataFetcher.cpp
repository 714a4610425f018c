/*
 * Answers a request for the room's data with a stored result.
 */
#include "commscore/session/meetings/CoreRoomDataFetcher.h"

#include "platform/Log.h"

CoreRoomDataFetcher::CoreRoomDataFetcher(QObject *parent)
    : QObject(parent)
{
}

CoreRoomDataFetcher::~CoreRoomDataFetcher() = default;

void CoreRoomDataFetcher::start()
{
    ++m_startCount;
    LOG_CAT(1, "core") << "Fetching the own room's data";
    // fetched() is then emitted inside start(), so receivers must connect beforehand.
    if (m_answersAtOnce)
        complete();
}

void CoreRoomDataFetcher::complete()
{
    emit fetched(m_result);
}
