// The command line of a second start on its way to the running instance:
// the sender joins the arguments and escapes the separator inside each one,
// the running instance cuts the message into pieces and turns each piece
// into an activation, a command, a link or a pending command. Outside text
// inside one argument never becomes a piece of its own.

#include "app/commandline/CommandLineTexts.h"
#include "app/commandline/StartupArgumentHandler.h"
#include "app/messages/HandOverText.h"
#include "app/messages/SingleInstanceMessageHandler.h"
#include "app/start/ProcessEntry.h"
#include "platform/MemoryLogAppender.h"
#include "platform/SingleInstance.h"

#include <QTest>

namespace {

// What the handler asked for, in order, one text per request.
QStringList handle(const QString &message)
{
    SingleInstanceMessageHandler handler;
    QStringList events;
    QObject::connect(&handler, &SingleInstanceMessageHandler::activationRequested,
                     [&] { events << QStringLiteral("activate"); });
    QObject::connect(&handler, &SingleInstanceMessageHandler::commandRequested,
                     [&](const QString &command) { events << QStringLiteral("command:") + command; });
    QObject::connect(&handler, &SingleInstanceMessageHandler::fileUrlRequested, [&](const QUrl &url) {
        events << QStringLiteral("open:") + url.toString(QUrl::FullyEncoded);
    });
    QObject::connect(&handler, &SingleInstanceMessageHandler::pendingCommandRequested,
                     [&](const QString &command) { events << QStringLiteral("pending:") + command; });
    handler.handleMessage(message);
    return events;
}

} // namespace

class tst_SingleInstanceMessages : public QObject
{
    Q_OBJECT

private slots:
    void fixedTextsHaveTheirLengths();
    void cutIntoPieces_data();
    void cutIntoPieces();
    void escapingRoundTrip_data();
    void escapingRoundTrip();
    void messages_data();
    void messages();
    void argumentsSurviveTheTrip_data();
    void argumentsSurviveTheTrip();
    void linksReachTheirAddressOnBothRoutes_data();
    void linksReachTheirAddressOnBothRoutes();
    void largestMessagesAreHandledQuickly_data();
    void largestMessagesAreHandledQuickly();
};

void tst_SingleInstanceMessages::fixedTextsHaveTheirLengths()
{
    using namespace CommandLineTexts;
    QCOMPARE(qstrlen(messageSeparator), 2u);
    QCOMPARE(qstrlen(ignoreMarker), 5u);
    QCOMPARE(qstrlen(commandPrefix), 7u);
    QCOMPARE(qstrlen(linkPrefix), 9u);
    QCOMPARE(qstrlen(pendingMarkerA), 9u);
    QCOMPARE(qstrlen(pendingMarkerB), 6u);
    QCOMPARE(qstrlen(operationOption), 25u);
    QCOMPARE(qstrlen(operationPrefixB), 17u);
    QCOMPARE(qstrlen(operationPrefixC), 30u);
    QCOMPARE(qstrlen(gatewayRefreshOption), 29u);
    QCOMPARE(qstrlen(operationValueEnable), 5u);
    QCOMPARE(qstrlen(operationValueDisable), 6u);
    QCOMPARE(qstrlen(linkScheme), 4u);
    QCOMPARE(qstrlen(linkSchemeDisplayName), 4u);
    QCOMPARE(qstrlen(callLinkScheme), 5u);
    // Every option starts with the separator, so that dropping it gives the
    // link or command back; the link and call-link prefixes are the schemes
    // behind the separator.
    for (const char *text : {ignoreMarker, commandPrefix, linkPrefix, pendingMarkerA, pendingMarkerB,
                             pendingMarkerC, operationOption, operationPrefixB, operationPrefixC,
                             gatewayRefreshOption})
        QVERIFY2(QByteArray(text).startsWith(messageSeparator), text);
    QCOMPARE(QString(linkPrefix), QString(messageSeparator) + linkScheme + "://");
    QCOMPARE(QString(pendingMarkerC), QString(messageSeparator) + callLinkScheme + ":");
    QCOMPARE(QString(linkArgumentTemplate).arg("lumr://x"), QString(linkPrefix) + "x");
}

