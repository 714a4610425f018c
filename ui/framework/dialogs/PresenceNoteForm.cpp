/*
 * Builds the location dialog's widgets, stacks them in one vertical layout and gives them their
 * fixed texts. setupUi has to run before anything uses the form's pointers, and it ends by calling
 * retranslateUi. That method can run again alone after a language change, since it leaves the
 * typed note, the chosen offset and the check states as they are. The offset list and the preview
 * line stay empty here.
 */
#include "ui/framework/dialogs/PresenceNoteForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

void PresenceNoteForm::setupUi(QWidget *dialog)
{
    rootLayout = new QVBoxLayout(dialog);
    headerLabel = new QLabel(dialog);
    headerLabel->setObjectName(QStringLiteral("headerLabel"));
    headerLabel->setWordWrap(true);
    detectedOption = new QRadioButton(dialog);
    detectedOption->setObjectName(QStringLiteral("detectedOption"));
    detectedOption->setChecked(true);
    customOption = new QRadioButton(dialog);
    customOption->setObjectName(QStringLiteral("customOption"));

    // Has no parent until rootLayout takes it in further down. The widgets don't depend on that,
    // because each is created on the dialog itself.
    noteGrid = new QGridLayout;
    // Only the left margin changes, which sets the note row 16 pixels in, under the custom option
    // it belongs to.
    QMargins margins = noteGrid->contentsMargins();
    margins.setLeft(16);
    noteGrid->setContentsMargins(margins);
    noteEdit = new QLineEdit(dialog);
    noteEdit->setObjectName(QStringLiteral("noteEdit"));
    noteEdit->setMinimumSize(240, 0);
    // Typed, pasted or preset text beyond 100 characters is cut off by the field.
    noteEdit->setMaxLength(100);
    offsetCombo = new QComboBox(dialog);
    offsetCombo->setObjectName(QStringLiteral("offsetCombo"));
    offsetCombo->setMinimumSize(100, 0);
    // The width hint comes from the 40 characters below and not from the entries, so refilling the
    // list doesn't change the layout.
    offsetCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    offsetCombo->setMinimumContentsLength(40);
    noteGrid->addWidget(noteEdit, 0, 0);
    noteGrid->addWidget(offsetCombo, 0, 1);
    // Keeps 30 pixels free to the right of the offset list. The row thus needs at least 16 + 240 +
    // 100 + 30 = 386 pixels plus spacing, well within the starting width of 564.
    noteGrid->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2, 2, 1);

    askAgainCheckBox = new QCheckBox(dialog);
    askAgainCheckBox->setObjectName(QStringLiteral("askAgainCheckBox"));
    askAgainCheckBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // Ticked means keep asking; the dialog's finished signal carries the opposite sense,
    // dontAskAgain.
    askAgainCheckBox->setChecked(true);
    separatorLine = new QFrame(dialog);
    separatorLine->setFrameShape(QFrame::HLine);
    separatorLine->setFrameShadow(QFrame::Sunken);
    previewLabel = new QLabel(dialog);
    previewLabel->setObjectName(QStringLiteral("previewLabel"));
    // The preview can show a note the user typed, so tags in it must appear as plain characters.
    previewLabel->setTextFormat(Qt::PlainText);
    previewLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    previewLabel->setWordWrap(true);

    buttonRow = new QHBoxLayout;
    buttonRow->addItem(new QSpacerItem(128, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton = new QPushButton(dialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setAutoDefault(true);
    okButton->setDefault(true);
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(true);
    // The default action last.
    buttonRow->addWidget(cancelButton);
    buttonRow->addWidget(okButton);
    // Focus follows creation order by default, and OK was created first; this matches it to the
    // order on screen.
    QWidget::setTabOrder(cancelButton, okButton);

    optionGroup = new QButtonGroup(dialog);
    optionGroup->addButton(detectedOption);
    optionGroup->addButton(customOption);

    rootLayout->addWidget(headerLabel);
    rootLayout->addWidget(detectedOption);
    rootLayout->addWidget(customOption);
    rootLayout->addLayout(noteGrid);
    rootLayout->addWidget(askAgainCheckBox);
    rootLayout->addWidget(separatorLine);
    rootLayout->addWidget(previewLabel);
    rootLayout->addLayout(buttonRow);

    dialog->resize(564, 255);
    dialog->setMaximumSize(800, 600);
    // Comes last because it writes to widgets created above and would hit null pointers any
    // earlier.
    retranslateUi(dialog);
}

void PresenceNoteForm::retranslateUi(QWidget *dialog)
{
    dialog->setWindowTitle(tr("Where are you working from?"));
    // Reads the title back, so it must follow setWindowTitle.
    dialog->setAccessibleName(dialog->windowTitle());
    headerLabel->setText(tr("Your location goes out with your presence. Choose the detected location or describe where you are."));
    detectedOption->setText(tr("Detected location"));
    customOption->setText(tr("Somewhere else:"));
    askAgainCheckBox->setText(tr("Ask me again next time"));
    okButton->setText(tr("OK"));
    cancelButton->setText(tr("Cancel"));
    noteEdit->setPlaceholderText(tr("Describe your location"));
}
