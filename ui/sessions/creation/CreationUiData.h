#pragma once

// A creation tab: the form in which the user prepares something new (a
// chat, a space, a contact, a group, a room invitation) before any core
// session exists. Shown as a tab of the main window or in a communications
// window of its own; the tab closes itself by going (deleteLater), and the
// tabs model and the window that shows it follow its going.
//
// This holds what the pages and the window need of the tab: its mode and
// title (the mode's name, following the language), its text-field actions,
// the contact card of a new contact and the closing rule.

#include "ui/sessions/tabs/TabData.h"

#include <QPointer>
#include <QString>

class ContactCardData;
class CoreAccount;
class MessageBoxDialog;
class TextFieldActionsHandler;
class CommsWindowHost;

class CreationUiData : public TabData
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode CONSTANT)
    Q_PROPERTY(QString modeName READ modeName NOTIFY modeNameChanged)
    Q_PROPERTY(bool hasInputData READ hasInputData WRITE setHasInputData NOTIFY hasInputDataChanged)
    Q_PROPERTY(QObject *contactCardData READ contactCardObject CONSTANT)

public:
    // mode: a CreationUiModes::Mode. Neither the controller nor the account
    // is owned.
    CreationUiData(CommsWindowHost *uiController, CoreAccount *coreContext, int mode, QObject *parent = nullptr);
    ~CreationUiData() override;

    int mode() const { return m_mode; }
    // The translated name of the mode; empty for a value that is no mode.
    QString modeName() const;

    // Whether the page holds anything the user typed or chose.
    bool hasInputData() const { return m_hasInputData; }
    void setHasInputData(bool hasInput);

    // The card of the new contact (owned): in add mode, its saving adds the
    // contact and closes the tab.
    ContactCardData *contactCardData() const { return m_contactCardData; }

    // Handed to the window that shows the tab (owned).
    TextFieldActionsHandler *textFieldActionsHandler() const { return m_textFieldActions; }

    // The user closes the tab. Without input the tab goes (deferred) and
    // false is answered: whoever shows it follows the tab's going. With
    // input a discard question opens (or comes forward) and false is
    // answered; only its acceptance lets the tab go.
    Q_INVOKABLE bool closeIfDone();
    bool closeUi() override { return closeIfDone(); }
    // The open discard question, or null.
    MessageBoxDialog *discardQuestion() const;

signals:
    void hasInputDataChanged();
    // The language changed.
    void modeNameChanged();

private:
    QObject *contactCardObject() const;
    void makeContactCard();

    QPointer<CommsWindowHost> m_uiController;
    QPointer<CoreAccount> m_coreContext;
    const int m_mode;
    bool m_hasInputData = false;
    TextFieldActionsHandler *m_textFieldActions = nullptr;
    ContactCardData *m_contactCardData = nullptr;
    QPointer<MessageBoxDialog> m_discardQuestion;
};
