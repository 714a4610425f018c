#include "app/start/FontConfigWarmUp.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

// When the application is made, relative to the reading.
enum class ApplicationMade { DuringTheReading, AfterTheReading, Never };
Q_DECLARE_METATYPE(ApplicationMade)

class tst_FontConfigWarmUp : public QObject
{
    Q_OBJECT

private slots:
    void environmentWritesWaitForTheReading();
    void databaseIsFilledOnlyForAMadeApplication_data();
    void databaseIsFilledOnlyForAMadeApplication();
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

void tst_FontConfigWarmUp::databaseIsFilledOnlyForAMadeApplication_data()
{
    QTest::addColumn<ApplicationMade>("made");
    QTest::addColumn<bool>("filled");
    QTest::newRow("made during the reading") << ApplicationMade::DuringTheReading << true;
    QTest::newRow("made after the reading") << ApplicationMade::AfterTheReading << true;
    // A start that ends early (a start problem, a relaunch) waits without
    // an application: the thread must end rather than wait for one.
    QTest::newRow("never made") << ApplicationMade::Never << false;
}

// The database can only be filled once the application's platform exists,
// and whoever waits for the warm-up finds it filled; with no application
// coming, a wait must not hang.
void tst_FontConfigWarmUp::databaseIsFilledOnlyForAMadeApplication()
{
    QFETCH(ApplicationMade, made);
    QFETCH(bool, filled);

    std::promise<void> readingMayEnd;
    std::shared_future<void> mayEnd = readingMayEnd.get_future().share();
    std::promise<void> readingEnded;
    std::future<void> ended = readingEnded.get_future();
    std::atomic<int> fillings{0};
    std::atomic<bool> filledAfterTheReading{false};
    std::atomic<bool> readingDone{false};
    {
        const FontConfigWarmUp warmUp(
            [&] {
                mayEnd.wait();
                readingDone = true;
                readingEnded.set_value();
            },
            [&] {
                filledAfterTheReading = readingDone.load();
                ++fillings;
            });
        if (made == ApplicationMade::DuringTheReading) {
            FontConfigWarmUp::applicationMade();
            readingMayEnd.set_value();
        } else {
            readingMayEnd.set_value();
            ended.wait();
            if (made == ApplicationMade::AfterTheReading)
                FontConfigWarmUp::applicationMade();
        }
        FontConfigWarmUp::wait();
        QCOMPARE(fillings.load(), filled ? 1 : 0);
        // An application made once the wait is over comes too late.
        FontConfigWarmUp::applicationMade();
    }
    QCOMPARE(fillings.load(), filled ? 1 : 0);
    QCOMPARE(filledAfterTheReading.load(), filled);
}

QTEST_APPLESS_MAIN(tst_FontConfigWarmUp)
#include "tst_fontconfigwarmup.moc"
