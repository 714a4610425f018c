/*
 * Defines the constructor and the destructor; the class adds no state to QObject.
 */
#include "commscore/session/Communication.h"

Communication::Communication(QObject *parent)
    : QObject(parent)
{
}

Communication::~Communication() = default;
