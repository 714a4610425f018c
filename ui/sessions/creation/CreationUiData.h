#pragma once

// A creation tab: the form in which the user prepares something new (a
// chat, a space, a contact, a group, a room invitation) before any core
// session exists. Shown as a tab of the main window or in a communications
// window of its own; the tab closes itself by going (deleteLater), and the
// window that shows it closes when it goes.
//
// This holds what the window needs of the tab: its mode and title, its
// text-field actions and the closing rule.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

class CoreAccount;
class MessageBoxDialog;
class TextFieldActionsHandler;
class CommsWindowHost;

class CreationUiData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode CONSTANT)
    Q_PROPERTY(QString modeName READ modeName NOTIFY titleChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool hasInputData READ hasInputData WRITE setHasInputData NOTIFY hasInputDataChanged)

public:
    // mode: a CreationUiModes::Mode. Neither the controller nor the account
    // is owned.
    CreationUiData(CommsWindowHost *uiController, CoreAccount *coreContext, int mode, QObject *parent = nullptr);
    ~CreationUiData() override;

    int mode() const { return m_mode; }
    // The translated name of the mode; empty for a value that is no mode.
    QString modeName() const;
    // The tab's title: the mode's name.
    QString title() const { return modeName(); }

    // Whether the page holds anything the user typed or chose.
    bool hasInputData() const { return m_hasInputData; }
    void setHasInputData(bool hasInput);

    // Handed to the window that shows the tab (owned).
    TextFieldActionsHandler *textFieldActionsHandler() const { return m_textFieldActions; }

    // The window that shows the tab (null when none, or once it is gone).
    QWindow *hostWindow() const { return m_hostWindow.data(); }
    void setHostWindow(QWindow *window);

    // The user closes the tab. Without input the tab goes (deferred) and
    // false is answered: whoever shows it follows the tab's going. With
    // input a discard question opens (or comes forward) and false is
    // answered; only its acceptance lets the tab go.
    Q_INVOKABLE bool closeIfDone();
    // The open discard question, or null.
    MessageBoxDialog *discardQuestion() const;

signals:
    void titleChanged();
    void hasInputDataChanged();

private:
    QPointer<CommsWindowHost> m_uiController;
    QPointer<CoreAccount> m_coreContext;
    const int m_mode;
    bool m_hasInputData = false;
    TextFieldActionsHandler *m_textFieldActions = nullptr;
    QPointer<QWindow> m_hostWindow;
    QPointer<MessageBoxDialog> m_discardQuestion;
};
