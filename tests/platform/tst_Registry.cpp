/*
 * Checks a registry kept in files, one file per root, through its static functions alone. The key
 * path and view rules come first, then storing, reading and removing values, then what happens to
 * the files themselves: replacement by rename, leftovers, damage, symbolic links and failed
 * writes. Before each test, init() points LUMERIS_REGISTRY_DIR at a new temporary folder and
 * empties the list of reports; cleanup() undoes the setting, so no test sees another's files.
 * Tests of the file format write bytes straight to the root's file and then go through the public
 * calls.
 */
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Outlives the single test, so init() empties it; the tests that count reports rely on that.
std::vector<std::string> g_reports;

void recordReport(const std::string &message)
{
    g_reports.push_back(message);
}

// An unreadable file and an empty one both give an empty array, so a comparison with known content
// fails in either case.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

using Root = Registry::Root;
using View = Registry::View;

// QTest columns carry their data as QVariant, so the two enums have to be known as meta types
// before addColumn<Root>() and QFETCH can use them.
Q_DECLARE_METATYPE(Registry::Root)
Q_DECLARE_METATYPE(Registry::View)

class tst_Registry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyPaths_data();
    void keyPaths();
    void viewsShareOrSeparate_data();
    void viewsShareOrSeparate();
    void valuesPersistAcrossReads();
    void namesAndPathsIgnoreCase();
    void textsWithSeparatorsSurvive();
    void dwordIsNoString();
    void removeValueAndKey();
    void writeLeavesNoTemporaryFile();
    void leftoversOfInterruptedWritesAreRemoved();
    void unchangedValuesAreNotWritten();
    void defaultFolderIsBelowRoamingData();
    void damagedFileIsKeptAsideAndRepaired_data();
    void damagedFileIsKeptAsideAndRepaired();
    void linksAreReplacedNotFollowed();
    void failedWritesAreReported();

private:
    // Reset by init() and cleanup() around each test; dropping the object deletes the folder with
    // everything the store put there.
    QScopedPointer<QTemporaryDir> m_dir;
};

// Names a folder "registry" inside the temporary one without creating it, so the first write has
// to make it. Tests that place files by hand before any write call mkpath() themselves.
void tst_Registry::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    qputenv("LUMERIS_REGISTRY_DIR", (m_dir->path() + QStringLiteral("/registry")).toUtf8());
    g_reports.clear();
    Registry::setReporter(recordReport);
}

// The variable goes before the folder does, so that it does not point at a deleted path between
// tests.
void tst_Registry::cleanup()
{
    qunsetenv("LUMERIS_REGISTRY_DIR");
    m_dir.reset();
}

void tst_Registry::keyPaths_data()
{
    QTest::addColumn<Root>("root");
    QTest::addColumn<View>("view");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("effective");

    // The redirection goes in right after the first part of the path, and the spelling given is
    // kept: SOFTWARE stays upper case in the result.
    QTest::newRow("machine 32-bit redirected") << Root::LocalMachine << View::Bits32
                                               << "SOFTWARE\\Kestrana\\Lumeris"
                                               << "SOFTWARE\\WOW6432Node\\Kestrana\\Lumeris";
    QTest::newRow("machine 32-bit software alone") << Root::LocalMachine << View::Bits32 << "Software"
                                                   << "Software\\WOW6432Node";
    // The node is recognised whatever its case, here Wow6432Node, and is not put in a second time.
    QTest::newRow("machine 32-bit already redirected")
        << Root::LocalMachine << View::Bits32 << "Software\\Wow6432Node\\A" << "Software\\Wow6432Node\\A";
    QTest::newRow("machine 32-bit outside software") << Root::LocalMachine << View::Bits32
                                                     << "System\\Setup" << "System\\Setup";
    // The first part has to match as a whole: SoftwareX merely begins like Software and is left as
    // it is.
    QTest::newRow("machine 32-bit prefix only") << Root::LocalMachine << View::Bits32 << "SoftwareX\\A"
                                                << "SoftwareX\\A";
    QTest::newRow("machine 64-bit not redirected") << Root::LocalMachine << View::Bits64
                                                   << "Software\\Kestrana" << "Software\\Kestrana";
    QTest::newRow("machine default is 64-bit") << Root::LocalMachine << View::Default
                                               << "Software\\Kestrana" << "Software\\Kestrana";
    QTest::newRow("user 32-bit not redirected") << Root::CurrentUser << View::Bits32
                                                << "Software\\Kestrana" << "Software\\Kestrana";
    QTest::newRow("classes 32-bit redirected") << Root::ClassesRoot << View::Bits32 << "Software\\X"
                                               << "Software\\WOW6432Node\\X";
    // Slashes count as backslashes, runs of separators shrink to one, and those at either end are
    // dropped.
    QTest::newRow("separators normalised") << Root::CurrentUser << View::Default
                                           << "\\Software//Kestrana\\\\Lumeris\\" << "Software\\Kestrana\\Lumeris";
}

