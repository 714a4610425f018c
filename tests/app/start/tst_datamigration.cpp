// Moving the old data folder into the core data folder: rename first, a
// complete copy otherwise, and the old data untouched whenever anything fails.

#include "app/start/DataDirectoryMigration.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/FileTree.h"

#include <QTest>

#include <unistd.h>

namespace {

using FileTree::readFile;
using FileTree::snapshot;

} // namespace

// Runs the migration on real folders in a temporary directory and compares snapshots of the trees
// taken before and after. init only sets the paths; a test that needs old data calls makeOldTree,
// which also records the reference snapshot. Where a test replaces the rename or the copy step, it
// does so before run(): a rename that returns false forces the copy route, and a replaced copy
// step counts, records or fails single files. The returned outcome is checked together with what
// is left on disk, since neither shows the other.
class tst_DataDirectoryMigration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void renamesTheOldFolderIntoPlace();
    void copiesWhenTheRenameFails();
    void failedCopyLeavesOldDataAndNoPartialCopy_data();
    void failedCopyLeavesOldDataAndNoPartialCopy();
    void symbolicLinksAreNotFollowed();
    void oldFolderThatIsALinkIsNotMoved_data();
    void oldFolderThatIsALinkIsNotMoved();
    void existingCoreFolderIsNotTouched();
    void missingOldFolderChangesNothing();

private:
    void makeOldTree();
    QStringList coreParentEntries() const;

    // Replaced by init for each test; the directory of the test before is deleted with its old
    // object.
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_old;
    QString m_core;
    // Filled by makeOldTree and not cleared by init, so only a test that has called makeOldTree
    // may compare against it.
    QMap<QString, QByteArray> m_oldContent;
};

void tst_DataDirectoryMigration::init()
{
    // Qt Test calls init before each data row too, so the rows of one test do not see each other's
    // folders.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_old = m_root->filePath("share/Kestrana/Lumeris-old");
    // Neither the core data folder nor its parents exist yet.
    m_core = m_root->filePath("roaming/Kestrana/Lumeris");
}

void tst_DataDirectoryMigration::makeOldTree()
{
    QVERIFY(FileTree::writeFile(m_old + "/settings.ini", "a=1\n"));
    QVERIFY(FileTree::writeFile(m_old + "/history/2026/calls.db", QByteArray(70000, 'c')));
    QVERIFY(FileTree::writeFile(m_old + "/.hidden", "secretless"));
    QVERIFY(QDir().mkpath(m_old + "/empty"));
    m_oldContent = snapshot(m_old);
    // The six entries are three files and the folders history, history/2026 and empty. The count
    // makes sure that hidden files and empty folders are part of the later comparisons.
    QCOMPARE(m_oldContent.size(), 6);
}

