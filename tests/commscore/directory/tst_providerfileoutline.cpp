// The provider file's outline against the full JSON parser, and the provider
// reading an account's people on first use: a damaged file is refused at
// once with the parser's words, a damaged entry only when the people are
// read. Skimmed, the people are checked only when they are read, and a read
// ahead keeps them for the first question.

#include "commscore/directory/ProviderDirectory.h"
#include "commscore/directory/ProviderFileOutline.h"
#include "platform/MemoryLogAppender.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <thread>

// Holds the provider file's outline, condenser and directory to what Qt's JSON parser makes of the
// same bytes. The outline cuts a text into members and account entries, which are put together
// again and compared with the parsed whole; the condenser takes the text in pieces and empties the
// people's lists. The directory slots write a file into a temporary folder, load it and then ask
// for people, and some swap the file in between to tell what was kept from what is read again. The
// log is part of the result: it shows when an entry was read and how often.
class TestProviderFileOutline : public QObject
{
    Q_OBJECT

private slots:
    void outlineNeverAcceptsWhatTheParserRefuses_data();
    void outlineNeverAcceptsWhatTheParserRefuses();
    void damagedFileIsRefusedWithTheParsersWords_data();
    void damagedFileIsRefusedWithTheParsersWords();
    void skimmedMembersEndWhereTheParserEndsThem_data();
    void skimmedMembersEndWhereTheParserEndsThem();
    void skimmedPeopleAreCheckedWhenRead_data();
    void skimmedPeopleAreCheckedWhenRead();
    void condensedFileKeepsWhatTheSkimChecks_data();
    void condensedFileKeepsWhatTheSkimChecks();
    void peopleReadAheadOutlastTheFile_data();
    void peopleReadAheadOutlastTheFile();
    void peopleAreReadOnFirstUse();
    void historyReadAheadKnowsTheContacts_data();
    void phoneNumbersOfTheFile_data();
    void phoneNumbersOfTheFile();
    void historyReadAheadKnowsTheContacts();
    void releasedPeopleAreReadAgain_data();
    void releasedPeopleAreReadAgain();
};

namespace {

// The name is the same at each call, so a second call in the same folder replaces the provider's
// file. An empty path tells the caller that the file was not written in full.
QString writeFile(const QTemporaryDir &folder, const QByteArray &content)
{
    const QString path = folder.filePath(QStringLiteral("provider.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

} // namespace

void TestProviderFileOutline::outlineNeverAcceptsWhatTheParserRefuses_data()
{
    QTest::addColumn<QByteArray>("text");
    // Whether the outline takes it (false: the full parser decides).
    QTest::addColumn<bool>("outlined");

    QTest::newRow("empty object") << QByteArray("{}") << true;
    QTest::newRow("spaces around") << QByteArray(" \n\t{ \r\n}\n ") << true;
    QTest::newRow("an account")
        << QByteArray(R"({"stepDelayMs": 0, "accounts": [ {"userName": "a", "contacts": [{"id": "c-1"}]}, 7 ]})")
        << true;
    // Covers the number forms at their edges: a zero before a point, a negative fraction, and
    // exponents with a sign, without one and with a capital E.
    QTest::newRow("all kinds of values")
        << QByteArray(R"({"a": [true, false, null, 0, -0.5, 12e10, 3E-2, 1.25e+3, "", {"b": []}]})") << true;
    QTest::newRow("escapes") << QByteArray(R"({"a": "\" \\ \/ \b \f \n \r \t \u00e9 \uFFFD"})") << true;
    // The literal is split because a hex escape takes every hex digit that follows: without the
    // break the letter a would belong to \xad.
    QTest::newRow("utf-8 names") << QByteArray("{\"a\": \"Mar\xc3\xad" "a \xe6\x9d\xb1 \xf0\x9f\x98\x80\"}") << true;

    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("a list at the top") << QByteArray("[]") << false;
    QTest::newRow("accounts not a list") << QByteArray(R"({"accounts": {}})") << false;
    // Which of two lists would count is left to the parser; the outline takes at most one member
    // of this name.
    QTest::newRow("accounts twice") << QByteArray(R"({"accounts": [], "accounts": []})") << false;
    QTest::newRow("escaped key") << QByteArray(R"({"\u0061ccounts": []})") << false;
    QTest::newRow("cut short") << QByteArray(R"({"accounts": [{"userName": "a"})") << false;
    QTest::newRow("cut in a string") << QByteArray(R"({"a": "b)") << false;
    QTest::newRow("trailing comma") << QByteArray(R"({"a": [1, 2,]})") << false;
    QTest::newRow("trailing comma in object") << QByteArray(R"({"a": 1,})") << false;
    QTest::newRow("missing colon") << QByteArray(R"({"a" 1})") << false;
    QTest::newRow("missing comma") << QByteArray(R"({"a": 1 "b": 2})") << false;
    QTest::newRow("garbage after") << QByteArray(R"({} x)") << false;
    QTest::newRow("two objects") << QByteArray(R"({}{})") << false;
    // The length is given because the constructor would otherwise stop at the zero byte and test a
    // plain "{}".
    QTest::newRow("zero byte after") << QByteArray("{}\0", 3) << false;
    QTest::newRow("leading zero") << QByteArray(R"({"a": 01})") << false;
    QTest::newRow("bare minus") << QByteArray(R"({"a": -})") << false;
    QTest::newRow("point without digits") << QByteArray(R"({"a": 1.})") << false;
    // The largest double is about 1.8e308, so the digits are well formed but the value does not
    // fit.
    QTest::newRow("exponent beyond a double") << QByteArray(R"({"a": 1e999})") << false;
    QTest::newRow("word cut") << QByteArray(R"({"a": tru})") << false;
    QTest::newRow("word at the end") << QByteArray(R"({"a": nul)") << false;
    QTest::newRow("single quotes") << QByteArray(R"({'a': 1})") << false;
    // This is no raw literal, so \t puts a real tab into the JSON string, where control characters
    // must be escaped.
    QTest::newRow("control character") << QByteArray("{\"a\": \"x\ty\"}") << false;
    QTest::newRow("zero byte in a string") << QByteArray("{\"a\": \"x\0y\"}", 12) << false;
    QTest::newRow("unknown escape") << QByteArray(R"({"a": "\x"})") << false;
    QTest::newRow("short unicode escape") << QByteArray(R"({"a": "\u12"})") << false;
    // The two escapes form a valid pair for one character. False means only that the outline hands
    // the text over, not that the text is wrong.
    QTest::newRow("escaped surrogate") << QByteArray(R"({"a": "\ud83d\ude00"})") << false;
    // 0xc3 announces a second byte from 0x80 to 0xbf, but 0x28 is an opening parenthesis.
    QTest::newRow("bad utf-8") << QByteArray("{\"a\": \"\xc3\x28\"}") << false;
    // The two bytes spell a slash, which has to be written as one byte.
    QTest::newRow("overlong utf-8") << QByteArray("{\"a\": \"\xc0\xaf\"}") << false;
    // These bytes would decode to U+D800, half of a surrogate pair and no character of its own.
    QTest::newRow("utf-8 surrogate") << QByteArray("{\"a\": \"\xed\xa0\x80\"}") << false;
    // These bytes would decode to U+110000, one past the last code point.
    QTest::newRow("utf-8 beyond unicode") << QByteArray("{\"a\": \"\xf4\x90\x80\x80\"}") << false;
    QTest::newRow("utf-8 cut at the end") << QByteArray("{\"a\": \"\xe6\x9d") << false;
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf{}") << false;
    // The 600 lists are closed properly, so the depth alone makes the outline pass this text on.
    QTest::newRow("deep nesting") << QByteArray("{\"a\": " + QByteArray(600, '[') + QByteArray(600, ']') + "}")
                                  << false;
}

void TestProviderFileOutline::outlineNeverAcceptsWhatTheParserRefuses()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, outlined);

