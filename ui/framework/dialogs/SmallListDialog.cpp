/*
 * Merges a proposed entry and a newline-separated text into one list without duplicates and lets
 * the user pick a row. Choosing reads the current row, stores the check box, closes and then emits
 * the entry. Cancel runs two slots in turn, the store and the close. Both ways write through
 * storeShowAgain, which opens the settings scope for the core object passed to the constructor.
 */
#include "ui/framework/dialogs/SmallListDialog.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxLook.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int DialogWidth = 263;
constexpr int DialogHeight = 424;
// The dialog opens 263 wide and can grow to 270, so there are only 7 pixels of play sideways.
constexpr int MaximumWidth = 270;

} // namespace

SmallListDialog::SmallListDialog(const QString &text, const QString &data, QObject *coreObject, QWidget *parent)
    : WidgetDialog(parent, false, true)
    , m_coreObject(coreObject)
    , m_entryList(new QListWidget(this))
    , m_showAgainCheckBox(new QCheckBox(this))
    , m_chooseButton(new QPushButton(this))
    , m_cancelButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("SmallListDialog"));
    MessageBoxLook::applyToForm(this);
    m_entryList->setObjectName(QStringLiteral("entryList"));
    m_showAgainCheckBox->setObjectName(QStringLiteral("showAgainCheckBox"));
    // Checked from the start, so a user who leaves the box alone stores true and the list keeps
    // coming.
    m_showAgainCheckBox->setChecked(true);
    m_chooseButton->setObjectName(QStringLiteral("chooseButton"));
    m_chooseButton->setDefault(true);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));

    // Blank lines and repeats drop out, and trimming also removes the carriage return of a CRLF
    // line end. With text "a" and data "b\n a\n\nb" the loop yields b, a; the proposed "a" is then
    // taken out and put in front, giving a, b.
    QStringList entries;
    for (const QString &line : data.split(QLatin1Char('\n'))) {
        const QString entry = line.trimmed();
        if (!entry.isEmpty() && !entries.contains(entry))
            entries.append(entry);
    }
    const QString proposed = text.trimmed();
    if (!proposed.isEmpty()) {
        entries.removeAll(proposed);
        entries.prepend(proposed);
    }
    // QListWidget items show their text as it is, never as markup.
    m_entryList->addItems(entries);
    // Row -1 means no current item. With an empty list Choose is disabled as well, and Cancel is
    // the button left to use.
    m_entryList->setCurrentRow(entries.isEmpty() ? -1 : 0);
    m_chooseButton->setEnabled(!entries.isEmpty());

    auto *rootLayout = new QVBoxLayout(this);
    rootLayout->addWidget(m_entryList);
    rootLayout->addWidget(m_showAgainCheckBox);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    // The default action last.
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addWidget(m_chooseButton);
    rootLayout->addLayout(buttonRow);
    // Replaces only the width limit; the height limit that the base constructor took from the
    // screen stays.
    setMaximumWidth(MaximumWidth);
    resize(DialogWidth, DialogHeight);

    setMaximizeButtonShown(false);
    retranslate();

    // Both signals lead to the same slot, which takes no argument and reads the current item from
    // the list itself.
    CHECKED_CONNECT(m_chooseButton, &QPushButton::clicked, this, &SmallListDialog::chooseCurrent);
    CHECKED_CONNECT(m_entryList, &QListWidget::itemActivated, this, &SmallListDialog::chooseCurrent);
    // Stored before the close, so the answer is kept even when the session
    // side reacts to the close first.
    CHECKED_CONNECT(m_cancelButton, &QPushButton::clicked, this, &SmallListDialog::storeShowAgain);
    // Slots run in the order they were connected, so this line has to stay below the one that
    // stores.
    CHECKED_CONNECT(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

SmallListDialog::~SmallListDialog() = default;

QStringList SmallListDialog::entries() const
{
    QStringList list;
    for (int row = 0; row < m_entryList->count(); ++row)
        list.append(m_entryList->item(row)->text());
    return list;
}

// Also run from the constructor for the first texts. The entries are the core's data and are not
// translated.
void SmallListDialog::retranslate()
{
    setTitleText(tr("Choose"));
    m_showAgainCheckBox->setText(tr("Show this list again"));
    m_chooseButton->setText(tr("Choose"));
    m_cancelButton->setText(tr("Cancel"));
}

// The QPointer yields null once the core object is destroyed, so the scope may be opened with
// null. A failed write is only logged: the dialog still closes and a chosen entry is still
// reported.
void SmallListDialog::storeShowAgain()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreObject.data());
    if (!scope.write(scope.makeKey(ShowAgainSetting), m_showAgainCheckBox->isChecked()))
        LOG(3) << "Could not store whether the short list shows again";
}

void SmallListDialog::chooseCurrent()
{
    const QListWidgetItem *current = m_entryList->currentItem();
    if (!current) {
        LOG(3) << "Nothing chosen in the short list";
        return;
    }
    const QString entry = current->text();
    storeShowAgain();
    // Receivers of entryChosen find the dialog already closed. The emit after it is still valid
    // because delete-on-close defers the deletion to the event loop.
    close();
    emit entryChosen(entry);
}

void SmallListDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    WidgetDialog::changeEvent(event);
}
