#include "AddinHost.h"

AddinHost::AddinHost(QObject *parent)
    : CoreAddinHostBase(parent)
{
}

AddinHost::~AddinHost() = default;
