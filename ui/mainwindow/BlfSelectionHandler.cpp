/*
 * Limits a list's selection to rows of the line item type and writes the selected contacts' keys
 * as one text, such as 12,34.
 */
#include "BlfSelectionHandler.h"

#include "Contact.h"

#include <QModelIndex>

BlfSelectionHandler::BlfSelectionHandler(QAbstractItemModel *model, QItemSelectionModel *selectionModel,
                                         QObject *parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{
}

BlfSelectionHandler::~BlfSelectionHandler() = default;

bool BlfSelectionHandler::isSelectableRow(const QModelIndex &index) const
{
    const QVariant type = index.data(ItemTypeRole);
    // An invalid QVariant would read as 0 through toInt, so a row without the role is turned away
    // first.
    return type.canConvert<int>() && type.toInt() == LineItemType;
}

QString BlfSelectionHandler::selectionAsString() const
{
    QString text;
    const QList<QObject *> objects = selectedObjects();
    for (QObject *object : objects) {
        auto *contact = qobject_cast<Contact *>(object);
        if (!contact)
            continue;
        // Testing the text, not the position, keeps skipped objects from leaving empty parts
        // between commas.
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QString::number(contact->contactKey());
    }
    return text;
}
