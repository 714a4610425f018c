#pragma once

// The numbers on the main window's left-pane badges: the call-history
// button shows missed calls plus new voice mails, the conversations button
// missed chats. The handler mirrors the core timeline's three counters and
// makes the "badge" image provider of the badge picture.

#include <QObject>
#include <QQuickImageProvider>

class CoreTimelineModel;

class BadgeHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(int missedCallCount READ missedCallCount NOTIFY missedCallCountChanged)
    Q_PROPERTY(int missedChatCount READ missedChatCount NOTIFY missedChatCountChanged)
    Q_PROPERTY(int voicemailCount READ voicemailCount NOTIFY voicemailCountChanged)

public:
    // timeline may be null: the counters then stay 0. mode is kept for the
    // core's use (the main window passes 1).
    BadgeHandler(CoreTimelineModel *timeline, int mode, QObject *parent = nullptr);
    ~BadgeHandler() override;

    int mode() const { return m_mode; }

    int totalCount() const { return m_missedCallCount + m_missedChatCount + m_voicemailCount; }
    int missedCallCount() const { return m_missedCallCount; }
    int missedChatCount() const { return m_missedChatCount; }
    int voicemailCount() const { return m_voicemailCount; }

    // A new provider of the badge picture (a BadgeImageProvider) for the
    // image-provider id "badge"; the QML engine it is registered with owns it.
    QQuickImageProvider *createImageProvider(
        QQmlImageProviderBase::ImageType type = QQmlImageProviderBase::Pixmap) const;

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
    const int m_mode;
    int m_missedCallCount = 0;
    int m_missedChatCount = 0;
    int m_voicemailCount = 0;
};
