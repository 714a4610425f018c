// The banner lines against the account's error status: raising, removing
// and synchronising lines, "More" with its message box and action, "Close",
// opening every new line's box at once, and the texts after a language
// change; every kind of line with the core source that raises and clears
// it, the password reminder's rule and the order of the core's wiring.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/CorePasswordExpiry.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/account/sources/CoreConnectionState.h"
#include "commscore/account/sources/CoreErrorSource.h"
#include "commscore/account/sources/CoreErrorStatus.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/media/CoreDeviceCheckSource.h"
#include "commscore/services/CoreUpdateService.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreLiveSwitch.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/MessageBoxProbe.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/mainwindow/lists/ErrorInfoModel.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUuid>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Answers every banner text with a copy in brackets.
class BracketingTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded reports itself empty, and installTranslator then returns
    // false and sends no LanguageChange event, so this override is what lets the language test run
    // at all.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means "no translation here": Qt goes on to the next translator and at last
        // to the source text, so texts of other contexts stay as they are.
        if (qstrcmp(context, "ErrorInfoModel") != 0)
            return QString();
        // "Close" becomes "[Close]", for instance. The language test looks for both brackets, so a
        // text that is only partly translated fails.
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

using Values = QHash<int, QVariant>;

// Every call puts a new random UUID into the account name, so no two test accounts share one. The
// Id128 form is 32 hex digits without braces or hyphens, which fits into the part before the @.
std::unique_ptr<CoreAccount> bannerAccount()
{
    return std::make_unique<CoreAccount>(
        QStringLiteral("banner-%1@lumeris.test").arg(QUuid::createUuid().toString(QUuid::Id128)),
        QStringLiteral("Banner"), Values(), Values());
}

// The light fixture: no session and none of the main window's connections, only those the model
// makes itself. The status starts unsettled, so a test that needs synchronisation must set
// SettledState first.
struct BannerFixture
{
    BannerFixture()
        : account(bannerAccount())
        , status(account->errorStatus())
        , model(account.get())
        , tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
    }

    // The order of these members matters. They are initialised from top to bottom, each from the
    // ones above, and destroyed in reverse, so the tester goes before the model it watches and the
    // model before its account.
    std::unique_ptr<CoreAccount> account;
    CoreErrorStatus *status;
    ErrorInfoModel model;
    // Checks the model's consistency on its signals, such as row counts around inserts and
    // removals. In QtTest mode a violation fails the running test.
    QAbstractItemModelTester tester;
};

// An account inside a started core session (for its login object) with the
// four connections the main window makes to its banner.
struct SessionBannerFixture
{
    SessionBannerFixture()
    {
        // The session starts before the account is made with it. Its settings and cache go into
        // the temporary folder, so a run neither reads nor changes a user's files.
        session.start(folder.filePath(QStringLiteral("settings")), folder.filePath(QStringLiteral("cache")));
        account = new CoreAccount(
            QStringLiteral("banner-%1@lumeris.test").arg(QUuid::createUuid().toString(QUuid::Id128)),
            QStringLiteral("Banner"), Values(), Values(), &session);
        status = account->errorStatus();
    }

    // Kept apart from the constructor so that a test can first put the status, the configuration
    // or the store into the state it needs. kinds() and every use of the model must wait for this
    // call.
    void makeModel()
    {
        model = std::make_unique<ErrorInfoModel>(account);
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        // These four signals do not reach the model by themselves. Others, such as the provider
        // notice, do: BannerFixture makes no connection and its notice line still appears.
        QObject::connect(&session, &CoreSession::itemSourceChanged, model.get(),
                         &ErrorInfoModel::onItemSourceChanged);
        CoreErrorSource *errors = account->errorSource();
        QObject::connect(errors, &CoreErrorSource::credentialsStateChanged, model.get(),
                         &ErrorInfoModel::onCredentialsState);
        QObject::connect(errors, &CoreErrorSource::credentialsCleared, model.get(),
                         &ErrorInfoModel::onCredentialsCleared);
        QObject::connect(errors, &CoreErrorSource::setupRefreshRequested, model.get(),
                         &ErrorInfoModel::refreshSetupLine);
        // Comes last because settling starts the first synchronisation. Conditions that were set
        // before makeModel() therefore have their lines when it returns.
        status->setState(CoreErrorStatus::SettledState);
    }

    // Lists the kinds from the top row down, so comparing with a list checks the order of the
    // lines as well as which ones are there.
    QList<int> kinds() const
    {
        QList<int> list;
        for (int row = 0; row < model->rowCount(); ++row)
            list.append(model->kindAt(row));
        return list;
    }

    // Declared before the session so that it is destroyed after it: the folder is deleted only
    // when the session using it has gone.
    QTemporaryDir folder;
    CoreSession session;
    CoreAccount *account = nullptr;
    CoreErrorStatus *status = nullptr;
    // Declared after the session so that it is destroyed first, and the tester below goes before
    // the model.
    std::unique_ptr<ErrorInfoModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// A failing QVERIFY returns only from this helper. The test is marked as failed, but the calling
// function runs on with its next line.
void pressBoxButton(MessageBoxDialog *box, QDialogButtonBox::StandardButton which)
{
    QVERIFY(box);
    QPushButton *button = box->buttonBox()->button(which);
    QVERIFY(button);
    button->click();
}

} // namespace

// A change of the core made by a test step.
using BannerStep = std::function<void(SessionBannerFixture &)>;
// QFETCH and addColumn need the step type known to the meta-type system. The macro specialises a
// Qt template and has to stand at global scope, which is why the unnamed namespace is closed above
// and opened again below.
Q_DECLARE_METATYPE(BannerStep)

