// The room invitation helper over the stand-in core: a room's texts are
// outside input, so the mail address keeps them in one subject and one
// body and the HTML form escapes them; the fetch-then-copy acts once; the
// dial-in and link parts follow the configuration and the room.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/session/meetings/CoreRoomDataFetcher.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignedInCore.h"
#include "tests/support/UrlRecorder.h"
#include "ui/mainwindow/selection/ClipboardHelper.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {

// These are the room's resting values: cleanup() puts the name and link back, and the expected
// texts are built from them.
const QString roomName = QStringLiteral("Morgan's Room");
const QString roomLink = QStringLiteral("https://meet.lumeris.test/morgan");
const QString roomNumber = QStringLiteral("+1 555 0199");

} // namespace

// All tests work on one room in one signed-in core. They change its texts, the configuration or
// the fetcher, ask a fresh helper for an invitation and read the result from the clipboard or the
// mailUrlReady signal.
class TestClipboardHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void mailKeepsOneSubjectAndBody_data();
    void mailKeepsOneSubjectAndBody();
    void htmlEscapesTheRoomTexts_data();
    void htmlEscapesTheRoomTexts();
    void copyInvitationActsOncePerFetch();
    void emptyLinkLeavesOutTheLinkPart();
    void dialInPartFollowsTheConfiguration_data();
    void dialInPartFollowsTheConfiguration();
    void mailUrlsOpenOnlyAsMail();

private:
    // Usable only after initTestCase() has started the core, since both accessors go through its
    // session.
    CoreAccount *account() const { return m_core.session()->account(); }
    CoreRoom *room() const { return account()->myRoom(); }

    SignedInCore m_core;
};

void TestClipboardHelper::initTestCase()
{
    QVERIFY(m_core.start(setUpPageEngine));
    QCOMPARE(CoreControl::addRoom(roomName, roomLink, roomNumber, QStringLiteral("735194")), 1);
}

void TestClipboardHelper::cleanup()
{
    // An invalid QVariant removes what a test configured; 100 and 124 are the ids set below.
    for (int id : {95, 100, 105, 124})
        CoreControl::setConfigurationValue(id, QVariant());
    room()->setName(roomName);
    room()->setAddress(roomLink);
    room()->setTitle(QString());
    // copyInvitationActsOncePerFetch() leaves a fetch needed and answers held back. Cleanup also
    // runs after a failed test, so the next one copies at once again.
    account()->setRoomDataFetchNeeded(false);
    account()->roomDataFetcher()->setAnswersAtOnce(true);
}

void TestClipboardHelper::mailKeepsOneSubjectAndBody_data()
{
    QTest::addColumn<QString>("text");
    // Pasted in unencoded, each text would change the address: & starts a new field, # starts a
    // fragment, and a plus may be read as a space.
    QTest::newRow("a recipient") << "Room&cc=evil@attacker.test&bcc=x@y.test";
    QTest::newRow("a fragment") << "Room#body=replaced";
    // The percent signs must be encoded themselves, so that %41 comes back as three characters and
    // not as the letter A.
    QTest::newRow("percent signs") << "100% room %0D%0Abcc: x@y.test %41";
    QTest::newRow("line breaks") << "Room\r\nBcc: evil@attacker.test\r\n";
    QTest::newRow("plus and equals") << "a+b=c?d";
}

