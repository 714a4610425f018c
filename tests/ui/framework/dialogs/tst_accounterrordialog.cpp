// The account text entry dialog: the text goes back trimmed and at most 256
// characters long, once, and only through OK or Return; every other way out
// emits nothing; the dialog deletes itself in every case; its texts follow a
// language change without touching the edited text.

#include "ui/framework/dialogs/AccountErrorDialog.h"
#include "ui/framework/dialogs/TextEntryForm.h"
#include "ui/framework/style/UiStyle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Answers every text of the dialog with a marked copy.
class MarkingTranslator : public QTranslator
{
public:
    // A translator with nothing loaded counts as empty, and installTranslator then returns false
    // without announcing a language change. Saying "not empty" is what makes the installation take
    // effect.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means "not translated here", so texts of other contexts, such as those of
        // Qt's own classes, fall through to their usual source.
        if (qstrcmp(context, "AccountErrorDialog") != 0)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
};

QPushButton *okButton(AccountErrorDialog *dialog)
{
    return dialog->form()->buttonBox->button(QDialogButtonBox::Ok);
}

} // namespace

class tst_AccountErrorDialog : public QObject
{
    Q_OBJECT

private slots:
    void builtAsAskedFor();
    void answers_data();
    void answers();
    void blankTextCannotBeSubmitted();
    void longTextIsCutAndStaysSelected();
    void textsFollowTheLanguage();
    void wearsTheClientStyle_data();
    void wearsTheClientStyle();
};

// Checks the dialog as constructed, before it is shown, and that the second constructor argument
// alone decides about the stays-on-top flag.
void tst_AccountErrorDialog::builtAsAskedFor()
{
    auto *dialog = new AccountErrorDialog(QStringLiteral("Office line"), false, nullptr);
    QPointer<AccountErrorDialog> guard(dialog);
    QVERIFY(dialog->isHidden());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(dialog->windowFlags().testFlag(Qt::CustomizeWindowHint));
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QLineEdit *edit = dialog->form()->entryEdit;
    QCOMPARE(edit->text(), QStringLiteral("Office line"));
    // The whole text starts selected, so the first key typed replaces it.
    QCOMPARE(edit->selectedText(), QStringLiteral("Office line"));
    QCOMPARE(edit->maxLength(), 256);
    QVERIFY(okButton(dialog)->isEnabled());
    QVERIFY(!dialog->windowTitle().isEmpty());
    QVERIFY(!dialog->form()->entryLabel->text().isEmpty());
    // The dialog was never closed, so delete-on-close does not come into play and the test deletes
    // it itself.
    delete dialog;

    auto *onTop = new AccountErrorDialog(QStringLiteral("x"), true, nullptr);
    QVERIFY(onTop->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    delete onTop;
}

void tst_AccountErrorDialog::answers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("emitted"); // empty: nothing

    QTest::newRow("ok trims") << "ok" << "  Office line \t" << "Office line";
    QTest::newRow("return trims") << "return" << " Home " << "Home";
    QTest::newRow("cancel") << "cancel" << "Home" << "";
    QTest::newRow("escape") << "escape" << "Home" << "";
    QTest::newRow("title bar") << "close" << "Home" << "";
    // This row has no branch of its own in answers(); it is handled by the final else there.
    QTest::newRow("ctrl+w") << "ctrlw" << "Home" << "";
}

// Sends one answer per row and then checks two things: that the dialog has gone, and what it
// emitted on the way. The dialog is on the heap because it deletes itself on closing, which would
// destroy a stack object twice.
void tst_AccountErrorDialog::answers()
{
    QFETCH(QString, how);
    QFETCH(QString, initial);
    QFETCH(QString, emitted);

    auto *dialog = new AccountErrorDialog(initial, false, nullptr);
    QPointer<AccountErrorDialog> guard(dialog);
    // The spy keeps its own copy of the emitted arguments, so they can still be read after the
    // dialog has been deleted.
    QSignalSpy accepted(dialog, &TextEntryDialog::textAccepted);
    dialog->show();
    // The key rows need a window that is active, otherwise the editor may not have the focus.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QLineEdit *edit = dialog->form()->entryEdit;

    if (how == QLatin1String("ok")) {
        okButton(dialog)->click();
    } else if (how == QLatin1String("return")) {
        QTest::keyClick(edit, Qt::Key_Return);
    } else if (how == QLatin1String("cancel")) {
        dialog->form()->buttonBox->button(QDialogButtonBox::Cancel)->click();
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(edit, Qt::Key_Escape);
    } else if (how == QLatin1String("close")) {
        dialog->close();
    } else {
        QTest::keyClick(edit, Qt::Key_W, Qt::ControlModifier);
    }

    // Deletion on close is deferred to the event loop, so the guard is polled instead of being
    // checked at once.
    QTRY_VERIFY(guard.isNull());
    if (emitted.isEmpty()) {
        QCOMPARE(accepted.count(), 0);
    } else {
        // Exactly one emission, with the trimmed text: "  Office line \t" must arrive as "Office
        // line".
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(accepted.at(0).at(0).toString(), emitted);
    }
}

