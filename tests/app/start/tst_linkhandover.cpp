// Links of the client's scheme reach the core as the addresses they name,
// both from the first start's own arguments and from a second start's
// command line: the meeting-guest client joins exactly the meeting of the
// link, query, fragment and percent-escapes included.

#include "app/start/AlternateApplication.h"
#include "app/start/ProcessEntry.h"
#include "commscore/account/signin/MeetingAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "tests/support/RecordingDesktopFunctions.h"

#include <QtTest>

namespace {

const char startLink[] = "--lumr://meet.lumeris.test/m/42?code=a%26b%3D&lang=de#lobby";

QString addressOf(const MeetingAccount *meeting)
{
    return meeting ? meeting->meetingUrl().toString(QUrl::FullyEncoded) : QString();
}

} // namespace

class tst_LinkHandOver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstStartJoinsTheLinkOfItsArguments();
    void secondStartJoinsTheLinkItHandsOver_data();
    void secondStartJoinsTheLinkItHandsOver();

private:
    std::unique_ptr<CoreProcessGuard> m_core;
    int m_argc = 2;
    char m_program[16] = "lumeris";
    char m_link[96] = {};
    char *m_argv[3] = {m_program, m_link, nullptr};
    AlternateApplication *m_application = nullptr;
};

void tst_LinkHandOver::initTestCase()
{
    qstrncpy(m_link, startLink, sizeof(m_link));
    m_core = std::make_unique<CoreProcessGuard>();
    m_application = new AlternateApplication(m_argc, m_argv);
    m_application->setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
    QVERIFY(m_application->start());
}

void tst_LinkHandOver::cleanupTestCase()
{
    delete m_application;
    m_application = nullptr;
    m_core.reset();
}

void tst_LinkHandOver::firstStartJoinsTheLinkOfItsArguments()
{
    // The start-up arguments are read once the core session has started.
    QTRY_VERIFY(m_application->currentMeeting());
    QCOMPARE(addressOf(m_application->currentMeeting()), QString(startLink).mid(2));
}

void tst_LinkHandOver::secondStartJoinsTheLinkItHandsOver_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address"); // empty: no meeting is joined

    QTest::newRow("query") << "--lumr://meet.lumeris.test/m/43?code=abc"
                           << "lumr://meet.lumeris.test/m/43?code=abc";
    QTest::newRow("fragment and separators")
        << "--lumr://meet.lumeris.test/m/44?code=a--b#part--2"
        << "lumr://meet.lumeris.test/m/44?code=a--b#part--2";
    QTest::newRow("percent-escapes") << "--LUMR://meet.lumeris.test/m/4%2F5?n=%C3%A9%20x"
                                     << "lumr://meet.lumeris.test/m/4%2F5?n=%C3%A9%20x";
    QTest::newRow("hostile") << "--lumr://meet.lumeris.test/m/46?a= --exec:ZXZpbA== --tel:+1900"
                             << "";
}

void tst_LinkHandOver::secondStartJoinsTheLinkItHandsOver()
{
    QFETCH(QString, link);
    QFETCH(QString, address);

    // The meeting of the earlier case ends before it is joined; the client
    // waits at its login window for the next link.
    if (MeetingAccount *meeting = m_application->currentMeeting()) {
        QTRY_VERIFY(meeting->session());
        QCOMPARE(CoreControl::endMeeting(2), 1);
    }
    QTRY_VERIFY(!m_application->currentMeeting());

    m_application->handleMessage(::handOverMessage({"/opt/lumeris/lumeris", link}));
    QCOMPARE(addressOf(m_application->currentMeeting()), address);
}

QTEST_APPLESS_MAIN(tst_LinkHandOver)
#include "tst_linkhandover.moc"
