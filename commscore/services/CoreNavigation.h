#pragma once

// The core's side of the main window's navigation: whether the provider's
// service home replaces the chat history, the configuration ids and names
// of the four web buttons, and the tracker to which the windows report the
// view in front.

#include <QString>

namespace CoreNavigation {

constexpr int WebButtonCount = 4;

// Whether the provider's service home is offered; false until the control
// API turns it on.
bool serviceHomeAvailable();

// The client-configuration id that switches web button index (0..3) on,
// the id of its left-pane position, and the name by which the provider's
// default-button setting and the remembered view refer to it. -1 and an
// empty name for an index outside 0..3.
int webButtonEnabledId(int index);
int webButtonPositionId(int index);
QString webButtonName(int index);

// The view tracker: the name of the view now in front.
void reportViewInFront(const QString &viewName);
// What was reported last, and how many reports came so far.
QString viewInFront();
int viewReportCount();

// Whether the core insists on the single-click mode of the main window, and
// whether it refuses the dark style; both false until the control API says
// otherwise.
bool singleClickModeForced();
bool darkModeBlocked();

// Control API.
void setServiceHomeAvailable(bool on);
void setSingleClickModeForced(bool on);
void setDarkModeBlocked(bool on);
// Back to the start values (CoreControl::reset).
void reset();

} // namespace CoreNavigation
