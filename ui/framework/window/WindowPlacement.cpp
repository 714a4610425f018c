#include "ui/framework/window/WindowPlacement.h"

#include "commscore/CoreMainWindowRecord.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/DesktopFunctions.h"
#include "platform/Log.h"
#include "ui/framework/window/PlacementRules.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/framework/window/WindowServices.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QUrlQuery>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Global stored settings.
constexpr int placementKindSetting = 47;
constexpr int uiLanguageSetting = 61;

// QML adds this marker (and a number) to the class names of the types it
// derives from C++ classes.
const char qmlClassMarker[] = "_QML_";

QStyle *applicationStyle()
{
    // Only a widget application has a style; the pure Qt Quick tools have none.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
}

// Set on a window between its being shown and its first exposure.
const char frameCheckPending[] = "_lmrs_onScreenFramePending";

// The widget whose native window this is; null for a window of its own.
QWidget *widgetOfWindow(const QWindow *window)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

class OnScreenGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Expose) || !watched->isWindowType())
            return false;
        auto *window = static_cast<QWindow *>(watched);
        const Qt::WindowType kind = window->type();
        if (!window->isTopLevel() || (kind != Qt::Window && kind != Qt::Dialog))
            return false;
        // A window that bypasses the window manager is placed by whoever
        // shows it: the tray icon, docked into the tray host's panel, stands
        // at a place inside the panel that is no place on the screen.
        if (window->flags() & Qt::BypassWindowManagerHint)
            return false;
        if (type == QEvent::Show) {
            window->setProperty(frameCheckPending, true);
            keepWindowOnScreen(window);
        } else if (window->isExposed() && window->property(frameCheckPending).toBool()) {
            window->setProperty(frameCheckPending, QVariant());
            keepWindowOnScreen(window);
        }
        return false;
    }
};

void writeIntegers(const QList<QPair<int, int>> &values)
{
    CoreSettingsBatch batch;
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    for (const auto &value : values)
        scope.write(scope.makeKey(value.first), value.second);
}

} // namespace

QRect activeScreenGeometry(QScreen **screen)
{
    QScreen *used = nullptr;
    if (QWindow *mainWindow = WindowServices::mainWindow())
        used = mainWindow->screen();
    if (!used)
        used = QGuiApplication::primaryScreen();
    if (screen)
        *screen = used;
    return used ? used->availableGeometry() : QRect();
}

int mainWindowOnScreenState()
{
    QObject *primary = WindowServices::primaryCoreObject();
    if (!primary)
        return 0;
    CoreMainWindowRecord *record = CoreMainWindowRecord::forAccount(primary);
    if (!record)
        return 0;
    const QRect window = record->rectangle();
    if (window.isNull())
        return 0;
    const QRect area = activeScreenGeometry();
    // Strict on both axes, right and bottom being the last pixel: windows
    // that only share a border column or row do not overlap.
    const bool overlaps = area.left() < window.right() && area.right() > window.left()
        && area.top() < window.bottom() && area.bottom() > window.top();
    return overlaps ? 2 : 1;
}

QPoint centeredTopLeft(QSize *outSize, const QRect &area, const QSize &size, const QRect &minimum)
{
    return PlacementRules::centeredTopLeft(outSize, area, size, minimum);
}

// `topLeft` moved so that a frame of `size` there lies on `area`; a frame
// larger than the area keeps its top-left corner on the area's.
static QPoint insideArea(const QPoint &topLeft, const QSize &size, const QRect &area)
{
    return PlacementRules::onScreenFrame(QRect(topLeft, size), QSize(), size, area).topLeft();
}

void centerOnMainWindowScreen(QWindow *window)
{
    if (!window)
        return;
    const QRect area = activeScreenGeometry();
    if (area.isEmpty())
        return;
    const QSize size = window->frameGeometry().size();
    moveWindowToPoint(window, insideArea(PlacementRules::centeredTopLeft(nullptr, area, size, QRect()), size, area));
}

