#pragma once

// The form of the single-line text entry dialog: a prompt, a line editor and
// OK / Cancel, in one column. The widgets belong to the dialog the form is
// built on; the dialog sets the texts.

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

class TextEntryForm
{
public:
    void setupUi(QWidget *dialog);

    QVBoxLayout *rootLayout = nullptr;
    QLabel *entryLabel = nullptr;
    QLineEdit *entryEdit = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
