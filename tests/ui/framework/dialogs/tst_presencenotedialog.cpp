// The location note dialog: when OK is enabled, typing that switches to the
// custom choice, what OK and Cancel report and store, the remembered custom
// choice on the next opening, the place text, the refresh of the shown
// times and that closing only hides.

#include "commscore/account/CoreAccount.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/presence/AdvancedPresenceRecord.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "ui/framework/dialogs/MessageBoxLook.h"
#include "ui/framework/dialogs/PresenceNoteDialog.h"
#include "ui/framework/style/UiStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Texts as the dialog numbers them: 1 offset, 2 note, 3 and 4 (or 5) the
// place, 6 stored with 3.
AdvancedPresenceRecord noteRecord(const QString &offset, const QString &note, const QString &first,
                                  const QString &second, const QString &alternative = QString(),
                                  const QString &extra = QString())
{
    // Each call fills all six texts, so a caller that leaves out the last two stores empty strings
    // there. A test that needs a truly untouched record uses AdvancedPresenceRecord() instead.
    AdvancedPresenceRecord record;
    const QStringList texts{offset, note, first, second, alternative, extra};
    // Text n goes in under index n + 1: the offset (n = 1) lands in 2, the note in 3 and the last
    // text in 7. The list itself counts from 0, hence texts.at(n - 1).
    for (int n = 1; n <= 6; ++n)
        record.setText(n + 1, texts.at(n - 1));
    return record;
}

} // namespace

// Drives the dialog the way its owner does: setData with what was detected, applyCoreSetting to
// load the stored choice, then show. Results are read from the presenceNoteFinished signal and
// from the account's settings. Qt Test runs the private slots in declared order and pairs each
// test with the _data slot of the same name, so a renamed test needs its data slot renamed too.
// The account and its settings keys are set up afresh around every test function and data row.
class tst_PresenceNoteDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void okRule_data();
    void okRule();
    void typingSwitchesToCustom_data();
    void typingSwitchesToCustom();
    void cancelReportsADefaultRecordAndStoresNothing();
    void okOnDetectedStoresOnlyThePlace();
    void customChoiceIsRememberedForTheNextOpening();
    void thisComputersTimeZoneIsAChoiceThatIsKept();
    void placeText_data();
    void placeText();
    void offsetFromEntry_data();
    void offsetFromEntry();
    void shownTimesFollowTheClock();
    void closingOnlyHides();
    void reopeningFollowsTheStyle();

private:
    // An unset key comes back as an invalid QVariant, which lets a test tell "never written" from
    // a stored false or empty text.
    QVariant stored(int key) const;
    void store(int key, const QVariant &value);

    // Lives from initTestCase to cleanupTestCase and so spans every account: cleanup() has deleted
    // the last one before the guard is released.
    std::unique_ptr<CoreProcessGuard> m_core;
    // Owned here through a plain pointer: made in init(), deleted in cleanup(). Dialogs get it as
    // a bare pointer, so they have to be gone when the test function returns.
    CoreAccount *m_account = nullptr;
};

void tst_PresenceNoteDialog::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void tst_PresenceNoteDialog::cleanupTestCase()
{
    m_core.reset();
}

void tst_PresenceNoteDialog::init()
{
    // The account has the same address in every test, so the keys the tests look at are
    // overwritten with an invalid QVariant first. Without this, a choice stored by one test could
    // decide which option the next one opens with.
    m_account = new CoreAccount(QStringLiteral("note@lumeris.test"), QStringLiteral("Note"), {}, {});
    for (int key : {8, 10, 11, 12, 13})
        store(key, QVariant());
}

void tst_PresenceNoteDialog::cleanup()
{
    delete m_account;
    m_account = nullptr;
}

QVariant tst_PresenceNoteDialog::stored(int key) const
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account);
    return scope.read(scope.makeKey(key), QVariant());
}

void tst_PresenceNoteDialog::store(int key, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account);
    // QVERIFY returns from store() only. The failure is recorded, but a test that called store()
    // runs on to its next statement.
    QVERIFY(scope.write(scope.makeKey(key), value));
}

