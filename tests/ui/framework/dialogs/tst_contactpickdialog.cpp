// The contact pick dialog and its list: the name cleaner and validator, the
// readiness gate on Accept only, removing checked contacts, unknown ids, the
// limit, what accept writes into the form and that exactly one of accept and
// cancel is reported per request.

#include "commscore/account/CoreReadiness.h"
#include "commscore/CoreItem.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceRef.h"
#include "commscore/session/CoreFormRecord.h"
#include "ui/framework/dialogs/ContactPickDialog.h"
#include "ui/framework/dialogs/ContactPickListModel.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The fixed entries hold the opposite of what accepting must write: confirmed and notify start
// false, persistent starts true. A dialog that merely copied the record would therefore fail. The
// "other" entry is unknown to the dialog and shows whether foreign entries survive.
CoreFormRecord sampleRecord(bool option, int limit, const QString &name)
{
    CoreFormRecord record;
    record.entries = {
        {QLatin1String(CoreFormRecord::ConfirmedEntry), false},
        {QLatin1String(CoreFormRecord::NotifyEntry), false},
        {QLatin1String(CoreFormRecord::PersistentEntry), true},
        {QLatin1String(CoreFormRecord::OptionEntry), option},
        {QLatin1String(CoreFormRecord::LimitEntry), limit},
        {QLatin1String(CoreFormRecord::NameEntry), name},
        {QStringLiteral("other"), QStringLiteral("kept")},
    };
    return record;
}

void closeMessageBoxes()
{
    // topLevelWidgets() returns a list of its own, so deleting a box does not alter the sequence
    // being walked.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (qobject_cast<MessageBoxDialog *>(widget))
            delete widget;
    }
}

} // namespace

class tst_ContactPickDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listShowsNamesOrIds();
    void removeChecked_data();
    void removeChecked();
    void cleanerKeepsTheCursor();
    void nameDecidesTheButtons_data();
    void nameDecidesTheButtons();
    void readinessGatesAcceptOnly();
    void loadsTheRecord();
    void acceptWritesTheForm_data();
    void acceptWritesTheForm();
    void limitZeroHasNoToolTip();
    void exactlyOneAnswer_data();
    void exactlyOneAnswer();
    void optionTogglesTheList();

private:
    CoreService *m_service = nullptr;
};

// Qt Test runs this before each test function and again for each data row, so no row sees a
// service that an earlier one used.
void tst_ContactPickDialog::init()
{
    m_service = new CoreService;
    m_service->addItem(1, QStringLiteral("Anna Berg"), QStringLiteral("anna@lumeris.test"));
    m_service->addItem(2, QStringLiteral("Bo Chen"), QStringLiteral("bo@lumeris.test"));
}

void tst_ContactPickDialog::cleanup()
{
    // Accepting can leave a notice box open after its dialog has gone; it is removed here so that
    // the next row does not mistake it for its own.
    closeMessageBoxes();
    delete m_service;
    m_service = nullptr;
}

