/*
 * Lets the user choose what location others see: the detected one, or a custom note with an
 * optional time zone. setData() and applyCoreSetting() fill the form from the records and the
 * stored settings, and the latter starts the timer that keeps the shown times current. Each edit
 * runs through updateOkButton() to refreshTexts(), which previews the record that chosenRecord()
 * would give. OK and Cancel both end in finish(), which emits the result and then resets and hides
 * the dialog, so the same object can be used again.
 */
#include "ui/framework/dialogs/PresenceNoteDialog.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxLook.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/framework/window/SharedHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

namespace {

// The record's texts as the dialog numbers them (0 to 6) are the record's
// texts 1 to 7.
QString noteRecordText(const AdvancedPresenceRecord &record, int n)
{
    // In the dialog's numbering this code uses 1 for the time offset, 2 for the free note and 3 to
    // 5 for the parts of the place.
    return record.text(n + 1);
}

void setNoteRecordText(AdvancedPresenceRecord &record, int n, const QString &value)
{
    record.setText(n + 1, value);
}

// Offsets are built into list entries with this marker and cut out again by it in
// offsetFromEntry(), so it is not translated and both directions must use the same text.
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
// Joins the parts of the detected place in the stored setting, where the shown form uses a comma.
const QString storedPlaceSeparator = QStringLiteral("|");

// These rows follow from the order in which rebuildOffsetList() adds its entries. The rows after
// them come and go with the data, so they have no fixed index.
constexpr int offsetHeadingIndex = 1;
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
    // Set on the dialog itself, so the widgets that setupUi() creates next inherit the look.
    MessageBoxLook::applyToForm(this);
    m_form.setupUi(this);

    setMaximizeButtonShown(false);
    setResizable(false);
    m_refreshTimer.setInterval(RefreshIntervalMs);

    {
        const CoreSettingsScope scope =
            CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreObject.data());
        // The setting says "do not ask", the box says "ask again", hence the negation here and in
        // applyCoreSetting() and finish().
        m_form.askAgainCheckBox->setChecked(!scope.read(scope.makeKey(DoNotAskSetting), false).toBool());
    }
    m_form.okButton->setFocus(Qt::OtherFocusReason);
    m_form.noteEdit->setAccessibleDescription(m_form.noteEdit->placeholderText());
    if (layout())
        resize(layout()->sizeHint());
    else
        LOG(3) << "The location note dialog has no layout; it keeps its first size";

    // Connected last, so that filling the form above does not run the handlers.
    CHECKED_CONNECT(m_form.okButton, &QPushButton::clicked, this, &PresenceNoteDialog::onOkClicked);
    CHECKED_CONNECT(m_form.cancelButton, &QPushButton::clicked, this, &PresenceNoteDialog::onCancelClicked);
    CHECKED_CONNECT(m_form.noteEdit, &QLineEdit::textChanged, this, &PresenceNoteDialog::onNoteTextChanged);
    CHECKED_CONNECT(m_form.offsetCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &PresenceNoteDialog::onOffsetChanged);
    CHECKED_CONNECT(m_form.detectedOption, &QRadioButton::toggled, this, &PresenceNoteDialog::updateOkButton);
    CHECKED_CONNECT(m_form.customOption, &QRadioButton::toggled, this, &PresenceNoteDialog::updateOkButton);
    CHECKED_CONNECT(&m_refreshTimer, &QTimer::timeout, this, &PresenceNoteDialog::refreshTexts);
}

PresenceNoteDialog::~PresenceNoteDialog() = default;

void PresenceNoteDialog::retranslateForm()
{
    m_form.retranslateUi(this);
}

void PresenceNoteDialog::setUtcClock(std::function<QDateTime()> clock)
{
    // Calling an empty std::function throws, so an empty clock is replaced by the system's.
    m_utcClock = clock ? std::move(clock) : std::function<QDateTime()>([] {
        return QDateTime::currentDateTimeUtc();
    });
}

// Should run before applyCoreSetting(), which builds the time zone list from the detected record
// kept here. Of the current record only the note is used; an empty one selects the detected
// location.
void PresenceNoteDialog::setData(const AdvancedPresenceRecord &detected, const AdvancedPresenceRecord &current)
{
    m_detectedRecord = detected;
    const QString currentNote = noteRecordText(current, 2);
    if (currentNote.isEmpty()) {
        m_form.detectedOption->setChecked(true);
    } else {
        m_form.customOption->setChecked(true);
        m_form.noteEdit->setText(currentNote);
    }
    updateOkButton();
}

void PresenceNoteDialog::applyCoreSetting()
{
    // The dialog lives for the whole sign-in: the style may have changed
    // since it was last shown.
    MessageBoxLook::refreshForm(this);
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreObject.data());
    m_form.askAgainCheckBox->setChecked(!scope.read(scope.makeKey(DoNotAskSetting), false).toBool());
    // A stored custom choice replaces the note from setData(). If none is stored, the selection
    // stays as it was.
    if (scope.read(scope.makeKey(CustomChosenSetting), false).toBool()) {
        m_form.customOption->setChecked(true);
        m_form.noteEdit->setText(scope.read(scope.makeKey(CustomNoteSetting), QString()).toString());
    }
    rebuildOffsetList();
    updateOkButton();
    m_refreshTimer.start();
}

