/*
 * Tests how QvInstaller turns the arguments file into its text, address and program name fields.
 * Each data row writes raw bytes to the file, reads them with a new installer and compares all
 * listed fields, so a key that disturbs another field is noticed too. Expected values are the
 * defaults plus the changes a row names. A missing file gives the defaults, while a path that
 * exists but cannot be read leaves the fields empty.
 */
#include "updater/QvInstaller.h"
#include "updater/UpdaterLog.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <unistd.h>

namespace {

using Field = std::wstring QvInstaller::*;

// Maps each name used in the expected values to a pointer to the member, so one loop can compare
// them all. A field that is not listed here is not checked by argumentsFile().
const QMap<QString, Field> &fields()
{
    static const QMap<QString, Field> all{
        {"closeText", &QvInstaller::closeText},
        {"inProgressText", &QvInstaller::inProgressText},
        {"successText", &QvInstaller::successText},
        {"failureText", &QvInstaller::failureText},
        {"failureDetailText", &QvInstaller::failureDetailText},
        {"titleText", &QvInstaller::titleText},
        {"failureTitleText", &QvInstaller::failureTitleText},
        {"downloadLinkText", &QvInstaller::downloadLinkText},
        {"retryText", &QvInstaller::retryText},
        {"meetingUrl", &QvInstaller::meetingUrl},
        {"clientExecutableName", &QvInstaller::clientExecutableName},
    };
    return all;
}

// These are the values expected where the file sets nothing. The %1 in the failure text is still
// unfilled after reading.
QMap<QString, QString> defaults()
{
    return {
        {"closeText", "Close"},
        {"inProgressText", "Installing..."},
        {"successText", "Install successful."},
        {"failureText", "An error occurred, click <a href=%1>here</a> for more details."},
        {"failureDetailText", "If the problem persists please contact your system administrator or try to manually "
                              "run the installer from the downloaded file."},
        {"titleText", "Updating"},
        {"failureTitleText", "Update Installation Error"},
        {"downloadLinkText", "Go to Downloaded File"},
        {"retryText", "Retry"},
        {"meetingUrl", ""},
        {"clientExecutableName", "Lumeris.exe"},
    };
}

// The keys of the changes must be names from fields(). Under any other name the value is added but
// never compared, and the row silently expects the default.
QMap<QString, QString> defaultsWith(const QMap<QString, QString> &changes)
{
    QMap<QString, QString> values = defaults();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        values[it.key()] = it.value();
    return values;
}

} // namespace

using TextMap = QMap<QString, QString>;
// The macro takes a single argument and the comma inside QMap<QString, QString> would split it,
// hence the alias. The declaration lets the map be used as a test data column.
Q_DECLARE_METATYPE(TextMap)

class tst_QvInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void argumentsFile_data();
    void argumentsFile();
    void unreadableFileLeavesFieldsEmpty();
    void linesStayLiteralInTheMap();

