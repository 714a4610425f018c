// Copying a file or a directory tree: everything or nothing, never through a
// symbolic link, never into an existing folder.

#include "app/start/DirectoryCopier.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/FileTree.h"

#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using FileTree::readFile;
using FileTree::snapshot;

} // namespace

// Copies small trees within a temporary directory and compares snapshots of source, target and
// their surroundings. Most tests go through copyDirectoryRecursively; those that need a failure, a
// count or a race use a DirectoryCopier and replace its copy or directory step before calling
// copy(). init only sets the paths, so the source does not exist until a test makes it, as a tree
// with makeSourceTree or as a single file. Links, pipes and permissions are set up on the real
// file system, which ties these tests to a POSIX platform.
class tst_DirectoryCopier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copiesTheWholeTree();
    void existingDestinationIsNotTouched_data();
    void existingDestinationIsNotTouched();
    void fileSourceCopiesTheFile();
    void failedFileLeavesNoPartialTree_data();
    void failedFileLeavesNoPartialTree();
    void symbolicLinksAreRecreatedNotFollowed();
    void destinationInsideTheSourceIsRefused();
    void specialEntriesAreLeftOut();
    void folderPermissionsAreKept();
    void missingSourceOrParentFails();

private:
    void makeSourceTree();

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_source;
    QString m_target;
    // The reference for both sides: the target must equal it after a copy, and the source must
    // still equal it after a refused or failed one.
    QMap<QString, QByteArray> m_sourceContent;
};

void tst_DirectoryCopier::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_source = m_root->filePath("source");
    m_target = m_root->filePath("target");
}

void tst_DirectoryCopier::makeSourceTree()
{
    QVERIFY(FileTree::writeFile(m_source + "/settings.ini", "a=1\n"));
    QVERIFY(FileTree::writeFile(m_source + "/history/2026/calls.db", QByteArray(70000, 'c')));
    QVERIFY(FileTree::writeFile(m_source + "/.hidden", "hidden"));
    QVERIFY(QDir().mkpath(m_source + "/empty"));
    m_sourceContent = snapshot(m_source);
    // Three files and three folders. An entry that a test adds after this point is not in the
    // reference snapshot.
    QCOMPARE(m_sourceContent.size(), 6);
}

void tst_DirectoryCopier::copiesTheWholeTree()
{
    makeSourceTree();
    MemoryLogAppender log;

    // A trailing separator names the same destination.
    QVERIFY(copyDirectoryRecursively(m_source, m_target + "/"));

    QCOMPARE(snapshot(m_target), m_sourceContent);
    // Moving the files would satisfy the check of the target, so the source is compared as well.
    QCOMPARE(snapshot(m_source), m_sourceContent);
    // An ordinary copy may log details but nothing at level 3 or above.
    for (const LogEntry &entry : log.entries())
        QVERIFY2(entry.level < 3, qPrintable(entry.message));
}

// The rows combine two questions: whether the destination is a real folder or a link to one, and
// whether it is there from the start or turns up during the copy.
void tst_DirectoryCopier::existingDestinationIsNotTouched_data()
{
    QTest::addColumn<bool>("asLink");
    QTest::addColumn<bool>("appearsMeanwhile"); // between the check and the making of the folder
    QTest::newRow("folder") << false << false;
    QTest::newRow("link to a folder") << true << false;
    QTest::newRow("folder made meanwhile") << false << true;
    QTest::newRow("link made meanwhile") << true << true;
}

void tst_DirectoryCopier::existingDestinationIsNotTouched()
{
    QFETCH(bool, asLink);
    QFETCH(bool, appearsMeanwhile);
    makeSourceTree();
    const QString existing = m_root->filePath("existing");
    QVERIFY(FileTree::writeFile(existing + "/mine.txt", "keep"));
    // The place where mine.txt ends up: a link leaves the folder at "existing", while the other
    // case renames it to the target path.
    const QString realTarget = asLink ? existing : m_target;
    // Taken before the folder is moved. Snapshots of different roots can be compared, as the other
    // tests do with source and target.
    const auto before = snapshot(existing);
    auto putInPlace = [&] {
        return asLink ? QFile::link(existing, m_target) : QDir().rename(existing, m_target);
    };
    if (!appearsMeanwhile)
        QVERIFY(putInPlace());

    DirectoryCopier copier;
    if (appearsMeanwhile) {
        // The destination appears just before the real makeDirectory runs, which must then fail on
        // the existing entry instead of accepting it as its own.
        copier.setMakeDirectoryStep([&](const QString &path) {
            // Another program is quicker.
            return putInPlace() && DirectoryCopier::makeDirectory(path);
        });
    }
    int copies = 0;
    // This step claims success without writing anything, so the count alone tells whether copying
    // into the foreign folder was begun.
    copier.setCopyFileStep([&copies](const QString &, const QString &) {
        ++copies;
        return true;
    });
    QVERIFY(!copier.copy(m_source, m_target));

    QCOMPARE(copies, 0);
    QCOMPARE(snapshot(realTarget), before);
    // A link must still be a link afterwards, and a folder still a folder.
    QCOMPARE(QFileInfo(m_target).isSymLink(), asLink);
}

