// What the stand-in core adds for the standard client's windows: the own
// presence and headless flag of an account, the account's feature flags, the
// provider's questions (policy, password change, new sign-in), the answer to
// a password change, and the login window the core asks back after the
// client signed out.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreFeatureFlags.h"
#include "commscore/account/signin/CoreCredentialStore.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/TestProvider.h"

#include <QDir>
#include <QTest>
#include <QSignalSpy>

#include <memory>

// Drives one started CoreSession through sign-ins with a test provider and checks what the session
// and CoreControl report back. The guard, the provider and the session are made once and shared by
// the tests, so cleanup signs the account out and waits for that before the next test runs. Tests
// that need an account call signIn first; the others run signed out. Signals are counted with
// spies, and results that may come on a later turn of the event loop are awaited with the QTRY
// macros. The feature flag test uses no session and builds its own configuration.
class tst_CoreAccountParts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void featureFlags_data();
    void featureFlags();
    void presenceAndHeadless();
    void questionsReachTheSession();
    void passwordChangeAnswers_data();
    void passwordChangeAnswers();
    void signedOutClientGetsItsLoginWindowBack();

private:
    void signIn();

    // Members are destroyed in reverse order: the session goes first, then the provider, and the
    // guard last. Keep the declarations in this order.
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    std::unique_ptr<CoreSession> m_session;
};

void tst_CoreAccountParts::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    m_provider = std::make_unique<TestProvider>(QStringLiteral("parts@lumeris.test"),
                                                QStringLiteral("Parts Tester"));
    QVERIFY(m_provider->install());
    m_session = std::make_unique<CoreSession>();
    const QDir data(CommsCore::dataDirectory());
    QVERIFY(m_session->start(data.filePath("session"), data.filePath("cache")));
    QVERIFY(m_session->credentialStore());
}

void tst_CoreAccountParts::cleanup()
{
    // Reset even with nobody signed in: the switch is not tied to an account, so a test that left
    // it on would make the next test's account headless.
    CoreControl::setAccountsHeadless(false);
    if (m_session->account()) {
        m_session->loginHandler()->signOut();
        // The sign-out may finish on a later turn; without the wait the next sign-in could start
        // while this one is still ending.
        QTRY_COMPARE(m_session->loginHandler()->state(), LoginHandler::SignedOut);
    }
}

void tst_CoreAccountParts::signIn()
{
    QVERIFY(m_session->loginHandler()->signIn(m_provider->userName(), m_provider->password()));
    QTRY_VERIFY(m_session->account());
}

void tst_CoreAccountParts::featureFlags_data()
{
    QTest::addColumn<QVariant>("mask");
    QTest::addColumn<QList<int>>("set");
    QTest::newRow("none") << QVariant() << QList<int>();
    // 8 + 32 = 40, so bits 3 and 5 are set and flags 3 and 5 are expected.
    QTest::newRow("three and five") << QVariant((1 << 3) | (1 << 5)) << QList<int>{3, 5};
    QTest::newRow("zero and thirty") << QVariant(1 | (1 << 30)) << QList<int>{0, 30};
    // In two's complement -1 has every bit set, yet a negative mask counts as no mask, so no flag
    // may be on.
    QTest::newRow("negative sets nothing") << QVariant(-1) << QList<int>();
    // A mask given as text is read as a number: 12 = 4 + 8, which sets flags 2 and 3.
    QTest::newRow("text") << QVariant(QStringLiteral("12")) << QList<int>{2, 3};
}

void tst_CoreAccountParts::featureFlags()
{
    QFETCH(QVariant, mask);
    QFETCH(QList<int>, set);
    CoreConfiguration configuration({{CoreFeatureFlags::ConfigurationId, mask}});
    const CoreFeatureFlags flags(&configuration);
    // Runs past both ends of a 32-bit mask, where flags must read as off. With bits 0 and 30 set,
    // flag 32 would wrongly read as on if the shift wrapped round to bit 0.
    for (int flag = -2; flag <= 33; ++flag)
        QCOMPARE(flags.isSet(flag), set.contains(flag));
    // A missing configuration is allowed and leaves the flag off.
    QVERIFY(!CoreFeatureFlags(nullptr).isSet(0));
}

void tst_CoreAccountParts::presenceAndHeadless()
{
    signIn();
    CoreAccount *account = m_session->account();
    QCOMPARE(account->presenceState(), int(PresenceState::Available));
    QVERIFY(!account->isHeadless());
    QSignalSpy changed(account, &CoreAccount::presenceStateChanged);
    // The result is the number of accounts that took the presence, here the single one signed in.
    QCOMPARE(CoreControl::setOwnPresence(PresenceState::Away), 1);
    QCOMPARE(account->presenceState(), int(PresenceState::Away));
    QCOMPARE(changed.count(), 1);
    // A value that is no presence state is refused: no account takes it and no signal follows.
    QCOMPARE(CoreControl::setOwnPresence(-3), 0);
    QCOMPARE(changed.count(), 1);

    // Headless applies to accounts signed in afterwards.
    CoreControl::setAccountsHeadless(true);
    QVERIFY(!account->isHeadless());
    cleanup();
    // Set again because cleanup has just switched it off; it has to be on before the sign-in to
    // have an effect.
    CoreControl::setAccountsHeadless(true);
    signIn();
    QVERIFY(m_session->account()->isHeadless());
    // Nobody signed in: nobody's presence to set.
    cleanup();
    QCOMPARE(CoreControl::setOwnPresence(PresenceState::Busy), 0);
}

