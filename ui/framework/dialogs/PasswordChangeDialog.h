#pragma once

// The window through which the user is told that the account password needs
// attention and changes it. The application makes at most one at a time, in
// answer to the core's password notice, and opens it in its notice state
// (a message; OK leads to the password page of the settings) or in its input
// state (current password, new password typed twice).
//
// The dialog never talks to the core itself: it hands the entered passwords
// out with passwordChangeRequested, takes the outcome through onResult and
// hands the account record back with accountRecordUpdated. The passwords
// live only in the fields; they are cleared on every new input and once the
// change is through, and never logged.
//
// Every close reports once: dismissed (signed in, change not through),
// closedAfterChange (not signed in, change through) or declined(false)
// (not signed in, change not through). The dialog deletes itself when it
// closes. However it ends (any close, or deleted while open),
// openChanged(false) follows exactly once.

#include "ui/framework/dialogs/WidgetDialogBase.h"

#include <QString>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PasswordChangeDialog : public WidgetDialogBase
{
    Q_OBJECT

public:
    enum State { Idle = 0, Input = 1, Waiting = 2, Done = 3, Error = 4, Failed = 5 };
    Q_ENUM(State)

    // accountRecord: the core's record of the account (it carries no
    // password); recordEntry: its entry that takes the new password.
    // hideRememberOption: the remember-password choice is not offered.
    // trackValue: non-zero keeps the dialog with the application's others.
    PasswordChangeDialog(const QString &accountRecord, int recordEntry, bool signedIn,
                         bool alwaysOnTop, bool hideRememberOption, int trackValue = 0);
    ~PasswordChangeDialog() override;

    State state() const { return m_state; }
    QString message() const;
    QString errorText() const;

    // Sets the default message, enters the state and shows the dialog on the
    // next event-loop turn.
    void showInputState();
    void showIdleState();

    // The form's parts, for the tests of the dialog.
    QLineEdit *currentPasswordEdit() const { return m_currentEdit; }
    QLineEdit *newPasswordEdit() const { return m_newEdit; }
    QLineEdit *confirmPasswordEdit() const { return m_confirmEdit; }
    QPushButton *okButton() const;
    QPushButton *cancelButton() const;

signals:
    void accountRecordUpdated(const QString &accountRecord);
    void passwordChangeRequested(const QString &currentPassword, const QString &newPassword);
    void declined(bool changed = false);
    void closedAfterChange();
    void dismissed();
    // The dialog is gone for the user.
    void openChanged(bool open);
    void settingsPageRequested(int pageType, int sectionType, int itemTextId);

public slots:
    void onResult(bool success, const QString &errorMessage, int errorCode);
    void setFailedState();
    void onOkClicked();
    void onCancelClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void setState(State state);
    void setMessage(const QString &text);
    void showFieldError(const QString &text, QLineEdit *field);
    void clearErrors();
    void clearPasswords();
    void reportClose();

    QString m_accountRecord;
    int m_recordEntry;
    bool m_signedIn;
    bool m_hideRememberOption;
    State m_state = Idle;
    // Each close reports once, whether Cancel or the title bar ended it.
    bool m_closeReported = false;
    // The message shown is the default one (re-translated on a language change).
    bool m_defaultMessage = true;

    QLabel *m_messageLabel = nullptr;
    QWidget *m_inputs = nullptr;
    QLabel *m_currentLabel = nullptr;
    QLineEdit *m_currentEdit = nullptr;
    QLabel *m_newLabel = nullptr;
    QLineEdit *m_newEdit = nullptr;
    QLabel *m_confirmLabel = nullptr;
    QLineEdit *m_confirmEdit = nullptr;
    QLabel *m_errorLabel = nullptr;
    QCheckBox *m_rememberCheckBox = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
