#pragma once

// The account's part that takes the add-ins' content requests (the client
// links the add-in host's content signals to it). The simulated provider has
// no content for the add-ins: it counts each kind of request, and keeps the
// flag of the last fifth-kind one, for the control API. Owned by the account
// (CoreAccount::contentControl).

#include <QObject>

class CoreContentControl : public QObject
{
    Q_OBJECT

public:
    explicit CoreContentControl(QObject *parent = nullptr);
    ~CoreContentControl() override;

    // Control API: how many requests of a kind (1 to 5) came; 0 for others.
    int requestCount(int kind) const;
    bool lastFlag() const { return m_lastFlag; }

public slots:
    void contentSlot1();
    void contentSlot2();
    void contentSlot3();
    void contentSlot4();
    void contentSlot5(bool flag);

signals:
    // A request came (kind 1 to 5).
    void requested(int kind);

private:
    void count(int kind);

    int m_counts[5] = {0, 0, 0, 0, 0};
    bool m_lastFlag = false;
};
