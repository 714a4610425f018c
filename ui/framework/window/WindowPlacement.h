#pragma once

// Where the client's windows are shown, how they come to the front and how
// their position is saved. Free functions over Qt windows (and widgets where
// named); none keeps state between calls, and every one accepts a null
// window and then does nothing (or answers (0, 0)). A QmlWindow is moved
// through its own moveToPoint so that it changes screen first. The rules
// themselves are PlacementRules'; these functions read the screens.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

class QScreen;
class QWidget;
class QWindow;

// The available area of the screen that shows the main window; the primary
// screen's without a main window (or when it has no screen). The screen used
// is written to `screen` when given. Empty when there is no screen at all.
QRect activeScreenGeometry(QScreen **screen = nullptr);

// Whether the main window, as the core keeps its rectangle for the primary
// core object, overlaps the available area of the screen that shows the
// application: 0 without a primary core object or a rectangle, 1 when it
// does not overlap, 2 when it does.
int mainWindowOnScreenState();

// See PlacementRules::centeredTopLeft.
QPoint centeredTopLeft(QSize *outSize, const QRect &area, const QSize &size, const QRect &minimum);

// Centres the window's frame on the main window's screen.
void centerOnMainWindowScreen(QWindow *window);
// Centres the window's frame on its own screen; a window without a screen
// goes to (0, 0).
void centerOnOwnScreen(QWindow *window);
// Centres a widget's window (its size, enlarged to its size hint) on the
// main window's screen.
void centerWidgetOnMainWindowScreen(QWidget *widget);

// Moves the window to a point, changing screen first for a QmlWindow.
void moveWindowToPoint(QWindow *window, const QPoint &point);
// Moves the window to the screen under the point when that is another one.
void moveToScreenAtPoint(QWindow *window, const QPoint &point);

// Cascade placement on the main window's screen among the windows of the
// same kind (same class, see windowKind).
void placeWindowOnScreen(QWindow *window);
// The kind windows are compared by when they cascade: the class name without
// the "_QML_" marker that QML adds to the classes of the types it derives,
// so that windows declared in QML compare by the type they were made from.
QString windowKind(const QWindow *window);

// Restores a saved rectangle on the screens that exist now (see
// PlacementRules::restorePlan).
void restoreWindowGeometry(QWindow *window, const QRect &stored);
// The window's position pulled inside its screen; never (0, 0), which the
// stored settings read as "no position". (0, 0) for null or screenless windows.
QPoint clampedWindowPosition(QWindow *window);
// Writes x and y under the two global stored settings and `kind` under
// setting 47 (which window saved last).
void saveWindowPlacement(int xSettingId, int ySettingId, const QPoint &position, int kind);

// Makes a visible, not maximised window of the given content size fit the
// available area of its screen.
void ensureWindowFitsScreen(QWindow *window, int contentWidth, int contentHeight);
// Shrinks the window to its screen's available size where it is larger.
void fitWindowIntoScreen(QWindow *window);
// Brings the whole frame of a top-level window onto the available area of
// the screen it stands on (the one under its frame's centre, else its own):
// smaller where it is larger than the area, as far as its minimum size
// allows, then moved inside; a window still too large keeps its title bar
// on the screen. Nothing for a maximised, full-screen or minimised window.
// A window that belongs to a widget is moved and sized through its widget.
void keepWindowOnScreen(QWindow *window);
// Keeps every window and dialog of the application on the screen: each is
// brought onto it (keepWindowOnScreen) when it is shown, and once more when
// it is first exposed, by when the window system has given it its frame.
// Popups, tool tips and tool windows place themselves and are left alone.
// Installed once on the application; a second call does nothing.
void installOnScreenGuard();
// Whether installOnScreenGuard has been called for this application.
bool keepsWindowsOnScreen();

// The style's title-bar height (0 without a widget application).
int titleBarHeight();
// The height of a single-line menu bar (0 without a widget application).
int systemMenuBarHeight();

// Shows the window normally and makes it the active window, through the
// application's desktop functions.
void bringWindowToFront(QWindow *window);
// Requests activation for a window that exists.
void requestActivateSafe(QWindow *window);
// Puts the window into the always-on-top band or out of it without moving,
// sizing or activating it; true when the desktop accepted it.
bool setWindowTopmost(QWindow *window, bool on);

// Stored setting 61 of the global scope (the chosen UI language), "" unset.
QString storedLanguage();
// A local document with the value and the stored language as its query;
// empty for an empty document path.
QUrl localUrlWithQuery(const QString &documentPath, const QString &value);
