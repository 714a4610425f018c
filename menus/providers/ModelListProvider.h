#pragma once

// Fills the main window's list of the identities the user can place calls
// as: one checkable entry per identity under the list's heading, carrying
// the contact's id, the identity in use ticked. The submenu holding the list
// shows only while there is more than one identity to choose from.

#include "menus/providers/ModelListProviderBase.h"

class CorePropertyCondition;
class QEvent;

class ModelListProvider : public ModelListProviderBase
{
    Q_OBJECT

public:
    // selection: the condition on the identity in use (an object).
    ModelListProvider(MenuBarHandler *handler, QAbstractItemModel *model, CorePropertyCondition *selection,
                      MenuModel *menuModel, QObject *parent);
    ~ModelListProvider() override;

    // The heading's text.
    static QString headingText();

public slots:
    // Ticks exactly the entries of selected (none for null).
    void updateCheckedItem(QObject *selected);
    void onContactIdChanged();
    void updateSpecialItem();
    void rebuild() override;

protected:
    MenuBarItem *createItem(Contact *contact, int row) override;
    void refreshVisibility() override;
    bool event(QEvent *event) override;

private:
    QObject *selectedObject() const;

    QPointer<CorePropertyCondition> m_selection;
};