void tst_SingleInstanceMessages::cutIntoPieces_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("no separator") << "/opt/lumeris notes.txt" << QStringList{"/opt/lumeris notes.txt"};
    QTest::newRow("three options")
        << "prog --a --b x --c" << QStringList{"prog ", "--a ", "--b x ", "--c"};
    QTest::newRow("separator first") << "--a" << QStringList{"", "--a"};
    QTest::newRow("three dashes") << "p ---x" << QStringList{"p ", "-", "--x"};
}

void tst_SingleInstanceMessages::cutIntoPieces()
{
    QFETCH(QString, message);
    QFETCH(QStringList, pieces);
    QCOMPARE(SingleInstanceMessageHandler::cutIntoPieces(message), pieces);
}

void tst_SingleInstanceMessages::escapingRoundTrip_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("plain file") << "my notes.txt" << "my notes.txt";
    QTest::newRow("option") << "--opengl" << "--opengl";
    QTest::newRow("single dashes") << "a-b-c" << "a-b-c";
    QTest::newRow("separator inside") << "a--b" << "a-\\-b";
    QTest::newRow("option with separator inside") << "--lumr://x--y" << "--lumr://x-\\-y";
    QTest::newRow("three dashes at start") << "---x" << "--\\-x";
    QTest::newRow("backslash") << "C:\\dir\\--x" << "C:\\\\dir\\\\-\\-x";
    QTest::newRow("empty") << "" << "";
}

void tst_SingleInstanceMessages::escapingRoundTrip()
{
    QFETCH(QString, argument);
    QFETCH(QString, escaped);

    QCOMPARE(HandOverText::escapeArgument(argument), escaped);
    // Only the argument's own leading separator survives.
    QCOMPARE(escaped.indexOf(CommandLineTexts::messageSeparator, 1), -1);
    QCOMPARE(HandOverText::unescape(escaped), argument);
}

void tst_SingleInstanceMessages::messages_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("activate") << "activate!" << QStringList{"activate"};
    QTest::newRow("activate in capitals with more text")
        << "ACTIVATE! --exec:abc" << QStringList{"activate"};
    QTest::newRow("ignore marker with a command")
        << "prog --min --exec:abc" << QStringList();
    QTest::newRow("ignore marker inside a piece")
        << "prog --exec:abc--minimised" << QStringList();
    QTest::newRow("three options, the second a command")
        << "prog --opengl --exec:  Y29tbWFuZA==  --no-fly"
        << QStringList{"command:Y29tbWFuZA=="};
    QTest::newRow("command prefix in any case")
        << "prog --EXEC:abc" << QStringList{"command:abc"};
    QTest::newRow("link") << "prog --lumr://meet.lumeris.test/r/42 "
                          << QStringList{"open:lumr://meet.lumeris.test/r/42"};
    QTest::newRow("link prefix in any case") << "prog --LUMR://x" << QStringList{"open:lumr://x"};
    QTest::newRow("pending marker A with further arguments")
        << "prog --opengl --callto:+4930123 --no-fly x"
        << QStringList{"pending:callto:+4930123 --no-fly x"};
    QTest::newRow("pending marker C in any case")
        << "prog --LUMRC:+4930123" << QStringList{"pending:LUMRC:+4930123"};
    // The whole message holds marker B: the program path's piece already
    // finds it; no later piece runs it again.
    QTest::newRow("pending marker B runs once")
        << "prog --opengl --tel:+4930123 --no-fly"
        << QStringList{"pending:tel:+4930123 --no-fly"};
    QTest::newRow("command and link beside a pending command")
        << "prog --tel:1 --exec:abc --lumr://x"
        << QStringList{"pending:tel:1 --exec:abc --lumr://x", "command:abc", "open:lumr://x"};
    QTest::newRow("no separator is one piece") << "prog notes.txt" << QStringList();
    QTest::newRow("pieces that match nothing") << "prog --opengl --no-fly" << QStringList();
}

