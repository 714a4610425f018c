/*
 * Checks how the settings file moves from its earlier folder to the current one, and how the
 * updater's texts are written. The move cases put files, links, pipes or devices at the two
 * places, call moveSettingsFile() once and look at what lies there afterwards. The text cases
 * write updaterTexts() through writeTextsFile() and read the result back with literalRead(), not
 * with QSettings, whose unquoting would hide a wrongly written line. Each case works in a
 * temporary folder of its own.
 */
#include "app/start/ApplicationSettingsFiles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FileTree.h"
#include "translations/LumerisTranslations.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>

namespace {
// Reads the file the way the updater does: every key=value line, split at
// the first "=", no quoting and no escapes.
using FileTree::readFile;
using FileTree::writeFile;

// Empty lines and section headers are not counted. A repeated key keeps its last value, and lines
// stays untouched if the file does not open.
QMap<QString, QString> literalRead(const QString &path, int *lines)
{
    QMap<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    *lines = 0;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith('['))
            continue;
        ++*lines;
        // Only the first "=" splits, so quoted=say "hi", x=y gives the key quoted and the value
        // say "hi", x=y. Without any "=" the whole line becomes both key and value.
        const int at = line.indexOf('=');
        values.insert(line.left(at), line.mid(at + 1));
    }
    return values;
}
} // namespace

class SettingsFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void move_data()
    {
        QTest::addColumn<bool>("atEarlier");
        QTest::addColumn<bool>("atCurrent");
        QTest::addColumn<QString>("expected"); // value of auto_login at the current place
        QTest::addColumn<bool>("earlierRemains");
        // The earlier file holds true and the current one false, so "yes" or "no" tells which of
        // them the result came from. With both present the current one wins and the earlier one is
        // left where it is.
        QTest::newRow("old place") << true << false << "yes" << false;
        QTest::newRow("new place") << false << true << "no" << false;
        QTest::newRow("both") << true << true << "no" << true;
    }
    void move()
    {
        QFETCH(bool, atEarlier);
        QFETCH(bool, atCurrent);
        QFETCH(QString, expected);
        QFETCH(bool, earlierRemains);
        QTemporaryDir root;
        const QString earlierDir = root.path();
        // Two levels deep and not created for the "old place" row: the move has to make the
        // folders itself.
        const QString dataDir = root.filePath("data/deep");
        const QString name = ApplicationSettingsFiles::settingsFileName();
        if (atEarlier) {
            // QSettings writes its file at the latest when it is destroyed, so the block has to
            // end before the move looks for the file.
            QSettings s(QDir(earlierDir).filePath(name), QSettings::IniFormat);
            s.setValue("AutoLogin", true);
        }
        if (atCurrent) {
            QVERIFY(QDir().mkpath(dataDir));
            QSettings s(QDir(dataDir).filePath(name), QSettings::IniFormat);
            s.setValue("AutoLogin", false);
            // The same setting under its old and its new name, with opposite values: the new
            // name's 1 has to survive and the old name has to go.
            s.setValue("ShowLoginWindow", false);
            s.setValue("show_login_window", 1);
        }
        ApplicationSettingsFiles::moveSettingsFile(earlierDir, dataDir);
        QCOMPARE(QFile::exists(QDir(earlierDir).filePath(name)), earlierRemains);
        QSettings result(QDir(dataDir).filePath(name), QSettings::IniFormat);
        QCOMPARE(result.value("auto_login").toString(), expected);
        QVERIFY(!result.contains("AutoLogin"));
        // No file held this setting under either name, so the renaming must not add an entry for
        // it.
        QVERIFY(!result.contains("StartMinimized"));
        QVERIFY(!result.contains("start_minimized"));
        if (atCurrent) {
            QVERIFY(!result.contains("ShowLoginWindow"));
            QCOMPARE(result.value("show_login_window").toInt(), 1);
        }
    }

    void nothingAnywhere()
    {
        QTemporaryDir root;
        ApplicationSettingsFiles::moveSettingsFile(root.path(), root.filePath("data"));
        QVERIFY(!QFile::exists(root.filePath("data/application_setting.ini")));
    }

    void textsFile()
    {
        QTemporaryDir root;
        const QString path = root.filePath(ApplicationSettingsFiles::textsFileName());
        auto entries = ApplicationSettingsFiles::updaterTexts(0, "Lumeris", "https://m.example/a?b=c,d", "lumeris");
        // Quotes, a comma and a second "=" have to arrive unchanged, while line breaks cannot,
        // because the reader takes one line for each entry.
        entries.append(qMakePair(QString("quoted"), QString("say \"hi\", x=y")));
        entries.append(qMakePair(QString("broken"), QString("one\ntwo\r\nthree")));
        QVERIFY(ApplicationSettingsFiles::writeTextsFile(path, entries));
        int lines = 0;
        const auto values = literalRead(path, &lines);
        // A break left in a value would add lines, so equal counts show that each entry takes one
        // line. In "broken", "\n" and "\r\n" each turn into a single space.
        QCOMPARE(lines, entries.size());
        QCOMPARE(values.value("lmmeetUrl"), QString("https://m.example/a?b=c,d"));
        QCOMPARE(values.value("quoted"), QString("say \"hi\", x=y"));
        QCOMPARE(values.value("broken"), QString("one two three"));
        QCOMPARE(values.value("exeName"), QString("lumeris"));
        QCOMPARE(values.value("title"), QString("Upgrading Lumeris"));
        QVERIFY(values.value("auto_upgrade_success")
                != ApplicationSettingsFiles::updaterTexts(1, "L", "", "").at(2).second);
    }

    void textsFileWriteFailureKeepsTheOldFile()
    {
        QTemporaryDir root;
        const QString path = root.filePath(ApplicationSettingsFiles::textsFileName());
        QVERIFY(writeFile(path, "[Upkeeper]\nclosetext=Close\n"));
        const QByteArray before = readFile(path);

        bool written = false;
        {
            // The limit covers the write alone. The old file is longer than 16 bytes, so it has to
            // be written before this block, and the checks come after it.
            FileSizeLimit fullDisk(16);
            QVERIFY(fullDisk.isActive());
            written = ApplicationSettingsFiles::writeTextsFile(
                path, ApplicationSettingsFiles::updaterTexts(0, "Lumeris", QString(), "lumeris"));
        }

        QVERIFY(!written);
        QCOMPARE(readFile(path), before);
        // Hidden files are listed too, so a temporary file left behind by the failed write would
        // show up here.
        QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{ApplicationSettingsFiles::textsFileName()});
    }

    void hostileSettingsFilesAreLeftAlone_data()
    {
        QTest::addColumn<QString>("atEarlier"); // what lies at the earlier place
        QTest::addColumn<QString>("atCurrent"); // what lies at the current place
        QTest::newRow("pipe at the current place") << QString() << "fifo";
        QTest::newRow("link at the current place") << QString() << "link";
        // QFile::exists() follows links and says false for a dangling one, so the place can look
        // free. The file at the earlier place gives the move something to write there.
        QTest::newRow("dangling link at the current place") << "file" << "dangling";
        QTest::newRow("large file at the current place") << QString() << "large";
        QTest::newRow("pipe at the earlier place") << "fifo" << QString();
        QTest::newRow("device at the earlier place") << "device" << QString();
    }

    void hostileSettingsFilesAreLeftAlone()
    {
        QFETCH(QString, atEarlier);
        QFETCH(QString, atCurrent);
        QTemporaryDir root;
        const QString dataDir = root.filePath("data");
        QVERIFY(QDir().mkpath(dataDir));
        const QString name = ApplicationSettingsFiles::settingsFileName();
        const QString victim = root.filePath("victim.ini");
        const QByteArray settings = "[General]\nAutoLogin=true\n";
        QVERIFY(writeFile(victim, settings));
        // Makes one kind of entry at path and tells whether that worked. An empty kind makes
        // nothing and counts as success.
        auto place = [&](const QString &kind, const QString &path) {
            if (kind == QLatin1String("file"))
                return writeFile(path, settings);
            if (kind == QLatin1String("fifo"))
                return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
            if (kind == QLatin1String("link"))
                return QFile::link(victim, path);
            if (kind == QLatin1String("dangling"))
                return QFile::link(root.filePath("nowhere.ini"), path);
            if (kind == QLatin1String("device"))
                return QFile::link(QStringLiteral("/dev/zero"), path);
            // Valid settings followed by 2 MiB of line breaks: the size alone sets this file apart
            // from a usable one.
            if (kind == QLatin1String("large"))
                return writeFile(path, settings + QByteArray(2 * 1024 * 1024, '\n'));
            return true;
        };
        const QString earlier = QDir(root.path()).filePath(name);
        const QString current = QDir(dataDir).filePath(name);
        QVERIFY(place(atEarlier, earlier));
        QVERIFY(place(atCurrent, current));
        // Only the large file is read beforehand, since opening a pipe that has no writer would
        // block the test itself.
        const QByteArray currentBefore = atCurrent == QLatin1String("large") ? readFile(current) : QByteArray();

        // A pipe without a writer blocks its reader and /dev/zero has no end, so the time taken
        // shows whether the move tried to read either.
        QElapsedTimer timer;
        timer.start();
        ApplicationSettingsFiles::moveSettingsFile(root.path(), dataDir);
        QVERIFY(timer.elapsed() < 5000);

        // Nothing was written through a link, nothing read from a pipe or device.
        QCOMPARE(readFile(victim), settings);
        QVERIFY(!QFileInfo::exists(root.filePath("nowhere.ini")));
        // A link has to remain a link and not be replaced by a file. Where only the earlier place
        // was filled, nothing may arrive at the current one.
        if (!atCurrent.isEmpty())
            QCOMPARE(QFileInfo(current).isSymLink(), atCurrent == QLatin1String("link")
                                                         || atCurrent == QLatin1String("dangling"));
        else
            QVERIFY(!QFileInfo::exists(current));
        if (!currentBefore.isEmpty())
            QCOMPARE(readFile(current), currentBefore);
    }

    void emptyMeetingUrl()
    {
        const auto entries = ApplicationSettingsFiles::updaterTexts(0, "L", QString(), "x");
        // An empty address keeps its entry with an empty value. The cases here pick texts by
        // position, such as 0, 6 and 9, so dropping an entry would shift those after it.
        QCOMPARE(entries.size(), 11);
        QCOMPARE(entries.at(9).first, QString("lmmeetUrl"));
        QVERIFY(entries.at(9).second.isEmpty());
    }

    // The texts speak the user's language: the client's own translations
    // hold them under the context the code asks with.
    void textsFollowTheLanguage()
    {
        initialiseLumerisTranslations();
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/lumeris_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        // The texts are looked up during this call, so the translator has to be installed before
        // it. It is removed ahead of the comparisons, so a failed one cannot leave German behind
        // for other cases.
        const auto entries = ApplicationSettingsFiles::updaterTexts(0, "Lumeris", QString(), "lumeris");
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(entries.at(0).second, QStringLiteral("Schließen"));
        QCOMPARE(entries.at(6).second, german.translate("ApplicationSettingsFiles", "Upgrade failed"));
        QVERIFY(entries.at(6).second != QStringLiteral("Upgrade failed"));
    }
};

// Installing a translator needs a QCoreApplication, which this macro makes without any need for a
// display.
QTEST_GUILESS_MAIN(SettingsFilesTest)
#include "tst_settingsfiles.moc"
