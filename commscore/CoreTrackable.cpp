/*
 * Constructs a plain QObject, which the parent, if given, deletes.
 */
#include "CoreTrackable.h"

CoreTrackable::CoreTrackable(QObject *parent)
    : QObject(parent)
{
}

CoreTrackable::~CoreTrackable() = default;
