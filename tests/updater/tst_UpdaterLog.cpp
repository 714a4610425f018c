/*
 * Tests the updater's log: where it puts its file, how entries are formatted, separated and cut,
 * and when it refuses to write. UpdaterLog is one object for the whole process, so init gives each
 * test a new TMPDIR and the test then calls initialize, which picks the log file anew; write
 * appends to it. The tests build the expected paths themselves and read the file back from disk.
 * The format rows need no file, as they call the static format directly.
 */
#include "tests/updater/TestPlatform.h"
#include "updater/UpdaterLog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_UpdaterLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Has to stay the first test: QtTest runs slots in the order they are declared, and once a
    // later test has called initialize the shared log is no longer untouched.
    void writeBeforeInitializeCreatesNothing();
    void entriesStandOnLinesOfTheirOwn();
    void existingLogIsAppendedTo();
    void format_data();
    void format();
    void longMessageIsCut();
    void concurrentWritersKeepEntriesWhole();
    void linksAreRefused_data();
    void linksAreRefused();
    void foreignFolderIsRefused();

private:
    QString tempFolder() const { return m_tmp->path() + "/lumeris-" + QString::number(::geteuid()); }
    QString logFolder() const { return tempFolder() + "/lmrs_install_logs"; }
    QString logFile() const { return logFolder() + "/upkeeper.log"; }

    QByteArray m_baseTmp;
    QScopedPointer<QTemporaryDir> m_tmp;
};

void tst_UpdaterLog::initTestCase()
{
    m_baseTmp = qgetenv("TMPDIR");
}

void tst_UpdaterLog::init()
{
    m_tmp.reset();
    // It still names the previous test's folder, which is gone by now, and QTemporaryDir makes its
    // folder under TMPDIR; hence the starting value is put back first.
    qputenv("TMPDIR", m_baseTmp);
    m_tmp.reset(new QTemporaryDir);
    QVERIFY(m_tmp->isValid());
    qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
}

void tst_UpdaterLog::writeBeforeInitializeCreatesNothing()
{
    UpdaterLog::instance().write(L"nothing yet %d", 1);
    QVERIFY(!QFileInfo::exists(logFolder()));
}

void tst_UpdaterLog::entriesStandOnLinesOfTheirOwn()
{
    TestPlatform platform;
    platform.fixedTime = LocalTime{2026, 3, 7, 4, 5, 6};
    UpdaterLog &log = UpdaterLog::instance();
    log.initialize();

    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(logFolder()).constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_mode & 0777, mode_t(0700));

    log.write(L"value %d here", 3);
    log.write(L"two\nlines");
    // Each entry begins with a line end instead of ending with one, so the file starts with CR LF
    // and has none at its end. The line feed inside the second message becomes CR LF as well.
    QCOMPARE(contentOf(logFile()),
             QByteArray("\r\n2026-03-07 04:05:06 :value 3 here\r\n2026-03-07 04:05:06 :two\r\nlines"));
}

void tst_UpdaterLog::existingLogIsAppendedTo()
{
    QVERIFY(QDir().mkpath(logFolder()));
    QFile::setPermissions(tempFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(logFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("earlier entry");
    file.close();

    UpdaterLog::instance().initialize();
    UpdaterLog::instance().write(L"later entry");
    const QByteArray content = contentOf(logFile());
    // The old text has no line end; the CR LF that opens the new entry keeps the two apart.
    QVERIFY2(content.startsWith("earlier entry\r\n"), content.constData());
    QVERIFY(content.endsWith(" :later entry"));
}

void tst_UpdaterLog::format_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("expected");

    QTest::newRow("wide text") << "[%s]" << QVariantList{QString::fromUtf8("M\u00fcller \u4e2d")}
                               << QString::fromUtf8("[M\u00fcller \u4e2d]");
    QTest::newRow("several") << "%s=%d, %ld" << QVariantList{"a", 7, -8} << "a=7, -8";
    QTest::newRow("minus one") << "%d" << QVariantList{-1} << "-1";
    // The same int as in the row before: %u shows its 32 bits unsigned, 2^32 - 1.
    QTest::newRow("unsigned of minus one") << "%u" << QVariantList{-1} << "4294967295";
    QTest::newRow("hex") << "%x" << QVariantList{255} << "ff";
    QTest::newRow("zero padded") << "%.4d-%.2d" << QVariantList{7, 3} << "0007-03";
    QTest::newRow("widths") << "[%5d|%-3d|%05d]" << QVariantList{42, 1, -42} << "[   42|1  |-0042]";
    QTest::newRow("percent") << "100%% %d" << QVariantList{1} << "100% 1";
    QTest::newRow("missing argument") << "a %d b %s" << QVariantList{5} << "a 5 b %s";
    // The argument's own type wins over the conversion, so a wrong pair still gives readable text.
    QTest::newRow("text where a number is asked") << "%d" << QVariantList{"x"} << "x";
    // %f is copied as it stands and uses up no argument, so the 2 goes to %d.
    QTest::newRow("unknown conversion") << "%f %d" << QVariantList{2} << "%f 2";
    QTest::newRow("percent at the end") << "end %" << QVariantList{} << "end %";
}

void tst_UpdaterLog::format()
{
    QFETCH(QString, format);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, expected);

    std::vector<UpdaterLog::Argument> values;
    for (const QVariant &argument : arguments) {
        if (argument.type() == QVariant::String)
            values.emplace_back(wide(argument.toString()));
        else
            values.emplace_back(argument.toInt());
    }
    const std::wstring pattern = wide(format);
    QCOMPARE(QString::fromStdWString(UpdaterLog::format(pattern.c_str(), values)), expected);
}

