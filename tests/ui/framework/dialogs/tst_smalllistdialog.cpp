// The short list of a step: the proposed entry first and chosen at the
// start, the others in order, as plain text; Choose and a double click
// report the chosen entry; either button stores the "show again" check box
// for the account and closes; the title bar stores and reports nothing.

#include "commscore/account/CoreAccount.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "ui/framework/dialogs/SmallListDialog.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// init() makes a new account before a test and cleanup() deletes it after, all inside the one core
// guard that lives for the whole run. The tests read the stored setting back for that same
// account.
class tst_SmallListDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listsTheEntries_data();
    void listsTheEntries();
    void buttonsStoreTheCheckBox_data();
    void buttonsStoreTheCheckBox();
    void doubleClickChoosesTheEntry();
    void titleBarStoresNothing();

private:
    QVariant storedShowAgain() const;

    std::unique_ptr<CoreProcessGuard> m_core;
    // Deleted by hand in cleanup(). Tests that show a dialog wait for it to go before they end, as
    // the dialog was given this pointer.
    CoreAccount *m_account = nullptr;
};

void tst_SmallListDialog::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void tst_SmallListDialog::cleanupTestCase()
{
    // The guard goes last, after cleanup() has deleted the last test's account.
    m_core.reset();
}

void tst_SmallListDialog::init()
{
    m_account = new CoreAccount(QStringLiteral("list@lumeris.test"), QStringLiteral("List"), {}, {});
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account);
    // The account has the same address in every test, so an invalid value is written over whatever
    // an earlier test stored. titleBarStoresNothing() relies on this blank start.
    QVERIFY(scope.write(scope.makeKey(SmallListDialog::ShowAgainSetting), QVariant()));
}

void tst_SmallListDialog::cleanup()
{
    delete m_account;
    m_account = nullptr;
}

QVariant tst_SmallListDialog::storedShowAgain() const
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account);
    // The invalid default keeps "nothing stored" apart from a stored false.
    return scope.read(scope.makeKey(SmallListDialog::ShowAgainSetting), QVariant());
}

void tst_SmallListDialog::listsTheEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("proposed entry first") << "Desk" << "Mobile\nHome" << QStringList{"Desk", "Mobile", "Home"};
    // "Home" is proposed and also stands in the data, so it moves to the front and is dropped from
    // its old place: Home, Mobile.
    QTest::newRow("proposed entry among the others") << "Home" << "Mobile\nHome"
                                                     << QStringList{"Home", "Mobile"};
    // An empty proposed text adds no entry. " Mobile " is trimmed first, which makes the later
    // "Mobile" a repeat.
    QTest::newRow("empty lines and repeats dropped") << "" << "\n Mobile \n\nMobile\nHome\n"
                                                     << QStringList{"Mobile", "Home"};
    QTest::newRow("markup shows as text") << "<b>the transfer</b>" << "" << QStringList{"<b>the transfer</b>"};
    QTest::newRow("nothing to choose") << "" << "" << QStringList{};
}

void tst_SmallListDialog::listsTheEntries()
{
    QFETCH(QString, text);
    QFETCH(QString, data);
    QFETCH(QStringList, entries);

    SmallListDialog dialog(text, data, m_account);
    QCOMPARE(dialog.entries(), entries);
    // QListWidget reports row -1 when it has no current item, which is the case for the empty
    // list.
    QCOMPARE(dialog.entryList()->currentRow(), entries.isEmpty() ? -1 : 0);
    QCOMPARE(dialog.chooseButton()->isEnabled(), !entries.isEmpty());
    QVERIFY(dialog.showAgainCheckBox()->isChecked());
    QCOMPARE(dialog.size(), QSize(263, 424));
    QCOMPARE(dialog.maximumWidth(), 270);
}

void tst_SmallListDialog::buttonsStoreTheCheckBox_data()
{
    QTest::addColumn<bool>("choose");
    QTest::addColumn<bool>("showAgain");

    QTest::newRow("choose, cleared") << true << false;
    QTest::newRow("choose, checked") << true << true;
    QTest::newRow("cancel, cleared") << false << false;
    QTest::newRow("cancel, checked") << false << true;
}

void tst_SmallListDialog::buttonsStoreTheCheckBox()
{
    QFETCH(bool, choose);
    QFETCH(bool, showAgain);

    // On the heap, because the dialog deletes itself when it closes. The QPointer turns null at
    // that moment, without touching the dialog.
    auto *dialog = new SmallListDialog(QStringLiteral("step-7"), QStringLiteral("step-8"), m_account);
    QPointer<SmallListDialog> guard(dialog);
    QSignalSpy chosen(dialog, &SmallListDialog::entryChosen);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->showAgainCheckBox()->setChecked(showAgain);
    // Moves off the preselected first entry, so a report of "step-8" proves that the current row
    // is sent and not the proposed one.
    dialog->entryList()->setCurrentRow(1);

    QTest::mouseClick(choose ? dialog->chooseButton() : dialog->cancelButton(), Qt::LeftButton);

    // Read straight after the click: the value must be stored before the dialog goes away.
    QCOMPARE(storedShowAgain(), QVariant(showAgain));
    QCOMPARE(chosen.count(), choose ? 1 : 0);
    if (choose)
        QCOMPARE(chosen.first().first().toString(), QStringLiteral("step-8"));
    // The deletion may need another turn of the event loop, which QTRY_VERIFY keeps running while
    // it waits.
    QTRY_VERIFY(!guard);
}

void tst_SmallListDialog::doubleClickChoosesTheEntry()
{
    auto *dialog = new SmallListDialog(QStringLiteral("Desk"), QStringLiteral("Mobile"), m_account);
    QPointer<SmallListDialog> guard(dialog);
    QSignalSpy chosen(dialog, &SmallListDialog::entryChosen);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QListWidget *list = dialog->entryList();
    list->setCurrentRow(1);
    // The activation signal is emitted directly, because the platform style decides which clicks
    // activate an item.
    emit list->itemActivated(list->item(1));

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toString(), QStringLiteral("Mobile"));
    // The check box was not touched and starts checked, so true is the value to be stored.
    QCOMPARE(storedShowAgain(), QVariant(true));
    QTRY_VERIFY(!guard);
}

void tst_SmallListDialog::titleBarStoresNothing()
{
    auto *dialog = new SmallListDialog(QStringLiteral("step"), QString(), m_account);
    QPointer<SmallListDialog> guard(dialog);
    QSignalSpy chosen(dialog, &SmallListDialog::entryChosen);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Changed from its starting state, so a wrongly stored value would show up as a valid false
    // below.
    dialog->showAgainCheckBox()->setChecked(false);

    dialog->close();

    QTRY_VERIFY(!guard);
    QCOMPARE(chosen.count(), 0);
    // Invalid means that the blank written by init() is still there.
    QVERIFY(!storedShowAgain().isValid());
}

QTEST_MAIN(tst_SmallListDialog)
#include "tst_smalllistdialog.moc"