void tst_ContactPickDialog::listShowsNamesOrIds()
{
    ContactPickListModel model{CoreServiceRef(m_service)};
    // Watches the model from here on and turns a breach of the item model rules into a test
    // failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The first id differs in case from the one registered in init(), so finding Anna Berg shows
    // that the lookup ignores case. The second id is unknown and must be shown as it is.
    model.fill({QStringLiteral("ANNA@lumeris.test"), QStringLiteral("nobody@lumeris.test")});

    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("Anna Berg"));
    QCOMPARE(model.index(1).data().toString(), QStringLiteral("nobody@lumeris.test"));
    QCOMPARE(model.index(1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // In Qt's item flags 49 is 1 + 16 + 32: selectable, checkable by the user and enabled, and
    // thus not editable.
    QCOMPARE(int(model.flags(model.index(0))), 49);
    // The check state is what may be set from outside; a write through the display role must be
    // refused.
    QVERIFY(!model.setData(model.index(0), Qt::Checked, Qt::DisplayRole));

    // Without a core service every row shows its id.
    ContactPickListModel bare{CoreServiceRef()};
    bare.fill({QStringLiteral("anna@lumeris.test")});
    QCOMPARE(bare.index(0).data().toString(), QStringLiteral("anna@lumeris.test"));
}

void tst_ContactPickDialog::removeChecked_data()
{
    QTest::addColumn<QList<int>>("checkedRows");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("left");

    // With nothing checked the request is still expected once, carrying an empty list.
    QTest::newRow("none checked") << QList<int>{} << QStringList{} << QStringList{"a", "b", "c", "d"};
    QTest::newRow("first and last") << QList<int>{0, 3} << QStringList{"a", "d"} << QStringList{"b", "c"};
    // Removing row 1 moves "c" from row 2 up to row 1, so a removal that walked upwards by row
    // number would skip it.
    QTest::newRow("neighbours") << QList<int>{1, 2} << QStringList{"b", "c"} << QStringList{"a", "d"};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3} << QStringList{"a", "b", "c", "d"} << QStringList{};
}

// Checks the given rows, presses Remove and compares both sides of the result: the ids sent in the
// request, in row order, and the rows that remain. The rows leave the list at once, without an
// answer from whoever receives the request.
void tst_ContactPickDialog::removeChecked()
{
    QFETCH(QList<int>, checkedRows);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, left);

    auto *dialog = new ContactPickDialog(QStringLiteral("req"), sampleRecord(true, 0, "x"), false, 5,
                                         CoreServiceRef(m_service));
    QPointer<ContactPickDialog> guard(dialog);
    // Here the tester mainly watches the row removals, where a wrong range or a missing signal
    // would otherwise go unnoticed.
    QAbstractItemModelTester tester(dialog->contactsModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    dialog->fillContacts({"a", "b", "c", "d"});
    for (int row : checkedRows)
        QVERIFY(dialog->contactsModel()->setData(dialog->contactsModel()->index(row), Qt::Checked,
                                                 Qt::CheckStateRole));
    QSignalSpy requested(dialog, &ContactPickDialog::removeContactsRequested);

    QTest::mouseClick(dialog->removeButton(), Qt::LeftButton);

    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.first().at(0).toString(), QStringLiteral("req"));
    QCOMPARE(requested.first().at(1).toStringList(), removed);
    // The service knows none of these ids, so the display text is the id itself and can be
    // compared with the expected list.
    QStringList shown;
    for (int row = 0; row < dialog->contactsModel()->rowCount(); ++row)
        shown << dialog->contactsModel()->index(row).data().toString();
    QCOMPARE(shown, left);
    // Deleting through the guard does nothing if the dialog has already gone.
    delete guard.data();
}

// A forbidden character becomes a blank in place, so the length and the cursor stay as if a blank
// had been typed. "ab<cd" turns into "ab cd" with the cursor at 3, then "ab |cd" into "ab  cd"
// with the cursor at 4. Plainly setting the text again would send the cursor to the end.
void tst_ContactPickDialog::cleanerKeepsTheCursor()
{
    ContactPickDialog dialog(QStringLiteral("r"), sampleRecord(true, 0, QString()), true, 0,
                             CoreServiceRef(m_service));
    QLineEdit *edit = dialog.nameEdit();
    QTest::keyClicks(edit, QStringLiteral("abcd"));
    edit->setCursorPosition(2);
    QTest::keyClicks(edit, QStringLiteral("<"));
    QCOMPARE(edit->text(), QStringLiteral("ab cd"));
    QCOMPARE(edit->cursorPosition(), 3);
    QTest::keyClicks(edit, QStringLiteral("|"));
    QCOMPARE(edit->text(), QStringLiteral("ab  cd"));
    QCOMPARE(edit->cursorPosition(), 4);
}

