/*
 * Sets up the QObject base and adds no state or behaviour.
 */
#include "commscore/contacts/WebGroupsModel.h"

WebGroupsModel::WebGroupsModel(QObject *parent)
    : QObject(parent)
{
}

WebGroupsModel::~WebGroupsModel() = default;
