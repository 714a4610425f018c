#pragma once

#include "menus/model/MenuModel.h"
#include "ui/framework/window/QuickWindowBase.h"

#include <QKeySequence>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QMenu;
class QQmlContext;
class QQmlImageProviderBase;
class QQuickItem;
class QScreen;
class QmlWindowComponent;
class TextFieldActionsHandler;

// The base of every top-level QML window of the client. The window shows one
// page on the shared QML engine, in a QML context of its own (a child of the
// engine's root context) whose context object is the window: the page sees
// every property, invokable and signal of the window (and of its subclass)
// unqualified, the window itself as `rootWindow` and `rootView`, the style as
// `newLmrsStyle` and the themed icons as `brandedImgs`. Controllers publish
// further objects with setContextProperty before they load the page.
//
// Beyond that every window answers the application's keyboard shortcuts,
// follows the always-on-top setting, switches full screen 200 ms after a
// request (and back to the state before), tracks its screen's pixel ratio,
// shows context menus as QML menus or as native popups (stored setting 62),
// and deletes itself when it is closed and canClose() agrees.
class QmlWindow : public QuickWindowBase
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysOnTop READ isAlwaysOnTop WRITE setAlwaysOnTop NOTIFY alwaysOnTopChanged)
    Q_PROPERTY(bool isFullscreen READ isFullscreen NOTIFY isFullscreenChanged)
    Q_PROPERTY(bool isMaximized READ isMaximized NOTIFY isMaximizedChanged)
    Q_PROPERTY(double windowPixelRatio READ windowPixelRatio NOTIFY windowPixelRatioChanged)
    Q_PROPERTY(QString languageChangeProperty READ languageChangeProperty NOTIFY languageChanged)
    Q_PROPERTY(QObject *rootWindow READ rootWindow CONSTANT)
    Q_PROPERTY(QObject *rootView READ rootView CONSTANT)
    Q_PROPERTY(QQuickItem *pageItem READ rootObject NOTIFY pageItemChanged)
    Q_PROPERTY(QObject *newLmrsStyle READ style NOTIFY styleChanged)
    Q_PROPERTY(QObject *brandedImgs READ themedIcons CONSTANT)
    Q_PROPERTY(QObject *windowGrabImages READ windowGrabImages NOTIFY imageProvidersChanged)
    Q_PROPERTY(QObject *avatarImages READ avatarImages NOTIFY imageProvidersChanged)
    Q_PROPERTY(QObject *textFieldActionsHandler READ textFieldActionsHandlerObject NOTIFY textFieldActionsHandlerChanged)
    Q_PROPERTY(bool altPressed READ isAltPressed WRITE setAltPressed NOTIFY altPressedChanged)
    Q_PROPERTY(QObject *menuModel READ menuModelObject NOTIFY menuModelChanged)