void tst_SingleInstanceMessages::messages()
{
    QFETCH(QString, message);
    QFETCH(QStringList, events);
    QCOMPARE(handle(message), events);
}

void tst_SingleInstanceMessages::argumentsSurviveTheTrip_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("events");

    // A browser hands over a link that carries the separator, a command
    // prefix, pending markers and the ignore marker: it stays one link, and
    // one with blanks in it is no address at all.
    const QString hostile =
        "--lumr://meet.lumeris.test/r?a= --exec:ZXZpbA== --tel:+1900 --callto:1 --lumrc:2 --min";
    QTest::newRow("hostile link")
        << QStringList{"/opt/lumeris/lumeris", hostile} << QStringList();
    QTest::newRow("hostile link without blanks")
        << QStringList{"/opt/lumeris/lumeris", "--lumr://m.test/r?a=--exec:ZXZpbA==--tel:+1--min"}
        << QStringList{"open:lumr://m.test/r?a=--exec:ZXZpbA==--tel:+1--min"};
    QTest::newRow("hostile file name beside a command")
        << QStringList{"/opt/lumeris/lumeris", "report--exec:ZXZpbA==.txt", "--exec:Z29vZA=="}
        << QStringList{"command:Z29vZA=="};
    QTest::newRow("call link with a separator inside")
        << QStringList{"/opt/lumeris/lumeris", "--lumrc:+49-30--1 --exec:x", "--no-fly"}
        << QStringList{"pending:lumrc:+49-30--1 --exec:x --no-fly"};
    QTest::newRow("program path with a separator")
        << QStringList{"/opt/my--app/lumeris", "--exec:abc"} << QStringList{"command:abc"};
}

void tst_SingleInstanceMessages::argumentsSurviveTheTrip()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, events);
    QCOMPARE(handle(::handOverMessage(arguments)), events);
}

void tst_SingleInstanceMessages::linksReachTheirAddressOnBothRoutes_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("address"); // empty: no link is opened

    QTest::newRow("query") << "--lumr://meet.lumeris.test/m/42?code=abc"
                           << "lumr://meet.lumeris.test/m/42?code=abc";
    QTest::newRow("fragment") << "--lumr://meet.lumeris.test/m/42?code=abc#lobby"
                              << "lumr://meet.lumeris.test/m/42?code=abc#lobby";
    QTest::newRow("percent-escapes")
        << "--lumr://meet.lumeris.test/m/4%2F2%20x?code=a%26b%3Dc&n=%C3%A9"
        << "lumr://meet.lumeris.test/m/4%2F2%20x?code=a%26b%3Dc&n=%C3%A9";
    QTest::newRow("separators in the query") << "--lumr://meet.lumeris.test/m/42?code=a--b---c"
                                             << "lumr://meet.lumeris.test/m/42?code=a--b---c";
    QTest::newRow("white space around") << "--lumr://meet.lumeris.test/m/42?code=abc  "
                                        << "lumr://meet.lumeris.test/m/42?code=abc";
    // A path alone names no local file: it stays an address of the scheme.
    QTest::newRow("no host") << "--lumr:///etc/passwd" << "lumr:///etc/passwd";
    QTest::newRow("broken escape") << "--lumr://meet.lumeris.test/m/%zz" << "";
    QTest::newRow("blank inside") << "--lumr://meet.lumeris.test/m/42?code=a b" << "";
    QTest::newRow("control character") << "--lumr://meet.lumeris.test/m/4\n2" << "";
}

