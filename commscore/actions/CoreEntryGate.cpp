/*
 * Keeps one flag, closed at first, and emits openChanged only when setOpen really alters it.
 */
#include "commscore/actions/CoreEntryGate.h"

CoreEntryGate::CoreEntryGate(QObject *parent)
    : QObject(parent)
{
}

CoreEntryGate::~CoreEntryGate() = default;

void CoreEntryGate::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    emit openChanged(open);
}
