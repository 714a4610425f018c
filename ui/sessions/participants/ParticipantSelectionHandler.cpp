/*
 * Turns the base handler's selected objects into text and into a list for QML. Both forms start
 * from selectedObjects(); the row test is what tells participant rows apart by their item type.
 */
#include "ui/sessions/participants/ParticipantSelectionHandler.h"

#include "commscore/session/CommsSessionParticipant.h"

ParticipantSelectionHandler::ParticipantSelectionHandler(QAbstractItemModel *model,
                                                         QItemSelectionModel *selectionModel, QObject *parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{
}

ParticipantSelectionHandler::~ParticipantSelectionHandler() = default;

bool ParticipantSelectionHandler::isSelectableRow(const QModelIndex &index) const
{
    // A row without this role gives an invalid variant, which reads as 0 and so does not pass.
    return index.data(ItemTypeRole).toInt() == ParticipantItemType;
}

QString ParticipantSelectionHandler::selectionAsString() const
{
    QStringList names;
    for (QObject *object : selectedObjects()) {
        if (const auto *participant = qobject_cast<const CommsSessionParticipant *>(object))
            names.append(participant->name());
    }
    return names.join(QLatin1Char('\n'));
}

QVariant ParticipantSelectionHandler::selectionAsParticipantsList() const
{
    const QList<QObject *> objects = selectedObjects();
    // Only the first object's type is checked; the loop below adds the others as they are.
    if (objects.isEmpty() || !qobject_cast<CommsSessionParticipant *>(objects.constFirst()))
        return QVariant();
    QVariantList participants;
    participants.reserve(objects.size());
    for (QObject *object : objects)
        participants.append(QVariant::fromValue(object));
    return participants;
}
