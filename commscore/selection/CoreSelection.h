#pragma once

// A multi-selection of the user (target kind 7): the objects its tracker
// follows, for an action on all of them. They are read from the tracker
// when asked for, so a selection of many rows makes no object until an
// action needs them.

#include "commscore/actions/CoreActionTarget.h"

#include <QList>
#include <QPointer>

class CoreSelectionTrackerBase;

class CoreSelection : public CoreActionTarget
{
    Q_OBJECT

public:
    explicit CoreSelection(CoreSelectionTrackerBase *tracker, QObject *parent = nullptr);
    ~CoreSelection() override;

    // The selected objects still alive; none once the tracker went.
    QList<QObject *> objects() const;

private:
    QPointer<CoreSelectionTrackerBase> m_tracker;
};
