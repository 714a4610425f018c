#pragma once

// The form of the core prompt dialog's inner dialog: a message, a plain
// field and a hidden (password) field under their labels, and OK / Cancel.
// The widgets belong to the dialog the form is built on.

#include <QCoreApplication>

class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

class PromptForm
{
    Q_DECLARE_TR_FUNCTIONS(PromptForm)

public:
    void setupUi(QDialog *dialog);
    // The two field labels; the button texts are left to the dialog.
    void retranslateUi();

    QVBoxLayout *rootLayout = nullptr;
    QLabel *messageLabel = nullptr;
    QLabel *firstLabel = nullptr;
    QLineEdit *firstEdit = nullptr;
    QLabel *secondLabel = nullptr;
    QLineEdit *secondEdit = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QSpacerItem *leftSpacer = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QSpacerItem *rightSpacer = nullptr;
};
