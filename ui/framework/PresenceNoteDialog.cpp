#include "PresenceNoteDialog.h"

#include "CheckedConnect.h"
#include "CoreAccount.h"
#include "CoreSettingsStore.h"
#include "Log.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PresenceNoteDialog::PresenceNoteDialog(CoreAccount *coreContext, QWidget *parent)
    : WidgetDialog(parent, false, false)
    , m_coreContext(coreContext)
    , m_question(new QLabel(this))
    , m_locationLabel(new QLabel(this))
    , m_doNotAsk(new QCheckBox(this))
    , m_share(new QPushButton(this))
    , m_keep(new QPushButton(this))
{
    // Asked again with every new presence: closing only hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_question->setWordWrap(true);
    m_locationLabel->setWordWrap(true);
    m_locationLabel->setTextFormat(Qt::PlainText);
    m_share->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_keep);
    buttons->addWidget(m_share);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(m_question);
    layout->addWidget(m_locationLabel);
    layout->addWidget(m_doNotAsk);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    CHECKED_CONNECT(m_share, &QPushButton::clicked, this, [this] { answer(true); });
    CHECKED_CONNECT(m_keep, &QPushButton::clicked, this, [this] { answer(false); });
    setTexts();
}

PresenceNoteDialog::~PresenceNoteDialog() = default;

void PresenceNoteDialog::setTexts()
{
    setTitleText(tr("Share your location"));
    m_question->setText(tr("Your presence has changed. Do you want to share your location with it?"));
    m_doNotAsk->setText(tr("Do not ask me again"));
    m_share->setText(tr("Share"));
    m_keep->setText(tr("Do not share"));
}

void PresenceNoteDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    WidgetDialog::changeEvent(event);
}

void PresenceNoteDialog::applyCoreSetting()
{
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
    m_doNotAsk->setChecked(scope.read(scope.makeKey(DoNotAskSetting), false).toBool());
}

void PresenceNoteDialog::setNoteData(const AdvancedPresenceRecord &presence,
                                     const AdvancedPresenceRecord &location)
{
    Q_UNUSED(presence)
    m_location = location;
    m_locationLabel->setText(locationText());
    m_locationLabel->setVisible(!location.hasNoLocation());
}

QString PresenceNoteDialog::locationText() const
{
    QStringList parts;
    for (int n : {3, 2}) {
        if (!m_location.text(n).isEmpty())
            parts.append(m_location.text(n));
    }
    return parts.join(QStringLiteral(", "));
}

void PresenceNoteDialog::answer(bool share)
{
    hide();
    emit answered(share ? m_location : AdvancedPresenceRecord(), m_doNotAsk->isChecked(), share);
}
