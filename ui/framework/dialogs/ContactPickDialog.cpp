/*
 * Builds the form in code, loads the record's entries into the widgets and writes the user's
 * choices back into the same record on accept. The constructor keeps an order: form, contact
 * model, button connections, then the record, so that loading the option already runs the slot
 * that adjusts the contact list. The name check and the readiness state together decide Accept,
 * whereas Accept all depends on the name alone. m_resultSent links accepting and closing, so that
 * the close after an accept does not emit formCancelled().
 */
#include "ui/framework/dialogs/ContactPickDialog.h"

#include "platform/CheckedConnect.h"
#include "ui/framework/dialogs/ContactPickListModel.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/dialogs/MessageBoxLook.h"
#include "ui/framework/text/NamePatterns.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QVBoxLayout>

ContactPickDialog::ContactPickDialog(const QString &requestId, const CoreFormRecord &formRecord,
                                     bool simpleMode, int limitValue,
                                     const CoreServiceRef &contactLookup, QWidget *parent)
    : WidgetDialog(parent, false, true)
    , m_requestId(requestId)
    , m_formRecord(formRecord)
    , m_simpleMode(simpleMode)
    , m_limitValue(limitValue)
    , m_nameCleaner(NamePatterns::cleanerPattern(), Qt::CaseSensitive, QRegExp::RegExp)
    , m_nameValidator(new QRegExpValidator(QRegExp(NamePatterns::validatorPattern()), this))
{
    // A queued connection copies signal arguments through the meta-type system, so the record type
    // has to be registered before formAccepted() can be delivered that way.
    qRegisterMetaType<CoreFormRecord>();
    setObjectName(QStringLiteral("ContactPickDialog"));
    MessageBoxLook::applyToForm(this);
    buildForm();
    setMaximizeButtonShown(false);
    setResizable(false);
    applyDynamicTexts();

    // The model must exist before the radio button is connected, because onFirstOptionToggled()
    // hands it to the view.
    m_contactsModel = new ContactPickListModel(contactLookup, this);
    m_contactsView->setModel(m_contactsModel);

    CHECKED_CONNECT(m_acceptButton, &QPushButton::clicked, this, &ContactPickDialog::onAcceptClicked);
    CHECKED_CONNECT(m_acceptAllButton, &QPushButton::clicked, this, &ContactPickDialog::onAcceptClicked);
    CHECKED_CONNECT(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    CHECKED_CONNECT(m_removeButton, &QPushButton::clicked, this, &ContactPickDialog::onRemoveClicked);
    CHECKED_CONNECT(m_firstOptionRadio, &QRadioButton::toggled, this, &ContactPickDialog::onFirstOptionToggled);

    // Simple mode shows Accept and does not load the record's values; otherwise Accept all is
    // shown. Either way one accept button is visible, and both lead to the same slot.
    if (m_simpleMode) {
        m_acceptAllButton->hide();
        // The ticked box makes onAcceptClicked() write m_limitValue into the limit entry.
        m_limitCheckBox->setChecked(true);
        m_contactsWidget->hide();
        resize(m_rootLayout->sizeHint());
    } else {
        m_acceptButton->hide();
        loadFromRecord();
    }

    // This first check sets the buttons even when no name was loaded. Connecting textChanged
    // afterwards avoids checking a loaded name twice.
    validateName();
    CHECKED_CONNECT(m_nameEdit, &QLineEdit::textChanged, this, &ContactPickDialog::validateName);
}

ContactPickDialog::~ContactPickDialog() = default;

void ContactPickDialog::buildForm()
{
    m_rootLayout = new QVBoxLayout(this);
    m_rootLayout->setObjectName(QStringLiteral("rootLayout"));
    // Keeps the dialog from becoming smaller than the minimum its contents need.
    m_rootLayout->setSizeConstraint(QLayout::SetMinimumSize);
    m_promptLabel = new QLabel(this);
    m_promptLabel->setObjectName(QStringLiteral("promptLabel"));
    m_promptLabel->setWordWrap(true);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setMaxLength(128);
    m_promptLabel->setBuddy(m_nameEdit);
    m_firstOptionRadio = new QRadioButton(this);
    m_firstOptionRadio->setObjectName(QStringLiteral("firstOptionRadio"));
    // No slot is connected yet, so nothing reacts; the contact list starts enabled, which matches
    // this choice.
    m_firstOptionRadio->setChecked(true);
    m_secondOptionRadio = new QRadioButton(this);
    m_secondOptionRadio->setObjectName(QStringLiteral("secondOptionRadio"));
    m_limitCheckBox = new QCheckBox(this);
    m_limitCheckBox->setObjectName(QStringLiteral("limitCheckBox"));

    // Label, list and Remove button share one container, so they can be hidden or disabled in one
    // call.
    m_contactsWidget = new QWidget(this);
    m_contactsWidget->setObjectName(QStringLiteral("contactsWidget"));
    m_contactsLayout = new QVBoxLayout(m_contactsWidget);
    m_contactsLayout->setObjectName(QStringLiteral("contactsLayout"));
    // The outer layout already has side margins; without this the contact list would be indented
    // against the name field.
    QMargins margins = m_contactsLayout->contentsMargins();
    margins.setLeft(0);
    margins.setRight(0);
    m_contactsLayout->setContentsMargins(margins);
    m_contactsLabel = new QLabel(m_contactsWidget);
    m_contactsLabel->setObjectName(QStringLiteral("contactsLabel"));
    m_contactsView = new QListView(m_contactsWidget);
    m_contactsView->setObjectName(QStringLiteral("contactsView"));
    m_contactsView->setMaximumSize(250, 130);
    m_contactsLabel->setBuddy(m_contactsView);
    m_removeButton = new QPushButton(m_contactsWidget);
    m_removeButton->setObjectName(QStringLiteral("removeButton"));
    m_contactsLayout->addWidget(m_contactsLabel);
    m_contactsLayout->addWidget(m_contactsView);
    m_contactsLayout->addWidget(m_removeButton, 0, Qt::AlignLeft);

    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setObjectName(QStringLiteral("buttonRow"));
    m_acceptButton = new QPushButton(this);
    m_acceptButton->setObjectName(QStringLiteral("acceptButton"));
    m_acceptAllButton = new QPushButton(this);
    m_acceptAllButton->setObjectName(QStringLiteral("acceptAllButton"));
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));
    m_buttonRow->addWidget(m_acceptButton);
    m_buttonRow->addWidget(m_acceptAllButton);
    m_buttonRow->addWidget(m_cancelButton);

    m_rootLayout->addWidget(m_promptLabel);
    m_rootLayout->addWidget(m_nameEdit);
    m_rootLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_rootLayout->addWidget(m_firstOptionRadio);
    m_rootLayout->addWidget(m_secondOptionRadio);
    m_rootLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_rootLayout->addWidget(m_limitCheckBox);
    m_rootLayout->addWidget(m_contactsWidget);
    m_rootLayout->addLayout(m_buttonRow);

    resize(263, 424);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setMaximumWidth(270);
    retranslateForm();
}

