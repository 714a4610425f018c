#pragma once

// The form of the location note dialog: the question, the detected and the
// custom choice, the note and its UTC offset, "ask again", the preview line
// and Cancel / OK. The widgets belong to the dialog the form is built on;
// the dialog fills the texts that change while it shows.

#include <QCoreApplication>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

class PresenceNoteForm
{
    // The texts are the dialog's, in its translation context.
    Q_DECLARE_TR_FUNCTIONS(PresenceNoteDialog)

public:
    void setupUi(QWidget *dialog);
    // The fixed texts: title, header, choices, check box, preview, buttons
    // and the note's placeholder.
    void retranslateUi(QWidget *dialog);

    QVBoxLayout *rootLayout = nullptr;
    QLabel *headerLabel = nullptr;
    QRadioButton *detectedOption = nullptr;
    QRadioButton *customOption = nullptr;
    QGridLayout *noteGrid = nullptr;
    QLineEdit *noteEdit = nullptr;
    QComboBox *offsetCombo = nullptr;
    QCheckBox *askAgainCheckBox = nullptr;
    QFrame *separatorLine = nullptr;
    QLabel *previewLabel = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QButtonGroup *optionGroup = nullptr;
};
