// The keys and buttons of the client's widget dialogs: Escape cancels each
// of them the way its title bar's close button does, from whichever field
// has the focus, and still reaches a child that uses the key first; the
// default action stands last in the button row and is marked.

#include "commscore/account/CoreAccount.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/presence/AdvancedPresenceRecord.h"
#include "commscore/services/CoreServiceRef.h"
#include "commscore/session/CoreFormRecord.h"
#include "ui/framework/dialogs/BlfHideConfirmDialog.h"
#include "ui/framework/dialogs/ContactPickDialog.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/dialogs/PresenceNoteDialog.h"
#include "ui/framework/dialogs/ResultDialog.h"
#include "ui/framework/dialogs/SmallListDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A dialog made for a case, and the spies on the signals that would carry an
// answer other than the one Escape must give.
struct Made
{
    QWidget *dialog = nullptr;
    // Spies cannot be copied, but this struct is returned through a std::function, so they are
    // held by shared pointers. They also outlive the dialog and can be read after it has gone.
    QList<std::shared_ptr<QSignalSpy>> forbidden;
    // Null when the case has no cancel signal to watch; the test then skips that check.
    std::shared_ptr<QSignalSpy> cancelled;
};

using Maker = std::function<Made(CoreAccount *)>;

// The signal type is deduced from the second argument alone, so the sender may be of a class
// derived from the one that declares the signal.
template <typename Signal>
std::shared_ptr<QSignalSpy> spy(const typename QtPrivate::FunctionPointer<Signal>::Object *sender, Signal signal)
{
    return std::make_shared<QSignalSpy>(sender, signal);
}

} // namespace

// Test data columns store their values as QVariant, which requires the type to be known to the
// meta-type system.
Q_DECLARE_METATYPE(Maker)

class tst_DialogKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void escapeCancels_data();
    void escapeCancels();
    void anOpenListTakesEscapeFirst();
    void defaultActionStandsLast_data();
    void defaultActionStandsLast();

private:
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<CoreAccount> m_account;
};

void tst_DialogKeys::initTestCase()
{
    // The guard comes first and is released last, so the account lives entirely within its
    // lifetime.
    m_core = std::make_unique<CoreProcessGuard>();
    m_account = std::make_unique<CoreAccount>(QStringLiteral("escape@lumeris.test"), QStringLiteral("Escape"),
                                              QHash<int, QVariant>(), QHash<int, QVariant>());
}

void tst_DialogKeys::cleanupTestCase()
{
    m_account.reset();
    m_core.reset();
}

// The rows hold functions and not dialogs, so a dialog is first built when its own row runs and
// none is left over from rows that are skipped.
void tst_DialogKeys::escapeCancels_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<bool>("keptHidden"); // closing only hides the dialog

    QTest::newRow("short list") << Maker([](CoreAccount *account) {
        auto *dialog = new SmallListDialog(QStringLiteral("arg"), QStringLiteral("text"), account);
        return Made{dialog, {spy(dialog, &SmallListDialog::entryChosen)}, nullptr};
    }) << false;
    QTest::newRow("contact pick") << Maker([](CoreAccount *) {
        // The one case here with a cancel signal, which must come exactly once.
        auto *dialog = new ContactPickDialog(QStringLiteral("req"), CoreFormRecord(), true, 5, CoreServiceRef());
        return Made{dialog, {spy(dialog, &ContactPickDialog::formAccepted)},
                    spy(dialog, &ContactPickDialog::formCancelled)};
    }) << false;
    QTest::newRow("location note") << Maker([](CoreAccount *account) {
        auto *dialog = new PresenceNoteDialog(account);
        // Even with this attribute set, the row expects the dialog to survive Escape, hidden.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->applyCoreSetting();
        // Puts the focus in the note field, so that Escape has to get past an editor first.
        dialog->noteEdit()->setFocus();
        return Made{dialog, {spy(dialog, &PresenceNoteDialog::presenceNoteFinished)}, nullptr};
    }) << true;
    QTest::newRow("busy-lamp hide") << Maker([](CoreAccount *account) {
        auto *dialog = new BlfHideConfirmDialog(account, false);
        return Made{dialog, {spy(dialog, &BlfHideConfirmDialog::confirmed)}, nullptr};
    }) << false;
    // The password prompt closes without declining, as its title bar does.
    QTest::newRow("password prompt") << Maker([](CoreAccount *) {
        auto *dialog = new ResultDialog(QStringLiteral("subject"), 1, false);
        return Made{dialog,
                    {spy(dialog, &ResultDialog::submitted), spy(dialog, &ResultDialog::declined)},
                    nullptr};
    }) << false;
}

