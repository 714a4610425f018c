// The banner lines against the account's error status: raising, removing
// and synchronising lines, "More" with its message box and action, "Close",
// opening every new line's box at once, and the texts after a language
// change.

#include "CoreAccount.h"
#include "CoreConfiguration.h"
#include "CoreControl.h"
#include "CoreErrorStatus.h"
#include "CoreProcessGuard.h"
#include "CoreSettingsStore.h"
#include "ErrorInfoModel.h"
#include "LeftPaneButtonsModel.h"
#include "MessageBoxDialog.h"
#include "WindowServices.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

using Values = QHash<int, QVariant>;

// Each call puts a fresh UUID into the account name (Id128 gives 32 hex digits without braces or
// dashes), so two fixtures do not share a name even within one run.
std::unique_ptr<CoreAccount> bannerAccount()
{
    return std::make_unique<CoreAccount>(
        QStringLiteral("banner-%1@lumeris.test").arg(QUuid::createUuid().toString(QUuid::Id128)),
        QStringLiteral("Banner"), Values(), Values());
}

// Members are built in the order they are declared, whatever the initialiser list says. The
// account has to come first because the status and the model are both taken from it, and the
// tester needs a finished model. Destruction runs backwards, so the tester and the model go while
// the account still exists.
struct BannerFixture
{
    BannerFixture()
        : account(bannerAccount())
        , status(account->errorStatus())
        , model(account.get())
        , tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
    }

    std::unique_ptr<CoreAccount> account;
    // Borrowed from the account and not deleted here; it is valid as long as the account member
    // is.
    CoreErrorStatus *status;
    ErrorInfoModel model;
    // Watches the model's signals and indexes through every test that uses the fixture. In QtTest
    // mode a row inserted or removed without the matching begin and end signals fails the running
    // test, even where that test makes no such check itself.
    QAbstractItemModelTester tester;
};

// Clicking the real button takes the same path as a user's click. A failed QVERIFY returns from
// this helper alone: the failure is recorded, but the calling test runs on, so callers check the
// box themselves before they pass it.
void pressBoxButton(MessageBoxDialog *box, QDialogButtonBox::StandardButton which)
{
    QVERIFY(box);
    QPushButton *button = box->buttonBox()->button(which);
    QVERIFY(button);
    button->click();
}

} // namespace

// QtTest finds the private slots through the meta-object and runs them in the order declared here;
// a slot ending in _data fills the table for the slot of the same name and is not run as a test.
class TestErrorInfoModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsAndRoles();
    void synchronisation();
    void suppression();
    void moreAndClose();
    void credentialsWordingFollowsTheConfigurationService_data();
    void credentialsWordingFollowsTheConfigurationService();
    void removingARowClosesItsBox();
    void autoShowOpensEveryNewBox();
    void noticeRunsItsActionAtOnce();
    void languageChangeKeepsRowsAndVariants();
    void withoutCoreContext();

private:
    // Made before the first account and held until the test object goes, so each fixture's account
    // is created and destroyed within its lifetime.
    std::unique_ptr<CoreProcessGuard> m_core;
};

