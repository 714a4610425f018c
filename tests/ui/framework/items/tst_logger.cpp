// The QML logger singleton: its level table, encoded console lines, web
// content lines, engine warnings, and object descriptions that never let a
// secret through.

#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"
#include "platform/LogSystem.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/items/Logger.h"

#include <QQmlEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUrl>
#include <QUrlQuery>
#include <QTest>

namespace {

// Everything a value would show in the log, as one text.
QString logText(const QVariant &value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson());
}

void store(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    scope.write(scope.makeKey(id), value);
}

// Something a login page would hold.
class LoginLike : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString password MEMBER password)
    Q_PROPERTY(QString accessToken MEMBER accessToken)
    Q_PROPERTY(QUrl serverUrl MEMBER serverUrl)
    Q_PROPERTY(Mode mode MEMBER mode)
    Q_PROPERTY(QObject *child MEMBER child)

public:
    enum Mode { Plain, Secure };
    Q_ENUM(Mode)

    QString userName = QStringLiteral("alice");
    QString password = QStringLiteral("hunter2-secret-value");
    QString accessToken = QStringLiteral("tok-abcdef-123456");
    QUrl serverUrl{QStringLiteral("https://bob:pw-in-url@sso.lumeris.test/login?user=alice&Ticket=t-9876&lang=en")};
    Mode mode = Secure;
    QObject *child = nullptr;
};

} // namespace

class tst_Logger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void levelTable_data();
    void levelTable();
    void consoleLoggingOffDisablesEveryLevel();
    void encodedLinesKeepTheirLevel();
    void undecodableLevelsFallBackToInfo();
    void foreignLinesAreLeftToTheHandler();
    void jsLogFollowsSetting56();
    void engineWarningsAreAnnouncedOnce();
    void addressesLoseTheirSecrets();
    void toJsonMasksSecretProperties();
    void toLoggableMasksAtEveryDepth_data();
    void toLoggableMasksAtEveryDepth();
    void pageValuesAreMaskedToo();
    void logAndQmlLoggerShareTheSecretWords_data();
    void logAndQmlLoggerShareTheSecretWords();
    void toJsonDepth();
    void toJsonOfNothing();

private:
    std::unique_ptr<CoreProcessGuard> m_core;
};

void tst_Logger::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void tst_Logger::cleanup()
{
    store(55, QVariant());
    store(56, QVariant());
    LogSystem::clearLoggerThreshold(Logger::qmlLoggerName);
}

void tst_Logger::levelTable_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QList<bool>>("enabled"); // levels 0..5
    using L = QList<bool>;
    QTest::newRow("all") << LogSystem::ThresholdAll << L{true, true, true, true, true, true};
    QTest::newRow("trace") << 5000 << L{true, true, true, true, true, true};
    QTest::newRow("debug") << 10000 << L{false, true, true, true, true, true};
    QTest::newRow("info") << 20000 << L{false, false, true, true, true, true};
    QTest::newRow("warn") << 30000 << L{false, false, false, true, true, true};
    QTest::newRow("error") << 40000 << L{false, false, false, false, true, true};
    QTest::newRow("fatal") << 50000 << L{false, false, false, false, false, true};
    QTest::newRow("off") << LogSystem::ThresholdOff << L{false, false, false, false, false, false};
    QTest::newRow("unknown") << 12345 << L{false, false, false, false, false, false};
}

void tst_Logger::levelTable()
{
    QFETCH(int, threshold);
    QFETCH(QList<bool>, enabled);
    LogSystem::setLoggerThreshold(Logger::qmlLoggerName, threshold);
    Logger logger;
    MemoryLogAppender log;
    for (int level = 0; level <= 5; ++level)
        QCOMPARE(logger.isEnabled(level), enabled.at(level));
    // An unknown threshold is reported as an error.
    const bool known = threshold != 12345;
    QCOMPARE(log.contains("Unknown threshold of the QML logger"), !known);
}

void tst_Logger::consoleLoggingOffDisablesEveryLevel()
{
    LogSystem::setLoggerThreshold(Logger::qmlLoggerName, LogSystem::ThresholdAll);
    store(55, false);
    Logger logger;
    for (int level = 0; level <= 5; ++level)
        QVERIFY(!logger.isEnabled(level));
}

void tst_Logger::encodedLinesKeepTheirLevel()
{
    Logger logger;
    const QString line = logger.encode(Logger::EError, QStringLiteral("x"));
    QVERIFY(line.startsWith(QLatin1String(Logger::encodingPrefix)));
    QCOMPARE(int(qstrlen(Logger::encodingPrefix)), 10);
    const QJsonObject object = QJsonDocument::fromJson(line.mid(10).toUtf8()).object();
    QCOMPARE(object.size(), 2);

    MemoryLogAppender log;
    const QMessageLogContext context("Page.qml", 12, "onCompleted", "qml");
    QVERIFY(Logger::logQtMessage(line, context));
    const QList<LogEntry> entries = log.entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().level, 4);
    QCOMPARE(entries.first().message, QString("x"));
    QCOMPARE(entries.first().file, QString("Page.qml"));
    QCOMPARE(entries.first().line, 12);
    QCOMPARE(entries.first().category, QString(Logger::qmlLoggerName));
}

