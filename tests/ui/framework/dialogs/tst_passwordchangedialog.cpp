// The password window: its checks of the entered passwords, the states a
// change goes through, and the one report every close makes.

#include "commscore/CoreProcessGuard.h"
#include "ui/framework/dialogs/PasswordChangeDialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QSignalSpy>

#include <memory>

// Each test makes its own dialog, fills and clicks it directly, and plays the answer to the
// request by calling onResult(). A dialog that gets closed deletes itself, and the test waits for
// its pointer to become null; a test that never closes its dialog deletes it.
class tst_PasswordChangeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void inputIsCheckedBeforeAnythingLeaves_data();
    void inputIsCheckedBeforeAnythingLeaves();
    void acceptedChangeHandsTheRecordBack();
    void refusedChangeShowsTheReasonAndAllowsARetry();
    void noticeLeadsToTheSettings();
    void everyCloseReportsOnce_data();
    void everyCloseReportsOnce();
    void deletedWhileOpenReportsItsEnd();
    void failureEndsTheChange();

private:
    static QPointer<PasswordChangeDialog> makeDialog(bool signedIn);
    static void enter(PasswordChangeDialog *dialog, const QString &current, const QString &first,
                      const QString &second);

    // Made once before the first test and kept until the test object goes, so it spans every
    // dialog.
    std::unique_ptr<CoreProcessGuard> m_core;
};

void tst_PasswordChangeDialog::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

// The dialog has no owner; the returned QPointer turns null when it is deleted. signedIn decides
// how a close without a change is reported: dismissed when true, declined when false.
QPointer<PasswordChangeDialog> tst_PasswordChangeDialog::makeDialog(bool signedIn)
{
    return new PasswordChangeDialog(QStringLiteral("user@lumeris.test"), 2, signedIn, false, false);
}

// Fills the fields without submitting; the caller clicks OK.
void tst_PasswordChangeDialog::enter(PasswordChangeDialog *dialog, const QString &current,
                                     const QString &first, const QString &second)
{
    dialog->currentPasswordEdit()->setText(current);
    dialog->newPasswordEdit()->setText(first);
    dialog->confirmPasswordEdit()->setText(second);
}

void tst_PasswordChangeDialog::inputIsCheckedBeforeAnythingLeaves_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("markedField");
    // Both new fields are equal here, so the comparison alone would let them pass; the empty
    // password has to be caught by itself.
    QTest::newRow("empty") << "" << "" << "Enter a new password." << "newPasswordEdit";
    // The two differ in the last character only, and the mark goes to the confirmation rather than
    // to the first field.
    QTest::newRow("different") << "One-secret-1" << "One-secret-2"
                               << "The new passwords do not match." << "confirmPasswordEdit";
}

void tst_PasswordChangeDialog::inputIsCheckedBeforeAnythingLeaves()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, error);
    QFETCH(QString, markedField);
    QPointer<PasswordChangeDialog> dialog = makeDialog(true);
    dialog->showInputState();
    QCOMPARE(dialog->state(), PasswordChangeDialog::Input);
    QSignalSpy requested(dialog.data(), &PasswordChangeDialog::passwordChangeRequested);

    enter(dialog, QStringLiteral("Old-secret"), first, second);
    // click() acts at once and does not need a visible window, so the results can be checked on
    // the next line.
    dialog->okButton()->click();

    QCOMPARE(requested.count(), 0);
    QCOMPARE(dialog->state(), PasswordChangeDialog::Input);
    QCOMPARE(dialog->errorText(), error);
    auto *field = dialog->findChild<QLineEdit *>(markedField);
    // The mark has two parts: a style sheet for the eye, and the error appended to the accessible
    // name for screen readers.
    QVERIFY(!field->styleSheet().isEmpty());
    QVERIFY(field->accessibleName().endsWith(error));

    // Entering the input state again clears the fields and the marks.
    dialog->showInputState();
    QVERIFY(dialog->currentPasswordEdit()->text().isEmpty());
    QVERIFY(dialog->newPasswordEdit()->text().isEmpty());
    QVERIFY(field->styleSheet().isEmpty());
    QVERIFY(dialog->errorText().isEmpty());
    delete dialog.data();
}

