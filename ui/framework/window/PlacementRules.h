#pragma once

// The placement rules of the client's windows as plain functions of screen
// rectangles, so that they hold (and are tested) without real screens.
// WindowPlacement applies them to windows. All coordinates are screen
// coordinates; an "area" is a screen's available geometry.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class PlacementRules
{
public:
    PlacementRules() = delete;

    // The top-left corner that centres `size` in `area`. A non-empty
    // `minimum` enlarges the size to at least its width and height; the size
    // used is written to `outSize` when one is given. Halves round toward zero.
    static QPoint centeredTopLeft(QSize *outSize, const QRect &area, const QSize &size,
                                  const QRect &minimum);

    // The centre of a rectangle, halves rounded toward zero.
    static QPoint centreOf(const QRect &rect);

    // Cascade placement among windows of the same kind: the point a window of
    // `frameSize` is moved to so that it does not sit on any of `taken` (the
    // positions of the other windows of its kind on the same screen).
    // `decoration` is the frame decoration of those windows. Starting from
    // the centred position, each taken spot moves the window 20 pixels right
    // and down; a window that would reach the right or bottom edge of the
    // area starts again near the area's top-left corner, one step further in.
    // A window alone lands one pixel left of and above the centred position.
    static QPoint cascadePosition(const QRect &area, const QSize &frameSize,
                                  const QSize &decoration, QList<QPoint> taken);

    // The position of a window of `geometry` moved so that it lies inside
    // `area` where it can. Never (0, 0), which stands for "no position" in
    // the stored settings: (1, 0) is answered instead.
    static QPoint clampedPosition(const QRect &geometry, const QRect &area);

    // What restoring a stored window rectangle does to the window.
    struct RestorePlan
    {
        bool move = false;
        QPoint position;
        bool resize = false;
        QSize size;
        // The stored size fits nowhere on a single-screen desktop: show the
        // window and centre it on its own screen instead.
        bool showAndCentre = false;
    };

    // Restores `stored` on the screens that exist now (`areas`, in screen
    // order; `primaryArea` is the primary screen's). A rectangle that lies on
    // a screen is used as it is, except that a top edge inside the title-bar
    // band (0 .. titleBarHeight - 1) is moved down below it and the window is
    // shortened by as much. Any other rectangle is centred on the primary
    // screen, below the menu-bar and title-bar heights, and keeps its size
    // only where that fits.
    static RestorePlan restorePlan(const QRect &stored, const QList<QRect> &areas,
                                   const QRect &primaryArea, const QSize &frameSize,
                                   int titleBarHeight, int menuBarHeight);

    // What making a window fit its screen does to it.
    struct FitPlan
    {
        bool changeWidth = false;
        int width = 0;
        bool changeHeight = false;
        int height = 0;
        bool move = false;
        QPoint framePosition;
    };

    // Makes a window whose frame is `frame` (decoration = frame size minus
    // window size) and whose content is to be `contentSize` fit into `area`:
    // narrower or lower where the frame is larger than the area, then moved
    // back inside. Nothing changes for a frame that lies strictly inside.
    static FitPlan fitPlan(const QRect &frame, const QSize &decoration, const QSize &contentSize,
                           const QRect &area);

    // The frame a window of `frame` (decoration = frame size minus window
    // size) gets so that it lies on `area`: narrower or lower where it is
    // larger than the area, but never below `minimumContent` (plus the
    // decoration); then moved inside the area. A frame still larger than the
    // area keeps its top-left corner on the area's, so that its title bar is
    // on the screen.
    static QRect onScreenFrame(const QRect &frame, const QSize &decoration, const QSize &minimumContent,
                               const QRect &area);

    // Where a submenu of `size` opens for the entry at height `entryTop` of
    // the menu `parentMenu`: right beside the menu, its top level with the
    // entry; left beside the menu when the right side of `area` has no room;
    // moved up from the area's bottom edge and pulled inside the area where
    // neither side has room, so that it never leaves the area.
    static QPoint submenuPosition(const QRect &parentMenu, int entryTop, const QSize &size,
                                  const QRect &area);
};
