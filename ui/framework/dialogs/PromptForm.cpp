/*
 * Lays out the inner dialog of the prompt: a message on top, a labelled plain field, a labelled
 * hidden field and a centred pair of buttons. setupUi creates everything and then calls
 * retranslateUi, which names the fields but empties the button captions. Whoever uses the form has
 * to set those captions afterwards, as PromptDialog does, and again after any further
 * retranslateUi call.
 */
#include "ui/framework/dialogs/PromptForm.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void PromptForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("promptInnerDialog"));
    dialog->resize(333, 180);
    dialog->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    dialog->setMinimumSize(333, 180);
    // With the minimum above, the dialog stays between 333 x 180 and 400 x 300 pixels, however
    // long the message is.
    dialog->setMaximumSize(400, 300);

    rootLayout = new QVBoxLayout(dialog);
    rootLayout->setContentsMargins(10, 10, 10, 10);

    messageLabel = new QLabel(dialog);
    messageLabel->setObjectName(QStringLiteral("promptMessage"));
    messageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    messageLabel->setWordWrap(true);
    // Messages name hosts and the like from outside: never markup.
    messageLabel->setTextFormat(Qt::PlainText);
    // The only stretch factor in the column, so spare height goes to the message and the fields
    // stay compact.
    rootLayout->addWidget(messageLabel, 1);

    firstLabel = new QLabel(dialog);
    firstLabel->setObjectName(QStringLiteral("promptFirstLabel"));
    rootLayout->addWidget(firstLabel);
    firstEdit = new QLineEdit(dialog);
    firstEdit->setObjectName(QStringLiteral("promptFirstEdit"));
    // Lets the label's shortcut letter move the focus to the field; without a buddy the ampersand
    // in its text would do nothing useful.
    firstLabel->setBuddy(firstEdit);
    rootLayout->addWidget(firstEdit);

    secondLabel = new QLabel(dialog);
    secondLabel->setObjectName(QStringLiteral("promptSecondLabel"));
    rootLayout->addWidget(secondLabel);
    secondEdit = new QLineEdit(dialog);
    secondEdit->setObjectName(QStringLiteral("promptSecondEdit"));
    // Hides the characters on screen only; text() still returns what was typed, which
    // PromptDialog::secondText relies on.
    secondEdit->setEchoMode(QLineEdit::Password);
    secondLabel->setBuddy(secondEdit);
    rootLayout->addWidget(secondEdit);

    buttonRow = new QHBoxLayout();
    leftSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    buttonRow->addItem(leftSpacer);
    okButton = new QPushButton(dialog);
    okButton->setObjectName(QStringLiteral("promptOkButton"));
    okButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Push buttons inside a QDialog are auto-default unless told otherwise. Left on, Return in the
    // password field would click a button in addition to PromptDialog::submit.
    okButton->setAutoDefault(false);
    buttonRow->addWidget(okButton);
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("promptCancelButton"));
    cancelButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    cancelButton->setAutoDefault(false);
    buttonRow->addWidget(cancelButton);
    // Expands equally with the left spacer, which keeps the buttons in the middle.
    rightSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    buttonRow->addItem(rightSpacer);
    rootLayout->addLayout(buttonRow);

    retranslateUi();
}

void PromptForm::retranslateUi()
{
    firstLabel->setText(tr("&User name:"));
    // A separate name without the ampersand and colon, for screen readers.
    firstEdit->setAccessibleName(tr("User name"));
    secondLabel->setText(tr("&Password:"));
    secondEdit->setAccessibleName(tr("Password"));
    okButton->setText(QString());
    cancelButton->setText(QString());
}