void tst_PresenceNoteDialog::okRule_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("offsetIndex");
    QTest::addColumn<bool>("enabled");

    // OK needs a real choice under the custom option: a note with more than blanks, or an offset
    // other than index 0. The detected option needs neither.
    QTest::newRow("custom, nothing chosen") << true << "" << 0 << false;
    QTest::newRow("custom, blanks") << true << "   " << 0 << false;
    QTest::newRow("custom, a note") << true << "Home office" << 0 << true;
    QTest::newRow("custom, an offset") << true << "" << 1 << true;
    QTest::newRow("detected") << false << "" << 0 << true;
}

void tst_PresenceNoteDialog::okRule()
{
    QFETCH(bool, custom);
    QFETCH(QString, note);
    QFETCH(int, offsetIndex);
    QFETCH(bool, enabled);

    PresenceNoteDialog dialog(m_account);
    dialog.applyCoreSetting();
    dialog.noteEdit()->setText(note);
    // The option is chosen last because entering a note or an offset can itself switch to custom.
    // Set earlier, it might not be the option that the row asks for.
    dialog.offsetCombo()->setCurrentIndex(offsetIndex);
    (custom ? dialog.customOption() : dialog.detectedOption())->setChecked(true);
    QCOMPARE(dialog.okButton()->isEnabled(), enabled);
}

void tst_PresenceNoteDialog::typingSwitchesToCustom_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("custom");

    QTest::newRow("a note") << "Cafe" << true;
    QTest::newRow("blanks") << "   " << false;
}

void tst_PresenceNoteDialog::typingSwitchesToCustom()
{
    QFETCH(QString, typed);
    QFETCH(bool, custom);

    PresenceNoteDialog dialog(m_account);
    dialog.applyCoreSetting();
    // With nothing stored the dialog starts on the detected option, so a checked custom option
    // further down can only come from the typing.
    QVERIFY(dialog.detectedOption()->isChecked());
    // Real key events, one per character, take the same path as a user's typing. Three blanks must
    // leave the option alone, while "Cafe" must switch it.
    QTest::keyClicks(dialog.noteEdit(), typed);
    QCOMPARE(dialog.customOption()->isChecked(), custom);

    // Choosing an offset switches as well.
    if (!custom) {
        // Runs only in the blanks row. After "Cafe" the custom option is checked already, and the
        // offset's own effect could not be seen.
        dialog.offsetCombo()->setCurrentIndex(1);
        QVERIFY(dialog.customOption()->isChecked());
    }
}

void tst_PresenceNoteDialog::cancelReportsADefaultRecordAndStoresNothing()
{
    PresenceNoteDialog dialog(m_account);
    QSignalSpy finished(&dialog, &PresenceNoteDialog::presenceNoteFinished);
    dialog.setData(noteRecord("+01:00", "", "Berlin", "Office"), AdvancedPresenceRecord());
    dialog.applyCoreSetting();
    dialog.show();
    // A note and a cleared check box give Cancel something to lose: the checks below would prove
    // little on an untouched dialog.
    dialog.noteEdit()->setText(QStringLiteral("Train"));
    dialog.askAgainCheckBox()->setChecked(false);

    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);

    QCOMPARE(finished.count(), 1);
    // The typed note must not leak into the reported record, nor may the detected place. The two
    // flags are true and false here, the reverse of what OK reports in
    // okOnDetectedStoresOnlyThePlace.
    QCOMPARE(finished.first().at(0).value<AdvancedPresenceRecord>(), AdvancedPresenceRecord());
    QCOMPARE(finished.first().at(1).toBool(), true);
    QCOMPARE(finished.first().at(2).toBool(), false);
    // init() left these keys invalid, so any valid value was written by the dialog. The message
    // names the key that failed.
    for (int key : {8, 10, 11, 12, 13})
        QVERIFY2(!stored(key).isValid(), qPrintable(QString::number(key)));
    QVERIFY(!dialog.isVisible());
    // Cancel also resets the fields and stops the timer. The same dialog object is opened again
    // later and must not show an abandoned note.
    QVERIFY(dialog.detectedOption()->isChecked());
    QVERIFY(dialog.noteEdit()->text().isEmpty());
    QVERIFY(!dialog.refreshTimer()->isActive());
}

