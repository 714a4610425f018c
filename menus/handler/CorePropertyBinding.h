#pragma once

// Keeps a property of a target (an entry's text, say) equal to the value of
// a CorePropertyCondition, now and on every change. A child of the
// condition; the target may go first.

#include "commscore/CorePropertyWatcher.h"

class CorePropertyCondition;

class CorePropertyBinding : public CorePropertyApplier
{
    Q_OBJECT

public:
    CorePropertyBinding(QObject *target, const QByteArray &propertyName, CorePropertyCondition *condition);
    ~CorePropertyBinding() override;
};
