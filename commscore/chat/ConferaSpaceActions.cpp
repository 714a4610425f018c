/*
 * Plain QObject construction and destruction, with no data or behaviour added.
 */
#include "commscore/chat/ConferaSpaceActions.h"

ConferaSpaceActions::ConferaSpaceActions(QObject *parent)
    : QObject(parent)
{
}

ConferaSpaceActions::~ConferaSpaceActions() = default;
