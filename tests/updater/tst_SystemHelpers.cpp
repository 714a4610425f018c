/*
 * Tests the free helper functions that find folders, recognise a 64-bit Windows, and read and
 * write ini files and the registry. initTestCase points the simulated system folder and the
 * registry into one temporary folder, which the tests then share, so each test uses keys and files
 * of its own. Where a result depends on the system, a TestPlatform supplies the version, the
 * architecture or a failing lookup; elsewhere the helpers run against the platform in place.
 * Data-driven tests pair a _data slot, which fills the rows, with the slot that checks one row.
 */
#include "tests/updater/TestPlatform.h"
#include "updater/IniText.h"
#include "updater/SystemHelpers.h"
#include "updater/UpdaterLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using Root = Registry::Root;
// Lets QtTest store a Root in a test data column, as registryViews_data does. The macro has to
// stand at global scope.
Q_DECLARE_METATYPE(Registry::Root)

namespace {

std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

QString qt(const std::wstring &text)
{
    return QString::fromStdWString(text);
}

// Gives an empty array for a file that cannot be opened, so a missing file and an empty one look
// alike to the caller.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class tst_SystemHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folders();
    void applicationSettingPathNeedsTheRoamingFolder();
    void systemFolderLongerThanTheBufferIsEmpty();
    void isWindows64Bit_data();
    void isWindows64Bit();
    void readIniValue_data();
    void readIniValue();
    void writeIniKeepsOtherLines_data();
    void writeIniKeepsOtherLines();
    void iniWriteReadsBack();
    void registryViews_data();
    void registryViews();
    void registryValueLimits();
    void writeStringInRegistry();

private:
    QTemporaryDir m_dir;
};

void tst_SystemHelpers::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("UPKEEPER_SIMULATION_DIR", QFile::encodeName(m_dir.path() + "/simulation"));
    qputenv("LUMERIS_REGISTRY_DIR", QFile::encodeName(m_dir.path() + "/registry"));
    UpdaterLog::instance().initialize();
}

void tst_SystemHelpers::folders()
{
    const QString programFolder = QCoreApplication::applicationDirPath() + "/";
    QCOMPARE(qt(getModuleDirectory()), programFolder);

    // TMPDIR and XDG_DATA_HOME are taken from the environment the test runs in, not set here. The
    // user id in the name gives each account a folder of its own.
    const QString temp = QDir(qEnvironmentVariable("TMPDIR")).absoluteFilePath("lumeris-" + QString::number(::geteuid()))
        + "/";
    QCOMPARE(qt(getTempFolder()), temp);
    QVERIFY(directoryExists(getTempFolder()));
    QVERIFY(!directoryExists(getTempFolder() + L"missing"));
    QVERIFY(!directoryExists(wide(QCoreApplication::applicationFilePath())));

    QCOMPARE(qt(getFolderPath(26)), qEnvironmentVariable("XDG_DATA_HOME"));
    QVERIFY(getFolderPath(12345).empty());
    QCOMPARE(qt(getApplicationSettingPath()),
             qEnvironmentVariable("XDG_DATA_HOME") + "\\Kestrana\\Lumeris\\application_setting.ini");
    QCOMPARE(qt(getSystemFolder()), m_dir.path() + "/simulation/System32");
}

void tst_SystemHelpers::applicationSettingPathNeedsTheRoamingFolder()
{
    TestPlatform platform;
    platform.folderPathFails = true;
    // Without the folder the result must be empty, not just the fixed tail, which would name a
    // different place.
    QVERIFY(getApplicationSettingPath().empty());
}

void tst_SystemHelpers::systemFolderLongerThanTheBufferIsEmpty()
{
    const QByteArray saved = qgetenv("UPKEEPER_SIMULATION_DIR");
    // One slash and 260 letters are already 261 characters before System32 is added. The result
    // must be empty rather than cut short, as a cut path names another folder.
    qputenv("UPKEEPER_SIMULATION_DIR", "/" + QByteArray(260, 's'));
    QVERIFY(getSystemFolder().empty());
    // The variable is process-wide, so later tests need the old value back.
    qputenv("UPKEEPER_SIMULATION_DIR", saved);
}

