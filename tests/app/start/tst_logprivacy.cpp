// Personal data in the log: what a user typed and who the account is reach
// the log only as their kind and length, through a whole client, at every
// level.

#include "commscore/account/signin/LoginHandler.h"
#include "platform/LogPrivacy.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/SignedOutClient.h"

#include <QtTest>

namespace {

const QString userName = QStringLiteral("quinta.privacy@lumeris.test");
const QString displayName = QStringLiteral("Quinta Privacypers");

// The first record that holds text (any case), or an empty text.
QString recordHolding(const MemoryLogAppender &log, const QString &text)
{
    for (const LogEntry &entry : log.entries()) {
        if (entry.message.contains(text, Qt::CaseInsensitive))
            return entry.message.left(200);
    }
    return QString();
}

} // namespace

class tst_LogPrivacy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void kindAndLength();
    void typedUserNameStaysOutOfTheLog();
    void accountStaysOutOfTheLog();

private:
    SignedOutClient<> m_client{userName, displayName};
};

void tst_LogPrivacy::initTestCase()
{
    QVERIFY(m_client.start());
}

void tst_LogPrivacy::cleanupTestCase()
{
    m_client.stop();
}

void tst_LogPrivacy::cleanup()
{
    closeMessageBoxes();
    if (m_client.application()->primaryCoreObject())
        QVERIFY(m_client.signOut());
}

void tst_LogPrivacy::kindAndLength()
{
    QCOMPARE(LogPrivacy::kindAndLength("a user name", QStringLiteral("anna@lumeris.test")),
             QStringLiteral("a user name of 17 characters"));
    QCOMPARE(LogPrivacy::kindAndLength("a number", QString()), QStringLiteral("a number of 0 characters"));
}

void tst_LogPrivacy::typedUserNameStaysOutOfTheLog()
{
    // As long as a user may paste into the field.
    QString typed;
    for (int i = 0; typed.size() < 5000; ++i)
        typed += QStringLiteral("typed%1-").arg(i, 4, 10, QLatin1Char('0'));
    typed.truncate(5000);

    MemoryLogAppender log;
    LoginHandler *login = m_client.login();
    QTRY_VERIFY(login->isReadyForSignIn());
    QSignalSpy failed(login, &LoginHandler::signInFailed);
    QVERIFY(login->signIn(typed, QStringLiteral("Wr0ng-pass-1")));
    QVERIFY(failed.wait(5000));

    // Neither the name nor any piece of it; no record near its size.
    for (const QString &piece : {typed.left(12), typed.mid(2500, 12), typed.right(12)})
        QVERIFY2(recordHolding(log, piece).isEmpty(), qPrintable(recordHolding(log, piece)));
    for (const LogEntry &entry : log.entries())
        QVERIFY2(entry.message.size() < 1000, qPrintable(entry.message.left(200)));
}

void tst_LogPrivacy::accountStaysOutOfTheLog()
{
    MemoryLogAppender log;
    QVERIFY(m_client.signIn());
    QVERIFY(m_client.signOut());
    QVERIFY(!log.entries().isEmpty());
    for (const QString &personal : {userName, displayName, QStringLiteral("quinta.privacy")})
        QVERIFY2(recordHolding(log, personal).isEmpty(), qPrintable(recordHolding(log, personal)));
}

QTEST_APPLESS_MAIN(tst_LogPrivacy)
#include "tst_logprivacy.moc"
