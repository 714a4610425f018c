#pragma once

// The core's view of the account's current call: the client asks it to
// show the call full screen (the main window's Ctrl+Space while it is full
// screen itself). Owned by the account (CoreAccount::callView).

#include <QObject>

class CoreCallView : public QObject
{
    Q_OBJECT

public:
    explicit CoreCallView(QObject *parent = nullptr);
    ~CoreCallView() override;

    // How often the client asked for the full-screen call (control API).
    int fullScreenRequestCount() const { return m_fullScreenRequests; }

public slots:
    void enterFullScreenCall();

signals:
    void fullScreenCallRequested();

private:
    int m_fullScreenRequests = 0;
};
