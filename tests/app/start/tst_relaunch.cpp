/*
 * Checks when a start hands over to another installed copy of the program. The cases write a
 * version and a folder to the global settings, give a RelaunchRule its own path, arguments,
 * version and a substitute start function, and compare what run() returns with the calls that
 * function saw. The settings have to be in place before run(), as the rule is handed neither
 * value. The version comparison is also tested alone.
 */
#include "app/start/ApplicationIdentity.h"
#include "app/start/RelaunchRule.h"
#include "commscore/CoreRelaunch.h"
#include "commscore/settings/CoreSettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class RelaunchTest : public QObject
{
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("directory"); // "running", "running-alias", "other", "missing", ""
        QTest::addColumn<bool>("relaunched");
        QTest::newRow("newer in another folder") << "99.0.0.0" << "other" << true;
        QTest::newRow("same folder other spelling") << "99.0.0.0" << "running-alias" << false;
        QTest::newRow("same folder") << "99.0.0.0" << "running" << false;
        QTest::newRow("missing candidate") << "99.0.0.0" << "missing" << false;
        QTest::newRow("no directory") << "99.0.0.0" << "" << false;
        QTest::newRow("same version") << "1.2.3" << "other" << false;
        QTest::newRow("older version") << "1.2.2" << "other" << false;
    }
    void rule()
    {
        QFETCH(QString, stored);
        QFETCH(QString, directory);
        QFETCH(bool, relaunched);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString running = root.filePath("running");
        const QString other = root.filePath("other");
        QVERIFY(QDir().mkpath(running) && QDir().mkpath(other));
        // Empty files stand in for the program in both folders, so the same and older version rows
        // fail on the version and not for want of a candidate.
        for (const QString &dir : {running, other}) {
            QFile f(QDir(dir).filePath("lumeris"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QString configured;
        if (directory == "running") configured = running;
        else if (directory == "running-alias") configured = running + "/../running/.";
        else if (directory == "other") configured = other;
        else if (directory == "missing") configured = root.filePath("missing");

        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        QVERIFY(scope.write(scope.makeKey(95), stored));
        QVERIFY(scope.write(scope.makeKey(96), configured));

        QStringList started;
        QStringList passedArguments;
        // The substitute records its call and reports success, so no process is started.
        RelaunchRule rule(QDir(running).filePath("lumeris"), {"--flag", "a=b"}, "1.2.3",
                          [&](const QString &program, const QStringList &arguments, const QString &, qint64 *pid) {
                              started << program;
                              passedArguments = arguments;
                              *pid = 42;
                              return true;
                          });
        QCOMPARE(rule.run(), relaunched);
        QCOMPARE(started.size(), relaunched ? 1 : 0);
        if (relaunched) {
            QCOMPARE(started.first(), QDir(other).filePath("lumeris"));
            QCOMPARE(passedArguments, QStringList({"--flag", "a=b"}));
        }
    }

    // Version and folder both call for a relaunch, 9.0 against 1.0, but the start function returns
    // false, and run() has to pass that on as false.
    void failedStartRunsOn()
    {
        QTemporaryDir root;
        QDir().mkpath(root.filePath("a"));
        QDir().mkpath(root.filePath("b"));
        QFile f(root.filePath("b/lumeris"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        QVERIFY(scope.write(scope.makeKey(95), QString("9.0")));
        QVERIFY(scope.write(scope.makeKey(96), root.filePath("b")));
        RelaunchRule rule(root.filePath("a/lumeris"), {}, "1.0",
                          [](const QString &, const QStringList &, const QString &, qint64 *) { return false; });
        QVERIFY(!rule.run());
    }

    void versionCheck()
    {
        // 3 against 2 decides in the second part, although "1.3" has no third. An equal version is
        // not newer.
        QVERIFY(CommsCore::checkRelaunchVersion("1.3", {"1", "2", "9"}));
        QVERIFY(!CommsCore::checkRelaunchVersion("1.2.9", {"1", "2", "9"}));
        QVERIFY(!CommsCore::checkRelaunchVersion("x.1", {"1"}));
        QVERIFY(!CommsCore::checkRelaunchVersion("", {"1"}));
    }
};

QTEST_GUILESS_MAIN(RelaunchTest)
#include "tst_relaunch.moc"
