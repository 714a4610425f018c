/*
 * Constructs a plain QObject, which the parent, if given, deletes.
 */
#include "ShareBase.h"

ShareBase::ShareBase(QObject *parent)
    : QObject(parent)
{
}

ShareBase::~ShareBase() = default;
