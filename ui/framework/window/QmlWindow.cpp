#include "ui/framework/window/QmlWindow.h"

#include "commscore/CoreNotifier.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuModelSync.h"
#include "platform/CheckedConnect.h"
#include "platform/DesktopFunctions.h"
#include "platform/Log.h"
#include "ui/framework/style/NativeMenuLook.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/framework/window/CallbackObject.h"
#include "ui/framework/window/PageIncubationController.h"
#include "ui/framework/window/PlacementRules.h"
#include "ui/framework/window/QmlWindowComponent.h"
#include "ui/framework/window/QmlWindowContext.h"
#include "ui/framework/window/ToolTip.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/framework/window/WindowShortcutTable.h"

#include <QAccessible>
#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QScreen>

#include <cmath>
#include <optional>
#include <utility>

namespace {

// Global stored settings.
constexpr int alwaysOnTopSetting = 97;
constexpr int qmlMenusSetting = 62;

constexpr int fullScreenDelayMs = 200;

// The core notifier's signals the window follows.
const char coreStateSignal[] = "stateChanged(bool)";
const char nonClientClickSignal[] = "nonClientAreaClicked(WId)";

const char deleteOnCloseName[] = "lmrsDeleteOnClose";
const char callbackSlotName[] = "invokeStoredCallback";

// The source menu of the QML context menu shown last, by any window.
QPointer<QMenu> &lastQmlMenuSource()
{
    static QPointer<QMenu> menu;
    return menu;
}

// The screen point of the focused item that the next context menu without a
// position opens at, shared by all windows: the request runs synchronously
// from the page, and the window that shows the menu may be another one.
std::optional<QPoint> &pendingKeyboardMenuPoint()
{
    static std::optional<QPoint> point;
    return point;
}

QVariant readGlobalSetting(int id, const QVariant &defaultValue)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(id), defaultValue);
}

// Connects a signal of `sender`, found by its signature, to a slot of the
// window. The core notifier grows its signals with the core; a signal that
// is not there is a refused connection like any other.
bool connectBySignature(QObject *sender, const char *signalSignature, QObject *receiver,
                        const char *slotSignature)
{
    if (!sender) {
        LOG(4) << "No sender for" << signalSignature;
        return false;
    }
    const int signalIndex = sender->metaObject()->indexOfSignal(signalSignature);
    const int slotIndex = receiver->metaObject()->indexOfSlot(slotSignature);
    if (signalIndex < 0 || slotIndex < 0) {
        LOG(4) << "Connection refused:" << sender->metaObject()->className() << "has no" << signalSignature;
        return false;
    }
    const QMetaObject::Connection connection =
        QObject::connect(sender, sender->metaObject()->method(signalIndex), receiver,
                         receiver->metaObject()->method(slotIndex), Qt::UniqueConnection);
    if (!connection) {
        LOG(4) << "Connection refused for" << signalSignature;
        return false;
    }
    return true;
}

} // namespace

QmlWindow::QmlWindow(bool alwaysOnTop, bool reserved, bool withShortcutTable, QWindow *parent)
    : QuickWindowBase(parent)
    , m_alwaysOnTop(alwaysOnTop)
{
    Q_UNUSED(reserved)

    // Pages call openContextMenu(null, point, false, model).
    static const bool menuTypesRegistered = [] {
        qRegisterMetaType<QMenu *>("QMenu*");
        qRegisterMetaType<MenuModel *>("MenuModel*");
        return true;
    }();
    Q_UNUSED(menuTypesRegistered)

    // No object parent: the window schedules the context's deletion itself, so
    // that the context outlives every object of the page that still runs
    // while the window goes away.
    m_context = new QmlWindowContext(rootContext());
    installEventFilter(this);

    if (withShortcutTable)
        registerApplicationShortcuts();
    addComponent(KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlW),
                 new CallbackObject([this]() { close(); }, this));

    if (alwaysOnTop || readGlobalSetting(alwaysOnTopSetting, false).toBool())
        setAlwaysOnTop(true);

    setIcon(QGuiApplication::windowIcon());
    setResizeMode(QQuickView::SizeRootObjectToView);
    m_context->setContextObject(this);

    m_windowPixelRatio = screen() ? screen()->devicePixelRatio() : 1.0;
    if (UiStyle *uiStyle = UiStyle::instance())
        uiStyle->setDevicePixelRatio(m_windowPixelRatio, false);

    QTimer::singleShot(0, this, &QmlWindow::updateWindowMetrics);
    connectWindowSignals();
}

QmlWindow::QmlWindow(QWindow *parent)
    : QmlWindow(false, false, true, parent)
{
}

