// The history's list model: the texts it makes of a timeline row (the
// kind's name, the picture's number, the line below the name, the time and
// the spoken text) and how they follow the source's changes and the
// language.

#include "commscore/timeline/CoreTimelineModel.h"
#include "commscore/timeline/TimelineEntry.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/window/QmlHelper.h"
#include "ui/mainwindow/lists/TimelineListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTranslator>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

using Timeline = CoreTimelineModel;
using List = TimelineListModel;
using Values = QHash<int, QVariant>;

// Answers every text of the history's rows with a copy in brackets.
class BracketingTranslator : public QTranslator
{
public:
    // A QTranslator with no catalogue loaded counts as empty, and installTranslator() then returns
    // false and announces no language change. Answering false here is what lets
    // followsTheLanguage() get past its install check.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer, so texts of other contexts
        // keep their source wording and the brackets mark the ones looked up under QmlHelper.
        if (qstrcmp(context, "QmlHelper") != 0)
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

// Puts the whole row into one item, one data value per role, as the list reads its rows from
// column 0. The item has no owner yet: the caller hands it to the source model by appendRow() or
// insertRow(), which takes it over.
QStandardItem *rowOf(const Values &values)
{
    auto *item = new QStandardItem;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        item->setData(it.value(), it.key());
    return item;
}

// The plain call the tests start from, with no declined, missed or elsewhere flag: such roles stay
// unset and read back as invalid values. The time is fixed at 14:05 UTC, which timeIsLocal()
// repeats, so the two have to change together.
Values call(const QString &name, int direction, int seconds)
{
    return {{Timeline::KindRole, int(TimelineEntry::Call)}, {Timeline::NameRole, name},
            {Timeline::AddressRole, QStringLiteral("sip:someone@lumeris.test")},
            {Timeline::DirectionRole, direction}, {Timeline::DurationRole, seconds},
            {Timeline::TimeRole, QDateTime(QDate(2024, 3, 1), QTime(14, 5), Qt::UTC)}};
}

// Works on its own copy, and insert() replaces a value already there. Calls can therefore be
// nested, and a KindRole given here takes the place of the Call kind set by call().
Values with(Values values, int role, const QVariant &value)
{
    values.insert(role, value);
    return values;
}

// The member order matters: the list is built on a pointer to the source and the tester on a
// pointer to the list. Members are destroyed in reverse, so the tester goes first and the source
// last.
struct Fixture
{
    // The source is filled before the list is built on it, so the first texts come from rows that
    // were already there. Rows added later, as in followsTheSource(), reach the list through the
    // source's signals instead.
    explicit Fixture(const QList<Values> &rows)
    {
        for (const Values &row : rows)
            source.appendRow(rowOf(row));
        model = std::make_unique<List>(&source);
        // Stays attached for the life of the fixture and checks the list's signals and indexes at
        // each change, reporting a broken model rule as a failure of the running test.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    QString text(int row, int role) const { return model->index(row, 0).data(role).toString(); }

    QStandardItemModel source;
    std::unique_ptr<List> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

class TestTimelineListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void timeIsLocal();
    void sourceRolesPassThrough();
    void followsTheSource();
    void followsTheLanguage();
};

void TestTimelineListModel::initTestCase()
{
    // A zone an hour or two away from UTC, so that a time shown in UTC
    // would show.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library take up the new TZ value, in case a zone was already read. On 1 March
    // Berlin is one hour ahead of UTC, so the rows' 14:05 UTC is 15:05 local time.
    tzset();
}

void TestTimelineListModel::texts_data()
{
    QTest::addColumn<Values>("row");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("detail");

    // Each of the roles the texts are made of, read from the row.
    const Values incoming = call(QStringLiteral("Hannah Berg"), TimelineEntry::Incoming, 0);
    // 312 seconds are 5 * 60 + 12, hence "5:12" after the comma. The rows with a duration of 0
    // expect no comma and no length.
    QTest::newRow("outgoing with its length") << call(QStringLiteral("Hannah Berg"), TimelineEntry::Outgoing, 312)
                                              << "outgoing" << "history/history_outgoing.png" << "Outgoing call, 5:12";
    QTest::newRow("declined") << with(incoming, Timeline::DeclinedRole, true) << "incoming"
                              << "history/history_incoming.png" << "Declined call";
    // Here the picture alone tells the row from an ordinary incoming call, as the kind stays
    // "incoming". 87 seconds give "1:27".
    QTest::newRow("answered elsewhere")
        << with(with(incoming, Timeline::AnsweredElsewhereRole, true), Timeline::DurationRole, 87) << "incoming"
        << "history/history_incoming_elsewhere.png" << "Answered on another device, 1:27";
    QTest::newRow("missed") << with(incoming, Timeline::MissedRole, true) << "missed"
                            << "history/history_missed.png" << "Missed call";
    // The subtype 1 picks the video picture but leaves the kind and the text those of a voice
    // mail. Under a minute the length still has its minutes and two digits of seconds: 38 gives
    // "0:38".
    QTest::newRow("video voice mail") << with(with(with(incoming, Timeline::KindRole, int(TimelineEntry::VoiceMail)),
                                                   Timeline::VoiceMailSubtypeRole, 1),
                                              Timeline::DurationRole, 38)
                                      << "voicemail" << "history/voicemail_video.png" << "Voicemail, 0:38";
    // A chat row shows its own message in place of a made-up text, and no length.
    QTest::newRow("chat") << with(with(incoming, Timeline::KindRole, int(TimelineEntry::Chat)), Timeline::TextRole,
                                  QStringLiteral("See you at 5"))
                          << "chat" << "mainlist/chat.png" << "See you at 5";
}

void TestTimelineListModel::texts()
{
    QFETCH(Values, row);
    QFETCH(QString, kind);
    QFETCH(QString, picture);
    QFETCH(QString, detail);

    Fixture f({row});
    QCOMPARE(f.text(0, List::KindNameRole), kind);
    QmlHelper helper;
    // The list hands out an index and QmlHelper holds the pictures it points into, so the two have
    // to keep the same order. value() gives an empty result for an index it does not know, which
    // fails the comparison and not the program.
    QCOMPARE(helper.historyEntryPictures().value(f.model->index(0, 0).data(List::PictureIndexRole).toInt()),
             ThemedIconLoader::instance()->pathPrefix() + picture);
    QCOMPARE(f.text(0, List::DetailTextRole), detail);
    // The wording of the time is left to QmlHelper and compared in timeIsLocal(). Here it is
    // fetched once and used again as the last part of the spoken text.
    const QString time = f.text(0, List::TimeTextRole);
    QVERIFY(!time.isEmpty());
    // Read out as the row shows it, in its order.
    QCOMPARE(f.text(0, List::SpokenTextRole), QStringLiteral("Hannah Berg, %1, %2").arg(detail, time));
}

// The core keeps its times in UTC; the row shows them in local time.
void TestTimelineListModel::timeIsLocal()
{
    const QDateTime utc(QDate(2024, 3, 1), QTime(14, 5), Qt::UTC);
    // The name is left empty on purpose, so that the spoken text has to fall back to the address
    // further down.
    Fixture f({call(QString(), TimelineEntry::Incoming, 0)});
    QmlHelper helper;
    QCOMPARE(f.text(0, List::TimeTextRole), helper.formatHistoryEntryTime(utc.toLocalTime()));
    // A QDateTime made without a time zone counts as local, so this is 14:05 on the local clock:
    // what the row would show if the UTC digits went out unconverted. The check needs the zone set
    // in initTestCase(), as under UTC both texts would be the same.
    QVERIFY(f.text(0, List::TimeTextRole) != helper.formatHistoryEntryTime(QDateTime(utc.date(), utc.time())));
    // A row without a name is read out by its address.
    QVERIFY(f.text(0, List::SpokenTextRole).startsWith(QLatin1String("sip:someone@lumeris.test, Incoming call, ")));
}

void TestTimelineListModel::sourceRolesPassThrough()
{
    Fixture f({call(QStringLiteral("Hannah Berg"), TimelineEntry::Incoming, 0)});
    const QHash<int, QByteArray> names = f.model->roleNames();
    QCOMPARE(names.value(List::DetailTextRole), QByteArray("detailText"));
    QCOMPARE(names.value(List::KindNameRole), QByteArray("kindName"));
    // A role of the source is read here through the list's own index. The list's added roles must
    // therefore not take a number the source already uses.
    QCOMPARE(f.text(0, Timeline::NameRole), QStringLiteral("Hannah Berg"));
}

// A change of a source role, a row that comes above or a reset each show in
// the texts of the rows they touch.
void TestTimelineListModel::followsTheSource()
{
    Fixture f({call(QStringLiteral("Hannah Berg"), TimelineEntry::Incoming, 0),
               call(QStringLiteral("Jonas Keller"), TimelineEntry::Outgoing, 0)});
    QCOMPARE(f.text(1, List::DetailTextRole), QStringLiteral("Outgoing call"));
    QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);