void tst_PresenceNoteDialog::okOnDetectedStoresOnlyThePlace()
{
    // An earlier custom offset and note are stored, but key 11 stays unset. The dialog therefore
    // still opens on the detected option, and OK has old values that it could wrongly overwrite.
    store(10, QStringLiteral("+02:00"));
    store(12, QStringLiteral("Old note"));
    const AdvancedPresenceRecord detected = noteRecord("+01:00", "", "Berlin", "Office", "", "DE");

    PresenceNoteDialog dialog(m_account);
    QSignalSpy finished(&dialog, &PresenceNoteDialog::presenceNoteFinished);
    dialog.setData(detected, AdvancedPresenceRecord());
    dialog.applyCoreSetting();
    dialog.show();
    QVERIFY(dialog.detectedOption()->isChecked());

    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).value<AdvancedPresenceRecord>(), detected);
    QCOMPARE(finished.first().at(1).toBool(), false);
    QCOMPARE(finished.first().at(2).toBool(), true);
    // Key 11 holds whether the custom option was chosen. A false is written explicitly, so the key
    // is valid afterwards.
    QCOMPARE(stored(11), QVariant(false));
    // Only the two ends of the stored place are checked, the first part and the extra text, which
    // leaves the wording between them free.
    QVERIFY(stored(13).toString().startsWith(QStringLiteral("Berlin")));
    QVERIFY(stored(13).toString().endsWith(QStringLiteral("DE")));
    // Choosing the detected place leaves the remembered custom offset and note in the store.
    QCOMPARE(stored(10), QVariant(QStringLiteral("+02:00")));
    QCOMPARE(stored(12), QVariant(QStringLiteral("Old note")));
}

void tst_PresenceNoteDialog::customChoiceIsRememberedForTheNextOpening()
{
    PresenceNoteDialog dialog(m_account);
    QSignalSpy finished(&dialog, &PresenceNoteDialog::presenceNoteFinished);
    dialog.setData(noteRecord("+01:00", "", "Berlin", "Office"), AdvancedPresenceRecord());
    dialog.applyCoreSetting();
    dialog.show();
    // The surrounding blanks are there on purpose: both the reported record and key 12 must hold
    // the trimmed "Home office".
    dialog.noteEdit()->setText(QStringLiteral("  Home office "));
    dialog.offsetCombo()->setCurrentIndex(3); // the detected location's offset
    QVERIFY(dialog.customOption()->isChecked());
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    const auto record = finished.first().at(0).value<AdvancedPresenceRecord>();
    // placeText() prefers the note over the detected place, so this result shows that the note
    // made it into the record.
    QCOMPARE(PresenceNoteDialog::placeText(record), QStringLiteral("Home office"));
    QCOMPARE(stored(11), QVariant(true));
    QCOMPARE(stored(12), QVariant(QStringLiteral("Home office")));
    QCOMPARE(stored(10), QVariant(QStringLiteral("+01:00")));

    // Reopened (the reset has cleared everything): the remembered choice.
    QVERIFY(dialog.detectedOption()->isChecked());
    // The new place has another offset, -05:00. The +01:00 found below can then only come from key
    // 10 and not from the detected location.
    dialog.setData(noteRecord("-05:00", "", "Boston", "Lab"), AdvancedPresenceRecord());
    dialog.applyCoreSetting();
    QVERIFY(dialog.customOption()->isChecked());
    QCOMPARE(dialog.noteEdit()->text(), QStringLiteral("Home office"));
    // At the first opening +01:00 was the detected location's entry at index 3. It no longer
    // matches the detected offset and is now selected at index 4.
    QCOMPARE(dialog.offsetCombo()->currentIndex(), 4);
    QCOMPARE(PresenceNoteDialog::offsetFromEntry(dialog.offsetCombo()->currentText()), QStringLiteral("+01:00"));
}