QmlWindow::~QmlWindow()
{
    // A page still being made goes before the context it is made in.
    dropPageIncubation();
    emit aboutToBeDestroyed();
    closeNativePopup();
    if (QQmlEngine *qmlEngine = engine()) {
        for (const QString &id : qAsConst(m_imageProviderIds))
            qmlEngine->removeImageProvider(id);
    }
    if (m_context)
        m_context->deleteLater();
}

void QmlWindow::registerApplicationShortcuts()
{
    ActionRegistry *registry = WindowServices::actionRegistry();
    if (!registry) {
        // Tools and tests without the client's application have no actions.
        LOG(1) << "No action registry: the window has no application shortcuts";
        return;
    }
    for (const WindowShortcutTable::Entry &entry : WindowShortcutTable::entries()) {
        QAction *action = registry->action(entry.first);
        if (!action) {
            LOG(4) << "No application action" << ActionRegistry::actionIdName(entry.first)
                   << "for a window shortcut";
            continue;
        }
        const QKeySequence sequence = KeyboardShortcuts::keySequenceFor(entry.second);
        if (sequence.isEmpty()) {
            // A standard key this platform does not bind.
            LOG(1) << "No key for" << ActionRegistry::actionIdName(entry.first) << "on this platform";
            continue;
        }
        QPointer<QAction> guardedAction = action;
        addComponent(sequence,
                     new CallbackObject(
                         [guardedAction]() {
                             if (guardedAction)
                                 guardedAction->trigger();
                         },
                         this));
    }
}

void QmlWindow::connectWindowSignals()
{
    if (UiStyle *uiStyle = UiStyle::instance())
        CHECKED_CONNECT(uiStyle, &UiStyle::colorsChanged, this, &QmlWindow::styleChanged);
    else
        LOG(4) << "No style object; the window does not follow colour changes";
    CHECKED_CONNECT(this, &QQuickWindow::sceneGraphError, this, &QmlWindow::onSceneGraphError);
    CHECKED_CONNECT(qGuiApp, &QGuiApplication::screenAdded, this, &QmlWindow::screensChanged);
    CHECKED_CONNECT(qGuiApp, &QGuiApplication::screenRemoved, this, &QmlWindow::screensChanged);
    CHECKED_CONNECT(this, &QWindow::screenChanged, this, &QmlWindow::onScreenChanged, Qt::QueuedConnection);
    CHECKED_CONNECT(this, &QmlWindow::isFullscreenChanged, this, &QmlWindow::updateWindowMetrics);
    CHECKED_CONNECT(this, &QWindow::windowStateChanged, this, &QmlWindow::onWindowStateChanged);
    connectScreenSignals();
    if (CoreNotifier *notifier = WindowServices::coreNotifier())
        connectBySignature(notifier, nonClientClickSignal, this, "onNonClientClick(WId)");

    m_fullScreenTimer.setSingleShot(true);
    m_fullScreenTimer.setInterval(fullScreenDelayMs);
    CHECKED_CONNECT(&m_fullScreenTimer, &QTimer::timeout, this, &QmlWindow::showInPreviousState);
}

void QmlWindow::connectScreenSignals()
{
    QScreen *current = screen();
    if (!current) {
        LOG(4) << "Window without a screen: no screen changes followed";
        return;
    }
    CHECKED_CONNECT(current, &QScreen::logicalDotsPerInchChanged, this, &QmlWindow::onScreenMetricsChanged);
    CHECKED_CONNECT(current, &QScreen::physicalDotsPerInchChanged, this, &QmlWindow::onScreenMetricsChanged);
}

QQmlContext *QmlWindow::windowContext() const
{
    return m_context.data();
}

// Tells its window when the page it makes is ready or has failed. The
// window hears of it in a later turn: the incubator must not go while it
// reports.
class QmlWindow::PageIncubator : public QQmlIncubator
{
public:
    explicit PageIncubator(QmlWindow *window)
        : QQmlIncubator(QQmlIncubator::Asynchronous)
        , m_window(window)
    {
    }

    // The page's root object once made, whether or not the page completes.
    QObject *madeObject() const { return m_made.data(); }

protected:
    void setInitialState(QObject *object) override { m_made = object; }

    void statusChanged(Status status) override
    {
        if (status != Ready && status != Error)
            return;
        QmlWindow *window = m_window;
        if (!QMetaObject::invokeMethod(
                window, [window] { window->onPageIncubated(); }, Qt::QueuedConnection))
            LOG(4) << "The window cannot be told that its page was made";
    }

private:
    QmlWindow *m_window;
    QPointer<QObject> m_made;
};

