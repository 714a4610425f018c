#include "ui/framework/window/EventTurnShare.h"

#include <QCoreApplication>
#include <QTest>

class TestEventTurnShare : public QObject
{
    Q_OBJECT

private slots:
    void oneKindOfWorkATurn_data();
    void oneKindOfWorkATurn();
};

namespace {

EventTurnShare::Work workOf(QChar letter)
{
    switch (letter.toUpper().toLatin1()) {
    case 'S':
        return EventTurnShare::PageSlice;
    case 'A':
        return EventTurnShare::SessionArrival;
    default:
        return EventTurnShare::SessionMenuBar;
    }
}

} // namespace

void TestEventTurnShare::oneKindOfWorkATurn_data()
{
    // Each turn lists the work that asks in it, in the order it asks (S a
    // page slice, A a session's arrival, M a menu bar; a small letter
    // claims the turn). The result lists, a letter a turn, the work that ran
    // (- when none did); a turn "." has no work asking.
    QTest::addColumn<QString>("asks");
    QTest::addColumn<QString>("ran");
    QTest::newRow("alone, every turn") << "S S S" << "SSS";
    QTest::newRow("three every turn, in turn") << "SAM SAM SAM SAM SAM SAM" << "SAMSAM";
    QTest::newRow("three every turn, other order") << "MAS MAS MAS MAS" << "MASM";
    // The first to ask in each turn would win it every time but for the
    // wait.
    QTest::newRow("two every turn") << "SM SM SM SM" << "SMSM";
    QTest::newRow("a claim keeps the turn") << "aS S" << "AS";
    QTest::newRow("a claim after a take keeps the turn too") << "Sa S" << "AS";
    // Work that stops asking holds the others back a turn at most.
    QTest::newRow("a kind stops asking") << "SA S S" << "S-S";
    // A pass may tell its start twice, and passes run no timers between:
    // turns without work leave the waits as they are.
    QTest::newRow("turns without work between") << "SA . . SA" << "S--A";
}

void TestEventTurnShare::oneKindOfWorkATurn()
{
    QFETCH(QString, asks);
    QFETCH(QString, ran);
    EventTurnShare share;

    QString result;
    for (const QString &turn : asks.split(QLatin1Char(' '))) {
        QCoreApplication::processEvents();
        QChar owner = QLatin1Char('-');
        for (const QChar letter : turn) {
            if (letter == QLatin1Char('.'))
                continue;
            if (letter.isLower()) {
                share.claim(workOf(letter));
                owner = letter.toUpper();
            } else if (share.take(workOf(letter))) {
                QVERIFY2(owner == QLatin1Char('-'), "two kinds of work ran in one turn");
                owner = letter;
            }
        }
        result += owner;
    }
    QCOMPARE(result, ran);
}

QTEST_GUILESS_MAIN(TestEventTurnShare)
#include "tst_eventturnshare.moc"