void tst_Registry::keyPaths()
{
    QFETCH(Root, root);
    QFETCH(View, view);
    QFETCH(QString, path);
    QFETCH(QString, effective);
    QCOMPARE(QString::fromStdString(Registry::effectiveKeyPath(root, view, path.toStdString())), effective);
}

void tst_Registry::viewsShareOrSeparate_data()
{
    QTest::addColumn<Root>("root");
    QTest::addColumn<bool>("shared");
    QTest::newRow("current user shares its keys") << Root::CurrentUser << true;
    QTest::newRow("local machine keeps two views") << Root::LocalMachine << false;
}

// Writes the same value name through both views and looks at what each one reads back. With shared
// keys the second write replaces the first, so both views read "sixty-four"; with separate keys
// each view keeps its own text.
void tst_Registry::viewsShareOrSeparate()
{
    QFETCH(Root, root);
    QFETCH(bool, shared);
    const std::string key = "Software\\Kestrana\\Im";
    QVERIFY(Registry::setString(root, View::Bits32, key, "Provider", "thirty-two"));
    QVERIFY(Registry::setString(root, View::Bits64, key, "Provider", "sixty-four"));

    std::string seen32;
    std::string seen64;
    QVERIFY(Registry::readString(root, View::Bits32, key, "Provider", seen32));
    QVERIFY(Registry::readString(root, View::Bits64, key, "Provider", seen64));
    QCOMPARE(QString::fromStdString(seen64), QStringLiteral("sixty-four"));
    QCOMPARE(QString::fromStdString(seen32), shared ? QStringLiteral("sixty-four") : QStringLiteral("thirty-two"));

    // The 32-bit value lies in the redirected key, seen from the 64-bit view.
    std::string redirected;
    // Spelling the redirected path out in the 64-bit view reaches the key the 32-bit write went
    // to. For the current user nothing was redirected, so that key must not exist.
    const bool found = Registry::readString(root, View::Bits64, "Software\\WOW6432Node\\Kestrana\\Im",
                                            "Provider", redirected);
    QCOMPARE(found, !shared);
}

// Stores a text and a number under one key and reads both back with their types, then checks that
// the root's file exists, that another root does not see the key, and that the folder made by the
// store has mode 0700.
void tst_Registry::valuesPersistAcrossReads()
{
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, "Software\\Kestrana\\Lumeris", "UiLanguage", "1031"));
    QVERIFY(Registry::setDword(Root::CurrentUser, View::Default, "Software\\Kestrana\\Lumeris", "Count", 7));
    const QString file = QString::fromStdString(Registry::rootFilePath(Root::CurrentUser));
    QVERIFY(QFile::exists(file));

    Registry::Value value;
    QVERIFY(Registry::readValue(Root::CurrentUser, View::Default, "Software\\Kestrana\\Lumeris", "Count", value));
    QCOMPARE(int(value.type), int(Registry::Value::Type::Dword));
    QCOMPARE(value.number, 7u);
    std::string text;
    QVERIFY(Registry::readString(Root::CurrentUser, View::Default, "Software\\Kestrana\\Lumeris", "UiLanguage", text));
    QCOMPARE(QString::fromStdString(text), QStringLiteral("1031"));
    // Other roots are other files.
    QVERIFY(!Registry::keyExists(Root::LocalMachine, View::Default, "Software\\Kestrana\\Lumeris"));
    // The folder is private.
    struct stat info;
    QCOMPARE(::stat(QString::fromStdString(Registry::storeDirectory()).toLocal8Bit().constData(), &info), 0);
    // The mask leaves the permission bits and drops the file type, which st_mode carries as well.
    QCOMPARE(int(info.st_mode & 0777), 0700);
}