namespace {

CoreLiveSwitch *networkQuality(SessionBannerFixture &f)
{
    CoreHandle handle = f.status->networkQualityHandle();
    return handle.as<CoreLiveSwitch>();
}

// The value is kept by CoreControl and not by a fixture, so it outlasts the test's account and
// session. The reset in cleanup() keeps it from reaching the next test.
void setConfiguration(int id, const QVariant &value)
{
    CoreControl::setConfigurationValue(id, value);
}

// Half past midnight tells calendar days from elapsed time. 23:59 the evening before is only 31
// minutes back yet another day, while 00:01 is 29 minutes back and the same day.
QDateTime bannerNow()
{
    return QDateTime(QDate(2026, 3, 10), QTime(0, 30));
}

// Takes the list before closing anything, so boxes that drop out of the open ones as they close do
// not disturb the loop.
void closeOpenBoxes()
{
    const QList<MessageBoxDialog *> boxes = messageBoxes();
    for (MessageBoxDialog *box : boxes)
        box->close();
}

} // namespace

class TestErrorInfoModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void kindsFollowTheirSources_data();
    void kindsFollowTheirSources();
    void readyUpgradeShowsItsLineBeforeTheFailureGoes();
    void passwordReminderRule_data();
    void passwordReminderRule();
    void dueReminderMovesToTheEndOnEverySynchronisation();
    void passwordReminderActions();
    void undeliveredMessagesByCount();
    void callSettingsTextsPreferForwarding();
    void suppressionRemovesItsKindsEitherWay_data();
    void suppressionRemovesItsKindsEitherWay();
    void switchOffRunsOnlyOnOk();
    void systemSupport_data();
    void systemSupport();
    void rowsAndRoles();
    void synchronisation();
    void suppression();
    void moreAndClose();
    void credentialsWordingFollowsTheConfigurationService_data();
    void credentialsWordingFollowsTheConfigurationService();
    void removingARowClosesItsBox();
    void autoShowOpensEveryNewBox();
    void noticeRunsItsActionAtOnce();
    void languageChangeKeepsRowsAndVariants_data();
    void languageChangeKeepsRowsAndVariants();
    void withoutCoreContext();

private:
    // Made once in initTestCase() and kept until the test object is destroyed, so it spans all
    // test functions and outlives each fixture, which lives on a test function's stack.
    std::unique_ptr<CoreProcessGuard> m_core;
};

void TestErrorInfoModel::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

// Qt Test calls this after each test function and each data row, also after a failed one. A failed
// check leaves its function at once and skips the clean-up written at its end, so the process-wide
// state is put back here.
void TestErrorInfoModel::cleanup()
{
    closeOpenBoxes();
    // Hooks may refer to a local of the test that installed them, as the configuration hook does,
    // so none may stay installed for the next test.
    WindowServices::uninstall();
    CoreControl::reset();
}

