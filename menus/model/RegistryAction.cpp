/*
 * Fixes the action's id at construction; the parent goes to QAction.
 */
#include "menus/model/RegistryAction.h"

RegistryAction::RegistryAction(int id, QObject *parent)
    : QAction(parent)
    , m_id(id)
{
}

RegistryAction::~RegistryAction() = default;