void tst_SystemHelpers::isWindows64Bit_data()
{
    QTest::addColumn<uint>("version");         // 0: the version cannot be read
    QTest::addColumn<int>("nativeArchitecture"); // -1: no native call
    QTest::addColumn<int>("architecture");
    QTest::addColumn<bool>("expected");

    QTest::newRow("x64") << 10u << 9 << 0 << true;
    QTest::newRow("x64, version 6") << 6u << 9 << 0 << true;
    // Version 5 gives false although both architectures say x64. In the last row a version of 0
    // does the same.
    QTest::newRow("x64, version 5") << 5u << 9 << 9 << false;
    QTest::newRow("64-bit ARM") << 10u << 12 << 12 << false;
    QTest::newRow("x86") << 10u << 0 << 0 << false;
    // Without the native call the plain architecture is used instead, so the same -1 gives true
    // with 9 and false with 0.
    QTest::newRow("no native call, x64") << 10u << -1 << 9 << true;
    QTest::newRow("no native call, x86") << 10u << -1 << 0 << false;
    QTest::newRow("no version") << 0u << 9 << 9 << false;
}

void tst_SystemHelpers::isWindows64Bit()
{
    QFETCH(uint, version);
    QFETCH(int, nativeArchitecture);
    QFETCH(int, architecture);
    QFETCH(bool, expected);
    TestPlatform platform;
    platform.version = version;
    platform.nativeArchitecture = nativeArchitecture;
    platform.architecture = architecture;
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside the class.
    QCOMPARE(::isWindows64Bit(), expected);
}

void tst_SystemHelpers::readIniValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QByteArray file = "; comment\r\n[General]\r\nlang=en\r\n\r\n[Update]\r\n  Version = 1.2.3 \r\n"
                            "path=\"C:\\a b\\\"\r\nempty=\r\nurl=https://x.example/?a=b=c\r\n[other]\r\nVersion=9\r\n";
    QTest::newRow("plain") << file << "General" << "lang" << "en";
    QTest::newRow("names ignore case, blanks trimmed") << file << "update" << "VERSION" << "1.2.3";
    // The backslash before the closing quote is kept as an ordinary character, not read as an
    // escape.
    QTest::newRow("quotes dropped") << file << "Update" << "path" << "C:\\a b\\";
    QTest::newRow("empty value") << file << "Update" << "empty" << "";
    QTest::newRow("equals signs in the value") << file << "Update" << "url" << "https://x.example/?a=b=c";
    QTest::newRow("same key in another section") << file << "other" << "version" << "9";
    // A missing key reads the same as an empty value, so callers cannot tell the two apart.
    QTest::newRow("missing key") << file << "General" << "version" << "";
    QTest::newRow("missing section") << file << "nothing" << "lang" << "";
    QTest::newRow("line feeds only") << QByteArray("[s]\nk=v\n") << "s" << "k" << "v";
    QTest::newRow("no file") << QByteArray() << "s" << "k" << "";
    // Of 300 characters the first 259 remain. An over-long registry string is refused instead, as
    // registryValueLimits shows.
    QTest::newRow("cut at 259") << "[s]\nk=" + QByteArray(300, 'v') << "s" << "k" << QString(259, 'v');
    QTest::newRow("UTF-8") << QByteArray("[s]\nk=M\xc3\xbcller\n") << "s" << "k" << QString::fromUtf8("M\u00fcller");
}

void tst_SystemHelpers::readIniValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString path = m_dir.path() + "/read.ini";
    // Takes away the file of the row before. The "no file" row has a null array, not merely an
    // empty one, and so leaves the path without a file.
    QFile::remove(path);
    if (!content.isNull())
        QVERIFY(writeFile(path, content));
    QCOMPARE(qt(::readIniValue(wide(path), wide(section), wide(key))), expected);
}

