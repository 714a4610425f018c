#pragma once

// The numbers on the main window's left-pane badges: the call-history
// button shows missed calls plus new voice mails, the conversations button
// missed chats. The handler mirrors the core timeline's three counters and
// is also the "badge" image provider of the badge picture.

#include <QObject>
#include <QQuickImageProvider>

class CoreTimelineModel;

class BadgeHandler : public QObject, public QQuickImageProvider
{
    Q_OBJECT
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(int missedCallCount READ missedCallCount NOTIFY missedCallCountChanged)
    Q_PROPERTY(int missedChatCount READ missedChatCount NOTIFY missedChatCountChanged)
    Q_PROPERTY(int voicemailCount READ voicemailCount NOTIFY voicemailCountChanged)

public:
    BadgeHandler(CoreTimelineModel *timeline, QQmlImageProviderBase::ImageType type,
                 QObject *parent = nullptr);
    ~BadgeHandler() override;

    int totalCount() const { return m_missedCallCount + m_missedChatCount + m_voicemailCount; }
    int missedCallCount() const { return m_missedCallCount; }
    int missedChatCount() const { return m_missedChatCount; }
    int voicemailCount() const { return m_voicemailCount; }

    // "infoBadge": the badge's round background, 18 x 18 unless asked
    // otherwise.
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;

signals:
    void totalCountChanged();
    void missedCallCountChanged();
    void missedChatCountChanged();
    void voicemailCountChanged();

public slots:
    void updateMissedCallCount();
    void updateMissedChatCount();
    void updateVoicemailCount();

private:
    int m_missedCallCount = 0;
    int m_missedChatCount = 0;
    int m_voicemailCount = 0;
};
