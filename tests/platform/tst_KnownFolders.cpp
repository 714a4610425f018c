#include "platform/KnownFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString qt(const std::string &path)
{
    return QString::fromStdString(path);
}

void setOrUnset(const char *name, const QByteArray &value, bool set)
{
    if (set)
        qputenv(name, value);
    else
        qunsetenv(name);
}

mode_t modeOf(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

} // namespace

class KnownFoldersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void dataFolders_data();
    void dataFolders();
    void tempFolderIsPrivate();
    void tempFolderRefusedWhenNotPrivate_data();
    void tempFolderRefusedWhenNotPrivate();
    void runtimeFolder_data();
    void runtimeFolder();
    void programDirectory();

private:
    QByteArray m_home;
    QByteArray m_dataHome;
    QByteArray m_tmp;
    QByteArray m_runtime;
};

void KnownFoldersTest::initTestCase()
{
    m_home = qgetenv("HOME");
    m_dataHome = qgetenv("XDG_DATA_HOME");
    m_tmp = qgetenv("TMPDIR");
    m_runtime = qgetenv("XDG_RUNTIME_DIR");
}

void KnownFoldersTest::cleanup()
{
    qputenv("HOME", m_home);
    setOrUnset("XDG_DATA_HOME", m_dataHome, !m_dataHome.isEmpty());
    setOrUnset("TMPDIR", m_tmp, !m_tmp.isEmpty());
    setOrUnset("XDG_RUNTIME_DIR", m_runtime, !m_runtime.isEmpty());
}

void KnownFoldersTest::dataFolders_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<bool>("dataHomeSet");
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QString>("expected");

    QTest::newRow("data home set") << QByteArray("/home/ann") << true << QByteArray("/srv/data")
                                   << QStringLiteral("/srv/data");
    QTest::newRow("trailing separators dropped") << QByteArray("/home/ann") << true
                                                 << QByteArray("/srv/data//")
                                                 << QStringLiteral("/srv/data");
    QTest::newRow("data home unset") << QByteArray("/home/ann") << false << QByteArray()
                                     << QStringLiteral("/home/ann/.local/share");
    QTest::newRow("data home empty") << QByteArray("/home/ann") << true << QByteArray()
                                     << QStringLiteral("/home/ann/.local/share");
    QTest::newRow("relative data home ignored") << QByteArray("/home/ann/") << true
                                                << QByteArray("data")
                                                << QStringLiteral("/home/ann/.local/share");
}

void KnownFoldersTest::dataFolders()
{
    QFETCH(QByteArray, home);
    QFETCH(bool, dataHomeSet);
    QFETCH(QByteArray, dataHome);
    QFETCH(QString, expected);

    qputenv("HOME", home);
    setOrUnset("XDG_DATA_HOME", dataHome, dataHomeSet);
    QCOMPARE(qt(KnownFolders::roamingAppDataPath()), expected);
    QCOMPARE(qt(KnownFolders::localAppDataPath()), expected);
}

void KnownFoldersTest::tempFolderIsPrivate()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    qputenv("TMPDIR", QFile::encodeName(base.path()) + '/');
    const QString expected = base.filePath(QStringLiteral("lumeris-%1").arg(::geteuid()));

    // A permissive umask must not leak into the folder's mode.
    const mode_t oldMask = ::umask(0);
    const QString path = qt(KnownFolders::userTempPath());
    ::umask(oldMask);

    QCOMPARE(path, expected);
    QCOMPARE(modeOf(path), mode_t(0700));
    // The second call finds the folder it made.
    QCOMPARE(qt(KnownFolders::userTempPath()), expected);
}

void KnownFoldersTest::tempFolderRefusedWhenNotPrivate_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("readable by the group") << QStringLiteral("group");
    QTest::newRow("writable by all") << QStringLiteral("world");
    QTest::newRow("symbolic link") << QStringLiteral("link");
    QTest::newRow("plain file") << QStringLiteral("file");
    QTest::newRow("owned by someone else") << QStringLiteral("foreign");
}

void KnownFoldersTest::tempFolderRefusedWhenNotPrivate()
{
    QFETCH(QString, kind);

    QTemporaryDir base;
    QVERIFY(base.isValid());
    qputenv("TMPDIR", QFile::encodeName(base.path()));
    const QString path = base.filePath(QStringLiteral("lumeris-%1").arg(::geteuid()));
    const QByteArray nativePath = QFile::encodeName(path);

    if (kind == QLatin1String("group") || kind == QLatin1String("world")
        || kind == QLatin1String("foreign")) {
        QVERIFY(QDir().mkdir(path));
        QCOMPARE(::chmod(nativePath.constData(), kind == QLatin1String("group") ? 0750 : 0777), 0);
        if (kind == QLatin1String("foreign")) {
            QCOMPARE(::chmod(nativePath.constData(), 0700), 0);
            if (::geteuid() != 0)
                QSKIP("Only root can give a folder to another user");
            QCOMPARE(::chown(nativePath.constData(), 65534, 65534), 0);
        }
    } else if (kind == QLatin1String("link")) {
        const QString target = base.filePath(QStringLiteral("target"));
        QVERIFY(QDir().mkdir(target));
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0700), 0);
        QVERIFY(QFile::link(target, path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QVERIFY(KnownFolders::userTempPath().empty());
    // Refused, not repaired.
    if (kind == QLatin1String("group"))
        QCOMPARE(modeOf(path), mode_t(0750));
}

void KnownFoldersTest::runtimeFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("runtimeUsed");

    QTest::newRow("private runtime folder") << QStringLiteral("private") << true;
    QTest::newRow("open runtime folder") << QStringLiteral("open") << false;
    QTest::newRow("missing runtime folder") << QStringLiteral("missing") << false;
    QTest::newRow("relative runtime folder") << QStringLiteral("relative") << false;
    QTest::newRow("unset") << QStringLiteral("unset") << false;
}

void KnownFoldersTest::runtimeFolder()
{
    QFETCH(QString, kind);
    QFETCH(bool, runtimeUsed);

    QTemporaryDir base;
    QVERIFY(base.isValid());
    qputenv("TMPDIR", QFile::encodeName(base.path()));
    const QString runtime = base.filePath(QStringLiteral("runtime"));
    if (kind == QLatin1String("private") || kind == QLatin1String("open")) {
        QVERIFY(QDir().mkdir(runtime));
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(),
                         kind == QLatin1String("private") ? 0700 : 0755),
                 0);
    }
    if (kind == QLatin1String("unset"))
        qunsetenv("XDG_RUNTIME_DIR");
    else if (kind == QLatin1String("relative"))
        qputenv("XDG_RUNTIME_DIR", "runtime");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

    const QString expected = runtimeUsed ? runtime : qt(KnownFolders::userTempPath());
    QVERIFY(!expected.isEmpty());
    QCOMPARE(qt(KnownFolders::userRuntimePath()), expected);
}

void KnownFoldersTest::programDirectory()
{
    QCOMPARE(qt(KnownFolders::programDirectory()), QCoreApplication::applicationDirPath());
}

QTEST_GUILESS_MAIN(KnownFoldersTest)
#include "tst_KnownFolders.moc"