void TestClipboardHelper::mailKeepsOneSubjectAndBody()
{
    QFETCH(QString, text);
    // The same text goes into the name, which ends up in the subject, and into the link, which
    // ends up in the body.
    room()->setName(text);
    room()->setAddress(QStringLiteral("https://meet.lumeris.test/") + text);
    ClipboardHelper helper(account());
    QSignalSpy ready(&helper, &ClipboardHelper::mailUrlReady);
    // Not opened: the queued slot runs only in an event loop.
    helper.emailInvitation();
    QCOMPARE(ready.count(), 1);
    const QString address = ready.first().first().toString();
    // Strict mode rejects an address with invalid characters, where the tolerant default would
    // mend it and hide the mistake.
    const QUrl mail(address, QUrl::StrictMode);
    QVERIFY(mail.isValid());
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    // No recipient is filled in; the user chooses one in the mail program.
    QVERIFY(mail.path().isEmpty());
    QVERIFY(!mail.hasFragment());
    const QUrlQuery query(mail);
    // Exactly the subject and the body. Unencoded, the first data row would give six fields, as cc
    // and bcc would appear after both.
    QCOMPARE(query.queryItems().size(), 2);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), "Join me in " + text);
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             "Join the meeting online:\nhttps://meet.lumeris.test/" + text);
    // Looks at the raw string, since parsing could already have altered it.
    QVERIFY(!address.contains(QLatin1Char('\n')) && !address.contains(QLatin1Char('#')));
}

void TestClipboardHelper::htmlEscapesTheRoomTexts_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("html");
    QTest::newRow("a script in the title")
        << "<script>alert(1)</script>" << "https://meet.lumeris.test/r"
        << "Join &lt;script&gt;alert(1)&lt;/script&gt; by phone:<br>+1 555 0199<br><br>"
           "<b>Join the meeting online:</b><br>"
           "<a href=\"https://meet.lumeris.test/r\">https://meet.lumeris.test/r</a>";
    // A link that is no valid address stays text.
    QTest::newRow("quotes in the link")
        << "Room" << "https://meet.lumeris.test/r?a=\"><img src=x onerror=y>"
        << "Join Room by phone:<br>+1 555 0199<br><br><b>Join the meeting online:</b><br>"
           "https://meet.lumeris.test/r?a=&quot;&gt;&lt;img src=x onerror=y&gt;";
    // The ampersand is escaped both in the href and in the visible text. The apostrophes can stay,
    // as the attribute is in double quotes.
    QTest::newRow("ampersands and apostrophes in the link")
        << "Room" << "https://meet.lumeris.test/r?a='x'&b=1"
        << "Join Room by phone:<br>+1 555 0199<br><br><b>Join the meeting online:</b><br>"
           "<a href=\"https://meet.lumeris.test/r?a='x'&amp;b=1\">https://meet.lumeris.test/r?a='x'&amp;b=1</a>";
    // Escaped but not made clickable: the expected HTML has no anchor around it.
    QTest::newRow("a javascript link")
        << "Room" << "javascript:alert(\"x\")"
        << "Join Room by phone:<br>+1 555 0199<br><br><b>Join the meeting online:</b><br>"
           "javascript:alert(&quot;x&quot;)";
}

void TestClipboardHelper::htmlEscapesTheRoomTexts()
{
    QFETCH(QString, title);
    QFETCH(QString, link);
    QFETCH(QString, html);
    // Switches on the phone part, the one that carries the title.
    CoreControl::setConfigurationValue(124, true);
    // A title that is set replaces the room's name in the text; the tests that leave it empty get
    // the name.
    room()->setTitle(title);
    room()->setAddress(link);
    ClipboardHelper helper(account());
    helper.copyInvitation();
    // The clipboard keeps ownership of this object, so it is only read here.
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->html(), html);
    // The plain form carries the texts as they are, since escapes would show up literally there.
    QCOMPARE(copied->text(), "Join " + title + " by phone:\n" + roomNumber + "\n\nJoin the meeting online:\n" + link);
}

