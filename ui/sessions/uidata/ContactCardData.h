#pragma once

// The data a contact card page of a tab binds to. For now: the card's field
// rows (`fieldsModel`), made once from the provider's client configuration
// and owned by this object.

#include <QObject>

class CoreConfiguration;
#include "ui/framework/items/EditableListModel.h"

class ContactCardData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EditableListModel *fieldsModel READ fieldsModel CONSTANT)

public:
    explicit ContactCardData(const CoreConfiguration *configuration, QObject *parent = nullptr);
    ~ContactCardData() override;

    EditableListModel *fieldsModel() const { return m_fieldsModel; }

private:
    EditableListModel *m_fieldsModel = nullptr;
};
