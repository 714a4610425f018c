#include "ui/windows/SessionDebugWindow.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

SessionDebugWindow::SessionDebugWindow(QWindow *parent)
    : QmlWindow(false, true, true, parent)
{
    setTitle(tr("Session Debug"));
    // Room for a few rows until the page is loaded; a page loaded with
    // fitToPage shrinks the window to its minimum height.
    resize(745, 420);
}

SessionDebugWindow::~SessionDebugWindow() = default;

QString SessionDebugWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/SessionDebugWindow/SessionDebugWindow.qml");
}

void SessionDebugWindow::setSessionModel(QObject *model)
{
    if (model == m_sessionModel.data())
        return;
    if (m_sessionModel)
        disconnect(m_sessionModel.data(), nullptr, this, nullptr);
    m_sessionModel = model;
    if (model)
        CHECKED_CONNECT(model, &QObject::destroyed, this, &SessionDebugWindow::onSessionModelDestroyed);
    emit sessionModelChanged();
}

void SessionDebugWindow::onSessionModelDestroyed()
{
    // The guarded pointer is already empty here; the page still needs to hear.
    m_sessionModel.clear();
    emit sessionModelChanged();
}

QSize SessionDebugWindow::minimumSize() const
{
    return QSize(745, 100);
}
