// Whether the desktop's opener reports an address it could not hand on: the
// opener's exit status decides, and an opener that cannot start counts as
// none.

#include "platform/DesktopOpener.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class TestDesktopOpener : public QObject
{
    Q_OBJECT

private slots:
    void reportsWhatTheOpenerFound_data();
    void reportsWhatTheOpenerFound();
};

void TestDesktopOpener::reportsWhatTheOpenerFound_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("opened");

    // The opener's exit codes: 0 handed on, 3 no program for it, 4 failed.
    QTest::newRow("handed on") << "exit 0" << true;
    QTest::newRow("no browser") << "exit 3" << false;
    QTest::newRow("action failed") << "exit 4" << false;
    QTest::newRow("killed") << "kill -9 $$" << false;
    QTest::newRow("no opener program") << "" << false;
}

void TestDesktopOpener::reportsWhatTheOpenerFound()
{
    QFETCH(QString, script);
    QFETCH(bool, opened);

    QTemporaryDir folder;
    QString program = folder.filePath(QStringLiteral("missing-opener"));
    if (!script.isEmpty()) {
        program = folder.filePath(QStringLiteral("opener"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The address arrives as the one argument, whole.
        file.write("#!/bin/sh\n[ \"$#\" = 1 ] && [ \"$1\" = 'file:///help/index.html?context=a%26b' ] || exit 9\n");
        file.write(script.toUtf8() + "\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    DesktopOpener opener;
    opener.setProgram(program);
    QSignalSpy finished(&opener, &DesktopOpener::finished);
    QUrl page = QUrl::fromLocalFile(QStringLiteral("/help/index.html"));
    page.setQuery(QStringLiteral("context=a%26b"));
    opener.open(page);
    QVERIFY(finished.wait());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), opened);
    // Nothing more comes later (a start failure also ends the process).
    QTest::qWait(0);
    QCOMPARE(finished.count(), 1);
}

QTEST_GUILESS_MAIN(TestDesktopOpener)
#include "tst_DesktopOpener.moc"