void TestErrorInfoModel::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void TestErrorInfoModel::rowsAndRoles()
{
    BannerFixture f;
    // Leaving out the second argument gives a line that may not be ignored; the true in the next
    // call is what AllowIgnoreRole returns for row 1.
    f.model.raiseKind(ErrorInfoModel::CredentialsRefused);
    f.model.raiseKind(ErrorInfoModel::ProviderNotice, true);
    QCOMPARE(f.model.rowCount(), 2);
    const QModelIndex first = f.model.index(0, 0);
    QVERIFY(!first.data(Qt::DisplayRole).toString().isEmpty());
    QVERIFY(!first.data(Qt::StatusTipRole).toString().isEmpty());
    QCOMPARE(first.data(ErrorInfoModel::AllowIgnoreRole).toBool(), false);
    QCOMPARE(f.model.index(1, 0).data(ErrorInfoModel::AllowIgnoreRole).toBool(), true);
    // A role the model does not serve has to give an invalid QVariant, not an empty string.
    QVERIFY(!first.data(Qt::ToolTipRole).isValid());
    QCOMPARE(f.model.roleNames().value(ErrorInfoModel::AllowIgnoreRole), QByteArray("allowIgnore"));
    QCOMPARE(f.model.roleNames().value(Qt::StatusTipRole), QByteArray("statusTip"));

    // A kind already shown stays as it is; a kind without text never shows.
    const QString text = first.data().toString();
    f.model.onCredentialsState(true);
    QCOMPARE(f.model.rowCount(), 2);
    QCOMPARE(f.model.index(0, 0).data().toString(), text);
    f.model.raiseKind(5);
    QCOMPARE(f.model.rowCount(), 2);
    QVERIFY(!f.model.hasKind(5));
    // kindText() takes the bare number: 8 is the value of CredentialsRefused and gives its name,
    // while 3 has no name and falls back to the number itself.
    QCOMPARE(ErrorInfoModel::kindText(8), QStringLiteral("ErrorInfoModel::ErrorInfoKind::CredentialsRefused"));
    QCOMPARE(ErrorInfoModel::kindText(3), QStringLiteral("ErrorInfoModel::ErrorInfoKind::3"));
}

// The status reaches the model inside the setter call, so the row counts are compared directly,
// without waiting for the event loop.
void TestErrorInfoModel::synchronisation()
{
    BannerFixture f;
    // Before the account settled nothing changes.
    f.status->setCredentialsRefused(true, false);
    QCOMPARE(f.model.rowCount(), 0);

    // The refusal stored before this point is picked up now: settling takes the model from 0 rows
    // to 1 without a second setCredentialsRefused().
    f.status->setState(CoreErrorStatus::SettledState);
    QCOMPARE(f.model.rowCount(), 1);
    QVERIFY(f.model.hasKind(ErrorInfoModel::CredentialsRefused));
    const QString refused = f.model.index(0, 0).data().toString();

    // A line the status does not expect goes; an expected one stays as it is.
    f.model.onCredentialsCleared();
    // The line has to be cleared first, because a shown line ignores a new form. Raising it again
    // with false gives the other wording, which the next settling must leave alone.
    f.model.onCredentialsState(false);
    const QString failed = f.model.index(0, 0).data().toString();
    QVERIFY(failed != refused);
    f.status->raiseNotice();
    QCOMPARE(f.model.rowCount(), 2);
    f.status->setState(CoreErrorStatus::SettledState);
    QCOMPARE(f.model.index(0, 0).data().toString(), failed);

    // Each of the two calls ends the reason for one line, the notice and the refusal, so the count
    // drops from 2 to 0.
    f.status->onNoticeAction();
    f.status->setCredentialsRefused(false, false);
    QCOMPARE(f.model.rowCount(), 0);
}

void TestErrorInfoModel::suppression()
{
    BannerFixture f;
    f.status->setState(CoreErrorStatus::SettledState);
    // The account has already settled here, so the refusal shows at once, unlike in
    // synchronisation() where it had to wait.
    f.status->setCredentialsRefused(true, true);
    QVERIFY(f.model.hasKind(ErrorInfoModel::CredentialsRefused));
    f.status->setSuppressed(true);
    QVERIFY(!f.model.hasKind(ErrorInfoModel::CredentialsRefused));
    // The status still holds the refusal, but settling again must not raise the line while
    // suppression is on.
    f.status->setState(CoreErrorStatus::SettledState);
    QVERIFY(!f.model.hasKind(ErrorInfoModel::CredentialsRefused));
    // Suppression ending still removes at once; the next status brings it back.
    f.model.onCredentialsState(false);
    f.status->setSuppressed(false);
    QVERIFY(!f.model.hasKind(ErrorInfoModel::CredentialsRefused));
    // The state is SettledState already, yet setting it again still synchronises the model. That
    // is how the refusal, held by the status since the start of this test, gets its line back.
    f.status->setState(CoreErrorStatus::SettledState);
    QVERIFY(f.model.hasKind(ErrorInfoModel::CredentialsRefused));
}

