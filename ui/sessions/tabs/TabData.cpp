/*
 * Each state setter stores and announces a value only when it differs from the current one, so
 * writing the same value back ends there. Both title setters go through one helper that compares
 * the title as shown, not the field written. The host window is held weakly, and one remembered
 * connection ties its closing to closeWindow().
 */
#include "ui/sessions/tabs/TabData.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QWindow>

TabData::TabData(QObject *parent)
    : QObject(parent)
    , m_identifier(QUuid::createUuid())
{
}

TabData::~TabData() = default;

void TabData::setTitleField(QString TabData::*field, const QString &text)
{
    if (this->*field == text)
        return;
    // With override "B" in place, a new plain title "A" is stored without a signal and shows once
    // the override is emptied.
    const QString shownBefore = title();
    this->*field = text;
    const QString shown = title();
    if (shown != shownBefore)
        emit titleChanged(shown);
}

void TabData::setTitle(const QString &title)
{
    setTitleField(&TabData::m_title, title);
}

void TabData::setTitleOverride(const QString &title)
{
    setTitleField(&TabData::m_titleOverride, title);
}

void TabData::setActiveTab(bool active)
{
    if (m_isActiveTab == active)
        return;
    m_isActiveTab = active;
    emit isActiveTabChanged(active);
}

void TabData::setNeedsAttention(bool needsAttention)
{
    if (m_needsAttention == needsAttention)
        return;
    m_needsAttention = needsAttention;
    emit needsAttentionChanged(needsAttention);
}

void TabData::setType(int type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
    // A move from OwnWindow to MainWindowTab emits true again, so receivers must accept repeats.
    emit shownChanged(type != NotShown);
}

QString TabData::iconPath() const
{
    return QString();
}

QWindow *TabData::hostWindow() const
{
    return m_hostWindow.data();
}

void TabData::setHostWindow(QWindow *window, bool connectClose)
{
    m_hostWindow = window;
    if (!connectClose)
        return;
    if (!window) {
        LOG(4) << "A tab's closing cannot reach a host window that is null";
        return;
    }
    // Otherwise closeWindow() would also close the window connected before.
    disconnect(m_closeConnection);
    m_closeConnection = connect(this, &TabData::closeWindow, window, &QWindow::close);
    reportConnection(m_closeConnection, __FILE__, __LINE__, Q_FUNC_INFO);
}

void TabData::disconnectHostWindow()
{
    disconnect(m_closeConnection);
    m_closeConnection = QMetaObject::Connection();
}

bool TabData::closeUi()
{
    emit closeTab();
    return true;
}