void tst_SingleInstanceMessages::linksReachTheirAddressOnBothRoutes()
{
    QFETCH(QString, argument);
    QFETCH(QString, address);
    const QStringList expected = address.isEmpty() ? QStringList() : QStringList{"open:" + address};
    const QStringList arguments{"/opt/lumeris/lumeris", argument};

    // A second start hands the link over to the running client.
    QCOMPARE(handle(::handOverMessage(arguments)), expected);

    // The first start reads it from its own arguments.
    StartupArgumentHandler startup;
    QStringList opened;
    connect(&startup, &StartupArgumentHandler::fileUrlRequested,
            [&](const QUrl &url) { opened << "open:" + url.toString(QUrl::FullyEncoded); });
    startup.handleArguments(arguments);
    QCOMPARE(opened, expected);
}

void tst_SingleInstanceMessages::largestMessagesAreHandledQuickly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("commands");
    QTest::addColumn<int>("links");

    const QStringList separators = QVector<QString>(200000, QStringLiteral("--")).toList();
    QTest::newRow("200,000 separators") << (QStringList{"/opt/lumeris/lumeris"} + separators) << 0 << 0;
    QStringList withCommand{"/opt/lumeris/lumeris"};
    withCommand << separators << QStringLiteral("--exec:abc");
    QTest::newRow("200,000 separators and a command") << withCommand << 1 << 0;
    // The largest message the channel carries, in short pieces.
    // Each option adds a blank and its three characters.
    QStringList pieces{"/opt/lumeris/lumeris"};
    pieces << QVector<QString>((SingleInstance::MaximumMessageSize - 32) / 4, QStringLiteral("--a")).toList();
    QTest::newRow("1 MiB of short options") << pieces << 0 << 0;
    // One pending marker near the end of the largest message.
    QStringList pending = pieces.mid(0, pieces.size() - 8);
    pending << QStringLiteral("--callto:1");
    QTest::newRow("1 MiB with a call link at the end") << pending << 0 << 0;
    // Each link may open something and write a record: only the first ones
    // of a message are handled, valid or not.
    QStringList links{"/opt/lumeris/lumeris"};
    links << QVector<QString>((SingleInstance::MaximumMessageSize - 32) / 14, QStringLiteral("--lumr://a/b")).toList();
    QTest::newRow("1 MiB of links") << links << 0 << int(SingleInstanceMessageHandler::MaximumLinksPerMessage);
    QStringList badLinks{"/opt/lumeris/lumeris"};
    badLinks << QVector<QString>((SingleInstanceMessageHandler::MaximumLinksPerMessage) * 1000,
                                 QStringLiteral("--lumr://a b")).toList();
    badLinks << QStringLiteral("--lumr://late/link");
    QTest::newRow("thousands of malformed links") << badLinks << 0 << 0;
}

void tst_SingleInstanceMessages::largestMessagesAreHandledQuickly()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, commands);
    QFETCH(int, links);

    const QString message = ::handOverMessage(arguments);
    QVERIFY(message.toUtf8().size() <= SingleInstance::MaximumMessageSize);
    MemoryLogAppender log;
    SingleInstanceMessageHandler handler;
    QSignalSpy commandSpy(&handler, &SingleInstanceMessageHandler::commandRequested);
    QSignalSpy linkSpy(&handler, &SingleInstanceMessageHandler::fileUrlRequested);
    QElapsedTimer timer;
    timer.start();
    handler.handleMessage(message);
    // Well under a second in a release build; the bound leaves room for the
    // sanitizers and a busy machine, and still catches work that grows with
    // the square of the message.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(commandSpy.count(), commands);
    QCOMPARE(linkSpy.count(), links);
    // The log gets a bounded number of records, not one per piece.
    QVERIFY2(log.entries().size() < 200, qPrintable(QString::number(log.entries().size())));
}

QTEST_GUILESS_MAIN(tst_SingleInstanceMessages)
#include "tst_singleinstancemessages.moc"