QmlWindowComponent *QmlWindow::pageComponent(const QString &url)
{
    QQmlEngine *qmlEngine = engine();
    if (!qmlEngine || !m_context) {
        LOG(4) << "No engine or context to load" << url;
        return nullptr;
    }
    // A page being made for an earlier load is dropped.
    dropPageIncubation();
    if (m_incubatedComponent)
        delete m_incubatedComponent.data();
    auto *component = new QmlWindowComponent(qmlEngine, QUrl(url), this);
    if (component->isError()) {
        LOG(4) << "Page" << url << "cannot be loaded:" << component->errorString();
        const QList<QQmlError> errors = component->errors();
        for (const QQmlError &error : errors)
            LOG(4) << error.toString();
        delete component;
        return nullptr;
    }
    return component;
}

bool QmlWindow::showPage(const QUrl &url, QmlWindowComponent *component, QObject *page)
{
    if (!page) {
        // Errors while the page is made (a failing binding of a required
        // object, a missing type in a sub-component) end the load as well.
        LOG(4) << "Page" << url.toString() << "cannot be created:" << component->errorString();
        const QList<QQmlError> errors = component->errors();
        for (const QQmlError &error : errors)
            LOG(4) << error.toString();
        delete component;
        return false;
    }
    page->setParent(this);
    setContent(url, component, page);
    emit pageItemChanged();
    return true;
}

bool QmlWindow::loadPage(const QString &url, bool fitToPage)
{
    QmlWindowComponent *component = pageComponent(url);
    if (!component)
        return false;
    if (!showPage(QUrl(url), component, component->create(m_context)))
        return false;

    if (!fitToPage)
        return true;

    QQuickItem *root = rootObject();
    if (!root) {
        LOG(4) << "Page" << url << "has no root item to size the window by";
        return false;
    }
    int height = qRound(root->height());
    if (QScreen *current = screen())
        height = std::min(height, current->availableGeometry().height() - titleBarHeight());
    QSize size(static_cast<int>(root->width()), height);
    const QSize minimum = minimumSize();
    if (size.isEmpty())
        size = minimum;
    else
        size = size.expandedTo(minimum);
    if (size.isValid() && !size.isEmpty())
        resize(size);
    updateWindowMetrics();
    return true;
}

bool QmlWindow::loadPageAsynchronously(const QString &url)
{
    QmlWindowComponent *component = pageComponent(url);
    if (!component)
        return false;
    // The window may be closed before its page is made, and so before it
    // shows: without a native window close() would not reach it at all.
    if (!handle())
        create();
    m_incubatedComponent = component;
    m_incubator = std::make_unique<PageIncubator>(this);
    component->create(*m_incubator, m_context);
    return true;
}

void QmlWindow::dropPageIncubation()
{
    if (!m_incubator)
        return;
    // Cleared first: deleting the incubator alone leaves its partly made
    // objects behind. Clearing a creation under way still leaves the engine
    // counting it, which holds back the warnings of failed bindings: a
    // window that loads asynchronously finishes its page instead, first
    // thing in its own destructor (abandonPage).
    m_incubator->clear();
    m_incubator.reset();
}

void QmlWindow::abandonPage()
{
    if (!m_incubator)
        return;
    if (m_incubator->isLoading())
        m_incubator->forceCompletion();
    QObject *made = m_incubator->isReady() ? m_incubator->object() : m_incubator->madeObject();
    m_incubator.reset();
    delete made;
    if (m_incubatedComponent)
        delete m_incubatedComponent.data();
}

bool QmlWindow::isPageLoading() const
{
    return m_incubator != nullptr;
}

void QmlWindow::whenPageReady(QObject *context, std::function<void()> step)
{
    if (!isPageLoading()) {
        step();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &QmlWindow::pageLoaded, context, [connection, step = std::move(step)] {
        QObject::disconnect(*connection);
        step();
    });
}

void QmlWindow::onPageIncubated()
{
    // A later load may have replaced the page this report was about.
    if (!m_incubator || m_incubator->isLoading() || m_incubator->isNull())
        return;
    const std::unique_ptr<PageIncubator> incubator = std::move(m_incubator);
    QmlWindowComponent *component = m_incubatedComponent.data();
    m_incubatedComponent.clear();
    if (incubator->isError()) {
        LOG(4) << "Page" << (component ? component->url().toString() : QString()) << "cannot be created";
        const QList<QQmlError> errors = incubator->errors();
        for (const QQmlError &error : errors)
            LOG(4) << error.toString();
        // A page that failed after its root was made (a required property
        // left unset) is not the incubator's to delete.
        delete incubator->madeObject();
        delete component;
        emit pageLoaded(false);
        return;
    }
    // Ready: the page is the window's now, not the incubator's.
    QObject *page = incubator->object();
    if (!component || !showPage(component->url(), component, page)) {
        delete page;
        emit pageLoaded(false);
        return;
    }
    emit pageLoaded(true);
}