void tst_PresenceNoteDialog::thisComputersTimeZoneIsAChoiceThatIsKept()
{
    // Nothing detected: the option says so, and this computer's offset is
    // the time zone to choose.
    PresenceNoteDialog dialog(m_account);
    dialog.setData(AdvancedPresenceRecord(), AdvancedPresenceRecord());
    dialog.applyCoreSetting();
    dialog.show();
    QVERIFY(dialog.detectedOption()->text().contains(QStringLiteral("not known")));
    QAbstractItemModel *offsets = dialog.offsetCombo()->model();
    // With no detected location there are three rows: index 0 for no choice, a row at index 1 that
    // cannot be picked, and this computer's offset at index 2.
    QCOMPARE(offsets->rowCount(), 3);
    QVERIFY(!(offsets->flags(offsets->index(1, 0)) & Qt::ItemIsEnabled));
    QVERIFY(offsets->flags(offsets->index(2, 0)) & Qt::ItemIsEnabled);
    // The expected offset is read from the row itself because it depends on the time zone of the
    // machine running the test.
    const QString local = PresenceNoteDialog::offsetFromEntry(offsets->index(2, 0).data().toString());
    QVERIFY(!local.isEmpty());

    dialog.offsetCombo()->setCurrentIndex(2);
    QVERIFY(dialog.customOption()->isChecked());
    QVERIFY(dialog.okButton()->isEnabled());
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(stored(10), QVariant(local));

    // OK has reset the dialog, so applyCoreSetting() alone has to bring back the custom option and
    // the offset from the store.
    dialog.applyCoreSetting();
    QVERIFY(dialog.customOption()->isChecked());
    QCOMPARE(PresenceNoteDialog::offsetFromEntry(dialog.offsetCombo()->currentText()), local);
}

void tst_PresenceNoteDialog::placeText_data()
{
    // A record can be a column, or a signal argument read with value<>(), only because its type is
    // known to Qt's meta-type system.
    QTest::addColumn<AdvancedPresenceRecord>("record");
    QTest::addColumn<QString>("place");

    QTest::newRow("note wins") << noteRecord("", "Cafe", "Berlin", "Office") << "Cafe";
    QTest::newRow("both parts") << noteRecord("", "", "Berlin", "Office") << "Berlin, Office";
    QTest::newRow("second part only") << noteRecord("", "", "", "Office") << "Office";
    QTest::newRow("first part only") << noteRecord("", "", "Berlin", "") << "Berlin";
    // "UNKNOWN" as the second part is replaced by the alternative text: "Berlin", "UNKNOWN" and
    // "Floor 3" give "Berlin, Floor 3". With one part missing, no comma is left over.
    QTest::newRow("unknown second part") << noteRecord("", "", "Berlin", "UNKNOWN", "Floor 3") << "Berlin, Floor 3";
    QTest::newRow("empty") << AdvancedPresenceRecord() << "";
}

void tst_PresenceNoteDialog::placeText()
{
    QFETCH(AdvancedPresenceRecord, record);
    QFETCH(QString, place);
    QCOMPARE(PresenceNoteDialog::placeText(record), place);
}

void tst_PresenceNoteDialog::offsetFromEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("offset");

    // The offset is what stands between the UTC marker and the closing bracket, sign included:
    // "(UTC+05:30) Office" gives "+05:30". The marker matches in either case, and an entry without
    // it gives an empty offset.
    QTest::newRow("plain") << "(UTC+05:30) Office" << "+05:30";
    QTest::newRow("marker in other case") << "(utc-03:00) x" << "-03:00";
    QTest::newRow("no marker") << "No time zone" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_PresenceNoteDialog::offsetFromEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, offset);
    QCOMPARE(PresenceNoteDialog::offsetFromEntry(entry), offset);
}