// makeSourceTree is not called here, so the source path names a plain file.
void tst_DirectoryCopier::fileSourceCopiesTheFile()
{
    QVERIFY(FileTree::writeFile(m_source, "single file"));
    QVERIFY(copyDirectoryRecursively(m_source, m_target));
    QCOMPARE(readFile(m_target), QByteArray("single file"));

    // As QFile::copy: an existing file is not replaced.
    QVERIFY(FileTree::writeFile(m_source, "changed"));
    // The source now reads "changed", so an overwritten target would be noticed in the next line.
    QVERIFY(!copyDirectoryRecursively(m_source, m_target));
    QCOMPARE(readFile(m_target), QByteArray("single file"));
}

void tst_DirectoryCopier::failedFileLeavesNoPartialTree_data()
{
    QTest::addColumn<QString>("failingFile");
    QTest::newRow("first level") << "settings.ini";
    QTest::newRow("nested") << "calls.db";
    QTest::newRow("hidden") << ".hidden";
}

void tst_DirectoryCopier::failedFileLeavesNoPartialTree()
{
    QFETCH(QString, failingFile);
    makeSourceTree();
    DirectoryCopier copier;
    copier.setCopyFileStep([failingFile](const QString &from, const QString &to) {
        // Refuses one file by its name alone and lets the others be copied for real, so there can
        // be a partial tree to remove.
        if (QFileInfo(from).fileName() == failingFile)
            return false;
        return DirectoryCopier::copyFile(from, to);
    });

    QVERIFY(!copier.copy(m_source, m_target));

    QVERIFY(!QFileInfo::exists(m_target));
    QCOMPARE(snapshot(m_source), m_sourceContent);
    // Only the source may be left in the root, hidden entries included, so a partial copy under
    // another name would be found too.
    QCOMPARE(QDir(m_root->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"source"});
}

void tst_DirectoryCopier::symbolicLinksAreRecreatedNotFollowed()
{
    makeSourceTree();
    const QString outside = m_root->filePath("outside");
    QVERIFY(FileTree::writeFile(outside + "/private.txt", "outside data"));
    QVERIFY(QFile::link(outside, m_source + "/linked-folder"));
    QCOMPARE(::symlink("settings.ini", QFile::encodeName(m_source + "/relative-link").constData()), 0);
    // The target "gone" does not exist. exists() would report false for such a link even if it was
    // copied, so the check below asks isSymLink().
    QCOMPARE(::symlink("gone", QFile::encodeName(m_source + "/dangling").constData()), 0);

    DirectoryCopier copier;
    QStringList copied;
    copier.setCopyFileStep([&copied](const QString &from, const QString &to) {
        copied.append(from);
        return DirectoryCopier::copyFile(from, to);
    });
    QVERIFY(copier.copy(m_source, m_target));

    const QFileInfo linkedFolder(m_target + "/linked-folder");
    QVERIFY(linkedFolder.isSymLink());
    QCOMPARE(linkedFolder.symLinkTarget(), QFileInfo(outside).canonicalFilePath());
    QVERIFY(QFileInfo(m_target + "/relative-link").isSymLink());
    QCOMPARE(readFile(m_target + "/relative-link"), QByteArray("a=1\n"));
    QVERIFY(QFileInfo(m_target + "/dangling").isSymLink());
    // The three are settings.ini, calls.db and .hidden: neither folders nor links may go through
    // the step for files.
    QCOMPARE(copied.size(), 3);
    for (const QString &from : qAsConst(copied))
        QVERIFY2(!from.contains("link") && !from.contains("dangling"), qPrintable(from));

    // A source that is itself a link is copied as the link.
    const QString linkCopy = m_root->filePath("link-copy");
    QVERIFY(copyDirectoryRecursively(m_source + "/linked-folder", linkCopy));
    QVERIFY(QFileInfo(linkCopy).isSymLink());
    QCOMPARE(QFileInfo(outside).isDir(), true);
    // The one entry is private.txt: copying the link neither added to the folder outside nor took
    // from it.
    QCOMPARE(snapshot(outside).size(), 1);

    // Removing a copy does not reach through its links.
    QVERIFY(DirectoryCopier::removeTree(m_target));
    // Here the path to remove is itself a link, so the link has to go while the folder behind it
    // stays.
    QVERIFY(DirectoryCopier::removeTree(linkCopy));
    QVERIFY(!QFileInfo::exists(m_target));
    QCOMPARE(readFile(outside + "/private.txt"), QByteArray("outside data"));
}