// The second write uses another case for key and name and must hit the same value: the text
// becomes "b" and one name is left, not two.
void tst_Registry::namesAndPathsIgnoreCase()
{
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, "Software\\Kestrana", "Name", "a"));
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, "SOFTWARE\\KESTRANA", "NAME", "b"));
    std::string text;
    QVERIFY(Registry::readString(Root::CurrentUser, View::Default, "software\\kestrana", "name", text));
    QCOMPARE(QString::fromStdString(text), QStringLiteral("b"));
    QCOMPARE(int(Registry::valueNames(Root::CurrentUser, View::Default, "Software\\Kestrana").size()), 1);
}

void tst_Registry::textsWithSeparatorsSurvive()
{
    // The file divides its fields by tabs and its records by line breaks and escapes backslashes,
    // so each of these has to be escaped on writing and restored on reading. The last two bytes
    // are one accented letter in UTF-8.
    const std::string awkward = "line one\nline\ttwo \\ \"quoted\" \xc3\xa9";
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, "Software\\Tab\tKey", "name\twith\ntabs", awkward));
    std::string text;
    QVERIFY(Registry::readString(Root::CurrentUser, View::Default, "Software\\Tab\tKey", "name\twith\ntabs", text));
    QCOMPARE(text, awkward);
    // The empty name is a value name like others, and an empty text is a stored value, not a
    // missing one. As text still holds the awkward string, the read has to overwrite it.
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, "Software\\Empty", "", ""));
    QVERIFY(Registry::readString(Root::CurrentUser, View::Default, "Software\\Empty", "", text));
    QCOMPARE(text, std::string());
}

// A number is not turned into text: readString() fails on a value of the other type instead of
// converting it.
void tst_Registry::dwordIsNoString()
{
    QVERIFY(Registry::setDword(Root::CurrentUser, View::Default, "Software\\K", "N", 1));
    std::string text;
    QVERIFY(!Registry::readString(Root::CurrentUser, View::Default, "Software\\K", "N", text));
}

// Goes from single values to whole keys: removing a value leaves its key, while removing a key
// takes its subkeys along but not a neighbour whose name merely starts the same.
void tst_Registry::removeValueAndKey()
{
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, "Software\\Top\\Sub", "A", "1"));
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, "Software\\Top", "B", "2"));
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, "Software\\TopOther", "C", "3"));
    QVERIFY(Registry::createKey(Root::CurrentUser, View::Default, "Software\\Bare"));
    QVERIFY(Registry::keyExists(Root::CurrentUser, View::Default, "Software\\Bare"));
    // A key on the path of a written one exists too; a name that only
    // begins like it does not.
    QVERIFY(Registry::keyExists(Root::CurrentUser, View::Default, "software"));
    QVERIFY(!Registry::keyExists(Root::CurrentUser, View::Default, "Software\\To"));
    QVERIFY(!Registry::keyExists(Root::CurrentUser, View::Default, "Soft"));

    QVERIFY(Registry::removeValue(Root::CurrentUser, View::Default, "Software\\Top", "B"));
    // Removing what is not there counts as success, so callers need not look first.
    QVERIFY(Registry::removeValue(Root::CurrentUser, View::Default, "Software\\Top", "missing"));
    std::string text;
    QVERIFY(!Registry::readString(Root::CurrentUser, View::Default, "Software\\Top", "B", text));
    QVERIFY(Registry::keyExists(Root::CurrentUser, View::Default, "Software\\Top"));

    QVERIFY(Registry::removeKey(Root::CurrentUser, View::Default, "Software\\Top"));
    QVERIFY(!Registry::keyExists(Root::CurrentUser, View::Default, "Software\\Top"));
    QVERIFY(!Registry::keyExists(Root::CurrentUser, View::Default, "Software\\Top\\Sub"));
    // TopOther begins with the text of the removed key but is not below it; a plain prefix
    // comparison without the separator would have deleted it.
    QVERIFY(Registry::readString(Root::CurrentUser, View::Default, "Software\\TopOther", "C", text));
    // After normalising, a lone separator leaves no key name, and a value cannot be written there.
    QVERIFY(!Registry::setString(Root::CurrentUser, View::Default, "\\", "A", "1"));
}

