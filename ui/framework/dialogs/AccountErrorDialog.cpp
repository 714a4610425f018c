/*
 * Adapts the text entry dialog to naming an account: the constructor picks the wording once from
 * the initial text, and a language change runs the same retranslate() again.
 */
#include "ui/framework/dialogs/AccountErrorDialog.h"

#include "ui/framework/dialogs/TextEntryForm.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

AccountErrorDialog::AccountErrorDialog(const QString &initialText, bool alwaysOnTop, QWidget *parent)
    : TextEntryDialog(initialText, alwaysOnTop, parent)
    , m_textVariant(initialText.isEmpty())
{
    setMaxTextLength(MaxTextLength);
    retranslate();
}

AccountErrorDialog::~AccountErrorDialog() = default;

void AccountErrorDialog::retranslate()
{
    // An empty initial text gives "Name Account" and "Work" gives "Rename Account", whatever the
    // user types later.
    const QString prompt = m_textVariant ? tr("Enter a name for this account:")
                                         : tr("Enter a new name for this account:");
    const QString title = m_textVariant ? tr("Name Account") : tr("Rename Account");
    setWindowTitle(title);
    setAccessibleName(title);
    form()->entryLabel->setText(prompt);
    form()->entryEdit->setAccessibleName(prompt);
}

bool AccountErrorDialog::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base class still gets the event.
    return TextEntryDialog::event(event);
}
