// Modules beside the program: loaded on first use, found in the build tree by
// tests, and a missing one reported without the folder it was looked for in.

#include "app/start/ProgramModule.h"
#include "platform/MemoryLogAppender.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

class TestProgramModule : public QObject
{
    Q_OBJECT

private slots:
    void moduleOfTheBuildTreeIsFoundAndLoaded();
    void missingModuleGivesNoFunction();
};

void TestProgramModule::moduleOfTheBuildTreeIsFoundAndLoaded()
{
    // Nothing of that name lies beside the test program: the build tree's
    // copy is the one used.
    ProgramModule module("liblumeris_xmpptypes.so", LUMERIS_XMPPTYPES_MODULE_BUILD_PATH);
    QCOMPARE(module.path(), QStringLiteral(LUMERIS_XMPPTYPES_MODULE_BUILD_PATH));
    QVERIFY(module.function("lumerisRegisterXmppTypes"));
    QVERIFY(!module.function("noSuchFunction"));
}

void TestProgramModule::missingModuleGivesNoFunction()
{
    MemoryLogAppender log;
    ProgramModule module("liblumeris_missing.so", "");
    const QString folder = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    QCOMPARE(module.path(), folder + QStringLiteral("/liblumeris_missing.so"));
    QVERIFY(!module.function("anything"));
    QVERIFY(log.contains(QStringLiteral("liblumeris_missing.so did not load")));
    // The folder can hold the user's name: it stays out of the log.
    QVERIFY(!log.contains(folder));
}

QTEST_GUILESS_MAIN(TestProgramModule)
#include "tst_programmodule.moc"