void QmlWindow::setContextProperty(const QString &name, QObject *value)
{
    if (!m_context)
        return;
    m_context->setContextProperty(name, value);
}

void QmlWindow::addImageProvider(const QString &id, QQmlImageProviderBase *provider)
{
    QQmlEngine *qmlEngine = engine();
    if (!qmlEngine || !provider) {
        LOG(4) << "Image provider" << id << "not added: no engine or no provider";
        return;
    }
    if (qmlEngine->imageProvider(id)) {
        // Removing it later would take another window's provider away.
        LOG(4) << "Image provider" << id << "exists already; not added";
        return;
    }
    qmlEngine->addImageProvider(id, provider);
    m_imageProviderIds.append(id);
}

void QmlWindow::addComponent(const QKeySequence &sequence, QObject *handler)
{
    if (m_shortcuts.contains(sequence)) {
        LOG(4) << "Shortcut" << sequence.toString() << "has a handler already";
        return;
    }
    m_shortcuts.insert(sequence, QPointer<QObject>(handler));
    if (!m_shortcuts.contains(sequence))
        LOG(4) << "Shortcut" << sequence.toString() << "not registered";
}

bool QmlWindow::tooltipsShown() const
{
    return ToolTip::tooltipsShownFor(ToolTip::signedInAccount());
}

bool QmlWindow::hasShortcut(const QKeySequence &sequence) const
{
    const auto found = m_shortcuts.constFind(sequence);
    return found != m_shortcuts.constEnd() && found.value();
}

TextFieldActionsHandler *QmlWindow::ensureTextFieldActionsHandler(TextFieldActionsHandler *handler)
{
    if (!handler)
        handler = new TextFieldActionsHandler(this);
    if (handler != m_textFieldActionsHandler) {
        m_textFieldActionsHandler = handler;
        emit textFieldActionsHandlerChanged();
    }
    return handler;
}

TextFieldActionsHandler *QmlWindow::textFieldActionsHandler() const
{
    return m_textFieldActionsHandler.data();
}

QObject *QmlWindow::textFieldActionsHandlerObject() const
{
    return m_textFieldActionsHandler.data();
}

bool QmlWindow::reshow(bool ask)
{
    if (!ask || !isVisible())
        return false;
    const Qt::WindowStates states = windowStates();
    hide();
    setWindowStates(states);
    setVisible(true);
    return true;
}

void QmlWindow::moveToPoint(const QPoint &point)
{
    moveToScreenAtPoint(this, point);
    setPosition(point);
}

void QmlWindow::moveToScreenOfPoint(const QPoint &target, QPoint &remembered)
{
    QScreen *targetScreen = QGuiApplication::screenAt(target);
    QScreen *rememberedScreen = QGuiApplication::screenAt(remembered);
    if (targetScreen && rememberedScreen && targetScreen != rememberedScreen) {
        setScreen(targetScreen);
        remembered = QPoint(0, 0);
    }
}

void QmlWindow::setQuickValueAndNotify(int value)
{
    setColor(QColor::fromRgba(static_cast<QRgb>(value)));
    emit quickValueChanged();
}

void QmlWindow::setAltPressed(bool pressed)
{
    if (pressed == m_altPressed)
        return;
    m_altPressed = pressed;
    emit altPressedChanged();
}

bool QmlWindow::hasCoreEvents() const
{
    return false;
}

QSize QmlWindow::minimumSize() const
{
    return QSize();
}

QSize QmlWindow::maximumSize() const
{
    // The largest size a window may have.
    return QSize(16777215, 16777215);
}

const char *QmlWindow::deleteOnCloseProperty()
{
    return deleteOnCloseName;
}

void QmlWindow::announceImageProvidersChanged()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (auto *qmlWindow = qobject_cast<QmlWindow *>(window))
            emit qmlWindow->imageProvidersChanged();
    }
}

QObject *QmlWindow::style() const
{
    return UiStyle::instance();
}

QObject *QmlWindow::themedIcons() const
{
    return ThemedIconLoader::instance();
}

QObject *QmlWindow::windowGrabImages() const
{
    return WindowServices::windowGrabImages();
}

QObject *QmlWindow::avatarImages() const
{
    return WindowServices::avatarImages();
}

// --- context menus ------------------------------------------------------

void QmlWindow::closeContextMenu()
{
    // Later, not now: the entry chosen in the QML menu runs its action
    // through a queued call that reaches it only after the menu closed.
    QPointer<QMenu> &source = lastQmlMenuSource();
    if (source && source->property(deleteOnCloseName).toBool())
        source->deleteLater();
}

