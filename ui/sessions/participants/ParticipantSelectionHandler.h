#pragma once

// The selection of a session's participant list: rows whose item type is 3
// are participants, and each row's participant sits under role 335. The
// participant delegates use it as their delegateSelectionHandler; a right
// click hands selectionAsParticipantsList() to the session's participant
// menu.

#include "models/selection/SelectionHandlerBase.h"

class ParticipantSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT

public:
    static constexpr int ParticipantRole = 335;
    static constexpr int ParticipantItemType = 3;

    ParticipantSelectionHandler(QAbstractItemModel *model, QItemSelectionModel *selectionModel,
                                QObject *parent = nullptr);
    ~ParticipantSelectionHandler() override;

    // The selected participants' names, one a line.
    Q_INVOKABLE QString selectionAsString() const override;
    // The selected participants (a list QML reads by length), or null when
    // nothing is selected or the first selected object is no participant.
    Q_INVOKABLE QVariant selectionAsParticipantsList() const;

protected:
    int objectRole() const override { return ParticipantRole; }
    bool isSelectableRow(const QModelIndex &index) const override;
};
