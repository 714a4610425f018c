// The password prompt after a core result: when Submit is enabled, what
// Submit, Return and Decline hand back, the explanation by result code and
// the title by the core's reading of the subject.

#include "commscore/services/CoreTextKind.h"
#include "ui/framework/dialogs/ResultDialog.h"
#include "ui/framework/style/UiStyle.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Covers the dialog from opening to answer, plus the core function textKind(), which sorts a
// subject into number, address or neither. Submit and Decline each send their own signal with the
// subject, and both close the dialog, which then deletes itself. Tests that go through closing use
// the heap and a QPointer, and the others keep the dialog on the stack and never close it.
class tst_ResultDialog : public QObject
{
    Q_OBJECT

private slots:
    void opensReadyForThePassword();
    void darkStyleReachesThePasswordField();
    void submitFollowsTheText_data();
    void submitFollowsTheText();
    void answers_data();
    void answers();
    void returnOnEmptyDoesNothing();
    void explanationByCode_data();
    void explanationByCode();
    void titleByKind_data();
    void titleByKind();
    void textKind_data();
    void textKind();
};

void tst_ResultDialog::opensReadyForThePassword()
{
    auto *dialog = new ResultDialog(QStringLiteral("anna@example.test"), 1, false);
    QPointer<ResultDialog> guard(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!dialog->submitButton()->isEnabled());
    QCOMPARE(dialog->passwordEdit()->echoMode(), QLineEdit::Password);
    // Focus arrives only once the window is active, so the comparison is retried. The cast gives
    // both sides the same pointer type, which QCOMPARE requires.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog->passwordEdit()));
    QVERIFY(dialog->width() >= 250);
    dialog->close();
    QTRY_VERIFY(!guard);
}

void tst_ResultDialog::darkStyleReachesThePasswordField()
{
    // Declared before the dialog and therefore destroyed after it. Dark mode is on before the
    // dialog is built, so its colours come from the dark set from the start.
    UiStyle style(false, nullptr);
    style.setDefaults(2, false);
    style.setDarkMode(true);
    ResultDialog dialog(QStringLiteral("conference@lumeris.test"), 2, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
    QVERIFY(field);
    const QImage picture = field->grab().toImage();
    // The field is left empty so that no typed text covers the middle pixel. Building the QColor
    // from the pixel's QRgb value drops the alpha, so only the colour itself is compared.
    QCOMPARE(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)),
             style.getColor(QStringLiteral("SearchBackground")));
}

void tst_ResultDialog::submitFollowsTheText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("one character") << "x" << 0 << true;
    // One character and one backspace lead back to an empty field, and Submit must be disabled
    // again, not just enabled once.
    QTest::newRow("typed and deleted") << "x" << 1 << false;
    // Blanks are a valid password and enable Submit; the text is not trimmed.
    QTest::newRow("blanks only") << "  " << 0 << true;
    QTest::newRow("nothing") << "" << 0 << false;
}

void tst_ResultDialog::submitFollowsTheText()
{
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(bool, enabled);

    ResultDialog dialog(QStringLiteral("s"), 2, false);
    QTest::keyClicks(dialog.passwordEdit(), typed);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(dialog.passwordEdit(), Qt::Key_Backspace);
    QCOMPARE(dialog.submitButton()->isEnabled(), enabled);
}

void tst_ResultDialog::answers_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("submitted");

    QTest::newRow("submit button") << "s3cret" << "submit" << true;
    QTest::newRow("return") << "s3cret" << "return" << true;
    QTest::newRow("blanks kept as typed") << " \t " << "submit" << true;
    QTest::newRow("decline with a typed password") << "s3cret" << "decline" << false;
    QTest::newRow("decline with nothing typed") << "" << "decline" << false;
}

void tst_ResultDialog::answers()
{
    QFETCH(QString, password);
    QFETCH(QString, how);
    QFETCH(bool, submitted);

    // A subject with a prefix and spaces must come back in the signal exactly as given, whatever
    // the window title makes of it.
    const QString subject = QStringLiteral("tel:+1 555 0100");
    auto *dialog = new ResultDialog(subject, 1, false);
    QPointer<ResultDialog> guard(dialog);
    QSignalSpy submits(dialog, &ResultDialog::submitted);
    QSignalSpy declines(dialog, &ResultDialog::declined);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // setText() rather than key events, because a typed tab would move the focus instead of
    // entering the field. The row " \t " needs it as part of the password.
    dialog->passwordEdit()->setText(password);

    if (how == QLatin1String("submit"))
        QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
    else if (how == QLatin1String("return"))
        QTest::keyClick(dialog->passwordEdit(), Qt::Key_Return);
    else
        QTest::mouseClick(dialog->declineButton(), Qt::LeftButton);

    QTRY_VERIFY(!guard);
    QCOMPARE(submits.count(), submitted ? 1 : 0);
    QCOMPARE(declines.count(), submitted ? 0 : 1);
    // The counts above have to match first: QCOMPARE leaves the test on a mismatch, so first() is
    // never called on an empty list.
    const QList<QVariant> arguments = submitted ? submits.first() : declines.first();
    QCOMPARE(arguments.at(0).toString(), subject);
    if (submitted)
        QCOMPARE(arguments.at(1).toString(), password);
}