void QmlWindow::setKeyboardMenuPoint(const QPoint &point)
{
    std::optional<QPoint> &pending = pendingKeyboardMenuPoint();
    if (point.isNull()) {
        pending.reset();
        return;
    }
    // A focused item scrolled or moved off the screen still gets its menu
    // where the user can see it.
    const QPoint global = mapToGlobal(point);
    QScreen *target = QGuiApplication::screenAt(global);
    if (!target)
        target = screen();
    if (!target) {
        pending = global;
        return;
    }
    const QRect area = target->availableGeometry();
    pending = QPoint(qBound(area.left(), global.x(), area.right()), qBound(area.top(), global.y(), area.bottom()));
}

QRect QmlWindow::menuArea() const
{
    const QRect whole(QPoint(0, 0), size());
    const QScreen *target = screen();
    if (!target)
        return whole;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    QRect area = target->availableGeometry().translated(-origin) & whole;
    if (area.isEmpty())
        return whole;
    // The client's windows that stay on top (the notifications at the
    // screen's corner) would cover the menu: it keeps to the largest part
    // beside them.
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (const QWindow *other : windows) {
        if (other == this || !other->isVisible() || !(other->flags() & Qt::WindowStaysOnTopHint))
            continue;
        const QRect covered = other->geometry().translated(-origin);
        if (!area.intersects(covered))
            continue;
        const QRect parts[] = {QRect(area.left(), area.top(), area.width(), covered.top() - area.top()),
                               QRect(area.left(), covered.bottom() + 1, area.width(), area.bottom() - covered.bottom()),
                               QRect(area.left(), area.top(), covered.left() - area.left(), area.height()),
                               QRect(covered.right() + 1, area.top(), area.right() - covered.right(), area.height())};
        QRect largest;
        for (const QRect &part : parts) {
            if (part.isValid() && part.width() * part.height() > largest.width() * largest.height())
                largest = part;
        }
        if (largest.isEmpty())
            continue;
        area = largest;
    }
    return area;
}

QPoint QmlWindow::takeMenuPosition(const QPoint &pos)
{
    const std::optional<QPoint> keyboard = std::exchange(pendingKeyboardMenuPoint(), std::nullopt);
    if (!pos.isNull() || !keyboard)
        return pos;
    const QPoint local = mapFromGlobal(*keyboard);
    // (0, 0) would mean the cursor.
    return local.isNull() ? QPoint(1, 0) : local;
}

void QmlWindow::openContextMenu(QMenu *menu, const QPoint &requested, bool deleteMenu, MenuModel *model)
{
    const QPoint pos = takeMenuPosition(requested);
    if (menu && lastQmlMenuSource())
        LOG(4) << "A QML context menu is still open";

    bool nothingToShow = false;
    if (menu)
        nothingToShow = menu->actions().isEmpty() || (model && model->summaryTest(false));
    else
        nothingToShow = !model || model->summaryTest(false);
    if (nothingToShow) {
        LOG(4) << "Context menu with nothing to show; menu given:" << (menu != nullptr)
               << "model given:" << (model != nullptr);
        if (deleteMenu && menu)
            delete menu;
        return;
    }

    if (readGlobalSetting(qmlMenusSetting, true).toBool())
        showQmlMenu(menu, pos, deleteMenu, model);
    else
        showNativeMenu(menu, pos, deleteMenu, model);
}

void QmlWindow::showQmlMenu(QMenu *menu, const QPoint &pos, bool deleteMenu, MenuModel *model)
{
    // A model the window built for an earlier menu goes now, unless it is
    // the one to show again.
    if (m_menuModel && m_menuModel->parent() == this && m_menuModel != model)
        delete m_menuModel.data();

    if (model) {
        m_menuModel = model;
    } else {
        m_menuModel = MenuModel::fromActions(menu, this);
        CHECKED_CONNECT(m_menuModel.data(), &QObject::destroyed, this, &QmlWindow::menuModelChanged);
        if (deleteMenu && menu)
            CHECKED_CONNECT(m_menuModel.data(), &QObject::destroyed, menu, &QObject::deleteLater);

        menu->setProperty(deleteOnCloseName, deleteMenu);
        closeContextMenu();
        lastQmlMenuSource() = menu;
        // The source never shows; closing it means closing the QML menu.
        menu->installEventFilter(this);
    }
    emit menuModelChanged();
    emit openQmlMenu(pos);
}