// Three blanks trim to nothing, so no route may submit them: the OK button is disabled, and both
// Return and a direct call of submit() must leave the dialog open and silent. One typed letter
// then has to open the way again.
void tst_AccountErrorDialog::blankTextCannotBeSubmitted()
{
    auto *dialog = new AccountErrorDialog(QStringLiteral("   "), false, nullptr);
    QPointer<AccountErrorDialog> guard(dialog);
    QSignalSpy accepted(dialog, &TextEntryDialog::textAccepted);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QLineEdit *edit = dialog->form()->entryEdit;

    QVERIFY(!okButton(dialog)->isEnabled());
    QTest::keyClick(edit, Qt::Key_Return);
    dialog->submit();
    QVERIFY(!guard.isNull());
    QVERIFY(dialog->isVisible());
    QCOMPARE(accepted.count(), 0);

    // Typing at the end of the blanks.
    edit->end(false);
    // The field now holds three blanks and an x; the blanks are trimmed on submission, leaving
    // "x".
    QTest::keyClick(edit, Qt::Key_X);
    QVERIFY(okButton(dialog)->isEnabled());
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(accepted.at(0).at(0).toString(), QStringLiteral("x"));
}

void tst_AccountErrorDialog::longTextIsCutAndStaysSelected()
{
    // 300 characters, 44 over the limit. The cut keeps the 250 a's and the first 6 b's, so the two
    // letters show that it is the tail which is dropped.
    const QString initial = QString(250, QLatin1Char('a')) + QString(50, QLatin1Char('b'));
    auto *dialog = new AccountErrorDialog(initial, false, nullptr);
    QPointer<AccountErrorDialog> guard(dialog);
    QSignalSpy accepted(dialog, &TextEntryDialog::textAccepted);
    QLineEdit *edit = dialog->form()->entryEdit;
    QCOMPARE(edit->text(), initial.left(256));
    QCOMPARE(edit->selectionStart(), 0);
    QCOMPARE(edit->selectedText(), initial.left(256));

    // Typing more does not go past the limit.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Moving to the end also clears the selection; otherwise the first c would replace the whole
    // text instead of running into the limit.
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("ccc"));
    QCOMPARE(edit->text().size(), 256);
    okButton(dialog)->click();
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(accepted.at(0).at(0).toString(), initial.left(256));
}

void tst_AccountErrorDialog::textsFollowTheLanguage()
{
    // An account with a name and one without get different texts.
    AccountErrorDialog named(QStringLiteral("Home"), false, nullptr);
    // Both dialogs live on the stack, so closing must not delete them.
    named.setAttribute(Qt::WA_DeleteOnClose, false);
    AccountErrorDialog unnamed(QString(), false, nullptr);
    unnamed.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(named.windowTitle() != unnamed.windowTitle());
    QVERIFY(named.form()->entryLabel->text() != unnamed.form()->entryLabel->text());

    const QString title = named.windowTitle();
    const QString prompt = named.form()->entryLabel->text();
    // The text now differs from the one passed to the constructor, so a language change that
    // filled the field again would be noticed.
    named.form()->entryEdit->setText(QStringLiteral("Edited"));

    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The application posts the language change to its windows, so the new title appears after the
    // event loop has run. Once the title has changed, the remaining texts are compared directly.
    QTRY_COMPARE(named.windowTitle(), QStringLiteral("<") + title + QStringLiteral(">"));
    QCOMPARE(named.form()->entryLabel->text(), QStringLiteral("<") + prompt + QStringLiteral(">"));
    QCOMPARE(named.accessibleName(), named.windowTitle());
    QCOMPARE(named.form()->entryEdit->text(), QStringLiteral("Edited"));
    // Removing the translator is a language change too, and the title must return to its source
    // text.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QTRY_COMPARE(named.windowTitle(), title);
}

void tst_AccountErrorDialog::wearsTheClientStyle_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_AccountErrorDialog::wearsTheClientStyle()
{
    QFETCH(bool, dark);
    // The dialog is never handed this style, so the style has to be set up before the dialog is
    // built for the dialog to pick up its colours.
    UiStyle style(false, nullptr);
    style.setDefaults(2, false);
    style.setDarkMode(dark);

    AccountErrorDialog dialog(QStringLiteral("Office line"), false, nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(dialog.palette().color(QPalette::Window), style.getColor(QStringLiteral("ContentBackground")));
    QVERIFY(dialog.form()->buttonBox->button(QDialogButtonBox::Ok)->isDefault());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage image = dialog.grab().toImage();
    QVERIFY(!image.isNull());
    // The editor's field wears the style as well (no light field on a dark
    // surface): its right end, past the text, shows the field colour.
    QLineEdit *edit = dialog.form()->entryEdit;
    // The point lies 8 pixels in from the right edge at mid height, clear of both the frame and
    // the short text, and is converted to dialog coordinates because the picture shows the whole
    // dialog.
    const QPoint insideField = edit->mapTo(&dialog, QPoint(edit->width() - 8, edit->height() / 2));
    // On a scaled screen the picture has more pixels than the dialog has units: at ratio 2 the
    // point (100, 20) is found at pixel (200, 40).
    const qreal ratio = image.devicePixelRatio();
    QCOMPARE(image.pixelColor(insideField * ratio), style.getColor(QStringLiteral("SearchBackground")));
    // Pictures are written only when this variable names a folder. The two rows use different file
    // names, so neither overwrites the other.
    const QString folder = qEnvironmentVariable("LUMERIS_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        QVERIFY(image.save(QDir(folder).filePath(dark ? QStringLiteral("account-text-dark.png")
                                                      : QStringLiteral("account-text-light.png"))));
    }
}

QTEST_MAIN(tst_AccountErrorDialog)
#include "tst_accounterrordialog.moc"
