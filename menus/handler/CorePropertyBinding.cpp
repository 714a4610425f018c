/*
 * Passes target, property name and condition on to CorePropertyApplier and adds no state or logic
 * of its own.
 */
#include "menus/handler/CorePropertyBinding.h"

#include "menus/handler/CorePropertyCondition.h"

CorePropertyBinding::CorePropertyBinding(QObject *target, const QByteArray &propertyName,
                                         CorePropertyCondition *condition)
    : CorePropertyApplier(target, propertyName, condition)
{
}

CorePropertyBinding::~CorePropertyBinding() = default;
