#pragma once

// The window in which the user answers a question of the core library that
// needs two typed values under a message: a plain one (a user name) and a
// hidden one (a password). It stays on top and blocks the application's
// other windows while it is shown, whatever its always-on-top argument.
//
// showModal blocks until the user answers: OK (or Return in the password
// field) accepts, Cancel, the title-bar button and Ctrl+W decline; either way
// the window closes, deletes itself and emits promptFinished once, with the
// two texts after OK and two empty texts otherwise. rejectInner makes a
// running showModal return without an answer; the window then stays open
// until its owner closes it.

#include "ui/framework/dialogs/WidgetDialogBase.h"

#include <QString>

class PromptForm;
class QDialog;

class PromptDialog : public WidgetDialogBase
{
    Q_OBJECT

public:
    PromptDialog(const QString &title, const QString &message, const QString &initialFirstText,
                 const QString &initialSecondText, bool alwaysOnTop);
    ~PromptDialog() override;

    // Shows the window and runs the inner dialog; QDialog::Accepted after OK.
    int showModal();

    QString firstText() const;
    QString secondText() const;
    QDialog *innerDialog() const { return m_innerDialog; }
    PromptForm *form() const { return m_form; }

    bool canClose() override;

signals:
    void promptFinished(const QString &firstText, const QString &secondText);

public slots:
    void rejectInner();
    void closePrompt();
    void submit();

private:
    PromptForm *m_form;
    QDialog *m_innerDialog;
    bool m_okClicked = false;
    bool m_finished = false;
};
