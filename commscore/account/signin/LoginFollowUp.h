#pragma once

// What the login object does once the user has read a notice that the core
// waited for (LoginHandler::followUpObject): continueLogin lets the core go
// on. It is pending from the moment the core waits until it is continued.

#include <QObject>

class LoginFollowUp : public QObject
{
    Q_OBJECT

public:
    explicit LoginFollowUp(QObject *parent = nullptr);
    ~LoginFollowUp() override;

    bool isPending() const { return m_pending; }
    void setPending(bool pending) { m_pending = pending; }
    int continueCount() const { return m_continueCount; }

signals:
    void continued();

public slots:
    // Ignored (level 3) when the core does not wait.
    void continueLogin();

private:
    bool m_pending = false;
    int m_continueCount = 0;
};
