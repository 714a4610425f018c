#pragma once

// Asks for a password after the core library reported a result that needs
// one. It names the subject, explains the result in one sentence and offers
// Submit and Decline. Submit (or Return) hands back the subject with the
// password exactly as typed, blanks included, and only when it is not
// empty; Decline hands back the subject alone, even with a typed password.
// Each answer closes the dialog; closing any other way answers nothing.
// Created hidden; deletes itself when it closes.

#include "ui/framework/dialogs/WidgetDialogBase.h"

#include <QString>

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class ResultDialog : public WidgetDialogBase
{
    Q_OBJECT

public:
    ResultDialog(const QString &subject, int resultCode, bool alwaysOnTop);
    ~ResultDialog() override;

    QLabel *resultLabel() const { return m_resultLabel; }
    QLabel *passwordLabel() const { return m_passwordLabel; }
    QLineEdit *passwordEdit() const { return m_passwordEdit; }
    QPushButton *submitButton() const { return m_submitButton; }
    QPushButton *declineButton() const { return m_declineButton; }

signals:
    void declined(const QString &subject);
    void submitted(const QString &subject, const QString &password);

public slots:
    void submit();
    void decline();
    void updateSubmitButton(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    // The look is applied again as the dialog shows: the style sheet set
    // while its children were not yet polished left the password field
    // in the light look under the dark style.
    void showEvent(QShowEvent *event) override;

private:
    void updateResultText();

    QString m_subject;
    int m_resultCode;
    QWidget *m_contentWidget;
    QVBoxLayout *m_rootLayout;
    QLabel *m_resultLabel;
    QFormLayout *m_fieldLayout;
    QLabel *m_passwordLabel;
    QLineEdit *m_passwordEdit;
    QHBoxLayout *m_buttonRow;
    QPushButton *m_submitButton;
    QPushButton *m_declineButton;
};
