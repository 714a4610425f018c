#include "ui/framework/dialogs/MessageBoxDialog.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxContent.h"
#include "ui/framework/dialogs/MessageBoxLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {

// The minimum width of the form, wide enough for a sentence per line.
constexpr int minimumContentWidth = 350;

quint64 nextSerial()
{
    static quint64 serial = 0;
    return ++serial;
}

// The text a screen reader speaks for a button: without the mnemonic marker.
QString withoutMnemonic(QString text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1); // "&&" keeps one '&'
    }
    return text;
}

} // namespace

const char MessageBoxDialog::noButtonName[] = "messageBoxNoButton";
const char MessageBoxDialog::cancelButtonName[] = "messageBoxCancelButton";

MessageBoxDialog::MessageBoxDialog(QWidget *parent, const QString &title, const QString &text,
                                   bool modal, QDialogButtonBox::StandardButtons buttons,
                                   bool alwaysOnTop, bool checkBoxVisible, bool applicationModal,
                                   bool dismissible)
    : WidgetDialogBase(alwaysOnTop, dismissible, parent)
    , m_applicationModal(applicationModal)
    , m_serial(nextSerial())
{
    setObjectName(QStringLiteral("messageBox"));
    setMinimizeButtonShown(false);
    setMaximizeButtonShown(false);
    if (applicationModal)
        setWindowModality(Qt::ApplicationModal);

    m_content = new MessageBoxContent();
    QLabel *label = m_content->textLabel();
    // Texts carry names and server messages: never markup unless asked for.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_content->setMinimumSize(minimumContentWidth, 0);

    m_content->setStandardButtons(buttons);
    m_content->checkBox()->setChecked(false);
    m_content->checkBox()->setVisible(checkBoxVisible);

    setAttribute(Qt::WA_DeleteOnClose);
    nameButtons();

    setTitleText(title);
    setContentWidget(m_content, 0);
    setResizable(false);
    // The frame follows the form: a longer text or a retranslated button
    // grows the box instead of clipping it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connectForm(modal);
    retitleButtons();
    MessageBoxLook::apply(this);

    // The focus chain now reaches the box: the default button is where the
    // keyboard starts when the box is shown.
    if (QPushButton *button = m_content->defaultButton())
        button->setFocus(Qt::OtherFocusReason);
}

MessageBoxDialog::~MessageBoxDialog()
{
    // A modal run reads the entry after the box is gone and removes it then.
    if (!m_runningModally)
        pressedButtons().remove(m_serial);
}

QHash<quint64, int> &MessageBoxDialog::pressedButtons()
{
    static QHash<quint64, int> table;
    return table;
}

const QVector<QDialogButtonBox::StandardButton> &MessageBoxDialog::fallbackButtons()
{
    // The answers that mean "leave things as they are", safest first; a box
    // with none of them (Save | Discard, say) records nothing.
    static const QVector<QDialogButtonBox::StandardButton> buttons = {
        QDialogButtonBox::Cancel, QDialogButtonBox::No,     QDialogButtonBox::NoToAll,
        QDialogButtonBox::Close,  QDialogButtonBox::Abort,  QDialogButtonBox::Ignore,
        QDialogButtonBox::Ok,     QDialogButtonBox::Help,
    };
    return buttons;
}

void MessageBoxDialog::connectForm(bool modal)
{
    QDialogButtonBox *buttons = m_content->buttonBox();
    CHECKED_CONNECT(buttons, &QDialogButtonBox::accepted, m_content, &QDialog::accept);
    CHECKED_CONNECT(buttons, &QDialogButtonBox::rejected, m_content, &QDialog::reject);
    CHECKED_CONNECT(m_content, &QDialog::accepted, this, &MessageBoxDialog::onContentAccepted);
    CHECKED_CONNECT(m_content, &QDialog::rejected, this, &MessageBoxDialog::onContentRejected);
    CHECKED_CONNECT(m_content, &QDialog::accepted, this, &MessageBoxDialog::closeBox);
    CHECKED_CONNECT(m_content, &QDialog::rejected, this, &MessageBoxDialog::closeBox);
    // The button box reports the click before its accepted or rejected.
    if (modal)
        CHECKED_CONNECT(buttons, &QDialogButtonBox::clicked, this, &MessageBoxDialog::onButtonClicked);
    CHECKED_CONNECT(m_content->checkBox(), &QCheckBox::stateChanged, this,
                    &MessageBoxDialog::onCheckBoxStateChanged);
}