// A copy placed inside its own source could keep meeting its own output. One destination is a
// direct child and the other lies deeper, so comparing only the immediate parent would not be
// enough.
void tst_DirectoryCopier::destinationInsideTheSourceIsRefused()
{
    makeSourceTree();
    MemoryLogAppender log;
    QVERIFY(!copyDirectoryRecursively(m_source, m_source + "/history/copy"));
    QVERIFY(!copyDirectoryRecursively(m_source, m_source + "/copy"));
    // Nothing was added to the source, so the refusal comes before any folder is made.
    QCOMPARE(snapshot(m_source), m_sourceContent);
    QCOMPARE(log.entriesContaining("lies inside the source").size(), 2);
}

void tst_DirectoryCopier::specialEntriesAreLeftOut()
{
    makeSourceTree();
    // A pipe would block whoever reads it.
    QCOMPARE(::mkfifo(QFile::encodeName(m_source + "/history/pipe").constData(), 0600), 0);
    MemoryLogAppender log;

    QVERIFY(copyDirectoryRecursively(m_source, m_target));

    // The reference was taken before the pipe was made, so equality means that the pipe is missing
    // and everything else is there.
    QCOMPARE(snapshot(m_target), m_sourceContent);
    QCOMPARE(log.entriesContaining("Special entry left out").size(), 1);
    // Inside a tree a pipe is skipped and the copy succeeds; as the source itself it leaves
    // nothing to copy, and the call fails.
    QVERIFY(!copyDirectoryRecursively(m_source + "/history/pipe", m_root->filePath("pipe-copy")));
    QVERIFY(!QFileInfo::exists(m_root->filePath("pipe-copy")));
}

void tst_DirectoryCopier::folderPermissionsAreKept()
{
    makeSourceTree();
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::ExeGroup;
    QVERIFY(QFile::setPermissions(m_source, ownerOnly));
    // Without write permission an ordinary user cannot create entries in a folder, so the copy may
    // get these permissions only after it has been filled.
    QVERIFY(QFile::setPermissions(m_source + "/history", readOnly));

    QVERIFY(copyDirectoryRecursively(m_source, m_target));

    // The mask keeps the nine owner, group and other bits. Qt also reports separate bits for the
    // current user, which would upset a plain comparison.
    const QFile::Permissions mask = ownerOnly | QFile::ReadGroup | QFile::WriteGroup
        | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(m_target).permissions() & mask, ownerOnly);
    QCOMPARE(QFileInfo(m_target + "/history").permissions() & mask, readOnly);
    // The read-only folder still received its contents.
    QCOMPARE(snapshot(m_target), m_sourceContent);
    // Deleting entries needs write permission on their folder, so it is given back for the removal
    // of the temporary directory.
    QVERIFY(QFile::setPermissions(m_source + "/history", ownerOnly));
    QVERIFY(QFile::setPermissions(m_target + "/history", ownerOnly));
}

void tst_DirectoryCopier::missingSourceOrParentFails()
{
    // makeSourceTree has not run yet, so there is no source at this point.
    QVERIFY(!copyDirectoryRecursively(m_source, m_target));
    QVERIFY(!QFileInfo::exists(m_target));

    makeSourceTree();
    QVERIFY(!copyDirectoryRecursively(m_source, m_root->filePath("no/such/parent/target")));
    // Missing parents are not created on the way: even the first of them, "no", must be absent
    // after the failure.
    QVERIFY(!QFileInfo::exists(m_root->filePath("no")));
    QVERIFY(!copyDirectoryRecursively(QString(), m_target));
    QVERIFY(!copyDirectoryRecursively(m_source, QString()));
}

// Files and folders need no GUI, so a core application object is enough.
QTEST_GUILESS_MAIN(tst_DirectoryCopier)
#include "tst_directorycopy.moc"
