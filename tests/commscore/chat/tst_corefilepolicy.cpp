// Which files the account lets the user send: names against the provider's
// prohibited extensions, written as a list or as one text.

#include "commscore/chat/CoreFilePolicy.h"
#include "commscore/settings/CoreConfiguration.h"

#include <QTest>

// Runs the file policy over a configuration that holds the prohibited extensions under one id. The
// first pair of slots keeps the list fixed and varies the file name; the second varies how the
// list is written and compares the extensions the policy makes of it. Each row builds its own
// configuration and policy, so nothing carries over from one row to the next.
class TestCoreFilePolicy : public QObject
{
    Q_OBJECT

private slots:
    void namesAgainstTheList_data();
    void namesAgainstTheList();
    void listAsWritten_data();
    void listAsWritten();
};

void TestCoreFilePolicy::namesAgainstTheList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("document") << "/home/pia/report.pdf" << true;
    QTest::newRow("prohibited") << "/home/pia/setup.exe" << false;
    QTest::newRow("case ignored") << "SETUP.ExE" << false;
    QTest::newRow("only the end counts") << "setup.exe.txt" << true;
    // The list holds "tar.gz" but not "gz", so this name is refused while notes.gz in the next row
    // may go.
    QTest::newRow("two-part extension") << "backup.tar.gz" << false;
    QTest::newRow("its last part alone") << "notes.gz" << true;
    QTest::newRow("trailing dot") << "setup.exe." << false;
    QTest::newRow("trailing blanks and dots") << "setup.exe . " << false;
    // Without a dot in front, "exe" is the name itself and no extension.
    QTest::newRow("the extension as the whole name") << "exe" << true;
    QTest::newRow("no name") << "" << false;
    QTest::newRow("only dots") << "..." << false;
}

void TestCoreFilePolicy::namesAgainstTheList()
{
    QFETCH(QString, name);
    QFETCH(bool, allowed);
    CoreConfiguration configuration({{CoreFilePolicy::ProhibitedExtensionsId, QStringList{"exe", "tar.gz", "bat"}}});
    CoreFilePolicy policy(&configuration);
    QCOMPARE(policy.isFileAllowed(name), allowed);
}

void TestCoreFilePolicy::listAsWritten_data()
{
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QStringList>("extensions");
    QTest::newRow("list") << QVariant(QVariantList{"exe", ".bat", " js "}) << QStringList{"exe", "bat", "js"};
    // Semicolon, comma and blanks all separate, and a leading dot or "*." is dropped, which leaves
    // four extensions in the written order.
    QTest::newRow("one text") << QVariant(QString("exe; .bat ,js  *.vbs")) << QStringList{"exe", "bat", "js", "vbs"};
    // The first two entries have no extension in them and "EXE" repeats "exe", so one of four
    // remains.
    QTest::newRow("empty and twice") << QVariant(QStringList{"", ".", "exe", "EXE"}) << QStringList{"exe"};
    QTest::newRow("none") << QVariant() << QStringList();
}

void TestCoreFilePolicy::listAsWritten()
{
    QFETCH(QVariant, written);
    QFETCH(QStringList, extensions);
    QHash<int, QVariant> values;
    // The row "none" leaves the id out of the configuration instead of storing an invalid value
    // under it.
    if (written.isValid())
        values.insert(CoreFilePolicy::ProhibitedExtensionsId, written);
    CoreConfiguration configuration(values);
    CoreFilePolicy policy(&configuration);
    QCOMPARE(policy.prohibitedExtensions(), extensions);
    // Without a list every named file may go.
    QCOMPARE(policy.isFileAllowed("tool.vbs"), !extensions.contains("vbs"));
}

QTEST_GUILESS_MAIN(TestCoreFilePolicy)
#include "tst_corefilepolicy.moc"