void tst_UpdaterLog::longMessageIsCut()
{
    UpdaterLog::instance().initialize();
    const std::wstring message = std::wstring(5000, L'x');
    UpdaterLog::instance().write(L"%s", message);
    UpdaterLog::instance().write(L"after");

    // The file holds a line end, the long entry, a line end and the last entry: splitting gives a
    // lone CR, the long entry and the last one.
    const QList<QByteArray> entries = contentOf(logFile()).split('\n');
    QCOMPARE(entries.size(), 3);
    const QByteArray first = entries.at(1);
    QCOMPARE(first.mid(first.indexOf(" :") + 2).chopped(1), QByteArray(4095, 'x')); // CR of the next entry
    QVERIFY(entries.at(2).endsWith(" :after"));
}

void tst_UpdaterLog::concurrentWritersKeepEntriesWhole()
{
    UpdaterLog::instance().initialize();
    const int perThread = 300;
    auto writer = [perThread](const wchar_t *name) {
        for (int i = 0; i < perThread; ++i)
            UpdaterLog::instance().write(L"%s entry %d of a writer with a longer text", name, i);
    };
    std::thread first(writer, L"first");
    std::thread second(writer, L"second");
    first.join();
    second.join();

    const QList<QByteArray> lines = contentOf(logFile()).split('\n');
    // Two times 300 entries, plus the piece before the first entry's line end: 601.
    QCOMPARE(lines.size(), 2 * perThread + 1);
    // Every entry but the last has the CR of the next one at its end, so the CR is optional.
    const QRegularExpression entry(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d :(first|second) entry (\\d+) of a writer with a longer text\\r?$");
    // A name not yet seen starts at 0, the number of each writer's first entry. At the end each
    // count must be 300, so nothing was lost.
    QMap<QString, int> next;
    for (int i = 1; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = entry.match(QString::fromUtf8(lines.at(i)));
        QVERIFY2(match.hasMatch(), lines.at(i).constData());
        // Each writer's entries arrive whole and in its own order.
        QCOMPARE(match.captured(2).toInt(), next[match.captured(1)]++);
    }
    QCOMPARE(next.value("first"), perThread);
    QCOMPARE(next.value("second"), perThread);
}

void tst_UpdaterLog::linksAreRefused_data()
{
    QTest::addColumn<bool>("folderIsLink");
    QTest::newRow("log folder") << true;
    QTest::newRow("log file") << false;
}

void tst_UpdaterLog::linksAreRefused()
{
    QFETCH(bool, folderIsLink);
    QTemporaryDir elsewhere;
    // Bears the log's own file name, so that writing through a linked folder would land in this
    // file.
    const QString victim = elsewhere.path() + "/upkeeper.log";
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly));
    victimFile.write("keep");
    victimFile.close();

    QVERIFY(QDir().mkpath(tempFolder()));
    QFile::setPermissions(tempFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (folderIsLink) {
        QVERIFY(QFile::link(elsewhere.path(), logFolder()));
    } else {
        QVERIFY(QDir().mkpath(logFolder()));
        QVERIFY(QFile::link(victim, logFile()));
    }

    UpdaterLog::instance().initialize();
    UpdaterLog::instance().write(L"must not arrive");
    QCOMPARE(contentOf(victim), QByteArray("keep"));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"upkeeper.log"});
}

void tst_UpdaterLog::foreignFolderIsRefused()
{
    if (::geteuid() != 0)
        QSKIP("handing a folder to another account needs root");
    QVERIFY(QDir().mkpath(logFolder()));
    QFile::setPermissions(tempFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Only the log folder goes to the other account; its parent still belongs to this one.
    QCOMPARE(::chown(QFile::encodeName(logFolder()).constData(), 65534, 65534), 0);

    UpdaterLog::instance().initialize();
    // An empty path is how the log reports that it has no file to write to.
    QVERIFY(UpdaterLog::instance().logFilePath().empty());
    UpdaterLog::instance().write(L"must not arrive");
    QVERIFY(!QFileInfo::exists(logFile()));
}

QTEST_GUILESS_MAIN(tst_UpdaterLog)
#include "tst_UpdaterLog.moc"
