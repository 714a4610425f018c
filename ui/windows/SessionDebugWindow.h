#pragma once

// Shows the core's list of the account's sessions for diagnosis. The
// application makes it on the first request, loads its page, hands it the
// account's session model and keeps it; when the model goes away the window
// lets go of it (sessionModel becomes null).

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>

class SessionDebugWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *sessionModel READ sessionModel NOTIFY sessionModelChanged)

public:
    explicit SessionDebugWindow(QWindow *parent = nullptr);
    ~SessionDebugWindow() override;

    static QString pageUrl();

    QObject *sessionModel() const { return m_sessionModel.data(); }
    // Replaces the model shown; nothing for the current one.
    void setSessionModel(QObject *model);

    QSize minimumSize() const override;

signals:
    void sessionModelChanged();

private:
    void onSessionModelDestroyed();

    QPointer<QObject> m_sessionModel;
};
