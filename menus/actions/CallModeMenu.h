#pragma once

#include <QObject>
#include <QPointer>

class QActionGroup;
class QMenu;

// Lets the user choose the client's default way of calling. The application
// makes one when the core hands over the signed-in account and deletes it
// through this base.
class CallModeMenu : public QObject
{
    Q_OBJECT

public:
    // The call modes the menu offers.
    enum CallMode { CallFromComputer = 4, CallFromDeskPhone = 5, CallThroughCallback = 6 };
    Q_ENUM(CallMode)

    explicit CallModeMenu(QObject *owner);
    ~CallModeMenu() override;

    // The UI controller of the signed-in account the choices apply to (a
    // UiController; menus know it only as an object).
    void attach(QObject *uiController);
    QObject *uiController() const { return m_uiController; }

    int currentChoice() const { return m_currentChoice; }
    // Changes the choice; choiceChanged follows a change. Values outside the
    // call modes are refused.
    bool setCurrentChoice(int mode);

    // Whether the menu offers the current choice checked: false until the
    // native menu is built.
    bool isCurrentChoiceChecked() const;

    // The native menu, built on first use; owned by this object.
    QMenu *menu();
    // Sets the menu's texts again (after a language change).
    void retranslate();

signals:
    void choiceChanged(int mode);

private:
    QPointer<QObject> m_uiController;
    int m_currentChoice = CallFromComputer;
    QMenu *m_menu = nullptr;
    QActionGroup *m_group = nullptr;
};