void ContactPickDialog::retranslateForm()
{
    // The ampersand marks a shortcut key that moves the focus to the label's buddy, here the name
    // field.
    m_promptLabel->setText(tr("&Name:"));
    m_firstOptionRadio->setText(tr("Invite the contacts below"));
    m_secondOptionRadio->setText(tr("Start without inviting"));
    m_limitCheckBox->setText(tr("Limit the number of participants"));
    m_contactsLabel->setText(tr("&Contacts:"));
    m_removeButton->setText(tr("&Remove"));
    m_acceptButton->setText(tr("OK"));
    m_acceptAllButton->setText(tr("Accept all"));
    m_cancelButton->setText(tr("Cancel"));
}

void ContactPickDialog::applyDynamicTexts()
{
    // A limit below 1 gets no tool tip. With 5, %n becomes "5" and the translation can choose its
    // plural form by that number.
    if (m_limitValue >= 1)
        m_limitCheckBox->setToolTip(tr("At most %n participants", nullptr, m_limitValue));
    setTitleText(m_simpleMode ? tr("Name the session") : tr("Set up the session"));
}

// Entries are matched by name, so their order does not matter and other names are passed over. A
// missing entry leaves its widget as buildForm() set it.
void ContactPickDialog::loadFromRecord()
{
    for (const CoreFormRecord::Entry &entry : qAsConst(m_formRecord.entries)) {
        const QString name = entry.name();
        if (name == QLatin1String(CoreFormRecord::OptionEntry)) {
            // The two radio buttons share a parent and exclude each other. The checked one cannot
            // be unchecked directly, so a false value has to check the other one.
            if (entry.value().toBool())
                m_firstOptionRadio->setChecked(true);
            else
                m_secondOptionRadio->setChecked(true);
        } else if (name == QLatin1String(CoreFormRecord::LimitEntry)) {
            // Just the sign counts here: a stored 5 ticks the box, and with an m_limitValue of 10
            // accepting writes 10.
            m_limitCheckBox->setChecked(entry.value().toInt() > 0);
        } else if (name == QLatin1String(CoreFormRecord::NameEntry)) {
            m_nameEdit->setText(entry.value().toString());
        }
    }
}

void ContactPickDialog::fillContacts(const QStringList &ids)
{
    // Goes to the model and not through the view, so it also works while the view is detached.
    m_contactsModel->fill(ids);
}

void ContactPickDialog::onReadinessChanged(QObject *, int state)
{
    // State 3 alone permits Accept; every other value blocks it. The reporting object is ignored.
    if (state == 3)
        allowAccept();
    else
        disallowAccept();
}