void tst_Registry::writeLeavesNoTemporaryFile()
{
    // The number differs on each pass, so each call really writes the file; a repeated value would
    // be skipped.
    for (int i = 0; i < 5; ++i)
        QVERIFY(Registry::setDword(Root::CurrentUser, View::Default, "Software\\K", "N", static_cast<unsigned>(i)));
    const QDir dir(QString::fromStdString(Registry::storeDirectory()));
    const QStringList files = dir.entryList(QDir::Files);
    QCOMPARE(files.filter(QStringLiteral(".tmp")).size(), 0);
    QVERIFY(files.contains(QStringLiteral("HKEY_CURRENT_USER.reg")));
}

// Places files by hand beside the store and lets the next write sweep them. A leftover is
// recognised by its exact form: a dot, the name of this root's file, another dot and six letters
// or digits.
void tst_Registry::leftoversOfInterruptedWritesAreRemoved()
{
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, "Software\\K", "N", "1"));
    const QDir dir(QString::fromStdString(Registry::storeDirectory()));
    // What a write killed before its rename leaves, beside names that only
    // look alike and the other root's file.
    const QStringList leftovers{".HKEY_CURRENT_USER.reg.a1B2c3", ".HKEY_CURRENT_USER.reg.ZZZZZZ"};
    // Each name misses the form in one way: five characters instead of six, a hyphen among them,
    // no leading dot, or another root's file.
    const QStringList others{".HKEY_CURRENT_USER.reg.a1B2c", ".HKEY_CURRENT_USER.reg.a1-2c3",
                             "HKEY_CURRENT_USER.reg.a1B2c3", ".HKEY_LOCAL_MACHINE.reg.a1B2c3"};
    for (const QString &name : leftovers + others) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("partial");
        QVERIFY(file.flush());
        // A file's time may run ahead of the clock the store reads.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    // The value has to differ from the "1" stored above: an unchanged value writes nothing, and
    // this test needs a real write to set off the sweep.
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, "Software\\K", "N", "2"));
    // The leftovers start with a dot, so without QDir::Hidden they would be missing from the list
    // whether removed or not.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : leftovers)
        QVERIFY2(!files.contains(name), qPrintable(name));
    for (const QString &name : others)
        QVERIFY2(files.contains(name), qPrintable(name));
}

