// The old data folder through the real start of the process: the core's
// process object makes its log folder inside the data folder at once, so the
// old folder must be moved in before it, and nothing of it may be lost.
//
// The framework's test mode puts the application's own data location apart
// from the core data folder, as on systems where the two differ.

#include "app/start/ApplicationIdentity.h"
#include "app/start/ProcessEntry.h"
#include "commscore/CommsCore.h"
#include "tests/support/FileTree.h"

#include <QtTest>

class tst_StartMigration : public QObject
{
    Q_OBJECT

private slots:
    void oldDataFolderIsMovedBeforeTheCoreStarts();
};

void tst_StartMigration::oldDataFolderIsMovedBeforeTheCoreStarts()
{
    applyApplicationIdentity();
    const QString old = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString core = CommsCore::dataDirectory();
    QVERIFY(!old.isEmpty() && !core.isEmpty() && old != core);
    // The test home outlives a run: start from a fresh one.
    QVERIFY(QDir(core).removeRecursively());
    QVERIFY(QDir(old).removeRecursively());

    QVERIFY(FileTree::writeFile(old + "/profile/avatar.png", QByteArray(3000, '\x89')));
    QVERIFY(FileTree::writeFile(old + "/history/2026/calls.db", QByteArray(70000, 'c')));
    QVERIFY(FileTree::writeFile(old + "/.hidden", "kept"));
    QVERIFY(QDir().mkpath(old + "/empty"));
    const QMap<QString, QByteArray> oldContent = FileTree::snapshot(old);

    // A start that stops after its command-line operation: the whole process
    // entry runs, up to the event loop.
    char program[] = "lumeris";
    char operation[] = "--refresh-im-provider-gateway";
    char *argv[] = {program, operation, nullptr};
    int argc = 2;
    QCOMPARE(runProcess(argc, argv), 0);

    QVERIFY(!QFileInfo::exists(old));
    const QMap<QString, QByteArray> coreContent = FileTree::snapshot(core);
    for (auto it = oldContent.constBegin(); it != oldContent.constEnd(); ++it)
        QCOMPARE(coreContent.value(it.key(), "<missing>"), it.value());
    // The core's log folder came after, inside the moved folder.
    QVERIFY(QFileInfo(core + "/logs").isDir());
}

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    tst_StartMigration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startmigration.moc"
