/*
 * One form serves the whole password change: setState() shows, hides, labels and enables the same
 * widgets for each state, and the OK handler picks its action from the state. A change runs from
 * Input to Waiting, where the passwords go out by signal, and onResult() then moves on to Done or
 * Error. OK leads from Error back to Input, while Done and Failed can only be closed. The close
 * paths meet in reportClose(), whose flag the destructor shares, so the end of the dialog is
 * signalled once.
 */
#include "ui/framework/dialogs/PasswordChangeDialog.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Global stored setting: the password is remembered for the next sign-in.
constexpr int rememberPasswordSetting = 28;

// Where the settings keep the password: page, section and item.
constexpr int passwordPage = 0;
constexpr int passwordSection = 1;
constexpr int passwordItem = 4;

// Used as the field's own sheet, on top of the one it inherits. The hex value equals the error
// label's colour: D0 is 208 and 2E is 46.
const char errorStyle[] = "QLineEdit { border: 1px solid #D02E2E; }";

} // namespace

// Without a signed-in account the window blocks the rest of the application and cannot be
// minimized. The message stays empty here: showIdleState() or showInputState() supplies it before
// the window is shown.
PasswordChangeDialog::PasswordChangeDialog(const QString &accountRecord, int recordEntry,
                                           bool signedIn, bool alwaysOnTop,
                                           bool hideRememberOption, int trackValue)
    : WidgetDialogBase(alwaysOnTop, trackValue != 0, nullptr)
    , m_accountRecord(accountRecord)
    , m_recordEntry(recordEntry)
    , m_signedIn(signedIn)
    , m_hideRememberOption(hideRememberOption)
{
    LOG(2) << "Password window; signed in:" << signedIn << "remember option hidden:"
           << hideRememberOption;
    setMinimumSize(350, 110);
    setAttribute(Qt::WA_DeleteOnClose);
    if (!signedIn) {
        setWindowModality(Qt::ApplicationModal);
        setMinimizeButtonShown(false);
    }
    setMaximizeButtonShown(false);
    setResizable(false);

    // The order matters: retranslate() and setState() use the labels, fields and buttons that
    // buildForm() creates.
    buildForm();
    retranslate();
    setState(Idle);
}

PasswordChangeDialog::~PasswordChangeDialog()
{
    // Deleted without a close (the account went, the application ends):
    // whoever follows the open state still learns that it is gone.
    if (!m_closeReported) {
        // Only openChanged goes out on this path. The outcome signals belong to reportClose(),
        // which did not run if the flag is still clear.
        m_closeReported = true;
        emit openChanged(false);
    }
}

void PasswordChangeDialog::buildForm()
{
    auto *form = new QWidget();
    form->setObjectName(QStringLiteral("passwordChangeForm"));
    auto *rootLayout = new QVBoxLayout(form);

    m_messageLabel = new QLabel(form);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messageLabel->setTextFormat(Qt::PlainText);
    rootLayout->addWidget(m_messageLabel);
    rootLayout->addSpacing(10);

    m_inputs = new QWidget(form);
    auto *inputsLayout = new QVBoxLayout(m_inputs);
    inputsLayout->setContentsMargins(0, 0, 0, 0);
    // The label and edit parameters are references to the member pointers, so each call fills two
    // members. The buddy link makes the label's Alt shortcut move the focus into the field.
    const auto addField = [this, inputsLayout](QLabel *&label, QLineEdit *&edit, const char *name) {
        label = new QLabel(m_inputs);
        edit = new QLineEdit(m_inputs);
        edit->setObjectName(QLatin1String(name));
        edit->setEchoMode(QLineEdit::Password);
        edit->setMinimumHeight(20);
        label->setBuddy(edit);
        inputsLayout->addWidget(label);
        inputsLayout->addWidget(edit);
    };
    addField(m_currentLabel, m_currentEdit, "currentPasswordEdit");
    addField(m_newLabel, m_newEdit, "newPasswordEdit");
    addField(m_confirmLabel, m_confirmEdit, "confirmPasswordEdit");
    rootLayout->addWidget(m_inputs);

    m_errorLabel = new QLabel(form);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setTextFormat(Qt::PlainText);
    QPalette errorPalette = m_errorLabel->palette();
    errorPalette.setColor(QPalette::Active, QPalette::WindowText, QColor(208, 46, 46));
    errorPalette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(208, 46, 46));
    errorPalette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    m_errorLabel->setPalette(errorPalette);
    rootLayout->addWidget(m_errorLabel);

    m_rememberCheckBox = new QCheckBox(form);
    rootLayout->addWidget(m_rememberCheckBox);
    rootLayout->addSpacing(5);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, form);
    m_buttonBox->setCenterButtons(true);
    okButton()->setAutoDefault(true);
    cancelButton()->setAutoDefault(true);
    rootLayout->addWidget(m_buttonBox);

    setContent(form, 0);

    // Return walks down the form: current, new, confirm, and in the last field it does the same as
    // OK.
    CHECKED_CONNECT(m_currentEdit, &QLineEdit::returnPressed, m_newEdit,
                    [this] { m_newEdit->setFocus(Qt::OtherFocusReason); });
    CHECKED_CONNECT(m_newEdit, &QLineEdit::returnPressed, m_confirmEdit,
                    [this] { m_confirmEdit->setFocus(Qt::OtherFocusReason); });
    CHECKED_CONNECT(m_confirmEdit, &QLineEdit::returnPressed, this,
                    &PasswordChangeDialog::onOkClicked);
    CHECKED_CONNECT(okButton(), &QPushButton::clicked, this, &PasswordChangeDialog::onOkClicked);
    CHECKED_CONNECT(cancelButton(), &QPushButton::clicked, this,
                    &PasswordChangeDialog::onCancelClicked);
}

