/*
 * Keeps copies of a timeline's missed-call, missed-chat and voice-mail counts and announces their
 * changes to QML. The timeline's signals drive the three update slots, which find the timeline
 * through sender(), so a slot called directly changes nothing. The total is not stored but added
 * up on reading, so a changed count has to announce the total as well.
 */
#include "ui/mainwindow/badges/BadgeHandler.h"

#include "commscore/timeline/CoreTimelineModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/mainwindow/badges/BadgeImageProvider.h"

BadgeHandler::BadgeHandler(CoreTimelineModel *timeline, int mode, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
{
    if (timeline) {
        // A connection that fails is only logged; the other counters are still set up.
        if (!CHECKED_CONNECT(timeline, &CoreTimelineModel::missedCallCountChanged, this,
                             &BadgeHandler::updateMissedCallCount))
            LOG(4) << "Missed-call badge will not follow the timeline";
        if (!CHECKED_CONNECT(timeline, &CoreTimelineModel::missedChatCountChanged, this,
                             &BadgeHandler::updateMissedChatCount))
            LOG(4) << "Missed-chat badge will not follow the timeline";
        if (!CHECKED_CONNECT(timeline, &CoreTimelineModel::voicemailCountChanged, this,
                             &BadgeHandler::updateVoicemailCount))
            LOG(4) << "Voice-mail badge will not follow the timeline";
        m_missedCallCount = timeline->missedCallCount();
        m_missedChatCount = timeline->missedChatCount();
        // The voice-mail count is announced by the core once it knows it.
    }
    emit totalCountChanged();
}

BadgeHandler::~BadgeHandler()
{
    // Zeroed before the signal, so a listener that reads totalCount while it is emitted gets 0.
    m_missedCallCount = 0;
    m_missedChatCount = 0;
    m_voicemailCount = 0;
    emit totalCountChanged();
}

void BadgeHandler::updateMissedCallCount()
{
    auto *timeline = qobject_cast<CoreTimelineModel *>(sender());
    if (!timeline)
        return;
    // Stored before the signals, because bindings read the property again as soon as they are
    // notified.
    m_missedCallCount = timeline->missedCallCount();
    emit missedCallCountChanged();
    emit totalCountChanged();
}

void BadgeHandler::updateMissedChatCount()
{
    auto *timeline = qobject_cast<CoreTimelineModel *>(sender());
    if (!timeline)
        return;
    m_missedChatCount = timeline->missedChatCount();
    emit missedChatCountChanged();
    emit totalCountChanged();
}

void BadgeHandler::updateVoicemailCount()
{
    auto *timeline = qobject_cast<CoreTimelineModel *>(sender());
    // A repeated announcement of the same count ends here without a signal, unlike in the two
    // slots above.
    if (!timeline || timeline->voicemailCount() == m_voicemailCount)
        return;
    m_voicemailCount = timeline->voicemailCount();
    emit voicemailCountChanged();
    emit totalCountChanged();
}

// BadgeImageProvider paints in requestPixmap, which the QML engine calls for the Pixmap type, the
// default here.
QQuickImageProvider *BadgeHandler::createImageProvider(QQmlImageProviderBase::ImageType type) const
{
    return new BadgeImageProvider(type);
}