// Each row holds the kind's number, whether its line offers "Close", and two steps that run later
// against a fresh fixture. Rows whose line follows the status as a whole wrap their steps in
// withAnnounce; the others rely on the signal of their own source.
void TestErrorInfoModel::kindsFollowTheirSources_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("allowIgnore");
    QTest::addColumn<BannerStep>("raise");
    QTest::addColumn<BannerStep>("clear");

    const auto announce = [](SessionBannerFixture &f) { f.status->announceChange(); };
    // Builds a step that makes the change and then announces it. Both lambdas are captured by
    // value because the step runs after this data function has returned, when its locals are gone.
    const auto withAnnounce = [announce](BannerStep change) {
        return BannerStep([change, announce](SessionBannerFixture &f) {
            change(f);
            announce(f);
        });
    };

    // The two steps differ only in the first value, true against false, so that value alone takes
    // the line away while the other three stay the same.
    QTest::newRow("telephony down") << 0 << false
        << withAnnounce([](SessionBannerFixture &f) { f.status->telephonyConnection()->setValues(true, true, 4, false); })
        << withAnnounce([](SessionBannerFixture &f) { f.status->telephonyConnection()->setValues(false, true, 4, false); });
    // The clearing step leaves the client switched off and turns only the link's second value to
    // false, which is enough to remove the line.
    QTest::newRow("messaging link in error") << 1 << false
        << withAnnounce([](SessionBannerFixture &f) {
               f.status->messagingClient()->setValue(false);
               f.status->messagingLink()->setValues(true, true, 2, true);
           })
        << withAnnounce([](SessionBannerFixture &f) { f.status->messagingLink()->setValues(true, false, 2, true); });
    // Setting 412 has to be on: with neither 412 nor 236 a connection that is down gives no line,
    // as callSettingsTextsPreferForwarding() checks. The clearing step leaves 412 on and moves
    // only the third value from 1 to 3.
    QTest::newRow("call settings down") << 4 << false
        << withAnnounce([](SessionBannerFixture &f) {
               setConfiguration(412, true);
               f.status->callSettingsConnection()->setValues(true, true, 1, false);
           })
        << withAnnounce([](SessionBannerFixture &f) { f.status->callSettingsConnection()->setValues(true, true, 3, false); });
    // The clearing step does not take back the problem set in CoreControl. The source's own
    // clear() removes the line while that problem still stands.
    QTest::newRow("device problem") << 5 << false
        << BannerStep([](SessionBannerFixture &f) {
               CoreControl::setDeviceProblem(true);
               f.status->deviceCheckSource()->check(2);
           })
        << BannerStep([](SessionBannerFixture &f) { f.status->deviceCheckSource()->clear(); });
    QTest::newRow("credentials refused") << 8 << false
        << BannerStep([](SessionBannerFixture &f) { f.account->errorSource()->reportCredentialsState(false); })
        << BannerStep([](SessionBannerFixture &f) { f.account->errorSource()->clearCredentials(); });
    // The status changes first and the refresh follows, since the refresh carries no value:
    // refreshSetupLine() has to find the new state in the status, both for raising and for
    // removing.
    QTest::newRow("setup incomplete") << 9 << false
        << BannerStep([](SessionBannerFixture &f) {
               f.status->setSetupComplete(false);
               f.account->errorSource()->refreshSetup();
           })
        << BannerStep([](SessionBannerFixture &f) {
               f.status->setSetupComplete(true);
               f.account->errorSource()->refreshSetup();
           });
    // Setting 199 is still on when the clearing step switches 198 on, so 198 outranks 199 and
    // hides the line.
    QTest::newRow("unencrypted") << 10 << false
        << withAnnounce([](SessionBannerFixture &) { setConfiguration(199, true); })
        << withAnnounce([](SessionBannerFixture &) { setConfiguration(198, true); });
    QTest::newRow("network quality") << 11 << false
        << BannerStep([](SessionBannerFixture &f) { networkQuality(f)->setValue(true); })
        << BannerStep([](SessionBannerFixture &f) { networkQuality(f)->setValue(false); });
    // Travels by the session's itemSourceChanged signal, one of the connections made in
    // makeModel(), so no announcement is needed.
    QTest::newRow("contacts unavailable") << 12 << false
        << BannerStep([](SessionBannerFixture &f) { f.session.setItemSourceReady(4, false); })
        << BannerStep([](SessionBannerFixture &f) { f.session.setItemSourceReady(4, true); });
    // clearReminder(true) takes the line away although the day count is still -1. With false the
    // line would stay, as passwordReminderActions() checks.
    QTest::newRow("password expired") << 13 << true
        << BannerStep([](SessionBannerFixture &f) {
               f.status->passwordExpiry()->setDaysLeft(-1);
               f.status->passwordExpiry()->requestRecheck();
           })
        << BannerStep([](SessionBannerFixture &f) { f.status->passwordExpiry()->clearReminder(true); });
    // A count of 0 raises the line with no limit configured, and withdrawReminder() is a second
    // way to take it down.
    QTest::newRow("password reminder withdrawn") << 13 << true
        << BannerStep([](SessionBannerFixture &f) {
               f.status->passwordExpiry()->setDaysLeft(0);
               f.status->passwordExpiry()->requestRecheck();
           })
        << BannerStep([](SessionBannerFixture &f) { f.status->passwordExpiry()->withdrawReminder(); });
    QTest::newRow("upgrade failed") << 14 << false
        << BannerStep([](SessionBannerFixture &f) { f.account->updateService()->reportUpgradeResult(false); })
        << BannerStep([](SessionBannerFixture &f) { f.account->updateService()->reportUpgradeReady(); });
    QTest::newRow("upgrade ready") << 15 << false
        << BannerStep([](SessionBannerFixture &f) { f.account->updateService()->reportUpgradeReady(); })
        << BannerStep([](SessionBannerFixture &f) { f.account->updateService()->reportUpgradeDone(); });
    QTest::newRow("call forwarding") << 17 << false
        << BannerStep([](SessionBannerFixture &f) { f.status->callForwarding()->setValue(true); })
        << BannerStep([](SessionBannerFixture &f) { f.status->callForwarding()->setValue(false); });
    QTest::newRow("add-in missing") << 18 << false
        << withAnnounce([](SessionBannerFixture &) {
               WindowServices::Hooks hooks;
               hooks.extensionMissing = [] { return true; };
               WindowServices::install(hooks);
           })
        << withAnnounce([](SessionBannerFixture &) { WindowServices::uninstall(); });
    QTest::newRow("provider notice") << 19 << false
        << BannerStep([](SessionBannerFixture &f) { f.status->raiseNotice(); })
        << BannerStep(announce); // its action ran at once and cleared the notice
    QTest::newRow("undelivered messages") << 21 << false
        << BannerStep([](SessionBannerFixture &f) { f.status->setUndeliveredMessages(true, 0); })
        << BannerStep([](SessionBannerFixture &f) { f.status->setUndeliveredMessages(false, 0); });
    // The raising step needs no announcement, as the login object's signal brings the line. The
    // clearing step is followed by one, and the synchronisation it starts drops the line.
    QTest::newRow("sign in again") << 22 << true
        << BannerStep([](SessionBannerFixture &f) { f.account->loginObject()->setSignInAgainDue(true); })
        << withAnnounce([](SessionBannerFixture &f) { f.account->loginObject()->setSignInAgainDue(false); });
}

// Each kind comes with its source's signal (or the next status change) and
// goes with the source's clearing; nothing else shows meanwhile.
void TestErrorInfoModel::kindsFollowTheirSources()
{
    QFETCH(int, kind);
    QFETCH(bool, allowIgnore);
    QFETCH(BannerStep, raise);
    QFETCH(BannerStep, clear);

    SessionBannerFixture f;
    f.makeModel();
    // The first synchronisation has already run and found nothing to show, so the line seen after
    // the raising step can come only from that step.
    QCOMPARE(f.model->rowCount(), 0);
    raise(f);
    QCOMPARE(f.kinds(), QList<int>{kind});
    const QModelIndex row = f.model->index(0, 0);
    QVERIFY(!row.data(Qt::DisplayRole).toString().trimmed().isEmpty());
    QCOMPARE(row.data(ErrorInfoModel::AllowIgnoreRole).toBool(), allowIgnore);
    clear(f);
    // Asks for this one kind and not for an empty list, because a clearing step may bring another
    // line: after "upgrade failed" the ready line stays.
    QVERIFY(!f.model->hasKind(kind));
}

