/*
 * Constructs a plain QObject, which the parent, if given, deletes.
 */
#include "SubSession.h"

SubSession::SubSession(QObject *parent)
    : QObject(parent)
{
}

SubSession::~SubSession() = default;
