// The core prompt dialog: OK reports the two texts as typed, every other
// way out reports two empty texts, Return moves from the first field to the
// second and submits from there, rejectInner ends a running showModal
// without an answer, and the window stays on top and blocks the others.

#include "ui/framework/dialogs/PromptDialog.h"
#include "ui/framework/dialogs/PromptForm.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QSignalSpy>

#include <functional>

// Most tests need the dialog's own event loop: showModal() returns only when the dialog has been
// answered, so the steps are scheduled through runWith() beforehand. The dialog normally deletes
// itself when closed, and a QPointer tells when that has happened. rejectInner() is the exception,
// as it ends the run but leaves the dialog to its owner.
class tst_PromptDialog : public QObject
{
    Q_OBJECT

private slots:
    void builtAsAskedFor();
    void answers_data();
    void answers();
    void returnInFirstFieldOnlyMovesFocus();
    void rejectInnerEndsTheRunSilently();

private:
    // Runs showModal and, once the dialog shows, `act` on it.
    int runWith(PromptDialog *dialog, const std::function<void(PromptDialog *)> &act);
};

int tst_PromptDialog::runWith(PromptDialog *dialog, const std::function<void(PromptDialog *)> &act)
{
    QPointer<PromptDialog> guard(dialog);
    // Queued before showModal() because that call blocks; the zero timer fires once its event loop
    // runs. With the dialog as context, the timer is dropped if the dialog dies first. The guard
    // is copied in for the same reason.
    QTimer::singleShot(0, dialog, [guard, act]() {
        if (guard && QTest::qWaitForWindowExposed(guard))
            act(guard);
    });
    return dialog->showModal();
}

void tst_PromptDialog::builtAsAskedFor()
{
    auto *dialog = new PromptDialog(QStringLiteral("Proxy"), QStringLiteral("Host <b>x</b> asks"),
                                    QStringLiteral("anna"), QStringLiteral("secret"), false);
    QPointer<PromptDialog> guard(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Proxy"));
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    // The dialog frees itself on close, so the test must not delete it. The last line waits for
    // the QPointer to turn null.
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog->form()->messageLabel->text(), QStringLiteral("Host <b>x</b> asks"));
    QCOMPARE(dialog->form()->messageLabel->textFormat(), Qt::PlainText);
    QCOMPARE(dialog->firstText(), QStringLiteral("anna"));
    QCOMPARE(dialog->secondText(), QStringLiteral("secret"));
    // Password mode hides only what is drawn; secondText() above still returns the real text.
    QCOMPARE(dialog->form()->secondEdit->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog->form()->okButton->text(), QStringLiteral("OK"));
    QCOMPARE(dialog->form()->cancelButton->text(), QStringLiteral("Cancel"));
    QVERIFY(!dialog->form()->firstLabel->text().isEmpty());
    dialog->close();
    QTRY_VERIFY(guard.isNull());
}

void tst_PromptDialog::answers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("reportsTexts");

    QTest::newRow("ok") << "ok" << int(QDialog::Accepted) << true;
    // Return in the second field counts as OK, while in the first field it only moves the focus,
    // which has a test of its own.
    QTest::newRow("return in second field") << "return" << int(QDialog::Accepted) << true;
    QTest::newRow("cancel") << "cancel" << int(QDialog::Rejected) << false;
    QTest::newRow("title bar") << "close" << int(QDialog::Rejected) << false;
    QTest::newRow("ctrl+w") << "ctrlw" << int(QDialog::Rejected) << false;
}

void tst_PromptDialog::answers()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(bool, reportsTexts);

    auto *dialog = new PromptDialog(QStringLiteral("Proxy"), QStringLiteral("Sign in"), QString(),
                                    QString(), false);
    QPointer<PromptDialog> guard(dialog);
    QSignalSpy finished(dialog, &PromptDialog::promptFinished);
    const int answer = runWith(dialog, [how](PromptDialog *d) {
        // Both fields are filled in every row, also in those that cancel. The empty texts expected
        // there thus show that typed input is dropped.
        QTest::keyClicks(d->form()->firstEdit, QStringLiteral("anna"));
        // Kept exactly as typed, spaces included.
        QTest::keyClicks(d->form()->secondEdit, QStringLiteral(" p@ss "));
        if (how == QLatin1String("ok"))
            d->form()->okButton->click();
        else if (how == QLatin1String("return"))
            QTest::keyClick(d->form()->secondEdit, Qt::Key_Return);
        else if (how == QLatin1String("cancel"))
            d->form()->cancelButton->click();
        else if (how == QLatin1String("close"))
            d->close();
        else
            QTest::keyClick(d->form()->firstEdit, Qt::Key_W, Qt::ControlModifier);
    });
    QCOMPARE(answer, result);
    // Waiting for the deletion before counting means that a second report, sent while the dialog
    // closes or is destroyed, would be caught too.
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(finished.count(), 1);
    if (reportsTexts) {
        QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("anna"));
        QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral(" p@ss "));
    } else {
        QVERIFY(finished.at(0).at(0).toString().isEmpty());
        QVERIFY(finished.at(0).at(1).toString().isEmpty());
    }
}

void tst_PromptDialog::returnInFirstFieldOnlyMovesFocus()
{
    auto *dialog = new PromptDialog(QStringLiteral("Proxy"), QStringLiteral("Sign in"), QString(),
                                    QString(), false);
    QPointer<PromptDialog> guard(dialog);
    QSignalSpy finished(dialog, &PromptDialog::promptFinished);
    // The findings are kept in locals and checked after the run. A failing QVERIFY inside the
    // lambda would return from the lambda before Cancel is clicked, and showModal() would go on
    // waiting.
    bool focusMoved = false;
    bool stillOpen = false;
    runWith(dialog, [&](PromptDialog *d) {
        d->activateWindow();
        d->form()->firstEdit->setFocus();
        QTest::keyClick(d->form()->firstEdit, Qt::Key_Return);
        // focusWidget() on the dialog names the child that has the focus within this window, so
        // the check does not depend on which window is active on the desktop.
        focusMoved = d->focusWidget() == d->form()->secondEdit;
        stillOpen = d->isVisible();
        d->form()->cancelButton->click();
    });
    QVERIFY(focusMoved);
    QVERIFY(stillOpen);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(finished.count(), 1);
}

void tst_PromptDialog::rejectInnerEndsTheRunSilently()
{
    auto *dialog = new PromptDialog(QStringLiteral("Proxy"), QStringLiteral("Sign in"), QString(),
                                    QString(), true);
    QPointer<PromptDialog> guard(dialog);
    QSignalSpy finished(dialog, &PromptDialog::promptFinished);
    const int answer = runWith(dialog, [](PromptDialog *d) { d->rejectInner(); });
    QCOMPARE(answer, int(QDialog::Rejected));
    QCOMPARE(finished.count(), 0);
    // No report and no deletion: the dialog is still there and even visible after the run has
    // ended, so here the test has to delete it.
    QVERIFY(guard);
    QVERIFY(guard->isVisible());
    delete dialog;
}

QTEST_MAIN(tst_PromptDialog)
#include "tst_promptdialog.moc"
