/*
 * Provides the body of a message box: a wrapped text, a check box that is hidden at first, and a
 * button box. The form tracks one default button itself, and both ways of adding buttons pass
 * through prepareButton() to switch off Qt's automatic default. keyPressEvent() then relies on
 * that: a plain Enter clicks the focused button of the box, or else the default one.
 */
#include "ui/framework/dialogs/MessageBoxContent.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The spacing of the client's windows (the QML metrics use the same steps).
constexpr int spacingMedium = 8;
constexpr int spacingLarge = 16;

// OK carries AcceptRole and Yes carries YesRole, so both have to count as agreeing.
bool isAcceptRole(QDialogButtonBox::ButtonRole role)
{
    return role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole;
}

} // namespace

MessageBoxContent::MessageBoxContent(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("messageBoxContent"));
    buildForm();
}

MessageBoxContent::~MessageBoxContent() = default;

void MessageBoxContent::buildForm()
{
    resize(179, 117);
    // Long text wraps at a width of 500, while the height may grow freely.
    setMaximumSize(500, QWIDGETSIZE_MAX);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("messageBoxLayout"));
    layout->setContentsMargins(spacingLarge, spacingLarge, spacingLarge, spacingLarge);
    layout->setSpacing(spacingLarge);

    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("messageBoxText"));
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_textLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_textLabel);

    auto *checkRow = new QHBoxLayout();
    checkRow->setObjectName(QStringLiteral("messageBoxCheckRow"));
    checkRow->setSpacing(spacingMedium);
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("messageBoxCheckBox"));
    m_checkBox->setChecked(false);
    m_checkBox->setVisible(false);
    checkRow->addWidget(m_checkBox);
    checkRow->addStretch(1);
    layout->addLayout(checkRow);

    auto *buttonRow = new QHBoxLayout();
    buttonRow->setObjectName(QStringLiteral("messageBoxButtonRow"));
    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("messageBoxButtons"));
    m_buttonBox->setOrientation(Qt::Horizontal);
    if (QLayout *row = m_buttonBox->layout())
        row->setSpacing(spacingMedium);
    buttonRow->addWidget(m_buttonBox);
    layout->addLayout(buttonRow);

    // Needs the button box made above. Until other buttons are set, the box offers OK.
    setStandardButtons(QDialogButtonBox::Ok);
}

void MessageBoxContent::setStandardButtons(QDialogButtonBox::StandardButtons buttons)
{
    // This replaces the standard buttons; those from addButton() stay, so the loop below prepares
    // them again too and clears their default mark.
    m_buttonBox->setStandardButtons(buttons);
    QPushButton *firstAccept = nullptr;
    const QList<QAbstractButton *> all = m_buttonBox->buttons();
    for (QAbstractButton *button : all) {
        auto *pushButton = qobject_cast<QPushButton *>(button);
        if (!pushButton)
            continue;
        prepareButton(pushButton);
        if (!firstAccept && isAcceptRole(m_buttonBox->buttonRole(pushButton)))
            firstAccept = pushButton;
    }
    // With Yes and No, Yes becomes the default. With Close alone no button agrees, so null is
    // passed and no button is the default.
    setDefaultButton(firstAccept);
    if (firstAccept)
        firstAccept->setFocus(Qt::OtherFocusReason);
}

QPushButton *MessageBoxContent::addButton(const QString &text, QDialogButtonBox::ButtonRole role,
                                          bool isDefault)
{
    QPushButton *button = m_buttonBox->addButton(text, role);
    // The box gives no button for an invalid role, so callers have to expect null.
    if (!button)
        return nullptr;
    prepareButton(button);
    // Otherwise the earlier default and the focus stay where they were.
    if (isDefault) {
        setDefaultButton(button);
        button->setFocus(Qt::OtherFocusReason);
    }
    return button;
}

void MessageBoxContent::prepareButton(QPushButton *button)
{
    // Enter is handled by the form (keyPressEvent); buttons that made
    // themselves default on focus would stay default after losing it.
    button->setAutoDefault(false);
    button->setDefault(false);
    // Some desktop themes put icons on standard buttons; the client's
    // buttons carry their title alone.
    button->setIcon(QIcon());
}

QPushButton *MessageBoxContent::defaultButton() const
{
    const QList<QAbstractButton *> all = m_buttonBox->buttons();
    for (QAbstractButton *button : all) {
        auto *pushButton = qobject_cast<QPushButton *>(button);
        if (pushButton && pushButton->isDefault())
            return pushButton;
    }
    return nullptr;
}

void MessageBoxContent::setDefaultButton(QPushButton *button)
{
    const QList<QAbstractButton *> all = m_buttonBox->buttons();
    for (QAbstractButton *other : all) {
        // Marks one button and clears the others in the same pass, so two defaults cannot remain;
        // null clears them all.
        if (auto *pushButton = qobject_cast<QPushButton *>(other))
            pushButton->setDefault(pushButton == button);
    }
}

void MessageBoxContent::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad arrives with KeypadModifier and still counts as plain; Shift or Ctrl
    // with Enter does not.
    const bool plain = event->modifiers() == Qt::NoModifier
                       || (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (!enter || !plain) {
        // Escape rejects; everything else goes on to the box.
        QDialog::keyPressEvent(event);
        return;
    }

    // The focused button goes first: with the focus on Cancel, Enter cancels even though OK is the
    // default. If the focus is elsewhere, such as on the check box, the default button is used.
    auto *target = qobject_cast<QPushButton *>(QApplication::focusWidget());
    if (!target || !m_buttonBox->buttons().contains(target))
        target = defaultButton();
    if (target && target->isVisible() && target->isEnabled()) {
        // Nothing of this object is used after the click, since its handlers may close the dialog.
        target->click();
        return;
    }
    // With no usable button, ignoring the event lets it pass on to the parent widget.
    event->ignore();
}
