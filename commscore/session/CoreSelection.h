#pragma once

// A multi-selection of the user (target kind 7): the selected objects, for
// an action on all of them.

#include "commscore/actions/CoreActionTarget.h"

#include <QList>
#include <QPointer>
#include <QVector>

class CoreSelection : public CoreActionTarget
{
    Q_OBJECT

public:
    explicit CoreSelection(const QList<QObject *> &objects, QObject *parent = nullptr);
    ~CoreSelection() override;

    // The selected objects still alive.
    QList<QObject *> objects() const;

private:
    QVector<QPointer<QObject>> m_objects;
};
