/*
 * A plain QObject that takes its owner as parent and adds no behaviour.
 */
#include "CallModeMenu.h"

CallModeMenu::CallModeMenu(QObject *owner)
    : QObject(owner)
{
}

CallModeMenu::~CallModeMenu() = default;