void TestErrorInfoModel::moreAndClose()
{
    BannerFixture f;
    QSignalSpy settings(&f.model, &ErrorInfoModel::openSettingsRequested);
    f.model.raiseKind(ErrorInfoModel::CredentialsRefused);

    f.model.showExtendedInfo(0);
    // The QPointer turns null when the dialog is deleted, so the later checks for !box prove
    // deletion and not just hiding. They poll because the deletion may need a turn of the event
    // loop.
    QPointer<MessageBoxDialog> box = f.model.messageBoxAt(0);
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    // A second "More" on the same row must hand back the box that is already open instead of
    // stacking another.
    f.model.showExtendedInfo(0);
    QCOMPARE(f.model.messageBoxAt(0), box.data());
    QVERIFY(box->buttonBox()->button(QDialogButtonBox::Cancel));
    pressBoxButton(box, QDialogButtonBox::Ok);
    QCOMPARE(settings.count(), 1);
    // Ok asks for one settings place, described by three numbers; both the values and their order
    // are part of what the receiver gets.
    QCOMPARE(settings.first(), (QList<QVariant>{7, 25, 164}));
    QTRY_VERIFY(!box);

    // Cancel runs nothing; the next "More" makes a new box.
    f.model.showExtendedInfo(0);
    box = f.model.messageBoxAt(0);
    QVERIFY(box);
    pressBoxButton(box, QDialogButtonBox::Cancel);
    // Still the one request from the Ok above, so Cancel added none.
    QCOMPARE(settings.count(), 1);
    QTRY_VERIFY(!box);

    // Rows outside the list are ignored; "Close" removes even a line that
    // offers no Close.
    f.model.showExtendedInfo(1);
    f.model.showExtendedInfo(-1);
    f.model.infoIgnored(3);
    QCOMPARE(f.model.rowCount(), 1);
    f.model.infoIgnored(0);
    QCOMPARE(f.model.rowCount(), 0);
}

void TestErrorInfoModel::credentialsWordingFollowsTheConfigurationService_data()
{
    QTest::addColumn<bool>("service"); // the application has a configuration service
    QTest::addColumn<bool>("managed"); // it hands out the sign-in details
    QTest::addColumn<bool>("settingsAction");

    // Without a service the managed flag has no effect: it is true in this row and the settings
    // action is still offered. Taking the action away needs both a service and the flag, as in the
    // last row.
    QTest::newRow("no service") << false << true << true;
    QTest::newRow("details entered by the user") << true << false << true;
    QTest::newRow("details handed out by the provider") << true << true << false;
}

// The refused-credentials line asks the application's configuration
// service: where the provider hands out the sign-in details, the line says
// so and its box offers no way into the settings.
void TestErrorInfoModel::credentialsWordingFollowsTheConfigurationService()
{
    QFETCH(bool, service);
    QFETCH(bool, managed);
    QFETCH(bool, settingsAction);

    CoreConfiguration configuration;
    // An unset coreConfiguration hook stands for an application without the service. The lambda
    // refers to the local configuration object, so the hooks have to be uninstalled before this
    // function ends.
    WindowServices::Hooks hooks;
    if (service)
        hooks.coreConfiguration = [&configuration] { return &configuration; };
    WindowServices::install(hooks);
    CoreControl::setSignInDetailsManaged(managed);

    BannerFixture f;
    QSignalSpy settings(&f.model, &ErrorInfoModel::openSettingsRequested);
    f.model.raiseKind(ErrorInfoModel::CredentialsRefused);
    f.model.onCredentialsState(false); // the same kind: ignored while shown
    const QString refused = f.model.index(0, 0).data().toString();
    f.model.removeKind(ErrorInfoModel::CredentialsRefused);
    // With the first line removed, false now takes effect and gives the second wording; without
    // the removal both strings would be the same.
    f.model.onCredentialsState(false);
    const QString failed = f.model.index(0, 0).data().toString();

    // Both forms carry the same advice: the settings word or none.
    const QString settingsWord = LeftPaneButtonsModel::settingsWord();
    QCOMPARE(refused.contains(settingsWord), settingsAction);
    QCOMPARE(failed.contains(settingsWord), settingsAction);
    QVERIFY(refused != failed);

    f.model.showExtendedInfo(0);
    QPointer<MessageBoxDialog> box = f.model.messageBoxAt(0);
    QVERIFY(box);
    // Cancel is there only when there is something to decline. Without the settings action the box
    // has Ok alone, and pressing it just closes the box, which is why the count below is 0 in that
    // case.
    QCOMPARE(box->buttonBox()->button(QDialogButtonBox::Cancel) != nullptr, settingsAction);
    QCOMPARE(box->textLabel()->text().contains(settingsWord), settingsAction);
    pressBoxButton(box, QDialogButtonBox::Ok);
    QCOMPARE(settings.count(), settingsAction ? 1 : 0);
    QTRY_VERIFY(!box);

    // Hooks and flag outlast the fixture, so both are put back for the next row and the tests
    // after it.
    CoreControl::setSignInDetailsManaged(false);
    WindowServices::uninstall();
}