    // A role named alone changes the texts made of it.
    f.source.item(1)->setData(125, Timeline::DurationRole);
    // Guards the next line, as last() must not be called on an empty list.
    QVERIFY(!changed.isEmpty());
    // The source reports a change of the duration, but a view bound to the detail text refreshes
    // only if that role is named too. Qt reads an empty role list as "everything changed"; this
    // check asks for the role by name and would not accept one.
    QVERIFY(changed.last().at(2).value<QVector<int>>().contains(List::DetailTextRole));
    QCOMPARE(f.text(1, List::DetailTextRole), QStringLiteral("Outgoing call, 2:05"));

    f.source.item(0)->setData(true, Timeline::MissedRole);
    QCOMPARE(f.text(0, List::KindNameRole), QStringLiteral("missed"));
    QCOMPARE(f.text(0, List::DetailTextRole), QStringLiteral("Missed call"));

    // Rows move down below a new one.
    f.source.insertRow(0, rowOf(with(call(QStringLiteral("Lena Vogt"), TimelineEntry::Incoming, 0),
                                     Timeline::KindRole, int(TimelineEntry::Chat))));
    // The rows that were there move from 0 and 1 to 1 and 2 and have to take their changed texts
    // along: "missed" and the length 2:05, from 125 seconds, must not stay behind at their old row
    // numbers.
    QCOMPARE(f.text(0, List::KindNameRole), QStringLiteral("chat"));
    QCOMPARE(f.text(1, List::KindNameRole), QStringLiteral("missed"));
    QCOMPARE(f.text(2, List::DetailTextRole), QStringLiteral("Outgoing call, 2:05"));
    f.source.removeRow(0);
    QCOMPARE(f.text(0, List::KindNameRole), QStringLiteral("missed"));