    ProviderFileOutline outline;
    QCOMPARE(outline.read(text), outlined);
    if (!outlined)
        return;
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(text, &error).object();
    // This is the direction that matters: a text the outline accepts must also be valid for the
    // parser. A refused text has left the slot above, since there the parser may still say yes.
    QCOMPARE(error.error, QJsonParseError::NoError);

    // The outline's pieces make the same values as the whole.
    QJsonObject settings = root;
    settings.remove(QStringLiteral("accounts"));
    // The members point into the text by position, so objectOf needs the very bytes that were
    // outlined. The accounts are not among these members and are therefore taken out of the parsed
    // side.
    QCOMPARE(QJsonDocument::fromJson(ProviderFileOutline::objectOf(text, outline.members())).object(), settings);
    const QJsonArray accounts = root.value(QStringLiteral("accounts")).toArray();
    // A missing list and an empty one both give no entries; only hasAccounts() tells them apart.
    QCOMPARE(outline.hasAccounts(), root.contains(QStringLiteral("accounts")));
    QCOMPARE(outline.accounts().size(), accounts.size());
    for (int i = 0; i < accounts.size(); ++i) {
        const ProviderFileOutline::Element &element = outline.accounts().at(i);
        // An entry that is no object keeps its place, so positions match the file's: in the row
        // "an account" the 7 is entry 1, and its members make an empty object.
        QCOMPARE(element.isObject, accounts.at(i).isObject());
        QCOMPARE(QJsonDocument::fromJson(ProviderFileOutline::objectOf(text, element.members)).object(),
                 accounts.at(i).toObject());
    }
}

void TestProviderFileOutline::damagedFileIsRefusedWithTheParsersWords_data()
{
    QTest::addColumn<QByteArray>("text");
    // The head stops inside the account's object, so each row goes on with people and closes the
    // brackets itself, or leaves them open.
    const QByteArray head = R"({"accounts": [{"userName": "a@lumeris.test", "password": "pw", )";
    QTest::newRow("in the contacts") << head + R"("contacts": [{"id": "c-1"}, {"id": "c-2",}]}]})";
    QTest::newRow("in the history") << head + R"("history": [{"id": "h-1", "minutesAgo": 01}]}]})";
    QTest::newRow("bad utf-8 in a name") << head + "\"contacts\": [{\"id\": \"c-1\", \"displayName\": \"\xc3\x28\"}]}]}";
    QTest::newRow("cut short") << head + R"("contacts": [{"id": "c-1"})";
}

