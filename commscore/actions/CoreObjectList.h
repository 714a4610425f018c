#pragma once

// A list of core objects that an action is offered on as a whole (the
// entries of a group, the parties of a history entry).

#include "commscore/actions/CoreActionTarget.h"

#include <QList>
#include <QPointer>

class CoreObjectList : public CoreActionTarget
{
    Q_OBJECT

public:
    CoreObjectList(int kind, const QList<QObject *> &objects, QObject *parent = nullptr);
    ~CoreObjectList() override;

    // The listed objects still alive.
    QList<QObject *> objects() const;

private:
    QList<QPointer<QObject>> m_objects;
};
