/*
 * Shows or hides a window according to whether a list model has rows. The constructor connects the
 * model's row and reset signals to updateVisibility(), which counts the rows afresh each time and
 * keeps no count of its own. The page is loaded through ensurePage() when rows are first seen, so
 * a window whose model stays empty never loads it.
 */
#include "ui/windows/AddinNotificationWindow.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QAbstractItemModel>
#include <QEvent>

AddinNotificationWindow::AddinNotificationWindow(QAbstractItemModel *model, QWindow *parent)
    : QmlWindow(true, false, true, parent)
    , m_addinsModel(model)
{
    if (m_addinsModel) {
        CHECKED_CONNECT(m_addinsModel.data(), &QAbstractItemModel::rowsInserted, this,
                        &AddinNotificationWindow::updateVisibility);
        CHECKED_CONNECT(m_addinsModel.data(), &QAbstractItemModel::rowsRemoved, this,
                        &AddinNotificationWindow::updateVisibility);
        // A model reset replaces the rows without sending the inserted or removed signals, so it
        // needs its own connection.
        CHECKED_CONNECT(m_addinsModel.data(), &QAbstractItemModel::modelReset, this,
                        &AddinNotificationWindow::updateVisibility);
    } else {
        LOG(4) << "Add-in notification window made without a model";
    }
    setFlags(flags() & ~Qt::WindowMinimizeButtonHint);
    setTitle(tr("Connectors"));
    // Rows that were in the model before the connections were made send no signal, so they are
    // picked up here.
    updateVisibility();
}

AddinNotificationWindow::~AddinNotificationWindow() = default;

QString AddinNotificationWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/ConnectorNotification/ConnectorList.qml");
}

QObject *AddinNotificationWindow::addinsModel() const
{
    return m_addinsModel.data();
}

bool AddinNotificationWindow::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setTitle(tr("Connectors"));
    return QmlWindow::event(event);
}

QSize AddinNotificationWindow::minimumSize() const
{
    // The minimum and maximum widths are both 640, so only the height can vary, from 160 to 1024.
    return QSize(640, 160);
}

QSize AddinNotificationWindow::maximumSize() const
{
    return QSize(640, 1024);
}

bool AddinNotificationWindow::ensurePage()
{
    // The attempt is remembered apart from its result, so a page that failed is neither loaded nor
    // logged again on later model changes.
    if (!m_pageTried) {
        m_pageTried = true;
        m_pageLoaded = loadPage(pageUrl(), true);
        if (!m_pageLoaded)
            LOG(4) << "The add-in page" << pageUrl() << "did not load";
    }
    return m_pageLoaded;
}

void AddinNotificationWindow::updateVisibility()
{
    const int rows = m_addinsModel ? m_addinsModel->rowCount() : 0;
    // The row test comes first so that an empty model does not cause the page to load. If the page
    // failed, the window stays hidden whatever the row count.
    if (rows > 0 && ensurePage()) {
        LOG(2) << "Add-in notification shows" << rows << "add-ins";
        show();
    } else {
        setVisible(false);
    }
}