void tst_Logger::undecodableLevelsFallBackToInfo()
{
    Logger logger;
    MemoryLogAppender log;
    QVERIFY(Logger::logQtMessage(logger.encode(6, "six"), QMessageLogContext()));
    const QList<LogEntry> six = log.entriesContaining("six");
    QCOMPARE(six.size(), 1);
    QCOMPARE(six.first().level, 2);
    QVERIFY(log.contains("unknown level 6"));
}

void tst_Logger::foreignLinesAreLeftToTheHandler()
{
    MemoryLogAppender log;
    QVERIFY(!Logger::logQtMessage("ordinary console line", QMessageLogContext()));
    QVERIFY(log.entries().isEmpty());
}

void tst_Logger::jsLogFollowsSetting56()
{
    Logger logger;
    MemoryLogAppender log;
    logger.jsLog(Logger::EWarning, "web line at default");
    QVERIFY(!log.contains("web line"));

    store(56, true);
    logger.jsLog(Logger::EWarning, "web line on");
    const QList<LogEntry> entries = log.entriesContaining("web line on");
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().level, 3);
    QCOMPARE(entries.first().line, 0);
    QVERIFY(entries.first().file.isEmpty());
    QCOMPARE(entries.first().category, QString(Logger::qmlLoggerName));

    logger.jsLog(9, "web line bad level");
    QVERIFY(!log.contains("web line bad level"));
    QVERIFY(log.contains("unknown level 9"));
}

void tst_Logger::engineWarningsAreAnnouncedOnce()
{
    Logger logger;
    QSignalSpy spy(&logger, &Logger::qmlWarningMessageAdded);
    QQmlError error;
    error.setDescription(QStringLiteral("tst_logger unique warning"));
    logger.onEngineWarnings({error});
    logger.onEngineWarnings({error});
    QCOMPARE(spy.size(), 1);
    // A second logger remembers it too: the list lives for the process.
    Logger second;
    QSignalSpy secondSpy(&second, &Logger::qmlWarningMessageAdded);
    second.onEngineWarnings({error});
    QCOMPARE(secondSpy.size(), 0);
}

void tst_Logger::addressesLoseTheirSecrets()
{
    Logger logger;
    const QUrl address(QStringLiteral(
        "https://bob:pw-in-url@portal.lumeris.test/a/b?user=alice&access_token=tok1&APIKEY=k2&lang=en"));
    const QUrl masked = logger.toLoggable(address).toUrl();
    QCOMPARE(masked.host(), address.host());
    QCOMPARE(masked.path(), address.path());
    QCOMPARE(masked.userName(), QString("bob"));
    QVERIFY(!masked.toString().contains("pw-in-url"));
    const QUrlQuery query(masked);
    QCOMPARE(query.queryItemValue("user"), QString("alice"));
    QCOMPARE(query.queryItemValue("lang"), QString("en"));
    QVERIFY(!masked.toString().contains("tok1"));
    QVERIFY(!masked.toString().contains("k2"));

    // Other values pass unchanged.
    QCOMPARE(logger.toLoggable(QVariant(42)), QVariant(42));
    QCOMPARE(logger.toLoggable(QVariant("password=abc")), QVariant("password=abc"));
}

void tst_Logger::toJsonMasksSecretProperties()
{
    Logger logger;
    LoginLike login;
    login.setProperty("sessionKey", QStringLiteral("dyn-key-555"));
    for (const bool loggable : {true, false}) {
        const QString json = logger.toJson(&login, 3, loggable);
        QVERIFY2(!json.contains("hunter2"), qPrintable(json));
        QVERIFY(!json.contains("tok-abcdef"));
        QVERIFY(!json.contains("dyn-key-555"));
        QVERIFY(json.contains("alice"));
        QVERIFY(json.contains("Mode::Secure"));
    }
    QVERIFY(!logger.toJson(&login).contains("pw-in-url"));
    QVERIFY(!logger.toJson(&login).contains("t-9876"));
    QVERIFY(logger.toJson(&login).contains("sso.lumeris.test"));
    QVERIFY(!logger.toLoggable(&login, "password").toString().contains("hunter2"));
    QCOMPARE(logger.toLoggable(&login, "userName").toString(), QString("alice"));
}

