#pragma once

// Shows the QML warnings that the Logger singleton gathers, for developers
// (opened with a hidden shortcut or from the About window). One window at a
// time: instance() makes and shows it, closing deletes it, and the next
// instance() makes a new one.
//
// alwaysShowOnStartup is the global stored setting 51 (default true).

#include "ui/framework/window/QmlWindow.h"

class QmlLoggerWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysShowOnStartup READ alwaysShowOnStartup WRITE setAlwaysShowOnStartup
                   NOTIFY alwaysShowOnStartupChanged)

public:
    ~QmlLoggerWindow() override;

    // The window, made and shown on first use.
    static QmlLoggerWindow *instance();
    // The window while it exists, without making one.
    static QmlLoggerWindow *existingInstance();
    static QString pageUrl();

    bool alwaysShowOnStartup() const;
    // Stores the value and always announces it, changed or not.
    void setAlwaysShowOnStartup(bool on);

signals:
    void alwaysShowOnStartupChanged();

private:
    explicit QmlLoggerWindow(QWindow *parent = nullptr);
};

// Deletes the QML logger window when it exists.
void destroyQmlLoggerWindow();
