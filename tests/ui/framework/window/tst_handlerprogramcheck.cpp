// The handler program check over a test registry and temporary folders:
// which place decides, which entries count, and how a program is looked for
// (its file, the search path, program folders, application entries).

#include "platform/Registry.h"
#include "ui/framework/window/HandlerProgramCheck.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Root = Registry::Root;
constexpr Registry::View defaultView = Registry::View::Default;

// The extension key and the class key take the name at %1; the start-up key has no place for it.
const char openWithKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\%1\\OpenWithList";
const char userClassKey[] = "Software\\Classes\\%1";
const char runKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Qt's warnings while a check runs.
QStringList *capturedWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

// Keeps warnings only while a list is set, and passes each message on to the handler that was
// there before, so the test log stays complete.
void captureWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && capturedWarnings)
        capturedWarnings->append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

// One registry value of a test case: root, key (%1 takes the name), value
// name, text (%P: the path of the installed test program).
struct Entry
{
    Root root;
    QString key;
    QString name;
    QString text;
};

} // namespace
// Needed for QList<Entry> as a test column. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Entry)

class tst_HandlerProgramCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void places_data();
    void places();
    void iconEntries_data();
    void iconEntries();
    void programSearch_data();
    void programSearch();

private:
    // An executable file below the temporary folder.
    QString makeProgram(const QString &relativePath);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
};

