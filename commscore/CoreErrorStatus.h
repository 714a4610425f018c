#pragma once

// The account's error and notice status as the banner strip of the main
// window reads it: the account's service state (12: signed in and settled,
// so the banner may be brought in line), whether banners are suppressed for
// now, whether the stored credentials were accepted, and a pending notice of
// the provider with its action. Owned by the account; the control API
// drives it.

#include <QObject>

class CoreErrorStatus : public QObject
{
    Q_OBJECT

public:
    static constexpr int SettledState = 12;

    explicit CoreErrorStatus(QObject *parent = nullptr);
    ~CoreErrorStatus() override;

    int state() const { return m_state; }
    // False when the provider refused the stored credentials; freshRefusal
    // then tells whether the refusal came from a sign-in just now.
    bool credentialsAccepted(bool *freshRefusal) const;
    bool noticePending() const { return m_noticePending; }
    int noticeActionCount() const { return m_noticeActions; }

    // Control API; each announces itself as the core would.
    void setState(int state);
    void setCredentialsRefused(bool refused, bool fresh);
    void setSuppressed(bool suppressed);
    void raiseNotice();

public slots:
    // The user asked for the notice's action.
    void onNoticeAction();

signals:
    void statusChanged();
    void suppressionChanged(int reason, bool suppressed);
    void noticeRaised();

private:
    int m_state = 0;
    bool m_credentialsRefused = false;
    bool m_freshRefusal = false;
    bool m_noticePending = false;
    int m_noticeActions = 0;
};