void MessageBoxDialog::nameButtons()
{
    QDialogButtonBox *buttons = m_content->buttonBox();
    if (QPushButton *no = buttons->button(QDialogButtonBox::No))
        no->setObjectName(QString::fromLatin1(noButtonName));
    if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel))
        cancel->setObjectName(QString::fromLatin1(cancelButtonName));
}

void MessageBoxDialog::retitleButtons()
{
    QDialogButtonBox *buttons = m_content->buttonBox();
    const auto retitle = [buttons](QDialogButtonBox::StandardButton which, const QString &text) {
        if (QPushButton *button = buttons->button(which))
            button->setText(text);
    };
    retitle(QDialogButtonBox::Ok, tr("&OK"));
    retitle(QDialogButtonBox::Save, tr("&Save"));
    retitle(QDialogButtonBox::Open, tr("&Open"));
    retitle(QDialogButtonBox::Cancel, tr("&Cancel"));
    retitle(QDialogButtonBox::Close, tr("C&lose"));
    retitle(QDialogButtonBox::Discard, tr("&Discard"));
    retitle(QDialogButtonBox::Apply, tr("&Apply"));
    retitle(QDialogButtonBox::Reset, tr("&Reset"));
    retitle(QDialogButtonBox::RestoreDefaults, tr("Restore De&faults"));
    retitle(QDialogButtonBox::Help, tr("&Help"));
    retitle(QDialogButtonBox::SaveAll, tr("Save A&ll"));
    retitle(QDialogButtonBox::Yes, tr("&Yes"));
    retitle(QDialogButtonBox::YesToAll, tr("Yes to &All"));
    retitle(QDialogButtonBox::No, tr("&No"));
    retitle(QDialogButtonBox::NoToAll, tr("N&o to All"));
    retitle(QDialogButtonBox::Abort, tr("A&bort"));
    retitle(QDialogButtonBox::Retry, tr("&Retry"));
    retitle(QDialogButtonBox::Ignore, tr("&Ignore"));

    m_content->checkBox()->setText(tr("&Do not show this message again"));
    updateOkAccessibleName();
}

void MessageBoxDialog::updateOkAccessibleName()
{
    QPushButton *ok = m_content->buttonBox()->button(QDialogButtonBox::Ok);
    if (!ok)
        return;
    // Reading the Ok button then also reads the message.
    const QLabel *label = m_content->textLabel();
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const QString text = rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    ok->setAccessibleName(text + QLatin1Char(' ') + withoutMnemonic(ok->text()));
}

void MessageBoxDialog::setText(const QString &text)
{
    m_content->textLabel()->setText(text);
    updateOkAccessibleName();
}

QLabel *MessageBoxDialog::textLabel() const
{
    return m_content->textLabel();
}

void MessageBoxDialog::setLinksClickable()
{
    QLabel *label = m_content->textLabel();
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    updateOkAccessibleName();
}

QPushButton *MessageBoxDialog::addButton(const QString &text, QDialogButtonBox::ButtonRole role,
                                         bool isDefault)
{
    QPushButton *button = m_content->addButton(text, role, isDefault);
    if (!button)
        LOG(4) << "A message box refused a button of role" << int(role);
    return button;
}

bool MessageBoxDialog::focusStandardButton(QDialogButtonBox::StandardButton which)
{
    QPushButton *button = m_content->buttonBox()->button(which);
    if (!button)
        return false;
    // The focused button is also the one Enter presses from elsewhere in
    // the box, so that a box that proposes "No" never answers "Yes" on Enter.
    m_content->setDefaultButton(button);
    button->setFocus(Qt::OtherFocusReason);
    return true;
}

QAbstractButton *MessageBoxDialog::checkedButton() const
{
    const QList<QAbstractButton *> buttons = m_content->buttonBox()->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->isChecked())
            return button;
    }
    return nullptr;
}

