#include "CoreAction.h"

CoreAction::CoreAction(QObject *parent)
    : QObject(parent)
{
}

CoreAction::~CoreAction() = default;
