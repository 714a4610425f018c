/*
 * Gives the call debug window its window options and fixed title.
 */
#include "ui/windows/CallDebugWindowBase.h"

CallDebugWindowBase::CallDebugWindowBase(QWindow *parent)
    : QmlWindow(false, true, true, parent)
{
    setTitle(QStringLiteral("Call Debug Information"));
}

CallDebugWindowBase::~CallDebugWindowBase() = default;