void tst_ContactPickDialog::nameDecidesTheButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("plain") << "Team sync" << true;
    QTest::newRow("one character") << "x" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    // All three characters are cleaned to blanks, so this name ends up as the blank case above.
    QTest::newRow("only cleaned characters") << "<>|" << false;
    QTest::newRow("surrounding blanks") << "  Team  " << true;
}

// Simple mode answers through Accept and full mode through Accept all, so the same name is tried
// on the button that each mode shows.
void tst_ContactPickDialog::nameDecidesTheButtons()
{
    QFETCH(QString, name);
    QFETCH(bool, acceptable);

    ContactPickDialog simple(QStringLiteral("r"), sampleRecord(true, 0, QString()), true, 0,
                             CoreServiceRef(m_service));
    simple.nameEdit()->setText(name);
    QCOMPARE(simple.acceptButton()->isEnabled(), acceptable);

    ContactPickDialog full(QStringLiteral("r"), sampleRecord(true, 0, QString()), false, 0,
                           CoreServiceRef(m_service));
    full.nameEdit()->setText(name);
    QCOMPARE(full.acceptAllButton()->isEnabled(), acceptable);
}

// Accept needs both a valid name and the Ready state, while Accept all depends on the name alone.
// The steps change one condition at a time, so that neither can hide a mistake in the other.
void tst_ContactPickDialog::readinessGatesAcceptOnly()
{
    ContactPickDialog dialog(QStringLiteral("r"), sampleRecord(true, 0, QStringLiteral("Team")), false,
                             0, CoreServiceRef(m_service));
    CoreReadiness readiness;
    QVERIFY(connect(&readiness, &CoreReadiness::readinessChanged, &dialog,
                    &ContactPickDialog::onReadinessChanged));
    // No state has been reported yet, and until then Accept is not held back.
    QVERIFY(dialog.acceptButton()->isEnabled());
    QVERIFY(dialog.acceptAllButton()->isEnabled());

    readiness.setState(&readiness, CoreReadiness::Connecting);
    QVERIFY(!dialog.acceptButton()->isEnabled());
    QVERIFY(dialog.acceptAllButton()->isEnabled());

    // A valid edit of the name does not lift the gate.
    dialog.nameEdit()->setText(QStringLiteral("Team B"));
    QVERIFY(!dialog.acceptButton()->isEnabled());
    QVERIFY(dialog.acceptAllButton()->isEnabled());

    readiness.setState(&readiness, CoreReadiness::Ready);
    QVERIFY(dialog.acceptButton()->isEnabled());

    // Another state than Connecting, given as a plain number, closes the gate as well: Accept
    // waits for Ready itself.
    readiness.setState(&readiness, 4);
    QVERIFY(!dialog.acceptButton()->isEnabled());

    // Ready again with an invalid name keeps Accept off.
    dialog.nameEdit()->clear();
    readiness.setState(&readiness, CoreReadiness::Ready);
    QVERIFY(!dialog.acceptButton()->isEnabled());
}

void tst_ContactPickDialog::loadsTheRecord()
{
    // Option false selects the second radio button and the limit of 3 in the record ticks the
    // limit box; the 10 is the separate limit value that the dialog offers.
    ContactPickDialog dialog(QStringLiteral("r"), sampleRecord(false, 3, QStringLiteral("Weekly")), false,
                             10, CoreServiceRef(m_service));
    QVERIFY(dialog.secondOptionRadio()->isChecked());
    QVERIFY(dialog.limitCheckBox()->isChecked());
    QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("Weekly"));
    // isHidden() tells whether a widget was hidden explicitly, so it can be used on a dialog that
    // is not shown; isVisible() would be false for both buttons.
    QVERIFY(dialog.acceptButton()->isHidden());
    QVERIFY(!dialog.acceptAllButton()->isHidden());
    QVERIFY(!dialog.limitCheckBox()->toolTip().isEmpty());

    // Simple mode does not take everything over from the record: the limit box is ticked although
    // the record's limit is 0, and the name starts empty although the record says "Weekly".
    ContactPickDialog simple(QStringLiteral("r"), sampleRecord(false, 0, QStringLiteral("Weekly")), true,
                             10, CoreServiceRef(m_service));
    QVERIFY(simple.limitCheckBox()->isChecked());
    QVERIFY(simple.contactsWidget()->isHidden());
    QVERIFY(simple.acceptAllButton()->isHidden());
    QVERIFY(simple.nameEdit()->text().isEmpty());
}

