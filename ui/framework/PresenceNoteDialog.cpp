/*
 * Lets the user choose between a detected location and a note of their own with a UTC offset,
 * previews the choice and reports it by signal. setData has to come before applyCoreSetting,
 * because the offset list built there takes an entry from the detected record. Edits of the note,
 * the offset or the option end in updateOkButton, which also refreshes the preview. OK stores the
 * choice in the core's context settings; OK and Cancel both go through finish, which emits the
 * answer and then clears and hides the form.
 */
#include "PresenceNoteDialog.h"

#include "CheckedConnect.h"
#include "CoreSettingsStore.h"
#include "Log.h"
#include "MessageBoxLook.h"
#include "SharedHelpers.h"
#include "SharedTextFunctions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// The record's texts as the dialog numbers them (0 to 6) are the record's
// texts 1 to 7.
QString noteRecordText(const AdvancedPresenceRecord &record, int n)
{
    // In the dialog's numbering, 1 is the UTC offset, 2 the user's note and 3 to 5 the parts of
    // the place; 6 is used just for the stored detected place.
    return record.text(n + 1);
}

void setNoteRecordText(AdvancedPresenceRecord &record, int n, const QString &value)
{
    record.setText(n + 1, value);
}

// Used both to build the list entries and to find the offset in them again, so it stays
// untranslated and the two sides cannot drift apart.
const QString &offsetMarker()
{
    static const QString marker = QStringLiteral("(UTC");
    return marker;
}

const QChar offsetClosing = QLatin1Char(')');

QString offsetEntryText(const QString &offset)
{
    return offsetMarker() + offset + offsetClosing;
}

// The second place part that stands for "not known": the alternative part
// is shown instead.
const QString &unknownPlacePart()
{
    static const QString text = QStringLiteral("unknown");
    return text;
}

const QString placeSeparator = QStringLiteral(", ");
const QString storedPlaceSeparator = QStringLiteral("|");

// Row of this computer's entry in rebuildOffsetList. It follows the two fixed entries in rows 0
// and 1 and has to move if another is put before it.
constexpr int localOffsetIndex = 2;

} // namespace

PresenceNoteDialog::PresenceNoteDialog(QObject *coreObject, QWidget *parent)
    : WidgetDialog(parent, false, true)
    , m_coreObject(coreObject)
    , m_utcClock([] { return QDateTime::currentDateTimeUtc(); })
{
    AdvancedPresenceRecord::metaTypeId();
    // Asked again with every new location: closing only hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("PresenceNoteDialog"));
    MessageBoxLook::applyToForm(this);
    // Creates the widgets, so it has to run before the settings and connections below use them.
    buildForm();

    setMaximizeButtonShown(false);
    setResizable(false);
    m_refreshTimer.setInterval(RefreshIntervalMs);

    {
        const CoreSettingsScope scope =
            CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreObject.data());
        // The box shows the opposite of the stored value: a stored true leaves it unticked, and a
        // setting that was never written reads as false and ticks it.
        m_askAgainCheckBox->setChecked(!scope.read(scope.makeKey(DoNotAskSetting), false).toBool());
    }
    m_okButton->setFocus(Qt::OtherFocusReason);
    m_noteEdit->setAccessibleDescription(m_noteEdit->placeholderText());
    if (layout())
        resize(layout()->sizeHint());
    else
        LOG(3) << "The location note dialog has no layout; it keeps its first size";

    // Connected after the initial values are set, so that none of these slots runs while the form
    // is still being put together.
    CHECKED_CONNECT(m_okButton, &QPushButton::clicked, this, &PresenceNoteDialog::onOkClicked);
    CHECKED_CONNECT(m_cancelButton, &QPushButton::clicked, this, &PresenceNoteDialog::onCancelClicked);
    CHECKED_CONNECT(m_noteEdit, &QLineEdit::textChanged, this, &PresenceNoteDialog::onNoteTextChanged);
    CHECKED_CONNECT(m_offsetCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &PresenceNoteDialog::onOffsetChanged);
    CHECKED_CONNECT(m_detectedOption, &QRadioButton::toggled, this, &PresenceNoteDialog::updateOkButton);
    CHECKED_CONNECT(m_customOption, &QRadioButton::toggled, this, &PresenceNoteDialog::updateOkButton);
    CHECKED_CONNECT(&m_refreshTimer, &QTimer::timeout, this, &PresenceNoteDialog::refreshTexts);
}

