/*
 * Supplies just construction and destruction for a QObject without state of its own.
 */
#include "commscore/actions/ConnectorData.h"

ConnectorData::ConnectorData(QObject *parent)
    : QObject(parent)
{
}

ConnectorData::~ConnectorData() = default;
