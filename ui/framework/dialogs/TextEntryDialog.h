#pragma once

// A small window that asks for one line of text: a prompt, a line editor
// holding the initial text (selected, with the focus) and OK / Cancel.
//
// OK and Return submit the text without surrounding white space; OK is
// enabled only while that is not empty, and Return then does nothing. A
// submit emits textAccepted once and closes the window; Cancel, Escape, the
// title-bar button and Ctrl+W close it without emitting anything. It is created hidden
// and deletes itself when it closes. Subclasses set the title and prompt.

#include "ui/framework/dialogs/WidgetDialog.h"

#include <QString>

class TextEntryForm;

class TextEntryDialog : public WidgetDialog
{
    Q_OBJECT

public:
    TextEntryDialog(const QString &initialText, bool alwaysOnTop, QWidget *parent);
    ~TextEntryDialog() override;

    TextEntryForm *form() const { return m_form; }

    // Caps the editor's text at length characters (a longer text is cut)
    // and keeps the selection where it was, as far as the text still goes.
    void setMaxTextLength(int length);

signals:
    void textAccepted(const QString &text);

public slots:
    void updateOkButton(const QString &text);
    void submit();

private:
    TextEntryForm *m_form;
};
