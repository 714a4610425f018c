/*
 * Scans the selected timeline entries for a missed one and limits which rows selectFirstAccepted
 * may stop at.
 */
#include "models/selection/ListSelectionHandler.h"

#include "commscore/timeline/TimelineEntry.h"

ListSelectionHandler::ListSelectionHandler(QAbstractItemModel *model,
                                           QItemSelectionModel *selectionModel, QObject *parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{
}

ListSelectionHandler::~ListSelectionHandler() = default;

QString ListSelectionHandler::selectionAsString() const
{
    return QString();
}

bool ListSelectionHandler::selectionHasAnyMissedEntries() const
{
    const QList<QObject *> entries = selection();
    // Ends at the first missed entry; objects of another class are passed over, and an empty
    // selection gives false.
    for (QObject *object : entries) {
        const auto *entry = qobject_cast<TimelineEntry *>(object);
        if (entry && entry->isMissed())
            return true;
    }
    return false;
}

bool ListSelectionHandler::isSelectableRow(const QModelIndex &index) const
{
    // A row without a type reads as 0 and is refused.
    const int itemType = index.data(ItemTypeRole).toInt();
    return itemType == 4 || itemType == 6;
}