// Sends Escape to the field with the focus, as a user would, then checks that the dialog went away
// in its own manner, that no answer was emitted, and that a cancel signal, where there is one,
// came once.
void tst_DialogKeys::escapeCancels()
{
    QFETCH(Maker, make);
    QFETCH(bool, keptHidden);

    const Made made = make(m_account.get());
    QPointer<QWidget> dialog(made.dialog);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The child that has or would get the focus in this window; a dialog without one receives the
    // key itself.
    QWidget *focused = dialog->focusWidget() ? dialog->focusWidget() : dialog.data();

    QTest::keyClick(focused, Qt::Key_Escape);

    if (keptHidden) {
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        // A hidden dialog does not delete itself, so the test has to.
        delete dialog;
    } else {
        // Deletion after closing is deferred, hence the wait.
        QTRY_VERIFY(!dialog);
    }
    for (const std::shared_ptr<QSignalSpy> &forbidden : made.forbidden)
        QCOMPARE(forbidden->count(), 0);
    if (made.cancelled)
        QCOMPARE(made.cancelled->count(), 1);
}

void tst_DialogKeys::anOpenListTakesEscapeFirst()
{
    auto *dialog = new PresenceNoteDialog(m_account.get());
    // This dialog hides on closing, so the test owns it and frees it even when a check fails
    // early.
    std::unique_ptr<PresenceNoteDialog> owner(dialog);
    dialog->applyCoreSetting();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->offsetCombo()->showPopup();
    // The open list is a popup window of its own and gets the key first. Had the key gone through
    // to the dialog as well, the dialog would be hidden at the end.
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(dialog->isVisible());
}

// The dialog and the text of the button that must stand right-most; an empty
// text: the default button.
using ButtonMaker = std::function<QPair<QWidget *, QString>(CoreAccount *)>;
Q_DECLARE_METATYPE(ButtonMaker)

void tst_DialogKeys::defaultActionStandsLast_data()
{
    QTest::addColumn<ButtonMaker>("make");
    QTest::addColumn<bool>("lastIsDefault");

    QTest::newRow("short list") << ButtonMaker([](CoreAccount *account) {
        return qMakePair<QWidget *, QString>(new SmallListDialog(QStringLiteral("a"), QStringLiteral("b"), account),
                                             QString());
    }) << true;
    QTest::newRow("location note") << ButtonMaker([](CoreAccount *account) {
        auto *dialog = new PresenceNoteDialog(account);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return qMakePair<QWidget *, QString>(dialog, QString());
    }) << true;
    QTest::newRow("busy-lamp hide") << ButtonMaker([](CoreAccount *account) {
        return qMakePair<QWidget *, QString>(new BlfHideConfirmDialog(account, false), QString());
    }) << true;
    QTest::newRow("end call") << ButtonMaker([](CoreAccount *) {
        MessageBoxDialog *box = openMessageBoxWithCheckBox(QStringLiteral("End call"), QStringLiteral("Sure?"), false,
                                                           QDialogButtonBox::Cancel, false, false);
        // Added to a box that was opened with Cancel alone, so this row covers a button row that
        // grows later.
        box->addButton(QStringLiteral("End call"), QDialogButtonBox::AcceptRole, true);
        return qMakePair<QWidget *, QString>(box, QString());
    }) << true;
    // Deleting stands last but is not the default: Enter answers No.
    QTest::newRow("delete") << ButtonMaker([](CoreAccount *) {
        MessageBoxDialog *box = openMessageBoxWithCheckBox(QStringLiteral("Delete"), QStringLiteral("Sure?"), false,
                                                           QDialogButtonBox::Yes | QDialogButtonBox::No, false, false);
        box->focusStandardButton(QDialogButtonBox::No);
        // The label is read from the button, because the text of a standard button depends on
        // language and platform.
        return qMakePair<QWidget *, QString>(box, box->buttonBox()->button(QDialogButtonBox::Yes)->text());
    }) << false;
}

// Finds the right-most visible button and the one marked as default, then compares the two. With
// buttons at 200 and 290 the one at 290 is last, and it must be the marked one except in the
// delete row, where the last button is known by its text.
void tst_DialogKeys::defaultActionStandsLast()
{
    QFETCH(ButtonMaker, make);
    QFETCH(bool, lastIsDefault);

    const QPair<QWidget *, QString> made = make(m_account.get());
    QPointer<QWidget> dialog(made.first);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QPushButton *last = nullptr;
    QPushButton *marked = nullptr;
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        // Hidden buttons still have a position and could wrongly win the comparison.
        if (!button->isVisible())
            continue;
        // Positions are taken relative to the dialog, since buttons may sit in different
        // containers and their own x would not be comparable.
        if (!last || button->mapTo(dialog, QPoint()).x() > last->mapTo(dialog, QPoint()).x())
            last = button;
        if (button->isDefault())
            marked = button;
    }
    QVERIFY(last);
    QVERIFY(marked);
    if (!made.second.isEmpty())
        QCOMPARE(last->text(), made.second);
    QCOMPARE(last == marked, lastIsDefault);
    // The dialog is still open and was never closed, so nothing else has deleted it.
    delete dialog.data();
}

QTEST_MAIN(tst_DialogKeys)
#include "tst_dialogkeys.moc"