void tst_SystemHelpers::writeIniKeepsOtherLines_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    const QString file = "; keep me\r\n[update]\r\nversion=1\r\nother = x\r\n\r\n[loginWindow]\r\nx=5\r\n";
    // The key line is rewritten in place with the caller's spelling, Version, while the section
    // header keeps its own, [update].
    QTest::newRow("replace, other case")
        << file << "UPDATE" << "Version" << "2"
        << "; keep me\r\n[update]\r\nVersion=2\r\nother = x\r\n\r\n[loginWindow]\r\nx=5\r\n";
    // The new line goes after the last entry and before the blank line, so the gap between the
    // sections stays.
    QTest::newRow("add to the section before the blank line")
        << file << "update" << "new" << "a=b"
        << "; keep me\r\n[update]\r\nversion=1\r\nother = x\r\nnew=a=b\r\n\r\n[loginWindow]\r\nx=5\r\n";
    QTest::newRow("add to the last section") << file << "loginWindow" << "y" << "7" << file + "y=7\r\n";
    QTest::newRow("new section") << file << "fresh" << "k" << "v" << file + "[fresh]\r\nk=v\r\n";
    QTest::newRow("empty file") << "" << "s" << "k" << "v" << "[s]\r\nk=v\r\n";
    // New lines follow the line ends found in the text; an empty text gets CR LF.
    QTest::newRow("line feeds stay line feeds") << "[s]\nk=1\n" << "s" << "j" << "2" << "[s]\nk=1\nj=2\n";
    QTest::newRow("no final line end") << "[s]\r\nk=1" << "s" << "j" << "2" << "[s]\r\nk=1\r\nj=2\r\n";
    // A lone carriage return ends the last line; the value before it stays as it was.
    QTest::newRow("last line ends in a lone CR, new section")
        << "[other]\r\nk2=v\r" << "s" << "k" << "1" << "[other]\r\nk2=v\r\n[s]\r\nk=1\r\n";
    QTest::newRow("last line ends in a lone CR, same section")
        << "[s]\r\nk2=v\r" << "s" << "k" << "1" << "[s]\r\nk2=v\r\nk=1\r\n";
    QTest::newRow("same key elsewhere untouched") << "[a]\r\nk=1\r\n[b]\r\nk=2\r\n" << "b" << "K" << "3"
                                                  << "[a]\r\nk=1\r\n[b]\r\nK=3\r\n";
}

