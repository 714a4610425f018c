// What one row of a long list costs the GUI thread while it scrolls or
// changes: the time text of a history row (today, within the week, older)
// in the language the user chose, against the bare clock text the row
// needs at the least; and a presence change of one member of an expanded
// contact group of 10,000 members, against the same change in a group of
// 100. Each figure is QBENCHMARK's loop over the one operation, per row.
// Run by scripts/bench; its arguments (run counts for other benchmarks) are
// not this program's.

#include "bench/probe/BenchReport.h"
#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/framework/window/QmlHelper.h"
#include "ui/mainwindow/lists/ContactGroupsModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int uiLanguageKey = 61;
constexpr int largeGroup = 10000;
constexpr int smallGroup = 100;

} // namespace

class BenchRows : public QObject
{
    Q_OBJECT

public:
    void report() const;

private slots:
    void initTestCase();
    void historyRowTime_data();
    void historyRowTime();
    void bareClockText();
    void memberPresence_data();
    void memberPresence();

private:
    // Runs the body under QBENCHMARK and keeps its mean time per call.
    template <typename Body>
    void measure(const QString &figure, Body body);

    QHash<QString, double> m_nsPerRow;
};

template <typename Body>
void BenchRows::measure(const QString &figure, Body body)
{
    qint64 calls = 0;
    QElapsedTimer clock;
    clock.start();
    QBENCHMARK {
        body();
        ++calls;
    }
    m_nsPerRow.insert(figure, double(clock.nsecsElapsed()) / double(qMax<qint64>(1, calls)));
}

void BenchRows::initTestCase()
{
    // The user's chosen language, as the client stores it.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(scope.write(scope.makeKey(uiLanguageKey), QStringLiteral("de")));
}

void BenchRows::historyRowTime_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::newRow("today") << 0;
    QTest::newRow("this week") << 3;
    QTest::newRow("older") << 30;
}

void BenchRows::historyRowTime()
{
    QFETCH(int, daysAgo);
    QmlHelper helper;
    const QDateTime when(QDate::currentDate().addDays(-daysAgo), QTime(13, 5, 56));
    QString text;
    measure(QStringLiteral("history row time, ") + QLatin1String(QTest::currentDataTag()),
            [&] { text = helper.formatHistoryEntryTime(when); });
    QVERIFY(!text.isEmpty());
}

void BenchRows::bareClockText()
{
    const QLocale locale(QStringLiteral("de"));
    const QString pattern = timeFormatWithoutSeconds(locale.timeFormat(QLocale::ShortFormat));
    const QTime time(13, 5, 56);
    QString text;
    measure(QStringLiteral("bare clock text"), [&] { text = locale.toString(time, pattern); });
    QVERIFY(!text.isEmpty());
}

void BenchRows::memberPresence_data()
{
    QTest::addColumn<int>("members");
    QTest::newRow("10,000 members") << largeGroup;
    QTest::newRow("100 members") << smallGroup;
}

void BenchRows::memberPresence()
{
    QFETCH(int, members);
    AccountContext context(QStringLiteral("rows@lumeris.test"), QHash<int, QVariant>());
    CoreGroupList::forContext(&context)->addGroup(2, QStringLiteral("Team"), QStringLiteral("2"));
    context.holdAnnouncements();
    QVector<Contact *> contacts;
    for (int i = 0; i < members; ++i) {
        Contact *contact = context.addContact(QStringLiteral("c-%1").arg(i), QStringLiteral("p%1@lumeris.test").arg(i),
                                              QStringLiteral("Member %1").arg(i, 5, 10, QLatin1Char('0')));
        contact->joinGroup(2);
        contacts.append(contact);
    }
    context.releaseAnnouncements();
    ContactGroupsModel model(&context);
    QSignalSpy indexed(&model, &ContactGroupsModel::indexedChanged);
    QVERIFY(indexed.wait(5000));
    model.setExpanded(0, true);
    QCOMPARE(model.rowCount(), 1 + members);

    // The last member by name: the farthest row from the group's top.
    Contact *last = contacts.last();
    int state = 0;
    measure(QLatin1String(QTest::currentDataTag()), [&] {
        state = state == 9 ? 13 : 9;
        last->setPresenceState(state);
    });
}

void BenchRows::report() const
{
    const double bare = m_nsPerRow.value(QStringLiteral("bare clock text"));
    for (const char *tag : {"today", "this week", "older"}) {
        BenchReport::line(QStringLiteral("history row time text, %1").arg(QLatin1String(tag)),
                          m_nsPerRow.value(QStringLiteral("history row time, ") + QLatin1String(tag)) / 1e3,
                          QStringLiteral("us"), QStringLiteral("bare clock text"), bare / 1e3,
                          QStringLiteral("mean per row, German chosen"));
    }
    BenchReport::line(QStringLiteral("presence change of a member, expanded group of 10,000"),
                      m_nsPerRow.value(QStringLiteral("10,000 members")) / 1e3, QStringLiteral("us"),
                      QStringLiteral("group of 100"), m_nsPerRow.value(QStringLiteral("100 members")) / 1e3,
                      QStringLiteral("mean per change, the last member by name"));
}

int main(int argc, char *argv[])
{
    // A settings store of its own: the chosen language is written there.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication application(argc, argv);
    BenchRows bench;
    const int failed = QTest::qExec(&bench, QStringList{QCoreApplication::arguments().value(0)});
    bench.report();
    return failed;
}

#include "bench_rows.moc"
