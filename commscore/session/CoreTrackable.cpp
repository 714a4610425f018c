#include "commscore/session/CoreTrackable.h"

CoreTrackable::CoreTrackable(QObject *parent)
    : QObject(parent)
{
}

CoreTrackable::~CoreTrackable() = default;