void TestProviderFileOutline::damagedFileIsRefusedWithTheParsersWords()
{
    QFETCH(QByteArray, text);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = writeFile(folder, text);
    QVERIFY(!path.isEmpty());

    // The expected message is taken from the parser at run time, so offset and wording need no
    // fixed copies here.
    QJsonParseError parseError;
    QJsonDocument::fromJson(text, &parseError);
    QVERIFY(parseError.error != QJsonParseError::NoError);

    ProviderDirectory provider;
    QString error;
    // Without a third argument the load checks the people as well, so damage deep inside a contact
    // already refuses the file.
    QVERIFY(!provider.load(path, &error));
    QCOMPARE(error, QStringLiteral("not valid JSON at offset %1 (%2)")
                        .arg(parseError.offset)
                        .arg(parseError.errorString()));
    // The user name stands undamaged before the fault, yet a refused file must leave no account
    // behind.
    QVERIFY(!provider.hasAccount(QStringLiteral("a@lumeris.test")));
}

void TestProviderFileOutline::skimmedMembersEndWhereTheParserEndsThem_data()
{
    QTest::addColumn<QByteArray>("people");
    // Whether the whole file is valid JSON (otherwise only the skim takes it).
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty list") << QByteArray("[]") << true;
    // Brackets inside strings must not count, or the first "]}" would already end the list.
    QTest::newRow("brackets in strings") << QByteArray(R"([{"id": "]}", "n": "{[", "m": "}}]]"}, {"id": "c-2"}])")
                                         << true;
    // In "b\\" the backslash is itself escaped, so the quote after it ends the string; in "a\"]"
    // the quote is escaped and the string goes on.
    QTest::newRow("escaped quotes and backslashes")
        << QByteArray(R"([{"id": "a\"]", "n": "b\\", "m": "\\\"}"}, "\\", "\""])") << true;
    QTest::newRow("nested") << QByteArray(R"([[[{"a": [{"b": {}}]}]], {}, [[]]])") << true;
    QTest::newRow("an object") << QByteArray(R"({"a": [1, {"b": "]"}], "c": {}})") << true;
    // Long enough for whole blocks, with every kind of byte at each place
    // of a block.
    QByteArray rows("[");
    // Each entry has one x more than the one before, from 0 to 129, which moves the escapes and
    // brackets along byte by byte. The run of opening brackets inside the last string goes from 0
    // to 6 and must not change the depth.
    for (int pad = 0; pad < 130; ++pad)
        rows += (pad ? ", " : "") + QByteArray(R"({"id": ")") + QByteArray(pad, 'x') + R"(\"\\]}", "n": [")"
                + QByteArray(pad % 7, '{') + R"("]})";
    rows += "]";
    QTest::newRow("escapes at every place of a block") << rows << true;
    QTest::newRow("utf-8 and brackets") << QByteArray("[{\"n\": \"Mar\xc3\xad" "a ]\"}, \"" + QByteArray(200, 'y') + "\"]")
                                        << true;
    // The skim matches brackets only; the rest waits for the read.
    QTest::newRow("trailing comma") << QByteArray(R"([{"id": "c-1",}, 1,])") << false;
    QTest::newRow("bad utf-8") << QByteArray("[\"\xc3\x28\"]") << false;
    QTest::newRow("leading zero") << QByteArray(R"([01])") << false;
}

void TestProviderFileOutline::skimmedMembersEndWhereTheParserEndsThem()
{
    QFETCH(QByteArray, people);
    QFETCH(bool, valid);
    // The same people stand twice, once between two settings and once at the end of the account,
    // so the skim has to find its way back both before a comma and before a closing brace.
    const QByteArray text = R"({"stepDelayMs": 5, "accounts": [{"userName": "a", "contacts": )" + people
                            + R"(, "password": "pw", "history": )" + people + R"(}], "applicationMode": 1})";

    ProviderFileOutline skimmed;
    // The names tell which members of an account are passed over by matching brackets.
    QVERIFY(skimmed.read(text, {"contacts", "history"}));
    QCOMPARE(skimmed.accounts().size(), 1);
    const QVector<ProviderFileOutline::Member> &members = skimmed.accounts().at(0).members;
    // In the order of the file: user name 0, contacts 1, password 2, history 3. The checks below
    // pick members by these places.
    QCOMPARE(members.size(), 4);
    QCOMPARE(QJsonDocument::fromJson(ProviderFileOutline::objectOf(text, skimmed.members())).object(),
             (QJsonObject{{"stepDelayMs", 5}, {"applicationMode", 1}}));
    QCOMPARE(QJsonDocument::fromJson(ProviderFileOutline::objectOf(text, {members.at(0), members.at(2)})).object(),
             (QJsonObject{{"userName", "a"}, {"password", "pw"}}));
    // A member's end lies one past its last byte, so stepping back by the length of the people
    // must give exactly their text, with no comma or blank.
    for (int i : {1, 3})
        QCOMPARE(text.mid(members.at(i).end - people.size(), people.size()), people);

    // Read a piece at a time, the file leaves only what the skim keeps,
    // wherever the pieces end.
    const QByteArray condensed =
        R"({"stepDelayMs": 5, "accounts": [{"userName": "a", "contacts": [], "password": "pw", "history": []}], "applicationMode": 1})";
    // These are the names given to the outline above, so both pass over the same members.
    const QVector<QByteArray> skimmedNames{"contacts", "history"};
    // Pieces of one byte put a break at every place, also inside an escape; 63, 64 and 65 break
    // just before, at and just after a round size, and the last takes the text whole.
    for (int piece : {1, 7, 63, 64, 65, 200, int(text.size())}) {
        ProviderFileCondenser condenser(skimmedNames);
        // The last piece is cut to what is left: 150 bytes in pieces of 64 go in as 64, 64 and 22.
        for (int at = 0; at < text.size(); at += piece)
            QVERIFY(condenser.add(text.constData() + at, std::size_t(qMin(piece, int(text.size()) - at))));
        QByteArray result;
        QVERIFY(condenser.finish(&result));
        // The comparison is byte by byte, so apart from the emptied lists even the spaces must
        // stay as written.
        QCOMPARE(result, condensed);
    }

    ProviderFileOutline checked;
    // Read without names, the same text gets the full check, and here the rows marked invalid must
    // be refused.
    QCOMPARE(checked.read(text), valid);
    if (!valid)
        return;
    const QJsonObject account =
        QJsonDocument::fromJson(text).object().value(QStringLiteral("accounts")).toArray().at(0).toObject();
    // The members found by the skim still cover the whole values, so together they make the
    // complete account, people included.
    QCOMPARE(QJsonDocument::fromJson(ProviderFileOutline::objectOf(text, members)).object(), account);
}

