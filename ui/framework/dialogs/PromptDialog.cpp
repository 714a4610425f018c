#include "ui/framework/dialogs/PromptDialog.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/PromptForm.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PromptDialog::PromptDialog(const QString &title, const QString &message,
                           const QString &initialFirstText, const QString &initialSecondText,
                           bool alwaysOnTop)
    : WidgetDialogBase(alwaysOnTop, true, nullptr)
    , m_form(new PromptForm)
    , m_innerDialog(new QDialog())
{
    // The core waits for this answer: the prompt stays above every window.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimizeButtonShown(false);
    setMaximizeButtonShown(false);
    setResizable(false);
    setTitleText(title);
    setObjectName(QStringLiteral("promptDialog"));

    m_form->setupUi(m_innerDialog);
    m_form->messageLabel->setText(message);
    setContent(m_innerDialog, 0);

    m_form->okButton->setText(tr("OK"));
    m_form->cancelButton->setText(tr("Cancel"));
    // No default button: Return in the first field only moves on (the
    // inner dialog would press a default button on any Return).

    // Marks the close that OK leads to: only that one reports the texts.
    CHECKED_CONNECT(m_form->okButton, &QPushButton::clicked, this, [this]() { m_okClicked = true; });
    CHECKED_CONNECT(m_form->okButton, &QPushButton::clicked, m_innerDialog, &QDialog::accept);
    CHECKED_CONNECT(m_form->cancelButton, &QPushButton::clicked, m_innerDialog, &QDialog::reject);
    CHECKED_CONNECT(m_form->okButton, &QPushButton::clicked, this, &PromptDialog::closePrompt);
    CHECKED_CONNECT(m_form->cancelButton, &QPushButton::clicked, this, &PromptDialog::closePrompt);
    if (m_form->secondEdit) {
        CHECKED_CONNECT(m_form->firstEdit, &QLineEdit::returnPressed, m_form->secondEdit,
                        [this]() { m_form->secondEdit->setFocus(); });
        CHECKED_CONNECT(m_form->secondEdit, &QLineEdit::returnPressed, this, &PromptDialog::submit);
    } else {
        LOG(4) << "Prompt without a password field";
    }

    m_form->firstEdit->setText(initialFirstText);
    m_form->secondEdit->setText(initialSecondText);
    adjustSize();
}

PromptDialog::~PromptDialog()
{
    // The password field's text goes with the widgets; wipe it first.
    if (m_form->secondEdit)
        m_form->secondEdit->clear();
    delete m_form;
    m_form = nullptr;
    delete m_innerDialog;
}

int PromptDialog::showModal()
{
    show();
    raise();
    activateWindow();
    m_form->firstEdit->setFocus();
    return m_innerDialog->exec();
}

QString PromptDialog::firstText() const
{
    return m_form->firstEdit->text();
}

QString PromptDialog::secondText() const
{
    return m_form->secondEdit->text();
}

bool PromptDialog::canClose()
{
    if (!m_finished) {
        m_finished = true;
        if (m_okClicked)
            emit promptFinished(firstText(), secondText());
        else
            emit promptFinished(QString(), QString());
    }
    // A close while the inner dialog still runs ends that run unanswered.
    if (m_innerDialog->isVisible() && !m_okClicked)
        m_innerDialog->done(QDialog::Rejected);
    return true;
}

void PromptDialog::rejectInner()
{
    m_innerDialog->done(QDialog::Rejected);
}

void PromptDialog::closePrompt()
{
    close();
}

void PromptDialog::submit()
{
    emit m_form->okButton->clicked(false);
}
