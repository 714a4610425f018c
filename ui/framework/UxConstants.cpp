/*
 * The constructor body is empty; the parent goes to QObject.
 */
#include "UxConstants.h"

UxConstants::UxConstants(QObject *parent)
    : QObject(parent)
{
}

UxConstants::~UxConstants() = default;
