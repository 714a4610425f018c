#include "Call.h"

Call::Call(QObject *parent)
    : QObject(parent)
{
}

Call::~Call() = default;
