/*
 * Builds a small confirmation form in code, fills in its texts and acts on its two buttons. The
 * fixed texts come from retranslate() and the message from updateMessage(), which has to run
 * second because retranslate() empties the message label. OK writes the check box to the settings,
 * emits confirmed() and closes, while Cancel goes straight to close().
 */
#include "ui/framework/dialogs/BlfHideConfirmDialog.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxLook.h"
#include "ui/framework/text/SharedTextFunctions.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BlfHideConfirmDialog::BlfHideConfirmDialog(QObject *coreContext, bool alwaysOnTop, QWidget *parent)
    : WidgetDialog(parent, alwaysOnTop, true)
    , m_coreContext(coreContext)
    , m_rootLayout(new QVBoxLayout(this))
    , m_messageLabel(new QLabel(this))
    , m_showAgainCheckBox(new QCheckBox(this))
    , m_buttonRow(new QHBoxLayout)
    , m_okButton(new QPushButton(this))
    , m_cancelButton(new QPushButton(this))
{
    // A name set before this point is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BlfHideConfirmDialog"));
    MessageBoxLook::applyToForm(this);
    m_rootLayout->setObjectName(QStringLiteral("rootLayout"));
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    // Plain text keeps markup characters in a translation from being interpreted.
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setWordWrap(true);
    m_showAgainCheckBox->setObjectName(QStringLiteral("showAgainCheckBox"));
    m_showAgainCheckBox->setChecked(true);
    m_buttonRow->setObjectName(QStringLiteral("buttonRow"));
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));

    m_rootLayout->addWidget(m_messageLabel);
    // The spacer takes the spare height, so the check box and the buttons stay at the bottom.
    m_rootLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_rootLayout->addWidget(m_showAgainCheckBox);
    m_buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The default action last.
    m_buttonRow->addWidget(m_cancelButton);
    m_buttonRow->addWidget(m_okButton);
    // OK was created before Cancel, so without this line Tab would reach it first, against the
    // order on screen.
    QWidget::setTabOrder(m_cancelButton, m_okButton);
    m_rootLayout->addLayout(m_buttonRow, 0);
    resize(500, 150);
    // The width is capped at its starting 500, while the height limit leaves room for a longer
    // wrapped message.
    setMaximumSize(500, 600);
    retranslate();

    setMaximizeButtonShown(false);
    setResizable(false);
    updateMessage();

    CHECKED_CONNECT(m_okButton, &QPushButton::clicked, this, &BlfHideConfirmDialog::onOkClicked);
    CHECKED_CONNECT(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

BlfHideConfirmDialog::~BlfHideConfirmDialog() = default;

void BlfHideConfirmDialog::retranslate()
{
    setTitleText(tr("Hide Busy Lamp Field"));
    m_messageLabel->setText(QString());
    m_showAgainCheckBox->setText(tr("Show this message again"));
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
}

void BlfHideConfirmDialog::updateMessage()
{
    // One arg() call with both texts fills %1 and %2 in a single pass, so a percent sign in the
    // first text cannot be taken for a placeholder.
    m_messageLabel->setText(tr("The %1 window will be hidden. You can show it again from the main "
                               "window's menu, or in the settings under %2.")
                                .arg(tr("Busy Lamp Field"), trFixedTextB()));
}

void BlfHideConfirmDialog::onOkClicked()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
    // A failed write is only logged: confirmed() still goes out and the dialog closes.
    if (!scope.write(scope.makeKey(ShowAgainSetting), m_showAgainCheckBox->isChecked()))
        LOG(3) << "Could not store whether hiding the busy-lamp field is explained again";
    emit confirmed();
    close();
}

void BlfHideConfirmDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        updateMessage();
    }
    WidgetDialog::changeEvent(event);
}