void QmlWindow::showNativeMenu(QMenu *menu, const QPoint &pos, bool deleteMenu, MenuModel *model)
{
    if (!menu) {
        menu = new QMenu();
        new MenuModelSync(model, menu, -1);
        deleteMenu = true;
    }
    // The menu and its submenus (windows of their own, which do not inherit
    // it) take the style's colours and the font of the window's pages, and
    // keep them while the style changes.
    QList<QMenu *> menus = menu->findChildren<QMenu *>();
    menus.prepend(menu);
    for (QMenu *each : qAsConst(menus))
        NativeMenuLook::apply(each);
    const QPoint globalPos = pos.isNull() ? QCursor::pos() : mapToGlobal(pos);
    if (deleteMenu)
        CHECKED_CONNECT(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);

    menu->popup(globalPos);
    m_nativePopup = menu;

    CHECKED_CONNECT(menu, &QMenu::aboutToHide, this, &QmlWindow::stopPopupTracking);
    // Moving or resizing the window closes the popup, which would otherwise
    // hang where the window was.
    CHECKED_CONNECT(this, &QWindow::xChanged, this, &QmlWindow::closeNativePopup, Qt::UniqueConnection);
    CHECKED_CONNECT(this, &QWindow::yChanged, this, &QmlWindow::closeNativePopup, Qt::UniqueConnection);
    CHECKED_CONNECT(this, &QWindow::widthChanged, this, &QmlWindow::closeNativePopup, Qt::UniqueConnection);
    CHECKED_CONNECT(this, &QWindow::heightChanged, this, &QmlWindow::closeNativePopup, Qt::UniqueConnection);
}

void QmlWindow::closeNativePopup()
{
    if (m_nativePopup)
        m_nativePopup->close();
}

void QmlWindow::stopPopupTracking()
{
    disconnect(this, &QWindow::xChanged, this, &QmlWindow::closeNativePopup);
    disconnect(this, &QWindow::yChanged, this, &QmlWindow::closeNativePopup);
    disconnect(this, &QWindow::widthChanged, this, &QmlWindow::closeNativePopup);
    disconnect(this, &QWindow::heightChanged, this, &QmlWindow::closeNativePopup);
}

void QmlWindow::notifyAccessibility(QQuickItem *item)
{
    if (!item || !QAccessible::isActive())
        return;
    QAccessibleEvent focusEvent(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focusEvent);
    QAccessibleEvent nameEvent(item, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameEvent);
}

// --- activation and always on top ----------------------------------------

void QmlWindow::activateForeground()
{
    if (!handle()) {
        LOG(4) << "Window cannot come to the front: it has no native window";
        return;
    }
    WindowServices::desktopFunctions()->activateWindow(this);
}

bool QmlWindow::setAlwaysOnTop(bool on)
{
    if (!setWindowTopmost(this, on)) {
        LOG(3) << "The desktop refused to change the always-on-top state to" << on;
        return false;
    }
    if (on != m_alwaysOnTop) {
        m_alwaysOnTop = on;
        emit alwaysOnTopChanged(on);
    }
    return true;
}

void QmlWindow::show()
{
    showAndActivate(false);
}

void QmlWindow::showAndActivate(bool forceForeground)
{
    // The title may name a contact: the log names the kind of window.
    LOG(1) << "Showing window" << metaObject()->className() << "force foreground:" << forceForeground;
    if (!isVisible())
        QuickWindowBase::show();
    if (windowStates() == Qt::WindowMinimized)
        showNormal();
    raise();
    // A window that takes no focus (a notification) is shown, never
    // activated: it must not take the keyboard from where the user types.
    if (flags() & Qt::WindowDoesNotAcceptFocus)
        return;
    requestActivate();

    QWindow *foreground = QGuiApplication::focusWindow();
    LOG(1) << "Foreground window is this one:" << (foreground == this);
    if (forceForeground && foreground != this) {
        LOG(1) << "Taking the foreground from another window";
        forceForegroundWindow();
        raise();
        requestActivate();
    }
}

void QmlWindow::forceForegroundWindow()
{
    if (!handle()) {
        LOG(1) << "No native window to bring to the foreground";
        return;
    }
    // The desktop functions stand for the system's foreground tricks.
    WindowServices::desktopFunctions()->activateWindow(this);
    LOG(1) << "Foreground requested";
}

// --- full screen -----------------------------------------------------------

void QmlWindow::setFullscreen(bool fullScreen, bool internal)
{
    const Qt::WindowStates states = windowStates();
    if (fullScreen && !m_isFullscreen)
        m_preFullScreenState = states;
    LOG(2) << "Full screen requested:" << fullScreen << "internal:" << internal;
    if (states.testFlag(Qt::WindowFullScreen) != fullScreen || internal) {
        m_requestedFullScreen = fullScreen;
        m_fullScreenForced = internal;
        m_fullScreenTimer.start();
    }
}

