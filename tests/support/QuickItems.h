#pragma once

// Finding items of a loaded page in tests.

#include <QString>

class QQuickItem;
class QQuickWindow;

namespace QuickItems {

// The first item below root (root included, depth first) with that object
// name, or null.
QQuickItem *findItem(QQuickItem *root, const QString &name);

// Whether the window's items are at rest: it first delivers the events
// posted so far (Qt.callLater among them), then answers whether no item
// still waits for its polish, the step in which views and layouts place
// their children. Wait for it (QTRY_VERIFY) before checking where a view
// settled, in place of waiting for a time.
bool isAtRest(QQuickWindow *window);

// Whether the popup the item shows in, if it shows in one, has finished
// opening: its enter transition may still be moving it into place.
bool isPopupOpened(const QQuickItem *item);

} // namespace QuickItems
