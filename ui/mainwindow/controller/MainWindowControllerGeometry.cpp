// Where the main window opens and how large it may be: the stored place and
// sizes, the screens, the minimum height the page needs and the new-tab
// popup's position.

#include "ui/mainwindow/controller/MainWindowController.h"

#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"
#include "ui/framework/window/NormalGeometryKeeper.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/mainwindow/controller/MainWindowSettingIds.h"
#include "ui/windows/CreationViewSelectionWindow.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>

#include <cmath>

using namespace MainWindowIds;

namespace {

constexpr int lowestHeaderHeight = 56;
constexpr int baseMinimumHeight = 532;
// Of the base height, what the menu bar, the search field and a few rows
// of the list need at the least.
constexpr int compactBaseHeight = 200;
// The part of the screen the page may plan with.
constexpr double usableScreenFactor = 0.9;

} // namespace

QSize MainWindowController::getScreenSize() const
{
    return screenSizeOf(screen());
}

QSize MainWindowController::getUsableScreenSize() const
{
    return usableScreenSizeOf(screen());
}

QSize MainWindowController::screenSizeOf(const QScreen *screen)
{
    return screen ? screen->size() : QSize(NoScreenSize, NoScreenSize);
}

QSize MainWindowController::usableScreenSizeOf(const QScreen *screen)
{
    if (!screen)
        return QSize(NoScreenSize, NoScreenSize);
    const QSize size = screen->size();
    // std::round takes halves away from zero.
    return QSize(static_cast<int>(std::round(size.width() * usableScreenFactor)),
                 static_cast<int>(std::round(size.height() * usableScreenFactor)));
}

qint64 MainWindowController::getCurrentScreen() const
{
    return static_cast<qint64>(reinterpret_cast<quintptr>(screen()));
}

int MainWindowController::getMinimumHeight() const
{
    return compactMinimumHeight() - compactBaseHeight + baseMinimumHeight;
}

int MainWindowController::compactMinimumHeight() const
{
    int header = lowestHeaderHeight;
    bool executiveSelector = false;
    if (CoreConfiguration *values = configuration()) {
        if (values->boolValue(CustomHeaderConfiguration))
            header = values->intValue(CustomHeaderHeightConfiguration);
        else if (values->boolValue(BrandedHeaderConfiguration))
            header = values->intValue(BrandedHeaderHeightConfiguration);
        header = std::max(header, lowestHeaderHeight);
        executiveSelector = values->boolValue(ExecutiveSelectorConfiguration);
    }
    return header + compactBaseHeight + (executiveSelector ? ExecutiveSelectorHeight : 0)
           + systemMenuBarHeight();
}

QSize MainWindowController::minimumSize() const
{
    int height = getMinimumHeight();
    // A screen lower than that (a small one, or a large scale factor) gets
    // the window whole on it: the page gives up rows, not its bottom.
    if (const QScreen *current = screen()) {
        const int decoration = frameGeometry().height() - geometry().height();
        const int room = current->availableGeometry().height() - std::max(0, decoration);
        height = std::max(std::min(height, room), compactMinimumHeight());
    }
    return QSize(MaxWidthExcludingTabs, height);
}

QSize MainWindowController::maximumSize() const
{
    // The user may widen the window to show the tab area beside the lists,
    // whether or not a session runs; only a stored size is bound to the
    // width without tabs while none does.
    QScreen *current = screen();
    if (!current || isFullscreen())
        return QSize(NoScreenSize, NoScreenSize);
    const QRect available = current->availableGeometry();
    const qreal ratio = current->devicePixelRatio();
    return QSize(static_cast<int>(available.width() * ratio), static_cast<int>(available.height() * ratio));
}

void MainWindowController::updateTabAreaShown()
{
    const bool shown = m_communicationsWindowManager && width() >= MaxWidthExcludingTabs + MinimumTabAreaWidth;
    const bool changed = shown != m_tabAreaShown;
    m_tabAreaShown = shown;
    // The manager may still hold what an earlier main window told it.
    if (m_communicationsWindowManager && m_communicationsWindowManager->isTabAreaShown() != shown) {
        LOG(2) << "The main window" << (shown ? "shows" : "hides") << "its tab area at width" << width();
        m_communicationsWindowManager->setTabAreaShown(shown);
    }
    if (changed)
        emit tabAreaShownChanged(shown);
}