void TestProviderFileOutline::skimmedPeopleAreCheckedWhenRead_data()
{
    QTest::addColumn<QByteArray>("text");
    // How many contacts the account has once read (-1: the file is refused).
    QTest::addColumn<int>("contacts");
    const QByteArray head = R"({"stepDelayMs": 5, "accounts": [{"userName": "a@lumeris.test", "password": "pw", )";
    QTest::newRow("good") << head + R"("contacts": [{"id": "c-1"}, {"id": "c-2"}]}]})" << 2;
    // Read in several pieces.
    QByteArray many;
    // Some 130,000 bytes of contacts, each with brackets and an escaped quote inside a string.
    for (int i = 0; i < 4000; ++i)
        many += (i ? ", " : "") + QByteArray(R"({"id": "c-)") + QByteArray::number(i) + R"(", "n": "]}[{\""})";
    QTest::newRow("many") << head + R"("contacts": [)" + many + R"(], "history": []}]})" << 4000;
    // The brackets match, so the load succeeds; the comma after "c-2" shows when the people are
    // read and costs the account both contacts.
    QTest::newRow("damaged contacts") << head + R"("contacts": [{"id": "c-1"}, {"id": "c-2",}]}]})" << 0;
    // The fault is in the history while the contact is well formed. The people are taken as a
    // whole, so no contact is given either.
    QTest::newRow("damaged history")
        << head + R"("contacts": [{"id": "c-1"}], "history": [{"id": "h-1", "minutesAgo": 01}]}]})" << 0;
    // The second closing bracket has no partner, which even the skim notices, so the load fails.
    QTest::newRow("unbalanced") << head + R"("contacts": [{"id": "c-1"}]]}]})" << -1;
    QTest::newRow("cut short") << head + R"("contacts": [{"id": "c-1"})" << -1;
    // The rooms are not among the people that wait, so the leading zero refuses the file at the
    // load.
    QTest::newRow("damaged settings") << head + R"("rooms": [{"name": 01}], "contacts": []}]})" << -1;
}

void TestProviderFileOutline::skimmedPeopleAreCheckedWhenRead()
{
    QFETCH(QByteArray, text);
    QFETCH(int, contacts);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = writeFile(folder, text);
    QVERIFY(!path.isEmpty());
    const QString user = QStringLiteral("a@lumeris.test");

    // The log has to exist before the provider so that it also receives what the load writes.
    MemoryLogAppender log;
    ProviderDirectory provider;
    QString error;
    // Zero contacts still means a successful load, because that damage comes to light only at the
    // first question.
    QCOMPARE(provider.load(path, &error, ProviderDirectory::PeopleCheck::WhenRead), contacts >= 0);
    if (contacts < 0) {
        // The error names its place in the file, not in what was kept of it.
        QJsonParseError parseError;
        // The parser gets the whole text here, since its offset is the place in the file that the
        // message has to give.
        QJsonDocument::fromJson(text, &parseError);
        QCOMPARE(error, QStringLiteral("not valid JSON at offset %1 (%2)")
                            .arg(parseError.offset)
                            .arg(parseError.errorString()));
        return;
    }
    QCOMPARE(provider.stepDelayMs(), 5);
    QVERIFY(provider.hasAccount(user));
    // This question makes the provider read the people, so the log can be checked only after it.
    QCOMPARE(provider.contacts(user).size(), contacts);
    QCOMPARE(log.contains(QStringLiteral("Provider account entry 0 cannot be read again")), contacts == 0);
    QCOMPARE(log.contains(QStringLiteral("not valid JSON at offset")), contacts == 0);
}