void TestErrorInfoModel::readyUpgradeShowsItsLineBeforeTheFailureGoes()
{
    SessionBannerFixture f;
    f.makeModel();
    f.account->updateService()->reportUpgradeResult(true); // a request taken shows nothing
    QCOMPARE(f.model->rowCount(), 0);
    f.account->updateService()->reportUpgradeResult(false);
    QCOMPARE(f.kinds(), QList<int>{ErrorInfoModel::UpgradeFailed});

    QStringList steps;
    // Records each insertion at the moment of the signal. The row is announced before its box
    // exists, so "box 0" is expected here.
    connect(f.model.get(), &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int) {
        steps << QStringLiteral("in %1 box %2").arg(f.model->kindAt(first)).arg(f.model->messageBoxAt(first) != nullptr);
    });
    // Listens to the signal sent before the removal, while kindAt(first) still answers for the
    // leaving row. At that moment the failure is row 0 and the ready line row 1, hence
    // messageBoxAt(1); afterwards the ready line moves up to row 0.
    connect(f.model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [&](const QModelIndex &, int first, int) {
        steps << QStringLiteral("out %1 box of 15 %2").arg(f.model->kindAt(first)).arg(f.model->messageBoxAt(1) != nullptr);
    });
    f.account->updateService()->reportUpgradeReady();
    // The ready line is in and its box made before the failure line goes.
    QCOMPARE(steps, (QStringList{QStringLiteral("in 15 box 0"), QStringLiteral("out 14 box of 15 1")}));
    QCOMPARE(f.kinds(), QList<int>{ErrorInfoModel::UpgradeReady});
    QPointer<MessageBoxDialog> box = f.model->messageBoxAt(0);
    QVERIFY(box);
    // Waits with the event loop running, since the box need not be visible by the time
    // reportUpgradeReady() returns. No "More" was pressed: this line opens its box by itself.
    QTRY_VERIFY(box->isVisible());
}

// The reminder is due when the count is below zero or within the limit, and when it was not
// already shown on the current calendar day. The rows take these conditions one by one, with
// bannerNow() as the present moment.
void TestErrorInfoModel::passwordReminderRule_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QVariant>("limit");      // client configuration 488
    QTest::addColumn<QDateTime>("lastShown"); // stored setting 69; invalid: absent
    QTest::addColumn<bool>("due");

    const QDateTime now = bannerNow();
    const QDateTime yesterdayLate(now.date().addDays(-1), QTime(23, 59));
    const QDateTime todayEarly(now.date(), QTime(0, 1));
    QTest::newRow("expired, no limit") << -1 << QVariant() << QDateTime() << true;
    // -1 is greater than -5, so comparing the count with the limit alone would say no. An expired
    // password is due all the same.
    QTest::newRow("expired, negative limit") << -1 << QVariant(-5) << QDateTime() << true;
    // The limit itself is included: 7 against 7 is due, and 8 in the next row is not.
    QTest::newRow("count at the limit") << 7 << QVariant(7) << QDateTime() << true;
    QTest::newRow("one day over the limit") << 8 << QVariant(7) << QDateTime() << false;
    QTest::newRow("shown earlier today") << 3 << QVariant(7) << todayEarly << false;
    QTest::newRow("shown late yesterday") << 3 << QVariant(7) << yesterdayLate << true;
    // The stored date is 12 March and the present one 10 March. Any date other than today's counts
    // as not shown today, so a stored moment in the future does not hold the reminder back.
    QTest::newRow("shown on a later day") << 3 << QVariant(7) << QDateTime(now.date().addDays(2), QTime(1, 0)) << true;
    // Thirty days ago passes the date condition, but 8 is over 7. The date alone does not make the
    // reminder due.
    QTest::newRow("over the limit, shown long ago") << 8 << QVariant(7) << now.addDays(-30) << false;
}

void TestErrorInfoModel::passwordReminderRule()
{
    QFETCH(int, days);
    QFETCH(QVariant, limit);
    QFETCH(QDateTime, lastShown);
    QFETCH(bool, due);

    setConfiguration(488, limit);
    SessionBannerFixture f;
    f.status->passwordExpiry()->setDaysLeft(days);
    // Replaces the real clock for the rule; otherwise "today" would move away from the stored
    // moments, which are built from bannerNow().
    f.status->passwordExpiry()->setCurrentDateTime(bannerNow());
    if (lastShown.isValid()) {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, f.account);
        // The core keeps the moment as decimal text: the store holds no
        // 64-bit numbers.
        QVERIFY(scope.write(scope.makeKey(69), QString::number(lastShown.toMSecsSinceEpoch())));
    }
    f.makeModel(); // the settled status synchronises
    QCOMPARE(f.model->hasKind(ErrorInfoModel::PasswordExpiring), due);
    // The core's re-check applies the same rule.
    f.model->removeKind(ErrorInfoModel::PasswordExpiring);
    // The line was removed just before, so one seen now comes from the re-check. A due row has to
    // be due a second time, which also shows that putting up the line does not by itself store it
    // as shown today.
    f.status->passwordExpiry()->requestRecheck();
    QCOMPARE(f.model->hasKind(ErrorInfoModel::PasswordExpiring), due);
}