    // clear() resets the source and drops its column as well as its rows, so the append after it
    // brings back both.
    f.source.clear();
    f.source.appendRow(rowOf(call(QStringLiteral("Lena Vogt"), TimelineEntry::Outgoing, 0)));
    QCOMPARE(f.text(0, List::KindNameRole), QStringLiteral("outgoing"));
}

void TestTimelineListModel::followsTheLanguage()
{
    Fixture f({call(QStringLiteral("Hannah Berg"), TimelineEntry::Outgoing, 312),
               call(QStringLiteral("Jonas Keller"), TimelineEntry::Incoming, 0)});
    QCOMPARE(f.text(1, List::DetailTextRole), QStringLiteral("Incoming call"));
    QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);

    BracketingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The wait runs the event loop, so the list may also answer the language change by a queued
    // call.
    QTRY_VERIFY(!changed.isEmpty());
    // The reported range has to run from the first row to the last, since a new language touches
    // the texts of both.
    QCOMPARE(changed.last().at(0).toModelIndex(), f.model->index(0, 0));
    QCOMPARE(changed.last().at(1).toModelIndex(), f.model->index(1, 0));
    // Two texts are translated here, the call's name and the pattern that joins it to the length.
    // The brackets therefore nest: "[[Outgoing call], 5:12]". The second row has no length, so it
    // gets one pair.
    QCOMPARE(f.text(0, List::DetailTextRole), QStringLiteral("[%1, %2]").arg(QStringLiteral("[Outgoing call]"),
                                                                           QStringLiteral("5:12")));
    QCOMPARE(f.text(1, List::DetailTextRole), QStringLiteral("[Incoming call]"));
    QVERIFY(f.text(1, List::SpokenTextRole).contains(QLatin1String("[Incoming call]")));

    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QTRY_COMPARE(f.text(1, List::DetailTextRole), QStringLiteral("Incoming call"));
}

QTEST_MAIN(TestTimelineListModel)
#include "tst_timelinelistmodel.moc"