void TestProviderFileOutline::condensedFileKeepsWhatTheSkimChecks_data()
{
    QTest::addColumn<QByteArray>("text");
    // The condensed text; null when the pieces cannot be condensed.
    QTest::addColumn<QByteArray>("condensed");
    // An object is passed over like a list, and both leave an empty list behind. The brackets in
    // the strings "]" and "}" do not end them.
    QTest::newRow("people of two accounts")
        << QByteArray(R"({"accounts": [{"contacts": [{"a": "]"}]}, {"history": {"b": "}"}, "u": "x"}]})")
        << QByteArray(R"({"accounts": [{"contacts": []}, {"history": [], "u": "x"}]})");
    // Only an account's own members are passed over, and only lists and
    // objects: the rest is the outline's to check.
    QTest::newRow("people outside an account")
        << QByteArray(R"({"contacts": [1], "accounts": [[{"contacts": [2]}], {"x": {"contacts": [3]}}]})")
        << QByteArray(R"({"contacts": [1], "accounts": [[{"contacts": [2]}], {"x": {"contacts": [3]}}]})");
    // A number or a text under these names is copied as it stands, so the wrong 01 stays for the
    // outline to refuse.
    QTest::newRow("a value that is no list")
        << QByteArray(R"({"accounts": [{"contacts": 01, "history" : "[["}]})")
        << QByteArray(R"({"accounts": [{"contacts": 01, "history" : "[["}]})");
    // The name inside a string value is no key, and a key written with an escape is not
    // recognized, so its list stays. Only the last list is emptied.
    QTest::newRow("keys in strings and escaped keys")
        << QByteArray(R"({"accounts": [{"n": "\"contacts\": [", "con\u0074acts": [1], "contacts": [2]}]})")
        << QByteArray(R"({"accounts": [{"n": "\"contacts\": [", "con\u0074acts": [1], "contacts": []}]})");
    // Both lists are condensed alike; that there are two is still to be seen in the result, so the
    // outline can judge it.
    QTest::newRow("a second accounts list")
        << QByteArray(R"({"accounts": [{"contacts": [1]}], "accounts": [{"contacts": [2]}]})")
        << QByteArray(R"({"accounts": [{"contacts": []}], "accounts": [{"contacts": []}]})");
    // The bracket in the string closes nothing and the outer list stays open. The null text stands
    // for a failing finish().
    QTest::newRow("a list that never ends") << QByteArray(R"({"accounts": [{"contacts": [[1], "]")")
                                             << QByteArray();
}

void TestProviderFileOutline::condensedFileKeepsWhatTheSkimChecks()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, condensed);
    const QVector<QByteArray> skimmed{"contacts", "history"};
    for (int piece : {1, 3, int(text.size())}) {
        ProviderFileCondenser condenser(skimmed);
        for (int at = 0; at < text.size(); at += piece)
            condenser.add(text.constData() + at, std::size_t(qMin(piece, int(text.size()) - at)));
        QByteArray result;
        // Only the answer of finish() is compared; what add() returns for a single piece is left
        // aside, since a missing end is certain only after the last one.
        QCOMPARE(condenser.finish(&result), !condensed.isNull());
        if (!condensed.isNull())
            QCOMPARE(result, condensed);
    }
    // The condensed text is accepted exactly where the whole text is.
    if (!condensed.isNull()) {
        ProviderFileOutline whole;
        ProviderFileOutline part;
        // Asked is only that both answers are the same, so a text that is refused whole and
        // condensed passes as well.
        QCOMPARE(part.read(condensed, skimmed), whole.read(text, skimmed));
    }
}

void TestProviderFileOutline::peopleReadAheadOutlastTheFile_data()
{
    QTest::addColumn<bool>("readAhead");
    QTest::newRow("read ahead") << true;
    QTest::newRow("read at the first question") << false;
}

void TestProviderFileOutline::peopleReadAheadOutlastTheFile()
{
    QFETCH(bool, readAhead);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The account asked for is entry 1, behind another one, so that a mix-up of entries would
    // show.
    const QByteArray text = R"({"accounts": [
        {"userName": "x@lumeris.test", "password": "pw", "contacts": [{"id": "c-9"}]},
        {"userName": "a@lumeris.test", "password": "pw",
         "contacts": [{"id": "c-1", "displayName": "Ann"}, {"id": "c-2", "answers": "busy"}],
         "contactGroups": [{"id": 1, "name": "Team"}],
         "history": [{"id": "h-1", "kind": "call", "minutesAgo": 5, "contact": "c-1"}]}]})";
    const QString path = writeFile(folder, text);
    QVERIFY(!path.isEmpty());
    const QString user = QStringLiteral("a@lumeris.test");

    MemoryLogAppender log;
    ProviderDirectory provider;
    QString error;
    // Loaded this way, the people have not been checked, so reading them ahead is the first real
    // look at them.
    QVERIFY2(provider.load(path, &error, ProviderDirectory::PeopleCheck::WhenRead), qPrintable(error));
    // A copy reads ahead for the directory, as a worker thread's does.
    if (readAhead)
        ProviderDirectory(provider).readPeopleAhead();

    // Another account now stands in the file in its place.
    QVERIFY(QFile::remove(path));
    // The new user name is as long as the old one, so every position in the file stays the same. A
    // provider that went by position alone would hand out b's people as a's.
    QVERIFY(!writeFile(folder, QByteArray(text).replace("a@lumeris", "b@lumeris")).isEmpty());
    // The copy that read ahead is already gone, so the two contacts must have reached the state it
    // shares with this provider.
    QCOMPARE(provider.contacts(user).size(), readAhead ? 2 : 0);
    // Busy is known only from the contact's entry; a person that could not be read counts as
    // Answer.
    QCOMPARE(provider.answersOf(user, QStringLiteral("c-2")),
             readAhead ? ProviderDirectory::Person::Busy : ProviderDirectory::Person::Answer);
    QCOMPARE(provider.timeline(user, QDateTime::currentDateTimeUtc()).size(), readAhead ? 1 : 0);
    // Entry 0 is unchanged in the new file, so its contact is found whether it was read before or
    // is read now.
    QCOMPARE(provider.contacts(QStringLiteral("x@lumeris.test")).size(), 1);
    // Entries count from 0, so 1 is the account whose place was taken.
    QCOMPARE(log.contains(QStringLiteral("Provider account entry 1 cannot be read again")), !readAhead);
}