QPushButton *PasswordChangeDialog::okButton() const
{
    return m_buttonBox->button(QDialogButtonBox::Ok);
}

QPushButton *PasswordChangeDialog::cancelButton() const
{
    return m_buttonBox->button(QDialogButtonBox::Cancel);
}

QString PasswordChangeDialog::message() const
{
    return m_messageLabel->text();
}

QString PasswordChangeDialog::errorText() const
{
    // isHidden() looks at the label's own flag, so the text is also reported while the dialog
    // itself is not on screen yet; isVisible() would be false then.
    return m_errorLabel->isHidden() ? QString() : m_errorLabel->text();
}

void PasswordChangeDialog::retranslate()
{
    // The ampersands set the Alt shortcuts. "Confirm" takes its O because C already belongs to the
    // current password.
    m_currentLabel->setText(tr("&Current password:"));
    m_newLabel->setText(tr("&New password:"));
    m_confirmLabel->setText(tr("C&onfirm new password:"));
    m_rememberCheckBox->setText(tr("Remember my password"));
    m_currentEdit->setAccessibleName(tr("Current password"));
    m_newEdit->setAccessibleName(tr("New password"));
    m_confirmEdit->setAccessibleName(tr("Confirm new password"));
}

void PasswordChangeDialog::setMessage(const QString &text)
{
    m_messageLabel->setText(text);
    setAccessibleDescription(text);
    adjustSize();
}

// Entering a state rebuilds the whole look, so it may be called again with the same state, as a
// language change does. Idle, Done and Error bring no message of their own: their callers set it
// with setMessage() first.
void PasswordChangeDialog::setState(State state)
{
    m_state = state;
    m_inputs->setVisible(state == Input);
    setTitleText(state == Error || state == Failed ? tr("Password Not Changed")
                                                   : tr("Change Password"));

    cancelButton()->setText(tr("Cancel"));
    switch (state) {
    case Idle:
        okButton()->setText(tr("Change Password"));
        break;
    case Input:
    case Waiting:
        okButton()->setText(tr("Change"));
        break;
    default:
        okButton()->setText(tr("OK"));
        break;
    }
    okButton()->setAccessibleName(okButton()->text());

    // Back to the common ground first, so that the switch below only has to name what differs in a
    // state. Without this the buttons would stay disabled after Waiting, and Cancel would stay
    // hidden after Error.
    okButton()->setEnabled(true);
    cancelButton()->setEnabled(true);
    cancelButton()->show();
    m_rememberCheckBox->hide();
    clearErrors();

    switch (state) {
    case Input: {
        if (!m_hideRememberOption) {
            // Read at every entry, so the box shows the stored choice, which is off when nothing
            // is stored.
            const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
            m_rememberCheckBox->setChecked(
                scope.read(scope.makeKey(rememberPasswordSetting), false).toBool());
            m_rememberCheckBox->show();
        }
        m_defaultMessage = true;
        setMessage(tr("Enter your current password, then your new password twice."));
        clearPasswords();
        m_currentEdit->setFocus(Qt::OtherFocusReason);
        break;
    }
    case Waiting:
        m_defaultMessage = false;
        setMessage(tr("Changing your password..."));
        // With both buttons off, neither can act until onResult() or setFailedState() moves the
        // dialog on. The fields are hidden but keep their text, which onOkClicked() still has to
        // send.
        okButton()->setEnabled(false);
        cancelButton()->setEnabled(false);
        break;
    case Failed:
        m_defaultMessage = false;
        setMessage(tr("Your password could not be changed. Try again later."));
        clearPasswords();
        okButton()->setFocus(Qt::OtherFocusReason);
        cancelButton()->hide();
        break;
    case Done:
        clearPasswords();
        okButton()->setFocus(Qt::OtherFocusReason);
        cancelButton()->hide();
        break;
    case Error:
        okButton()->setFocus(Qt::OtherFocusReason);
        cancelButton()->hide();
        break;
    case Idle:
        break;
    }
    // The visible parts differ between states, so the window is fitted again once all of them are
    // settled.
    adjustSize();
}

void PasswordChangeDialog::showInputState()
{
    m_defaultMessage = true;
    setState(Input);
    showDeferred();
}

void PasswordChangeDialog::showIdleState()
{
    m_defaultMessage = true;
    setMessage(tr("Your password must be changed before you can go on using your account."));
    setState(Idle);
    showDeferred();
}

