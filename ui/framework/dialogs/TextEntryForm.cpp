/*
 * Creates the widgets of a one-line text prompt and stacks them in a column on the given dialog.
 * The pointers it fills in are what the dialog later uses to set texts and connect signals. It
 * should run once per dialog, before any of them is used.
 */
#include "ui/framework/dialogs/TextEntryForm.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

void TextEntryForm::setupUi(QWidget *dialog)
{
    // A name the dialog already carries is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("textEntryDialog"));
    dialog->resize(230, 94);
    // Across, the size hint is the least width and widgets may grow; down, it is the most, so the
    // rows do not stretch.
    QSizePolicy compact(QSizePolicy::Minimum, QSizePolicy::Maximum);
    compact.setHorizontalStretch(0);
    compact.setVerticalStretch(0);
    dialog->setSizePolicy(compact);

    rootLayout = new QVBoxLayout(dialog);
    rootLayout->setObjectName(QStringLiteral("textEntryRootLayout"));
    rootLayout->setSpacing(10);
    rootLayout->setContentsMargins(15, 8, 15, 4);

    entryLabel = new QLabel(dialog);
    entryLabel->setObjectName(QStringLiteral("textEntryLabel"));
    entryLabel->setSizePolicy(compact);
    // The prompt is our own text; never read markup from it.
    entryLabel->setTextFormat(Qt::PlainText);
    rootLayout->addWidget(entryLabel);

    entryEdit = new QLineEdit(dialog);
    entryEdit->setObjectName(QStringLiteral("textEntryEdit"));
    entryEdit->setSizePolicy(compact);
    entryEdit->setEchoMode(QLineEdit::Normal);
    // A mnemonic in the prompt, such as "&Name", moves the focus to the editor.
    entryLabel->setBuddy(entryEdit);
    rootLayout->addWidget(entryEdit);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("textEntryButtonBox"));
    buttonBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    rootLayout->addWidget(buttonBox);

    // Clears the default title set by the WidgetDialog constructor, so the window has no title
    // until one is set.
    dialog->setWindowTitle(QString());
    entryLabel->setText(QString());
}