// Tells a written file from an untouched one by its inode number: a write puts a new file in place
// of the old one, so the number changes, while a skipped write leaves it alone.
void tst_Registry::unchangedValuesAreNotWritten()
{
    const std::string key = "Software\\K";
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, key, "Text", "a"));
    QVERIFY(Registry::setDword(Root::CurrentUser, View::Default, key, "Number", 7));
    QVERIFY(Registry::createKey(Root::CurrentUser, View::Default, "Software\\Empty"));
    const QByteArray path = QFile::encodeName(QString::fromStdString(Registry::rootFilePath(Root::CurrentUser)));
    // Gives 0 when the file cannot be examined, which is why the first result is checked against 0
    // before it serves as a reference.
    auto fileIdentity = [&path] {
        struct stat info;
        return ::stat(path.constData(), &info) == 0 ? qulonglong(info.st_ino) : 0ULL;
    };
    const qulonglong before = fileIdentity();
    QVERIFY(before != 0);

    // Each write replaces the file by a new one; the same values again write nothing.
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, key, "Text", "a"));
    QVERIFY(Registry::setDword(Root::CurrentUser, View::Default, key, "Number", 7));
    QVERIFY(Registry::createKey(Root::CurrentUser, View::Default, "Software\\Empty"));
    QVERIFY(Registry::setStrings(Root::CurrentUser, View::Default, {{key, "Text", "a"}}));
    QCOMPARE(fileIdentity(), before);

    // Several values of one operation go in with one write.
    QVERIFY(Registry::setStrings(Root::CurrentUser, View::Default,
                                 {{key, "Text", "b"}, {"Software\\Other", "", "c"}, {key, "Third", ""}}));
    QVERIFY(fileIdentity() != before);
    std::string text;
    QVERIFY(Registry::readString(Root::CurrentUser, View::Default, key, "Text", text));
    QCOMPARE(text, std::string("b"));
    QVERIFY(Registry::readString(Root::CurrentUser, View::Default, "Software\\Other", "", text));
    QCOMPARE(text, std::string("c"));
    QVERIFY(Registry::readString(Root::CurrentUser, View::Default, key, "Third", text));
    QCOMPARE(text, std::string());
}

// Without the variable the store lies below XDG_DATA_HOME. The test does not set that one itself:
// the run has to provide it.
void tst_Registry::defaultFolderIsBelowRoamingData()
{
    qunsetenv("LUMERIS_REGISTRY_DIR");
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    QVERIFY(!dataHome.isEmpty());
    QCOMPARE(QString::fromStdString(Registry::storeDirectory()), dataHome + QStringLiteral("/Kestrana/Registry"));
    // A relative folder in the environment is not used.
    qputenv("LUMERIS_REGISTRY_DIR", "relative/registry");
    QCOMPARE(QString::fromStdString(Registry::storeDirectory()), dataHome + QStringLiteral("/Kestrana/Registry"));
}

// Each row is the raw content of a root's file. A record is the key with its backslashes doubled,
// then tab-separated fields: "-" for the key alone, or type, name and data for a value.
void tst_Registry::damagedFileIsKeptAsideAndRepaired_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("survivor"); // a value of the file that must survive, or empty
    QTest::addColumn<bool>("keptAside");

    const QByteArray header = "LUMERIS-REGISTRY 1\n";
    const QByteArray good = "Software\\\\K\t-\nSoftware\\\\K\tsz\tOld\tkept\n";
    QTest::newRow("not a registry file") << QByteArray("not a registry file\n") << QString() << true;
    // Foreign line ends are no damage: the value is read, no copy is kept, and the next write
    // brings plain line feeds back.
    QTest::newRow("CR LF lines") << QByteArray(header + good).replace("\n", "\r\n") << "kept" << false;
    // Bad records are skipped one by one: the good value between them survives, but the file still
    // counts as damaged and is copied.
    QTest::newRow("garbage lines") << QByteArray(header + "garbage\n" + good + "Software\\\\K\tdword\tN\tx1\n"
                                                 + "Software\\\\K\tsz\n\x01\xff\t\t\t\t\n")
                                   << "kept" << true;
    // Header and record are valid here, yet nothing survives: the two megabytes of line breaks put
    // the file over the size limit, and it is then not read at all.
    QTest::newRow("too large") << QByteArray(header + good + QByteArray(2 * 1024 * 1024, '\n')) << QString()
                               << true;
}