void tst_ContactPickDialog::acceptWritesTheForm_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("optionBefore");
    QTest::addColumn<bool>("firstOption");
    QTest::addColumn<bool>("limited");
    QTest::addColumn<int>("limitValue");
    QTest::addColumn<int>("expectedLimit");
    QTest::addColumn<bool>("notice");

    // The one row with a notice: the option goes from false to true in full mode. The other rows
    // each lack a part of that.
    QTest::newRow("switched to invite, limited") << false << false << true << true << 8 << 8 << true;
    // An unticked limit box writes 0, whatever limit value the dialog was given.
    QTest::newRow("invite kept") << false << true << true << false << 8 << 0 << false;
    // Leaving the first option brings no notice, and the limit is still written.
    QTest::newRow("second option") << false << true << false << true << 8 << 8 << false;
    QTest::newRow("limit value 0") << false << true << true << true << 0 << 0 << false;
    // The option is switched just as in the first row, but simple mode stays silent.
    QTest::newRow("simple mode never notices") << true << false << true << true << 4 << 4 << false;
}

// Fills in the dialog, accepts it with the button of its mode and reads the record back from the
// signal. The entries must be rewritten, the name tidied and the foreign entry left alone; after
// that the dialog has to go, with or without a notice.
void tst_ContactPickDialog::acceptWritesTheForm()
{
    QFETCH(bool, simple);
    QFETCH(bool, optionBefore);
    QFETCH(bool, firstOption);
    QFETCH(bool, limited);
    QFETCH(int, limitValue);
    QFETCH(int, expectedLimit);
    QFETCH(bool, notice);

    auto *dialog = new ContactPickDialog(QStringLiteral("req-9"), sampleRecord(optionBefore, 0, QString()),
                                         simple, limitValue, CoreServiceRef(m_service));
    QPointer<ContactPickDialog> guard(dialog);
    QSignalSpy accepted(dialog, &ContactPickDialog::formAccepted);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Outer blanks are dropped and the inner run of three shrinks to one, which gives "Quarterly
    // review".
    dialog->nameEdit()->setText(QStringLiteral("  Quarterly   review "));
    (firstOption ? dialog->firstOptionRadio() : dialog->secondOptionRadio())->setChecked(true);
    dialog->limitCheckBox()->setChecked(limited);

    QTest::mouseClick(simple ? dialog->acceptButton() : dialog->acceptAllButton(), Qt::LeftButton);

    QCOMPARE(accepted.count(), 1);
    QCOMPARE(accepted.first().at(0).toString(), QStringLiteral("req-9"));
    QCOMPARE(accepted.first().at(2).toBool(), simple);
    const auto record = accepted.first().at(1).value<CoreFormRecord>();
    QCOMPARE(record.result, 2);
    // This entry and the next two have changed sides compared with sampleRecord().
    QCOMPARE(record.value(CoreFormRecord::ConfirmedEntry), QVariant(true));
    QCOMPARE(record.value(CoreFormRecord::NotifyEntry), QVariant(true));
    QCOMPARE(record.value(CoreFormRecord::PersistentEntry), QVariant(false));
    QCOMPARE(record.value(CoreFormRecord::OptionEntry), QVariant(firstOption));
    QCOMPARE(record.value(CoreFormRecord::LimitEntry), QVariant(expectedLimit));
    QCOMPARE(record.value(CoreFormRecord::NameEntry), QVariant(QStringLiteral("Quarterly review")));
    QCOMPARE(record.value(QStringLiteral("other")), QVariant(QStringLiteral("kept")));
    QTRY_VERIFY(!guard);

    // The dialog has been deleted by now and cannot be asked for its box, so the application's
    // top-level windows are searched.
    const auto noticeShown = [] {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        for (QWidget *widget : widgets) {
            if (qobject_cast<MessageBoxDialog *>(widget))
                return true;
        }
        return false;
    };
    // A notice may need the event loop before it appears, so it is waited for. Its absence is
    // checked once, after the wait for the dialog's deletion has already run the loop.
    if (notice)
        QTRY_VERIFY(noticeShown());
    else
        QVERIFY(!noticeShown());
}