void PasswordChangeDialog::showFieldError(const QString &text, QLineEdit *field)
{
    // Clears the mark of an earlier error first, so that only one field is red and the accessible
    // name starts from its plain form instead of growing with each try.
    clearErrors();
    m_errorLabel->setText(text);
    m_errorLabel->show();
    field->setStyleSheet(QLatin1String(errorStyle));
    // A screen reader hears the reason together with the field, for example "New password: Enter a
    // new password."
    field->setAccessibleName(field->accessibleName() + QStringLiteral(": ") + text);
    field->setFocus(Qt::OtherFocusReason);
    adjustSize();
}

void PasswordChangeDialog::clearErrors()
{
    for (QLineEdit *edit : {m_currentEdit, m_newEdit, m_confirmEdit})
        edit->setStyleSheet(QString());
    m_currentEdit->setAccessibleName(tr("Current password"));
    m_newEdit->setAccessibleName(tr("New password"));
    m_confirmEdit->setAccessibleName(tr("Confirm new password"));
    m_errorLabel->hide();
}

void PasswordChangeDialog::clearPasswords()
{
    m_currentEdit->clear();
    m_newEdit->clear();
    m_confirmEdit->clear();
}

void PasswordChangeDialog::onOkClicked()
{
    LOG(2) << "Password window OK in state" << m_state;
    switch (m_state) {
    case Idle:
        // Asked for before close(), which reports the end of the dialog through closeEvent().
        emit settingsPageRequested(passwordPage, passwordSection, passwordItem);
        close();
        break;
    case Error:
        setState(Input);
        break;
    case Input:
        // The empty check comes first: two empty fields are equal and would pass the comparison.
        // The comparison is exact, with case and spaces counting, and the current password is not
        // checked here.
        if (m_newEdit->text().isEmpty()) {
            showFieldError(tr("Enter a new password."), m_newEdit);
        } else if (m_newEdit->text() != m_confirmEdit->text()) {
            showFieldError(tr("The new passwords do not match."), m_confirmEdit);
        } else {
            clearErrors();
            // The state changes before the request goes out, because onResult() accepts an answer
            // only in Waiting and a directly connected receiver may answer before the emit
            // returns.
            setState(Waiting);
            if (!m_hideRememberOption) {
                CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
                // setState() has hidden the box by now but left its tick alone. The choice is
                // stored before the outcome of the change is known.
                scope.write(scope.makeKey(rememberPasswordSetting), m_rememberCheckBox->isChecked());
            }
            emit passwordChangeRequested(m_currentEdit->text(), m_confirmEdit->text());
        }
        break;
    default:
        // In Done and Failed the OK button only closes.
        onCancelClicked();
        break;
    }
}

void PasswordChangeDialog::onCancelClicked()
{
    // Reports first; the closeEvent() that close() causes calls reportClose() again, and the flag
    // stops that second call.
    reportClose();
    close();
}

void PasswordChangeDialog::reportClose()
{
    if (m_closeReported)
        return;
    m_closeReported = true;
    LOG(2) << "Password window closes; signed in:" << m_signedIn << "state" << m_state;
    // A signed-in user who closes in Done or Failed gives no outcome signal, only
    // openChanged(false). Without sign-in, Failed counts as declined, like Idle or Input.
    if (m_signedIn) {
        if (m_state != Done && m_state != Failed)
            emit dismissed();
    } else if (m_state == Done) {
        emit closedAfterChange();
    } else {
        emit declined(false);
    }
    emit openChanged(false);
}

void PasswordChangeDialog::onResult(bool success, const QString &errorMessage, int errorCode)
{
    LOG(2) << "Password change result; success:" << success << "code" << errorCode;
    // An answer that comes late, for example after setFailedState(), must not replace the state
    // shown now.
    if (m_state != Waiting) {
        LOG(3) << "A password change result arrived without a change in progress";
        return;
    }
    if (success) {
        emit accountRecordUpdated(m_accountRecord);
        m_defaultMessage = false;
        setMessage(tr("Your password has been changed."));
        setState(Done);
        return;
    }
    m_defaultMessage = false;
    // The message goes in before setState(), which leaves it alone in Error. A text "Wrong
    // password" with code 5 reads "Wrong password - Error code: 5".
    setMessage(errorMessage + QStringLiteral(" - ") + tr("Error code:") + QLatin1Char(' ')
               + QString::number(errorCode));
    setState(Error);
}

void PasswordChangeDialog::setFailedState()
{
    // Unlike onResult(), this works from any state.
    setState(Failed);
}

void PasswordChangeDialog::closeEvent(QCloseEvent *event)
{
    // Covers closes that do not come through Cancel, such as the title bar or the close() after OK
    // in Idle.
    reportClose();
    WidgetDialogBase::closeEvent(event);
}

void PasswordChangeDialog::changeEvent(QEvent *event)
{
    // The event can arrive before buildForm() has made the labels. Entering the current state
    // again renews the title and button texts, and in Input it also empties the fields.
    if (event->type() == QEvent::LanguageChange && m_messageLabel) {
        retranslate();
        setState(m_state);
    }
    WidgetDialogBase::changeEvent(event);
}