PresenceNoteDialog::~PresenceNoteDialog() = default;

void PresenceNoteDialog::buildForm()
{
    m_rootLayout = new QVBoxLayout(this);
    m_headerLabel = new QLabel(this);
    m_headerLabel->setObjectName(QStringLiteral("headerLabel"));
    m_headerLabel->setWordWrap(true);
    m_detectedOption = new QRadioButton(this);
    m_detectedOption->setObjectName(QStringLiteral("detectedOption"));
    m_detectedOption->setChecked(true);
    m_customOption = new QRadioButton(this);
    m_customOption->setObjectName(QStringLiteral("customOption"));

    m_noteGrid = new QGridLayout;
    QMargins margins = m_noteGrid->contentsMargins();
    margins.setLeft(16);
    m_noteGrid->setContentsMargins(margins);
    m_noteEdit = new QLineEdit(this);
    m_noteEdit->setObjectName(QStringLiteral("noteEdit"));
    m_noteEdit->setMinimumSize(240, 0);
    m_noteEdit->setMaxLength(100);
    m_offsetCombo = new QComboBox(this);
    m_offsetCombo->setObjectName(QStringLiteral("offsetCombo"));
    m_offsetCombo->setMinimumSize(100, 0);
    // The width follows the minimum length of 40 characters set below instead of the longest
    // entry, so refilling the list does not change the layout.
    m_offsetCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_offsetCombo->setMinimumContentsLength(40);
    m_noteGrid->addWidget(m_noteEdit, 0, 0);
    m_noteGrid->addWidget(m_offsetCombo, 0, 1);
    m_noteGrid->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2, 2, 1);

    m_askAgainCheckBox = new QCheckBox(this);
    m_askAgainCheckBox->setObjectName(QStringLiteral("askAgainCheckBox"));
    m_askAgainCheckBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_askAgainCheckBox->setChecked(true);
    m_separatorLine = new QFrame(this);
    m_separatorLine->setFrameShape(QFrame::HLine);
    m_separatorLine->setFrameShadow(QFrame::Sunken);
    m_previewLabel = new QLabel(this);
    m_previewLabel->setObjectName(QStringLiteral("previewLabel"));
    // The preview contains what the user typed; as plain text, a note with tags in it shows
    // literally instead of being read as markup.
    m_previewLabel->setTextFormat(Qt::PlainText);
    m_previewLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_previewLabel->setWordWrap(true);

    m_buttonRow = new QHBoxLayout;
    m_buttonRow->addItem(new QSpacerItem(128, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setAutoDefault(true);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setAutoDefault(true);
    m_buttonRow->addWidget(m_okButton);
    m_buttonRow->addWidget(m_cancelButton);

    // The group is exclusive: checking one option unchecks the other, which is why the code
    // switches by calling setChecked(true) on the wanted one.
    m_optionGroup = new QButtonGroup(this);
    m_optionGroup->addButton(m_detectedOption);
    m_optionGroup->addButton(m_customOption);

    m_rootLayout->addWidget(m_headerLabel);
    m_rootLayout->addWidget(m_detectedOption);
    m_rootLayout->addWidget(m_customOption);
    m_rootLayout->addLayout(m_noteGrid);
    m_rootLayout->addWidget(m_askAgainCheckBox);
    m_rootLayout->addWidget(m_separatorLine);
    m_rootLayout->addWidget(m_previewLabel);
    m_rootLayout->addLayout(m_buttonRow);

    resize(564, 255);
    setMaximumSize(800, 600);
    retranslateForm();
}

void PresenceNoteDialog::retranslateForm()
{
    setTitleText(tr("Where are you working from?"));
    m_headerLabel->setText(tr("Your location goes out with your presence. Choose the detected location or describe where you are."));
    m_detectedOption->setText(tr("Detected location"));
    m_customOption->setText(tr("Somewhere else:"));
    m_askAgainCheckBox->setText(tr("Ask me again next time"));
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
    m_noteEdit->setPlaceholderText(tr("Describe your location"));
}

// An empty function brings the system clock back. timeText calls the clock without a check, and
// calling an empty std::function would throw.
void PresenceNoteDialog::setUtcClock(std::function<QDateTime()> clock)
{
    m_utcClock = clock ? std::move(clock) : std::function<QDateTime()>([] {
        return QDateTime::currentDateTimeUtc();
    });
}

// From the current record just the note counts: a non-empty one selects the custom option and
// fills the edit field, an empty one selects the detected location.
void PresenceNoteDialog::setData(const AdvancedPresenceRecord &detected, const AdvancedPresenceRecord &current)
{
    m_detectedRecord = detected;
    const QString currentNote = noteRecordText(current, 2);
    if (currentNote.isEmpty()) {
        m_detectedOption->setChecked(true);
    } else {
        m_customOption->setChecked(true);
        m_noteEdit->setText(currentNote);
    }
    // Called directly because setting an option that is already checked emits no signal, and the
    // new detected record would then not reach the texts.
    updateOkButton();
}

void PresenceNoteDialog::applyCoreSetting()
{
    // The dialog lives for the whole sign-in: the style may have changed
    // since it was last shown.
    MessageBoxLook::refreshForm(this);
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreObject.data());
    m_askAgainCheckBox->setChecked(!scope.read(scope.makeKey(DoNotAskSetting), false).toBool());
    if (scope.read(scope.makeKey(CustomChosenSetting), false).toBool()) {
        m_customOption->setChecked(true);
        m_noteEdit->setText(scope.read(scope.makeKey(CustomNoteSetting), QString()).toString());
    }
    rebuildOffsetList();
    updateOkButton();
    // Keeps the shown times current while the dialog is open; reset stops the timer again.
    m_refreshTimer.start();
}