void TestErrorInfoModel::dueReminderMovesToTheEndOnEverySynchronisation()
{
    SessionBannerFixture f;
    f.status->passwordExpiry()->setDaysLeft(-2);
    f.makeModel();
    f.status->callForwarding()->setValue(true);
    QCOMPARE(f.kinds(), (QList<int>{ErrorInfoModel::PasswordExpiring, ErrorInfoModel::CallForwardingOn}));

    // The spies start only after both lines are in, so they count just the renewals. Each
    // announcement should add one removal and one insertion, for the reminder alone; the
    // forwarding line is left in place.
    QSignalSpy removed(f.model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsInserted);
    f.status->announceChange();
    QCOMPARE(f.kinds(), (QList<int>{ErrorInfoModel::CallForwardingOn, ErrorInfoModel::PasswordExpiring}));
    f.status->announceChange();
    // A fresh line each time, even where it already stood last.
    QCOMPARE(removed.count(), 2);
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(f.kinds(), (QList<int>{ErrorInfoModel::CallForwardingOn, ErrorInfoModel::PasswordExpiring}));

    // While suppressed a shown reminder is still renewed; a gone one stays away.
    f.status->setSuppressed(true);
    f.status->announceChange();
    // The count goes from 2 to 3 by the announcement alone: switching suppression on removed
    // neither of the two lines.
    QCOMPARE(removed.count(), 3);
    QVERIFY(f.model->hasKind(ErrorInfoModel::PasswordExpiring));
    f.model->removeKind(ErrorInfoModel::PasswordExpiring);
    f.status->announceChange();
    QVERIFY(!f.model->hasKind(ErrorInfoModel::PasswordExpiring));
}

void TestErrorInfoModel::passwordReminderActions()
{
    SessionBannerFixture f;
    CorePasswordExpiry *password = f.status->passwordExpiry();
    password->setDaysLeft(-3);
    f.makeModel();
    QCOMPARE(f.kinds(), QList<int>{ErrorInfoModel::PasswordExpiring});
    const QString expired = f.model->index(0, 0).data().toString();

    // "More" hands the day count to the core and opens no box.
    f.model->showExtendedInfo(0);
    QCOMPARE(password->expiryActionCount(), 1);
    QCOMPARE(password->lastActionDays(), -3);
    QVERIFY(!f.model->messageBoxAt(0));

    // A count not yet below zero has its own line.
    password->setDaysLeft(0);
    password->requestRecheck();
    // The re-check replaces a reminder that is already shown, so row 0 goes from the text for -3
    // to the one for 0. Kinds such as the refused credentials keep their first text when raised
    // again.
    QVERIFY(f.model->index(0, 0).data().toString() != expired);

    // "Close" tells the core; cleared(false) leaves the line.
    password->clearReminder(false);
    QCOMPARE(f.model->rowCount(), 1);
    f.model->infoIgnored(0);
    QCOMPARE(password->dismissalCount(), 1);
    QCOMPARE(f.model->rowCount(), 0);
}

void TestErrorInfoModel::undeliveredMessagesByCount()
{
    SessionBannerFixture f;
    f.makeModel();
    // The flag decides whether there is a line and the count only chooses its words. With the flag
    // on, 0 still gives a line, worded differently from the one that names the number 3.
    f.status->setUndeliveredMessages(true, 0);
    const QString unknownCount = f.model->index(0, 0).data().toString();
    f.status->setUndeliveredMessages(false, 0);
    QCOMPARE(f.model->rowCount(), 0);

    f.status->setUndeliveredMessages(true, 3);
    const QString three = f.model->index(0, 0).data().toString();
    QVERIFY(three.contains(QLatin1String("3")));
    QVERIFY(!unknownCount.isEmpty() && three != unknownCount);
    // This kind has no further details, and the status tip role answers with an empty text.
    QVERIFY(f.model->index(0, 0).data(Qt::StatusTipRole).toString().isEmpty());
    f.status->setUndeliveredMessages(false, 3);

    // A negative count gives no line, from the signal or the status.
    f.status->setUndeliveredMessages(true, -1);
    QCOMPARE(f.model->rowCount(), 0);
    f.status->announceChange();
    QCOMPARE(f.model->rowCount(), 0);
}

void TestErrorInfoModel::callSettingsTextsPreferForwarding()
{
    SessionBannerFixture f;
    // The connection is down before the model exists, so the empty list checked below is due to
    // the missing configuration and not to a working connection.
    f.status->callSettingsConnection()->setValues(true, true, 0, false);
    f.makeModel();
    QCOMPARE(f.model->rowCount(), 0); // neither service configured

    // Puts the line up anew for one pair of settings. It has to be removed first, because a line
    // already shown keeps its text when the status is announced and the new settings would have no
    // effect on it.
    const auto lineWith = [&f](bool forwarding, bool voiceMail) {
        setConfiguration(236, forwarding);
        setConfiguration(412, voiceMail);
        f.model->removeKind(ErrorInfoModel::CallSettingsUnavailable);
        f.status->announceChange();
        return f.model->index(0, 0).data().toString();
    };
    const QString forwarding = lineWith(true, false);
    const QString voiceMail = lineWith(false, true);
    QVERIFY(!forwarding.isEmpty() && !voiceMail.isEmpty());
    QVERIFY(forwarding != voiceMail);
    // With both settings on the text equals the forwarding one, so voice mail gets its own words
    // only when forwarding is off.
    QCOMPARE(lineWith(true, true), forwarding);
}

void TestErrorInfoModel::suppressionRemovesItsKindsEitherWay_data()
{
    QTest::addColumn<bool>("suppressed");
    QTest::newRow("suppressed") << true;
    QTest::newRow("no longer suppressed") << false;
}