// Follows a change from Input through Waiting to Done.
void tst_PasswordChangeDialog::acceptedChangeHandsTheRecordBack()
{
    QPointer<PasswordChangeDialog> dialog = makeDialog(true);
    dialog->showInputState();
    QSignalSpy requested(dialog.data(), &PasswordChangeDialog::passwordChangeRequested);
    QSignalSpy updated(dialog.data(), &PasswordChangeDialog::accountRecordUpdated);

    enter(dialog, QStringLiteral("Old-secret"), QStringLiteral("New-secret"), QStringLiteral("New-secret"));
    dialog->okButton()->click();
    QCOMPARE(dialog->state(), PasswordChangeDialog::Waiting);
    // With both buttons disabled, the user can neither send a second request nor cancel while the
    // answer is due.
    QVERIFY(!dialog->okButton()->isEnabled());
    QVERIFY(!dialog->cancelButton()->isEnabled());
    QCOMPARE(requested.count(), 1);
    // The request carries the current password first, then the new one.
    QCOMPARE(requested.first().value(0).toString(), QStringLiteral("Old-secret"));
    QCOMPARE(requested.first().value(1).toString(), QStringLiteral("New-secret"));

    dialog->onResult(true, QString(), 0);
    QCOMPARE(dialog->state(), PasswordChangeDialog::Done);
    QCOMPARE(updated.count(), 1);
    // The record is reported for the account that makeDialog() passed in.
    QCOMPARE(updated.first().value(0).toString(), QStringLiteral("user@lumeris.test"));
    // The passwords do not stay in the window.
    QVERIFY(dialog->newPasswordEdit()->text().isEmpty());
    QVERIFY(dialog->confirmPasswordEdit()->text().isEmpty());
    // isHidden() asks whether the button itself was hidden. isVisible() would also be false merely
    // because the window is not on screen yet.
    QVERIFY(dialog->cancelButton()->isHidden());
    delete dialog.data();
}

// A refusal leads from Waiting to Error, and OK then leads back to Input instead of closing the
// window.
void tst_PasswordChangeDialog::refusedChangeShowsTheReasonAndAllowsARetry()
{
    QPointer<PasswordChangeDialog> dialog = makeDialog(true);
    dialog->showInputState();
    enter(dialog, QStringLiteral("Old-secret"), QStringLiteral("New-secret"), QStringLiteral("New-secret"));
    dialog->okButton()->click();

    // The message is put together from both arguments: it starts with the reason and ends with the
    // number, here 3.
    dialog->onResult(false, QStringLiteral("The current password is incorrect."), 3);
    QCOMPARE(dialog->state(), PasswordChangeDialog::Error);
    QVERIFY(dialog->message().startsWith(QStringLiteral("The current password is incorrect.")));
    QVERIFY(dialog->message().endsWith(QStringLiteral("3")));

    dialog->okButton()->click();
    QCOMPARE(dialog->state(), PasswordChangeDialog::Input);
    // A late result without a change in progress changes nothing.
    dialog->onResult(true, QString(), 0);
    QCOMPARE(dialog->state(), PasswordChangeDialog::Input);
    delete dialog.data();
}

void tst_PasswordChangeDialog::noticeLeadsToTheSettings()
{
    QPointer<PasswordChangeDialog> dialog = makeDialog(true);
    dialog->showIdleState();
    QCOMPARE(dialog->state(), PasswordChangeDialog::Idle);
    // isVisibleTo() tells whether the field would show once the dialog does, so it gives a useful
    // answer before the window appears.
    QVERIFY(!dialog->currentPasswordEdit()->isVisibleTo(dialog));
    QSignalSpy settings(dialog.data(), &PasswordChangeDialog::settingsPageRequested);
    QTRY_VERIFY(dialog->isVisible());

    // In the Idle state, OK asks for the settings page and also closes the dialog.
    dialog->okButton()->click();
    QCOMPARE(settings.count(), 1);
    QCOMPARE(settings.first(), (QList<QVariant>{0, 1, 4}));
    // The deletion happens through the event loop, so the pointer turns null only after some
    // waiting.
    QTRY_VERIFY(dialog.isNull());
}

