#pragma once

// The dialog in which the user picks what a session shares next. The
// session UI data makes it for its session, loads its page and connects the
// page's requests: `dismissed` (closed without a choice), `returnToPanel`
// (back to the share's control panel) and `accepted` (a choice was made,
// the share was told to start).

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>

class CommunicationSession;

class ShareSelectorWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *session READ sessionObject NOTIFY sessionChanged)
    // The session's share object for the page (null without one).
    Q_PROPERTY(QObject *share READ shareObject NOTIFY sessionChanged)

public:
    static QString pageUrl();
    // The content size the dialog opens with.
    static QSize contentSize();

    // Always on top when alwaysOnTop says so or local setting 97 asks for it.
    ShareSelectorWindow(CommunicationSession *session, bool alwaysOnTop, QWindow *parent = nullptr);
    ~ShareSelectorWindow() override;

    // Null once the session has gone.
    QObject *sessionObject() const;
    QObject *shareObject() const;

    // Tells the session's share to start when its state allows a start (0,
    // 4 or 7); anything else is left as it is.
    Q_INVOKABLE void startShare();
    // startShare, then accepted; always true.
    Q_INVOKABLE bool accept();

signals:
    void sessionChanged();
    void dismissed();
    void returnToPanel();
    void accepted();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<CommunicationSession> m_session;
};
