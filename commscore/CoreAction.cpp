/*
 * Builds an action, with or without an id, under its parent.
 */
#include "CoreAction.h"

CoreAction::CoreAction(QObject *parent)
    : QObject(parent)
{
}

CoreAction::CoreAction(int id, QObject *parent)
    : QObject(parent)
    , m_id(id)
{
}

CoreAction::~CoreAction() = default;