public:
    // `reserved` has no effect. `withShortcutTable` asks for the application
    // shortcuts of the window shortcut table; Ctrl+W closes every window.
    QmlWindow(bool alwaysOnTop, bool reserved, bool withShortcutTable, QWindow *parent);
    // The form QML creates: not always on top, with the shortcut table.
    explicit QmlWindow(QWindow *parent = nullptr);
    ~QmlWindow() override;

    // The window's own context (null once it is gone).
    QQmlContext *windowContext() const;

    // Loads one page into the window's context and shows it as the window's
    // content. With fitToPage the window takes the page's size (its height at
    // most the screen's available height less the title bar, each dimension
    // at least minimumSize()). False, with every error logged, when the page
    // cannot be made; the window then stays empty.
    bool loadPage(const QString &url, bool fitToPage = false);
    // Starts making the page in slices between the event loop's turns, so
    // that a window that many events open at once (a call, its notification)
    // never holds the GUI thread for a whole page. The window stays empty
    // until pageLoaded(true); pageLoaded(false), with every error logged,
    // when the page cannot be made. False (and no signal) when the page's
    // component cannot be had at once. A second load while one runs drops
    // the first.
    bool loadPageAsynchronously(const QString &url);
    // Whether a page is being made asynchronously.
    bool isPageLoading() const;
    // Ends a page still being made, for a window about to go: the page is
    // finished at once and dropped. A window that loads its page
    // asynchronously calls it first thing in its destructor, while all of
    // what the page reads still exists (the base destructor can only clear
    // the creation, which leaves the engine counting it).
    void abandonPage();
    // Runs `step` now when no page is being made, else once when it is made
    // or has failed; never when `context` goes first.
    void whenPageReady(QObject *context, std::function<void()> step);
    // Publishes an object in the window's context; nothing once it is gone.
    // The window does not own the object.
    void setContextProperty(const QString &name, QObject *value);
    // Adds an image provider to the shared engine; the window removes it
    // again when it is destroyed. An id already in use is logged and refused.
    void addImageProvider(const QString &id, QQmlImageProviderBase *provider);
    // Runs `handler`'s callback (CallbackObject) after a key press of
    // `sequence` has reached the page. The first handler of a sequence stays.
    void addComponent(const QKeySequence &sequence, QObject *handler);
    // Whether a handler of the window answers `sequence`.
    bool hasShortcut(const QKeySequence &sequence) const;
    // Keeps `handler` as the window's text-field actions handler, or makes
    // one owned by the window for null; returns the handler in use.
    TextFieldActionsHandler *ensureTextFieldActionsHandler(TextFieldActionsHandler *handler);
    TextFieldActionsHandler *textFieldActionsHandler() const;

    // Hides the window and shows it again in its previous state; false when
    // not asked to or when the window is not visible.
    bool reshow(bool ask);
    // Changes to the screen under the point, then moves there.
    void moveToPoint(const QPoint &point);
    // When the screens under `target` and `remembered` differ, moves the
    // window to the screen under `target` and clears `remembered`.
    void moveToScreenOfPoint(const QPoint &target, QPoint &remembered);
    // Passes one value (the clear colour, as ARGB) to the view and emits
    // quickValueChanged.
    virtual void setQuickValueAndNotify(int value);

    // A full-screen request waits for its 200 ms to pass.
    bool isFullScreenChangePending() const { return m_fullScreenTimer.isActive(); }
    // For windows that exist only to be full screen: enters full screen at
    // once and takes that as the window's request; forgetFullScreenRequest
    // drops a change still waiting and takes "not full screen" as the
    // request, for a window that hides in place of leaving full screen.
    void showFullScreenNow();
    void forgetFullScreenRequest();

    bool isAlwaysOnTop() const { return m_alwaysOnTop; }
    bool isFullscreen() const { return m_isFullscreen; }
    bool isMaximized() const { return m_isMaximized; }
    double windowPixelRatio() const { return m_windowPixelRatio; }
    QString languageChangeProperty() const { return QString(); }
    QObject *rootWindow() { return this; }
    QObject *rootView() { return this; }
    bool isAltPressed() const { return m_altPressed; }
    void setAltPressed(bool pressed);
    MenuModel *menuModel() const { return m_menuModel.data(); }

    // The point (window coordinates) of the item with the keyboard focus,
    // given just before a context menu is asked for by the keyboard (the
    // Menu key or Shift+F10): the next menu that comes without a position
    // opens there, once, whichever window shows it (the busy-lamp window's
    // menus show in the main window). Kept in screen coordinates, inside the
    // available area of its screen. (0, 0) forgets a point not used.
    Q_INVOKABLE void setKeyboardMenuPoint(const QPoint &point);
    // The part of the window (window coordinates) that lies on its screen's
    // available area, clear of the client's windows that stay on top (the
    // largest part beside each): context menus stay inside it, so that a
    // window reaching past the screen's edge keeps its menus fully on the
    // screen and no notification covers them. The whole window when its
    // screen is unknown or the window is off the screen.
    Q_INVOKABLE QRect menuArea() const;

    // Whether the pages' tooltips show: the signed-in account's "Show
    // tooltips" setting, read at each call (the controls' tooltip asks as it
    // opens).
    Q_INVOKABLE bool tooltipsShown() const;

    // Whether the core holds events for the window's content; false unless
    // a window overrides it.
    virtual bool hasCoreEvents() const;

    // The window's size bounds; subclasses with a minimum or maximum size
    // override them (applied by updateWindowMetrics).
    virtual QSize minimumSize() const;
    virtual QSize maximumSize() const;

    // Tells every QML window that the image provider objects it publishes
    // (avatarImages, windowGrabImages) were replaced.
    static void announceImageProvidersChanged();

    // Name of the dynamic property that marks a context menu's source menu
    // for deletion when the QML menu closes.
    static const char *deleteOnCloseProperty();

signals:
    void isFullscreenChanged(bool fullScreen);
    void isMaximizedChanged(bool maximized);
    void windowPixelRatioChanged();
    void quickValueChanged();
    void languageChanged();
    void alwaysOnTopChanged(bool on);
    // The window lost the focus (not to a popup), or the mouse was pressed
    // in it: the page's menu bar leaves its keyboard mode.
    void menuBarFocusOut(Qt::FocusReason reason = Qt::OtherFocusReason);
    // The window lost the focus, not to a popup of its own: pages close
    // their popups.
    void focusLost();
    void altPressedChanged();
    void ncAreaClicked();
    void styleChanged();
    void menuModelChanged();
    // A QML context menu is to be shown at `pos` (window coordinates; (0, 0)
    // means at the cursor). The page's window frame shows rootWindow.menuModel.
    void openQmlMenu(const QPoint &pos);
    // The source menu of the QML context menu that shows was closed (what
    // its entries act on went away): the page's window frame closes it.
    void closeQmlMenu();
    void leaveEvent();
    void aboutToBeDestroyed();
    void screensChanged();
    void screenMetricsChanged();
    void textFieldActionsHandlerChanged();
    void imageProvidersChanged();
    void pageItemChanged();
    // An asynchronous load ended: the page shows (true) or will not (false).
    void pageLoaded(bool ok);