void tst_HandlerProgramCheck::init()
{
    // QtTest runs init() before each data row, so every row gets a fresh folder and nothing a
    // former row wrote can answer.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString root = m_dir->path();
    qputenv("LUMERIS_REGISTRY_DIR", QFile::encodeName(root + QStringLiteral("/registry")));
    // Nothing of this machine may answer: an empty search path, no program
    // folder of our own, application entries only where the test puts them.
    QDir().mkpath(root + QStringLiteral("/bin"));
    QDir().mkpath(root + QStringLiteral("/programs"));
    QDir().mkpath(root + QStringLiteral("/share/applications"));
    QDir().mkpath(root + QStringLiteral("/system-share"));
    qputenv("PATH", QFile::encodeName(root + QStringLiteral("/bin")));
    qputenv("LUMERIS_PROGRAM_FOLDER", QFile::encodeName(root + QStringLiteral("/programs")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/share")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root + QStringLiteral("/system-share")));
    // Lies outside bin, programs and share, so this program is found by its full path and not by
    // one of the searches.
    m_program = makeProgram(QStringLiteral("installed/handler-7f3a"));
}

void tst_HandlerProgramCheck::cleanup()
{
    qunsetenv("LUMERIS_REGISTRY_DIR");
    qunsetenv("LUMERIS_PROGRAM_FOLDER");
    m_dir.reset();
}

QString tst_HandlerProgramCheck::makeProgram(const QString &relativePath)
{
    const QString path = m_dir->path() + QLatin1Char('/') + relativePath;
    // Creates all missing folders on the way, so a row can name a nested path without preparing
    // it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n");
    file.close();
    // A search for executables, such as QStandardPaths::findExecutable(), passes over a file
    // without the execute bit.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void tst_HandlerProgramCheck::places_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<bool>("found");

    const QString name = handlerCheckName();
    // A second name, because start-up commands count only for handlerCheckName(); rows using this
    // one test the other places alone.
    const QString other = QStringLiteral("othr");
    const QString openWith = QLatin1String(openWithKey);
    const QString userClass = QLatin1String(userClassKey);
    const QString classRoot = QStringLiteral("%1");
    const QString run = QLatin1String(runKey);
    const QString missing = QStringLiteral("/nowhere/missing-handler-7f3a");
    // The icon comes first and the command second; the row without an open command relies on that
    // order when it keeps just the first entry with mid(0, 1).
    const auto userClassEntries = [&](const QString &icon, const QString &command) {
        return QList<Entry>{{Root::CurrentUser, userClass + QStringLiteral("\\DefaultIcon"), QString(), icon},
                            {Root::CurrentUser, userClass + QStringLiteral("\\shell\\open\\command"),
                             QString(), command}};
    };

    // places() writes these entries under handlerCheckName(), so a complete registration exists
    // and the empty name must still find nothing.
    QTest::newRow("empty name") << QString() << userClassEntries("%P", "%P \"%1\"") << false;
    QTest::newRow("nothing registered") << name << QList<Entry>() << false;

    // The list "cab" gives the order: c is empty and passed over, a names the installed program
    // and decides, and the missing b does not matter.
    QTest::newRow("open-with: first non-empty letter installed")
        << other
        << QList<Entry>{{Root::CurrentUser, openWith, "MRUList", "cab"},
                        {Root::CurrentUser, openWith, "c", ""},
                        {Root::CurrentUser, openWith, "a", "%P"},
                        {Root::CurrentUser, openWith, "b", missing}}
        << true;
    // With "ab" the letter a is the first with a text, and its program is missing. The place has
    // then decided, so the installed b does not help.
    QTest::newRow("open-with: first non-empty letter missing, later installed")
        << other
        << QList<Entry>{{Root::CurrentUser, openWith, "MRUList", "ab"},
                        {Root::CurrentUser, openWith, "a", missing},
                        {Root::CurrentUser, openWith, "b", "%P"}}
        << false;
    // A miss in one place does not end the check: the next place is asked, and its icon entry
    // "%P,0" leads to the installed program.
    QTest::newRow("open-with missing, then the user's class decides")
        << other
        << QList<Entry>{{Root::CurrentUser, openWith, "MRUList", "a"},
                        {Root::CurrentUser, openWith, "a", missing}}
               + userClassEntries("%P,0", "cmd")
        << true;
    // The letters are reached through MRUList, so a value that no list names is not considered.
    QTest::newRow("open-with values without the list")
        << other << QList<Entry>{{Root::CurrentUser, openWith, "a", "%P"}} << false;

    // The icon names the program that must exist. The open command needs only some text, which is
    // why "cmd" is enough.
    QTest::newRow("classes root registration")
        << other
        << QList<Entry>{{Root::ClassesRoot, classRoot + QStringLiteral("\\DefaultIcon"), QString(), "%P"},
                        {Root::ClassesRoot, classRoot + QStringLiteral("\\shell\\open\\command"), QString(),
                         "cmd"}}
        << true;
    QTest::newRow("user class registration") << other << userClassEntries("%P", "cmd") << true;
    // mid(0, 1) drops the command entry altogether, while the next row writes it with an empty
    // text; both count as no registration.
    QTest::newRow("open command missing") << other << userClassEntries("%P", QString()).mid(0, 1) << false;
    QTest::newRow("open command empty") << other << userClassEntries("%P", QString()) << false;
    QTest::newRow("icon empty") << other << userClassEntries(QString(), "cmd") << false;
    QTest::newRow("classes root missing, user class installed")
        << other
        << QList<Entry>{{Root::ClassesRoot, classRoot + QStringLiteral("\\DefaultIcon"), QString(), missing},
                        {Root::ClassesRoot, classRoot + QStringLiteral("\\shell\\open\\command"), QString(),
                         "cmd"}}
               + userClassEntries("%P", "cmd")
        << true;

    // The program is the part between the quotes, so "--min" is not taken as part of the path.
    QTest::newRow("start-up command, quoted with arguments")
        << name << QList<Entry>{{Root::CurrentUser, run, "Lumeris", "\"%P\" --min"}} << true;
    // The value's name only has to contain the checked name, in any case and at any position.
    QTest::newRow("start-up command, name matched without case")
        << name << QList<Entry>{{Root::CurrentUser, run, "my LUMERIS start", "%P"}} << true;
    QTest::newRow("start-up command of another program")
        << name << QList<Entry>{{Root::CurrentUser, run, "Other", "%P"}} << false;
    QTest::newRow("start-up commands only for the checked name")
        << other << QList<Entry>{{Root::CurrentUser, run, "Lumeris", "%P"}} << false;
    // The last command with a text decides: A is found, B is not, and the result is false. The
    // next row turns the two round and expects true.
    QTest::newRow("start-up: found, then not found")
        << name
        << QList<Entry>{{Root::CurrentUser, run, "Lumeris A", "%P"},
                        {Root::CurrentUser, run, "Lumeris B", "\"" + missing + "\" --min"}}
        << false;
    QTest::newRow("start-up: not found, then found")
        << name
        << QList<Entry>{{Root::CurrentUser, run, "Lumeris A", missing},
                        {Root::CurrentUser, run, "Lumeris B", "%P"}}
        << true;
    // The empty B is passed over and does not undo what A found.
    QTest::newRow("start-up: an empty command does not count")
        << name
        << QList<Entry>{{Root::CurrentUser, run, "Lumeris A", "%P"}, {Root::CurrentUser, run, "Lumeris B", ""}}
        << true;
}

void tst_HandlerProgramCheck::places()
{
    QFETCH(QString, name);
    QFETCH(QList<Entry>, entries);
    QFETCH(bool, found);

    // An empty name would give a key without its name part, so that row's entries go under the
    // checked name instead.
    const QString keyName = name.isEmpty() ? handlerCheckName() : name;
    for (const Entry &entry : entries) {
        QString text = entry.text;
        // Only the key goes through arg(), so a "%1" within a command's text is stored as it
        // stands.
        text.replace(QStringLiteral("%P"), m_program);
        QVERIFY(Registry::setString(entry.root, defaultView, entry.key.arg(keyName).toStdString(),
                                    entry.name.toStdString(), text.toStdString()));
    }
    QStringList warnings;
    capturedWarnings = &warnings;
    // Installed only after the entries are written: arg() on the start-up key, which has no %1,
    // makes Qt warn, and that warning would be charged to the check.
    previousHandler = qInstallMessageHandler(captureWarning);
    const bool installed = hasInstalledHandler(name);
    // Put back before the first comparison, because a failing QCOMPARE returns at once and would
    // leave the handler pointing at a list that no longer exists.
    qInstallMessageHandler(previousHandler);
    capturedWarnings = nullptr;
    QCOMPARE(installed, found);
    // Every place is looked up without a word from Qt (a key path built
    // from a format that lacks its argument makes one).
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void tst_HandlerProgramCheck::iconEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("found");

    QTest::newRow("path") << "%P" << true;
    QTest::newRow("path and icon index") << "%P,0" << true;
    QTest::newRow("path and negative index") << "%P,-101" << true;
    // Only a single comma parts a path from its icon index. With two, the whole "path,0,1" is
    // taken as a file name, and no such file exists.
    QTest::newRow("two commas: tested whole") << "%P,0,1" << false;
    QTest::newRow("trailing comma: tested whole") << "%P," << false;
    QTest::newRow("leading comma: tested whole") << ",%P" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("commas only") << ",," << false;
}

void tst_HandlerProgramCheck::iconEntries()
{
    QFETCH(QString, entry);
    QFETCH(bool, found);
    QCOMPARE(isIconProgramInstalled(entry.replace(QStringLiteral("%P"), m_program)), found);
}

void tst_HandlerProgramCheck::programSearch_data()
{
    QTest::addColumn<QString>("create"); // below the temporary folder; empty: nothing
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("found");

    QTest::newRow("full path") << "" << "%P" << true;
    // The folder "installed" is there from init(), so only the file itself is absent.
    QTest::newRow("full path, not there") << "" << "%D/installed/absent-7f3a" << false;
    QTest::newRow("on the search path") << "bin/ontool-7f3a" << "ontool-7f3a" << true;
    // The suffix is dropped whatever its case: "ontool-7f3a.EXE" finds the file "ontool-7f3a".
    QTest::newRow("on the search path, suffix in another case")
        << "bin/ontool-7f3a" << "ontool-7f3a.EXE" << true;
    // The search goes exactly one level below the program folder: vendor/ is looked into, while
    // the next two rows place the file one level too deep and one too high and expect no match.
    QTest::newRow("in a program folder's sub-folder")
        << "programs/vendor/progtool-7f3a" << "progtool-7f3a.exe" << true;
    QTest::newRow("not two levels down")
        << "programs/vendor/bin/deeptool-7f3a" << "deeptool-7f3a" << false;
    QTest::newRow("not in the program folder itself")
        << "programs/flattool-7f3a" << "flattool-7f3a" << false;
    // Here ".exe" gives way to ".desktop", so "apptool-7f3a.exe" leads to "apptool-7f3a.desktop";
    // in the next row there is no suffix to replace and ".desktop" is added.
    QTest::newRow("application entry for the suffix")
        << "share/applications/apptool-7f3a.desktop" << "apptool-7f3a.exe" << true;
    QTest::newRow("application entry appended")
        << "share/applications/apptool-7f3a.desktop" << "apptool-7f3a" << true;
    // The file x is there only to bring its folder into being; the folder "foldertool-7f3a" is
    // what matches.
    QTest::newRow("application folder")
        << "share/applications/foldertool-7f3a/x" << "foldertool-7f3a.exe" << true;
    QTest::newRow("nowhere") << "" << "nowhere-7f3a.exe" << false;
}

void tst_HandlerProgramCheck::programSearch()
{
    QFETCH(QString, create);
    QFETCH(QString, program);
    QFETCH(bool, found);

    // A file that could not be made would turn a row expecting false into an empty success, so the
    // creation is checked first.
    if (!create.isEmpty())
        QVERIFY(!makeProgram(create).isEmpty());
    program.replace(QStringLiteral("%P"), m_program).replace(QStringLiteral("%D"), m_dir->path());
    QCOMPARE(isProgramInstalled(program), found);
}

QTEST_MAIN(tst_HandlerProgramCheck)
#include "tst_handlerprogramcheck.moc"