void QmlWindow::setFullscreen(bool fullScreen)
{
    setFullscreen(fullScreen, false);
}

void QmlWindow::showFullScreenNow()
{
    m_fullScreenTimer.stop();
    if (!m_isFullscreen)
        m_preFullScreenState = windowStates();
    m_requestedFullScreen = true;
    m_fullScreenForced = false;
    showFullScreen();
}

void QmlWindow::forgetFullScreenRequest()
{
    m_fullScreenTimer.stop();
    m_requestedFullScreen = false;
    m_fullScreenForced = false;
}

void QmlWindow::showInPreviousState()
{
    if (m_requestedFullScreen)
        showFullScreen();
    else if (m_preFullScreenState == Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
}

void QmlWindow::onWindowStateChanged(Qt::WindowState state)
{
    Q_UNUSED(state)
    // The signal carries one state; the window's full set of flags counts.
    const Qt::WindowStates states = windowStates();
    const bool full = states.testFlag(Qt::WindowFullScreen);
    if (full != m_isFullscreen) {
        m_isFullscreen = full;
        emit isFullscreenChanged(full);
        if (m_requestedFullScreen != m_isFullscreen && !m_fullScreenForced) {
            // Something else changed the state against the last request:
            // apply the request once more.
            LOG(2) << "Window state contradicts the full-screen request; applying it again";
            m_fullScreenForced = true;
            setFullscreen(m_requestedFullScreen, true);
        }
    }
    const bool maximized = states.testFlag(Qt::WindowMaximized);
    if (maximized != m_isMaximized) {
        m_isMaximized = maximized;
        emit isMaximizedChanged(maximized);
    }
}

// --- metrics and screens ---------------------------------------------------

void QmlWindow::updateWindowMetrics()
{
    applySizeConstraints();
    updatePixelRatio();
}

void QmlWindow::applySizeConstraints()
{
    const QSize minimum = minimumSize();
    const QSize maximum = maximumSize();
    setMinimumSize(minimum);
    setMaximumSize(maximum);
    QSize target = size();
    if (minimum.isValid())
        target = target.expandedTo(minimum);
    target = target.boundedTo(maximum);
    if (target == size())
        return;
    if (position() == QPoint(0, 0))
        resize(target);
    else
        setGeometry(QRect(position(), target));
}

void QmlWindow::updatePixelRatio()
{
    const double ratio = screen() ? screen()->devicePixelRatio() : m_windowPixelRatio;
    if (qFuzzyCompare(ratio, m_windowPixelRatio))
        return;
    m_windowPixelRatio = ratio;
    emit windowPixelRatioChanged();
    if (UiStyle *uiStyle = UiStyle::instance())
        uiStyle->setDevicePixelRatio(ratio, true);
}

void QmlWindow::onScreenChanged(QScreen *newScreen)
{
    Q_UNUSED(newScreen)
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *each : screens)
        disconnect(each, nullptr, this, nullptr);
    connectScreenSignals();
    updatePixelRatio();
    emit screensChanged();
}

void QmlWindow::onScreenMetricsChanged()
{
    updateWindowMetrics();
    emit screenMetricsChanged();
}

QSize QmlWindow::scaledSize(const QSize &size, const QSize &bounds) const
{
    return size.scaled(bounds, Qt::KeepAspectRatio);
}

void QmlWindow::ensureWindowFitsScreen(const QSize &contentSize)
{
    ::ensureWindowFitsScreen(this, contentSize.width(), contentSize.height());
}

void QmlWindow::positionWindowToCenter()
{
    centerOnOwnScreen(this);
}

QPoint QmlWindow::mapToGlobalCoordinates(const QPoint &point) const
{
    return mapToGlobal(point);
}

QPoint QmlWindow::submenuPosition(const QRectF &menuRect, qreal entryTop, const QSizeF &sizeF) const
{
    const QRect menu = menuRect.toAlignedRect();
    const QSize size = sizeF.toSize();
    const QRect globalMenu(mapToGlobal(menu.topLeft()), menu.size());
    QScreen *menuScreen = QGuiApplication::screenAt(globalMenu.center());
    if (!menuScreen)
        menuScreen = screen();
    const QRect area = menuScreen ? menuScreen->availableGeometry() : globalMenu.united(QRect(QPoint(), size));
    return PlacementRules::submenuPosition(globalMenu, mapToGlobal(QPoint(0, qRound(entryTop))).y(), size,
                                           area);
}

void QmlWindow::setWindowToCorrectScreen(const QSize &contentSize)
{
    QScreen *underWindow = QGuiApplication::screenAt(position());
    if (underWindow && underWindow != screen())
        setScreen(underWindow);
    ensureWindowFitsScreen(contentSize);
}