void PresenceNoteDialog::rebuildOffsetList()
{
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreObject.data());

    QStringList entries;
    entries << tr("No time zone") << tr("Time zones:");

    const QDateTime now = QDateTime::currentDateTime();
    // The local wall clock is read as if it were UTC, and the real UTC time is subtracted. At
    // 14:00 local and 12:00 UTC this gives 7200 seconds, shown as two hours with the positive
    // sign.
    const int offsetSeconds = int(QDateTime(now.date(), now.time(), Qt::UTC).toSecsSinceEpoch()
                                  - now.toUTC().toSecsSinceEpoch());
    const QChar sign = offsetSeconds < 0 ? utcOffsetNegativeSign() : utcOffsetPositiveSign();
    // The sign is written separately, because QTime wraps at midnight: -12600 seconds would come
    // out as 20:30 instead of 3:30.
    const int absolute = qAbs(offsetSeconds);
    const QString localOffset =
        QTime(0, 0).addSecs(absolute).toString(utcOffsetTimeFormat());
    entries << offsetMarker() + sign + localOffset + offsetClosing + QLatin1Char(' ') + tr("This computer");

    const QString detectedOffset = noteRecordText(m_detectedRecord, 1);
    if (!detectedOffset.isEmpty())
        entries << offsetEntryText(detectedOffset) + QLatin1Char(' ') + tr("Detected location");
    const QString storedOffset = scope.read(scope.makeKey(CustomOffsetSetting), QString()).toString();
    int rememberedIndex = -1;
    if (!storedOffset.isEmpty()) {
        // Taken before the entry is added, so it is the new entry's row: 3 without a detected
        // offset, 4 with one.
        rememberedIndex = entries.size();
        entries << offsetEntryText(storedOffset) + QLatin1Char(' ') + tr("Last used");
    }

    auto *model = new QStandardItemModel(entries.size(), 1, m_form.offsetCombo);
    for (int row = 0; row < entries.size(); ++row)
        model->setItem(row, new QStandardItem(entries.at(row)));
    // The heading of the offsets is no choice; this computer's offset is
    // one, so that a user without a detected location can pick a time zone.
    QStandardItem *heading = model->item(offsetHeadingIndex);
    heading->setFlags(heading->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    QStandardItem *local = model->item(localOffsetIndex);
    QFont italic = local->font();
    italic.setItalic(true);
    local->setFont(italic);

    // The combo box deletes a model it owns when it gets a new one.
    const QPointer<QAbstractItemModel> old = m_form.offsetCombo->model();
    {
        // Swapping the model changes the current index, which would run onOffsetChanged() in the
        // middle of the rebuild.
        const QSignalBlocker blocker(m_form.offsetCombo);
        m_form.offsetCombo->setModel(model);
        m_form.offsetCombo->setCurrentIndex(0);
    }
    // The guarded pointer is null if setModel() has already deleted the old model, so only one
    // that survived is released here.
    if (old && old->parent() == m_form.offsetCombo)
        old->deleteLater();

    // Outside the blocker, so that picking the remembered row updates the preview through
    // onOffsetChanged().
    if (scope.read(scope.makeKey(CustomChosenSetting), false).toBool())
        m_form.offsetCombo->setCurrentIndex(rememberedIndex >= 0 ? rememberedIndex : 0);
}

// Cuts the offset out of a list entry. In "(UTC+02:00) Last used" the marker is at 0 and the
// bracket at 10, so 6 characters from position 4 give "+02:00". Entries without a marker, such as
// "No time zone", give an empty string.
QString PresenceNoteDialog::offsetFromEntry(const QString &entryText)
{
    const int marker = entryText.indexOf(offsetMarker(), 0, Qt::CaseInsensitive);
    const int closing = entryText.indexOf(offsetClosing);
    if (marker < 0 || closing < 0)
        return QString();
    const int start = marker + offsetMarker().size();
    return closing > start ? entryText.mid(start, closing - start) : QString();
}

QString PresenceNoteDialog::noteText() const
{
    return m_form.noteEdit->text().trimmed();
}

AdvancedPresenceRecord PresenceNoteDialog::customRecord() const
{
    AdvancedPresenceRecord record;
    setNoteRecordText(record, 2, noteText());
    // Row 0 is "No time zone" and leaves the offset unset.
    if (m_form.offsetCombo->currentIndex() != 0 && !m_form.offsetCombo->currentText().isEmpty())
        setNoteRecordText(record, 1, offsetFromEntry(m_form.offsetCombo->currentText()));
    return record;
}

