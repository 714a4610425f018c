/*
 * Wires a TextEntryForm to a dialog that asks for one line of text. Changes to the text switch the
 * OK button, and both Return and OK end in submit, which trims, emits and closes. Cancel and
 * Escape go straight to close.
 */
#include "ui/framework/dialogs/TextEntryDialog.h"

#include "platform/CheckedConnect.h"
#include "ui/framework/dialogs/MessageBoxLook.h"
#include "ui/framework/dialogs/TextEntryForm.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

TextEntryDialog::TextEntryDialog(const QString &initialText, bool alwaysOnTop, QWidget *parent)
    : WidgetDialog(parent, alwaysOnTop, true)
    , m_form(new TextEntryForm)
{
    // Has to come first: the form's widget pointers are null until setupUi has run.
    m_form->setupUi(this);
    MessageBoxLook::applyToForm(this);
    // OK is the default action: drawn as such, and Return in the editor
    // takes it.
    if (QPushButton *ok = m_form->buttonBox->button(QDialogButtonBox::Ok))
        ok->setDefault(true);
    // Only a close button in the title bar.
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    m_form->entryEdit->setFocus(Qt::OtherFocusReason);
    m_form->entryEdit->setText(initialText);
    // Selecting comes after setText, which would clear an earlier selection.
    m_form->entryEdit->selectAll();
    // textChanged is not connected yet, so the initial text has to be checked by hand.
    updateOkButton(initialText);

    CHECKED_CONNECT(m_form->entryEdit, &QLineEdit::textChanged, this, &TextEntryDialog::updateOkButton);
    CHECKED_CONNECT(m_form->entryEdit, &QLineEdit::returnPressed, this, &TextEntryDialog::submit);
    CHECKED_CONNECT(m_form->buttonBox, &QDialogButtonBox::accepted, this, &TextEntryDialog::submit);
    CHECKED_CONNECT(m_form->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);
    // Escape cancels, as in every dialog of the client.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    CHECKED_CONNECT(escape, &QShortcut::activated, this, &QWidget::close);
}

TextEntryDialog::~TextEntryDialog()
{
    // The form is a plain object without a Qt parent, so it is deleted here. Its widgets are
    // children of the dialog and go with it.
    delete m_form;
}

void TextEntryDialog::setMaxTextLength(int length)
{
    // Cutting the text drops the selection, so it is noted first and set again. With "abcdef"
    // fully selected and a length of 4, start is 0 and selected is 6; Qt stops the selection at
    // the end, leaving "abcd" selected. A start of -1 means nothing was selected.
    QLineEdit *edit = m_form->entryEdit;
    const int start = edit->selectionStart();
    const int selected = edit->selectedText().size();
    edit->setMaxLength(length);
    if (start >= 0)
        edit->setSelection(start, selected);
}

void TextEntryDialog::updateOkButton(const QString &text)
{
    QPushButton *ok = m_form->buttonBox->button(QDialogButtonBox::Ok);
    if (!ok)
        return;
    ok->setEnabled(!text.trimmed().isEmpty());
}

void TextEntryDialog::submit()
{
    const QString text = m_form->entryEdit->text().trimmed();
    if (text.isEmpty())
        return;
    emit textAccepted(text);
    close();
}