// Rebuilds the rows in a fixed order: no zone, the heading, this computer, then the detected and
// the last used offset if they are not empty. The last used one is therefore row 4 with a detected
// offset and row 3 without.
void PresenceNoteDialog::rebuildOffsetList()
{
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreObject.data());

    QStringList entries;
    entries << tr("No time zone") << tr("Time zones:");

    const QDateTime now = QDateTime::currentDateTime();
    // Reads the local wall clock as if it were UTC and subtracts the real UTC time: 14:00 local at
    // 12:00 UTC gives 7200 seconds.
    const int offsetSeconds = int(QDateTime(now.date(), now.time(), Qt::UTC).toSecsSinceEpoch()
                                  - now.toUTC().toSecsSinceEpoch());
    const QChar sign = offsetSeconds < 0 ? utcOffsetNegativeSign() : utcOffsetPositiveSign();
    const int absolute = qAbs(offsetSeconds);
    // QTime has no negative values, so the sign is kept apart: -12600 seconds becomes the time
    // 03:30 with the negative sign put in front.
    const QString localOffset =
        QTime(0, 0).addSecs(absolute).toString(utcOffsetTimeFormat());
    entries << offsetMarker() + sign + localOffset + offsetClosing + QLatin1Char(' ') + tr("This computer");

    const QString detectedOffset = noteRecordText(m_detectedRecord, 1);
    if (!detectedOffset.isEmpty())
        entries << offsetEntryText(detectedOffset) + QLatin1Char(' ') + tr("Detected location");
    const QString storedOffset = scope.read(scope.makeKey(CustomOffsetSetting), QString()).toString();
    int rememberedIndex = -1;
    if (!storedOffset.isEmpty()) {
        rememberedIndex = entries.size();
        entries << offsetEntryText(storedOffset) + QLatin1Char(' ') + tr("Last used");
    }

    auto *model = new QStandardItemModel(entries.size(), 1, m_offsetCombo);
    for (int row = 0; row < entries.size(); ++row)
        model->setItem(row, new QStandardItem(entries.at(row)));
    QStandardItem *local = model->item(localOffsetIndex);
    QFont italic = local->font();
    italic.setItalic(true);
    local->setFont(italic);
    local->setFlags(local->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));

    // The combo box deletes a model it owns when it gets a new one.
    const QPointer<QAbstractItemModel> old = m_offsetCombo->model();
    {
        // Swapping the model moves the current index, and onOffsetChanged must not take that for a
        // choice by the user.
        const QSignalBlocker blocker(m_offsetCombo);
        m_offsetCombo->setModel(model);
        m_offsetCombo->setCurrentIndex(0);
    }
    // The guarded pointer is null if setModel has already deleted the old model. A model with
    // another parent is left alone.
    if (old && old->parent() == m_offsetCombo)
        old->deleteLater();

    // Done after the blocker is gone, so that moving to the remembered row runs onOffsetChanged
    // and updates the button and preview.
    if (scope.read(scope.makeKey(CustomChosenSetting), false).toBool())
        m_offsetCombo->setCurrentIndex(rememberedIndex >= 0 ? rememberedIndex : 0);
}

