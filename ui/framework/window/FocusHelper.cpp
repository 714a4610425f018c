/*
 * Emits its one signal through a slot and holds no state.
 */
#include "ui/framework/window/FocusHelper.h"

FocusHelper::FocusHelper(QObject *parent)
    : QObject(parent)
{
}

FocusHelper::~FocusHelper() = default;

void FocusHelper::emitActiveCommsItemSelected()
{
    emit activeCommsItemSelected();
}
