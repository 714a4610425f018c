/*
 * Holds just the constructor and destructor; the values sit inline in the header.
 */
#include "ui/framework/style/UxConstants.h"

UxConstants::UxConstants(QObject *parent)
    : QObject(parent)
{
}

UxConstants::~UxConstants() = default;