// Takes the text between the marker and the first closing bracket. In "(UTC+02:00) Last used" the
// marker is at 0, the offset starts at 4 and the bracket is at 10, which gives "+02:00". An entry
// without marker or bracket, such as the first row, gives an empty string.
QString PresenceNoteDialog::offsetFromEntry(const QString &entryText)
{
    const int marker = entryText.indexOf(offsetMarker(), 0, Qt::CaseInsensitive);
    const int closing = entryText.indexOf(offsetClosing);
    if (marker < 0 || closing < 0)
        return QString();
    const int start = marker + offsetMarker().size();
    return closing > start ? entryText.mid(start, closing - start) : QString();
}

// Trimmed, so a note of nothing but spaces counts as empty for the OK button, the record and the
// stored setting alike.
QString PresenceNoteDialog::noteText() const
{
    return m_noteEdit->text().trimmed();
}

// Sets just the note and the offset. Row 0 stands for no time zone and leaves the offset unset.
AdvancedPresenceRecord PresenceNoteDialog::customRecord() const
{
    AdvancedPresenceRecord record;
    setNoteRecordText(record, 2, noteText());
    if (m_offsetCombo->currentIndex() != 0 && !m_offsetCombo->currentText().isEmpty())
        setNoteRecordText(record, 1, offsetFromEntry(m_offsetCombo->currentText()));
    return record;
}

AdvancedPresenceRecord PresenceNoteDialog::chosenRecord() const
{
    return m_detectedOption->isChecked() ? m_detectedRecord : customRecord();
}

// A note wins over the detected place. Otherwise texts "Oslo", "unknown" and "Norway" in 3 to 5
// give "Oslo, Norway"; if text 3 is empty, the second part stands alone without a separator.
QString PresenceNoteDialog::placeText(const AdvancedPresenceRecord &record)
{
    const QString note = noteRecordText(record, 2);
    if (!note.isEmpty())
        return note;
    QString place = noteRecordText(record, 3);
    QString second = noteRecordText(record, 4);
    if (second.compare(unknownPlacePart(), Qt::CaseInsensitive) == 0)
        second = noteRecordText(record, 5);
    if (!second.isEmpty()) {
        if (!place.isEmpty())
            place += placeSeparator;
        place += second;
    }
    return place;
}

// Empty when the record has no offset, and also when the offset cannot be turned into a valid
// time.
QString PresenceNoteDialog::timeText(const AdvancedPresenceRecord &record) const
{
    const QString offset = noteRecordText(record, 1);
    if (offset.isEmpty())
        return QString();
    const QDateTime there = dateTimeWithUtcOffset(offset, m_utcClock());
    return there.isValid() ? formatTimeWithoutSeconds(there.time()) : QString();
}