void TestErrorInfoModel::suppressionRemovesItsKindsEitherWay()
{
    QFETCH(bool, suppressed);
    SessionBannerFixture f;
    setConfiguration(199, true);
    setConfiguration(412, true);
    f.status->telephonyConnection()->setValues(true, true, 0, false);
    f.status->messagingClient()->setValue(false);
    f.status->messagingLink()->setValues(true, true, 5, false);
    f.status->callSettingsConnection()->setValues(true, true, 0, false);
    f.status->setCredentialsRefused(true, false);
    f.status->callForwarding()->setValue(true);
    f.makeModel();
    // The first synchronisation adds lines in an order of its own, not in the order the conditions
    // were set: telephony was set before messaging and the call settings but stands third.
    const QList<int> all{ErrorInfoModel::CallSettingsUnavailable, ErrorInfoModel::MessagingUnavailable,
                         ErrorInfoModel::TelephonyUnavailable, ErrorInfoModel::CallsUnencrypted,
                         ErrorInfoModel::CredentialsRefused, ErrorInfoModel::CallForwardingOn};
    QCOMPARE(f.kinds(), all);

    // In the second data row the value was false already, yet the call still removes the five
    // lines that suppression governs. Call forwarding is not one of them and stays.
    f.status->setSuppressed(suppressed);
    QCOMPARE(f.kinds(), QList<int>{ErrorInfoModel::CallForwardingOn});
    f.status->announceChange();
    // Lines that come back follow the ones that stayed.
    const QList<int> back{ErrorInfoModel::CallForwardingOn, ErrorInfoModel::CallSettingsUnavailable,
                          ErrorInfoModel::MessagingUnavailable, ErrorInfoModel::TelephonyUnavailable,
                          ErrorInfoModel::CallsUnencrypted, ErrorInfoModel::CredentialsRefused};
    QCOMPARE(f.kinds(), suppressed ? QList<int>{ErrorInfoModel::CallForwardingOn} : back);
}

// "More" on the forwarding line opens a box whose Ok turns the forwarding switch off. The switch
// then removes the line by its own signal; the box does not do it directly.
void TestErrorInfoModel::switchOffRunsOnlyOnOk()
{
    SessionBannerFixture f;
    f.makeModel();
    CoreLiveSwitch *forwarding = f.status->callForwarding();
    forwarding->setValue(true);

    f.model->showExtendedInfo(0);
    QPointer<MessageBoxDialog> box = f.model->messageBoxAt(0);
    pressBoxButton(box, QDialogButtonBox::Cancel);
    QVERIFY(forwarding->value());
    QCOMPARE(f.model->rowCount(), 1);
    // The QPointer turns null when the box is destroyed, which happens only once events are
    // processed. Waiting for it makes sure the next "More" opens a new box and does not find the
    // old one.
    QTRY_VERIFY(!box);

    f.model->showExtendedInfo(0);
    box = f.model->messageBoxAt(0);
    pressBoxButton(box, QDialogButtonBox::Ok);
    QVERIFY(!forwarding->value());
    QCOMPARE(f.model->rowCount(), 0);
}

// The line needs one of the two features, 83 at level 3 or 84 at level 2, together with a system
// that is no longer supported. The last row has both features but a supported system, so nothing
// shows.
void TestErrorInfoModel::systemSupport_data()
{
    QTest::addColumn<bool>("feature83");
    QTest::addColumn<bool>("feature84");
    QTest::addColumn<bool>("systemSupported");
    QTest::addColumn<bool>("line");

    QTest::newRow("first feature, system dropped") << true << false << false << true;
    QTest::newRow("second feature, system dropped") << false << true << false << true;
    QTest::newRow("no such feature") << false << false << false << false;
    QTest::newRow("system supported") << true << true << true << false;
}

void TestErrorInfoModel::systemSupport()
{
    QFETCH(bool, feature83);
    QFETCH(bool, feature84);
    QFETCH(bool, systemSupported);
    QFETCH(bool, line);

    SessionBannerFixture f;
    f.status->setFeatureSupported(83, 3, feature83);
    f.status->setFeatureSupported(84, 2, feature84);
    f.status->setFeatureSupported(84, 3, true); // another level counts for nothing
    CoreControl::setPlatformSupported(systemSupported);
    f.makeModel();
    QCOMPARE(f.model->hasKind(ErrorInfoModel::SystemUnsupported), line);
    if (!line)
        return;
    // Its box opens the link of the supported systems.
    QCOMPARE(ErrorInfoModel::supportedSystemsLink().size(), 54);
    f.model->showExtendedInfo(0);
    MessageBoxDialog *box = f.model->messageBoxAt(0);
    QVERIFY(box);
    // Without this property a QLabel only emits linkActivated on a click and opens nothing itself.
    QVERIFY(box->textLabel()->openExternalLinks());
    QVERIFY(box->textLabel()->text().contains(ErrorInfoModel::supportedSystemsLink()));
}

void TestErrorInfoModel::rowsAndRoles()
{
    BannerFixture f;
    f.model.raiseKind(ErrorInfoModel::CredentialsRefused);
    // The second argument decides whether the line offers "Close". The line above was raised
    // without it and answers false.
    f.model.raiseKind(ErrorInfoModel::ProviderNotice, true);
    QCOMPARE(f.model.rowCount(), 2);
    const QModelIndex first = f.model.index(0, 0);
    QVERIFY(!first.data(Qt::DisplayRole).toString().isEmpty());
    QVERIFY(!first.data(Qt::StatusTipRole).toString().isEmpty());
    QCOMPARE(first.data(ErrorInfoModel::AllowIgnoreRole).toBool(), false);
    QCOMPARE(f.model.index(1, 0).data(ErrorInfoModel::AllowIgnoreRole).toBool(), true);
    // A role the model does not serve gives an invalid QVariant, not an empty text.
    QVERIFY(!first.data(Qt::ToolTipRole).isValid());
    QCOMPARE(f.model.roleNames().value(ErrorInfoModel::AllowIgnoreRole), QByteArray("allowIgnore"));
    QCOMPARE(f.model.roleNames().value(Qt::StatusTipRole), QByteArray("statusTip"));

    // A kind already shown stays as it is; a kind without text never shows.
    const QString text = first.data().toString();
    // Raised on its own, this state gives the line other words. As the kind is already shown,
    // neither the text nor the row count changes.
    f.model.onCredentialsState(true);
    QCOMPARE(f.model.rowCount(), 2);
    QCOMPARE(f.model.index(0, 0).data().toString(), text);
    // The number 3 lies among the known kinds but has no text, so raising it adds no row.
    // kindText() below falls back to the bare number for it.
    f.model.raiseKind(3);
    QCOMPARE(f.model.rowCount(), 2);
    QVERIFY(!f.model.hasKind(3));
    QCOMPARE(ErrorInfoModel::kindText(8), QStringLiteral("ErrorInfoModel::ErrorInfoKind::CredentialsRefused"));
    QCOMPARE(ErrorInfoModel::kindText(3), QStringLiteral("ErrorInfoModel::ErrorInfoKind::3"));
}