void centerOnOwnScreen(QWindow *window)
{
    if (!window)
        return;
    QScreen *screen = window->screen();
    if (!screen) {
        window->setPosition(0, 0);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    window->setPosition(insideArea(PlacementRules::centeredTopLeft(nullptr, area, size, QRect()), size, area));
}

void centerWidgetOnMainWindowScreen(QWidget *widget)
{
    if (!widget)
        return;
    const QRect area = activeScreenGeometry();
    if (area.isEmpty())
        return;
    // The frame of a widget that has no native window yet is not known (Qt
    // answers a rectangle one pixel short); its size stands in for it.
    const QSize frameSize = widget->testAttribute(Qt::WA_WState_Created) ? widget->frameGeometry().size()
                                                                         : widget->size();
    const QSize size = frameSize.expandedTo(widget->sizeHint());
    widget->window()->move(insideArea(PlacementRules::centeredTopLeft(nullptr, area, size, QRect()), size, area));
}

void moveWindowToPoint(QWindow *window, const QPoint &point)
{
    if (!window)
        return;
    if (auto *qmlWindow = qobject_cast<QmlWindow *>(window)) {
        qmlWindow->moveToPoint(point);
        return;
    }
    window->setPosition(point);
}

void moveToScreenAtPoint(QWindow *window, const QPoint &point)
{
    if (!window)
        return;
    QScreen *target = QGuiApplication::screenAt(point);
    if (target && target != window->screen())
        window->setScreen(target);
}

QString windowKind(const QWindow *window)
{
    if (!window)
        return QString();
    QString kind = QString::fromLatin1(window->metaObject()->className());
    kind.remove(QLatin1String(qmlClassMarker), Qt::CaseSensitive);
    return kind;
}

void placeWindowOnScreen(QWindow *window)
{
    if (!window)
        return;
    QScreen *screen = nullptr;
    const QRect area = activeScreenGeometry(&screen);

    QList<QPoint> taken;
    QSize decoration;
    const QString kind = windowKind(window);
    if (!kind.isEmpty()) {
        QWindow *mainWindow = WindowServices::mainWindow();
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *other : windows) {
            // Hidden windows hold no place on the screen.
            if (!other || other == window || other == mainWindow || !other->isVisible()
                || other->screen() != screen)
                continue;
            const QString otherKind = windowKind(other);
            LOG(0) << "Cascade: comparing" << kind << "with" << otherKind;
            if (otherKind != kind)
                continue;
            taken.append(other->position());
            if (decoration.isNull() || decoration.isEmpty())
                decoration = other->frameGeometry().size() - other->geometry().size();
        }
    }
    moveWindowToPoint(window, PlacementRules::cascadePosition(area, window->frameGeometry().size(),
                                                              decoration, taken));
}

void restoreWindowGeometry(QWindow *window, const QRect &stored)
{
    if (!window)
        return;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary) {
        LOG(3) << "No screen to restore a window on";
        return;
    }
    QList<QRect> areas;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        areas.append(screen->availableGeometry());

    const PlacementRules::RestorePlan plan = PlacementRules::restorePlan(
        stored, areas, primary->availableGeometry(), window->frameGeometry().size(), titleBarHeight(),
        systemMenuBarHeight());
    if (plan.move)
        moveWindowToPoint(window, plan.position);
    if (plan.resize)
        window->resize(plan.size);
    if (plan.showAndCentre) {
        window->show();
        centerOnOwnScreen(window);
    }
}

QPoint clampedWindowPosition(QWindow *window)
{
    if (!window || !window->screen())
        return QPoint(0, 0);
    return PlacementRules::clampedPosition(window->geometry(), window->screen()->availableGeometry());
}

void saveWindowPlacement(int xSettingId, int ySettingId, const QPoint &position, int kind)
{
    writeIntegers({{xSettingId, position.x()}, {ySettingId, position.y()}, {placementKindSetting, kind}});
}

void ensureWindowFitsScreen(QWindow *window, int contentWidth, int contentHeight)
{
    if (!window || !window->isVisible() || window->windowStates() == Qt::WindowMaximized)
        return;
    QScreen *screen = window->screen();
    // Nothing fits into no screen; the window is left as it is.
    if (!screen)
        return;
    const QSize decoration = window->frameGeometry().size() - window->geometry().size();
    const PlacementRules::FitPlan plan = PlacementRules::fitPlan(
        window->frameGeometry(), decoration, QSize(contentWidth, contentHeight), screen->availableGeometry());
    if (plan.changeWidth)
        window->setWidth(plan.width);
    if (plan.changeHeight)
        window->setHeight(plan.height);
    if (plan.move)
        window->setFramePosition(plan.framePosition);
}