void MainWindowController::widenToShowTabArea()
{
    if (m_tabAreaShown || !isVisible() || isFullscreen()
        || (windowStates() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        return;
    const int needed = MaxWidthExcludingTabs + MinimumTabAreaWidth;
    QScreen *current = screen();
    const QRect available = current ? current->availableGeometry() : QRect();
    if (available.width() < needed) {
        LOG(2) << "The screen is too narrow for the tab area: the new tab waits in it";
        return;
    }
    QRect frame = geometry();
    frame.setWidth(needed);
    // The wider window stays on its screen.
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    LOG(1) << "The main window widens to show its new tab";
    setGeometry(frame);
}

QSize MainWindowController::maximumWindowSize() const
{
    QScreen *current = screen();
    if (!current || isFullscreen())
        return QSize(NoScreenSize, NoScreenSize);
    const QRect available = current->availableGeometry();
    const qreal ratio = current->devicePixelRatio();
    const int screenWidth = static_cast<int>(available.width() * ratio);
    const int screenHeight = static_cast<int>(available.height() * ratio);
    // Without sessions beside it the window is as wide as its left area.
    const bool sessionsBeside = singleClickMode() || numberOfCommunicationRows() > 0;
    return QSize(sessionsBeside ? screenWidth : MaxWidthExcludingTabs, screenHeight);
}

int MainWindowController::numberOfCommunicationRows() const
{
    const QAbstractItemModel *communications = communicationsModel();
    return communications ? communications->rowCount() : 0;
}

void MainWindowController::readStoredGeometry()
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const int y = scope.read(scope.makeKey(PositionYSetting), 0).toInt();
    const int x = scope.read(scope.makeKey(PositionXSetting), 0).toInt();
    const int height = scope.read(scope.makeKey(HeightSetting), getMinimumHeight()).toInt();
    const int width = scope.read(scope.makeKey(LeftAreaWidthSetting), MaxWidthExcludingTabs).toInt();
    const int kind = scope.read(scope.makeKey(PlacementKindSetting), 0).toInt();

    QPoint position(x, y);
    if (!position.isNull())
        moveToScreenAtPoint(this, position);
    if (kind == SecondPointPlacementKind) {
        const int secondY = scope.read(scope.makeKey(SecondPointYSetting), 0).toInt();
        const int secondX = scope.read(scope.makeKey(SecondPointXSetting), 0).toInt();
        // On another screen than the stored position, the window goes to the
        // second point's screen and the stored position no longer counts.
        moveToScreenOfPoint(QPoint(secondX, secondY), position);
    }

    setLeftAreaWidth(width);
    setCommunicationAreaWidth(
        scope.read(scope.makeKey(CommunicationAreaWidthSetting), DefaultCommunicationAreaWidth).toInt());
    m_storedPosition = position;
    m_storedSize = QSize(width, height);
    m_storedMaximised = scope.read(scope.makeKey(MaximisedSetting), false).toBool();
}

void MainWindowController::placeWindow()
{
    // A stored rectangle counts only with a size and a position other than
    // the origin, which means "none".
    const bool stored = m_storedSize.isValid() && !m_storedSize.isEmpty() && !m_storedPosition.isNull();
    const QSize size = m_storedSize.boundedTo(maximumWindowSize()).expandedTo(minimumSize());
    LOG(2) << "Main window at" << m_storedPosition << "size" << size << "stored:" << stored;
    if (stored && fitsAScreen(QRect(m_storedPosition, size))) {
        restoreWindowGeometry(this, QRect(m_storedPosition, size));
    } else {
        // The framework would show a window to centre it; whether and how
        // the main window shows is the application's choice.
        resize(size);
        centerOnOwnScreen(this);
    }
    m_normalGeometry->settle(geometry());
}

void MainWindowController::showInStoredState()
{
    // The window manager keeps the normal geometry placed before a window is
    // shown maximised, and returns to it when the user restores the window.
    if (m_storedMaximised)
        showMaximized();
    else
        QWindow::show();
}

bool MainWindowController::fitsAScreen(const QRect &rectangle)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *candidate : screens) {
        if (candidate->availableGeometry().contains(rectangle))
            return true;
    }
    return screens.size() > 1;
}

void MainWindowController::setLeftAreaWidth(int width)
{
    if (width == m_leftAreaWidth)
        return;
    m_leftAreaWidth = width;
    emit leftAreaWidthChanged(width);
}

void MainWindowController::setCommunicationAreaWidth(int width)
{
    if (width == m_communicationAreaWidth)
        return;
    m_communicationAreaWidth = width;
    emit communicationAreaWidthChanged(width);
}

void MainWindowController::setQuickValueAndNotify(int value)
{
    invokePageFunction("windowResized");
    QmlWindow::setQuickValueAndNotify(value);
}

void MainWindowController::showNewTabButtonPopup(const QPoint &anchor)
{
    if (!m_creationViewSelectionWindow) {
        LOG(4) << "No new-tab popup to show";
        return;
    }
    const QPoint global = mapToGlobal(anchor);
    m_creationViewSelectionWindow->moveToAnchor(global.x(), global.y());
}