void ContactPickDialog::allowAccept()
{
    m_acceptAllowed = true;
    // Readiness is not enough, as the name may still be unacceptable, so the button is set by the
    // full check.
    validateName();
}

void ContactPickDialog::disallowAccept()
{
    // The flag keeps later typing from enabling the button again through validateName().
    m_acceptAllowed = false;
    m_acceptButton->setEnabled(false);
}

QString ContactPickDialog::normalisedName() const
{
    // Trims the ends and turns each inner run of white space into one space: "  Team   A " becomes
    // "Team A".
    return m_nameEdit->text().simplified();
}

void ContactPickDialog::validateName()
{
    QString text = m_nameEdit->text();
    const QString original = text;
    text.replace(m_nameCleaner, QStringLiteral(" "));
    if (text != original) {
        // setText() moves the cursor to the end, so its place is remembered to let the user go on
        // typing in the middle.
        const int cursor = m_nameEdit->cursorPosition();
        // Without the blocker setText() would emit textChanged and enter this method again; the
        // check below already uses the cleaned text.
        const QSignalBlocker blocker(m_nameEdit);
        m_nameEdit->setText(text);
        m_nameEdit->setCursorPosition(cursor);
    }

    // validate() takes its arguments by non-const reference, hence the local variables. The field
    // keeps the spaces as typed, and an Intermediate result does not enable the buttons.
    QString normalised = text.simplified();
    int position = 0;
    const bool acceptable = m_nameValidator->validate(normalised, position) == QValidator::Acceptable;
    m_acceptButton->setEnabled(acceptable && m_acceptAllowed);
    m_acceptAllButton->setEnabled(acceptable);
}

void ContactPickDialog::onFirstOptionToggled(bool checked)
{
    if (m_simpleMode)
        return;
    m_contactsWidget->setEnabled(checked);
    // Without a model the view looks empty, but the model keeps its rows and check marks for when
    // the first option is chosen again.
    m_contactsView->setModel(checked ? m_contactsModel : nullptr);
}

void ContactPickDialog::onRemoveClicked()
{
    // The ids have to be read before the rows go; afterwards checkedIds() would be empty.
    emit removeContactsRequested(m_requestId, m_contactsModel->checkedIds());
    m_contactsModel->removeChecked();
}

void ContactPickDialog::onAcceptClicked()
{
    // Set before the signal and the message box, so that a close during either is not reported as
    // a cancel.
    m_resultSent = true;
    bool optionBefore = false;
    // The reference lets the entries change in place. Entries that the record lacks are not added,
    // and those with other names go back unchanged.
    for (CoreFormRecord::Entry &entry : m_formRecord.entries) {
        const QString name = entry.name();
        if (name == QLatin1String(CoreFormRecord::ConfirmedEntry)
            || name == QLatin1String(CoreFormRecord::NotifyEntry)) {
            entry.setValue(true);
        } else if (name == QLatin1String(CoreFormRecord::PersistentEntry)) {
            entry.setValue(false);
        } else if (name == QLatin1String(CoreFormRecord::OptionEntry)) {
            // Read before it is overwritten, because the message below depends on the old value.
            optionBefore = entry.value().toBool();
            entry.setValue(m_firstOptionRadio->isChecked());
        } else if (name == QLatin1String(CoreFormRecord::LimitEntry)) {
            // With an m_limitValue of 10 this writes 10 when ticked and 0 when not.
            entry.setValue(m_limitCheckBox->isChecked() ? m_limitValue : 0);
        } else if (name == QLatin1String(CoreFormRecord::NameEntry)) {
            entry.setValue(normalisedName());
        }
    }
    m_formRecord.result = CoreFormRecord::ResultAccepted;
    emit formAccepted(m_requestId, m_formRecord, m_simpleMode);

    // The notice appears when the option goes from false, or from no entry at all, to true; a
    // record that already had it set gets none.
    if (!m_simpleMode && !optionBefore && m_firstOptionRadio->isChecked()) {
        openTimedMessageBox(tr("Invitations"),
                            tr("The contacts are invited as soon as the session has started."),
                            false, 0, QDialogButtonBox::Ok, false, true, nullptr);
    }
    close();
}

void ContactPickDialog::closeEvent(QCloseEvent *event)
{
    if (!m_resultSent) {
        // Counted as sent, so that a second close (the window tracker after
        // the title bar) cannot cancel the request twice.
        m_resultSent = true;
        emit formCancelled(m_requestId);
    }
    WidgetDialog::closeEvent(event);
}

void ContactPickDialog::changeEvent(QEvent *event)
{
    // The name, the choices and the contact rows stay; labels, tool tip and title are set again.
    if (event->type() == QEvent::LanguageChange) {
        retranslateForm();
        applyDynamicTexts();
    }
    WidgetDialog::changeEvent(event);
}
