/*
 * Builds a password prompt in its constructor and turns the user's answer into one of two signals.
 * All widgets sit under one content widget, which setContent places in the base class's column.
 * Changes to the typed text switch the Submit button, while clicks and Return lead to submit or
 * decline, and both of these emit before they close. The subject and the result code do not change
 * after construction: the subject goes back with the answer, and the code selects the sentence,
 * which is looked up again on a language change.
 */
#include "ui/framework/dialogs/ResultDialog.h"

#include "commscore/services/CoreTextKind.h"
#include "platform/CheckedConnect.h"
#include "ui/framework/dialogs/MessageBoxLook.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The narrowest the dialog gets, so that the explanation wraps readably.
constexpr int resultDialogMinimumWidth = 250;
} // namespace

ResultDialog::ResultDialog(const QString &subject, int resultCode, bool alwaysOnTop)
    : WidgetDialogBase(alwaysOnTop, true, nullptr)
    , m_subject(subject)
    , m_resultCode(resultCode)
    , m_contentWidget(new QWidget(this))
    , m_rootLayout(new QVBoxLayout(m_contentWidget))
    , m_resultLabel(new QLabel(m_contentWidget))
    , m_fieldLayout(new QFormLayout)
    , m_passwordLabel(new QLabel(m_contentWidget))
    , m_passwordEdit(new QLineEdit(m_contentWidget))
    , m_buttonRow(new QHBoxLayout)
    , m_submitButton(new QPushButton(m_contentWidget))
    , m_declineButton(new QPushButton(m_contentWidget))
{
    setObjectName(QStringLiteral("ResultDialog"));
    MessageBoxLook::applyToForm(this);
    setAttribute(Qt::WA_DeleteOnClose);

    m_contentWidget->setObjectName(QStringLiteral("contentWidget"));
    m_rootLayout->setObjectName(QStringLiteral("rootLayout"));
    m_resultLabel->setObjectName(QStringLiteral("resultLabel"));
    m_resultLabel->setWordWrap(true);
    // Plain text keeps a translation that contains angle brackets from being read as markup.
    m_resultLabel->setTextFormat(Qt::PlainText);
    m_fieldLayout->setObjectName(QStringLiteral("fieldLayout"));
    m_passwordLabel->setObjectName(QStringLiteral("passwordLabel"));
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordLabel->setBuddy(m_passwordEdit);
    m_buttonRow->setObjectName(QStringLiteral("buttonRow"));
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_declineButton->setObjectName(QStringLiteral("declineButton"));

    m_rootLayout->addWidget(m_resultLabel);
    m_rootLayout->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_fieldLayout->addRow(m_passwordLabel, m_passwordEdit);
    m_rootLayout->addLayout(m_fieldLayout);
    // This spacer and its twin after the buttons share the surplus width equally, which keeps the
    // two buttons centred.
    m_buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_buttonRow->addWidget(m_submitButton);
    m_buttonRow->addWidget(m_declineButton);
    m_buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_rootLayout->addLayout(m_buttonRow);
    m_contentWidget->resize(294, 147);

    m_passwordLabel->setText(tr("Password:"));
    m_submitButton->setText(tr("Submit"));
    m_declineButton->setText(tr("Decline"));
    // The sentence has to be in the label before adjustSize below, which takes the dialog's size
    // from the content.
    updateResultText();

    // The field starts empty and textChanged fires only on a change, so the first state has to be
    // set by hand.
    m_submitButton->setEnabled(false);
    m_passwordEdit->setFocus(Qt::PopupFocusReason);

    CHECKED_CONNECT(m_submitButton, &QPushButton::clicked, this, &ResultDialog::submit);
    CHECKED_CONNECT(m_declineButton, &QPushButton::clicked, this, &ResultDialog::decline);
    CHECKED_CONNECT(m_passwordEdit, &QLineEdit::textChanged, this, &ResultDialog::updateSubmitButton);
    // Return does not pass through the Submit button, so its disabled state does not stop it;
    // submit tests for an empty field itself.
    CHECKED_CONNECT(m_passwordEdit, &QLineEdit::returnPressed, this, &ResultDialog::submit);

    // A subject the core reads as a number gets the general title; any
    // other subject is shown as given, not in the core's converted form.
    const QString converted = CommsCore::convertText(m_subject);
    if (CommsCore::textKind(converted, 0) == 1)
        setTitleText(tr("Password required"));
    else
        setTitleText(m_subject);

    // The content goes in and the minimum width is set before adjustSize, so that the size it
    // computes takes both into account.
    setContent(m_contentWidget, 0);
    setMinimumWidth(resultDialogMinimumWidth);
    adjustSize();
}

ResultDialog::~ResultDialog() = default;

// A code other than 1 or 2 empties the label, and the rest of the dialog works as usual. The
// context "ResultDialogTexts", the English sentence and the remark "password result" together form
// the key of the translation; changing one of them here without the translation files brings back
// the English text.
void ResultDialog::updateResultText()
{
    switch (m_resultCode) {
    case 1:
        m_resultLabel->setText(QCoreApplication::translate(
            "ResultDialogTexts", "The server needs your password to go on.", "password result"));
        break;
    case 2:
        m_resultLabel->setText(QCoreApplication::translate(
            "ResultDialogTexts", "The password was not accepted. Enter it again.", "password result"));
        break;
    default:
        m_resultLabel->clear();
        break;
    }
}

// Tests the text untrimmed, in step with submit: a single blank counts as a password and enables
// the button.
void ResultDialog::updateSubmitButton(const QString &text)
{
    m_submitButton->setEnabled(!text.isEmpty());
}

void ResultDialog::submit()
{
    const QString password = m_passwordEdit->text();
    if (password.isEmpty())
        return;
    // Emitted before close, so that directly connected receivers run while the dialog is still
    // open; closing leads to its deletion.
    emit submitted(m_subject, password);
    close();
}

void ResultDialog::decline()
{
    emit declined(m_subject);
    close();
}

void ResultDialog::showEvent(QShowEvent *event)
{
    MessageBoxLook::refreshForm(this);
    WidgetDialogBase::showEvent(event);
}

void ResultDialog::changeEvent(QEvent *event)
{
    // The base class gets every change event, including the language change already handled here.
    if (event->type() == QEvent::LanguageChange)
        updateResultText();
    WidgetDialogBase::changeEvent(event);
}
