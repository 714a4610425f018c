#pragma once

#include <QObject>
#include <QPointer>
#include <QAction>

class MenuBarItem;

// Makes one menu item follow one native action: the item copies the action's
// text, shortcut, check, enabled and visible state whenever the action
// changes, and triggering the item triggers the action. A child of the item,
// so it goes with it; the action may go first.
class ActionItemLink : public QObject
{
    Q_OBJECT

public:
    ActionItemLink(MenuBarItem *item, QAction *action);
    ~ActionItemLink() override;

    QAction *action() const { return m_action.data(); }

private slots:
    void onActionChanged();
    void onItemTriggered();

private:
    void syncFromAction();

    MenuBarItem *m_item = nullptr;
    QPointer<QAction> m_action;
    // The item had no key sequence of its own: it shows the action's.
    bool m_adoptShortcut = false;
};