// Writes the content, reads from it, and then lets a write repair the file. Doing so twice with
// the same bytes shows that the second copy does not overwrite the first.
void tst_Registry::damagedFileIsKeptAsideAndRepaired()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, survivor);
    QFETCH(bool, keptAside);
    QVERIFY(QDir().mkpath(QString::fromStdString(Registry::storeDirectory())));
    const QString path = QString::fromStdString(Registry::rootFilePath(Root::CurrentUser));
    for (int round = 0; round < 2; ++round) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();

        std::string text;
        // This read comes before any write, so the surviving value has to be reachable in the
        // damaged file itself, not just after its repair.
        QCOMPARE(Registry::readString(Root::CurrentUser, View::Default, "Software\\K", "Old", text),
                 !survivor.isEmpty());
        QVERIFY(Registry::setString(Root::CurrentUser, View::Default, "Software\\K", "N", "v"));
        QVERIFY(Registry::readString(Root::CurrentUser, View::Default, "Software\\K", "N", text));
        QCOMPARE(text, std::string("v"));
        QCOMPARE(Registry::readString(Root::CurrentUser, View::Default, "Software\\K", "Old", text),
                 !survivor.isEmpty());
        if (!survivor.isEmpty())
            QCOMPARE(QString::fromStdString(text), survivor);
        const QByteArray repaired = contentOf(path);
        QVERIFY(!repaired.contains('\r'));
        QVERIFY(repaired.startsWith("LUMERIS-REGISTRY 1\n"));
    }
    // Every damaged file is kept, byte for byte, the second beside the first.
    const QDir directory(QString::fromStdString(Registry::storeDirectory()));
    // The trailing wildcard also catches a copy whose name had to be varied because the first one
    // was taken.
    const QStringList copies = directory.entryList({QStringLiteral("*.damaged*")}, QDir::Files, QDir::Name);
    QCOMPARE(copies.size(), keptAside ? 2 : 0);
    for (const QString &copy : copies)
        QCOMPARE(contentOf(directory.filePath(copy)), content);
    // One report for each damaged file, although several reads and a write touch it in every
    // round.
    QCOMPARE(g_reports.size(), size_t(keptAside ? 2 : 0));
}

// Puts symbolic links where the store's file and its lock belong. Reading finds the key through
// the link, but a write replaces both links by files of its own and leaves what they pointed at
// unchanged.
void tst_Registry::linksAreReplacedNotFollowed()
{
    const QString directory = QString::fromStdString(Registry::storeDirectory());
    QVERIFY(QDir().mkpath(directory));
    const QString path = QString::fromStdString(Registry::rootFilePath(Root::CurrentUser));
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere.reg"));
    const QString lockTarget = m_dir->filePath(QStringLiteral("elsewhere.lock"));
    QFile target(elsewhere);
    QVERIFY(target.open(QIODevice::WriteOnly));
    // Backslashes are escaped in the file.
    target.write("LUMERIS-REGISTRY 1\nSoftware\\\\K\t-\n");
    target.close();
    const QByteArray before = contentOf(elsewhere);
    QVERIFY(QFile::link(elsewhere, path));
    // The target of this link does not exist. Opening the lock through the link would create it,
    // which the check for lockTarget below would show.
    QVERIFY(QFile::link(lockTarget, path + QStringLiteral(".lock")));

    QVERIFY(Registry::keyExists(Root::CurrentUser, View::Default, "Software\\K"));
    QVERIFY(Registry::setString(Root::CurrentUser, View::Default, "Software\\K", "N", "v"));

    QCOMPARE(contentOf(elsewhere), before);
    QVERIFY(!QFileInfo::exists(lockTarget));
    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(!QFileInfo(path + QStringLiteral(".lock")).isSymLink());
    std::string text;
    QVERIFY(Registry::readString(Root::CurrentUser, View::Default, "Software\\K", "N", text));
}

// The store's folder is to lie below a plain file, so it cannot be made, whatever rights the test
// runs with. Both writes have to return false and leave one report each.
void tst_Registry::failedWritesAreReported()
{
    QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("LUMERIS_REGISTRY_DIR", (blocker.fileName() + QStringLiteral("/registry")).toUtf8());
    QVERIFY(!Registry::setString(Root::CurrentUser, View::Default, "Software\\K", "N", "v"));
    QVERIFY(!Registry::setDword(Root::CurrentUser, View::Default, "Software\\K", "N", 1));
    QCOMPARE(g_reports.size(), size_t(2));
}

QTEST_GUILESS_MAIN(tst_Registry)
#include "tst_Registry.moc"
