// File locks: what excludes what, and what lies at the path afterwards.

#include "platform/FileLock.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

// Every test makes its own temporary folder and sets FileLock objects against each other on one
// path inside it. A lock belongs to the object that took it, not to the process, so no second
// process is needed.
class FileLockTest : public QObject
{
    Q_OBJECT

private slots:
    void locksExcludeEachOther_data();
    void locksExcludeEachOther();
    void unlockFreesAtOnce();
    void linkIsReplacedNotFollowed();
    void missingFolderFails();
};

namespace {

// Gives the path in the file system's own encoding, so that the same bytes can go to FileLock and
// to the POSIX calls that check the result.
std::string pathIn(const QTemporaryDir &folder, const char *name)
{
    return QFile::encodeName(folder.filePath(QString::fromLatin1(name))).toStdString();
}

} // namespace

void FileLockTest::locksExcludeEachOther_data()
{
    QTest::addColumn<bool>("firstExclusive");
    QTest::addColumn<bool>("secondExclusive");
    QTest::addColumn<bool>("secondLocks");

    QTest::newRow("exclusive, exclusive") << true << true << false;
    QTest::newRow("exclusive, shared") << true << false << false;
    QTest::newRow("shared, exclusive") << false << true << false;
    QTest::newRow("shared, shared") << false << false << true;
}

// Two objects of one process exclude each other as two processes do.
void FileLockTest::locksExcludeEachOther()
{
    QFETCH(bool, firstExclusive);
    QFETCH(bool, secondExclusive);
    QFETCH(bool, secondLocks);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string path = pathIn(folder, "a.lock");
    FileLock first;
    QCOMPARE(first.lock(path, firstExclusive), FileLock::Result::Locked);
    FileLock second;
    // The refused lock comes back at once with HeldElsewhere and does not wait for the holder;
    // waiting would hang here, as the holder is in the same thread.
    QCOMPARE(second.lock(path, secondExclusive),
             secondLocks ? FileLock::Result::Locked : FileLock::Result::HeldElsewhere);
    QCOMPARE(second.isLocked(), secondLocks);
    QVERIFY(first.isLocked());

    struct stat info;
    QCOMPARE(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits. What is left must be read and write for the owner alone,
    // for shared locks as well.
    QCOMPARE(int(info.st_mode & 0777), 0600);
}

void FileLockTest::unlockFreesAtOnce()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string path = pathIn(folder, "a.lock");
    // Declared outside the block so that it outlives the first lock and can try the path again
    // afterwards.
    FileLock second;
    {
        FileLock first;
        QCOMPARE(first.lock(path), FileLock::Result::Locked);
        QCOMPARE(second.lock(path), FileLock::Result::HeldElsewhere);
        first.unlock();
        QVERIFY(!first.isLocked());
        QCOMPARE(second.lock(path), FileLock::Result::Locked);
        second.unlock();
        // An unlocked object can be used again. It is left locked on purpose here, so that its
        // destructor has to free the lock.
        QCOMPARE(first.lock(path), FileLock::Result::Locked);
    }
    // Gone with its object; the file stays.
    QCOMPARE(second.lock(path), FileLock::Result::Locked);
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("a.lock"))));
}

void FileLockTest::linkIsReplacedNotFollowed()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string target = pathIn(folder, "target");
    const std::string path = pathIn(folder, "a.lock");
    // The target does not exist. Opening the path through the link would create it, which the last
    // check would notice.
    QCOMPARE(::symlink(target.c_str(), path.c_str()), 0);

    FileLock lock;
    QCOMPARE(lock.lock(path), FileLock::Result::Locked);
    struct stat info;
    // lstat() describes what lies at the path itself, where stat() would follow a link. A regular
    // file here means that the link is gone.
    QCOMPARE(::lstat(path.c_str(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    QVERIFY(!QFileInfo::exists(QFile::decodeName(target.c_str())));
}

void FileLockTest::missingFolderFails()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FileLock lock;
    // The folder is not created on the way. Failed, with the cause in error(), is kept apart from
    // HeldElsewhere, where trying again later can help.
    QCOMPARE(lock.lock(pathIn(folder, "missing/a.lock")), FileLock::Result::Failed);
    QCOMPARE(lock.error(), ENOENT);
    QVERIFY(!lock.isLocked());
}

QTEST_GUILESS_MAIN(FileLockTest)
#include "tst_FileLock.moc"
