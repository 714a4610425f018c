#include "ui/sessions/uidata/ContactCardData.h"

#include "ui/framework/items/EditableListModel.h"

ContactCardData::ContactCardData(const CoreConfiguration *configuration, QObject *parent)
    : QObject(parent)
    , m_fieldsModel(new EditableListModel(configuration, this))
{
}

ContactCardData::~ContactCardData() = default;
