/*
 * Builds a small question with two buttons and a check box, and turns a click into a stored
 * setting, a close and, for Proceed, a signal. The constructor keeps both arguments: one is only
 * shown in the message, the other is only handed back through proceedRequested. The click handlers
 * rely on the order in which they are connected.
 */
#include "ui/framework/dialogs/ProceedConfirmDialog.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxLook.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ProceedConfirmDialog::ProceedConfirmDialog(const QString &proceedArgument,
                                           const QString &messageArgument, QObject *coreObject,
                                           QWidget *parent)
    : WidgetDialog(parent, false, true)
    , m_proceedArgument(proceedArgument)
    , m_messageArgument(messageArgument)
    , m_coreObject(coreObject)
    , m_rootLayout(new QVBoxLayout(this))
    , m_messageLabel(new QLabel(this))
    , m_showAgainCheckBox(new QCheckBox(this))
    , m_buttonRow(new QHBoxLayout)
    , m_proceedButton(new QPushButton(this))
    , m_dismissButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("ProceedConfirmDialog"));
    MessageBoxLook::applyToForm(this);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_showAgainCheckBox->setObjectName(QStringLiteral("showAgainCheckBox"));
    // The stored value isn't read back, so the box starts ticked on every opening.
    m_showAgainCheckBox->setChecked(true);
    m_proceedButton->setObjectName(QStringLiteral("proceedButton"));
    m_proceedButton->setDefault(true);
    m_dismissButton->setObjectName(QStringLiteral("dismissButton"));

    m_rootLayout->addWidget(m_messageLabel);
    m_rootLayout->addWidget(m_showAgainCheckBox);
    m_buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The default action last.
    m_buttonRow->addWidget(m_dismissButton);
    m_buttonRow->addWidget(m_proceedButton);
    // Proceed was created first and would get the focus first; this puts Dismiss ahead of it, as
    // in the row.
    QWidget::setTabOrder(m_dismissButton, m_proceedButton);
    m_rootLayout->addLayout(m_buttonRow);
    resize(292, 83);

    setMaximizeButtonShown(false);
    setResizable(false);
    // Needs the label, check box and buttons in place, and m_messageArgument already set.
    retranslate();

    // Stored before the close, so the answer is kept even when the session
    // side reacts to the close first.
    CHECKED_CONNECT(m_proceedButton, &QPushButton::clicked, this, &ProceedConfirmDialog::storeShowAgain);
    CHECKED_CONNECT(m_dismissButton, &QPushButton::clicked, this, &ProceedConfirmDialog::storeShowAgain);
    CHECKED_CONNECT(m_proceedButton, &QPushButton::clicked, this, &QWidget::close);
    CHECKED_CONNECT(m_dismissButton, &QPushButton::clicked, this, &QWidget::close);
    // Connected last, so a click on Proceed stores the box, closes the dialog and only then emits.
    // The dialog must therefore outlive close(): deletion on close has to be deferred, as
    // QWidget's own is, or this slot would not run.
    CHECKED_CONNECT(m_proceedButton, &QPushButton::clicked, this, &ProceedConfirmDialog::onProceedClicked);
}

ProceedConfirmDialog::~ProceedConfirmDialog() = default;

void ProceedConfirmDialog::retranslate()
{
    setTitleText(tr("Confirm"));
    // Built anew from the kept argument, so a language change doesn't lose it: with "file
    // transfer" the English text reads "Do you want to proceed with file transfer?".
    m_messageLabel->setText(tr("Do you want to proceed with %1?").arg(m_messageArgument));
    m_showAgainCheckBox->setText(tr("Show this message again"));
    m_proceedButton->setText(tr("Proceed"));
    m_dismissButton->setText(tr("Dismiss"));
}

void ProceedConfirmDialog::storeShowAgain()
{
    // The pointer is a QPointer, so a core object destroyed while the question is open arrives
    // here as null and not as a dangling address.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreObject.data());
    // Runs for both buttons, so clearing the box and choosing Dismiss also stores false. A failed
    // write is only logged; the close and the signal still follow.
    if (!scope.write(scope.makeKey(ShowAgainSetting), m_showAgainCheckBox->isChecked()))
        LOG(3) << "Could not store whether the proceed question shows again";
}

void ProceedConfirmDialog::onProceedClicked(bool)
{
    // Sends the argument kept for the receiver, not the one shown in the message.
    emit proceedRequested(m_proceedArgument);
}

void ProceedConfirmDialog::changeEvent(QEvent *event)
{
    // Only the texts are renewed; the state of the check box survives. The base class still gets
    // every event, this one included.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    WidgetDialog::changeEvent(event);
}