QDialogButtonBox *MessageBoxDialog::buttonBox() const
{
    return m_content->buttonBox();
}

void MessageBoxDialog::setModality(bool on, Qt::WindowModality modality)
{
    setWindowModality(on ? modality : Qt::NonModal);
}

void MessageBoxDialog::closeAfter(int milliseconds)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("closeTimer"));
    timer->setSingleShot(true);
    CHECKED_CONNECT(timer, &QTimer::timeout, this, &MessageBoxDialog::closeBox);
    timer->start(qMax(0, milliseconds));
}

int MessageBoxDialog::runModally(MessageBoxDialog *box, int *pressedButton)
{
    if (pressedButton)
        *pressedButton = 0;
    if (!box) {
        LOG(4) << "No message box to run";
        return 0;
    }

    // The box may be deleted while it runs (dismissed with the other
    // dialogs, or its parent goes): only locals are used afterwards.
    const quint64 serial = box->m_serial;
    QPointer<MessageBoxDialog> guard(box);
    QPointer<MessageBoxContent> content(box->m_content);
    box->m_runningModally = true;
    box->show();
    box->raise();
    box->activateWindow();

    const int result = content ? content->exec() : int(QDialog::Rejected);

    if (guard)
        guard->m_runningModally = false;
    const int pressed = pressedButtons().take(serial);
    if (pressedButton)
        *pressedButton = pressed;
    return result == QDialog::Accepted ? 1 : 0;
}

void MessageBoxDialog::raiseOpenBoxes()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *box = qobject_cast<MessageBoxDialog *>(window);
        if (box && box->isVisible())
            box->raise();
    }
}

void MessageBoxDialog::record(int button)
{
    m_answered = true;
    pressedButtons().insert(m_serial, button);
}

void MessageBoxDialog::recordFallbackButton()
{
    const QDialogButtonBox *buttons = m_content->buttonBox();
    for (QDialogButtonBox::StandardButton which : fallbackButtons()) {
        if (buttons->button(which)) {
            record(int(which));
            return;
        }
    }
    m_answered = true;
}

void MessageBoxDialog::finish()
{
    // An answer: closing the box must not report a rejection as well.
    m_answered = true;
    QPointer<MessageBoxDialog> self(this);
    emit accepted(false);
    if (self)
        closeBox();
}

void MessageBoxDialog::onButtonClicked(QAbstractButton *button)
{
    record(int(m_content->buttonBox()->standardButton(button)));
}

void MessageBoxDialog::closeBox()
{
    close();
}

void MessageBoxDialog::onCheckBoxStateChanged(int state)
{
    m_checkBoxChecked = state == Qt::Checked;
}

void MessageBoxDialog::onContentRejected()
{
    m_answered = true;
    QPointer<MessageBoxDialog> self(this);
    emit rejected(m_checkBoxChecked);
    if (self)
        emit finished(false, m_checkBoxChecked);
}

void MessageBoxDialog::onContentAccepted()
{
    m_answered = true;
    QPointer<MessageBoxDialog> self(this);
    emit accepted(m_checkBoxChecked);
    if (self)
        emit finished(true, m_checkBoxChecked);
    if (self)
        emit acceptedWithCheck(m_checkBoxChecked);
}

void MessageBoxDialog::closeEvent(QCloseEvent *event)
{
    if (!m_answered) {
        // A modal run reads the fallback button; everyone else is told
        // that the box was turned down.
        if (m_applicationModal && m_runningModally)
            recordFallbackButton();
        else
            onContentRejected();
    }
    QPointer<MessageBoxDialog> self(this);
    emit closed();
    if (!self)
        return;
    WidgetDialogBase::closeEvent(event);
    // Ends a modal run of a box closed without a button.
    if (event->isAccepted() && m_content)
        m_content->hide();
}

void MessageBoxDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The button box puts the toolkit's own titles back when it gets the
        // same event, after this box: retitle once that is done.
        QMetaObject::invokeMethod(
            this, [this]() { retitleButtons(); }, Qt::QueuedConnection);
    }
    WidgetDialogBase::changeEvent(event);
}