void tst_PresenceNoteDialog::shownTimesFollowTheClock()
{
    QDateTime now(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    PresenceNoteDialog dialog(m_account);
    // The lambda holds a reference, so moving `now` moves the dialog's clock. `now` is declared
    // before the dialog and therefore outlives it. The clock is set before applyCoreSetting() so
    // that the first texts already use it.
    dialog.setUtcClock([&now] { return now; });
    dialog.setData(noteRecord("+01:00", "", "Berlin", "Office"), AdvancedPresenceRecord());
    dialog.applyCoreSetting();
    QCOMPARE(dialog.refreshTimer()->interval(), PresenceNoteDialog::RefreshIntervalMs);
    QVERIFY(dialog.refreshTimer()->isActive());
    const QString before = dialog.previewLabel()->text();
    QVERIFY(before.contains(QStringLiteral("Berlin, Office")));

    // 10:00 UTC is 11:00 at +01:00, and a minute later 11:01. The label must stay as it was until
    // the timer fires, since nothing else tells the dialog that time has passed.
    now = now.addSecs(60);
    QCOMPARE(dialog.previewLabel()->text(), before);
    // QTimer::timeout is a private signal that outside code cannot emit directly. Calling it by
    // name runs the refresh at once instead of waiting for the interval.
    QVERIFY(QMetaObject::invokeMethod(dialog.refreshTimer(), "timeout"));
    QVERIFY(dialog.previewLabel()->text() != before);
    QVERIFY(dialog.detectedOption()->text().contains(QStringLiteral("Berlin")));
}

void tst_PresenceNoteDialog::closingOnlyHides()
{
    // On the heap, because a dialog that deleted itself on closing could not live on the stack.
    // The QPointer turns null if that ever happens.
    auto *dialog = new PresenceNoteDialog(m_account);
    QPointer<PresenceNoteDialog> guard(dialog);
    QSignalSpy finished(dialog, &PresenceNoteDialog::presenceNoteFinished);
    dialog->applyCoreSetting();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->noteEdit()->setText(QStringLiteral("Somewhere"));

    dialog->close();
    QCoreApplication::processEvents();

    QVERIFY(guard);
    QVERIFY(!dialog->isVisible());
    // Unlike Cancel, closing the window reports nothing, yet it resets the fields and stops the
    // timer in the same way.
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog->detectedOption()->isChecked());
    QVERIFY(!dialog->refreshTimer()->isActive());
    delete dialog;
}

void tst_PresenceNoteDialog::reopeningFollowsTheStyle()
{
    // The owner keeps one dialog for the whole sign-in; a style chosen after
    // it was made shows the next time it opens.
    UiStyle style(false, nullptr);
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(false);
    PresenceNoteDialog dialog(m_account);
    dialog.applyCoreSetting();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QColor light = dialog.palette().color(QPalette::Window);
    // Dark mode is switched on just long enough to read its background colour. The dark != light
    // check makes sure that the final comparisons can tell the two modes apart.
    UiStyle::instance()->setDarkMode(true);
    const QColor dark = MessageBoxLook::color(UiStyle::instance(), "ContentBackground");
    UiStyle::instance()->setDarkMode(false);
    QVERIFY(dark != light);
    dialog.close();
    UiStyle::instance()->setDarkMode(true);
    dialog.applyCoreSetting();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The mode goes back to light before the comparison, so the dialog passes only if it took its
    // colours on opening and kept them.
    UiStyle::instance()->setDarkMode(false);
    QCOMPARE(dialog.palette().color(QPalette::Window), dark);
    // A pixel near the corner shows what was really painted, which the palette alone would not
    // prove.
    QCOMPARE(dialog.grab().toImage().pixelColor(2, 2), dark);
}

// Makes this file a program of its own. Q_OBJECT is used in a .cpp file, so the moc output has to
// be included after the class.
QTEST_MAIN(tst_PresenceNoteDialog)
#include "tst_presencenotedialog.moc"