void TestProviderFileOutline::peopleAreReadOnFirstUse()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The people members stand between and after the account's settings.
    const QString path = writeFile(folder, R"({"stepDelayMs": 5, "accounts": [
        {"userName": "x@lumeris.test"},
        {"contacts": [{"id": "c-1", "displayName": "Ann"}, {"displayName": "No Id"},
                      {"id": "c-3", "workPhone": "+1 555 0100"}],
         "userName": "a@lumeris.test", "password": "pw",
         "history": [{"id": "h-1", "kind": "call", "minutesAgo": 5, "contact": "c-1"}],
         "rooms": [{"name": "Room A"}],
         "assistants": ["c-3", "c-9"],
         "contactGroups": [{"id": 1, "name": "Team"}]},
        {"userName": "b@lumeris.test", "password": "pw"}]})");
    QVERIFY(!path.isEmpty());

    MemoryLogAppender log;
    ProviderDirectory provider;
    QString error;
    QVERIFY2(provider.load(path, &error), qPrintable(error));
    QCOMPARE(provider.stepDelayMs(), 5);
    // The first entry has no password. It is left out but keeps its number, as the numbers in the
    // messages follow the file.
    QVERIFY(log.contains(QStringLiteral("Provider account entry 0 lacks a user name or password")));
    QVERIFY(provider.hasAccount(QStringLiteral("a@lumeris.test")));
    QVERIFY(provider.hasAccount(QStringLiteral("b@lumeris.test")));
    // The rooms belong to the settings and are there right after the load. This and the log check
    // below must come before the first question about people.
    QCOMPARE(provider.rooms(QStringLiteral("a@lumeris.test")).size(), 1);
    // The people wait for their first use, and so do their entries' faults.
    QVERIFY(!log.contains(QStringLiteral("has no id")));

    // A copy made before shares what the first use reads.
    const ProviderDirectory copy = provider;
    const QVector<ProviderDirectory::Person> contacts = provider.contacts(QStringLiteral("a@lumeris.test"));
    // Three entries stand in the file; the one without an id is dropped and the order of the
    // others is kept.
    QCOMPARE(contacts.size(), 2);
    QCOMPARE(contacts.at(0).displayName, QStringLiteral("Ann"));
    QCOMPARE(contacts.at(1).phones().size(), 1);
    QCOMPARE(log.entriesContaining(QStringLiteral("Provider contact entry 1 has no id and is skipped")).size(), 1);
    QCOMPARE(copy.contacts(QStringLiteral("a@lumeris.test")).size(), 2);
    // The copy has just been asked for the same people. Had it read them itself, the message would
    // now be there twice.
    QCOMPARE(log.entriesContaining(QStringLiteral("has no id")).size(), 1);

    QCOMPARE(provider.timeline(QStringLiteral("a@lumeris.test"), QDateTime::currentDateTimeUtc()).size(), 1);
    // "c-9" is listed as an assistant but is no contact of the account, so only "c-3" is left.
    QCOMPARE(provider.assistants(QStringLiteral("a@lumeris.test")), QStringList{"c-3"});
    QCOMPARE(provider.contactGroups(QStringLiteral("a@lumeris.test")).size(), 1);
    // An account without any people members answers with an empty list.
    QVERIFY(provider.contacts(QStringLiteral("b@lumeris.test")).isEmpty());
}

void TestProviderFileOutline::historyReadAheadKnowsTheContacts_data()
{
    QTest::addColumn<bool>("readAhead");
    QTest::addColumn<QByteArray>("people");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("skipped");
    // The history and voice mails of a file read ahead are read beside the
    // contacts; an entry keeps its contact only when the account has it.
    const QByteArray both = R"("voiceMails": [{"id": "v-1", "minutesAgo": 3, "contact": "c-2"},
                                             {"id": "v-2", "minutesAgo": 4, "contact": "c-7"}],
        "contacts": [{"id": "c-1", "displayName": "Ann"}, {"id": "c-2"}],
        "history": [{"id": "h-1", "kind": "call", "minutesAgo": 5, "contact": "c-1"},
                    {"id": "h-2", "kind": "call", "minutesAgo": 6, "contact": "c-9"},
                    {"id": "h-3", "kind": "call", "minutesAgo": 7, "address": "+1 555 0100"}])";
    // Without any contacts in the account "h-1" loses its entry, while "h-3", which gives an
    // address and names no contact, stays.
    const QByteArray historyAlone = R"("history": [
        {"id": "h-1", "kind": "call", "minutesAgo": 5, "contact": "c-1"},
        {"id": "h-3", "kind": "call", "minutesAgo": 7, "address": "+1 555 0100"}])";
    const QByteArray contactsAlone = R"("contacts": [{"id": "c-1"}])";
    for (const bool readAhead : {true, false}) {
        const char *how = readAhead ? "read ahead" : "read at the first question";
        // With "c-7" and "c-9" unknown, "v-2" and "h-2" are skipped. The ids to expect are in
        // sorted order, because the slot sorts what it collects.
        QTest::addRow("%s, contacts and history", how)
            << readAhead << both << QStringList{"h-1", "h-3", "v-1"} << QStringList{"v-2", "h-2"};
        QTest::addRow("%s, history alone", how)
            << readAhead << historyAlone << QStringList{"h-3"} << QStringList{"h-1"};
        QTest::addRow("%s, contacts alone", how) << readAhead << contactsAlone << QStringList() << QStringList();
    }
}

