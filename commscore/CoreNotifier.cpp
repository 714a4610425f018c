#include "CoreNotifier.h"

CoreNotifier::CoreNotifier(QObject *parent)
    : QObject(parent)
{
}

CoreNotifier::~CoreNotifier() = default;
