#pragma once

// The core's record of one communication session's life in the client:
// when its user interface may show, in which mode, where its title comes
// from, and whether the chat was opened. The session owns it; a session
// without a record is shown by the client's own rules.

#include <QObject>

class CoreSessionRecord : public QObject
{
    Q_OBJECT

public:
    // Where the session is in its life.
    enum State {
        Created = 0,    // nothing opened yet
        ChatOpened = 1, // the chat was opened (the chat-start operation)
        Live = 5        // the session must show whatever else holds
    };
    Q_ENUM(State)

    explicit CoreSessionRecord(QObject *parent = nullptr);
    ~CoreSessionRecord() override;

    // The client tells the record that the session's user interface began
    // (stage 0: its UI data was made). Records the stage and how often.
    virtual void startLife(int stage);
    int lifeStage() const { return m_lifeStage; }
    int lifeStarts() const { return m_lifeStarts; }

    int state() const { return m_state; }
    // The record's four tests. A record that holds the UI back (holdsUi)
    // keeps a new session hidden unless it presents, takes its title from
    // the record, or shows at once.
    bool holdsUi() const { return m_holdsUi; }
    bool presents() const { return m_presents; }
    bool hasTitleSource() const { return m_titleSource; }
    bool showsAtOnce() const { return m_showsAtOnce; }
    // How the session's user interface is to show (the record's mode).
    int showMode() const { return m_showMode; }

    // Control API.
    void setState(int state);
    void setTests(bool holdsUi, bool presents, bool titleSource, bool showsAtOnce);
    void setShowMode(int mode);
    // The title source changed (signals titleSourceChanged).
    void changeTitleSource();
    // The core asks to close the session's user interface.
    void requestClose();

public slots:
    // The user's answer to a room's approval request of a mode; the last
    // one is kept for tests (-1 before any).
    void answerRoomApproval(int mode, bool approved);

public:
    int lastApprovalMode() const { return m_lastApprovalMode; }
    bool lastApprovalAnswer() const { return m_lastApprovalAnswer; }

signals:
    void stateChanged(int state);
    void showModeChanged(CoreSessionRecord *record, int mode);
    void titleSourceChanged();
    void closeRequested();

private:
    int m_lifeStage = -1;
    int m_lifeStarts = 0;
    int m_state = Created;
    bool m_holdsUi = false;
    bool m_presents = false;
    bool m_titleSource = false;
    bool m_showsAtOnce = false;
    int m_showMode = 0;
    int m_lastApprovalMode = -1;
    bool m_lastApprovalAnswer = false;
};
