#pragma once

// Finding items of a loaded page in tests.

#include <QString>

class QQuickItem;

namespace QuickItems {

// The first item below root (root included, depth first) with that object
// name, or null.
QQuickItem *findItem(QQuickItem *root, const QString &name);

} // namespace QuickItems