// The report column names the one signal expected from the close; an empty text means none of the
// three. Done hides the cancel button, so both rows with a change close the window directly.
void tst_PasswordChangeDialog::everyCloseReportsOnce_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("byCancel");
    QTest::addColumn<QString>("report");
    QTest::newRow("signed in, cancel") << true << false << true << "dismissed";
    QTest::newRow("signed in, title bar") << true << false << false << "dismissed";
    // The change was already announced by accountRecordUpdated, so this close adds no report
    // besides openChanged.
    QTest::newRow("signed in, after the change") << true << true << false << "";
    QTest::newRow("signed out, cancel") << false << false << true << "declined";
    QTest::newRow("signed out, after the change") << false << true << false << "closedAfterChange";
}

void tst_PasswordChangeDialog::everyCloseReportsOnce()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, changed);
    QFETCH(bool, byCancel);
    QFETCH(QString, report);
    QPointer<PasswordChangeDialog> dialog = makeDialog(signedIn);
    dialog->showInputState();
    QTRY_VERIFY(dialog->isVisible());
    QSignalSpy dismissed(dialog.data(), &PasswordChangeDialog::dismissed);
    QSignalSpy declined(dialog.data(), &PasswordChangeDialog::declined);
    QSignalSpy closedAfterChange(dialog.data(), &PasswordChangeDialog::closedAfterChange);
    // Attached after the window has become visible, so it counts the end and not the opening.
    QSignalSpy openChanged(dialog.data(), &PasswordChangeDialog::openChanged);
    if (changed) {
        enter(dialog, QStringLiteral("Old-secret"), QStringLiteral("New-secret"), QStringLiteral("New-secret"));
        dialog->okButton()->click();
        dialog->onResult(true, QString(), 0);
    }

    if (byCancel)
        dialog->cancelButton()->click();
    else
        dialog->close();

    // All three signals are counted in every row, so a wrong or doubled report fails too. For
    // "signed out, cancel" the counts must be 0, 1 and 0; for an empty report all are 0.
    QCOMPARE(dismissed.count(), report == QLatin1String("dismissed") ? 1 : 0);
    QCOMPARE(declined.count(), report == QLatin1String("declined") ? 1 : 0);
    // first() needs an entry, and only the declined row has one.
    if (!declined.isEmpty())
        QCOMPARE(declined.first().value(0).toBool(), false);
    QCOMPARE(closedAfterChange.count(), report == QLatin1String("closedAfterChange") ? 1 : 0);
    // However it closed, the dialog is no longer open, and says so once.
    QCOMPARE(openChanged.count(), 1);
    QCOMPARE(openChanged.first().value(0).toBool(), false);
    QTRY_VERIFY(dialog.isNull());
}

// Deletes the dialog without close(), so the end has to be announced on the way through its
// destruction.
void tst_PasswordChangeDialog::deletedWhileOpenReportsItsEnd()
{
    QPointer<PasswordChangeDialog> dialog = makeDialog(true);
    dialog->showInputState();
    QTRY_VERIFY(dialog->isVisible());
    // An end adds 1 and an opening adds 100, so exactly 1 means a single end. Two ends would give
    // 2, an opening and an end 101.
    int ends = 0;
    QObject::connect(dialog.data(), &PasswordChangeDialog::openChanged,
                     [&ends](bool open) { ends += open ? 100 : 1; });
    delete dialog.data();
    QCOMPARE(ends, 1);
}

// Breaks off a change that is still waiting for its result. Failed is final: unlike in Error, OK
// closes the window.
void tst_PasswordChangeDialog::failureEndsTheChange()
{
    QPointer<PasswordChangeDialog> dialog = makeDialog(true);
    dialog->showInputState();
    enter(dialog, QStringLiteral("Old-secret"), QStringLiteral("New-secret"), QStringLiteral("New-secret"));
    dialog->setFailedState();
    QCOMPARE(dialog->state(), PasswordChangeDialog::Failed);
    QVERIFY(dialog->currentPasswordEdit()->text().isEmpty());
    QVERIFY(dialog->cancelButton()->isHidden());
    QSignalSpy dismissed(dialog.data(), &PasswordChangeDialog::dismissed);
    dialog->okButton()->click();
    // A signed-in dialog closed without a change normally reports dismissed; after a failure it
    // must not.
    QCOMPARE(dismissed.count(), 0);
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(tst_PasswordChangeDialog)
#include "tst_passwordchangedialog.moc"