void PresenceNoteDialog::refreshTexts()
{
    const AdvancedPresenceRecord chosen = chosenRecord();
    const QString place = placeText(chosen);
    const QString time = timeText(chosen);
    // The two-argument arg replaces both places in one pass, so a note containing "%2" is not
    // filled in with the time. Trimming drops the space left over when the time is empty.
    m_previewLabel->setText(tr("Shown to others: %1 %2").arg(place, time).trimmed());
    m_detectedOption->setText(
        tr("Detected location: %1 %2").arg(placeText(m_detectedRecord), timeText(m_detectedRecord)).trimmed());
    m_previewLabel->setAccessibleName(place.isEmpty() && time.isEmpty() ? tr("No location is shown")
                                                                        : m_previewLabel->text());
}

// OK is off in one case: the custom option with a blank note and row 0. A row above 0 is enough
// without a note, and the detected option is accepted even if its record is empty.
void PresenceNoteDialog::updateOkButton()
{
    m_okButton->setEnabled(!(m_customOption->isChecked() && noteText().isEmpty()
                             && m_offsetCombo->currentIndex() == 0));
    refreshTexts();
}

// Typing a note selects the custom option by itself. The check for a non-empty note matters to
// reset, whose clearing of the field must not switch away from the detected option.
void PresenceNoteDialog::onNoteTextChanged()
{
    if (!m_customOption->isChecked() && !noteText().isEmpty())
        m_customOption->setChecked(true);
    updateOkButton();
}

// Works like onNoteTextChanged; going back to row 0, as reset does, leaves the option alone.
void PresenceNoteDialog::onOffsetChanged()
{
    if (!m_customOption->isChecked() && m_offsetCombo->currentIndex() > 0)
        m_customOption->setChecked(true);
    updateOkButton();
}

void PresenceNoteDialog::onOkClicked()
{
    // Taken before finish, because reset changes the widgets that chosenRecord reads.
    const AdvancedPresenceRecord chosen = chosenRecord();
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreObject.data());
    const bool custom = m_customOption->isChecked();
    // Written for a custom answer alone, so choosing the detected location keeps the earlier
    // offset, which the list goes on offering as last used.
    if (custom) {
        scope.write(scope.makeKey(CustomNoteSetting), noteText());
        scope.write(scope.makeKey(CustomOffsetSetting),
                    m_offsetCombo->currentIndex() != 0 ? offsetFromEntry(m_offsetCombo->currentText())
                                                       : QString());
    }
    // Stored whichever option is chosen, as text 3, a bar and text 6 of the detected record.
    scope.write(scope.makeKey(DetectedPlaceSetting),
                noteRecordText(m_detectedRecord, 3) + storedPlaceSeparator + noteRecordText(m_detectedRecord, 6));
    scope.write(scope.makeKey(CustomChosenSetting), custom);
    finish(chosen, true);
}

void PresenceNoteDialog::onCancelClicked()
{
    finish(AdvancedPresenceRecord(), false);
}

// Emits before reset. The signal carries the box inverted, and this is the one way the do-not-ask
// answer leaves the dialog: no setting is written for it here.
void PresenceNoteDialog::finish(const AdvancedPresenceRecord &record, bool accepted)
{
    emit presenceNoteFinished(record, !m_askAgainCheckBox->isChecked(), accepted);
    reset();
}

// The changes run the connected slots, but an empty note and row 0 keep the detected option
// checked. The timer stops because a hidden form needs no refresh.
void PresenceNoteDialog::reset()
{
    m_detectedOption->setChecked(true);
    m_noteEdit->clear();
    m_offsetCombo->setCurrentIndex(0);
    hide();
    m_refreshTimer.stop();
}

// Turns a close request into a reset and refuses the close itself, so the same dialog can be
// filled and shown again.
bool PresenceNoteDialog::canClose()
{
    reset();
    return false;
}

void PresenceNoteDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's fixed texts first, so that the refresh that follows
        // puts the current place and time back into the dynamic ones.
        retranslateForm();
        // The entries contain translated words, so the list has to be built anew in the new
        // language.
        rebuildOffsetList();
        updateOkButton();
        // The description is a copy of the placeholder and does not follow it by itself.
        m_noteEdit->setAccessibleDescription(m_noteEdit->placeholderText());
    }
    WidgetDialog::changeEvent(event);
}