private:
    // Has to match the place where QvInstaller looks, which includes the effective user id;
    // otherwise the rows would test a missing file.
    QString path() const
    {
        return qEnvironmentVariable("TMPDIR") + "/lumeris-" + QString::number(::geteuid()) + "/UpkeeperArgument.ini";
    }
    // Clears the path in both forms, as a file and as the folder that
    // unreadableFileLeavesFieldsEmpty() creates, so a test that stopped early leaves nothing
    // behind. Null content means no file.
    void writeArguments(const QByteArray &content)
    {
        QFile::remove(path());
        QDir(path()).removeRecursively();
        if (content.isNull())
            return;
        QVERIFY(QDir().mkpath(QFileInfo(path()).path()));
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

void tst_QvInstaller::initTestCase()
{
    UpdaterLog::instance().initialize();
}

void tst_QvInstaller::argumentsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<TextMap>("expected");

    QTest::newRow("no file") << QByteArray() << defaults();
    QTest::newRow("accented title only") << QByteArray("title=Mise \xc3\xa0 jour r\xc3\xa9ussie")
                                         << defaultsWith({{"titleText", QString::fromUtf8("Mise à jour réussie")}});
    // Only the first equals sign divides a line, so the later ones stay in the address. Quotes,
    // commas, the leading blank and the backslash followed by n are kept as they are.
    QTest::newRow("client's values read literally")
        << QByteArray("lmmeetUrl=https://m.example/j/1?a=b,c=\"d\" e\nclosetext= Close \"now\", = \\n\n")
        << defaultsWith({{"meetingUrl", "https://m.example/j/1?a=b,c=\"d\" e"}, {"closeText", " Close \"now\", = \\n"}});
    // Blanks belong to the key, so " title" is not "title" and the title keeps its default.
    QTest::newRow("blank before the key") << QByteArray(" title=x\n") << defaults();
    QTest::newRow("last line wins") << QByteArray("retryInstallationText=A\nretryInstallationText=B\n")
                                    << defaultsWith({{"retryText", "B"}});
    QTest::newRow("keys keep their case") << QByteArray("Title=x\nCLOSETEXT=y\n") << defaults();
    // The three bytes become part of the first key, which then matches no field; the second line
    // is read as usual.
    QTest::newRow("byte-order mark joins the first key") << QByteArray("\xef\xbb\xbftitle=x\nfail_title=y\n")
                                                         << defaultsWith({{"failureTitleText", "y"}});
    // A CR goes only together with the LF after it; the next row shows that one inside a line is
    // kept.
    QTest::newRow("CR LF") << QByteArray("title=x\r\nfail_title=y\r\n")
                           << defaultsWith({{"titleText", "x"}, {"failureTitleText", "y"}});
    QTest::newRow("lone CR stays") << QByteArray("title=x\ry\n") << defaultsWith({{"titleText", "x\ry"}});
    // A key that is present overrides the default even with nothing after the equals sign.
    QTest::newRow("empty value is no default") << QByteArray("auto_upgrade_success=\n")
                                               << defaultsWith({{"successText", ""}});
    // Reading stops at the bad byte: "ab" before it is kept, and the title line after it is never
    // reached. The literal is split because a hex escape takes in all hex digits that follow, and
    // c and d are such digits.
    QTest::newRow("invalid UTF-8 ends the file") << QByteArray("fail_title=ab\xff" "cd\ntitle=x\n")
                                                 << defaultsWith({{"failureTitleText", "ab"}});
    QTest::newRow("section lines and empty lines") << QByteArray("[Args]\n\ntitle=x\n")
                                                   << defaultsWith({{"titleText", "x"}});
    // The extension is accepted in capitals, and the name keeps its own spelling.
    QTest::newRow("other program name") << QByteArray("exeName=Lumeris Beta.EXE\n")
                                        << defaultsWith({{"clientExecutableName", "Lumeris Beta.EXE"}});
    // From here on, a refused program name falls back to the default instead of being shortened to
    // its last part.
    QTest::newRow("program name with a way up") << QByteArray("exeName=..\\..\\evil.exe\n") << defaults();
    QTest::newRow("program name with a folder") << QByteArray("exeName=C:\\tools\\evil.exe\n") << defaults();
    QTest::newRow("program name with a slash") << QByteArray("exeName=sub/evil.exe\n") << defaults();
    QTest::newRow("program name of another kind") << QByteArray("exeName=run.bat\n") << defaults();
    // Unlike the texts, an empty program name is refused and the default stays.
    QTest::newRow("empty program name") << QByteArray("exeName=\n") << defaults();
    QTest::newRow("program name without an extension") << QByteArray("exeName=lumeris\n")
                                                       << defaultsWith({{"clientExecutableName", "lumeris"}});
    QTest::newRow("program name with a dash and a space") << QByteArray("exeName=lumeris-beta 2\n")
                                                          << defaultsWith({{"clientExecutableName", "lumeris-beta 2"}});
    QTest::newRow("program name that is a way up") << QByteArray("exeName=..\n") << defaults();
    QTest::newRow("program name that is the folder") << QByteArray("exeName=.\n") << defaults();
    QTest::newRow("program name with a way up, no extension") << QByteArray("exeName=../lumeris\n") << defaults();
    // There is no slash here, so the colon alone has to be enough to refuse the name.
    QTest::newRow("program name with a drive, no extension") << QByteArray("exeName=C:lumeris\n") << defaults();
    QTest::newRow("program name of a script") << QByteArray("exeName=run.sh\n") << defaults();
}

void tst_QvInstaller::argumentsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(TextMap, expected);
    writeArguments(content);

    QvInstaller installer;
    installer.readArgumentsFile();
    // A name missing from the expected map yields an empty string, so a field added to fields()
    // needs an entry in defaults() too unless it starts out empty.
    for (auto it = fields().begin(); it != fields().end(); ++it)
        QCOMPARE(QString::fromStdWString(installer.*(it.value())), expected.value(it.key()));
}

void tst_QvInstaller::unreadableFileLeavesFieldsEmpty()
{
    writeArguments(QByteArray());
    // A folder exists at the path but cannot be read as a file, which must not be taken for the
    // missing file that yields defaults.
    QVERIFY(QDir().mkpath(path())); // a folder where the file should be

    QvInstaller installer;
    installer.readArgumentsFile();
    // Iterating a QMap gives its values, here the member pointers. The inner parentheses are
    // needed because a call binds tighter than the .* operator.
    for (Field field : fields())
        QVERIFY((installer.*field).empty());
    QDir(path()).removeRecursively();
}

void tst_QvInstaller::linesStayLiteralInTheMap()
{
    writeArguments("a=1=2\n=empty key\nno equals\n key = v \nlast=no line end");
    QvInstaller installer;
    installer.readArgumentsFile();
    // The map keeps what was read before any field is chosen: "a=1=2" gives the key a with the
    // value 1=2, an empty key is allowed, blanks stay on both sides, and the last line counts
    // without a line end. The line with no equals sign leaves no entry.
    const std::map<std::wstring, std::wstring> expected{
        {L"", L"empty key"}, {L" key ", L" v "}, {L"a", L"1=2"}, {L"last", L"no line end"}};
    QVERIFY(installer.argumentsMap == expected);
}

QTEST_GUILESS_MAIN(tst_QvInstaller)
#include "tst_QvInstaller.moc"
