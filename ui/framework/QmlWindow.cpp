#include "QmlWindow.h"

#include "QmlWindowContext.h"

#include <QEvent>
#include <QGuiApplication>

QmlWindow::QmlWindow(bool alwaysOnTop, bool reserved, bool withShortcutTable, QWindow *parent)
    : QuickWindowBase(parent)
{
    Q_UNUSED(alwaysOnTop)
    Q_UNUSED(reserved)
    Q_UNUSED(withShortcutTable)

    // No object parent: the window schedules the context's deletion itself, so
    // that the context outlives every object of the page that still runs
    // while the window goes away.
    m_context = new QmlWindowContext(rootContext());

    setIcon(QGuiApplication::windowIcon());
    setResizeMode(QQuickView::SizeRootObjectToView);
    m_context->setContextObject(this);
}

QmlWindow::QmlWindow(QWindow *parent)
    : QmlWindow(false, false, true, parent)
{
}

QmlWindow::~QmlWindow()
{
    if (m_context)
        m_context->deleteLater();
}

QQmlContext *QmlWindow::windowContext() const
{
    return m_context.data();
}

QObject *QmlWindow::rootWindow()
{
    return this;
}

QObject *QmlWindow::rootView()
{
    return this;
}

bool QmlWindow::canClose()
{
    return true;
}

bool QmlWindow::event(QEvent *event)
{
    if (event->type() != QEvent::Close)
        return QuickWindowBase::event(event);

    event->setAccepted(canClose());
    // The base handling lets the page's closing handler refuse the close as
    // well; only a close that is still accepted afterwards ends the window.
    const bool handled = QuickWindowBase::event(event);
    if (event->isAccepted())
        deleteLater();
    return handled;
}