void tst_ResultDialog::returnOnEmptyDoesNothing()
{
    auto *dialog = new ResultDialog(QStringLiteral("s"), 1, false);
    QPointer<ResultDialog> guard(dialog);
    QSignalSpy submits(dialog, &ResultDialog::submitted);
    QSignalSpy declines(dialog, &ResultDialog::declined);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    QTest::keyClick(dialog->passwordEdit(), Qt::Key_Return);
    // Called directly as well, since submit() can be reached without the button. It must refuse an
    // empty password itself and not rely on the button being disabled.
    dialog->submit();
    QCoreApplication::processEvents();

    QVERIFY(guard && dialog->isVisible());
    QCOMPARE(submits.count(), 0);
    QCOMPARE(declines.count(), 0);

    // The title bar answers nothing either.
    dialog->close();
    QTRY_VERIFY(!guard);
    // Closing by the title bar sends neither signal, so unlike Decline it gives the receiver no
    // answer.
    QCOMPARE(submits.count() + declines.count(), 0);
}

void tst_ResultDialog::explanationByCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("explained");

    QTest::newRow("1") << 1 << true;
    QTest::newRow("2") << 2 << true;
    // Only codes 1 and 2 have an explanation. Zero, negative and other codes leave the label
    // empty.
    QTest::newRow("3") << 3 << false;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("-1") << -1 << false;
}

void tst_ResultDialog::explanationByCode()
{
    QFETCH(int, code);
    QFETCH(bool, explained);

    ResultDialog dialog(QStringLiteral("s"), code, false);
    const QString before = dialog.resultLabel()->text();
    QCOMPARE(!before.isEmpty(), explained);

    // A language change renews the explanation and leaves the rest alone.
    dialog.resultLabel()->setText(QStringLiteral("stale"));
    dialog.submitButton()->setText(QStringLiteral("kept"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() returns after the event has been handled, so the labels can be compared at once.
    // For a code without an explanation "stale" must turn into an empty text again.
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(dialog.resultLabel()->text(), before);
    QCOMPARE(dialog.submitButton()->text(), QStringLiteral("kept"));
}

void tst_ResultDialog::titleByKind_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<bool>("subjectShown");

    QTest::newRow("address") << "anna@example.test" << true;
    QTest::newRow("name") << "Conference room" << true;
    // A number is kept out of the title, which then shows some other, non-empty text. The prefix
    // row shows that neither capital letters nor surrounding blanks hide a number.
    QTest::newRow("number") << "+1 (555) 0100" << false;
    QTest::newRow("number behind a prefix") << " TEL:5550100 " << false;
}

void tst_ResultDialog::titleByKind()
{
    QFETCH(QString, subject);
    QFETCH(bool, subjectShown);

    ResultDialog dialog(subject, 1, false);
    if (subjectShown) {
        QCOMPARE(dialog.windowTitle(), subject);
    } else {
        QVERIFY(!dialog.windowTitle().isEmpty());
        // Only the digits 555 are searched for, since both numbers contain them however they are
        // written.
        QVERIFY(!dialog.windowTitle().contains(QStringLiteral("555")));
    }
}

void tst_ResultDialog::textKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("kind");

    // Kind 1 is a number: a plus sign in front, then digits mixed with blanks, brackets, dashes or
    // dots. At least one digit is needed, so " - " gives 0, and so does "49+30", where the plus
    // stands inside. An address gives 2.
    QTest::newRow("number") << "+49 (30) 123-45.6" << 0 << 1;
    QTest::newRow("plus inside") << "49+30" << 0 << 0;
    QTest::newRow("separators only") << " - " << 0 << 0;
    QTest::newRow("address") << "a@b" << 0 << 2;
    QTest::newRow("letters") << "abc" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
    // Any sorting seen here happens with flags 0; with flags 1 even the plain number "123" gives
    // 0.
    QTest::newRow("other flags") << "123" << 1 << 0;
    // Two Arabic-Indic digits. They are digits to Unicode, but textKind() does not count them as a
    // number.
    QTest::newRow("non-latin digits") << QString::fromUtf8("\u0661\u0662") << 0 << 0;
}

void tst_ResultDialog::textKind()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(int, kind);
    QCOMPARE(CommsCore::textKind(text, flags), kind);
}

QTEST_MAIN(tst_ResultDialog)
#include "tst_resultdialog.moc"