void TestProviderFileOutline::historyReadAheadKnowsTheContacts()
{
    QFETCH(bool, readAhead);
    QFETCH(QByteArray, people);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, skipped);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = writeFile(folder, R"({"accounts": [{"userName": "a@lumeris.test", "password": "pw", )"
                                               + people + "}]}");
    QVERIFY(!path.isEmpty());
    const QString user = QStringLiteral("a@lumeris.test");

    MemoryLogAppender log;
    ProviderDirectory provider;
    QString error;
    QVERIFY2(provider.load(path, &error, ProviderDirectory::PeopleCheck::WhenRead), qPrintable(error));
    if (readAhead)
        ProviderDirectory(provider).readPeopleAhead();

    QStringList ids;
    for (const CoreTimelineRecord &record : provider.timeline(user, QDateTime::currentDateTimeUtc()))
        ids.append(record.id);
    // Sorting makes the comparison independent of the order in which the timeline gives calls and
    // voice mails.
    ids.sort();
    QCOMPARE(ids, entries);
    for (const QString &id : skipped) {
        const bool voiceMail = id.startsWith(QLatin1Char('v'));
        // The message counts entries from 0 within their own list: "v-2" and "h-2" are number 1 of
        // theirs, and "h-1", skipped only where the history stands alone, is number 0.
        QVERIFY2(log.contains(QStringLiteral("Provider %1 entry %2 is skipped: its contact is not a contact of the "
                                             "account")
                                  .arg(voiceMail ? QStringLiteral("voiceMails") : QStringLiteral("history"))
                                  .arg(voiceMail ? 1 : id == QLatin1String("h-2") ? 1 : 0)),
                 qPrintable(id));
    }
    // The searched text matches a contact's own id but not a reference, which is written
    // "contact": "c-1". This gives 2, 0 and 1 for the three kinds of people.
    QCOMPARE(provider.contacts(user).size(), people.count("\"id\": \"c-"));
}

void TestProviderFileOutline::phoneNumbersOfTheFile_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("kept");
    // One digit and 63 more make 64, the most a number may have. A plus in front does not count
    // towards it, and a 65th digit is too many.
    const QString longest = QStringLiteral("1") + QString(63, QLatin1Char('0'));
    QTest::newRow("international") << "+1 555 0100" << true;
    QTest::newRow("one digit") << "7" << true;
    QTest::newRow("every sign") << "+49 (30) 12-34.56*7#" << true;
    QTest::newRow("spaces around") << "  555 0100 " << true;
    QTest::newRow("longest") << longest << true;
    QTest::newRow("longest with plus") << QString(QLatin1Char('+') + longest) << true;
    QTest::newRow("one too long") << QString(longest + QLatin1Char('0')) << false;
    QTest::newRow("plus alone") << "+" << false;
    QTest::newRow("two plus") << "++1 555" << false;
    // A bracket may stand inside a number, as in the row "every sign", but the number has to begin
    // with a digit or a plus with a digit right behind it.
    QTest::newRow("sign first") << "(555) 0100" << false;
    QTest::newRow("plus then sign") << "+ 1 555" << false;
    QTest::newRow("letters") << "555 0100 ext 7" << false;
    QTest::newRow("plus inside") << "1+555" << false;
    // These are the Arabic-Indic digits one to three: digits to Unicode, but not the 0 to 9 a
    // number is made of here.
    QTest::newRow("other digits") << QStringLiteral("\u0661\u0662\u0663") << false;
}

void TestProviderFileOutline::phoneNumbersOfTheFile()
{
    QFETCH(QString, number);
    QFETCH(bool, kept);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QJsonObject account{{"userName", "a@lumeris.test"},
                              {"password", "pw"},
                              {"contacts", QJsonArray{QJsonObject{{"id", "c-1"}, {"mobilePhone", number}}}}};
    // Built as JSON values and then written out, so any character of a number is escaped as
    // needed.
    const QString path = writeFile(folder, QJsonDocument(QJsonObject{{"accounts", QJsonArray{account}}}).toJson());
    QVERIFY(!path.isEmpty());

    MemoryLogAppender log;
    ProviderDirectory provider;
    QString error;
    QVERIFY2(provider.load(path, &error), qPrintable(error));
    const QVector<ProviderDirectory::Person> contacts = provider.contacts(QStringLiteral("a@lumeris.test"));
    QCOMPARE(contacts.size(), 1);
    // A wrong number costs only the number: the contact itself stays, without a phone, and the log
    // says why.
    QCOMPARE(contacts.at(0).phones().size(), kept ? 1 : 0);
    if (kept)
        QCOMPARE(contacts.at(0).phones().at(0).second, number.trimmed());
    QCOMPARE(log.contains(QStringLiteral("has a mobilePhone that is no phone number")), !kept);
}

