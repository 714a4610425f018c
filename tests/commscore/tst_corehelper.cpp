/*
 * Starts a CoreHelper through CoreHelperSetup from a temporary directory, once with the companion
 * path in place and once without, and checks what the helper then reports. Only directory()
 * depends on that path: it is empty when the path is absent, while the helper counts as started
 * either way.
 */
#include "app/start/CoreHelperSetup.h"
#include "commscore/CoreHelper.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class CoreHelperTest : public QObject
{
    Q_OBJECT

private slots:
    void setup_data()
    {
        QTest::addColumn<bool>("companionExists");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("companion, no arguments") << true << QStringList();
        QTest::newRow("no companion, arguments") << false << QStringList({"-x", "y"});
    }
    void setup()
    {
        QFETCH(bool, companionExists);
        QFETCH(QStringList, arguments);
        QTemporaryDir root;
        if (companionExists)
            QVERIFY(QDir(root.path()).mkpath(CoreHelperSetup::companionPath()));
        // Declared after root, so the parent and the helper it owns are destroyed before the
        // temporary directory is removed.
        QObject parent;
        const QString exe = QDir(root.path()).filePath("lumeris");
        CoreHelper *helper = CoreHelperSetup::start(&parent, exe, arguments, "1.2.3");
        QCOMPARE(helper->parent(), &parent);
        QCOMPARE(helper->directory().isEmpty(), !companionExists);
        QCOMPARE(helper->program(), exe);
        QCOMPARE(helper->arguments(), arguments);
        QCOMPARE(helper->version(), QString("1.2.3"));
        QVERIFY(helper->isStarted());
        QCOMPARE(helper->startLocation(), QDir(root.path()).filePath(CoreHelperSetup::startPath()));
    }
};

QTEST_GUILESS_MAIN(CoreHelperTest)
#include "tst_corehelper.moc"
