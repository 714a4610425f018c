// The whole upgrade road with real processes: the simulated service control
// manager starts the updater installed beside the service as the service;
// it finds the signed-in user's request, checks it and its signed package
// and starts the updater beside it, which installs the verified copy with
// the installer stand-in, records the result in the user's
// "application_setting.ini" and starts the client again as the user. The
// same road refuses a request or package it must not trust, with nothing
// run.

#include "tests/updater/ServiceFixture.h"
#include "updater/UpdaterLog.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <unistd.h>

class tst_UpgradeRoad : public QObject
{
    Q_OBJECT

private slots:
    void road_data();
    void road();
    void stopRelayedDuringThePause();
};

void tst_UpgradeRoad::road_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("installs");
    QTest::newRow("signed request") << QString() << true;
    // The service as root, the user another account: what the installer
    // makes and the relaunched client are the user's.
    QTest::newRow("signed request of a second account") << "secondAccount" << true;
    QTest::newRow("mode option") << "startup" << false;
    QTest::newRow("unsigned package") << "unsigned" << false;
}

void tst_UpgradeRoad::road()
{
    QFETCH(QString, change);
    QFETCH(bool, installs);
    ServiceFixture machine;
    QVERIFY(machine.isValid());
    const QString updater = machine.serviceFolder + "/Upkeeper.exe";
    QVERIFY(QFile::copy(QStringLiteral(UPKEEPER_PROGRAM), updater));
    QVERIFY(QFile::setPermissions(updater, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(Registry::setString(Registry::Root::LocalMachine, Registry::View::Bits64, "Software\\Kestrana\\Upkeeper",
                                "ServicePollPauseMilliseconds", "20"));
    // The user's temporary folder: the dialog texts the client left, and a
    // program at the updater's old place that must never run.
    if (change == "secondAccount" && !machine.makeUserSecondAccount())
        QSKIP("a second account's files can be made only with the administrator's rights");
    const uid_t user = change == "secondAccount" ? machine.secondUid : ::geteuid();
    const QString userTemp = machine.profile + "/Temp/lumeris-" + QString::number(user);
    const QByteArray meeting = "https://m.example/j/42?pwd=a b&c=\"d\"";
    QVERIFY(ServiceFixture::write(userTemp + "/UpkeeperArgument.ini", "lmmeetUrl=" + meeting + "\n"));
    QVERIFY(ServiceFixture::write(userTemp + "/Upkeeper.exe", "#!/bin/sh\ntouch \"$0.ran\"\n"));
    QVERIFY(QFile::setPermissions(userTemp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::setPermissions(userTemp + "/Upkeeper.exe", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // The request's own version claim goes nowhere: what is recorded is
    // the signed package's.
    QByteArray request = machine.request().replace("--version=2.0.1", "--version=9.9.9");
    if (change == "startup")
        request += " --startup";
    else if (change == "unsigned")
        QVERIFY(QFile::remove(machine.package + ".sig"));
    QVERIFY(machine.writeRequest(request + "\r\n"));
    if (change == "secondAccount")
        QVERIFY(machine.giveToSecondAccount(machine.profile));

    const auto copyFolders = [] {
        const QString serviceTemp = qEnvironmentVariable("TMPDIR") + "/lumeris-" + QString::number(::geteuid());
        return QDir(serviceTemp).entryList({"upkeeper-package-*"}, QDir::Dirs);
    };
    const QStringList copyFoldersBefore = copyFolders();
    const QString statusRecord = machine.path() + "/status.record";
    QProcess scm;
    scm.setProcessChannelMode(QProcess::ForwardedChannels);
    scm.start(QStringLiteral(UPKEEPER_SCM), {"--record=" + statusRecord, updater});
    QVERIFY(scm.waitForFinished(60000));
    QCOMPARE(scm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(ServiceFixture::contentOf(statusRecord)), QString("2 0 0 0\n4 1 0 0\n1 0 0 3\n"));
    QVERIFY(!QFile::exists(machine.requestPath()));

    const QString folder = machine.roaming + "/Programs/Kestrana/Lumeris";
    const QString started = folder + "/Lumeris.exe.started";
    if (installs) {
        // The updater goes on after the service stopped.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(ServiceFixture::contentOf(started)),
                                  machine.profile + "|--" + QString::fromUtf8(meeting) + "\n", 10000);
        QCOMPARE(machine.userSetting("update/upgrade_version"), QString("2.0.1"));
        QCOMPARE(machine.userSetting("update/upgrade_installed_path"), folder);
        QVERIFY(machine.userSetting("update/upgrade_refused").isEmpty());
        // Installed from the service's copy, never from the user's folder.
        QVERIFY(!machine.installerRuns().isEmpty());
        for (const QString &run : machine.installerRuns())
            QVERIFY2(!run.contains("upgrade_packages"), qPrintable(run));
        // The copy went after the success; its private folder with it.
        QTRY_COMPARE(copyFolders(), copyFoldersBefore);
        // The installed files, their folders and what the client wrote at
        // its start are the user's.
        QDirIterator made(machine.roaming + "/Programs", QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                          QDirIterator::Subdirectories);
        QStringList entries{machine.roaming + "/Programs"};
        while (made.hasNext())
            entries << made.next();
        for (const QString &entry : entries)
            QVERIFY2(QFileInfo(entry).ownerId() == user, qPrintable(entry));
    } else {
        QVERIFY(!machine.userSetting("update/upgrade_refused").isEmpty());
        QVERIFY(machine.installerRuns().isEmpty());
        QVERIFY(!QFile::exists(folder));
    }
    QVERIFY(!QFile::exists(userTemp + "/Upkeeper.exe.ran"));
}

void tst_UpgradeRoad::stopRelayedDuringThePause()
{
    ServiceFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.setSessions("1 disconnected alice user " + machine.profile.toUtf8() + "\n"));
    const QString statusRecord = machine.path() + "/status.record";
    QElapsedTimer timer;
    timer.start();
    QProcess scm;
    scm.setProcessChannelMode(QProcess::ForwardedChannels);
    scm.start(QStringLiteral(UPKEEPER_SCM), {"--record=" + statusRecord, "--stop-after-ms=200",
                                             QStringLiteral(UPKEEPER_PROGRAM)});
    QVERIFY(scm.waitForFinished(60000));
    QVERIFY2(timer.elapsed() < 4000, "the stop waited for the end of the 5-second pause");
    QCOMPARE(QString::fromUtf8(ServiceFixture::contentOf(statusRecord)),
             QString("2 0 0 0\n4 1 0 0\n3 0 0 4\n1 0 0 3\n"));
}

QTEST_GUILESS_MAIN(tst_UpgradeRoad)
#include "tst_UpgradeRoad.moc"
