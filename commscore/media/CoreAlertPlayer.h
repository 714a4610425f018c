#pragma once

// The account's player of the busy-lamp field's alert tone, through which
// the settings page lets the user try a tone: one tone at a time, a new one
// ends the one that plays. While the core blocks it (blocked, announced by
// blockedChanged) nothing plays. The stand-in core has no audio device: it
// keeps which file plays and how often a tone was started. Made by the
// account on first use (CoreAccount::alertPlayer); GUI thread.

#include <QObject>
#include <QString>

class CoreAccount;

class CoreAlertPlayer : public QObject
{
    Q_OBJECT

public:
    ~CoreAlertPlayer() override;

    bool isBlocked() const { return m_blocked; }
    // Ends what plays and plays the file; false (nothing plays) for an
    // empty path or while blocked.
    bool play(const QString &path);
    void stop();
    bool isPlaying() const { return !m_playingPath.isEmpty(); }
    QString playingPath() const { return m_playingPath; }
    int playCount() const { return m_plays; }

    // Control API: the core blocks the player (true) or frees it again; a
    // tone that plays ends when it is blocked.
    void setBlocked(bool blocked);

signals:
    void blockedChanged(bool blocked);

private:
    // Made by the account (CoreAccount::alertPlayer).
    friend class CoreAccount;
    explicit CoreAlertPlayer(CoreAccount *account);

    bool m_blocked = false;
    QString m_playingPath;
    int m_plays = 0;
};