void TestErrorInfoModel::removingARowClosesItsBox()
{
    BannerFixture f;
    f.model.raiseKind(ErrorInfoModel::CredentialsRefused);
    f.model.showExtendedInfo(0);
    QPointer<MessageBoxDialog> box = f.model.messageBoxAt(0);
    QTRY_VERIFY(box && box->isVisible());
    // Attached before the line is removed, to show that closing the box this way does not count as
    // pressing Ok.
    QSignalSpy settings(&f.model, &ErrorInfoModel::openSettingsRequested);
    f.model.removeKind(ErrorInfoModel::CredentialsRefused);
    QTRY_VERIFY(!box);
    QCOMPARE(settings.count(), 0);
}

void TestErrorInfoModel::autoShowOpensEveryNewBox()
{
    BannerFixture f;
    {
        // With this key true in the account's own settings, raising a line opens its box by
        // itself. The inner block ends the settings scope before the first line is raised.
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, f.account.get());
        QVERIFY(scope.write(scope.makeKey(39), true));
    }
    f.model.raiseKind(ErrorInfoModel::CredentialsRefused);
    QPointer<MessageBoxDialog> box = f.model.messageBoxAt(0);
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    // Closing the box leaves its line in place, so the notice raised next lands in row 1.
    box->close();
    QTRY_VERIFY(!box);

    // A notice line runs its action in place of a box.
    f.model.raiseKind(ErrorInfoModel::ProviderNotice);
    QVERIFY(!f.model.messageBoxAt(1));
    QCOMPARE(f.status->noticeActionCount(), 1);
}

// The action runs on each raise, the line appears once: two raises give an action count of 2 but a
// single row.
void TestErrorInfoModel::noticeRunsItsActionAtOnce()
{
    BannerFixture f;
    f.status->raiseNotice();
    QVERIFY(f.model.hasKind(ErrorInfoModel::ProviderNotice));
    QCOMPARE(f.status->noticeActionCount(), 1);
    f.status->raiseNotice();
    QCOMPARE(f.status->noticeActionCount(), 2);
    QCOMPARE(f.model.rowCount(), 1);
}

void TestErrorInfoModel::languageChangeKeepsRowsAndVariants()
{
    BannerFixture f;
    f.model.onCredentialsState(true);
    f.model.raiseKind(ErrorInfoModel::ProviderNotice);
    const QString retrying = f.model.index(0, 0).data().toString();
    const QString notice = f.model.index(1, 0).data().toString();
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);

    QEvent event(QEvent::LanguageChange);
    // sendEvent() delivers before it returns, so the signals can be counted straight away. The
    // model has to notice an event sent to the application object and report each of its two rows
    // once.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(f.model.rowCount(), 2);
    // The credentials line keeps the form it was raised with.
    QCOMPARE(f.model.index(0, 0).data().toString(), retrying);
    QCOMPARE(f.model.index(1, 0).data().toString(), notice);
}

// With a null account there is no status to follow: synchronising leaves the list empty, while a
// line raised by hand still appears.
void TestErrorInfoModel::withoutCoreContext()
{
    ErrorInfoModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.synchronize();
    QCOMPARE(model.rowCount(), 0);
    model.raiseKind(ErrorInfoModel::ProviderNotice);
    QCOMPARE(model.rowCount(), 1);
}

// The message boxes are widgets, so the test needs the QApplication this macro creates. The moc
// include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestErrorInfoModel)
#include "tst_errorinfomodel.moc"