void fitWindowIntoScreen(QWindow *window)
{
    if (!window || !window->screen())
        return;
    const QSize available = window->screen()->availableSize();
    window->resize(std::min(window->width(), available.width()), std::min(window->height(), available.height()));
}

void keepWindowOnScreen(QWindow *window)
{
    if (!window || !window->screen()
        || (window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QRect frame = window->frameGeometry();
    // A window placed on another screen than the one it was made on counts
    // as on the screen it stands on.
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    const QRect area = screen->availableGeometry();
    const QSize decoration = frame.size() - window->geometry().size();
    // A client window knows its minimum itself; others keep it in the window.
    const auto *qmlWindow = qobject_cast<const QmlWindow *>(window);
    const QSize minimum = qmlWindow ? qmlWindow->minimumSize() : window->minimumSize();
    // A client window's minimum may depend on its frame, known only now.
    if (qmlWindow && minimum.isValid() && window->minimumSize() != minimum)
        window->setMinimumSize(minimum);
    const QRect fitted = PlacementRules::onScreenFrame(frame, decoration, minimum, area);
    if (fitted == frame)
        return;
    LOG(1) << "Window frame" << frame << "brought onto the screen area" << area << "as" << fitted;
    const QSize content = fitted.size() - decoration;
    if (QWidget *widget = widgetOfWindow(window)) {
        if (content != widget->size())
            widget->resize(content);
        widget->move(fitted.topLeft());
        return;
    }
    if (content != window->size())
        window->resize(content);
    if (fitted.topLeft() != frame.topLeft())
        window->setFramePosition(fitted.topLeft());
}

// Owned by the application, so gone (and installed anew) with it.
static QPointer<OnScreenGuard> &installedGuard()
{
    static QPointer<OnScreenGuard> guard;
    return guard;
}

void installOnScreenGuard()
{
    QPointer<OnScreenGuard> &installed = installedGuard();
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || installed)
        return;
    installed = new OnScreenGuard(application);
    application->installEventFilter(installed);
}

bool keepsWindowsOnScreen()
{
    return !installedGuard().isNull();
}

int titleBarHeight()
{
    QStyle *style = applicationStyle();
    return style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
}

int systemMenuBarHeight()
{
    QStyle *style = applicationStyle();
    if (!style)
        return 0;
    const QFontMetrics metrics(QApplication::font("QMenuBar"));
    return metrics.height()
        + 2 * (style->pixelMetric(QStyle::PM_MenuBarVMargin) + style->pixelMetric(QStyle::PM_MenuBarPanelWidth));
}

void bringWindowToFront(QWindow *window)
{
    if (!window || !window->handle()) {
        LOG(0) << "No native window to bring to the front";
        return;
    }
    QWindow *foreground = QGuiApplication::focusWindow();
    LOG(0) << "Bringing a window to the front; another window has the focus:"
           << (foreground && foreground != window);
    window->showNormal();
    WindowServices::desktopFunctions()->activateWindow(window);
}

void requestActivateSafe(QWindow *window)
{
    if (window && !(window->flags() & Qt::WindowDoesNotAcceptFocus))
        window->requestActivate();
}

bool setWindowTopmost(QWindow *window, bool on)
{
    if (!window)
        return false;
    return WindowServices::desktopFunctions()->setWindowTopmost(window, on);
}

QString storedLanguage()
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(uiLanguageSetting), QString()).toString();
}

QUrl localUrlWithQuery(const QString &documentPath, const QString &value)
{
    if (documentPath.isEmpty())
        return QUrl();
    QUrl url = QUrl::fromLocalFile(documentPath);
    QUrlQuery query;
    // Encoded in full, so that no value can add query items of its own.
    query.addQueryItem(QStringLiteral("context"), QString::fromLatin1(QUrl::toPercentEncoding(value)));
    query.addQueryItem(QStringLiteral("lang"), QString::fromLatin1(QUrl::toPercentEncoding(storedLanguage())));
    url.setQuery(query);
    return url;
}
