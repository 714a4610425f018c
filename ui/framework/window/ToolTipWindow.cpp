/*
 * Makes, loads and deletes the one shared tooltip window, reached through a guarded pointer that
 * turns null when the window goes, so a later request makes a new one.
 */
#include "ui/framework/window/ToolTipWindow.h"

#include "platform/Log.h"

#include <QPointer>
#include <QQuickItem>
#include <QtMath>

namespace {

QPointer<ToolTipWindow> s_toolTipWindow;

} // namespace

ToolTipWindow::ToolTipWindow()
    : QmlWindow(false, false, true, nullptr)
{
    // Still null while the first window is constructed: instance() assigns the pointer only
    // afterwards.
    if (s_toolTipWindow)
        LOG(4) << "A second tooltip window is made while one exists";
    else
        LOG(2) << "Tooltip window made";
    // The window takes the size of its text, not the other way round.
    setResizeMode(QQuickView::SizeViewToRootObject);
    setFlags(flags() | Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
}

ToolTipWindow::~ToolTipWindow()
{
    LOG(2) << "Tooltip window destroyed";
}

ToolTipWindow *ToolTipWindow::instance()
{
    if (!s_toolTipWindow) {
        s_toolTipWindow = new ToolTipWindow();
        // A failed load is only logged; the window stays, so later calls do not load again.
        if (!s_toolTipWindow->loadPage(pageUrl(), true))
            LOG(4) << "The tooltip page" << pageUrl() << "did not load; tooltips stay empty";
    }
    return s_toolTipWindow.data();
}

ToolTipWindow *ToolTipWindow::existingInstance()
{
    return s_toolTipWindow.data();
}

QString ToolTipWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/ToolTip/ToolTipContent.qml");
}

void ToolTipWindow::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

QSize ToolTipWindow::pageSize() const
{
    const QQuickItem *root = rootObject();
    if (!root)
        return size();
    // Rounded up so that a fractional size is not cut: 80.2 by 21 gives 81 by 21.
    return QSize(qCeil(root->width()), qCeil(root->height()));
}

void destroyToolTipWindow()
{
    delete s_toolTipWindow.data();
}