// --- core and scene graph -------------------------------------------------

void QmlWindow::connectApplicationSignal()
{
    if (!isActive())
        return;
    if (!WindowServices::isInstalled()) {
        LOG(4) << "No application to follow the core state of";
        return;
    }
    CoreNotifier *notifier = WindowServices::coreNotifier();
    if (!notifier) {
        LOG(4) << "No core notifier to follow";
        return;
    }
    disconnect(notifier, nullptr, this, SLOT(onCoreStateChanged(bool)));
    connectBySignature(notifier, coreStateSignal, this, "onCoreStateChanged(bool)");
}

bool QmlWindow::onCoreStateChanged(bool state)
{
    Q_UNUSED(state)
    return false;
}

void QmlWindow::onNonClientClick(WId window)
{
    if (handle() && window == winId())
        emit ncAreaClicked();
}

void QmlWindow::onSceneGraphError(QQuickWindow::SceneGraphError error, const QString &message)
{
    LOG(4) << "Scene graph error" << static_cast<int>(error) << message;
    if (error == QQuickWindow::ContextNotAvailable && !WindowServices::promptForAccount())
        LOG(4) << "No application to show the account prompt";
}

// --- events -----------------------------------------------------------------

bool QmlWindow::canClose()
{
    return true;
}

bool QmlWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_altAlone = false;
        closeNativePopup();
        break;
    case QEvent::WindowStateChange:
        closeNativePopup();
        break;
    case QEvent::KeyPress: {
        // Alt pressed and let go alone takes the keyboard to the menu bar
        // (altPressed); any key clears it again.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat())
            m_altAlone = key->key() == Qt::Key_Alt;
        setAltPressed(false);
        break;
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat() && m_altAlone) {
            m_altAlone = false;
            setAltPressed(true);
        }
        break;
    }
    case QEvent::Show:
        // The frame drawn as the window is exposed in this turn gets the turn
        // to itself, without a slice of another window's page before it.
        if (PageIncubationController *incubation = PageIncubationController::of(engine()))
            incubation->holdSliceForFrame();
        break;
    case QEvent::Leave:
        emit leaveEvent();
        break;
    case QEvent::LanguageChange:
        emit languageChanged();
        event->accept();
        break;
    case QEvent::Close: {
        event->setAccepted(canClose());
        // The base handling lets the page's closing handler refuse the close
        // as well; only a close that is still accepted afterwards ends the
        // window.
        const bool handled = QuickWindowBase::event(event);
        if (event->isAccepted())
            deleteLater();
        return handled;
    }
    default:
        break;
    }
    return QuickWindowBase::event(event);
}

bool QmlWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && watched != this && watched == lastQmlMenuSource().data()) {
        emit closeQmlMenu();
        return QuickWindowBase::eventFilter(watched, event);
    }
    if (watched == this && event->type() == QEvent::KeyPress) {
        for (const QKeySequence &sequence :
             KeyboardShortcuts::sequencesForKeyPress(*static_cast<QKeyEvent *>(event))) {
            const auto found = m_shortcuts.constFind(sequence);
            if (found == m_shortcuts.constEnd() || !found.value())
                continue;
            // Queued: the page receives the key first.
            if (!QMetaObject::invokeMethod(found.value().data(), callbackSlotName, Qt::QueuedConnection))
                LOG(4) << "Shortcut handler for" << sequence.toString() << "cannot be run";
            break;
        }
    }
    // Never consumed: the page still receives the key.
    return QuickWindowBase::eventFilter(watched, event);
}

void QmlWindow::exposeEvent(QExposeEvent *event)
{
    if (isExposed() && m_firstExposePending) {
        m_firstExposePending = false;
        // A one-pixel move and back makes the window system lay the window
        // out once it is really on the screen.
        QTimer::singleShot(0, this, [this]() {
            const QPoint at = position();
            setPosition(at.x(), at.y() + 1);
            setPosition(at);
            // The window system may not have moved the window yet when it
            // was brought onto the screen: the position read here can be
            // the one it had before, and the frame is put back on the screen.
            if (keepsWindowsOnScreen())
                keepWindowOnScreen(this);
        });
    }
    QuickWindowBase::exposeEvent(event);
}

void QmlWindow::focusOutEvent(QFocusEvent *event)
{
    QuickWindowBase::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) {
        emit menuBarFocusOut(Qt::OtherFocusReason);
        emit focusLost();
    }
}

void QmlWindow::mousePressEvent(QMouseEvent *event)
{
    QuickWindowBase::mousePressEvent(event);
    emit menuBarFocusOut(Qt::MouseFocusReason);
}