AdvancedPresenceRecord PresenceNoteDialog::chosenRecord() const
{
    return m_form.detectedOption->isChecked() ? m_detectedRecord : customRecord();
}

// A free note wins over the place parts. Otherwise "Lyon", "unknown" and "France" give "Lyon,
// France", and an empty first part leaves out the comma.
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

// The present time at the record's offset, from the replaceable clock. An empty offset, or one
// that yields no valid time, gives an empty string.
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
    // Both values go into one arg() call, so a "%2" typed into the note is shown as it is and not
    // filled in. trimmed() drops the space left by a missing time.
    m_form.previewLabel->setText(tr("Shown to others: %1 %2").arg(place, time).trimmed());
    const QString detectedPlace = placeText(m_detectedRecord);
    const QString detectedTime = timeText(m_detectedRecord);
    if (detectedPlace.isEmpty() && detectedTime.isEmpty())
        //: The detected-location choice when nothing was detected
        m_form.detectedOption->setText(tr("Detected location: not known"));
    else
        m_form.detectedOption->setText(tr("Detected location: %1 %2").arg(detectedPlace, detectedTime).trimmed());
    m_form.previewLabel->setAccessibleName(place.isEmpty() && time.isEmpty() ? tr("No location is shown")
                                                                        : m_form.previewLabel->text());
}

void PresenceNoteDialog::updateOkButton()
{
    // A custom choice needs a note or a time zone. A note of spaces counts as empty because
    // noteText() trims it. The detected choice is accepted even when nothing was detected.
    m_form.okButton->setEnabled(!(m_form.customOption->isChecked() && noteText().isEmpty()
                             && m_form.offsetCombo->currentIndex() == 0));
    refreshTexts();
}

void PresenceNoteDialog::onNoteTextChanged()
{
    // Typing a note selects the custom option, but emptying the field does not, so reset() can
    // clear it without undoing its own selection.
    if (!m_form.customOption->isChecked() && !noteText().isEmpty())
        m_form.customOption->setChecked(true);
    updateOkButton();
}

void PresenceNoteDialog::onOffsetChanged()
{
    // Only a real time zone row selects the custom option; going back to row 0 leaves the
    // selection alone.
    if (!m_form.customOption->isChecked() && m_form.offsetCombo->currentIndex() > 0)
        m_form.customOption->setChecked(true);
    updateOkButton();
}

void PresenceNoteDialog::onOkClicked()
{
    // Taken before finish(), whose reset() empties the fields it is built from.
    const AdvancedPresenceRecord chosen = chosenRecord();
    CoreSettingsBatch batch;
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreObject.data());
    const bool custom = m_form.customOption->isChecked();
    // With the detected location chosen, the earlier custom note and offset stay stored, and the
    // list can offer that offset again as "Last used".
    if (custom) {
        scope.write(scope.makeKey(CustomNoteSetting), noteText());
        scope.write(scope.makeKey(CustomOffsetSetting),
                    m_form.offsetCombo->currentIndex() != 0 ? offsetFromEntry(m_form.offsetCombo->currentText())
                                                       : QString());
    }
    scope.write(scope.makeKey(DetectedPlaceSetting),
                noteRecordText(m_detectedRecord, 3) + storedPlaceSeparator + noteRecordText(m_detectedRecord, 6));
    scope.write(scope.makeKey(CustomChosenSetting), custom);
    finish(chosen, true);
}

void PresenceNoteDialog::onCancelClicked()
{
    finish(AdvancedPresenceRecord(), false);
}

void PresenceNoteDialog::finish(const AdvancedPresenceRecord &record, bool accepted)
{
    // Emitted before reset(), so receivers run while the form still holds the user's input. The
    // ask-again choice is passed on for Cancel too.
    emit presenceNoteFinished(record, !m_form.askAgainCheckBox->isChecked(), accepted);
    reset();
}

// Back to the detected choice with empty fields. The timer rests while the dialog is hidden, until
// applyCoreSetting() starts it again.
void PresenceNoteDialog::reset()
{
    m_form.detectedOption->setChecked(true);
    m_form.noteEdit->clear();
    m_form.offsetCombo->setCurrentIndex(0);
    hide();
    m_refreshTimer.stop();
}

bool PresenceNoteDialog::canClose()
{
    // The dialog is kept for the next use: it is reset and hidden, and the close itself is
    // refused. No presenceNoteFinished goes out on this path.
    reset();
    return false;
}

void PresenceNoteDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's fixed texts first, so that the refresh that follows
        // puts the current place and time back into the dynamic ones.
        retranslateForm();
        // The entries contain translated words, so the list is built again, while the offsets
        // inside them stay readable for offsetFromEntry().
        rebuildOffsetList();
        updateOkButton();
        // The description is a copy of the placeholder and does not follow its translation by
        // itself.
        m_form.noteEdit->setAccessibleDescription(m_form.noteEdit->placeholderText());
    }
    WidgetDialog::changeEvent(event);
}