void TestErrorInfoModel::synchronisation()
{
    BannerFixture f;
    // Before the account settled nothing changes.
    f.status->setCredentialsRefused(true, false);
    QCOMPARE(f.model.rowCount(), 0);

    f.status->setState(CoreErrorStatus::SettledState);
    QCOMPARE(f.model.rowCount(), 1);
    QVERIFY(f.model.hasKind(ErrorInfoModel::CredentialsRefused));
    const QString refused = f.model.index(0, 0).data().toString();

    // A line the status does not expect goes; an expected one stays as it is.
    f.model.onCredentialsCleared();
    // The line was removed just before, so this signal can put it up with its own wording. The
    // status would word the same kind differently, and the check further down relies on that
    // difference.
    f.model.onCredentialsState(false);
    const QString failed = f.model.index(0, 0).data().toString();
    QVERIFY(failed != refused);
    f.status->raiseNotice();
    QCOMPARE(f.model.rowCount(), 2);
    // Setting the state it already has still synchronises. The status expects the credentials
    // line, finds it shown and leaves it alone, so the signal's wording survives and is not
    // replaced by the status's own.
    f.status->setState(CoreErrorStatus::SettledState);
    QCOMPARE(f.model.index(0, 0).data().toString(), failed);

    f.status->onNoticeAction();
    f.status->setCredentialsRefused(false, false);
    QCOMPARE(f.model.rowCount(), 0);
}

void TestErrorInfoModel::suppression()
{
    BannerFixture f;
    f.status->setState(CoreErrorStatus::SettledState);
    f.status->setCredentialsRefused(true, true);
    QVERIFY(f.model.hasKind(ErrorInfoModel::CredentialsRefused));
    f.status->setSuppressed(true);
    QVERIFY(!f.model.hasKind(ErrorInfoModel::CredentialsRefused));
    // The status still reports the credentials as refused, so only the suppression keeps this
    // synchronisation from bringing the line back.
    f.status->setState(CoreErrorStatus::SettledState);
    QVERIFY(!f.model.hasKind(ErrorInfoModel::CredentialsRefused));
    // Suppression ending still removes at once; the next status brings it back.
    f.model.onCredentialsState(false);
    f.status->setSuppressed(false);
    QVERIFY(!f.model.hasKind(ErrorInfoModel::CredentialsRefused));
    f.status->setState(CoreErrorStatus::SettledState);
    QVERIFY(f.model.hasKind(ErrorInfoModel::CredentialsRefused));
}

void TestErrorInfoModel::moreAndClose()
{
    BannerFixture f;
    QSignalSpy settings(&f.model, &ErrorInfoModel::openSettingsRequested);
    f.model.raiseKind(ErrorInfoModel::CredentialsRefused);

    f.model.showExtendedInfo(0);
    QPointer<MessageBoxDialog> box = f.model.messageBoxAt(0);
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    // While the box is open, a second "More" keeps that same box and makes no other.
    f.model.showExtendedInfo(0);
    QCOMPARE(f.model.messageBoxAt(0), box.data());
    QVERIFY(box->buttonBox()->button(QDialogButtonBox::Cancel));
    pressBoxButton(box, QDialogButtonBox::Ok);
    QCOMPARE(settings.count(), 1);
    QCOMPARE(settings.first(), (QList<QVariant>{7, 25, 164}));
    // The box goes only through the event loop. Waiting here leaves the row without a box, so the
    // next "More" has to make one.
    QTRY_VERIFY(!box);

    // Cancel runs nothing; the next "More" makes a new box.
    f.model.showExtendedInfo(0);
    box = f.model.messageBoxAt(0);
    QVERIFY(box);
    pressBoxButton(box, QDialogButtonBox::Cancel);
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

    // The managed flag is on here, but without a configuration service it has no effect: the line
    // still points to the settings.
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
    WindowServices::Hooks hooks;
    // The hook returns the address of a local, so it has to be uninstalled before this function's
    // locals go. It is installed before the fixture is built, so each wording is chosen with the
    // service in place.
    if (service)
        hooks.coreConfiguration = [&configuration] { return &configuration; };
    WindowServices::install(hooks);
    CoreControl::setSignInDetailsManaged(managed);

    BannerFixture f;
    QSignalSpy settings(&f.model, &ErrorInfoModel::openSettingsRequested);
    f.model.raiseKind(ErrorInfoModel::CredentialsRefused);
    f.model.onCredentialsState(false); // the same kind: ignored while shown
    const QString refused = f.model.index(0, 0).data().toString();
    // Frees the kind so that the next signal can raise it with its other wording; while it is
    // shown, that signal is ignored.
    f.model.removeKind(ErrorInfoModel::CredentialsRefused);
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
    // Where the provider manages the details there is nothing to cancel: the box has Ok alone, and
    // pressing it must not ask for the settings.
    QCOMPARE(box->buttonBox()->button(QDialogButtonBox::Cancel) != nullptr, settingsAction);
    QCOMPARE(box->textLabel()->text().contains(settingsWord), settingsAction);
    pressBoxButton(box, QDialogButtonBox::Ok);
    QCOMPARE(settings.count(), settingsAction ? 1 : 0);
    QTRY_VERIFY(!box);

    CoreControl::setSignInDetailsManaged(false);
    WindowServices::uninstall();
}

