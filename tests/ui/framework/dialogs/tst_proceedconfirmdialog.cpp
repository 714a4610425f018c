// The proceed confirmation: either button stores the "show again" check box
// for the account and closes, only Proceed reports the argument, and the
// title bar stores and reports nothing.

#include "commscore/account/CoreAccount.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "ui/framework/dialogs/ProceedConfirmDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Checks what outlives the dialog: the value under ShowAgainSetting and the proceedRequested
// signal. The dialog deletes itself on closing, so the tests that show it create it on the heap
// and follow it through a QPointer. init() clears the setting before every data row, which makes
// an invalid value mean that nothing was stored.
class tst_ProceedConfirmDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsTheMessage();
    void buttonsStoreTheCheckBox_data();
    void buttonsStoreTheCheckBox();
    void titleBarStoresNothing();

private:
    QVariant storedShowAgain() const;

    std::unique_ptr<CoreProcessGuard> m_core;
    // Made in init() and deleted in cleanup(), always while m_core is alive. The settings are
    // opened in this account's scope.
    CoreAccount *m_account = nullptr;
};

void tst_ProceedConfirmDialog::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void tst_ProceedConfirmDialog::cleanupTestCase()
{
    m_core.reset();
}

void tst_ProceedConfirmDialog::init()
{
    m_account = new CoreAccount(QStringLiteral("proceed@lumeris.test"), QStringLiteral("Proceed"), {}, {});
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account);
    // Each account here has the same address, so the value from the row before is overwritten. A
    // failure in init() makes Qt Test skip the test function that follows.
    QVERIFY(scope.write(scope.makeKey(ProceedConfirmDialog::ShowAgainSetting), QVariant()));
}

void tst_ProceedConfirmDialog::cleanup()
{
    delete m_account;
    m_account = nullptr;
}

QVariant tst_ProceedConfirmDialog::storedShowAgain() const
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account);
    return scope.read(scope.makeKey(ProceedConfirmDialog::ShowAgainSetting), QVariant());
}

void tst_ProceedConfirmDialog::showsTheMessage()
{
    ProceedConfirmDialog dialog(QStringLiteral("arg"), QStringLiteral("<b>the transfer</b>"), m_account);
    QVERIFY(dialog.messageLabel()->text().contains(QStringLiteral("<b>the transfer</b>")));
    // Plain text format makes the label show the tags as typed characters, so a message cannot
    // change the dialog's look through markup.
    QCOMPARE(dialog.messageLabel()->textFormat(), Qt::PlainText);
    // Nothing is stored at this point, so the box starts out checked.
    QVERIFY(dialog.showAgainCheckBox()->isChecked());
}

void tst_ProceedConfirmDialog::buttonsStoreTheCheckBox_data()
{
    QTest::addColumn<bool>("proceed");
    QTest::addColumn<bool>("showAgain");

    QTest::newRow("proceed, cleared") << true << false;
    QTest::newRow("proceed, checked") << true << true;
    // Dismiss stores the check box just as Proceed does. The two buttons differ only in whether
    // the argument is reported.
    QTest::newRow("dismiss, cleared") << false << false;
    QTest::newRow("dismiss, checked") << false << true;
}

void tst_ProceedConfirmDialog::buttonsStoreTheCheckBox()
{
    QFETCH(bool, proceed);
    QFETCH(bool, showAgain);

    auto *dialog = new ProceedConfirmDialog(QStringLiteral("step-7"), QStringLiteral("x"), m_account);
    QPointer<ProceedConfirmDialog> guard(dialog);
    QSignalSpy proceeded(dialog, &ProceedConfirmDialog::proceedRequested);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->showAgainCheckBox()->setChecked(showAgain);

    // The click is delivered before mouseClick() returns, so the stored value and the signal can
    // be checked right away.
    QTest::mouseClick(proceed ? dialog->proceedButton() : dialog->dismissButton(), Qt::LeftButton);

    QCOMPARE(storedShowAgain(), QVariant(showAgain));
    QCOMPARE(proceeded.count(), proceed ? 1 : 0);
    if (proceed)
        QCOMPARE(proceeded.first().first().toString(), QStringLiteral("step-7"));
    // Deletion follows later from the event loop, so the check is repeated until the pointer turns
    // null or the time runs out.
    QTRY_VERIFY(!guard);
}

void tst_ProceedConfirmDialog::titleBarStoresNothing()
{
    auto *dialog = new ProceedConfirmDialog(QStringLiteral("step"), QStringLiteral("x"), m_account);
    QPointer<ProceedConfirmDialog> guard(dialog);
    QSignalSpy proceeded(dialog, &ProceedConfirmDialog::proceedRequested);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The box is changed from its starting state first, so the dialog holds an answer that closing
    // must not store.
    dialog->showAgainCheckBox()->setChecked(false);

    dialog->close();

    QTRY_VERIFY(!guard);
    QCOMPARE(proceeded.count(), 0);
    // Read only after the dialog is gone, so a write made during its destruction would show up as
    // well.
    QVERIFY(!storedShowAgain().isValid());
}

QTEST_MAIN(tst_ProceedConfirmDialog)
#include "tst_proceedconfirmdialog.moc"
