/*
 * Keeps the navigation switches and the last reported view in one state object that lives as long
 * as the process, and maps a web button's index to its configuration ids and name. Setters and
 * readers go through the same accessor, so a change shows in the next read.
 */
#include "commscore/services/CoreNavigation.h"

namespace {

struct NavigationState
{
    bool serviceHome = false;
    bool singleClickForced = false;
    bool darkModeBlocked = false;
    QString viewInFront;
    int viewReports = 0;
};

NavigationState &navigationState()
{
    static NavigationState state;
    return state;
}

bool isWebButtonIndex(int index)
{
    return index >= 0 && index < CoreNavigation::WebButtonCount;
}

} // namespace

namespace CoreNavigation {

bool serviceHomeAvailable()
{
    return navigationState().serviceHome;
}

bool singleClickModeForced()
{
    return navigationState().singleClickForced;
}

bool darkModeBlocked()
{
    return navigationState().darkModeBlocked;
}

void setSingleClickModeForced(bool on)
{
    navigationState().singleClickForced = on;
}

void setDarkModeBlocked(bool on)
{
    navigationState().darkModeBlocked = on;
}

int webButtonEnabledId(int index)
{
    static const int ids[WebButtonCount] = {418, 419, 420, 421};
    return isWebButtonIndex(index) ? ids[index] : -1;
}

int webButtonPositionId(int index)
{
    // The ids have a gap, so they cannot be computed from the first: index 2 gives 466, index 3
    // gives 468.
    static const int ids[WebButtonCount] = {464, 465, 466, 468};
    return isWebButtonIndex(index) ? ids[index] : -1;
}

QString webButtonName(int index)
{
    // Names count from 1: index 0 gives webbutton1, index 3 gives webbutton4.
    return isWebButtonIndex(index) ? QStringLiteral("webbutton%1").arg(index + 1) : QString();
}

void reportViewInFront(const QString &viewName)
{
    NavigationState &state = navigationState();
    state.viewInFront = viewName;
    ++state.viewReports;
}

QString viewInFront()
{
    return navigationState().viewInFront;
}

int viewReportCount()
{
    return navigationState().viewReports;
}

void setServiceHomeAvailable(bool on)
{
    navigationState().serviceHome = on;
}

void reset()
{
    // The report count goes back to 0 along with the switches and the view name.
    navigationState() = NavigationState();
}

} // namespace CoreNavigation