// Hidden and system entries are included so that a leftover partial copy shows up under whatever
// name it has. A parent that does not exist gives an empty list.
QStringList tst_DataDirectoryMigration::coreParentEntries() const
{
    return QDir(QFileInfo(m_core).absolutePath())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void tst_DataDirectoryMigration::renamesTheOldFolderIntoPlace()
{
    makeOldTree();
    DataDirectoryMigration migration(m_old, m_core);
    int copies = 0;
    // The step counts and then really copies, so a needless fall back to copying would still
    // succeed but be seen in the count.
    migration.setCopyFileStep([&copies](const QString &from, const QString &to) {
        ++copies;
        return DataDirectoryMigration::copyFile(from, to);
    });

    QCOMPARE(migration.run(), DataDirectoryMigration::Outcome::Renamed);

    QCOMPARE(copies, 0);
    QVERIFY(!QFileInfo::exists(m_old));
    QCOMPARE(snapshot(m_core), m_oldContent);
}

void tst_DataDirectoryMigration::copiesWhenTheRenameFails()
{
    makeOldTree();
    DataDirectoryMigration migration(m_old, m_core);
    // Every rename asked of this step is refused, yet the outcome must be Copied, so the copy
    // route cannot depend on the step succeeding.
    migration.setRenameStep([](const QString &, const QString &) { return false; });
    MemoryLogAppender log;

    QCOMPARE(migration.run(), DataDirectoryMigration::Outcome::Copied);

    QCOMPARE(snapshot(m_core), m_oldContent);
    QVERIFY(!QFileInfo::exists(m_old));
    // Nothing but the finished folder is left beside it.
    QCOMPARE(coreParentEntries(), QStringList{"Lumeris"});
    // A refused rename is not an error as long as the copy works: levels up to 3 are accepted
    // here, while a failed copy has to log at level 4.
    for (const LogEntry &entry : log.entries())
        QVERIFY2(entry.level < 4, qPrintable(entry.message));
}

// The failing file lies at the top, two folders down or behind a hidden name. Other files may have
// been copied before it, and those copies must be gone afterwards.
void tst_DataDirectoryMigration::failedCopyLeavesOldDataAndNoPartialCopy_data()
{
    QTest::addColumn<QString>("failingFile");
    QTest::newRow("first level") << "settings.ini";
    QTest::newRow("nested") << "calls.db";
    QTest::newRow("hidden") << ".hidden";
}

void tst_DataDirectoryMigration::failedCopyLeavesOldDataAndNoPartialCopy()
{
    QFETCH(QString, failingFile);
    makeOldTree();
    DataDirectoryMigration migration(m_old, m_core);
    migration.setRenameStep([](const QString &, const QString &) { return false; });
    migration.setCopyFileStep([failingFile](const QString &from, const QString &to) {
        // Only the name is compared, so "calls.db" matches history/2026/calls.db. Each name occurs
        // once in the tree, so one file fails per row.
        if (QFileInfo(from).fileName() == failingFile)
            return false;
        return DataDirectoryMigration::copyFile(from, to);
    });
    MemoryLogAppender log;

    QCOMPARE(migration.run(), DataDirectoryMigration::Outcome::Failed);

    QCOMPARE(snapshot(m_old), m_oldContent);
    QVERIFY(!QFileInfo::exists(m_core));
    // The list is empty both when the parent was never made and when it was made but holds
    // nothing; either is accepted.
    QVERIFY2(coreParentEntries().isEmpty(), qPrintable(coreParentEntries().join(", ")));
    bool errorLogged = false;
    // The entry must name the old folder, so that the log tells where the data still is.
    for (const LogEntry &entry : log.entries())
        errorLogged = errorLogged || (entry.level == 4 && entry.message.contains(m_old));
    QVERIFY(errorLogged);
}

void tst_DataDirectoryMigration::symbolicLinksAreNotFollowed()
{
    makeOldTree();
    const QString outside = m_root->filePath("outside");
    QVERIFY(FileTree::writeFile(outside + "/private.txt", "outside data"));
    QVERIFY(QFile::link(outside, m_old + "/linked-folder"));
    // symlink() stores the text as given, which makes this a relative link: it resolves against
    // the folder that holds it.
    QCOMPARE(::symlink("settings.ini", QFile::encodeName(m_old + "/relative-link").constData()), 0);

    DataDirectoryMigration migration(m_old, m_core);
    // Only the move of the old folder itself is refused. Any other rename goes to the real
    // function, so the copy route runs with working renames.
    migration.setRenameStep([this](const QString &from, const QString &to) {
        return from == m_old ? false : DataDirectoryMigration::renameEntry(from, to);
    });
    QStringList copied;
    migration.setCopyFileStep([&copied](const QString &from, const QString &to) {
        copied.append(from);
        return DataDirectoryMigration::copyFile(from, to);
    });

    QCOMPARE(migration.run(), DataDirectoryMigration::Outcome::Copied);

    const QFileInfo linkedFolder(m_core + "/linked-folder");
    QVERIFY(linkedFolder.isSymLink());
    QCOMPARE(linkedFolder.symLinkTarget(), QFileInfo(outside).canonicalFilePath());
    const QFileInfo relativeLink(m_core + "/relative-link");
    QVERIFY(relativeLink.isSymLink());
    // The old tree is gone by now, so this content can only come from settings.ini in the new
    // folder: the link was kept relative.
    QCOMPARE(readFile(relativeLink.filePath()), QByteArray("a=1\n"));
    // Searching the whole path also catches files reached through the link, such as
    // linked-folder/private.txt.
    for (const QString &from : qAsConst(copied))
        QVERIFY2(!from.contains("linked-folder") && !from.contains("relative-link"), qPrintable(from));
    // Removing the old tree did not reach through the link either.
    QVERIFY(!QFileInfo::exists(m_old));
    QCOMPARE(readFile(outside + "/private.txt"), QByteArray("outside data"));
}

// Both routes must refuse a linked old folder, so the refusal may not hang on whether renaming
// works.
void tst_DataDirectoryMigration::oldFolderThatIsALinkIsNotMoved_data()
{
    QTest::addColumn<bool>("renameWorks");
    QTest::newRow("rename") << true;
    QTest::newRow("copy") << false;
}

void tst_DataDirectoryMigration::oldFolderThatIsALinkIsNotMoved()
{
    QFETCH(bool, renameWorks);
    // The old location is a link to a folder elsewhere: moving it would make
    // the data folder a link to that folder.
    const QString elsewhere = m_root->filePath("elsewhere");
    QVERIFY(FileTree::writeFile(elsewhere + "/settings.ini", "a=1\n"));
    // Making a link does not create the folders above it, so the parent has to exist first.
    QVERIFY(QDir().mkpath(QFileInfo(m_old).absolutePath()));
    QVERIFY(QFile::link(elsewhere, m_old));
    const auto elsewhereBefore = snapshot(elsewhere);

    DataDirectoryMigration migration(m_old, m_core);
    if (!renameWorks)
        migration.setRenameStep([](const QString &, const QString &) { return false; });
    MemoryLogAppender log;

    QCOMPARE(migration.run(), DataDirectoryMigration::Outcome::Failed);

    // exists() follows links and is false for one whose target is missing, so a link at the new
    // place is asked for separately.
    QVERIFY(!QFileInfo(m_core).isSymLink());
    QVERIFY(!QFileInfo::exists(m_core));
    QVERIFY(QFileInfo(m_old).isSymLink());
    QCOMPARE(snapshot(elsewhere), elsewhereBefore);
    QVERIFY(!log.entries().isEmpty());
}

void tst_DataDirectoryMigration::existingCoreFolderIsNotTouched()
{
    makeOldTree();
    QVERIFY(FileTree::writeFile(m_core + "/current.ini", "b=2\n"));
    const auto coreBefore = snapshot(m_core);
    DataDirectoryMigration migration(m_old, m_core);
    int steps = 0;
    // Serves as both steps, so a single count shows whether either was tried.
    const auto countingFailure = [&steps](const QString &, const QString &) {
        ++steps;
        return false;
    };
    migration.setRenameStep(countingFailure);
    migration.setCopyFileStep(countingFailure);

    // Old data is present, but a core folder that already exists means there is nothing to move,
    // which is not a failure.
    QCOMPARE(migration.run(), DataDirectoryMigration::Outcome::NothingToDo);

    QCOMPARE(steps, 0);
    QCOMPARE(snapshot(m_old), m_oldContent);
    QCOMPARE(snapshot(m_core), coreBefore);
}

void tst_DataDirectoryMigration::missingOldFolderChangesNothing()
{
    DataDirectoryMigration migration(m_old, m_core);
    QCOMPARE(migration.run(), DataDirectoryMigration::Outcome::NothingToDo);
    // Not even the parent may appear: the old folder has to be looked for before any folder is
    // made.
    QVERIFY(!QFileInfo::exists(QFileInfo(m_core).absolutePath()));
}

QTEST_GUILESS_MAIN(tst_DataDirectoryMigration)
#include "tst_datamigration.moc"