public slots:
    // Deletes the source menu of the last QML context menu when it was
    // handed over for deletion (shared by all windows).
    void closeContextMenu();
    // Shows a context menu: `menu`'s actions, or `model` when given. As a
    // QML menu (setting 62, the default) through the page's window frame, or
    // as a native popup. `deleteMenu` hands `menu` over for deletion. `pos`
    // is in window coordinates; (0, 0) opens the menu at the keyboard point
    // given just before (setKeyboardMenuPoint), else at the cursor.
    void openContextMenu(QMenu *menu, const QPoint &pos, bool deleteMenu, MenuModel *model);
    // Asks the desktop to make this window the active one.
    virtual void activateForeground();
    // Puts the window into the always-on-top band or out of it; false (and
    // no change) when the desktop refuses.
    virtual bool setAlwaysOnTop(bool on);
    // Full screen on or off, applied 200 ms later. `internal` requests come
    // from the window itself and are applied even when nothing seems to change.
    void setFullscreen(bool fullScreen, bool internal);
    void setFullscreen(bool fullScreen);
    // Size bounds, then pixel ratio.
    virtual void updateWindowMetrics();
    // (Re)connects the core notifier's state signal while the window is active.
    void connectApplicationSignal();
    virtual bool onCoreStateChanged(bool state);
    void onNonClientClick(WId window);
    void showInPreviousState();
    void onWindowStateChanged(Qt::WindowState state);
    void closeNativePopup();
    void stopPopupTracking();
    void onSceneGraphError(QQuickWindow::SceneGraphError error, const QString &message);
    void onScreenChanged(QScreen *screen);
    void onScreenMetricsChanged();
    // Tells assistive technology that `item` (a menu entry) took the focus.
    void notifyAccessibility(QQuickItem *item);
    QSize scaledSize(const QSize &size, const QSize &bounds) const;
    void ensureWindowFitsScreen(const QSize &contentSize);
    void positionWindowToCenter();
    QPoint mapToGlobalCoordinates(const QPoint &point) const;
    // Where (screen coordinates) a submenu of `size` opens for the entry at
    // height `entryTop` of the menu `menu` (both in window coordinates):
    // beside the menu and inside the available area of the menu's screen.
    QPoint submenuPosition(const QRectF &menu, qreal entryTop, const QSizeF &size) const;
    void setWindowToCorrectScreen(const QSize &contentSize);
    // showAndActivate(false).
    void show();
    // Shows, restores from minimised, raises and asks for activation; with
    // forceForeground also when another window holds the foreground.
    void showAndActivate(bool forceForeground);

protected:
    // Asked on every close request: true lets the window close and delete
    // itself, false keeps it open.
    virtual bool canClose();

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void exposeEvent(QExposeEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QObject *style() const;
    QObject *themedIcons() const;
    QObject *windowGrabImages() const;
    QObject *avatarImages() const;
    QObject *textFieldActionsHandlerObject() const;
    QObject *menuModelObject() const { return m_menuModel.data(); }

    void registerApplicationShortcuts();
    void connectWindowSignals();
    void connectScreenSignals();
    void applySizeConstraints();
    void updatePixelRatio();
    void forceForegroundWindow();
    // Where a menu asked for at `pos` opens (window coordinates, (0, 0) at
    // the cursor): `pos`, or for (0, 0) the keyboard point when one waits.
    // Either way the keyboard point is used up.
    QPoint takeMenuPosition(const QPoint &pos);
    void showQmlMenu(QMenu *menu, const QPoint &pos, bool deleteMenu, MenuModel *model);
    void showNativeMenu(QMenu *menu, const QPoint &pos, bool deleteMenu, MenuModel *model);
    class PageIncubator;
    QmlWindowComponent *pageComponent(const QString &url);
    bool showPage(const QUrl &url, QmlWindowComponent *component, QObject *page);
    void onPageIncubated();
    void dropPageIncubation();

    // The page being made asynchronously and its component.
    std::unique_ptr<PageIncubator> m_incubator;
    QPointer<QmlWindowComponent> m_incubatedComponent;
    // A handler that another object owns may go before the window.
    QPointer<TextFieldActionsHandler> m_textFieldActionsHandler;
    QPointer<QQmlContext> m_context;
    QStringList m_imageProviderIds;
    QPointer<QMenu> m_nativePopup;
    QPointer<MenuModel> m_menuModel;
    bool m_alwaysOnTop = false;
    bool m_firstExposePending = true;
    bool m_isFullscreen = false;
    bool m_isMaximized = false;
    double m_windowPixelRatio = 1.0;
    QMap<QKeySequence, QPointer<QObject>> m_shortcuts;
    bool m_altPressed = false;
    // Alt is down and no other key came since: letting it go sets altPressed.
    bool m_altAlone = false;
    QTimer m_fullScreenTimer;
    Qt::WindowStates m_preFullScreenState;
    bool m_requestedFullScreen = false;
    bool m_fullScreenForced = false;
};
