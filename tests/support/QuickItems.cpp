/*
 * Walks the visual tree down to find items and scheduled polishes, and up to find the popup around
 * an item. The downward searches are recursive and stop at the first match. isAtRest delivers
 * posted events before it searches, because their handlers may schedule a polish.
 */
#include "tests/support/QuickItems.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>

namespace QuickItems {

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

namespace {

bool polishScheduled(const QQuickItem *item)
{
    if (QQuickTest::qIsPolishScheduled(item))
        return true;
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children) {
        if (polishScheduled(child))
            return true;
    }
    return false;
}

} // namespace

bool isAtRest(QQuickWindow *window)
{
    if (!window)
        return false;
    QCoreApplication::sendPostedEvents();
    return !polishScheduled(window->contentItem());
}

bool isPopupOpened(const QQuickItem *item)
{
    // The climb follows visual parents, but a popup is recognised as the QObject parent of an item
    // on the way. The innermost popup decides; an item in none, or a null item, counts as opened.
    for (const QQuickItem *shown = item; shown; shown = shown->parentItem()) {
        const QObject *owner = shown->parent();
        if (owner && owner->inherits("QQuickPopup"))
            return owner->property("opened").toBool();
    }
    return true;
}

} // namespace QuickItems