void tst_CoreAccountParts::questionsReachTheSession()
{
    QSignalSpy policy(m_session.get(), &CoreSession::policyQuestionRequested);
    QSignalSpy password(m_session.get(), &CoreSession::passwordChangeRequested);
    QSignalSpy reauthentication(m_session.get(), &CoreSession::reauthenticationRequired);
    // Nobody is signed in here. The questions go to the started session itself, so each call still
    // counts 1.
    QCOMPARE(CoreControl::askPolicyQuestion(), 1);
    QCOMPARE(CoreControl::requestPasswordChange(-4, true), 1);
    QCOMPARE(CoreControl::requireReauthentication(), 1);
    QCOMPARE(policy.count(), 1);
    QCOMPARE(password.count(), 1);
    QCOMPARE(password.first(), (QList<QVariant>{-4, true}));
    QCOMPARE(reauthentication.count(), 1);

    // A session that never started is not asked.
    CoreSession unstarted;
    // Both sessions exist during the next call; the count of 1 and the silent spy show that only
    // the started one was asked.
    QSignalSpy unstartedPolicy(&unstarted, &CoreSession::policyQuestionRequested);
    QCOMPARE(CoreControl::askPolicyQuestion(), 1);
    QCOMPARE(unstartedPolicy.count(), 0);
}

// Each of the first three rows spoils one thing, so its code can come from that cause alone. The
// last row spoils nothing and is still refused, with code 4.
void tst_CoreAccountParts::passwordChangeAnswers_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("rightCurrent");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<int>("code");
    QTest::newRow("signed out") << false << true << "New-secret-2" << 1;
    QTest::newRow("empty new password") << true << true << "" << 2;
    QTest::newRow("wrong current password") << true << false << "New-secret-2" << 3;
    QTest::newRow("right current password") << true << true << "New-secret-2" << 4;
}

void tst_CoreAccountParts::passwordChangeAnswers()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, rightCurrent);
    QFETCH(QString, newPassword);
    QFETCH(int, code);
    if (signedIn)
        signIn();
    QSignalSpy result(m_session.get(), &CoreSession::passwordChangeResult);
    MemoryLogAppender log;

    const QString current = rightCurrent ? m_provider->password() : QStringLiteral("Not-it-1");
    m_session->changePassword(current, newPassword);
    // Answered on a later turn, never as done: the provider keeps its own.
    QCOMPARE(result.count(), 0);
    QTRY_COMPARE(result.count(), 1);
    // The result carries a success flag, a text and a code. The flag is false in every row, even
    // with the right current password.
    QCOMPARE(result.first().value(0).toBool(), false);
    QVERIFY(!result.first().value(1).toString().isEmpty());
    QCOMPARE(result.first().value(2).toInt(), code);
    for (const LogEntry &entry : log.entries()) {
        QVERIFY(!entry.message.contains(current));
        // Every string contains the empty string, so the row with an empty new password has to
        // skip this check.
        QVERIFY(newPassword.isEmpty() || !entry.message.contains(newPassword));
    }
    // The sign-in still takes the provider's password.
    cleanup();
    signIn();
}

void tst_CoreAccountParts::signedOutClientGetsItsLoginWindowBack()
{
    LoginHandler *login = m_session->loginHandler();
    QSignalSpy show(login, &LoginHandler::showRequested);

    // Signed in: once the sign-out is through.
    signIn();
    m_session->onSignedOut();
    // The sign-out has only begun when onSignedOut returns, so the request for the login window
    // must not have come yet.
    QCOMPARE(show.count(), 0);
    QTRY_COMPARE(login->state(), LoginHandler::SignedOut);
    QTRY_COMPARE(show.count(), 1);
    QCOMPARE(show.first().value(0).toBool(), false);

    // Nobody signed in: at once.
    m_session->onSignedOut();
    // Compared without waiting: with no account to sign out, the request comes within the call
    // itself.
    QCOMPARE(show.count(), 2);

    // Exiting asks for no login window.
    signIn();
    QSignalSpy quit(m_session.get(), &CoreSession::quitRequested);
    m_session->onExiting();
    QTRY_COMPARE(quit.count(), 1);
    // Still the two requests from above: the exit also signs the account out, but that must not
    // bring the login window back.
    QCOMPARE(show.count(), 2);

    // Closing the login window ends the client as well.
    QTRY_COMPARE(login->state(), LoginHandler::SignedOut);
    m_session->onLoginWindowClosed();
    // One request to quit came from onExiting and this second one from closing the window, again
    // within the call.
    QCOMPARE(quit.count(), 2);
}

// Runs with a QCoreApplication and so needs no display; a test that creates widgets could not run
// here.
QTEST_GUILESS_MAIN(tst_CoreAccountParts)
#include "tst_coreaccountparts.moc"