void TestProviderFileOutline::releasedPeopleAreReadAgain_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<bool>("onWorker");
    // An outlined file, and one the outline leaves to the parser (a byte
    // order mark); read again at the question, or by a reader on a worker.
    for (const bool onWorker : {false, true}) {
        const char *how = onWorker ? "read on a worker" : "read when asked";
        QTest::addRow("outlined, %s", how) << QByteArray(R"({"stepDelayMs": 5, )") << onWorker;
        // The parser accepts a byte order mark, so this file loads although the outline refuses
        // it. Releasing and reading again has to work for it too.
        QTest::addRow("parsed whole, %s", how) << QByteArray("\xEF\xBB\xBF" R"({"stepDelayMs": 5, )") << onWorker;
    }
}

void TestProviderFileOutline::releasedPeopleAreReadAgain()
{
    QFETCH(QByteArray, prefix);
    QFETCH(bool, onWorker);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray accounts = R"("accounts": [
        {"userName": "x@lumeris.test", "password": "pw"},
        {"userName": "a@lumeris.test", "password": "pw",
         "contacts": [{"id": "c-1", "displayName": "Ann"}, {"id": "c-2", "displayName": "Bo", "answers": "busy"}],
         "presenceRequests": [{"id": "r-1", "address": "asker@lumeris.test"}],
         "contactGroups": [{"id": 1, "name": "Team"}],
         "history": [{"id": "h-1", "kind": "call", "minutesAgo": 5, "contact": "c-1"}]}]})";
    const QString path = writeFile(folder, prefix + accounts);
    QVERIFY(!path.isEmpty());
    const QString user = QStringLiteral("a@lumeris.test");

    MemoryLogAppender log;
    ProviderDirectory provider;
    QString error;
    QVERIFY2(provider.load(path, &error), qPrintable(error));
    // The first question reads the people, so the release that follows has something to let go.
    QCOMPARE(provider.contacts(user).size(), 2);
    provider.releasePeople(user);
    // A reader claims only the account named, and calls back once its read
    // ends, whatever the read found.
    int readsEnded = 0;
    // The order inside counts: the reader is taken first, a callback is added while the read is
    // still pending, and only then does the thread run. After the join the count can be read
    // without a lock.
    const auto readOnWorker = [&] {
        const std::function<void()> reader = provider.readerOfPeopleAgain(user);
        QVERIFY(reader);
        QVERIFY(provider.whenPeopleRead(user, [&readsEnded] { ++readsEnded; }));
        // A pending read of one account must not make others wait; false says that nothing is
        // pending and the callback is not kept.
        QVERIFY(!provider.whenPeopleRead(QStringLiteral("x@lumeris.test"), [] {}));
        std::thread(reader).join();
        // Once the read has ended there is nothing left to wait for, so a later caller is turned
        // away instead of waiting for a call that never comes.
        QVERIFY(!provider.whenPeopleRead(user, [] {}));
    };
    if (onWorker)
        readOnWorker();

    // A sign-in after a sign-out gets the same people from the file.
    QCOMPARE(provider.contacts(user).size(), 2);
    QCOMPARE(provider.timeline(user, QDateTime::currentDateTimeUtc()).size(), 1);
    provider.releasePeople(user);

    // What stays needs no file: another account now stands in its place.
    QVERIFY(QFile::remove(path));
    // The copy is needed because replace() changes the array it is called on. The prefix stays the
    // same, so the file is again outlined or parsed whole as before.
    QVERIFY(!writeFile(folder, prefix + QByteArray(accounts).replace("a@lumeris", "b@lumeris")).isEmpty());
    if (onWorker) {
        readOnWorker();
        // One call for each of the two readers, although the second found another account in the
        // file.
        QCOMPARE(readsEnded, 2);
    }
    // How a contact answers, the presence requests and the groups outlast the release, so these
    // answers are right even with the other file in place.
    QCOMPARE(provider.answersOf(user, QStringLiteral("c-2")), ProviderDirectory::Person::Busy);
    QCOMPARE(provider.answersOf(user, QStringLiteral("c-1")), ProviderDirectory::Person::Answer);
    QCOMPARE(provider.presenceRequests(user).size(), 1);
    QCOMPARE(provider.contactGroups(user).size(), 1);
    // This holds after the worker's vain read too: the message comes only when the contacts are
    // asked for below, so this check has to stand before that question.
    QVERIFY(!log.contains(QStringLiteral("cannot be read again")));
    // Another account's people never become this one's.
    QVERIFY(provider.contacts(user).isEmpty());
    QVERIFY(log.contains(QStringLiteral("Provider account entry 1 cannot be read again")));
}

QTEST_GUILESS_MAIN(TestProviderFileOutline)
#include "tst_providerfileoutline.moc"