void TestErrorInfoModel::removingARowClosesItsBox()
{
    BannerFixture f;
    f.model.raiseKind(ErrorInfoModel::CredentialsRefused);
    f.model.showExtendedInfo(0);
    QPointer<MessageBoxDialog> box = f.model.messageBoxAt(0);
    // The pointer is tested before the call on it, as this expression runs again and again and
    // would otherwise use a null pointer if no box was made.
    QTRY_VERIFY(box && box->isVisible());
    QSignalSpy settings(&f.model, &ErrorInfoModel::openSettingsRequested);
    f.model.removeKind(ErrorInfoModel::CredentialsRefused);
    QTRY_VERIFY(!box);
    // A box closed because its row went away must not count as confirmed, so the action behind Ok
    // does not run.
    QCOMPARE(settings.count(), 0);
}

void TestErrorInfoModel::autoShowOpensEveryNewBox()
{
    BannerFixture f;
    {
        // Setting 39, stored for this account, makes new lines open their boxes. The braces end
        // the scope object before the first line is raised.
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, f.account.get());
        QVERIFY(scope.write(scope.makeKey(39), true));
    }
    f.model.raiseKind(ErrorInfoModel::CredentialsRefused);
    // The box is there as soon as raiseKind() returns, without a call of showExtendedInfo(); only
    // its appearance on screen is waited for.
    QPointer<MessageBoxDialog> box = f.model.messageBoxAt(0);
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    box->close();
    QTRY_VERIFY(!box);

    // A notice line runs its action in place of a box.
    f.model.raiseKind(ErrorInfoModel::ProviderNotice);
    // Row 1 is the notice. Closing the box above did not remove the credentials line, which still
    // holds row 0.
    QVERIFY(!f.model.messageBoxAt(1));
    QCOMPARE(f.status->noticeActionCount(), 1);
}

void TestErrorInfoModel::noticeRunsItsActionAtOnce()
{
    BannerFixture f;
    f.status->raiseNotice();
    QVERIFY(f.model.hasKind(ErrorInfoModel::ProviderNotice));
    QCOMPARE(f.status->noticeActionCount(), 1);
    f.status->raiseNotice();
    // The action belongs to the raising and not to the new row: the second notice runs it again,
    // from 1 to 2, while the list keeps its single line.
    QCOMPARE(f.status->noticeActionCount(), 2);
    QCOMPARE(f.model.rowCount(), 1);
}

// Four ways to the same kind: directly, by the two signalled states, and from the status with its
// second flag on. The credentials line has several wordings, and each has to survive the change.
void TestErrorInfoModel::languageChangeKeepsRowsAndVariants_data()
{
    QTest::addColumn<BannerStep>("raise");
    QTest::newRow("refused") << BannerStep([](SessionBannerFixture &f) {
        f.model->raiseKind(ErrorInfoModel::CredentialsRefused);
    });
    QTest::newRow("sign-in failed") << BannerStep([](SessionBannerFixture &f) {
        f.account->errorSource()->reportCredentialsState(false);
    });
    QTest::newRow("signing in again") << BannerStep([](SessionBannerFixture &f) {
        f.account->errorSource()->reportCredentialsState(true);
    });
    QTest::newRow("sign-in failed, from the status") << BannerStep([](SessionBannerFixture &f) {
        f.status->setCredentialsRefused(true, true);
    });
}

void TestErrorInfoModel::languageChangeKeepsRowsAndVariants()
{
    QFETCH(BannerStep, raise);
    SessionBannerFixture f;
    f.makeModel();
    raise(f);
    f.model->raiseKind(ErrorInfoModel::ProviderNotice);
    const QString credentials = f.model->index(0, 0).data().toString();
    const QString details = f.model->index(0, 0).data(Qt::StatusTipRole).toString();
    const QString notice = f.model->index(1, 0).data().toString();
    QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);

    // Every line takes the new language ...
    BracketingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // One dataChanged for each of the two rows, and no waiting: the model renews its texts while
    // installTranslator is still running. Removing the translator adds two more, which makes the 4
    // checked below.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(f.model->rowCount(), 2);
    for (const QString &text : {f.model->index(0, 0).data().toString(),
                                f.model->index(0, 0).data(Qt::StatusTipRole).toString(),
                                f.model->index(1, 0).data().toString()})
        QVERIFY2(text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')), qPrintable(text));

    // ... and, back in English, the credentials line keeps the form it was
    // raised with.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCOMPARE(changed.count(), 4);
    // To return to the same words the model has to remember which wording the line was raised
    // with, as the kind alone would not tell the variants apart.
    QCOMPARE(f.model->index(0, 0).data().toString(), credentials);
    QCOMPARE(f.model->index(0, 0).data(Qt::StatusTipRole).toString(), details);
    QCOMPARE(f.model->index(1, 0).data().toString(), notice);
}

// With no account there is no status to read, so synchronising adds nothing. A line raised by hand
// still gets its row, even a notice, whose action elsewhere runs on the account's status.
void TestErrorInfoModel::withoutCoreContext()
{
    ErrorInfoModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.synchronize();
    QCOMPARE(model.rowCount(), 0);
    model.raiseKind(ErrorInfoModel::ProviderNotice);
    QCOMPARE(model.rowCount(), 1);
}

// The message boxes are widgets and need a QApplication, which this macro creates before the test
// object; the object, and the core guard it holds, is destroyed before the application.
QTEST_MAIN(TestErrorInfoModel)
#include "tst_errorinfomodel.moc"
