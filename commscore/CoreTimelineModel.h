#pragma once

// The core's history (timeline) of the signed-in user and its counters of
// things the user has not seen yet: missed calls, missed chats and new voice
// mails. The badges of the main window follow the three counters.

#include <QObject>

class CoreTimelineModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int missedCallCount READ missedCallCount NOTIFY missedCallCountChanged)
    Q_PROPERTY(int missedChatCount READ missedChatCount NOTIFY missedChatCountChanged)
    Q_PROPERTY(int voicemailCount READ voicemailCount NOTIFY voicemailCountChanged)

public:
    explicit CoreTimelineModel(QObject *parent = nullptr);
    ~CoreTimelineModel() override;

    int missedCallCount() const { return m_missedCallCount; }
    int missedChatCount() const { return m_missedChatCount; }
    int voicemailCount() const { return m_voicemailCount; }

    // Control API. The first two counters announce every report, also an
    // unchanged one, as the core does; the voice-mail counter likewise.
    void setMissedCallCount(int count);
    void setMissedChatCount(int count);
    void setVoicemailCount(int count);

signals:
    void missedCallCountChanged();
    void missedChatCountChanged();
    void voicemailCountChanged();

private:
    int m_missedCallCount = 0;
    int m_missedChatCount = 0;
    int m_voicemailCount = 0;
};