void tst_ContactPickDialog::limitZeroHasNoToolTip()
{
    // The limit value, the fourth argument, is 0 here. With 10, in loadsTheRecord(), the same box
    // does have a tool tip.
    ContactPickDialog dialog(QStringLiteral("r"), sampleRecord(true, 0, QString()), false, 0,
                             CoreServiceRef(m_service));
    QVERIFY(dialog.limitCheckBox()->toolTip().isEmpty());
}

void tst_ContactPickDialog::exactlyOneAnswer_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("accept") << "accept" << true;
    QTest::newRow("cancel button") << "cancel" << false;
    QTest::newRow("title bar") << "close" << false;
    QTest::newRow("escape-like second close") << "closeTwice" << false;
}

// Whichever way the dialog is left, one of the two signals comes once and the other not at all.
// Both are counted after the deletion, so a late second signal sent while closing would be seen as
// well.
void tst_ContactPickDialog::exactlyOneAnswer()
{
    QFETCH(QString, how);
    QFETCH(bool, accepted);

    auto *dialog = new ContactPickDialog(QStringLiteral("req"), sampleRecord(true, 0, QStringLiteral("N")),
                                         false, 0, CoreServiceRef(m_service));
    QPointer<ContactPickDialog> guard(dialog);
    QSignalSpy accepts(dialog, &ContactPickDialog::formAccepted);
    QSignalSpy cancels(dialog, &ContactPickDialog::formCancelled);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    if (how == QLatin1String("accept")) {
        QTest::mouseClick(dialog->acceptAllButton(), Qt::LeftButton);
    } else if (how == QLatin1String("cancel")) {
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    } else {
        dialog->close();
        // The second close arrives while the deferred deletion may still be pending and must not
        // report another cancel; the guard covers the case that the dialog has already gone.
        if (how == QLatin1String("closeTwice") && guard)
            dialog->close();
    }
    QTRY_VERIFY(!guard);
    QCOMPARE(accepts.count(), accepted ? 1 : 0);
    QCOMPARE(cancels.count(), accepted ? 0 : 1);
    if (!accepted)
        QCOMPARE(cancels.first().first().toString(), QStringLiteral("req"));
}

// The second option disables the contact area and gives the view a different model. The dialog's
// own model is kept meanwhile and returns to the view with the first option.
void tst_ContactPickDialog::optionTogglesTheList()
{
    ContactPickDialog dialog(QStringLiteral("r"), sampleRecord(true, 0, QString()), false, 0,
                             CoreServiceRef(m_service));
    QCOMPARE(dialog.contactsView()->model(), dialog.contactsModel());
    dialog.secondOptionRadio()->setChecked(true);
    QVERIFY(!dialog.contactsWidget()->isEnabled());
    QVERIFY(dialog.contactsView()->model() != dialog.contactsModel());
    dialog.firstOptionRadio()->setChecked(true);
    QVERIFY(dialog.contactsWidget()->isEnabled());
    QCOMPARE(dialog.contactsView()->model(), dialog.contactsModel());
}

QTEST_MAIN(tst_ContactPickDialog)
#include "tst_contactpickdialog.moc"
