#pragma once

// Asks the user where they work from, for the advanced presence: the
// location the core detected (with the local time there) or a note the user
// types, optionally with a UTC offset picked from a list. A preview line
// shows the place and time that will go out and follows the clock once a
// minute while the dialog shows. OK remembers a custom choice in the
// account's stored settings (10, 11, 12) and the detected place (13), so the
// next opening starts from it; Cancel writes nothing. Every answer and every
// close resets and hides the dialog; its owner deletes it.

#include "commscore/presence/AdvancedPresenceRecord.h"
#include "ui/framework/dialogs/PresenceNoteForm.h"
#include "ui/framework/dialogs/WidgetDialog.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PresenceNoteDialog : public WidgetDialog
{
    Q_OBJECT

public:
    // The account's stored settings the dialog reads and writes.
    enum Setting {
        DoNotAskSetting = 8,
        CustomOffsetSetting = 10,
        CustomChosenSetting = 11,
        CustomNoteSetting = 12,
        DetectedPlaceSetting = 13,
    };
    // The refresh of the shown times.
    static constexpr int RefreshIntervalMs = 60000;

    explicit PresenceNoteDialog(QObject *coreObject, QWidget *parent = nullptr);
    ~PresenceNoteDialog() override;

    // Prepares the dialog for showing: stored choices, offset list, timer.
    void applyCoreSetting();

    // The place and time texts of a record as the dialog shows them.
    static QString placeText(const AdvancedPresenceRecord &record);
    QString timeText(const AdvancedPresenceRecord &record) const;
    // The offset inside an entry of the offset list; empty when none.
    static QString offsetFromEntry(const QString &entryText);

    // The source of "now" in UTC; the system clock unless a test sets one.
    void setUtcClock(std::function<QDateTime()> clock);

    QLabel *headerLabel() const { return m_form.headerLabel; }
    QRadioButton *detectedOption() const { return m_form.detectedOption; }
    QRadioButton *customOption() const { return m_form.customOption; }
    QLineEdit *noteEdit() const { return m_form.noteEdit; }
    QComboBox *offsetCombo() const { return m_form.offsetCombo; }
    QCheckBox *askAgainCheckBox() const { return m_form.askAgainCheckBox; }
    QLabel *previewLabel() const { return m_form.previewLabel; }
    QPushButton *okButton() const { return m_form.okButton; }
    QPushButton *cancelButton() const { return m_form.cancelButton; }
    QTimer *refreshTimer() { return &m_refreshTimer; }

    bool canClose() override;

signals:
    void presenceNoteFinished(const AdvancedPresenceRecord &record, bool dontAskAgain, bool accepted);

public slots:
    void setData(const AdvancedPresenceRecord &detected, const AdvancedPresenceRecord &current);
    void onNoteTextChanged();
    void onOffsetChanged();
    void refreshTexts();
    void onOkClicked();
    void onCancelClicked();
    void updateOkButton();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateForm();
    void rebuildOffsetList();
    QString noteText() const;
    AdvancedPresenceRecord customRecord() const;
    AdvancedPresenceRecord chosenRecord() const;
    void finish(const AdvancedPresenceRecord &record, bool accepted);
    void reset();

    AdvancedPresenceRecord m_detectedRecord;
    QTimer m_refreshTimer;
    QPointer<QObject> m_coreObject;
    std::function<QDateTime()> m_utcClock;
    PresenceNoteForm m_form;
};
