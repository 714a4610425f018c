/*
 * Takes the three counters as reported, without a range check, and stores each before its signal
 * goes out, so a slot that reads the counter back gets the new value.
 */
#include "CoreTimelineModel.h"

CoreTimelineModel::CoreTimelineModel(QObject *parent)
    : QObject(parent)
{
}

CoreTimelineModel::~CoreTimelineModel() = default;

void CoreTimelineModel::setMissedCallCount(int count)
{
    m_missedCallCount = count;
    emit missedCallCountChanged();
}

void CoreTimelineModel::setMissedChatCount(int count)
{
    m_missedChatCount = count;
    emit missedChatCountChanged();
}

void CoreTimelineModel::setVoicemailCount(int count)
{
    m_voicemailCount = count;
    emit voicemailCountChanged();
}
