#pragma once

// Lets the user choose the client's default way of calling: from this
// computer (core action 4), through a callback (6) or from the desk phone
// (5), in this menu order. Only the ways the signed-in account offers are
// choices; exactly one of them is checked, and the choice is kept in the
// account's user key 32, so it comes back after a restart. The application
// makes one when the core hands over the signed-in account and deletes it
// through this base.
//
// The menu is an actions source of the core: the UI controller's command
// binding says which ways of calling the account offers, and the choices are
// paired with their core actions (the core only learns the choice; picking a
// choice places no call).

#include "commscore/actions/CoreActionsSource.h"

#include <QList>
#include <QMap>
#include <QPointer>

class CoreAccount;
class CoreCommandBinding;
class QAction;
class QMenu;

class CallModeMenu : public CoreActionsSource
{
    Q_OBJECT

public:
    // The call modes the menu offers (core action ids).
    enum CallMode { CallFromComputer = 4, CallFromDeskPhone = 5, CallThroughCallback = 6 };
    Q_ENUM(CallMode)

    explicit CallModeMenu(QObject *owner);
    ~CallModeMenu() override;

    // The UI controller of the signed-in account the choices apply to (a
    // UiController; menus know it only as an object). Drops the choices
    // the account does not offer and reads the stored choice; a second
    // attach reads the account again.
    void attach(QObject *uiController);
    QObject *uiController() const { return m_uiController; }
    // The core action ids the menu asks the core about, in id order.
    QList<int> coreActionIds() const { return m_coreActionIds; }
    // The binding made at attach (null before).
    CoreCommandBinding *commandBinding() const { return m_commandBinding; }

    // How the core tells the call-mode menu from other actions sources.
    static constexpr int CallModeSourceKind = 11;
    // CoreActionsSource
    QList<int> coreActions() const override { return m_coreActionIds; }
    int sourceKind() const override { return CallModeSourceKind; }

    // The current choice's core action id; 0 while none is offered.
    int currentChoice() const { return m_currentChoice; }
    // Picks a choice as the user does (its action is triggered); false for a
    // mode that is not a choice of the menu.
    bool setCurrentChoice(int mode);

    // Whether the current choice's entry is checked: false until the native
    // menu is built.
    bool isCurrentChoiceChecked() const;

    // The native menu, built on first use and owned by this object; null
    // while fewer than two choices remain.
    QMenu *menu();
    // The choice actions by index (0, 1, 2 in menu order); dropped choices
    // are missing.
    QAction *choiceAction(int index) const;
    // Sets the menu's texts again (after a language change).
    void retranslate();

    // The translated text of a choice index (empty for other indices).
    static QString choiceText(int index);
    // Choice index and core action id: 0 <-> 4, 1 <-> 6, 2 <-> 5; other ids
    // give index 3 (no choice), other indices id 0.
    static int indexOfCoreId(int coreId);
    static int coreIdOfIndex(int index);

signals:
    void currentChoiceChanged(int mode);

private slots:
    void onChoiceTriggered();
    void updateChecks();

private:
    void addChoice(int index);
    // Checks the current choice's entry alone (none without a menu); true
    // when one is checked.
    bool showChecks();
    CoreAccount *account() const;

    QPointer<QObject> m_uiController;
    CoreCommandBinding *m_commandBinding = nullptr;
    QPointer<QMenu> m_menu;
    QMap<int, QAction *> m_choices;
    QList<int> m_coreActionIds;
    int m_currentChoice = 0;
};
