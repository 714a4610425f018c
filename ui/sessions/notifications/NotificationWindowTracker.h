#pragma once

#include <QObject>
#include <QPointer>

class CommsWindowHost;

// The process-wide keeper of the session notification windows: it creates
// them on request, closes them by key, closes all of them when the client
// returns to the login window, and arranges the open ones on the screen.
class NotificationWindowTracker : public QObject
{
    Q_OBJECT

public:
    explicit NotificationWindowTracker(QObject *parent = nullptr);

    // The UI controller that notification windows are built with; set once
    // after start-up. No window is created before it is set.
    void setUiController(CommsWindowHost *uiController);

    // Follows the main window's single-click mode (stores the flag only).
    void setSingleClickMode(bool singleClickMode);
    bool singleClickMode() const;

public slots:
    // Deletes every tracked window at once; returns how many there were.
    int closeAllWindows();

private:
    QPointer<CommsWindowHost> m_uiController;
    bool m_singleClickMode = false;
};