void tst_Logger::toLoggableMasksAtEveryDepth_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("kept");

    const QVariantMap account{{"name", "alice"}, {"password", "hunter2"}};
    QTest::newRow("map in a map") << QVariant(QVariantMap{{"account", account}, {"lang", "en"}})
                                  << QStringList{"hunter2"} << QStringList{"alice", "en"};
    QTest::newRow("maps in a list")
        << QVariant(QVariantList{QVariantMap{{"accessToken", "tok-1"}}, QVariantMap{{"lang", "en"}}})
        << QStringList{"tok-1"} << QStringList{"en"};
    QTest::newRow("hash") << QVariant(QVariantHash{{"X-Auth", "hdr-9"}, {"host", "h.lumeris.test"}})
                          << QStringList{"hdr-9"} << QStringList{"h.lumeris.test"};
    QTest::newRow("address as text")
        << QVariant(QStringLiteral("https://bob:pw-in-url@sso.lumeris.test/p?ticket=t-1&lang=en"))
        << QStringList{"pw-in-url", "t-1"} << QStringList{"bob", "sso.lumeris.test/p", "lang=en"};
    QTest::newRow("address inside a text")
        << QVariant(QStringLiteral("Opening https://portal.lumeris.test/x?sig=abc123&id=7 now"))
        << QStringList{"abc123"} << QStringList{"Opening https://portal.lumeris.test/x?", "id=7 now"};
    QTest::newRow("addresses in a list of texts")
        << QVariant(QStringList{"sip:bob@lumeris.test?Password=pw2", "ftp://u:pw3@files.lumeris.test/"})
        << QStringList{"pw2", "pw3"} << QStringList{"sip:bob@lumeris.test", "files.lumeris.test"};
    QTest::newRow("address in a map") << QVariant(QVariantMap{{"link", QUrl("https://a.test/?session=s-5")}})
                                      << QStringList{"s-5"} << QStringList{"a.test"};
}

void tst_Logger::toLoggableMasksAtEveryDepth()
{
    QFETCH(QVariant, value);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, kept);
    Logger logger;
    const QString text = logText(logger.toLoggable(value));
    for (const QString &secret : hidden)
        QVERIFY2(!text.contains(secret), qPrintable(text));
    for (const QString &part : kept)
        QVERIFY2(text.contains(part), qPrintable(part + " missing from " + text));

    // The same values held by an object's properties.
    QObject holder;
    holder.setProperty("details", value);
    const QString json = logger.toJson(&holder);
    for (const QString &secret : hidden)
        QVERIFY2(!json.contains(secret), qPrintable(json));
    QCOMPARE(logText(logger.toLoggable(&holder, "details")), text);
}

void tst_Logger::pageValuesAreMaskedToo()
{
    // Objects and arrays of a page reach the logger as script values.
    QQmlEngine engine;
    Logger logger;
    QQmlEngine::setObjectOwnership(&logger, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("Logger"), engine.newQObject(&logger));
    const QJSValue result = engine.evaluate(QStringLiteral(
        "JSON.stringify(Logger.toLoggable({user: {name: 'alice', credentials: {pin: '4321'}},"
        " calls: [{ticket: 'tk-77'}, 'https://x.test/?apikey=ak-1']}))"));
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    const QString text = result.toString();
    QVERIFY2(text.contains("alice"), qPrintable(text));
    QVERIFY2(text.contains("x.test"), qPrintable(text));
    for (const char *secret : {"4321", "tk-77", "ak-1"})
        QVERIFY2(!text.contains(secret), qPrintable(text));
}

void tst_Logger::logAndQmlLoggerShareTheSecretWords_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"password", "passwd", "pwd", "token", "clientSecret", "credential",
                             "ticket", "apiKey", "auth", "Bearer", "sessionId", "sig", "cookie"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_Logger::logAndQmlLoggerShareTheSecretWords()
{
    QFETCH(QString, name);
    const QString secret = QStringLiteral("s3cr3t-value");
    QUrl address(QStringLiteral("https://portal.lumeris.test/a"));
    address.setQuery(name + QLatin1Char('=') + secret + QStringLiteral("&lang=en"));

    MemoryLogAppender log;
    LOG(2) << address;
    QVERIFY(!log.contains(secret));
    QVERIFY(log.contains(QStringLiteral("lang=en")));

    Logger logger;
    QVERIFY(!logText(logger.toLoggable(address)).contains(secret));
    QVERIFY(!logText(logger.toLoggable(QVariantMap{{name, secret}})).contains(secret));
}

void tst_Logger::toJsonDepth()
{
    Logger logger;
    LoginLike leaf;
    LoginLike middle;
    middle.child = &leaf;
    LoginLike top;
    top.child = &middle;

    // Depth 1: children only by their short description.
    QJsonObject object = QJsonDocument::fromJson(logger.toJson(&top, 1).toUtf8()).object();
    QVERIFY(object.value("child").isString());
    QVERIFY(object.value("child").toString().contains("0x"));

    // Depth 9 behaves as depth 5, which descends into both children.
    object = QJsonDocument::fromJson(logger.toJson(&top, 9).toUtf8()).object();
    QVERIFY(object.value("child").isObject());
    QVERIFY(object.value("child").toObject().value("child").isObject());
    QCOMPARE(logger.toJson(&top, 9), logger.toJson(&top, 5));
}

void tst_Logger::toJsonOfNothing()
{
    Logger logger;
    MemoryLogAppender log;
    QCOMPARE(logger.toJson(nullptr), QString());
    QVERIFY(log.contains("No object to describe"));
}

QTEST_MAIN(tst_Logger)
#include "tst_logger.moc"
