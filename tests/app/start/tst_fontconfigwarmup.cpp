#include "app/start/FontConfigWarmUp.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

class tst_FontConfigWarmUp : public QObject
{
    Q_OBJECT

private slots:
    void environmentWritesWaitForTheReading();
};

// The reading looks variables up while the start goes on; a variable written
// meanwhile can free the environment under it (seen as a crash in getenv when
// a start without a display set its platform).
void tst_FontConfigWarmUp::environmentWritesWaitForTheReading()
{
    const char *name = "LUMERIS_WARMUP_PROBE";
    qunsetenv(name);
    std::atomic<bool> readingDone{false};
    std::atomic<bool> writtenDuringTheReading{false};
    {
        const FontConfigWarmUp warmUp([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            writtenDuringTheReading = qEnvironmentVariableIsSet(name);
            readingDone = true;
        });
        FontConfigWarmUp::setEnvironmentVariable(name, "1");
        QVERIFY(readingDone);
        QCOMPARE(qgetenv(name), QByteArray("1"));
    }
    QVERIFY(!writtenDuringTheReading);

    // Once no reading runs, the write happens at once.
    FontConfigWarmUp::setEnvironmentVariable(name, "2");
    QCOMPARE(qgetenv(name), QByteArray("2"));
    qunsetenv(name);
}

QTEST_APPLESS_MAIN(tst_FontConfigWarmUp)
#include "tst_fontconfigwarmup.moc"