void tst_SystemHelpers::writeIniKeepsOtherLines()
{
    QFETCH(QString, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(qt(IniText::withValue(wide(content), wide(section), wide(key), wide(value))), expected);
}

void tst_SystemHelpers::iniWriteReadsBack()
{
    Platform &platform = Platform::current();
    const QString path = m_dir.path() + "/write.ini";
    QVERIFY(writeFile(path, "[General]\r\nkeep=1\r\n"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(platform.writeProfileString(wide(path), L"update", L"version", L"3.0"));
    // Differs from the first write only in case and value, so it has to replace that line and not
    // add a second.
    QVERIFY(platform.writeProfileString(wide(path), L"Update", L"Version", L"3.1"));
    QCOMPARE(contentOf(path), QByteArray("[General]\r\nkeep=1\r\n[update]\r\nVersion=3.1\r\n"));
    QCOMPARE(qt(::readIniValue(wide(path), L"UPDATE", L"version")), QString("3.1"));
    // Owner-only rights must survive the rewrite. Qt reports the current user's access in the User
    // flags as well, hence four flags for the two that were set.
    QCOMPARE(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // The pattern would also match a temporary file left beside the target.
    QCOMPARE(QDir(m_dir.path()).entryList({"write.ini*"}, QDir::Files), QStringList{"write.ini"});

    const QString fresh = m_dir.path() + "/sub\\fresh.ini";
    QVERIFY(QDir().mkpath(m_dir.path() + "/sub"));
    QVERIFY(platform.writeProfileString(wide(fresh), L"s", L"k", L"v"));
    QCOMPARE(contentOf(m_dir.path() + "/sub/fresh.ini"), QByteArray("[s]\r\nk=v\r\n"));
}

void tst_SystemHelpers::registryViews_data()
{
    QTest::addColumn<Registry::Root>("root");
    QTest::addColumn<uint>("viewFlag");
    QTest::addColumn<QString>("expected");

    QTest::newRow("machine, own view") << Root::LocalMachine << 0u << "32-bit entry";
    QTest::newRow("machine, 32-bit view") << Root::LocalMachine << 0x200u << "32-bit entry";
    QTest::newRow("machine, 64-bit view") << Root::LocalMachine << 0x100u << "64-bit entry";
    // The user root is not split by view, so both flags reach the one entry.
    QTest::newRow("user, own view") << Root::CurrentUser << 0u << "user entry";
    QTest::newRow("user, 64-bit view") << Root::CurrentUser << 0x100u << "user entry";
}

void tst_SystemHelpers::registryViews()
{
    QFETCH(Registry::Root, root);
    QFETCH(uint, viewFlag);
    QFETCH(QString, expected);
    using View = Registry::View;
    // Plants the 32-bit entry by its full path under WOW6432Node. The read below does not name
    // that node; the view flag, or its absence, has to lead there.
    QVERIFY(Registry::setString(Root::LocalMachine, View::Bits64, "Software\\WOW6432Node\\Kestrana\\Test", "Where",
                                "32-bit entry"));
    QVERIFY(Registry::setString(Root::LocalMachine, View::Bits64, "Software\\Kestrana\\Test", "Where",
                                "64-bit entry"));
    QVERIFY(Registry::setString(Root::CurrentUser, View::Bits64, "Software\\Kestrana\\Test", "Where", "user entry"));

    std::wstring value = L"stale";
    QVERIFY(readRegistryValue(root, L"Software\\Kestrana\\Test", L"where", viewFlag, &value));
    QCOMPARE(qt(value), expected);
}

void tst_SystemHelpers::registryValueLimits()
{
    using View = Registry::View;
    const std::string key = "Software\\Kestrana\\Limits";
    QVERIFY(Registry::setString(Root::CurrentUser, View::Bits64, key, "fits", std::string(259, 'a')));
    // One character over the limit: 259 fit, 260 are refused, and the caller's string is cleared,
    // not filled with a part.
    QVERIFY(Registry::setString(Root::CurrentUser, View::Bits64, key, "long", std::string(260, 'a')));
    // A number is not turned into digits. 0x31 is the character code of 1, so its bytes read as
    // text give "1" and not "49".
    QVERIFY(Registry::setDword(Root::CurrentUser, View::Bits64, key, "number", 0x31));

    std::wstring value = L"stale";
    QVERIFY(readRegistryValue(Root::CurrentUser, L"Software\\Kestrana\\Limits", L"fits", 0, &value));
    QCOMPARE(value.size(), std::size_t(259));
    QVERIFY(!readRegistryValue(Root::CurrentUser, L"Software\\Kestrana\\Limits", L"long", 0, &value));
    QVERIFY(value.empty());
    QVERIFY(readRegistryValue(Root::CurrentUser, L"Software\\Kestrana\\Limits", L"number", 0, &value));
    QCOMPARE(qt(value), QString("1"));
    value = L"stale";
    QVERIFY(!readRegistryValue(Root::CurrentUser, L"Software\\Kestrana\\Missing", L"fits", 0, &value));
    QVERIFY(value.empty());
    QVERIFY(!readRegistryValue(Root::CurrentUser, L"Software\\Kestrana\\Limits", L"missing", 0));
}

void tst_SystemHelpers::writeStringInRegistry()
{
    using View = Registry::View;
    // The helper writes into existing keys only, so the key is made first. The last check names no
    // view and gets this same 32-bit key, so its failure comes from the rights and not from a
    // missing key.
    QVERIFY(Registry::createKey(Root::LocalMachine, View::Bits64, "Software\\WOW6432Node\\Kestrana\\Run"));
    // One mask carries both the write rights and the view, 0x200 being the 32-bit flag used in
    // registryViews.
    const std::uint32_t write32 = 0x20006 | 0x200;
    QVERIFY(::writeStringInRegistry(Root::LocalMachine, L"Software\\Kestrana\\Run", L"Lumeris", L"\"C:\\a b\\l.exe\"",
                                    write32));
    std::string stored;
    QVERIFY(Registry::readString(Root::LocalMachine, View::Bits64, "Software\\WOW6432Node\\Kestrana\\Run", "Lumeris",
                                 stored));
    QCOMPARE(QString::fromStdString(stored), QString("\"C:\\a b\\l.exe\""));

    // The 64-bit view has no such key, and none is made.
    QVERIFY(!::writeStringInRegistry(Root::LocalMachine, L"Software\\Kestrana\\Run", L"Lumeris", L"x",
                                     0x20006 | 0x100));
    QVERIFY(!Registry::keyExists(Root::LocalMachine, View::Bits64, "Software\\Kestrana\\Run"));
    // Read rights do not write.
    QVERIFY(!::writeStringInRegistry(Root::LocalMachine, L"Software\\Kestrana\\Run", L"Lumeris", L"x", 0x20019));
}

QTEST_GUILESS_MAIN(tst_SystemHelpers)
#include "tst_SystemHelpers.moc"