void TestClipboardHelper::copyInvitationActsOncePerFetch()
{
    ClipboardHelper helper(account());
    QSignalSpy copied(&helper, &ClipboardHelper::invitationCopied);
    CoreRoomDataFetcher *fetcher = account()->roomDataFetcher();

    // No fetch needed: copied at once.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    helper.copyInvitation();
    QCOMPARE(copied.count(), 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), "Join the meeting online:\n" + roomLink);

    // A fetch is needed: nothing until it completes, then one copy with
    // the fetched link, however often it was asked or completes.
    account()->setRoomDataFetchNeeded(true);
    // Holds the answer back until complete() is called, which gives the test a moment between
    // request and result.
    fetcher->setAnswersAtOnce(false);
    fetcher->setResult(QStringLiteral("https://meet.lumeris.test/fresh"));
    const int started = fetcher->startCount();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    helper.copyInvitation();
    helper.copyInvitation();
    // Each call starts the fetcher, but the two share one pending copy: the signal count goes from
    // 1 to 2 and not to 3.
    QCOMPARE(fetcher->startCount(), started + 2);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(copied.count(), 1);
    fetcher->complete();
    QCOMPARE(copied.count(), 2);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Join the meeting online:\nhttps://meet.lumeris.test/fresh"));
    QGuiApplication::clipboard()->setText(QStringLiteral("after"));
    // With no copy pending, another completion must not overwrite what the user has put on the
    // clipboard since.
    fetcher->complete();
    QCOMPARE(copied.count(), 2);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("after"));
}

void TestClipboardHelper::emptyLinkLeavesOutTheLinkPart()
{
    // The phone part is on so that something is left to copy without a link.
    CoreControl::setConfigurationValue(124, true);
    room()->setAddress(QString());
    ClipboardHelper helper(account());
    // The blank line that separates the two parts must go together with the link part.
    QCOMPARE(helper.invitationText(ClipboardHelper::PlainForm, QString(), false),
             "Join " + roomName + " by phone:\n" + roomNumber);
    QSignalSpy ready(&helper, &ClipboardHelper::mailUrlReady);
    helper.emailInvitation();
    QCOMPARE(ready.count(), 1);
    const QUrlQuery query{QUrl(ready.first().first().toString())};
    // Without a link the subject changes too, from "Join me in" to "Invitation to".
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), "Invitation to " + roomName);
}

void TestClipboardHelper::dialInPartFollowsTheConfiguration_data()
{
    QTest::addColumn<bool>("dialIn");
    QTest::addColumn<bool>("accessCode");
    QTest::addColumn<QString>("expected");
    const QString link = "Join the meeting online:\n" + roomLink;
    // The access code setting is on here to show that it adds nothing while the phone part is off.
    QTest::newRow("off") << false << true << link;
    QTest::newRow("on") << true << false << "Join " + roomName + " by phone:\n" + roomNumber + "\n\n" + link;
    QTest::newRow("on, with the access code")
        << true << true << "Join " + roomName + " by phone:\n" + roomNumber + "\nAccess code: 735194\n\n" + link;
}

void TestClipboardHelper::dialInPartFollowsTheConfiguration()
{
    QFETCH(bool, dialIn);
    QFETCH(bool, accessCode);
    QFETCH(QString, expected);
    CoreControl::setConfigurationValue(124, dialIn);
    CoreControl::setConfigurationValue(100, accessCode);
    ClipboardHelper helper(account());
    // Created before the copy so that it sees what the helper logs. Neither the access code nor
    // the link may appear, whichever parts were copied.
    MemoryLogAppender log;
    helper.copyInvitation();
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(!log.contains(QStringLiteral("735194")));
    QVERIFY(!log.contains(roomLink));
}

void TestClipboardHelper::mailUrlsOpenOnlyAsMail()
{
    UrlRecorder desktop;
    const QStringList schemes{"mailto", "file", "javascript", "https"};
    // The schemes to be refused get the recorder as well, so a wrong call would be recorded and
    // not open anything on the desktop.
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &desktop, "open");
    ClipboardHelper helper(account());
    helper.openMailUrl(QStringLiteral("file:///etc/passwd"));
    helper.openMailUrl(QStringLiteral("javascript:alert(1)"));
    helper.openMailUrl(QStringLiteral("https://attacker.test/"));
    // The one accepted address comes last and shows that the recorder does receive calls.
    helper.openMailUrl(QStringLiteral("mailto:?subject=Hi&body=There"));
    // Removed before the comparison, because a failure returns at once and the handlers would then
    // point to a destroyed recorder.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:?subject=Hi&body=There"))});
}

QTEST_MAIN(TestClipboardHelper)
#include "tst_clipboardhelper.moc"
